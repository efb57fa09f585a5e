/// A short text that slides up at the left of the screen, above the chat, and that the player presses to act
/// on it. A newer one stands in front of it until that one goes.
#pragma once

#include "game/shell/tray/NotificationBase.hpp"

namespace korivan {

class CustomCheckBox;
class CustomTextfield;
class TaskVO;

/// `NotificationsManager::getInstance().addPopNotify(make<PopNotification>("..."));`
class PopNotification : public NotificationBase {
public:
    /// Raised on the pop when it is pressed, before its function runs.
    static constexpr Event<Ref<PopNotification>> CLOSE{"PopNotifcationClose"};

    explicit PopNotification(std::string_view html, NotificationCallback onPress = {});

    NotificationKind kind() const override { return NotificationKind::TextPop; }

    /// Adds the tick box "不再提示". A press on it closes the pop without running its function.
    void createIgonre();
    /// Moves to that place of the column, counted from 1 upwards. The column has room for one above the chat,
    /// so every place is that one.
    void reOrderHandler(int place);
    /// Where the pop stands once it has slid into its place; empty until it is first shown.
    Rect restingBounds() const;

    Ref<CustomTextfield> txt;
    /// Empty until `createIgonre`.
    Ref<CustomCheckBox> igonre;
    /// A press walks the player to this quest's first target.
    Ref<TaskVO> taskVo;

protected:
    void onClickHandler(const MouseEvent& event) override;

private:
    void onFirstShown();
    void slideIn();
    void slideToPlace();
    void walkToQuestTarget();

    /// How far the top stands above the bottom edge of the screen.
    double dh_ = 0;
};

} // namespace korivan
