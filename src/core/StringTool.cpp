/*
 * Each value takes one replacement over the text built so far, its placeholder made from a running
 * index that starts at 0.
 */
#include "core/StringTool.hpp"

#include "base/text.hpp"

#include <fmt/format.h>

namespace korivan::StringTool {

std::string fillTemplate(std::string_view pattern, std::initializer_list<std::string> values) {
    std::string result(pattern);
    int index = 0;
    for (const std::string& value : values) {
        result = text::replaceAll(result, fmt::format("{{{}}}", index++), value);
    }
    return result;
}

} // namespace korivan::StringTool
