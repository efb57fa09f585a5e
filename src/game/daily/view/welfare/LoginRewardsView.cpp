/*
 * Holds the two claim buttons and its own copies of the reward lists, which tell it the day to
 * claim. SetAllDatas fills the copies, and a click only dispatches the kind and the day. When the
 * claim has succeeded, HasGetReward marks the reward as taken in the copy and moves on to the next
 * day that waits. A day waits while the first of its goods has a b_count other than 0.
 */
#include "game/daily/view/welfare/LoginRewardsView.hpp"

#include "core/GameDispatcher.hpp"
#include "game/daily/events.hpp"
#include "ui/place.hpp"
#include "ui/widgets/CustomButton.hpp"

#include <ranges>

namespace korivan {
namespace {

/// The latest day whose reward still waits, or none.
RewardGoodsList* latestWaiting(std::vector<RewardGoodsList>& days) {
    // Searched from the end: if days 1 and 3 wait, day 3 is found. The pointer leads into the list
    // and is good only until that list is replaced.
    for (RewardGoodsList& day : std::views::reverse(days)) {
        if (!day.b_allGoods.empty() && day.b_allGoods.front().b_count != 0) {
            return &day;
        }
    }
    return nullptr;
}

} // namespace

LoginRewardsView::LoginRewardsView() {
    placeSymbol(*this, "chongzhifanbei", 10, 4);
    // The day is read at the click, so the button follows later changes of
    // getRechargeRewardDayCount.
    upper_ = addButton(*this, "领取奖励", {.x = 590, .y = 0, .width = 100, .name = "rechargeClaim"},
                       {this, [this] { claim(CCMD30083::kRecharged, getRechargeRewardDayCount); }});
    upper_->setVisible(false);
    // Today's reward is what the lower button claims, so it stands level with today's box, not tomorrow's.
    lower_ = addButton(*this, "领取奖励", {.x = 590, .y = 51, .width = 100, .name = "loginClaim"},
                       {this, [this] { claim(CCMD30083::kEveryone, getRewardDayCount); }});
    // Asked for last, when both buttons exist, because handling the reply uses upper_.
    bus().dispatchEvent(EventName::WELFARE_GET_LOGINREWARDS_MESSAGES);
}

void LoginRewardsView::SetAllDatas(const SCMD30081& reply) {
    isRechargeUser = reply.a_isChargeUser;
    loginDaysCount = reply.b_loginDaysCount;
    RewardData = reply.d_notChargeUserRewards;
    RechargeRewardData = reply.f_chargeUserRewards;
    getRewardDayCount = loginDaysCount;
    setUpRechargeButton();
}

void LoginRewardsView::setUpRechargeButton() {
    upper_->setVisible(isRechargeUser != 0);
    if (const RewardGoodsList* day = latestWaiting(RechargeRewardData)) {
        getRechargeRewardDayCount = day->a_dayNumber;
        upper_->setEnabled(true);
    } else {
        // The stored day keeps its old value here, and the disabled button keeps it from being
        // claimed.
        upper_->setEnabled(false);
    }
}

void LoginRewardsView::HasGetReward(int type) {
    // Without this check an unknown kind would be taken for a recharge claim below.
    if (type != CCMD30083::kEveryone && type != CCMD30083::kRecharged) {
        return;
    }
    std::vector<RewardGoodsList>& days = type == CCMD30083::kEveryone ? RewardData : RechargeRewardData;
    if (RewardGoodsList* day = latestWaiting(days)) {
        // The answer names no day, so the latest waiting one is taken as claimed. If days 2 and 3
        // wait, day 3 is set to 0 and the next search finds day 2.
        day->b_allGoods.front().b_count = 0;
    }
    if (type == CCMD30083::kEveryone) {
        if (const RewardGoodsList* next = latestWaiting(days)) {
            getRewardDayCount = next->a_dayNumber;
        }
    } else {
        setUpRechargeButton();
    }
}

void LoginRewardsView::claim(int type, int day) {
    bus().dispatchEvent(EventName::WELFARE_GET_LOGINREWARDS, {.type = type, .dayCount = day});
}

} // namespace korivan
