/*
 * Shows the current reward multiplier and lets the player spend a stone from the slot to refresh
 * it. setAwardData stores the multiplier, and setIsPop reads it to decide whether the stone list
 * opens too, so the data should be set before the window is shown. Refreshing only sends
 * REFRESH_AWARD; the displayed number changes at the next setAwardData. Closing empties the slot
 * and hides the list.
 */
#include "game/dialog/view/LingErAwardDialog.hpp"

#include "base/number.hpp"
#include "game/dialog/events.hpp"
#include "game/dialog/view/StoreBagView.hpp"
#include "game/dialog/view/StoreItem.hpp"
#include "game/items/GoodsListManage.hpp"
#include "ui/AssetManagement.hpp"
#include "ui/StageProxy.hpp"
#include "ui/events.hpp"
#include "ui/messages/Message.hpp"
#include "ui/place.hpp"
#include "ui/widgets/CustomButton.hpp"
#include "ui/widgets/CustomTextfield.hpp"

#include <fmt/format.h>

namespace korivan {
namespace {

constexpr double kWidth = 255;
constexpr double kHeight = 335;
/// The window and its stone list are centred as one block of this width, a little up and to the left.
constexpr int kBlockWidth = 555;
constexpr Point kOffCentre{-19, -30};
constexpr double kListGap = 20;
constexpr double kTextX = 22;
constexpr double kFontSize = 12;
constexpr double kLegendPitch = 18;
constexpr double kTenths = 10;

struct LegendLine {
    std::uint32_t color;
    std::string_view text;
    /// The dark colours need a light one.
    std::uint32_t outline = 0x000000;
};

constexpr LegendLine kLegend[] = {
    {0xFFFFFF, "无：1.0倍"},
    {0x00FF00, "绿色附魔石：1.1倍～1.3倍"},
    {0x0033FF, "蓝色附魔石：1.2倍～1.5倍", 0xD0E0FF},
    {0xFFFF00, "金色附魔石：1.4倍～1.8倍"},
    {0x9933CC, "紫色附魔石：2.0倍～2.5倍", 0xF4E4FF},
};

} // namespace

LingErAwardDialog::LingErAwardDialog() : stoneList_(makeScaled<StoreBagView>()) {
    setName("rewardRefresh");
    setSize(kWidth, kHeight);
    setTextTitle("马招弟");
    addLabel(*this, "消耗附魔石刷新，可以获得更高的任务奖励噢！",
             {.x = kTextX, .y = 22, .width = 205, .size = kFontSize, .wrap = true, .leading = 3});
    addLabel(*this, "请选择需要刷新的附魔石：", {.x = kTextX, .y = 62, .size = kFontSize});
    itemIcon_ = place<StoreItem>(*this, 56, 86);
    addButton(*this, "刷新", {.x = 116, .y = 88}, {this, &LingErAwardDialog::refresh});
    multiplierLine_ = addHtmlLabel(*this, "", {.x = kTextX, .y = 134, .size = kFontSize});
    addLegend();
    addButton(*this, "确定", {.x = 86, .y = 286}, {this, &LingErAwardDialog::confirm});
    dispatcher.addWeakEventListener(EventName::SCREENSIZE_CHANGE, this, &LingErAwardDialog::placeOnScreen);
}

void LingErAwardDialog::addLegend() {
    addLabel(*this, "材料越罕见，可刷新出的倍数越高：", {.x = kTextX, .y = 156, .size = kFontSize});
    placeSymbol(*this, "commonBg1", 18, 178, 219, 100);
    // Five lines at a pitch of 18 start at y 183, 201, 219, 237 and 255, within the background
    // that begins at 178.
    double y = 183;
    for (const auto& [color, text, outline] : kLegend) {
        addLabel(*this, text, {.x = kTextX + 8, .y = y, .size = kFontSize, .color = color})
            ->setTextBorderColor(outline);
        y += kLegendPitch;
    }
}

void LingErAwardDialog::setAwardData(double value) {
    // 15 becomes 1.5 and 10 becomes exactly 1, while a plain 1 is kept as it is and not turned
    // into 0.1.
    multiplier_ = value > 1 ? value / kTenths : value;
    multiplierLine_->setHtmlText(
        fmt::format("当前任务奖励倍数：<font color='#FFFF00'>{}</font>", number::toText(multiplier_)));
}

void LingErAwardDialog::setIsPop(bool shown) {
    PopContainer::setIsPop(shown);
    // The list is toggled only when its state has to change. Hiding the window makes the condition
    // false, so an open list closes with it.
    if (const bool listsStones = shown && multiplier_ == 1; listsStones != stoneList_->isPop()) {
        stoneList_->setIsPop(listsStones);
    }
    if (shown) {
        placeOnScreen();
    } else {
        // Emptying the slot lets StoreItem report the stone as free again, so it does not stay
        // greyed out after the window closes.
        itemIcon_->pullOut();
    }
}

void LingErAwardDialog::placeOnScreen() {
    // On a stage 1000 wide this gives (1000 - 555) >> 1 = 222, and the offset of -19 puts the
    // window at x 203.
    const int left = (number::toInt(StageProxy::width()) - kBlockWidth) >> 1;
    move(Point(left, (StageProxy::height() - kHeight) / 2) + kOffCentre);
    // This reads the position just set, so it must follow the move. At scale 1 and x 203 the list
    // starts at 203 + 255 + 20 = 478.
    stoneList_->move(x() + kWidth * scaleX() + kListGap, y());
}

void LingErAwardDialog::refresh() {
    // An empty slot gives id 0. When the id matches no goods, the player is asked for a stone and
    // nothing is sent.
    if (const Ref<GoodsInfo> stone = GoodsListManage::getInstance().getGoods(itemIcon_->itemId())) {
        dispatcher.dispatchEvent(EventName::REFRESH_AWARD,
                                 {.typeID = stone->typeId, .number = 1, .id = stone->id});
    } else {
        Message::show("请放置适合的石头再刷新奖励");
    }
}

void LingErAwardDialog::confirm() {
    dispatchEvent(CONFIRMED);
    setIsPop(false);
}

} // namespace korivan
