/*
 * Fills a fixed-size popup with the guild war's rules as one wrapped label that takes no taps, and
 * centres the window at each showing.
 */
#include "game/wars/view/BattlegroundDescriptionView.hpp"

#include "ui/widgets/CustomTextfield.hpp"

namespace korivan {
namespace {

constexpr std::string_view kRules = "1、帮主和长老可在上一场帮派之战结束后至下一场开始前报名。\n"
                                    "2、报名需要10万帮派资金，且帮派等级须达到3级。\n"
                                    "3、报名成功后，帮派所有成员均可在当晚20:35参加帮派之战。\n"
                                    "4、参战的每个帮派按当日战绩获得战功，战功排名越高，奖励越丰厚。\n"
                                    "5、每个参战成员按贡献获得奖励，个人功勋可在功勋商店兑换珍贵道具。";

} // namespace

BattlegroundDescriptionView::BattlegroundDescriptionView() {
    setName("battlegroundDescriptionView");
    setSize(350, 350);
    setImageTitle("BattlegroundDescriptionViewTitle");
    addLabel(*this, kRules, {.x = 20, .y = 25, .width = 320, .wrap = true, .leading = 5, .name = "rules"})
        ->setMouseEnabled(false);
}

void BattlegroundDescriptionView::setIsPop(bool shown) {
    PopContainer::setIsPop(shown);
    if (shown) {
        // Centring here rather than in the constructor brings a window that was moved back to the
        // middle when it is shown again; hiding leaves its position alone.
        setCenter();
    }
}

} // namespace korivan
