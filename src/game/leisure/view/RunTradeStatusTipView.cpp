/*
 * Runs a countdown under an activity icon and keeps a tray notice that invites the player to a
 * run. show starts the icon, the notice and a one-second timer; tick counts down and calls hide at
 * zero, which takes all three away again. _currentTime drives the label, the hover text and the
 * end of the period alike.
 */
#include "game/leisure/view/RunTradeStatusTipView.hpp"

#include "core/DateUtil.hpp"
#include "core/GameDispatcher.hpp"
#include "core/TimerManager.hpp"
#include "display/events.hpp"
#include "game/hud/events.hpp"
#include "game/leisure/view/RunTradeRemindView.hpp"
#include "game/map/FindVo.hpp"
#include "game/quests/events.hpp"
#include "game/shell/tips/TipHelps.hpp"
#include "game/shell/tray/NotificationsManager.hpp"
#include "game/shell/tray/PopNotification.hpp"
#include "ui/AssetManagement.hpp"
#include "ui/place.hpp"
#include "ui/widgets/CustomTextfield.hpp"

#include <algorithm>
#include <utility>

namespace korivan {
namespace {

constexpr int kMinutesAndSeconds = 2;
constexpr int kHoursMinutesAndSeconds = 1;
constexpr FindVo kTradeMaster{.type = FindVo::kNpc, .sceneId = 300, .npcId = 20127};
constexpr std::string_view kInvitation =
    "<a href='event:1'><font color='#00FF33'><u>双倍跑商已经开启，请前往跑商吧！</u></font></a>";

} // namespace

RunTradeStatusTipView::RunTradeStatusTipView() : hoverTip_(make<TipHelps>()) {
    setName("runTradeIcon");
    const Ref<DisplayObject> icon = placeSymbol(*this, "RunTrade_StatusIcon");
    time_ = addLabel(*this, "00:00",
                     {.y = icon->height(), .width = icon->width(), .size = 14, .align = TextAlign::Center});
    time_->setMouseEnabled(false);
    // The text is made when the pointer enters, so it shows the time of that moment and does not
    // count on while the pointer rests.
    addEventListener(MouseEvent::MOUSE_OVER, this, [this] {
        hoverTip_->setToolTips(this, "跑商双倍奖励结束倒计时：" +
                                         DateUtil::getBiaoString(_currentTime, kHoursMinutesAndSeconds));
    });
    addEventListener(MouseEvent::MOUSE_OUT, this, [this] { hoverTip_->clearFunction(); });
}

RunTradeStatusTipView::~RunTradeStatusTipView() = default;

void RunTradeStatusTipView::show(int seconds) {
    GameDispatcher::getInstance().dispatchEvent(EventName::ACTIVITY_DISPLAY_ICON, this);
    // A negative time becomes 0, because tick ends the countdown only on exactly 0. With 0 no
    // notice goes up, and the first tick hides the icon.
    _currentTime = std::max(seconds, 0);
    if (_currentTime != 0) {
        putUpNotice();
    }
    TimerManager::getInstance().add(1000, {this, &RunTradeStatusTipView::tick});
    showTime();
    setButtonMode(true);
    onTap(this, {this, &RunTradeStatusTipView::openReminder});
}

void RunTradeStatusTipView::hide() {
    GameDispatcher::getInstance().dispatchEvent(EventName::ACTIVITY_CLEAR_ICON, this);
    TimerManager::getInstance().remove({this, &RunTradeStatusTipView::tick});
    _currentTime = 0;
    // The double rewards are over: the notice that they are on would send the player to a run that pays
    // single.
    if (const Ref<PopNotification> up = std::exchange(_m, {}).lock()) {
        // The view's listeners go before the notice is removed, so its closing no longer calls
        // back here; _m has already been emptied.
        up->removeEventListeners(this);
        NotificationsManager::getInstance().removeNotification(up);
    }
}

// Draws first and counts afterwards: after show(2) the ticks draw 2 and 1, and the third one hides
// the icon.
void RunTradeStatusTipView::tick() {
    if (_currentTime == 0) {
        hide();
        return;
    }
    showTime();
    --_currentTime;
}

void RunTradeStatusTipView::showTime() {
    time_->setText(DateUtil::getBiaoString(_currentTime, kMinutesAndSeconds));
}

void RunTradeStatusTipView::putUpNotice() {
    // A notice that is still up gets its text set again, so repeated calls to show don't stack
    // notices in the tray.
    if (const Ref<PopNotification> up = _m.lock()) {
        up->txt->setHtmlText(kInvitation);
        return;
    }
    const auto walkThere = [] {
        GameDispatcher::getInstance().dispatchEvent(EventName::FIND_ELEMENT, kTradeMaster);
    };
    // The callback captures nothing, so it needs no view to send the player off.
    const auto pop = make<PopNotification>(kInvitation, NotificationCallback::untied(walkThere));
    pop->addEventListener(PopNotification::CLOSE, this, [this] { _m.reset(); });
    _m = pop;
    NotificationsManager::getInstance().addPopNotify(pop);
}

void RunTradeStatusTipView::openReminder() {
    if (!reminder_) {
        reminder_ = makeScaled<RunTradeRemindView>();
    }
    reminder_->setIsPop(true);
}

} // namespace korivan
