/// A row of the hub's field bosses, whose time counts down to the boss's next appearance.
#pragma once

#include "game/daily/view/DailySimpleInfoItem.hpp"

namespace korivan {

class DailyBossInfoItem : public DailySimpleInfoItem {
public:
    DailyBossInfoItem(const Ref<DailyTaskVo>& entry, int secondsLeft);
    ~DailyBossInfoItem() override;

    /// The base's filling does not apply to a boss.
    void setData(const Ref<DailyTaskVo>& entry) override;
    void setBossData(const Ref<DailyTaskVo>& entry);
    int leaveTime() const { return leaveTime_; }
    void dispose() override;

private:
    void tick();
    void showTime();

    int leaveTime_ = 0;
};

} // namespace korivan
