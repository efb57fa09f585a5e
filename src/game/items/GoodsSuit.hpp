/// A suit of equipment and the bonuses for wearing its pieces together.
#pragma once

#include <string>
#include <vector>

namespace korivan {

class Xml;

struct GoodsSuit {
    struct Bonus {
        int piecesNeeded = 0;
        int propertyId = 0;
        bool isPercent = false;
        /// As written in the file.
        std::string value{};
    };

    /// Reads one `suit` element of the suit file.
    static GoodsSuit fromXml(const Xml& suit);

    int suit_id = 0;
    std::string suit_name{};
    std::string suit_intro{};
    int suit_totals = 0;
    /// The templates of the pieces, joined by commas.
    std::string suit_equips{};
    std::vector<Bonus> attribute{};

    /// The templates of the pieces, in file order.
    std::vector<int> suitArr() const;
};

} // namespace korivan
