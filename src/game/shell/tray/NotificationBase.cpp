/*
 * Turns a mouse press into an answer: `onPress` lets it through while the notification is ready,
 * then `onClickHandler` runs the callback and announces the result to the tray. Subclasses change
 * the outcome by overriding `onClickHandler`.
 */
#include "game/shell/tray/NotificationBase.hpp"

#include "game/shell/events.hpp"
#include "game/shell/tips/TipHelps.hpp"

namespace korivan {

NotificationBase::NotificationBase() {
    addEventListener(MouseEvent::MOUSE_DOWN, this, &NotificationBase::onPress);
}

void NotificationBase::setTips(std::string tips) {
    if (!toolTip_) {
        toolTip_ = make<TipHelps>();
    }
    tips_ = std::move(tips);
}

void NotificationBase::timeout() {
    if (timeOutCallback_) {
        // This reference keeps the notification alive until `dispose` has run, even if the
        // function drops the last other one.
        const Ref<INotification> self = this;
        timeOutCallback_(self);
        dispose();
    }
}

void NotificationBase::onPress(const MouseEvent& event) {
    if (isReady_) {
        onClickHandler(event);
    }
}

void NotificationBase::onClickHandler(const MouseEvent& /*event*/) {
    runCallback();
    announceProcessed();
    isProcessed_ = true;
}

void NotificationBase::runCallback() {
    // A copy, since the function may dispose the notification.
    const NotificationCallback callback = callback_;
    callback(this);
}

void NotificationBase::announceProcessed() {
    dispatchEvent(EventName::NOTIFICATION_PROCESSED, this);
}

void NotificationBase::dispose() {
    callback_ = {};
    if (const Ref<TipHelps> toolTip = std::exchange(toolTip_, nullptr)) {
        toolTip->dispose();
    }
    tips_.clear();
    // With this cleared, a later press no longer reaches `onClickHandler`.
    isReady_ = false;
    idList_.clear();
}

} // namespace korivan
