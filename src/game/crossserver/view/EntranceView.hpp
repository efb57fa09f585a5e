/// The league's icon on the activity strip: the time left of the current phase and its name, or, outside any
/// countdown, a button that opens the league's window.
#pragma once

#include "display/Sprite.hpp"

#include <string>

namespace korivan {

class CustomTextfield;
class TipHelps;
class Timer;

class EntranceView : public Sprite {
public:
    EntranceView();
    ~EntranceView() override;

    /// Counts down the seconds left of a phase, which names it.
    void timeStart(int seconds, int phase, int round);
    /// From now on a tap opens the league's window, until the next countdown.
    void addClick();
    bool tappable() const { return tappable_; }
    const std::string& phaseName() const { return phaseName_; }
    void dispose() override;

private:
    void tick();
    void onTap();

    Ref<Sprite> picture_;
    Ref<CustomTextfield> timeText_;
    Ref<TipHelps> tip_;
    Ref<Timer> timer_;
    std::string phaseName_;
    int minutes_ = 0;
    int seconds_ = 0;
    bool countdownOver_ = false;
    bool tappable_ = false;
    bool tapListened_ = false;
};

} // namespace korivan
