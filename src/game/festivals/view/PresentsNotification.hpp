/// The timed present's icon near the top right of the screen: the time left, then "可领取" and a marker.
#pragma once

#include "game/shell/tray/IconNotificationBase.hpp"

namespace korivan {

class CustomTextfield;
class MovieClip;
class Timer;

class PresentsNotification : public IconNotificationBase {
public:
    PresentsNotification();
    ~PresentsNotification() override;

    NotificationKind kind() const override { return NotificationKind::Presents; }

    /// Counts the seconds down; with none left the present is ready at once.
    void setDuration(int seconds);
    void showbonus();
    void hidebonus();
    /// The icon's animation; `stop` shows its still first frame.
    void play();
    void stop();
    void dispose() override;

protected:
    /// Stays where it is, and only opens the window.
    void onClickHandler(const MouseEvent& event) override;

private:
    void onTick();
    void becomeReady();

    Ref<MovieClip> clip_;
    Ref<CustomTextfield> time_;
    Ref<Timer> timer_;
    Ref<MovieClip> bonus_;
    int duration_ = 0;
};

} // namespace korivan
