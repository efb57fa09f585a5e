// The guild controller's share of the guild's funds: donations, the level-up, the daily welfare and the boss.

#include "core/StringTool.hpp"
#include "game/guild/GuildController.hpp"
#include "game/guild/GuildModel.hpp"
#include "game/guild/events.hpp"
#include "game/guild/records.hpp"
#include "game/guild/view/DonateView.hpp"
#include "net/CustomSocket.hpp"
#include "net/send.hpp"
#include "ui/AssetManagement.hpp"
#include "ui/messages/toastResult.hpp"
#include "ui/windows/Alert.hpp"

namespace korivan {
namespace {

// None of the functions below calls listenToFunds; the controller reaches it through this Part, so
// the events and replies of the funds depend on the constant being here.
const GuildController::Part kFunds{&GuildController::listenToFunds};

constexpr int kSuccess = 1;

constexpr CodeText kDonateResults[] = {
    {0, "捐献失败"},           {1, "捐献成功"},           {2, "帮派不存在"},
    {3, "您没有加入任何帮派"}, {4, "您不是该帮派的成员"}, {5, "您没有那么多的钱"},
};
constexpr CodeText kLevelUpResults[] = {
    {0, "系统错误，升级失败"}, {1, "成功"},         {2, "您没有加入任何帮派"},
    {3, "您不是该帮派成员"},   {4, "帮派数据缺失"}, {5, "帮派等级升级中"},
    {6, "帮派资金不足"},       {7, "帮派经验不足"}, {8, "您没有权限执行该操作"},
    {9, "帮派已经是最高等级"},
};
// Code 1 has no text because onGetWelfareHandler answers it with the amount and returns before
// this table is read.
constexpr CodeText kWelfareResults[] = {
    {0, "操作错误"}, {2, "您今日已经领取过福利"}, {3, "帮派资金为负了，不能领取福利"}};
constexpr CodeText kBossResults[] = {
    {0, "操作错误"},
    {1, "召唤成功"},
    {2, "一天之内，不能多次召唤相同的一个BOSS"},
    {3, "您没权限"},
    {4, "您不属于这帮派"},
    {5, "帮派资金不足"},
    {6, "当前已经有boss被召唤出来了"},
    {7, "您还没接帮派召唤任务"},
    {8, "帮派等级不够"},
    {9, "只有周一、周三、周五才能召唤帮派BOSS"},
};

/// What each boss grade costs, as the question names it.
int bossCost(int grade) {
    // The figure goes into the question alone: riseBoss sends the grade and no price, so these
    // numbers have to agree with what the server charges.
    switch (grade) {
    case 1: return 50000;
    case 2: return 120000;
    case 3: return 200000;
    default: return 0;
    }
}

} // namespace

// Two chains meet here. An event on the dispatcher leads to a method that sends a request, and the
// server's reply comes back under the same number: GUILD_DONATE runs onDonateEventHandler, which
// sends 40019 through donate, and reply 40019 runs onDonateHandler.
void GuildController::listenToFunds() {
    dispatcher.addEventListener(EventName::GUILD_RISE_DONATE_VIEW, this,
                                &GuildController::onRiseDonateViewHandler);
    dispatcher.addEventListener(EventName::GUILD_DONATE, this, &GuildController::onDonateEventHandler);
    dispatcher.addEventListener(EventName::GUILD_LEVEL_UP, this, &GuildController::onLevelUpEventHandler);
    dispatcher.addEventListener(EventName::GUILD_WELFARE, this, &GuildController::onGetWelfare);
    dispatcher.addEventListener(EventName::GUILD_BOSS, this, &GuildController::onBossRiseHandler);
    CustomSocket& socket = CustomSocket::getInstance();
    socket.addCmdListener(40019, this, &GuildController::onDonateHandler);
    socket.addCmdListener(40020, this, &GuildController::onLevelUpHandler);
    socket.addCmdListener(40025, this, &GuildController::onGetWelfareHandler);
    socket.addCmdListener(40017, this, &GuildController::onRiseBossHandler);
}

/// Leaving the guild closes it.
DonateView& GuildController::donateView() {
    if (!donateView_) {
        // Runs on first use alone, so the window is made and tied to the guild switch a single
        // time; later calls return the same one.
        closeWhenSwitching(madeOnce(donateView_), ClosedBy::ToNonGuildView);
    }
    return *donateView_;
}

void GuildController::onRiseDonateViewHandler() {
    donateView().setIsPop(true);
}

void GuildController::onDonateEventHandler(int grade) {
    donate(guildId(), grade);
}

void GuildController::donate(int guildId, int grade) const {
    // b_money carries the grade chosen, not a sum. The cast narrows it to Int8, so a grade has to
    // lie within -128 to 127.
    send(40019, CCMD40019{.a_guildId = guildId, .b_money = static_cast<Int8>(grade)});
}

/// A refused donation leaves the window open with its choice.
void GuildController::onDonateHandler(const SCMD40019& reply) {
    if (reply.a_result == kSuccess) {
        // Nothing is added up locally: the guild record and the member list are asked for again.
        // The own welfare is reckoned from that list, so it is renewed along with it.
        loadGuildInfo(guildId());
        loadMemberList(guildId());
        donateView().setIsPop(false);
    }
    // Outside the test, so success and refusal alike are told.
    toastResult(kDonateResults, reply.a_result);
}

void GuildController::onLevelUpEventHandler() {
    levelUp(guildId());
}

void GuildController::levelUp(int guildId) const {
    send(40020, CCMD40020{.a_guildId = guildId});
}

/// The countdown comes with the guild information that follows.
void GuildController::onLevelUpHandler(const SCMD40020& reply) {
    if (reply.a_result == kSuccess) {
        loadGuildInfo(guildId());
        loadSkillInfo(guildId());
        loadAdvSkillInfo(guildId());
    }
    toastResult(kLevelUpResults, reply.a_result);
}

void GuildController::onGetWelfare() {
    getWelfare();
}

void GuildController::getWelfare() const {
    send(40025);
}

/// The amount named is the client's own reckoning from the last member list.
void GuildController::onGetWelfareHandler(const SCMD40025& reply) const {
    if (reply.a_result == kSuccess) {
        toast(StringTool::changeTxt("成功领取{0}绑定铜", GuildModel::getInstance().welfare));
        return;
    }
    toastResult(kWelfareResults, reply.a_result);
}

void GuildController::onBossRiseHandler(int grade) {
    // The request goes out from the callback, once the player agrees. The grade is captured by
    // value because this method has returned by then. For grade 2 the question names 120000.
    Alert::show(StringTool::changeTxt("您确定花费{0}铜币来召唤boss吗", bossCost(grade)), "", Alert::kQuestion,
                {this, [this, grade] { riseBoss(grade); }}, {}, Alert::YESLABEL, Alert::NOLABEL);
}

void GuildController::riseBoss(int grade) const {
    send(40017, CCMD40017{.a_boss = static_cast<Int8>(grade)});
}

void GuildController::onRiseBossHandler(const SCMD40017& reply) const {
    // Code 1 is told like the others; no record is loaded again here.
    toastResult(kBossResults, reply.a_result);
}

} // namespace korivan
