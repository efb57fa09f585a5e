// The guild controller's share of merges and alliances: the request lists, the member pick, the merge's end,
// and the alliances with guilds of the other realms.

#include "core/StringTool.hpp"
#include "game/guild/GuildController.hpp"
#include "game/guild/GuildDutyPages.hpp"
#include "game/guild/GuildModel.hpp"
#include "game/guild/events.hpp"
#include "game/guild/records.hpp"
#include "game/guild/view/GuildSkillPanel.hpp"
#include "game/guild/view/GuildUnion.hpp"
#include "game/guild/view/GuildUniteSprite.hpp"
#include "game/guild/view/GuildView.hpp"
#include "game/guild/view/GuildWelfare.hpp"
#include "game/guild/view/OtherGuildsSprite.hpp"
#include "game/role/PlayerBaseVo.hpp"
#include "game/role/ownRole.hpp"
#include "net/CustomSocket.hpp"
#include "net/send.hpp"
#include "ui/messages/Message.hpp"
#include "ui/messages/toastResult.hpp"
#include "ui/navigation/CustomTabBar.hpp"

namespace korivan {
namespace {

// This object is what hands `listenToUnite` on; nothing else here refers to that method.
const GuildController::Part kUnite{&GuildController::listenToUnite};

constexpr int kSuccess = 1;
// Counts only in the reply to 40064, whose handler returns before it looks in `kListResults`. In
// `kRequestResults` the same number is a refusal.
constexpr int kMergeDone = 10;
// Absent from `kListResults`, because its message needs two numbers from the reply and is built in
// the handler.
constexpr int kMismatchedCount = 7;
// The list type in the calls around 40010, not a tab of the window: that is
// `GuildView::kOtherGuilds`.
constexpr int kOtherGuilds = 2;

constexpr CodeText kRequestResults[] = {
    {0, "申请失败"},
    {1, "申请成功"},
    {2, "对方帮派正在进行兼并/归附流程"},
    {3, "您已经申请过了此帮派兼并/归附请求"},
    {4, "您不是帮主，没权限"},
    {5, "您所在帮派正在进行兼并/归附流程"},
    {6, "您所在帮派的人口满了"},
    {7, "对方帮派的人口满了"},
    {8, "不同阵营，无法申请"},
    {9, "不能申请和自己的帮派联合"},
    {10, "对方帮派等级比您所在帮派高，不能兼并"},
    {11, "对方帮派等级比您所在帮派低，不能归附"},
};
constexpr CodeText kCancelResults[] = {
    {0, "取消失败"}, {1, "成功取消了申请"}, {2, "您不是帮主，没权限"}, {3, "您还没有兼并/归附申请"}};
constexpr CodeText kRejectResults[] = {
    {0, "拒绝失败"}, {1, "成功"}, {2, "您不是帮主，没权限"}, {3, "该申请已经被申请方取消了"}};
constexpr CodeText kAcceptResults[] = {
    {0, "失败"},
    {1, "操作成功"},
    {2, "您不是帮主，没权限"},
    {3, "该申请已经被删除了，请刷新"},
    {4, "不同阵营"},
    {5, "不能是自己帮派"},
    {6, "对方已经在合并流程里，不能同意"},
};
constexpr CodeText kListResults[] = {
    {0, "操作失败"},
    {1, "确认成功"},
    {2, "该申请流程已经过期，被取消，请重新申请"},
    {3, "人数太多了，超过当前帮派人口容量，请重新选择"},
    {4, "您不属于这个帮派"},
    {5, "您不是帮主，没权限"},
    {6, "您不是归附方，没有这个流程的"},
    {8, "您不是兼并方，没有这个流程的"},
    {9, "目前时间段不允许做此操作"},
};
constexpr CodeText kUnionRequestResults[] = {
    {1, "成功申请"},
    {2, "您没有帮派，不能发出申请"},
    {3, "不能对跟自己阵营相同的帮派发起申请"},
    {4, "不能向自己帮派发起申请"},
    {5, "只有帮主才能发起联盟申请"},
    {6, "您已经向该阵营的帮派提出了一个联盟申请"},
    {7, "该帮派已有一个您所在阵营的帮派联盟"},
    {8, "本帮派正在进行帮派合并，无法发起联盟申请"},
    {9, "对方帮派正在进行帮派合并，无法发起联盟申请"},
    {10, "您离上次取消联盟的时间不足24小时"},
    {11, "不能向自己的帮派发起申请"},
    {12, "您已经有该阵营的帮派联盟了"},
};
constexpr CodeText kUnionCancelResults[] = {{0, "系统错误"},
                                            {1, "成功"},
                                            {2, "您冇帮派，不能发出申请"},
                                            {3, "您不是帮主没权限"},
                                            {4, "该申请已经被取消了"},
                                            {5, "目标帮派不能是自己本帮派"}};
constexpr CodeText kUnionAcceptResults[] = {
    {0, "系统错误"},
    {1, "成功"},
    {2, "您帮派已有一个此阵营的联盟族"},
    {3, "对方已有一个和本帮派同阵营的联盟族"},
    {4, "您没帮派，做什么同意？"},
    {5, "您不是帮主，没权限"},
    {6, "不好意思，该申请刚刚被取消了"},
    {7, "目标帮派不能是本帮派"},
    {8, "两个帮派的阵营相同，不能联盟"},
    {9, "您离上次取消联盟的时间不足24小时"},
};
constexpr CodeText kUnionRejectResults[] = {{0, "系统错误"},
                                            {1, "成功"},
                                            {2, "您看已经退出了帮派，不能操作了"},
                                            {3, "您不是帮主，没权限"},
                                            {4, "目标帮派不能是本帮派 "}};
constexpr CodeText kBreakResults[] = {{0, "系统错误"},
                                      {1, "成功"},
                                      {2, "您已经没帮派了，没权限了"},
                                      {3, "您不是帮主，没权限"},
                                      {4, "目标帮派不能是本帮派"},
                                      {5, "双方不是联盟关系，不必中止"}};

/// A code outside a table names the table's command.
void tell(std::span<const CodeText> table, int code, int command) {
    // Code 12 from 40057, for example, is not in `kRequestResults`, so the player reads
    // "40057协议返回异常".
    Message::show(textOfCode(table, code, StringTool::changeTxt("{0}协议返回异常", command)));
}

} // namespace

// Replies 40057 to 40065 belong to merges, 40088 to 40094 to alliances. 40010 brings lists of
// guilds, and 40014 is heard here only for the alliances it carries.
void GuildController::listenToUnite() {
    dispatcher.addEventListener(EventName::GUILD_UNITE_OPEN, this, &GuildController::uniteGuildEvent);
    CustomSocket& socket = CustomSocket::getInstance();
    socket.addCmdListener(40057, this, &GuildController::guildUniteRequestResult);
    socket.addCmdListener(40058, this, &GuildController::guildUniteCencleResult);
    socket.addCmdListener(40059, this, &GuildController::guildUniteRejectResult);
    socket.addCmdListener(40060, this, &GuildController::guildUniteAcceptResult);
    socket.addCmdListener(40062, this, &GuildController::guildUniteListResult);
    socket.addCmdListener(40063, this, &GuildController::guildUniteMemberListResult);
    socket.addCmdListener(40064, this, &GuildController::guildUniteMemberListRequest);
    socket.addCmdListener(40065, this, &GuildController::guildUniteBroadcast);
    socket.addCmdListener(40088, this, &GuildController::unionRequestResult);
    socket.addCmdListener(40089, this, &GuildController::unionCancelRequestResult);
    socket.addCmdListener(40090, this, &GuildController::unionAcceptRequestResult);
    socket.addCmdListener(40091, this, &GuildController::unionRejectRequestResult);
    socket.addCmdListener(40092, this, &GuildController::cutDownRelationship);
    socket.addCmdListener(40094, this, &GuildController::updateUnionGuild);
    socket.addCmdListener(40010, this, &GuildController::updateOtherGuilds);
    // Dropped while the pages do not exist: this reply alone does not build them.
    socket.addCmdListener(40014, this, [this](const SCMD40014& reply) {
        if (dutyPages_ && reply.a_result == kSuccess) {
            dutyPages_->others->unionPanel()->Update(reply.q_unionGuild);
        }
    });
    // Goes through `dutyPages()`, which builds the pages if need be, so welfare data that comes
    // before the window is not lost.
    GuildModel::getInstance().addEventListener(
        GuildModel::WELFARE, this, [this](const GuildWelfareData& welfare) {
            dutyPages().welfare->update(welfare.dutyName, welfare.welfare, welfare.contribution);
        });
}

// Moves the shown realm back to the player's own, but only for the first page of the own realm's
// list. Another page, type or realm leaves it as it is.
void GuildController::followOwnRealm(int page, int type, int realm) const {
    if (dutyPages_ && type == kOtherGuilds && page == 1 && realm == ownRole().realm) {
        dutyPages_->others->currentShowRealm = realm;
    }
}

// `guildView_` must exist before this is called, as it is used unchecked. The pages may be older
// than the window, since a reply can have built them already; then the same pages, with the data
// they hold, are put into it.
void GuildController::placeDutyPages() {
    GuildDutyPages& pages = dutyPages();
    guildView_->page(GuildView::kSkills)->addChild(pages.skills);
    guildView_->page(GuildView::kMerge)->addChild(pages.unite);
    guildView_->page(GuildView::kOtherGuilds)->addChild(pages.others);
    guildView_->welfareBox()->addChild(pages.welfare);
}

// Builds the pages on first use and keeps them. The realm is read only at that moment, so the own
// role must be known by then. Handlers that must not build them test `dutyPages_` instead and drop
// their data.
GuildDutyPages& GuildController::dutyPages() {
    if (!dutyPages_) {
        dutyPages_ = make<GuildDutyPages>(ownRole().realm);
    }
    return *dutyPages_;
}

// Asks afresh for the state of the merges. No handler here listens for 40061; what there is to
// show comes in as 40062, the request list, or 40063, the member list.
void GuildController::uniteGuildEvent() const {
    send(40061);
}

void GuildController::guildUniteRequestResult(const SCMD40057& reply) const {
    tell(kRequestResults, reply.a_result, 40057);
}

void GuildController::guildUniteCencleResult(const SCMD40058& reply) const {
    // Only a success changes the request list, so a refusal is told without asking for the list
    // again. The other handlers of merge and alliance requests keep to the same rule.
    if (reply.a_result == kSuccess) {
        uniteGuildEvent();
    }
    tell(kCancelResults, reply.a_result, 40058);
}

void GuildController::guildUniteRejectResult(const SCMD40059& reply) const {
    if (reply.a_result == kSuccess) {
        uniteGuildEvent();
    }
    tell(kRejectResults, reply.a_result, 40059);
}

void GuildController::guildUniteAcceptResult(const SCMD40060& reply) const {
    if (reply.a_result == kSuccess) {
        uniteGuildEvent();
    }
    tell(kAcceptResults, reply.a_result, 40060);
}

/// Nothing shows them before the guild window has asked for its pages.
void GuildController::guildUniteListResult(const SCMD40062& reply) {
    if (dutyPages_) {
        dutyPages_->unite->Show(GuildUniteSprite::GUILD_UNITE_REQUEST_LIST, reply);
    }
}

// Shares one sprite with the request list; the first argument tells it which of the two to show,
// and the later reply decides what is seen. Without the pages the reply is dropped.
void GuildController::guildUniteMemberListResult(const SCMD40063& reply) {
    if (dutyPages_) {
        dutyPages_->unite->Show(GuildUniteSprite::GUILD_UNITE_MEMBER_LIST, reply);
    }
}

void GuildController::guildUniteMemberListRequest(const SCMD40064& reply) {
    // Has to come first: the finished merge has no text in the table, so falling through would
    // report an abnormal reply. The guild itself may have changed, hence the full reload.
    if (reply.a_result == kMergeDone) {
        reloadAfterMerge();
        uniteGuildEvent();
        return;
    }
    // No return here: the player is also told of the success by `tell` below.
    if (reply.a_result == kSuccess) {
        uniteGuildEvent();
    }
    // With room for 50 and a list of 53, {0} becomes 50 and {1} becomes 53. The return keeps the
    // code from `tell`, which has no text for it.
    if (reply.a_result == kMismatchedCount) {
        Message::show(StringTool::changeTxt("数量不正确哇,当前可容纳人口数 :{0},当前提交的名单的人数 :{1}",
                                            static_cast<int>(reply.b_maxMemberNum),
                                            static_cast<int>(reply.c_currentMemberNum)));
        return;
    }
    tell(kListResults, reply.a_result, 40064);
}

/// The guild's data, members, applications, skills and the rewards if shown.
void GuildController::reloadAfterMerge() {
    // Each request uses the guild id held now, so a new id must be stored with `setGuild` before
    // this is called, as `guildUniteBroadcast` does.
    loadGuildInfo(guildId());
    loadMemberList(guildId());
    loadRequisitionList(guildId());
    loadSkillInfo(guildId());
    loadAdvSkillInfo(guildId());
    // The rewards are loaded through the window, so without one they are left out; the requests
    // above go out either way.
    if (guildView_) {
        guildView_->loadRewards();
    }
}

void GuildController::guildUniteBroadcast(const SCMD40065& reply) {
    // Must come before the rest: the reloads below read the id back through `guildId()`.
    setGuild(reply.a_newGuildID, reply.b_name, reply.c_duty);
    // Id 0 means the player is left without a guild. This is tested before the window is, so the
    // change of view does not depend on the window being open.
    if (reply.a_newGuildID == 0) {
        changeToNonGuildView();
        return;
    }
    // With the window closed only the new guild is stored, and no lists are requested for it.
    if (!guildView_ || !guildView_->isPop()) {
        return;
    }
    guildView_->setIsPop(true);
    reloadAfterMerge();
    uniteGuildEvent();
    // The first page of the own realm's list: the very values that `followOwnRealm` looks for.
    Send40010(1, kOtherGuilds, ownRole().realm);
}

/// A success turns the guild window to the merge page, whose opening loads the request lists.
void GuildController::unionRequestResult(const SCMD40088& reply) {
    if (reply.a_result == kSuccess) {
        guildView()->_tab->setIndex(GuildView::kMerge);
    }
    toast(textOfCode(kUnionRequestResults, reply.a_result));
}

void GuildController::unionCancelRequestResult(const SCMD40089& reply) const {
    if (reply.a_result == kSuccess) {
        uniteGuildEvent();
    }
    toast(textOfCode(kUnionCancelResults, reply.a_result));
}

// A new alliance changes the guild's own data as well as the request lists, so both are loaded
// again. A cancelled or rejected request needs only the lists.
void GuildController::unionAcceptRequestResult(const SCMD40090& reply) const {
    if (reply.a_result == kSuccess) {
        uniteGuildEvent();
        loadGuildInfo(guildId());
    }
    toast(textOfCode(kUnionAcceptResults, reply.a_result));
}

void GuildController::unionRejectRequestResult(const SCMD40091& reply) const {
    if (reply.a_result == kSuccess) {
        uniteGuildEvent();
    }
    toast(textOfCode(kUnionRejectResults, reply.a_result));
}

// Ends a standing alliance, not a request, so the guild's data is loaded again and the request
// lists are left alone.
void GuildController::cutDownRelationship(const SCMD40092& reply) const {
    if (reply.a_result == kSuccess) {
        loadGuildInfo(guildId());
    }
    toast(textOfCode(kBreakResults, reply.a_result));
}

// Builds the pages if they are not there yet, so alliances that arrive early are kept, unlike
// those in 40014.
void GuildController::updateUnionGuild(const SCMD40094& reply) {
    dutyPages().others->unionPanel()->Update(reply.a_unions);
}

/// Every page of guilds, whoever asked for it.
void GuildController::updateOtherGuilds(const SCMD40010& reply) {
    // A list that comes before the pages exist is not kept and has to be requested again.
    if (dutyPages_) {
        dutyPages_->others->SetData(reply);
    }
}

} // namespace korivan
