/// The online present's icon: the time left, then the red "领取" that claims it.
#pragma once

#include "display/Sprite.hpp"

namespace korivan {

class CustomTextfield;
class DisplayObject;

class OnlinePresentsNotification : public Sprite {
public:
    OnlinePresentsNotification();
    ~OnlinePresentsNotification() override;

    void show(int seconds);
    /// Places the icon and its texts again from the screen's width.
    void reset();
    /// Stops the countdown.
    void dispose() override;

    int currentTime() const { return _currentTime; }

private:
    void tick();
    void claim();

    Ref<DisplayObject> icon_;
    Ref<CustomTextfield> wait_;
    Ref<CustomTextfield> claimLabel_;
    std::int32_t _currentTime = 0;
};

} // namespace korivan
