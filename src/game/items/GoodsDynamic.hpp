/// The detail of one item as the client keeps it: its rolled values, holes, gems and expiry.
#pragma once

#include "base/Object.hpp"
#include "game/items/records.hpp"

#include <string_view>

namespace korivan {

/// Spirit power travels as decimal text. The empty text is 0, and junk is not a number.
double parseSpiritPower(std::string_view text);

/// The fields are those of the wire record, but for the three spirit powers, which are numbers here.
class GoodsDynamic : public Object, public SCMD15000 {
public:
    GoodsDynamic() = default;
    explicit GoodsDynamic(const SCMD15000& record);

    double v0_lingli = 0;
    int v1_needLingli = 0;
    double v2_maxLingli = 0;

    /// The number of gems set.
    int getMosaicNum() const;
};

} // namespace korivan
