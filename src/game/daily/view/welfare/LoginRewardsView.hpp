/// The two claim buttons of the daily rewards page: the day's reward of every player, and that of players who
/// have recharged.
#pragma once

#include "display/Sprite.hpp"
#include "game/daily/records.hpp"

namespace korivan {

class CustomButton;

class LoginRewardsView : public Sprite {
public:
    /// Asks for the login rewards.
    LoginRewardsView();

    void SetAllDatas(const SCMD30081& reply);
    /// A claim of that kind succeeded.
    void HasGetReward(int type);

    int getRewardDayCount = 0;
    int getRechargeRewardDayCount = 0;

private:
    void setUpRechargeButton();
    void claim(int type, int day);

    int isRechargeUser = 0;
    int loginDaysCount = 0;
    std::vector<RewardGoodsList> RewardData;
    std::vector<RewardGoodsList> RechargeRewardData;
    Ref<CustomButton> upper_;
    Ref<CustomButton> lower_;
};

} // namespace korivan
