/*
 * Explains the auto-fight area in a pop-up window and lets the player enter or decline. A press on
 * the enter button goes through the level check in `enter()`, which raises `ENTER_FOR_HangTime`
 * for listeners to act on; the travel itself is not done here.
 */
#include "game/autofight/view/HangTimeEnterView.hpp"

#include "game/role/ownRole.hpp"
#include "ui/messages/Message.hpp"
#include "ui/place.hpp"
#include "ui/widgets/CustomButton.hpp"
#include "ui/widgets/CustomTextfield.hpp"

namespace korivan {
namespace {

// The rules text and the refusal message spell out 35 as well, so a new level has to be changed in
// all three places.
constexpr int kEntryLevel = 35;
constexpr int kButtonStyle = 9;
constexpr const char* kRules =
    "1.35级玩家通过开天城西NPC张奎进入挂机区，通过挂机打怪获得超多经验；\n\n"
    "2.每天00:30-10:00、13:00-19:00点开放，其中有30分钟的高级经验模式时间，离开挂机区将停止计时。\n\n"
    "3.怪物等级和自己相差5级或5级以上，获得经验会减少。";

} // namespace

HangTimeEnterView::HangTimeEnterView() {
    setSize(300, 430);
    setTextTitle("挂机区", -5);
    placeSymbol(*this, "commonBg1", 10, 30, 280, 310);
    const auto rules = addLabel(*this, kRules, {.x = 15, .y = 42, .width = 270, .wrap = true, .leading = 8});
    rules->applyFormat({.indent = 30});
    addButton(*this, "进入挂机", {.x = 60, .y = 350, .style = kButtonStyle},
              {this, &HangTimeEnterView::enter});
    addButton(*this, "暂不进入", {.x = 160, .y = 350, .style = kButtonStyle},
              {this, [this] { setIsPop(false); }});
    note_ = addLabel(
        *this, "",
        {.x = 15, .y = 394, .width = 270, .size = 14, .color = 0xFFE36A, .align = TextAlign::Center});
}

void HangTimeEnterView::setNote(std::string_view text) {
    note_->setText(text);
}

// Level 34 gets the message and the window stays open; level 35 raises the event and closes it.
void HangTimeEnterView::enter() {
    if (ownRole().lev() < kEntryLevel) {
        Message::show("等级35级才能传送到挂机园！");
        return;
    }
    dispatchEvent(ENTER_FOR_HangTime);
    setIsPop(false);
}

} // namespace korivan
