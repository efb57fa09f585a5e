/// The hot spring's action bar: hug, flying kiss and peep aimed at another bather, with the uses left and the
/// shared cool-down.
#pragma once

#include "display/Sprite.hpp"

#include <array>
#include <cstdint>

namespace korivan {

class CustomTextfield;
class Shape;

class HotSpringActions : public Sprite {
public:
    /// The cool-down always ends this long after its latest start.
    static constexpr double kCoolDownSeconds = 15;

    HotSpringActions();

    /// Hug, flying kiss, peep.
    void SetLimitTimes(int massage, int rubbing, int waterPlay);
    /// One use of that action was spent.
    void DelActionTime(int action);
    /// Below 1 changes nothing; anything else starts the cool-down.
    void setCdTime(double seconds);
    double CdTime() const { return _cdTime; }
    void StartTimer();
    /// A walk has ended somewhere in the scene: the pending action goes out once its target is in range.
    void CheckAndDoAction();
    void ResetActionStat();
    bool NowCanDoAction() const;
    /// The width that the three buttons' fixed places take, whichever of them show, as the bar stands scaled.
    double spanWidth() const;
    /// The height of a button with its count, on the bar's parent, whether or not any is on the bar now.
    double spanHeight() const;
    /// Sends the action at the current target; -1 tells that there is nobody to aim at.
    void DoAction(int action);

    int massageCount() const { return counts_[0]; }
    int rubbingCount() const { return counts_[1]; }
    int waterPlayCount() const { return counts_[2]; }
    bool isRunningToDoAction() const { return _runningToDoAction; }
    int pendingAction() const { return action; }
    int target() const { return accepterID; }

private:
    struct ActionButton {
        Ref<Sprite> button;
        Ref<CustomTextfield> count;
        Ref<Shape> coolDown;
    };

    void refreshButtons();
    void onTapAction(int action);
    int chooseTarget() const;
    void tick();
    void drawCoolDown(Shape& overlay) const;
    void endCoolDown();

    std::array<ActionButton, 3> buttons_;
    std::array<int, 3> counts_{};
    double _cdTime = 0;
    std::int64_t coolDownStartTime = 0;
    bool _runningToDoAction = false;
    int action = -1;
    int accepterID = -1;
};

} // namespace korivan
