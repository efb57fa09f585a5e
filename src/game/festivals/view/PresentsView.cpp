/*
 * Shows the gifts of a timed present in a row above a draw button. The owner supplies the gifts
 * through updateSystemPresentsInfo and switches the button with unlockDraw and lockDraw. Pressing
 * it only dispatches PRESENTS_DRAW; the lock and the flight to the bag are left to the caller.
 * sendToBag works from the items of the last update, so it has to run before they are replaced.
 */
#include "game/festivals/view/PresentsView.hpp"

#include "game/festivals/events.hpp"
#include "game/festivals/records.hpp"
#include "game/festivals/view/PresentsItem.hpp"
#include "game/shell/effects/LootItemEffectHelper.hpp"
#include "ui/place.hpp"
#include "ui/widgets/CustomButton.hpp"
#include "ui/widgets/CustomTextfield.hpp"

#include <array>

namespace korivan {
namespace {

constexpr double kWidth = 400;
constexpr double kHeight = 300;
constexpr double kRowY = 40;
constexpr double kCellGap = 20;
/// Where the row begins for one, two and three gifts, so that it stands centred.
constexpr std::array<double, 3> kRowOffsets{185, 110, 35};
constexpr std::string_view kDescription =
    "豪礼免费奉送！每天在线都可免费领取丰富的道具奖励。让您轻松游戏更满足！";

} // namespace

PresentsView::PresentsView() {
    setName("presentsView");
    setSize(kWidth, kHeight);
    setImageTitle("PresentsViewTitle");
    setSparedBy(SparedBy::All);
    placeSymbol(*this, "commonBg1", 10, 10, kWidth - 20, 160);
    row_ = place<Sprite>(*this, 0, kRowY);
    draw_ = addButton(*this, "领 取",
                      {.x = (kWidth - 100) / 2, .y = 175, .width = 100, .height = 52, .name = "drawBtn"},
                      {this, [] { GameDispatcher::getInstance().dispatchEvent(EventName::PRESENTS_DRAW); }});
    placeSymbol(*this, "base_line_bg", 20, 232, kWidth - 40, 2);
    description_ = addLabel(
        *this, "", {.x = 24, .y = 240, .width = kWidth - 48, .size = 14, .color = 0xE8D9A8, .wrap = true});
    // The button starts disabled and stays so until unlockDraw is called.
    lockDraw();
    setCenter();
    // The content covers the frame, so the close button comes back on top of it.
    setHasCloseBtn(true);
}

PresentsView::~PresentsView() = default;

void PresentsView::updateSystemPresentsInfo(int /*current*/, const std::vector<SCMD30070Node>& gifts) {
    // The exchange empties items_ at once and the loop walks the old list, so the refill below
    // starts from nothing.
    for (const Ref<PresentsItem>& item : std::exchange(items_, {})) {
        item->removeFromParent();
    }
    double x = 0;
    for (std::size_t i = 0; i < gifts.size(); ++i) {
        const auto item = place<PresentsItem>(*row_, x, 0, "p_" + std::to_string(i), gifts[i].a_goodsId,
                                              gifts[i].b_goodsNum.value);
        x += item->width() + kCellGap;
        items_.push_back(item);
    }
    // The empty test keeps size() - 1 from wrapping around. Two gifts read index 1, so the row
    // starts at 110; none, or more than three, take the last offset, 35.
    if (!gifts.empty() && gifts.size() <= kRowOffsets.size()) {
        row_->setX(kRowOffsets.at(gifts.size() - 1));
    } else {
        row_->setX(kRowOffsets.back());
    }
    description_->setText(kDescription);
}

void PresentsView::unlockDraw() {
    draw_->setEnabled(true);
}

void PresentsView::lockDraw() {
    draw_->setEnabled(false);
}

void PresentsView::sendToBag() {
    // An item's position is relative to the row, and the row's to the window, so the three are
    // added up. In a window at x 500, the first of two gifts starts at 500 + 110 + 0 = 610.
    for (const Ref<PresentsItem>& item : items_) {
        LootItemEffectHelper::addItem({item->typeId()}, x() + row_->x() + item->x(),
                                      y() + row_->y() + item->y());
    }
}

void PresentsView::setIsPop(bool shown) {
    // The right alignment comes last, so that it wins over any earlier position, such as the
    // centring in the constructor.
    PopContainer::setIsPop(shown);
    setRight();
}

} // namespace korivan
