/*
 * Runs the countdown of the relive window and sends the relive request, either on a click or when
 * the time is up. The remaining seconds live in two places: count_ for the label, and reLiveTime
 * in ServerGymkManager, which decides when the countdown ends. Showing copies the shared value and
 * starts the timer, tick() lowers both, and closing stops the timer. reviveAllowed_ is true while
 * the window is shown and guards both ways of sending.
 */
#include "game/crossserver/view/ReLiveView.hpp"

#include "base/number.hpp"
#include "core/GameDispatcher.hpp"
#include "game/crossserver/ServerGymkManager.hpp"
#include "game/crossserver/events.hpp"
#include "game/sync/fightRecords.hpp"
#include "net/send.hpp"
#include "platform/Timer.hpp"
#include "ui/place.hpp"
#include "ui/widgets/CustomButton.hpp"
#include "ui/widgets/CustomTextfield.hpp"

namespace korivan {
namespace {

constexpr double kWidth = 340;
constexpr double kHeight = 150;
constexpr int kSafeSeconds = 5;
constexpr std::int8_t kLeagueRelive = 7;

void sendRelive() {
    send(20004, CCMD20004{kLeagueRelive});
}

} // namespace

ReLiveView::ReLiveView() : PopContainer(1, true, true) {
    setName("serverGymkRelive");
    setSize(kWidth, kHeight);
    setImageTitle("reliveTitle");
    setHasCloseBtn(false);
    // The close button may not exist, so it is checked before it is hidden.
    if (closeBtn) {
        closeBtn->setVisible(false);
    }
    addLabel(*this, "您已经死亡，您可以选择立即复活，也可以选择\n                   等待5秒安全复活",
             {.x = 10, .y = 25, .width = kWidth - 20, .size = 14, .align = TextAlign::Center, .wrap = true});
    reviveNow_ = addButton(*this, "立即复活", {.x = 50, .y = 90, .width = 100, .name = "reviveNow"},
                           {this, [this](const MouseEvent&) { reviveNow(); }});
    safeRevive_ = addButton(*this, "", {.x = 190, .y = 90, .width = 100, .name = "safeRevive"});
    // Serves as the countdown display: it has no handler and stays disabled.
    safeRevive_->setEnabled(false);
    timer_ = make<Timer>(1000);
    timer_->onTick({this, &ReLiveView::tick});
    showCount();
}

ReLiveView::~ReLiveView() = default;

void ReLiveView::setIsPop(bool shown) {
    PopContainer::setIsPop(shown);
    if (shown) {
        reviveAllowed_ = true;
        // Starts from the shared value rather than from 5, so a window closed with 3 seconds left
        // goes on from 3 if nothing else has changed it.
        count_ = ServerGymkManager::getInstance().reLiveTime;
        showCount();
        timer_->stop();
        timer_->start();
    } else {
        reviveAllowed_ = false;
        timer_->stop();
    }
}

void ReLiveView::showCount() {
    safeRevive_->setLabel("安全复活(" + number::toText(count_) + ")");
}

void ReLiveView::tick() {
    ServerGymkManager& league = ServerGymkManager::getInstance();
    // Both counters drop together. From 5, four ticks show 4 to 1 and the fifth reaches 0, sends
    // the request and closes.
    --count_;
    --league.reLiveTime;
    if (league.reLiveTime > 0) {
        showCount();
        return;
    }
    if (reviveAllowed_) {
        sendRelive();
    }
    // Writes the label before the reset below, so it ends on the final count and not on 5.
    showCount();
    timer_->stop();
    count_ = kSafeSeconds;
    // The shared time must be refilled, or the next showing would start at 0.
    league.reLiveTime = kSafeSeconds;
    reviveAllowed_ = false;
    setIsPop(false);
}

void ReLiveView::reviveNow() {
    if (!reviveAllowed_) {
        return;
    }
    // Announces the closing and leaves it to the listeners; this method doesn't hide the window
    // itself.
    GameDispatcher::getInstance().dispatchEvent(GymkEvent::CLOSE_RELIVE);
    sendRelive();
}

void ReLiveView::dispose() {
    // Stopped first, so that no tick reaches a disposed window.
    timer_->stop();
    PopContainer::dispose();
}

} // namespace korivan
