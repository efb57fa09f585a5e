/*
 * Shows the rules of the double-reward period and one button, which asks for the walk to the
 * merchant and then closes the window.
 */
#include "game/leisure/view/RunTradeRemindView.hpp"

#include "game/map/FindVo.hpp"
#include "game/quests/events.hpp"
#include "ui/place.hpp"
#include "ui/widgets/CustomButton.hpp"
#include "ui/widgets/CustomTextfield.hpp"

namespace korivan {
namespace {

// RunTradeStatusTipView.cpp holds the same target for its tray notice. Change both together, or
// the button and the notice lead to different places.
constexpr FindVo kTradeMaster{.type = FindVo::kNpc, .sceneId = 300, .npcId = 20127};

} // namespace

RunTradeRemindView::RunTradeRemindView() {
    setName("runTradeRemindView");
    setSize(350, 200);
    setTextTitle("双倍跑商");
    placeSymbol(*this, "commonBg1", 10, 14, 330, 126);
    addHtmlLabel(*this,
                 "1、双倍跑商期间完成跑商，<font color='#FFFF00'>经验和灵力奖励均为原来的2倍</font>；\n"
                 "2、跑商任务在<font color='#00FF33'>开天城</font>的跑商商人处领取，每天最多跑商3次；\n"
                 "3、跑商时为全体模式，小心被其他玩家劫商。",
                 {.x = 18, .y = 22, .width = 314, .size = 14, .wrap = true, .leading = 8, .name = "rules"});
    addButton(*this, "前往跑商", {.x = 125, .y = 148, .width = 100, .name = "goButton"},
              {this, [this](const MouseEvent&) {
                   dispatcher.dispatchEvent(EventName::FIND_ELEMENT, kTradeMaster);
                   setIsPop(false);
               }});
}

} // namespace korivan
