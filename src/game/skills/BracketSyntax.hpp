/// The bracket syntax of the skill table: "[{lv,10},{coin,500}]" is a map, "[30,0.8]" a list.
#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace korivan {

/// Either `pairs` or `items` is filled, never both.
struct BracketValue {
    std::map<std::string, int, std::less<>> pairs;
    std::vector<std::string> items;

    static BracketValue parse(std::string_view source);

    /// A key that is not there reads as 0.
    int operator[](std::string_view key) const;
};

} // namespace korivan
