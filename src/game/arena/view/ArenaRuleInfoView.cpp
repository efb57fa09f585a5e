/*
 * Shows a fixed text in a popup that is filled on opening and emptied on closing. text_ tells the
 * two states apart: while it is set, another opening only passes through the base class. Closing
 * clears it, so the next opening builds the window again.
 */
#include "game/arena/view/ArenaRuleInfoView.hpp"

#include "ui/Reflection.hpp"
#include "ui/widgets/CustomTextfield.hpp"

namespace korivan {
namespace {

constexpr double kTextWidth = 338;
constexpr double kTextHeight = 385;
constexpr double kHeight = 420;
constexpr double kMargin = 10;

// The figures are part of the wording; nothing in this class calculates with them. Each rule ends
// in a line break, and longer ones wrap at kTextWidth.
constexpr const char* kRules =
    "   1.竞技场奖励每两天结算一次，于晚上19:10发放，排名越高，获得的修为、绑定铜币和灵力越多；\n"
    "   2.学习被动技能、强化装备、服用辅助药品、培养仙女都可以提高战斗力，让您在竞技场中更加强大；\n"
    "   3.在竞技场界面中，点击其他玩家的头像即可发起挑战；\n"
    "   4.每场挑战最长持续99秒，挑战者在时间内击倒对手即为胜利，否则为失败；\n"
    "   5.战胜排名比自己高的玩家，双方排名互换；挑战排名比自己低的玩家或挑战失败，排名不变；\n"
    "   6.普通玩家每天有8次免费挑战机会，VIP玩家可获得额外的挑战次数。\n";

} // namespace

ArenaRuleInfoView::ArenaRuleInfoView() {
    setName("arenaRules");
    popdispose();
}

void ArenaRuleInfoView::setIsPop(bool shown) {
    if (!shown) {
        PopContainer::setIsPop(false);
        if (text_) {
            text_->dispose();
            text_ = nullptr;
        }
        removeChildren();
        popdispose();
        return;
    }
    PopContainer::setIsPop(true);
    if (text_) {
        return;
    }
    initPopUI();
    // 338 + 22 = 360, which leaves 10 to the left of the text and 12 to its right.
    setSize(kTextWidth + 22, kHeight);
    setCenter();
    // The title art is optional: without its class the window opens untitled.
    if (Reflection::getClass("arenaRuleViewTitle")) {
        setImageTitle("arenaRuleViewTitle", 5);
    }
    text_ = addLabel(*this, kRules,
                     {.x = kMargin,
                      .y = kMargin + 24,
                      .width = kTextWidth,
                      .size = 14,
                      .wrap = true,
                      .leading = 3,
                      .name = "rulesText"});
    text_->setHeight(kTextHeight - 24);
    text_->setSelectable(false);
    text_->setMouseEnabled(false);
}

} // namespace korivan
