/*
 * Lets the player choose an amount of one offer and confirm the purchase. The stepper holds the
 * only copy of the amount: the side buttons write to it, and the cost line, the question and the
 * order read from it. A purchase passes from askToBuy through the confirming Alert to buy, which
 * puts the order on the bus and then asks the pop-up to close.
 */
#include "game/daily/view/BuyAlertItemView.hpp"

#include "base/number.hpp"
#include "core/GameDispatcher.hpp"
#include "core/StringTool.hpp"
#include "game/daily/events.hpp"
#include "game/shops/events.hpp"
#include "ui/icons/AwardItem.hpp"
#include "ui/place.hpp"
#include "ui/widgets/CustomButton.hpp"
#include "ui/widgets/CustomNumericStepper.hpp"
#include "ui/widgets/CustomTextfield.hpp"
#include "ui/windows/Alert.hpp"

namespace korivan {
namespace {

constexpr double kControlsX = 50;
constexpr double kControlsY = 2;
constexpr double kButtonSize = 22;

} // namespace

BuyAlertItemView::BuyAlertItemView(const BuyAlertItemVo& offer) : offer_(offer) {
    place<AwardItem>(*this, 0, 0)->setData(offer.goodsId, AwardItem::kNoCount);

    const auto less =
        placeSymbol(*this, "HideSystemHistory", kControlsX, kControlsY, kButtonSize, kButtonSize);
    less->setName("less");
    onTap(less, {this, [this] { step(-1); }});
    // The stepper starts at 50 + 22 + 3 = 75 and is 55 wide, so it ends at 130 and leaves the same
    // gap of 3 before the plus button at 133.
    amount_ = place<CustomNumericStepper>(*this, kControlsX + kButtonSize + 3, kControlsY);
    amount_->setName("amount");
    amount_->setSize(55, 21);
    amount_->setSkin(1);
    amount_->setMinimum(1);
    amount_->setMaximum(kMostPieces);
    amount_->setStepSize(1);
    amount_->setValue(1);
    amount_->addEventListener(Control::CHANGE, this, &BuyAlertItemView::showCost);
    const auto more =
        placeSymbol(*this, "plusBtn", kControlsX + kButtonSize + 61, kControlsY, kButtonSize, kButtonSize);
    more->setName("more");
    onTap(more, {this, [this] { step(1); }});

    cost_ = addLabel(*this, "", {.x = kControlsX, .y = 26, .size = 14});
    cost_->setFont("Tahoma");
    showCost();
    addButton(*this, "购 买",
              {.x = kControlsX + 30, .y = 46, .width = 56, .height = 24, .style = 12, .name = "buy"},
              {this, &BuyAlertItemView::askToBuy});
}

int BuyAlertItemView::amount() const {
    return number::toInt(amount_->value());
}

std::string BuyAlertItemView::costLine() const {
    return StringTool::changeTxt("{0}个{1}花费{2}元宝", amount(), offer_.goodsName,
                                 amount() * offer_.goodsPrice);
}

// The limits of 1 and 1000 are set on the stepper and not checked here. The cost is redrawn
// explicitly, so it does not depend on setValue raising CHANGE.
void BuyAlertItemView::step(int by) {
    amount_->setValue(amount() + by);
    showCost();
}

void BuyAlertItemView::showCost() {
    cost_->setText(costLine());
}

void BuyAlertItemView::askToBuy() {
    Alert::show(StringTool::changeTxt("您确定购买{0}?", costLine()), "购买提示", Alert::kQuestion,
                {this, &BuyAlertItemView::buy}, {}, "确定", "取消");
}

// The amount is read when the player confirms, not when the question was built. The order carries
// no price, only the item, the amount and the two mall types.
void BuyAlertItemView::buy() {
    bus().dispatchEvent(EventName::BUY_GOOD, {.id = offer_.goodsId,
                                              .num = amount(),
                                              .mallType = offer_.mallType,
                                              .mallSubType = offer_.mallSmallType});
    dispatchEvent(EventName::BUY_GOODS_CLOSE_VIEW);
}

} // namespace korivan
