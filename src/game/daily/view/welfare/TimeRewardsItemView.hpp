/// The online-time row of the daily rewards page: time online today, the bound yuanbao of the hour and the
/// claim button. The time counts on by itself while the row is shown.
#pragma once

#include "display/Sprite.hpp"

namespace korivan {

class CustomButton;
class CustomTextfield;
class Timer;

class TimeRewardsItemView : public Sprite {
public:
    TimeRewardsItemView();

    void setData(int onlineSeconds, int reward, int claimed, int dayType, int requiredHours);

private:
    void show();
    void countOn();

    int _dayType = 0;
    int onlineSeconds_ = 0;
    int claimed_ = 0;
    int requiredHours_ = 0;
    /// Whether data has come, after which the time counts.
    bool hasData_ = false;
    Ref<Timer> clock_;
    Ref<CustomTextfield> time_;
    Ref<CustomTextfield> reward_;
    Ref<CustomButton> claim_;
};

} // namespace korivan
