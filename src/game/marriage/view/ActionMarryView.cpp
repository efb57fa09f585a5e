/*
 * Shows the banquet hall's rules as one block of HTML text that ends in five links, and turns a
 * tapped link into an action. The label hands the link's text to onLink, which parses it as a
 * number and picks a case. Three of the cases send a request to the server, one raises a bus event
 * and one works on the scene. All five then close the window.
 */
#include "game/marriage/view/ActionMarryView.hpp"

#include "base/number.hpp"
#include "display/text/TextField.hpp"
#include "game/marriage/MarryController.hpp"
#include "game/marriage/events.hpp"
#include "game/scene/Scene.hpp"
#include "net/send.hpp"
#include "ui/place.hpp"
#include "ui/widgets/CustomTextfield.hpp"
#include "ui/windows/Loading.hpp"
#include "ui/windows/PopUpManager.hpp"

namespace korivan {
namespace {

constexpr int kStartCeremony = 48011;
constexpr int kCardList = 48005;
constexpr int kLeaveBanquet = 12074;

// The values match the numbers after "event:" in kRules, so a link and its action must be changed
// together: 'event:3' arrives as "3" and selects kCards.
enum Action : std::uint8_t { kCeremony = 1, kGift, kCards, kLeave, kChamber };

constexpr std::string_view kRules =
    "<font color='#FFFF00' size='16'><b>婚礼注意事项</b></font>\n"
    "<b>拜堂：</b>\n"
    "1.只有定制了该时段婚礼模式成亲的两位新人能选择开始拜堂。\n"
    "2.拜堂开始后,场内除新人外的任意朋友都将不能随意跑动。\n"
    "<b>赠送贺礼：</b>\n"
    "1.两位不能赠送自己贺礼。\n"
    "2.贺礼中的礼金将由新郎收取。\n"
    "<font color='#FFFF00' size='15'><a href='event:1'><u>吉时到，开始拜堂</u></a>\n"
    "<a href='event:2'><u>殿堂前，赠送贺礼</u></a>\n"
    "<a href='event:3'><u>婚宴初，群发喜帖</u></a>\n"
    "<a href='event:4'><u>有急事，离开婚宴</u></a>\n"
    "<a href='event:5'><u>拜堂后。送入洞房</u></a></font>";

} // namespace

ActionMarryView::ActionMarryView() {
    setName("actionMarryView");
    setSize(320, 330);
    setImageTitle("ActionMarryTitle");
    placeSymbol(*this, "commonBg1", 12, 36, 296, 282);
    addHtmlLabel(
        *this, kRules,
        {.x = 22, .y = 44, .width = 276, .size = 13, .wrap = true, .leading = 2, .name = "marryActions"},
        {this, &ActionMarryView::onLink});
}

void ActionMarryView::onLink(const TextEvent& event) {
    switch (number::parseInt(event.text)) {
    case kCeremony: send(kStartCeremony); break;
    case kGift: GameDispatcher::getInstance().dispatchEvent(EventName::SHOW_UI_GIVE_MARRY); break;
    case kCards:
        PopUpManager::createPopUp<Loading>();
        send(kCardList);
        break;
    case kLeave: send(kLeaveBanquet); break;
    case kChamber:
        if (Scene* const scene = Scene::existing()) {
            scene->roleToExitById(MarryController::kChamberScene);
        }
        break;
    // An unknown number returns here and leaves the window open. The known ones break to the close
    // below, kChamber even when there is no scene to act on.
    default: return;
    }
    setIsPop(false);
}

} // namespace korivan
