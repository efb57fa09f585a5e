/// The city siege's icon on the activity strip, with the countdown of the phase under it: the way into the
/// siege, and inside it the way out.
#pragma once

#include "display/Sprite.hpp"

namespace korivan {

class CustomTextfield;
class MovieClip;
class TipHelps;

class SiegeIconView : public Sprite {
public:
    SiegeIconView();
    ~SiegeIconView() override;

    /// Counts the seconds down from the next tick on.
    void setLastTime(int type, int seconds);
    void stopTimer();
    void showStartTips();
    void dispose() override;

    std::string text() const;

private:
    void tick();
    void setTimeText(const std::string& text);
    void onOver();
    void onOut();
    void onTap();
    std::string tooltip() const;

    int _type = 0;
    int _lastTime = 0;
    Ref<MovieClip> art_;
    Ref<CustomTextfield> timeText_;
    Ref<TipHelps> tips_;
    Callback<> tick_;
};

} // namespace korivan
