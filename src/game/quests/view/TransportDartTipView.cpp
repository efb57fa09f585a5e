/*
 * Counts a period down second by second on an icon, and offers the player a notice that leads to
 * the escort master. show puts the icon up, starts the timer and may invite; tick runs until
 * nothing is left and then calls hide, which undoes all of that and can also be called from
 * outside to end the period early. secondsLeft_ drives the countdown, and the view holds the
 * notice only weakly.
 */
#include "game/quests/view/TransportDartTipView.hpp"

#include "core/DateUtil.hpp"
#include "core/TimerManager.hpp"
#include "game/hud/events.hpp"
#include "game/quests/TaskDataModel.hpp"
#include "game/quests/events.hpp"
#include "game/quests/view/TransportRemindView.hpp"
#include "game/shell/tray/NotificationsManager.hpp"
#include "game/shell/tray/PopNotification.hpp"
#include "ui/AssetManagement.hpp"
#include "ui/place.hpp"
#include "ui/widgets/CustomTextfield.hpp"

#include <utility>

namespace korivan {
namespace {

constexpr int kMinutesAndSeconds = 2;
constexpr FindVo kEscortMaster{.type = FindVo::kNpc, .sceneId = 101, .npcId = kEscortNpc};
constexpr std::string_view kInvitation =
    "\n   <a href='event:1'><font color='#FFFF00'><u>三倍运镖已经开启，请前往运镖吧！</u></font></a>";

} // namespace

TransportDartTipView::TransportDartTipView() {
    setName("escortIcon");
    const Ref<DisplayObject> icon = placeSymbol(*this, "Transport_StatusIcon");
    time_ = addLabel(*this, "00:00:00",
                     {.y = icon->height(), .width = icon->width(), .size = 14, .align = TextAlign::Center});
    onTap(this, {this, &TransportDartTipView::openRules});
}

void TransportDartTipView::show(const TransportDartVo& period) {
    GameDispatcher::getInstance().dispatchEvent(EventName::ACTIVITY_DISPLAY_ICON, this);
    // A negative time counts as 0: no notice is raised, and the first tick takes the icon down
    // again.
    secondsLeft_ = std::max(period.time, 0);
    if (secondsLeft_ > 0) {
        invite();
    }
    TimerManager::getInstance().add(1000, {this, &TransportDartTipView::tick});
    showTime();
}

void TransportDartTipView::hide() {
    GameDispatcher::getInstance().dispatchEvent(EventName::ACTIVITY_CLEAR_ICON, this);
    // The callback is built anew here, so it has to name the same object and method as the one
    // that show added.
    TimerManager::getInstance().remove({this, &TransportDartTipView::tick});
    secondsLeft_ = 0;
    TaskDataModel::getInstance().currentTransportDartVo.reset();
    // The triple hour is over: its notice would send the player to an escort that pays single.
    if (const Ref<PopNotification> up = std::exchange(invitation_, {}).lock()) {
        // The listener goes first, so that removing the notice does not call back into this view.
        up->removeEventListeners(this);
        NotificationsManager::getInstance().removeNotification(up);
    }
}

void TransportDartTipView::tick() {
    if (secondsLeft_ == 0) {
        hide();
    } else {
        // The time is shown before it is lowered: from 3, the ticks show 3, 2 and 1, and the
        // fourth one hides the icon.
        showTime();
        --secondsLeft_;
    }
}

void TransportDartTipView::showTime() {
    time_->setText(DateUtil::getBiaoString(secondsLeft_, kMinutesAndSeconds));
}

void TransportDartTipView::invite() {
    // One notice at a time: while an earlier one is still up, a repeated show adds no second.
    // Closing it resets the reference and makes room for a new one.
    if (invitation_) {
        return;
    }
    // The function captures nothing, so a tap on the notice does not depend on this view.
    const auto walkThere = [] {
        GameDispatcher::getInstance().dispatchEvent(EventName::FIND_ELEMENT, kEscortMaster);
    };
    const auto pop = make<PopNotification>(kInvitation, NotificationCallback::untied(walkThere));
    pop->addEventListener(PopNotification::CLOSE, this, [this] { invitation_.reset(); });
    invitation_ = pop;
    NotificationsManager::getInstance().addPopNotify(pop);
}

void TransportDartTipView::openRules() {
    // The rules window is made at the first tap and reused after that.
    if (!rules_) {
        rules_ = makeScaled<TransportRemindView>();
    }
    rules_->setIsPop(true);
}

} // namespace korivan
