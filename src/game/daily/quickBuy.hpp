/// The quick-buy, for features that find the player short of an item.
#pragma once

#include <string>
#include <vector>

namespace korivan {

struct BuyAlertItemVo {
    int goodsId = 0;
    /// For the cost line only.
    std::string goodsName{};
    /// Yuanbao for one piece, for the cost line only: the shop charges its own price.
    int goodsPrice = 0;
    int mallType = 1;
    int mallSmallType = 0;
};

struct BuyAlertVo {
    /// Markup.
    std::string info{};
    std::vector<BuyAlertItemVo> buyArr{};
};

/// Opens the quick-buy with these offers, in place of what it showed. A confirmed buy raises
/// `EventName::BUY_GOOD` and closes it; what the shop answers is the shop's to report.
///
///     quickBuy({.info = "请您购买时装制作图：",
///               .buyArr = {{.goodsId = 28404, .goodsName = "时装制作图", .goodsPrice = 68}}});
void quickBuy(const BuyAlertVo& content);

/// The quick-buy of the fashion drawings that a fashion purchase lacked.
void offerFashionPatterns();

} // namespace korivan
