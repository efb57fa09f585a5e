// The event controller's side of the number guessing.
#include "core/CodeText.hpp"
#include "display/MovieClip.hpp"
#include "game/festivals/KaiFuActivityController.hpp"
#include "game/festivals/events.hpp"
#include "game/festivals/records.hpp"
#include "game/festivals/view/labourday/GuessingView.hpp"
#include "game/role/ownRole.hpp"
#include "net/CustomSocket.hpp"
#include "net/send.hpp"
#include "ui/AssetManagement.hpp"
#include "ui/messages/toastResult.hpp"

#include <array>
#include <utility>

namespace korivan {
namespace {

// Turns taps on the guessing icon and events of the guessing window into bare requests, and the
// replies into toasts and window updates. The icon's current frame doubles as state: it decides
// whether a tap claims a reward or asks to open the window. Two flags carry the meaning of a tap
// across the wait for its reply, and the handlers clear them on reading.
constexpr int kGuessingLevel = 30;
constexpr int kDone = 1;

constexpr std::array<CodeText, 5> kTakePartRefusals{{
    {0, "系统错误"},
    {2, "现在不是活动时间了"},
    {3, "等级不足，升级哇，赶紧的！"},
    {4, "活动将18：00～19：00开启，请准时参加！"},
    {5, "已经竞猜过了"},
}};

constexpr std::array<CodeText, 5> kClaimResults{{
    {0, "系统错误"},
    {1, "领取成功"},
    {2, "亲，没有参加竞猜是没有奖励的噢！"},
    {3, "亲，点太急了！"},
    {4, "已经领取过了！"},
}};

} // namespace

const Ref<GuessingView>& KaiFuActivityController::guessingView() {
    return madeOnce(guessingView_);
}

void KaiFuActivityController::listenToGuessing() {
    CustomSocket& socket = CustomSocket::getInstance();
    socket.addCmdListener(30031, this, &KaiFuActivityController::response30031Handler);
    socket.addCmdListener(30032, this, &KaiFuActivityController::response30032Handler);
    socket.addCmdListener(30033, this, &KaiFuActivityController::response30033Handler);
    socket.addCmdListener(30034, this, &KaiFuActivityController::response30034Handler);
    // This message turns the icon to the frame that makes the next tap send a claim; before the
    // icon is made it changes nothing.
    socket.addCmdListener(30035, this, [this] {
        if (guessingIcon_) {
            guessingIcon_->gotoAndStop(kGuessingRewardWaiting);
        }
    });
    dispatcher.addEventListener(EventName::START_GUESSING, this, [] { send(30032); });
    dispatcher.addEventListener(EventName::GET_GUESSINGREWARD, this, [] { send(30034); });
}

void KaiFuActivityController::onGuessingIconTap() {
    // Level 29 is turned away here and level 30 goes on, so the number in the toast must follow
    // the constant.
    if (ownRole().lev() < kGuessingLevel) {
        toast("等级不足30级不能竞猜");
        return;
    }
    if (guessingIcon_->currentFrame() == kGuessingRewardWaiting) {
        claimingFromIcon_ = true;
        send(30034);
        return;
    }
    openGuessingOnState_ = true;
    send(30031);
}

/// The state that the icon asked for opens the window; any other, asked after a reveal or a claim, only
/// refreshes a window that has been made.
void KaiFuActivityController::response30031Handler(const SCMD30031& reply) {
    if (std::exchange(openGuessingOnState_, false)) {
        // guessingView() makes the window if needed, so the check below then passes and a first
        // opening is filled too.
        guessingView()->setIsPop(true);
    }
    if (guessingView_) {
        guessingView_->setData(reply);
    }
}

void KaiFuActivityController::response30032Handler(const SCMD30032& reply) {
    if (reply.a_result == kDone) {
        if (guessingView_) {
            guessingView_->getBackMyResult(reply.b_myResultNumb);
        }
        return;
    }
    toastResult(kTakePartRefusals, reply.a_result);
}

void KaiFuActivityController::response30033Handler(const SCMD30033& reply) {
    if (guessingView_ && guessingView_->isPop()) {
        guessingView_->getBackSystemResult(reply.a_systemResult);
    }
}

// Claims from the icon and from the window both end here. After a tap on the waiting frame, result
// 1 sets the opening flag, asks for 30031 and turns the icon back to asking; the state that
// follows opens the window.
void KaiFuActivityController::response30034Handler(const SCMD30034& reply) {
    toastResult(kClaimResults, reply.a_result);
    // Cleared before the result is judged, or a refused icon claim would make a later claim from
    // the window count as the icon's.
    const bool fromIcon = std::exchange(claimingFromIcon_, false);
    if (reply.a_result != kDone) {
        return;
    }
    // The "or" keeps an opening that an earlier tap still waits for.
    openGuessingOnState_ = openGuessingOnState_ || fromIcon;
    send(30031);
    if (guessingIcon_ && guessingIcon_->currentFrame() == kGuessingRewardWaiting) {
        guessingIcon_->gotoAndStop(kGuessingAsk);
    }
}

} // namespace korivan
