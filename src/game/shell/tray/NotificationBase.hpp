/// A notification that runs its function on a press and is then taken off the tray.
#pragma once

#include "game/shell/tray/INotification.hpp"

namespace korivan {

class TipHelps;

class NotificationBase : public INotification {
public:
    NotificationBase();

    NotificationKind kind() const override { return NotificationKind::Other; }

    const std::string& tips() const override { return tips_; }
    void setTips(std::string tips) override;
    bool isReady() const override { return isReady_; }
    void setIsReady(bool ready) override { isReady_ = ready; }
    int id() const override { return id_; }
    void setId(int id) override { id_ = id; }
    std::vector<int>& idList() override { return idList_; }

    void setCallback(NotificationCallback callback) override { callback_ = std::move(callback); }
    void setTimeOutCallback(NotificationCallback callback) override {
        timeOutCallback_ = std::move(callback);
    }
    void timeout() override;
    bool isProcessed() const override { return isProcessed_; }

    /// The id and the fields of a subclass can still be read afterwards.
    void dispose() override;

protected:
    /// A press on a notification that is ready. One that stays on the tray only calls `runCallback`.
    virtual void onClickHandler(const MouseEvent& event);
    void runCallback();
    /// Has the tray remove it.
    void announceProcessed();

private:
    void onPress(const MouseEvent& event);

    NotificationCallback callback_;
    NotificationCallback timeOutCallback_;
    Ref<TipHelps> toolTip_;
    std::string tips_;
    std::vector<int> idList_;
    int id_ = 0;
    bool isProcessed_ = false;
    bool isReady_ = true;
};

} // namespace korivan
