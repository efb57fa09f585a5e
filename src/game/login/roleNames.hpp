/// What a role may be called, and names drawn at random.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace korivan {

/// Why the name is refused, as a text for the player; none for a good name.
std::optional<std::string> nameCheck(std::string_view name);

/// A surname and two characters.
std::string getAutoFillName(bool female);

} // namespace korivan
