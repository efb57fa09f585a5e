/*
 * Fills and shows the one quick-buy pop-up. Both quickBuy and offerFashionPatterns end in show,
 * which swaps the old rows for new ones and centres the window. A row raises BUY_GOODS_CLOSE_VIEW
 * on itself after a confirmed buy, and the pop-up listens there to hide.
 */
#include "game/daily/view/BuyAlert.hpp"

#include "game/daily/events.hpp"
#include "game/daily/view/BuyAlertItemView.hpp"
#include "ui/place.hpp"
#include "ui/widgets/CustomTextfield.hpp"

#include <utility>

namespace korivan {
namespace {

constexpr double kWidth = 250;
constexpr double kHeight = 180;
constexpr double kInfoY = 25;
constexpr double kRowX = 20;
constexpr double kGap = 10;
constexpr double kRowPitch = 55;

constexpr int kFashionPattern = 28404;
constexpr int kFashionPatternPrice = 68;

} // namespace

void quickBuy(const BuyAlertVo& content) {
    BuyAlert::show(content);
}

void offerFashionPatterns() {
    quickBuy(
        {.info = "请您购买时装制作图：",
         .buyArr = {
             {.goodsId = kFashionPattern, .goodsName = "时装制作图", .goodsPrice = kFashionPatternPrice}}});
}

BuyAlert::BuyAlert() {
    setName("buyAlert");
    setSize(kWidth, kHeight);
    setImageTitle("buyNingShenGuo", 20);
    info_ = addHtmlLabel(*this, "",
                         {.x = kWidth / 8,
                          .y = kInfoY,
                          .width = kWidth - kWidth / 4 + kGap,
                          .align = TextAlign::Center,
                          .wrap = true});
    info_->setFont("Tahoma");
    rowHolder_ = add<Sprite>();
}

BuyAlert::~BuyAlert() = default;

void BuyAlert::show(const BuyAlertVo& content) {
    BuyAlert& alert = getInstance();
    alert.setIsPop(true);
    alert.fill(content);
    // The window keeps its 250 by 180 whatever the number of rows.
    alert.setSize(kWidth, kHeight);
    alert.setCenter();
}

void BuyAlert::fill(const BuyAlertVo& content) {
    info_->setHtmlText(content.info);
    // rows_ is emptied before the new rows are made, because they take their names from its size
    // and must start again at offer0. The old rows lose this pop-up's listener before they leave
    // the display.
    for (const Ref<BuyAlertItemView>& row : std::exchange(rows_, {})) {
        row->removeEventListeners(this);
        row->removeFromParent();
    }
    // Measured after the text is set, so that the rows start below it however many lines it wraps
    // to. A text 20 high puts the first row at 25 + 20 + 10 = 55 and the second at 110.
    double y = kInfoY + info_->textHeight() + kGap;
    for (const BuyAlertItemVo& offer : content.buyArr) {
        const auto row = place<BuyAlertItemView>(*rowHolder_, kRowX, y, offer);
        row->setName("offer" + std::to_string(rows_.size()));
        row->addEventListener(EventName::BUY_GOODS_CLOSE_VIEW, this, [this] { setIsPop(false); });
        rows_.push_back(row);
        y += kRowPitch;
    }
}

} // namespace korivan
