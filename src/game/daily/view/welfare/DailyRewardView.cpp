/*
 * Builds the page of login and online-time rewards and fills it from two server replies.
 * setLoginRewardData writes the day count and the two reward texts, passes the reply on to the row
 * of claim buttons, and then has setAllLoginReward rebuild the preview of the cycle.
 * setOnlineRewardData feeds only the online-time row. The constructor makes the child views, but
 * the preview dialog is made with the first login reply, so showAll does nothing before that.
 */
#include "game/daily/view/welfare/DailyRewardView.hpp"

#include "base/text.hpp"
#include "core/ConfigManager.hpp"
#include "game/daily/records.hpp"
#include "game/daily/view/welfare/AllRewardsDialog.hpp"
#include "game/daily/view/welfare/LoginRewardsView.hpp"
#include "game/daily/view/welfare/TimeRewardsItemView.hpp"
#include "game/items/GoodsListManage.hpp"
#include "ui/AssetManagement.hpp"
#include "ui/place.hpp"
#include "ui/widgets/CustomButton.hpp"
#include "ui/widgets/CustomTextfield.hpp"

namespace korivan {
namespace {

constexpr double kWidth = 712;

/// The intro of the first item of that day, a clause a line; empty where the cycle has no such day.
std::string rewardText(const std::vector<RewardGoodsList>& days, int day) {
    // Days count from 1 and the list from 0: in a list of 16, day 16 reads index 15, while day 0
    // and day 17 give an empty text. The caller asks for days + 1 without a check and relies on
    // this.
    if (day < 1 || day > std::ssize(days)) {
        return {};
    }
    const RewardGoodsList& entry = days[static_cast<std::size_t>(day - 1)];
    if (entry.b_allGoods.empty()) {
        return {};
    }
    const Ref<GoodsBasic> basic = GoodsListManage::getInstance().getBasicGood(entry.b_allGoods.front().a_id);
    if (!basic) {
        return {};
    }
    std::string lines;
    // The intro is cut at the full-width comma, and each clause, the last one too, ends with a
    // line break.
    for (const std::string& clause : text::split(basic->intro, "，")) {
        lines += clause + "\n";
    }
    return lines;
}

} // namespace

DailyRewardView::DailyRewardView() {
    setName("dailyRewardView");
    placeSymbol(*this, "commonBg4", 0, 0, kWidth, 236);
    placeSymbol(*this, "task_dailyTitle_bg2", 0, 0, kWidth, 28);
    addLabel(*this, "登录奖励", {.x = 12, .y = 4, .bold = true});
    loginDays_ =
        addHtmlLabel(*this, "", {.x = 90, .y = 4, .color = 0xFFFF00, .bold = true, .name = "loginDays"});
    // Making this row also dispatches the request for the login rewards, while the labels below do
    // not exist yet; setLoginRewardData has to run after the constructor is done.
    loginRewards_ = place<LoginRewardsView>(*this, 0, 32);

    placeSymbol(*this, "todayAchieve", 10, 80);
    placeSymbol(*this, "commonBg1", 136, 70, 440, 62);
    today_ =
        addHtmlLabel(*this, "", {.x = 144, .y = 74, .width = 424, .size = 14, .wrap = true, .name = "today"});
    placeSymbol(*this, "tomorrowAchieve", 10, 146);
    placeSymbol(*this, "commonBg1", 136, 136, 440, 62);
    tomorrow_ = addHtmlLabel(
        *this, "", {.x = 144, .y = 140, .width = 424, .size = 14, .wrap = true, .name = "tomorrow"});
    addButton(*this, "查看所有奖励", {.x = 10, .y = 200, .width = 130, .height = 30, .name = "allRewards"},
              {this, &DailyRewardView::showAll});

    placeSymbol(*this, "commonBg4", 0, 244, kWidth, 128);
    placeSymbol(*this, "task_dailyTitle_bg2", 0, 244, kWidth, 28);
    addLabel(*this, "在线奖励", {.x = 12, .y = 248, .bold = true});
    addLabel(*this, "（连续在线1小时奖励10绑定元宝）", {.x = 90, .y = 248, .color = 0xFF9933});
    onlineRow_ = place<TimeRewardsItemView>(*this, 12, 296);
}

DailyRewardView::~DailyRewardView() = default;

void DailyRewardView::setLoginRewardData(const SCMD30081& reply) {
    const int days = reply.b_loginDaysCount;
    loginDays_->setHtmlText("（您已经连续登录<u>" + std::to_string(days) + "</u>天）");
    // The recharge flag only picks the list; the day number is looked up the same way in both.
    const std::vector<RewardGoodsList>& rewards =
        reply.a_isChargeUser != 0 ? reply.f_chargeUserRewards : reply.d_notChargeUserRewards;
    const std::string today = rewardText(rewards, days);
    const std::string tomorrow = rewardText(rewards, days + 1);
    // The label reads markup, so the item text is escaped and a "<" in it shows as a character;
    // only the font tag added here sets the colour.
    today_->setHtmlText("<font color='#FF9933'>" + text::escapeMarkup(today) + "</font>");
    tomorrow_->setHtmlText("<font color='#FF00FF'>" + text::escapeMarkup(tomorrow) + "</font>");
    ConfigManager& config = ConfigManager::getInstance();
    // The shared config gets the bare texts, without the colour tags and the escaping.
    config.todayAchieve = today;
    config.tomorrowAchieve = tomorrow;
    loginRewards_->SetAllDatas(reply);
    setAllLoginReward(reply);
}

void DailyRewardView::setAllLoginReward(const SCMD30081& reply) {
    if (!dialog_) {
        dialog_ = makeScaled<AllRewardsDialog>();
    }
    // The dialog is kept from one reply to the next, so the rows of the last reply are cleared
    // before the new ones go in.
    dialog_->clearGoods();
    // The two lists go day by day together; a day that either lacks has no row.
    const std::size_t days = std::min(reply.d_notChargeUserRewards.size(), reply.f_chargeUserRewards.size());
    for (std::size_t i = 0; i < days; ++i) {
        const RewardGoodsList& plain = reply.d_notChargeUserRewards[i];
        const RewardGoodsList& recharged = reply.f_chargeUserRewards[i];
        // Fills in for a day whose goods list is empty, so the day keeps its row. It is declared
        // ahead of the two references that may bind to it, and so outlives them.
        const GoodsForLoginReward none{};
        const GoodsForLoginReward& plainGoods = plain.b_allGoods.empty() ? none : plain.b_allGoods.front();
        const GoodsForLoginReward& rechargedGoods =
            recharged.b_allGoods.empty() ? none : recharged.b_allGoods.front();
        dialog_->AddGoods(recharged.a_dayNumber, plainGoods.a_id, plainGoods.c_defaultCount,
                          rechargedGoods.a_id, rechargedGoods.c_defaultCount);
    }
}

void DailyRewardView::setOnlineRewardData(const SCMD13024& reply) {
    // The cast keeps the low eight bits as an unsigned number from 0 to 255, so a value of -56
    // reads as 200.
    const int coupons = static_cast<std::uint8_t>(reply.b_day1CouponsNum.value);
    // The fixed 0, 1 and 1 are claimed, dayType and requiredHours: the row starts as not claimed
    // and opens its button at one hour.
    onlineRow_->setData(reply.a_day1OnLineNum, coupons, 0, 1, 1);
}

void DailyRewardView::showAll() {
    if (dialog_) {
        dialog_->setIsPop(true);
    }
}

} // namespace korivan
