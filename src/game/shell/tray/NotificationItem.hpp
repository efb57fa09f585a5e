/// One request in a list of pending requests: its text, and the buttons that answer it.
#pragma once

#include "game/shell/tray/INotification.hpp"

namespace korivan {

struct TextEvent;

/// Only the first answer counts: a row that has been accepted is never ignored as well.
class NotificationItem : public Sprite {
public:
    /// One of the row's own buttons has answered it.
    static constexpr Event<> NOTIFICATION_ITEM_REMOVE{"notification_item_remove"};
    static constexpr double kWidth = 290;
    static constexpr double kHeight = 60;

    /// A button without a label is left out.
    NotificationItem(std::string_view html, Ref<INotification> notification,
                     std::string_view acceptLabel = "是", NotificationCallback accept = {},
                     std::string_view ignoreLabel = {}, NotificationCallback ignore = {});

    double width() const override { return kWidth; }
    double height() const override { return kHeight; }
    /// Empty once the row is disposed.
    const Ref<INotification>& notify() const { return noti_; }

    /// These run the accept or the ignore function, and dispose the row.
    void callFun();
    void ignoreFun();
    void dispose() override;

private:
    void addSeparator();
    void addButtons(std::string_view acceptLabel, std::string_view ignoreLabel);
    void answer(NotificationCallback function);
    void onButton(const NotificationCallback& function);
    void onLink(const TextEvent& event);

    Ref<INotification> noti_;
    NotificationCallback yes_;
    NotificationCallback no_;
    bool usesSeparator_ = false;
};

} // namespace korivan
