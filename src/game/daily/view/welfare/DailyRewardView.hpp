/// The welfare page "每日奖励": the login days, today's and tomorrow's login rewards with their claim
/// buttons, the preview of the whole cycle and the online-time reward.
#pragma once

#include "display/Sprite.hpp"

namespace korivan {

class AllRewardsDialog;
class CustomTextfield;
class LoginRewardsView;
class TimeRewardsItemView;
struct SCMD13024;
struct SCMD30081;

/// Made once with the hub and kept.
class DailyRewardView : public Sprite {
public:
    DailyRewardView();
    ~DailyRewardView() override;

    void setLoginRewardData(const SCMD30081& reply);
    void setOnlineRewardData(const SCMD13024& reply);
    void setAllLoginReward(const SCMD30081& reply);
    const Ref<LoginRewardsView>& getLoginRewardView() const { return loginRewards_; }
    /// Empty until the first login rewards.
    const Ref<AllRewardsDialog>& allRewardsDialog() const { return dialog_; }

private:
    void showAll();

    Ref<CustomTextfield> loginDays_;
    Ref<CustomTextfield> today_;
    Ref<CustomTextfield> tomorrow_;
    Ref<LoginRewardsView> loginRewards_;
    Ref<TimeRewardsItemView> onlineRow_;
    Ref<AllRewardsDialog> dialog_;
};

} // namespace korivan
