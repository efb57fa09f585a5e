/// The recharge blessing's icon on the activity strip, counting down to the event's end.
#pragma once

#include "display/Sprite.hpp"

#include <cstdint>

namespace korivan {

class CustomTextfield;
class DisplayObject;
class TipHelps;

class RechargeBlessIcon : public Sprite {
public:
    RechargeBlessIcon();
    ~RechargeBlessIcon() override;

    /// Server seconds; the countdown runs to the end, unless that has passed already.
    void setIconInfo(int beginTime, int endTime);
    /// Stops the countdown and takes the icon off the strip.
    void hideTheIcon();
    /// Closes the tap's invitation, once the wheel it invites to stands open over it.
    void closeTip();

private:
    void enter();
    void step();
    std::int64_t secondsLeft() const;
    void showSecondsLeft(std::int64_t seconds);

    Ref<DisplayObject> button_;
    Ref<CustomTextfield> time_;
    Ref<TipHelps> tip_;
    int endTime_ = 0;
};

} // namespace korivan
