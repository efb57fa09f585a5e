/*
 * Fills a fixed window with the rules as HTML text in a scrolling box; all of it happens in the
 * constructor, and the view keeps no state of its own.
 */
#include "game/leisure/view/InviteIntroView.hpp"

#include "ui/place.hpp"
#include "ui/widgets/CustomUIScrollBar.hpp"

namespace korivan {
namespace {

constexpr double kWidth = 300;
constexpr double kHeight = 220;
constexpr std::string_view kRules =
    "1，极致体验，<font color='#00ff00'>基情无限，</font>双修收获<font color='#00ff00'>更多</font>灵力修为经验。"
    "(吃灵叶的时候不增加修为)<br>"
    "2，点击<font color='#00ff00'>【邀请双修】</font>即可邀请附近<font color='#00ff00'>【非双修】</font>"
    "玩家共享福利。<br>"
    "3，中断双修，只需<font color='#00ff00'>点击地面</font>进行选择，另一半将保持打坐状态。<br>";

} // namespace

InviteIntroView::InviteIntroView() {
    setName("inviteIntroView");
    setSize(kWidth, kHeight);
    setImageTitle("InviteCultivationIntroTitle");
    placeSymbol(*this, "commonBg1", 12, 14, kWidth - 24, kHeight - 28);
    // The box starts 10 inside the background, at 22 and 24, and ends at 196, 10 above its lower
    // edge at 206.
    const auto rules = place<CustomUIScrollBar>(*this, 22, 24, kWidth - 60, kHeight - 48,
                                                CustomUIScrollBar::BarSide::RIGHT, false, 14);
    rules->setName("rules");
    rules->setHtmlText(kRules);
}

} // namespace korivan
