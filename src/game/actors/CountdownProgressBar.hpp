/// The bar of an action that takes a few seconds: it fills while its label counts down.
#pragma once

#include "display/Sprite.hpp"
#include "display/Tween.hpp"

namespace korivan {

class TextField;
class Timer;

class CountdownProgressBar : public Sprite {
public:
    /// The time is up. The bar stays in view; the owner hides it or runs it again.
    static constexpr Event<> COMPLETE{"complete"};

    CountdownProgressBar(std::string text, int seconds);

    /// Ignored while it runs.
    void run();
    /// Ends the countdown and hides the bar; ignored if it has never run.
    void stop();
    void dispose() override;

private:
    void showSecondsLeft(int seconds);
    void emptyFill();
    void onTick();
    void onComplete();

    std::string text_;
    int duration_;
    Ref<DisplayObject> fill_;
    Ref<TextField> label_;
    Ref<Timer> timer_;
    Tween filling_;
};

} // namespace korivan
