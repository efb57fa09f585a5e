/*
 * Connects the server's festival messages to icons and windows. init registers the listeners; the
 * activity list then decides what appears: the recharge blessing gets an icon of its own, Labour
 * Day adds a guessing icon, and whatever is not the blessing fills the activity window behind the
 * event icon. Icons are announced and withdrawn through dispatcher events that carry the icon
 * itself. Windows are built on first use, and the blessing's wheel opens on the server's reply,
 * not on the request.
 */
#include "game/festivals/KaiFuActivityController.hpp"

#include "display/MovieClip.hpp"
#include "game/crossserver/crossServerShield.hpp"
#include "game/festivals/events.hpp"
#include "game/festivals/records.hpp"
#include "game/festivals/view/ActivityView.hpp"
#include "game/festivals/view/RechargeBlessIcon.hpp"
#include "game/festivals/view/recharge/RechargeBlessView.hpp"
#include "game/hud/events.hpp"
#include "game/role/ownRole.hpp"
#include "game/shell/tips/TipHelps.hpp"
#include "net/CustomSocket.hpp"
#include "net/send.hpp"
#include "ui/AssetManagement.hpp"
#include "ui/Reflection.hpp"
#include "ui/messages/toastResult.hpp"
#include "ui/place.hpp"

#include <array>
#include <string_view>

namespace korivan {
namespace {

// The place in this array is the kind given to makeEventIcon; at() throws for a kind outside 0 to
// 2.
constexpr std::array<std::string_view, 3> kEventIconSymbols{"kaifuIcon", "yuanxiaoIcon", "valentineIcon"};
constexpr std::string_view kEventIconTip = "点我查看活动";

Ref<MovieClip> makeStripClip(std::string_view symbol, std::string_view name) {
    const auto clip = AssetManagement::scaleDisPlay(Reflection::createInstance<MovieClip>(symbol));
    clip->setName(std::string(name));
    clip->setButtonMode(true);
    return clip;
}

} // namespace

KaiFuActivityController::KaiFuActivityController() = default;
KaiFuActivityController::~KaiFuActivityController() = default;

void KaiFuActivityController::init() {
    // The listeners have to stand before the activity list arrives, since init sends no request
    // for it.
    CustomSocket& socket = CustomSocket::getInstance();
    socket.addCmdListener(30087, this, &KaiFuActivityController::onActivityList);
    dispatcher.addEventListener(EventName::DISAPPEAR_ACTIVITY_ICON, this,
                                &KaiFuActivityController::onEventsOver);
    listenToPanels();
    listenToLuckWheel();
    listenToBlessBoard();
    listenToRiddles();
    listenToConfessions();
    listenToCards();
    listenToGuessing();
    listenToRechargeBless();
}

const Ref<ActivityView>& KaiFuActivityController::activityView() {
    return madeOnce(activityView_);
}

void KaiFuActivityController::onActivityList(const SCMD30087& reply) {
    // An empty list changes nothing: icons and window stay as the last list left them.
    if (reply.a_activityList.empty()) {
        return;
    }
    std::vector<SCMD30087Node> shown;
    for (const SCMD30087Node& entry : reply.a_activityList) {
        // The blessing is kept out of the activity window. From a list of a blessing, Labour Day
        // and one other entry, two entries reach `shown`.
        if (entry.a_type == SCMD30087Node::kRechargeBless) {
            feedRechargeBless(entry.c_beginTime, entry.d_endTime);
            continue;
        }
        // The icon is made once and kept over later lists. The entry itself still goes on into the
        // window.
        if (entry.a_type == SCMD30087Node::kLabourDay && !guessingIcon_) {
            makeGuessingIcon();
        }
        shown.push_back(entry);
    }
    // A list with nothing but the blessing ends here, without an event icon.
    if (shown.empty()) {
        return;
    }
    // The window is filled before its icon can be tapped. The icon is made anew for each list that
    // gets this far, so the tap handler has to be attached again too.
    activityView()->setViewState(shown);
    makeEventIcon(kKaiFuIcon);
    eventIcon_->play();
    onTap(eventIcon_, {this, &KaiFuActivityController::toggleActivityView});
    dispatcher.dispatchEvent(EventName::ACTIVITY_DISPLAY_ICON, eventIcon_);
}

void KaiFuActivityController::makeEventIcon(int kind) {
    // The old icon must be withdrawn while the member still refers to it.
    clearEventIcon();
    eventIcon_ = makeStripClip(kEventIconSymbols.at(static_cast<std::size_t>(kind)), "eventIcon");
    eventIconTip_ = make<TipHelps>();
    eventIconTip_->setToolTips(eventIcon_, std::string(kEventIconTip));
    eventIcon_->gotoAndStop(1);
}

void KaiFuActivityController::clearEventIcon() {
    if (eventIcon_) {
        // The event carries the icon to be removed, so it is sent before the member is set to
        // null.
        dispatcher.dispatchEvent(EventName::ACTIVITY_CLEAR_ICON, eventIcon_);
        eventIcon_->stop();
        eventIcon_ = nullptr;
    }
    // The member is emptied before the tip is disposed of, so toggleActivityView cannot reach a
    // disposed tip through it.
    if (const Ref<TipHelps> tip = std::exchange(eventIconTip_, nullptr)) {
        tip->dispose();
    }
}

void KaiFuActivityController::toggleActivityView() {
    if (refusedByCrossServerShield()) {
        return;
    }
    activityView()->togglePop();
    // The tap's tooltip only invites the player to open the window; over the open window it hides its text.
    if (activityView()->isPop() && eventIconTip_) {
        eventIconTip_->clearFunction();
    }
}

void KaiFuActivityController::onEventsOver() {
    if (eventIcon_) {
        // The icon is stopped and withdrawn but stays held here with its tip, until the next list
        // replaces both.
        eventIcon_->gotoAndStop(1);
        dispatcher.dispatchEvent(EventName::ACTIVITY_CLEAR_ICON, eventIcon_);
    }
}

void KaiFuActivityController::makeGuessingIcon() {
    guessingIcon_ = makeStripClip("guessingIcon", "guessingIcon");
    guessingIcon_->gotoAndStop(kGuessingAsk);
    onTap(guessingIcon_, {this, &KaiFuActivityController::onGuessingIconTap});
    dispatcher.dispatchEvent(EventName::ACTIVITY_DISPLAY_ICON, guessingIcon_);
}

void KaiFuActivityController::feedRechargeBless(int beginTime, int endTime) {
    // The first blessing entry creates and announces the icon; later ones just bring it new times.
    if (!rechargeBlessIcon_) {
        rechargeBlessIcon_ = make<RechargeBlessIcon>();
        dispatcher.dispatchEvent(EventName::ACTIVITY_DISPLAY_ICON, rechargeBlessIcon_);
    }
    rechargeBlessIcon_->setIconInfo(beginTime, endTime);
}

const Ref<RechargeBlessView>& KaiFuActivityController::rechargeBlessView() {
    if (!rechargeBlessView_) {
        rechargeBlessView_ = make<RechargeBlessView>();
    }
    return rechargeBlessView_;
}

/// The blessing's state opens the wheel. Entering shows the blessing as it stands: the multiple got, or none
/// while the free spin is still to come; a spin turns the wheel toward the multiple that it gave. The
/// multiple is in tenths, the step of the wheel's block, and the gold is the price of the next spin. A
/// refusal changes nothing, but one for want of gold is told.
void KaiFuActivityController::response15098Handler(const SCMD15098& reply) {
    if (reply.b_result == SCMD15098::kTooLittleGold) {
        toast("元宝不足");
    }
    // A shortage of gold ends here as well, after its message, so no refusal opens or alters the
    // wheel.
    if (reply.b_result != kRechargeBlessed) {
        return;
    }
    const Ref<RechargeBlessView>& wheel = rechargeBlessView();
    if (!wheel->isPop()) {
        wheel->setIsPop(true);
    }
    // The reply may come without the icon having been made, as the icon depends on the activity
    // list.
    if (rechargeBlessIcon_) {
        rechargeBlessIcon_->closeTip();
    }
    const int againPrice = reply.d_goldNum;
    // With multiple 15 and price 50, a spin calls initState(0, 15, 50) and an entry initState(1,
    // 15, 50). On entry a price of 0 means that the free spin is still unused, so the multiple is
    // passed as 0 whatever the reply holds.
    if (reply.a_type == CCMD15098::kSpin) {
        wheel->initState(0, reply.c_MutipleNum, againPrice);
    } else {
        wheel->initState(1, againPrice == 0 ? 0 : static_cast<int>(reply.c_MutipleNum), againPrice);
    }
}

void KaiFuActivityController::listenToRechargeBless() {
    CustomSocket::getInstance().addCmdListener(15098, this, &KaiFuActivityController::response15098Handler);
    dispatcher.addEventListener(EventName::ENTRANCE_RECHARGEBLESS, this,
                                [] { send(15098, CCMD15098{.a_type = CCMD15098::kEnter}); });
    dispatcher.addEventListener(EventName::START_RECHARGE_WHEEL, this,
                                [] { send(15098, CCMD15098{.a_type = CCMD15098::kSpin}); });
    // A further spin sends the same request as the first. The price from the event is not sent;
    // the reply brings the price of the spin after it.
    dispatcher.addEventListener(EventName::TRY_AGAIN_RECHARGE, this,
                                [](int /*price*/) { send(15098, CCMD15098{.a_type = CCMD15098::kSpin}); });
}

} // namespace korivan
