/*
 * Draws one flash sale good and keeps its time line running. The constructor lays out everything
 * once from its arguments; afterwards only the time text changes, driven by the countdown through
 * showTimeLeft. A click on the buy button sends just the cell's index over the bus, so the
 * listener must hold the list that the index refers to.
 */
#include "game/shops/view/LowPriceItem.hpp"

#include "base/number.hpp"
#include "base/text.hpp"
#include "core/Countdown.hpp"
#include "core/DateUtil.hpp"
#include "core/GameDispatcher.hpp"
#include "display/Shape.hpp"
#include "game/items/GoodsTables.hpp"
#include "game/shell/tips/ToolTipManager.hpp"
#include "game/shops/events.hpp"
#include "resources/PicLoadingContent.hpp"
#include "ui/place.hpp"
#include "ui/widgets/CustomButton.hpp"
#include "ui/widgets/CustomTextfield.hpp"

#include <fmt/format.h>

namespace korivan {
namespace {

/// The good whose stock is not told.
constexpr int kUntoldStock = -1;

} // namespace

LowPriceItem::LowPriceItem(int index, int goodId, const std::string& goodName, int color, int leftNum,
                           int leftTime, int prePrice, int price, const std::string& tips)
    : index_(index) {
    setName(fmt::format("sale{}", index));
    placeSymbol(*this, "mall_LowPriceItem");
    const auto picture = place<Sprite>(*this, 9, 9);
    picture->add<PicLoadingContent>(fmt::format("assets/icon/mallPic/{}.png", goodId), Callback<>{}, 55, 55);
    ToolTipManager::getInstance().setToolTip(picture, tips);

    addHtmlLabel(*this,
                 fmt::format("<b><font color='{}'>{}</font></b>", GoodsTables::qualityColor(color),
                             text::escapeMarkup(goodName)),
                 {.x = 74, .y = 4, .width = 124, .size = 14});
    // A stock of -1 is shown as unlimited; other numbers, 0 included, are shown as they are.
    const std::string stock = leftNum == kUntoldStock ? "不限" : number::toText(leftNum);
    addLabel(*this, "剩余数量：" + stock, {.x = 74, .y = 36, .size = 13, .color = 0x9FE8A0, .name = "stock"});
    time_ = addLabel(*this, "", {.x = 74, .y = 62, .size = 13, .color = 0xFFB060, .name = "time"});

    const auto was = addLabel(*this, "原价：" + number::toText(prePrice),
                              {.x = 250, .y = 18, .size = 14, .color = 0xA0A0A0});
    const auto strike = add<Shape>();
    // The line starts at 290 to leave the caption bare and runs 2 past the text's end: a text 80
    // wide gives a line from 290 to 332.
    strike->graphics().lineStyle(1, 0xA0A0A0).moveTo(290, 29).lineTo(250 + was->textWidth() + 2, 29);
    placeSymbol(*this, "icon_gold", 254 + was->textWidth(), 18);
    const auto now = addLabel(*this, "抢购价：" + number::toText(price),
                              {.x = 250, .y = 50, .size = 15, .color = 0xF8EF38, .bold = true});
    placeSymbol(*this, "icon_gold", 254 + now->textWidth(), 50);
    addButton(
        *this, "抢购", {.x = 372, .y = 36, .width = 64, .height = 28, .style = 12, .name = "buy"},
        {this, [this](const MouseEvent&) { bus().dispatchEvent(EventName::BUY_THE_YOUHUI_GOODS, index_); }});

    countdown_ = make<Countdown>();
    // The text is set at once, before the countdown has ticked. With 0 or less it reads as ended
    // and the countdown is never started.
    showTimeLeft(leftTime);
    if (leftTime > 0) {
        countdown_->start(leftTime, {this, &LowPriceItem::showTimeLeft}, {this, [this] { showTimeLeft(0); }});
    }
}

LowPriceItem::~LowPriceItem() = default;

void LowPriceItem::showTimeLeft(int seconds) {
    time_->setText(seconds > 0 ? "剩余时间：" + DateUtil::getBiaoString(seconds) : "已结束");
}

void LowPriceItem::dispose() {
    // The countdown calls back into this cell, so it is stopped before the base class disposes of
    // the display.
    countdown_->stop();
    Sprite::dispose();
}

} // namespace korivan
