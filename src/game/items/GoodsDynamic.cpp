/*
 * Turns the wire record of one item into the copy the client keeps: spirit powers become numbers,
 * and property rows of no kind are dropped.
 */
#include "game/items/GoodsDynamic.hpp"

#include "base/number.hpp"
#include "base/text.hpp"
#include "game/items/GoodTypes.hpp"

#include <limits>

namespace korivan {

double parseSpiritPower(std::string_view text) {
    if (text::trim(text).empty()) {
        return 0;
    }
    // NaN equals nothing, not even itself, so a caller has to test for it with `std::isnan`.
    return number::tryParse(text).value_or(std::numeric_limits<double>::quiet_NaN());
}

GoodsDynamic::GoodsDynamic(const SCMD15000& record)
    : SCMD15000(record),
      v0_lingli(parseSpiritPower(record.v0_lingli)),
      v1_needLingli(number::parseInt(record.v1_needLingli)),
      v2_maxLingli(parseSpiritPower(record.v2_maxLingli)) {
    std::erase_if(zl_propety,
                  [](const SCMDPropety& entry) { return entry.a_propType == PropertyKind::kNone; });
}

int GoodsDynamic::getMosaicNum() const {
    return (n_hold1 != 0 ? 1 : 0) + (o_hold2 != 0 ? 1 : 0) + (p_hold3 != 0 ? 1 : 0);
}

} // namespace korivan
