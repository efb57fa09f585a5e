/*
 * Carries the traffic between the meridian windows and the server. Windows raise events on
 * MeridianManager, or on the bus for a breakthrough, and each becomes one socket message; replies
 * come back under the same number and are either stored by the manager or relayed as its events.
 * Apart from that it creates the acupoint window on first use and keeps at most one training
 * reminder on show, until the player ticks the box to ignore it.
 */
#include "game/meridians/MeridianController.hpp"

#include "core/CodeText.hpp"
#include "game/meridians/MeridianManager.hpp"
#include "game/meridians/events.hpp"
#include "game/meridians/view/MeridianPage.hpp"
#include "game/meridians/view/MeridianView.hpp"
#include "game/role/events.hpp"
#include "game/role/ownRole.hpp"
#include "game/shell/tray/NotificationsManager.hpp"
#include "game/shell/tray/PopNotification.hpp"
#include "net/CustomSocket.hpp"
#include "net/send.hpp"
#include "ui/AssetManagement.hpp"
#include "ui/messages/Message.hpp"
#include "ui/widgets/CustomCheckBox.hpp"
#include "ui/widgets/CustomTextfield.hpp"

namespace korivan {
namespace {

// Below this role level the server's reminder is dropped without a trace, and is not made up for
// later.
constexpr int kFirstRemindedLevel = 16;

constexpr CodeText kBreakthroughTexts[] = {
    {1, "经脉突破成功！"},
    {2, "数据异常！"},
    {3, "铜钱不足，不能突破！"},
    {4, "灵力不足，不能突破！"},
    {5, "全部经脉未达到11级以上，不能突破！"},
    {6, "突破失败！"},
    {7, "突破丹不足，不能突破！"},
    {8, "突破已达上限，无法突破！"},
};

/// A reply listener that passes its reply on to the windows.
template <class Reply>
auto relayAs(Event<Reply> event) {
    // The event is captured by value because the listener outlives the call of relayAs that made
    // it.
    return [event](const Reply& reply) { MeridianManager::getInstance().dispatchEvent(event, reply); };
}

} // namespace

// Both are defined here because the header only declares the view and notification types that its
// members refer to.
MeridianController::MeridianController() = default;
MeridianController::~MeridianController() = default;

Ref<Sprite> MeridianController::makePage(bool selfShow) {
    return make<MeridianPage>(selfShow);
}

void MeridianController::showPageOf(const Ref<Sprite>& page, bool selfShow) {
    // Expects a page that makePage made, since the cast relies on that type.
    page.as<MeridianPage>()->setSelfShow(selfShow);
}

void MeridianController::init() {
    dispatcher.addEventListener(EventName::SHOW_MERDIAN__VIEW, this, &MeridianController::toggleWindow);
    forwardRequests();
    forwardReplies();
}

void MeridianController::forwardRequests() {
    MeridianManager& model = MeridianManager::getInstance();
    model.addEventListener(MeridianManager::SHOWDETAILINFO, this,
                           [](int playerId) { send(25020, CCMD25020{playerId}); });
    model.addEventListener(MeridianManager::LOOKSINGEINFO, this,
                           [](const MeridianQuery& query) { send(25030, CCMD25030{query.pid, query.mid}); });
    model.addEventListener(MeridianManager::STEP_MERIDIAN_SEND, this,
                           [](int id) { send(25040, CCMD25040{id}); });
    model.addEventListener(MeridianManager::CANCEL_STEP_MERIDIAN_SEND, this,
                           [](int id) { send(25050, CCMD25050{id}); });
    model.addEventListener(MeridianManager::SPEED_STEP_MERIDIAN_SEND, this,
                           [](const MeridianSpeedUp& wish) { send(25060, CCMD25060{wish.mid, wish.gType}); });
    model.addEventListener(MeridianManager::UPGRADE_MERIDIAN_SEND, this, [](const AcupointRaise& wish) {
        // The auto-buy setting is not part of the event; it is read from the manager at the moment
        // of sending, so the latest setting counts.
        send(25070, CCMD25070{wish.mid, wish.protect, MeridianManager::getInstance().isAutoBuy});
    });
    // This request comes over the bus and not over the manager, unlike those above, though its
    // answer is published on the manager.
    dispatcher.addEventListener(EventName::MERIDIAN_BREACH, this, [](int id) { send(25090, CCMD25090{id}); });
}

void MeridianController::forwardReplies() {
    CustomSocket& socket = CustomSocket::getInstance();
    MeridianManager* const model = &MeridianManager::getInstance();
    socket.addCmdListener(25010, this, &MeridianController::showReminder);
    socket.addCmdListener(25011, this, &MeridianController::rewordReminder);
    // These two replies need the table's data added, so the manager takes them itself; the four
    // after them are relayed unchanged.
    socket.addCmdListener(25020, model, &MeridianManager::setMerdianDetail);
    socket.addCmdListener(25030, model, &MeridianManager::setSigleMeridian);
    socket.addCmdListener(25040, this, relayAs(MeridianManager::STEP_MERIDIAN_END));
    socket.addCmdListener(25050, this, relayAs(MeridianManager::CANCEL_STEP_MERIDIAN_END));
    socket.addCmdListener(25060, this, relayAs(MeridianManager::SPEED_STEP_MERIDIAN_END));
    socket.addCmdListener(25070, this, relayAs(MeridianManager::UPGRADE_MERIDIAN_END));
    socket.addCmdListener(25090, this, &MeridianController::onBreakthrough);
}

void MeridianController::toggleWindow() {
    if (!view_) {
        // Made once and kept after closing, so later calls only toggle the same window.
        view_ = makeScaled<MeridianView>();
    }
    view_->togglePop();
}

void MeridianController::onBreakthrough(const SCMD25090& reply) {
    // The windows hear of every result, failures included. Only then is a message shown, and only
    // for a code with a text: 3 reports too little copper, while an unlisted code stays silent.
    MeridianManager::getInstance().dispatchEvent(MeridianManager::MERIDIAN_BREACH_COMPLETE, reply);
    if (const std::string text = textOfCode(kBreakthroughTexts, reply.a_result); !text.empty()) {
        Message::show(text);
    }
}

void MeridianController::showReminder() {
    // A reminder that is still up blocks a second one, so repeated server messages don't pile up.
    if (ownRole().lev() < kFirstRemindedLevel || ignoresReminders_ || reminder_) {
        return;
    }
    const auto reminder = make<PopNotification>(
        "\n   <a href='event:1'><font color='#FFFF00'><u>修炼经脉，提升属性！</u></font></a>",
        NotificationCallback(
            this, [this] { dispatcher.dispatchEvent(EventName::SHOW_UI_FIGURE, FigureOpening::Meridians); }));
    // Adds the tick box that onReminderClosed reads, so it has to run before the notification can
    // be closed.
    reminder->createIgonre();
    reminder->addEventListener(PopNotification::CLOSE, this, &MeridianController::onReminderClosed);
    // The member is a weak reference; the local strong one keeps the notification alive until it
    // has been handed to the manager of notifications.
    reminder_ = reminder;
    NotificationsManager::getInstance().addPopNotify(reminder);
}

void MeridianController::rewordReminder(const SCMD25011& reply) {
    // A text that arrives while no reminder is up is dropped, not kept for the next one.
    if (reminder_ && !ignoresReminders_) {
        reminder_->txt->setHtmlText("<font color='#FFFF00'>" + reply.a_info + "</font>");
    }
}

void MeridianController::onReminderClosed() {
    // The tick has to be read before the reference is let go. It is held only in this object, so
    // it lasts as long as the controller does.
    ignoresReminders_ = reminder_->igonre->selected();
    reminder_->removeEventListeners(this);
    reminder_ = nullptr;
}

} // namespace korivan
