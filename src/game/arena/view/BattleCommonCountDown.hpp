/// The duel bar's two picture digits, counting the fight's seconds down to 0 on the shared one-second timer.
#pragma once

#include "display/Sprite.hpp"

namespace korivan {

class MovieClip;

class BattleCommonCountDown : public Sprite {
public:
    static constexpr int kMostSeconds = 99;

    /// Shows 00.
    BattleCommonCountDown();

    /// From 0 to 99: counts down from there, the digits unchanged until the first step; other values
    /// change nothing.
    void startCountDownFromThisSec(int seconds);
    /// The digits keep what they show.
    void stopCountDown();
    int currentTime() const { return currentTime_; }
    /// Also shows the seconds.
    void setCurrentTime(int seconds);
    bool isCounting() const;

    void dispose() override;

private:
    void step();
    void paint();

    Ref<MovieClip> decade_;
    Ref<MovieClip> unit_;
    int currentTime_ = 0;
};

} // namespace korivan
