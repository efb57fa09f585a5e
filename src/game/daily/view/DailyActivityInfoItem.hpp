/// A row of the hub's liveness list, coloured by whether the activity is open, done or above the role.
#pragma once

#include "game/daily/view/DailyItemView.hpp"

#include <optional>

namespace korivan {

class DailyTaskVo;

class DailyActivityInfoItem : public DailyItemView {
public:
    enum State { kOpen = 0, kDone = 1, kLocked = 2 };

    DailyActivityInfoItem(const Ref<DailyTaskVo>& entry, std::optional<int> doneCount);

    void setData(const Ref<DailyTaskVo>& entry, std::optional<int> doneCount);
    int state() const { return state_; }
    const Ref<DailyTaskVo>& entry() const { return entry_; }

    /// The hub sorts by it: state × 100 + entry id.
    int score = 0;

private:
    void colour();

    Ref<DailyTaskVo> entry_;
    int state_ = kOpen;
    Ref<CustomTextfield> name_;
    Ref<CustomTextfield> time_;
    Ref<CustomTextfield> count_;
    Ref<CustomTextfield> points_;
    Ref<CustomButton> buttons_[2];
};

} // namespace korivan
