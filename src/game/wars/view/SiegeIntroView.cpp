/*
 * Shows the rules of the siege and turns one button into a sign-up or an entry event, depending on
 * the phase held in SiegeBattleManager. The constructor lays out the text and the button, setIsPop
 * renews the button's label, and onEnroll picks the event. Both read the shared phase for
 * themselves, so nothing about it is stored here.
 */
#include "game/wars/view/SiegeIntroView.hpp"

#include "game/wars/SiegeBattleManager.hpp"
#include "game/wars/events.hpp"
#include "ui/place.hpp"
#include "ui/widgets/CustomButton.hpp"
#include "ui/widgets/CustomTextfield.hpp"

namespace korivan {
namespace {

constexpr double kWidth = 300;
constexpr double kButtonWidth = 120;

constexpr std::string_view kIntro =
    "<font color='#ffffff'>1.凡是3级或以上的帮派，都可以缴纳100000帮派资金报名参加帮战。<br/><br/>"
    "2.每天除比赛时间20:00-21:00外，帮主都可以在<font color='#ff9900'>帮派领地</font>"
    "的NPC奕风处报名和进入。<br/><br/>"
    "3.参与帮战可以获得积分，积分可以兑换珍贵的商城物品，还能获得大量灵力。<br/><br/>"
    "4.在战场中杀人不会增加罪恶值，死亡也不会损失荣誉。<br/><br/></font>";

} // namespace

SiegeIntroView::SiegeIntroView() {
    setName("siegeIntroView");
    setSize(kWidth, 300);
    setImageTitle("siege_entrance_title");
    placeSymbol(*this, "commonBg1", 10, 30, 280, 210);
    const Ref<CustomTextfield> intro =
        addHtmlLabel(*this, "", {.x = 18, .y = 40, .width = 264, .size = 12, .wrap = true, .name = "intro"});
    intro->setFont("Tahoma");
    intro->setHtmlText(kIntro);
    intro->setHeight(160);
    // Centred by (300 - 120) / 2, which puts its left edge at 90.
    _enrollBtn = addButton(
        *this, "报名帮战",
        {.x = (kWidth - kButtonWidth) / 2, .y = 250, .width = kButtonWidth, .style = 9, .name = "enroll"},
        {this, [this] { onEnroll(); }});
}

void SiegeIntroView::setIsPop(bool shown) {
    PopContainer::setIsPop(shown);
    setCenter();
    switch (SiegeBattleManager::getInstance().siegeTimeType) {
    case SiegeBattleManager::kSignUp: _enrollBtn->setLabel("报名帮战"); break;
    case SiegeBattleManager::kStarted:
    case SiegeBattleManager::kCountdown: _enrollBtn->setLabel("进入帮战地图"); break;
    // In other phases the label stays as it was last set.
    default: break;
    }
}

// The phase is read again at the tap, so a change since the window opened decides the event,
// whatever the label still says. In a phase not listed the tap does nothing.
void SiegeIntroView::onEnroll() {
    switch (SiegeBattleManager::getInstance().siegeTimeType) {
    case SiegeBattleManager::kSignUp: dispatcher.dispatchEvent(EventName::SIEGEBATTLE_SIGNUP); break;
    case SiegeBattleManager::kStarted:
    case SiegeBattleManager::kCountdown: dispatcher.dispatchEvent(EventName::SIEGEBATTLE_INTO_SCENE); break;
    default: break;
    }
}

} // namespace korivan
