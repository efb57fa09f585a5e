/// The recharge blessing's wheel: seven light blocks that a light runs round until it rests on the blessing.
#pragma once

#include "display/Sprite.hpp"
#include "ui/windows/PopContainer.hpp"

#include <array>

namespace korivan {

class MovieClip;
class Timer;

/// The rules of the recharge blessing.
class RechargeIntroView : public PopContainer {
public:
    RechargeIntroView();
};

class RechargeBlessView : public Sprite, public Closable {
public:
    /// The blocks in the order in which the light passes them; a step is the recharge's multiple in tenths.
    static constexpr std::array<int, 7> STEP_LIST{10, 11, 12, 14, 16, 18, 20};
    static constexpr int kDark = 1;
    static constexpr int kLit = 2;
    static constexpr int kFinal = 3;
    /// The again price that says no spin is left.
    static constexpr int kNoMoreSpins = 111;

    RechargeBlessView();
    ~RechargeBlessView() override;

    /// `settled` 1 shows the step's block as the result; anything else spins toward it.
    void initState(int settled, int step, int againPrice);
    bool isPop() const { return _isPop; }
    void setIsPop(bool shown);
    const Ref<RechargeIntroView>& introView();

    bool isSpinning() const { return static_cast<bool>(spinTimer_); }
    /// The frame of a step's block, 0 for a step without one.
    int blockFrame(int step) const;
    int centreWordFrame() const;

private:
    Ref<MovieClip> blockOf(int step) const;
    void darkenAll();
    void startSpin();
    void onSpinTick();
    void onCentreTap();
    void stopTimers();
    void centre();

    Ref<Sprite> skin_;
    Ref<MovieClip> centerWord_;
    Ref<DisplayObjectContainer> lightPart_;
    Ref<Timer> spinTimer_;
    Ref<Timer> minimumTimer_;
    Ref<RechargeIntroView> introView_;
    int _currentIndex = 0;
    int _targetStep = 0;
    bool _isTimeToEnd = false;
    int _againTimeState = 0;
    bool _isPop = false;
};

} // namespace korivan
