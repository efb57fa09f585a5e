/// A number of items of one template.
#pragma once

#include "base/Object.hpp"

namespace korivan {

/// Shared, so that whoever is handed one may change its count.
struct BagFilterGoodsVo : Object {
    int goodsId = 0;
    int goodsNum = 0;
};

} // namespace korivan
