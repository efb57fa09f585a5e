/// Tables that turn a code, such as the result of a reply, into the text that the player sees.
#pragma once

#include <span>
#include <string>
#include <string_view>

namespace korivan {

struct CodeText {
    int code;
    std::string_view text;
};

/// The text of the row with that code, or `otherwise`.
std::string textOfCode(std::span<const CodeText> table, int code, std::string_view otherwise = {});

} // namespace korivan
