/// The price tags that the item catalogue writes into a template's other data: [shop,WORD,N].
#pragma once

#include <string_view>

namespace korivan {

/// The first price tag [shop,WORD,N] of a template's other data, found without regard to case; 0 without.
int shopPriceTag(std::string_view otherData, std::string_view word);

} // namespace korivan
