/// The online-time row of the daily rewards page: time online today, the bound yuanbao of the hour and the
/// claim button.
#pragma once

#include "display/Sprite.hpp"

namespace korivan {

class CustomButton;
class CustomTextfield;

class TimeRewardsItemView : public Sprite {
public:
    TimeRewardsItemView();

    void setData(int onlineSeconds, int reward, int claimed, int dayType, int requiredHours);

private:
    int _dayType = 0;
    Ref<CustomTextfield> time_;
    Ref<CustomTextfield> reward_;
    Ref<CustomButton> claim_;
};

} // namespace korivan
