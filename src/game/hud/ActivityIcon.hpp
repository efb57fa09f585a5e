/// An icon of the activity strip as the features that put one there see it; `ActivityController` makes it.
#pragma once

#include "display/Sprite.hpp"

#include <cstdint>
#include <string>

namespace korivan {

struct MouseEvent;

class ActivityIcon : public Sprite {
public:
    /// Runs on every release over the icon.
    virtual void setCallback(Callback<const MouseEvent&> callback) = 0;
    /// Runs when the countdown has run out, also after `dispose`.
    virtual void setTimeOutCallback(Callback<> callback) = 0;
    /// Replaces a running countdown, which then never ends. One of 0 seconds never ends either.
    virtual void restartByNewTime(std::uint32_t seconds) = 0;
    /// The tooltip of the kinds whose tooltip does not show the time.
    virtual void setTipStr(std::string text) = 0;
    virtual void setTips(std::string text) = 0;
    virtual void setTimeTextVisible(bool visible) = 0;
    /// For an icon drawn from an animated symbol; a picture has the one frame.
    virtual int currentFrame() const = 0;
    virtual void gotoAndStop(int frame) = 0;
    virtual void stopMC() = 0;
};

} // namespace korivan
