/// The icon of the double-reward period of trade runs in the activity strip, with the time that is left.
#pragma once

#include "display/Sprite.hpp"

namespace korivan {

class PopNotification;
class RunTradeRemindView;
class TextField;
class TipHelps;

class RunTradeStatusTipView : public Sprite {
public:
    RunTradeStatusTipView();
    ~RunTradeStatusTipView() override;

    void show(int seconds);
    void hide();
    int currentTime() const { return _currentTime; }
    /// The tray notice while it is up.
    Ref<PopNotification> notice() const { return _m.lock(); }

private:
    void tick();
    void showTime();
    void putUpNotice();
    void openReminder();

    Ref<TextField> time_;
    Ref<TipHelps> hoverTip_;
    Ref<RunTradeRemindView> reminder_;
    Weak<PopNotification> _m;
    int _currentTime = 0;
};

} // namespace korivan
