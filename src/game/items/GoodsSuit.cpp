/*
 * Reads an equipment suit from XML and gives its piece list as numbers. Bonuses keep their file
 * order, which the tooltip relies on when it stops at the first resistance.
 */
#include "game/items/GoodsSuit.hpp"

#include "base/number.hpp"
#include "base/text.hpp"
#include "formats/Xml.hpp"

namespace korivan {

GoodsSuit GoodsSuit::fromXml(const Xml& suit) {
    GoodsSuit result{.suit_id = suit.childInt("suit_id"),
                     .suit_name = suit.childText("suit_name"),
                     .suit_intro = suit.childText("suit_intro"),
                     .suit_totals = suit.childInt("suit_totals"),
                     .suit_equips = suit.childText("suit_goods")};
    for (const Xml& row : suit.children("list")) {
        // The value stays text because it is only printed; the other columns are numbers that get
        // compared or looked up.
        result.attribute.push_back({.piecesNeeded = row.childInt("suit_num"),
                                    .propertyId = row.childInt("attribute_id"),
                                    .isPercent = row.childInt("value_type") == 1,
                                    .value = row.childText("value")});
    }
    return result;
}

// Splits and parses the text anew on each call, so a caller that needs the list repeatedly should
// keep the result.
std::vector<int> GoodsSuit::suitArr() const {
    std::vector<int> pieces;
    for (const std::string& piece : text::split(suit_equips, ",")) {
        pieces.push_back(number::parseInt(piece));
    }
    return pieces;
}

} // namespace korivan
