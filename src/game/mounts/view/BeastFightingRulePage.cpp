/*
 * Shows a fixed text of rules with a confirm button, whose content exists just while the page is
 * open: setIsPop builds it before the base class shows the page and tears it down after the base
 * class has hidden it.
 */
#include "game/mounts/view/BeastFightingRulePage.hpp"

#include "ui/widgets/CustomButton.hpp"
#include "ui/widgets/CustomTextfield.hpp"

namespace korivan {
namespace {

constexpr double kWidth = 350;
constexpr double kHeight = 390;
constexpr double kButtonWidth = 130;

constexpr const char* kRules =
    "1\t达到35级的玩家可参加斗兽，斗兽场全天开放。\n"
    "2\t系统会对所有符合条件的玩家的出战坐骑进行排名。\n"
    "3\t面板上显示的四只坐骑，均可发起挑战。\n"
    "4\t普通玩家每天可挑战10次，VIP玩家可额外获得挑战次数，也可花费元宝增加挑战次数。\n"
    "5\t每场战斗最多30回合，30回合后按剩余气血判定胜负。\n"
    "6\t挑战胜利后双方坐骑交换排名，挑战失败排名不变。\n"
    "7\t每周二、周五23:00发放排名奖励。";

} // namespace

BeastFightingRulePage::BeastFightingRulePage() : PopContainer(0) {
    setName("beastFightingRulePage");
}

void BeastFightingRulePage::setIsPop(bool shown) {
    // Showing an open page again must not build a second set of children.
    if (shown && !isPop()) {
        build();
    }
    PopContainer::setIsPop(shown);
    if (!shown) {
        tearDown();
    }
}

void BeastFightingRulePage::build() {
    initPopUI(1);
    setSize(kWidth, kHeight);
    setTextTitle("斗兽规则");
    text_ = addLabel(*this, kRules,
                     {.x = 20, .y = 20, .width = 330 - 20, .size = 13, .wrap = true, .leading = 5});
    // Centred: (350 - 130) / 2 puts the button at x 110, and its y is 340.
    button_ =
        addButton(*this, "我知道了",
                  {.x = (kWidth - kButtonWidth) / 2, .y = kHeight - 50, .width = kButtonWidth, .name = "ok"},
                  {this, [this](const MouseEvent&) { setIsPop(false); }});
}

void BeastFightingRulePage::tearDown() {
    // The text field doubles as the mark that content exists, so hiding and then disposing tears
    // down once.
    if (!text_) {
        return;
    }
    removeChildren();
    button_->dispose();
    text_->dispose();
    button_.reset();
    text_.reset();
    popdispose();
}

void BeastFightingRulePage::dispose() {
    tearDown();
}

} // namespace korivan
