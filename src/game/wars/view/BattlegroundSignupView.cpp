/*
 * Lays out a fixed-size window with the rules and two buttons in its constructor, and acts on
 * clicks through small lambdas. The sign-up button fires an event on the window's own dispatcher
 * and leaves the window open, while the other button closes it through setIsPop.
 */
#include "game/wars/view/BattlegroundSignupView.hpp"

#include "game/wars/events.hpp"
#include "ui/widgets/CustomButton.hpp"
#include "ui/widgets/CustomTextfield.hpp"

namespace korivan {
namespace {

constexpr double kWidth = 400;
constexpr double kHeight = 430;
constexpr double kBodyX = 25;
constexpr double kBodyY = 15;
constexpr double kButtonsAboveFoot = 80;
constexpr double kSignupX = 51;
constexpr double kButtonGap = 25;
constexpr int kButtonStyle = 10;

constexpr std::string_view kRules =
    "1、凡是3级或以上的帮派，均可花费100000帮派资金报名参加帮派之战。\n"
    "2、每天除战斗时间（20:35-21:05）外，帮主可在帮派领地的奕风处报名。\n"
    "3、报名成功后，帮众可在20:35后通过帮派领地的奕风进入战场茎荒进行战斗。\n"
    "4、参与战斗可获得积分，积分可兑换珍贵的商城道具，还可获得大量经验和灵力。\n"
    "5、茎荒场景内杀人不会产生罪恶值。";

} // namespace

BattlegroundSignupView::BattlegroundSignupView() {
    setName("battlegroundSignupView");
    setSize(kWidth, kHeight);
    setTextTitle("帮派之战");
    addLabel(
        *this, kRules,
        {.x = kBodyX, .y = kBodyY, .width = kWidth - 2 * kBodyX, .size = 16, .wrap = true, .name = "rules"})
        ->setMouseEnabled(false);
    // Counted up from the foot, so both buttons follow a change of kHeight: 430 - 80 puts them at
    // 350.
    const double y = kHeight - kButtonsAboveFoot;
    const Ref<CustomButton> signup =
        addButton(*this, "报名帮战", {.x = kSignupX, .y = y, .style = kButtonStyle, .name = "signup"},
                  {this, [this] { dispatcher.dispatchEvent(EventName::BATTLEGROUND_SIGNUP); }});
    // This button starts from the first one's real width, so a longer sign-up label pushes it
    // right instead of overlapping it.
    addButton(*this, "暂不报名",
              {.x = kSignupX + signup->width() + kButtonGap, .y = y, .style = kButtonStyle, .name = "notNow"},
              {this, [this] { setIsPop(false); }});
}

void BattlegroundSignupView::setIsPop(bool shown) {
    PopContainer::setIsPop(shown);
    if (shown) {
        setCenter();
    }
}

} // namespace korivan
