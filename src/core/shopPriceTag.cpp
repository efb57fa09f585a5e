/*
 * Searches the text in place and turns the digits captured from the first match into the price:
 * for the word "gold", "[shop,gold,25]" gives 25.
 */
#include "core/shopPriceTag.hpp"

#include "base/number.hpp"

#include <fmt/format.h>

#include <regex>

namespace korivan {

int shopPriceTag(std::string_view otherData, std::string_view word) {
    const std::regex tag(fmt::format("\\[shop,{},(\\d+)\\]", word), std::regex::icase);
    std::cmatch match;
    if (!std::regex_search(otherData.data(), otherData.data() + otherData.size(), match, tag)) {
        return 0;
    }
    return number::parseInt(match[1].str());
}

} // namespace korivan
