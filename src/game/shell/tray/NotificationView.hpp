/// The small window in which a feature lists the requests that wait for the player's answer.
#pragma once

#include "game/shell/tray/INotification.hpp"
#include "ui/windows/PopContainer.hpp"

namespace korivan {

class CustomButton;
class CustomVScrollPane;
class NotificationItem;
class ScrollPaneContent;

/// A row's functions get its notification, and may close the window.
class NotificationView : public PopContainer {
public:
    /// The list has been emptied by accepting all or by closing.
    static constexpr Event<> ALL_SELECT{"all_select"};

    /// A button without a label is left out.
    explicit NotificationView(std::string title, std::string_view acceptAllLabel = {},
                              std::string_view ignoreAllLabel = {});

    /// Does nothing when a row has the notification's id already. The text may link to a player
    /// ("event:1,<id>") or a guild ("event:2,<id>").
    void addItem(std::string_view html, const Ref<INotification>& notification,
                 std::string_view acceptLabel = "是", NotificationCallback accept = {},
                 std::string_view ignoreLabel = {}, NotificationCallback ignore = {});

    /// Hiding ignores every request that is left.
    void setIsPop(bool shown) override;
    /// Hides, and drops what is left without running its ignore functions.
    void closeWindow();

    Ref<CustomButton> yesBtn;
    Ref<CustomButton> noBtn;

private:
    enum class Answer : std::uint8_t { None, Accept, Ignore };

    std::vector<Ref<NotificationItem>> rows() const;
    void onRowAnswered(const NoPayload& none, const EventFlow& flow);
    void takeOut(const Ref<NotificationItem>& row);
    void slideRowsIntoPlace();
    void answerAll(Answer answer);
    void acceptAll();
    void updateScrollBar();
    void fitToRows();

    std::string titleStr_;
    Ref<CustomVScrollPane> scroll_;
    Ref<ScrollPaneContent> container_;
};

} // namespace korivan
