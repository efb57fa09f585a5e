/*
 * Connects the guild windows with the server: bus events from the windows become requests, and the
 * replies update GuildModel, the own role's guild fields and the views. Membership itself lives in
 * the own role's record, where guild id 0 means no guild; that id decides which of the two main
 * windows opens. Replies that change membership write the role first and then ask for fresh lists,
 * because those requests read the id from there. Most windows are made on first use through their
 * accessors, while code that must not create one tests the member directly. Further parts of the
 * controller register through Part and are joined at the end of init.
 */
#include "game/guild/GuildController.hpp"

#include "core/BlockWordHelper.hpp"
#include "core/ConfigManager.hpp"
#include "core/DateUtil.hpp"
#include "core/StringTool.hpp"
#include "game/chat/events.hpp"
#include "game/crossserver/crossServerShield.hpp"
#include "game/friends/events.hpp"
#include "game/guild/GuildModel.hpp"
#include "game/guild/events.hpp"
#include "game/guild/records.hpp"
#include "game/guild/view/CheckView.hpp"
#include "game/guild/view/CreateView.hpp"
#include "game/guild/view/GuildMemberMenu.hpp"
#include "game/guild/view/GuildView.hpp"
#include "game/guild/view/InfoView.hpp"
#include "game/guild/view/ModifyDepartmentView.hpp"
#include "game/guild/view/ModifyMemberView.hpp"
#include "game/guild/view/NonGuildView.hpp"
#include "game/map/MapManager.hpp"
#include "game/role/events.hpp"
#include "game/role/ownRole.hpp"
#include "game/teams/events.hpp"
#include "game/trade/events.hpp"
#include "net/CustomSocket.hpp"
#include "net/send.hpp"
#include "platform/Desktop.hpp"
#include "ui/AssetManagement.hpp"
#include "ui/LayerManager.hpp"
#include "ui/events.hpp"
#include "ui/messages/toastResult.hpp"
#include "ui/navigation/CustomTabBar.hpp"

#include <algorithm>

namespace korivan {
namespace {

constexpr int kLowestLevel = 20;
constexpr int kGuildList = 1;
constexpr int kOtherGuilds = 2;

// A function-local static is built on the first call, so a Part constructed during static
// initialisation in another source file finds the vector ready, whatever order the files are
// initialised in.
std::vector<GuildController::Part::Join>& parts() {
    static std::vector<GuildController::Part::Join> joins;
    return joins;
}

constexpr CodeText kCreateResults[] = {
    {0, "操作失败"},
    {1, "成功创建帮派"},
    {2, "您已拥有帮派"},
    {3, "您级别未达到要求"},
    {4, "您没有足够的铜币"},
    {5, "您没有建族令"},
    {6, "帮派名已存在"},
    {7, "帮派名不合规范！"},
    {8, "新手玩家不能创建帮派"},
    {9, "帮派名字含有非法字符"},
    {10, "没有帮派令"},
};
constexpr CodeText kDisbandResults[] = {
    {0, "操作失败"},
    {1, "帮派已解散，您现在属于自由身"},
    {2, "帮派不存在"},
    {3, "您尚未加入任何帮派"},
    {4, "您不属于本帮派成员"},
    {5, "您无权解散本帮派"},
    {6, "此段时间不能解散帮派"},
    {7, "您的帮派已经报名帮派之战，不能解散"},
    {8, "处于帮派联合进程中，无法解散帮派"},
};
constexpr CodeText kApplyResults[] = {
    {0, "申请失败"},
    {1, "申请成功"},
    {2, "申请的帮派不存在"},
    {3, "您已加入帮派"},
    {4, "阵营不同"},
    {5, "帮派成员已满"},
    {6, "已申请加入"},
    {7, "等级不够"},
    {8, "最近有加入并退出过帮派，间隔时间太短"},
    {9, "该帮派的申请人数已经超过上限了"},
};
// Code 2 has no row because its text needs the number of free places; onProcessRequesitionHandler
// answers it before it turns to this table.
constexpr CodeText kAnswerApplicationResults[] = {
    {1, "操作完成"}, {3, "您没有加入任何帮派"}, {4, "您没权利操作申请审批"}, {5, "操作失败"}};
constexpr CodeText kInviteResults[] = {
    {0, "邀请失败"},
    {1, "邀请成功"},
    {2, "您未加入任何帮派"},
    {3, "无权邀请其他玩家"},
    {4, "玩家不存在"},
    {5, "对方已加入帮派"},
    {6, "阵营不同"},
    {7, "帮众数量已满"},
    {8, "已邀请过了"},
    {9, "对方等级不够"},
    {10, "最近有加入并退出过帮派，间隔时间太短"},
};
constexpr CodeText kAcceptResults[] = {
    {0, "系统操作错误"},   {1, "成功加入帮派"},   {2, "帮派不存在"},
    {3, "您不在邀请列表"}, {4, "您已经拥有帮派"}, {5, "对方的帮派人口已满"},
};
constexpr CodeText kRemoveResults[] = {
    {0, "处理失败"},
    {1, "踢出成功"},
    {2, "您没有加入任何帮派"},
    {3, "您没有踢除权限"},
    {4, "您不能踢自己"},
    {5, "对方玩家不存在"},
    {6, "对方没有帮派"},
    {7, "对方不是本帮员"},
    {8, "对方职位不在您之下"},
    {9, "您的权限不足"},
    {10, "目前时间段不能开除成员"},
};
constexpr CodeText kQuitResults[] = {
    {0, "退出失败"},
    {1, "退出成功"},
    {2, "帮派不存在"},
    {3, "您未加入任务帮派"},
    {4, "您拥有职位，不能退出"},
    {5, "目前时间段不能退出帮派"},
};
constexpr CodeText kNoticeResults[] = {
    {0, "系统错误"},
    {1, "修改成功"},
    {2, "帮派不存在"},
    {3, "您没有加入任何帮派"},
    {4, "您不是该帮派成员"},
    {5, "您无权修改"},
    {6, "公告文字太长了(100个字)"},
    {7, "公告内容含有非法字眼"},
};
// This result is answered apart from the table below, since its text includes the remaining time
// from the reply.
constexpr int kCoolingDown = 2;
constexpr CodeText kTerritoryResults[] = {
    {0, "操作失败"},
    {3, "正在运镖（跑商），不能进入帮派领地"},
    {4, "正在运镖（跑商），不能进入帮派领地"},
    {5, "正在打坐，不能进入帮派领地"},
    {6, "正在挂机，不能进入帮派领地"},
    {7, "正在醍醐灌顶，不能进入帮派领地"},
    {8, "罪恶值过大，不能进入帮派领地"},
    {9, "您处于副本中，不能进入帮派领地"},
    {10, "人物已经死亡"},
    {12, "您已经在领地中"},
    {13, "战场中不能使用该回帮功能"},
    {14, "您正在采矿中，不能使用回帮功能"},
    {15, "辟地阵中不能使用该回帮功能"},
    {16, "秘境中不能使用该回帮功能"},
    {17, "正在战斗，不能进入帮派领地"},
    {18, "灰名状态不能进入帮派领地"},
    {19, "答题状态，不能进入帮派领地"},
    {20, "帮战不能直接进入帮派领地"},
    {21, "组队状态，不能进入帮派领地"},
    {23, "诛魔阵中不能进入帮派领地"},
    {24, "开天阵，不能进入帮派领地"},
    {25, "温泉，不能进入帮派领地"},
    {26, "双修期间，不能进入帮派领地"},
    {27, "婚宴场景内，不能进入帮派领地"},
};
constexpr CodeText kHandOverResults[] = {
    {0, "帮派数据缺失，禅让失败"}, {1, "禅让成功"},
    {2, "您没有加入任何帮派"},     {3, "您不是帮主"},
    {4, "您不能禅让给自己"},       {5, "对方玩家不存在"},
    {6, "对方没有帮派"},           {7, "对方不是本帮成员"},
    {8, "目前时间段不能禅让职位"}, {9, "帮派结盟时间段不能禅让职位"},
};
constexpr CodeText kResignResults[] = {
    {0, "错误"},       {1, "辞官成功"},         {2, "您没有加入任何帮派"}, {3, "您不是该帮派成员"},
    {4, "您没有官职"}, {5, "帮主不能辞去官职"}, {6, "帮派不存在"},         {7, "目前时间段不能辞去官职"},
};
constexpr CodeText kAppointResults[] = {
    {0, "操作失败"},         {1, "操作成功"},           {2, "您没有加入任何帮派"}, {3, "您不能自封职位"},
    {4, "您没有相应权限"},   {5, "对方玩家不存在"},     {6, "帮派信息缺失"},       {7, "对方没有加入帮派"},
    {8, "对方不是本帮成员"}, {9, "对方的职位不比您低"}, {10, "长老数已满"},        {11, "该堂主已经赋予别人"},
};
constexpr CodeText kRenameResults[] = {
    {0, "操作失败"},       {1, "修改成功"},   {2, "帮派不存在"},     {3, "您没有加入任何帮派"},
    {4, "您不是本帮成员"}, {5, "您不是帮主"}, {6, "堂名名字不合法"}, {7, "堂名名字不合法"},
};

// The packet fields are Int16 while the callers hold int. The cast makes the narrowing explicit in
// the braced initialisers, so values passed here must fit into 16 bits.
Int16 int16Of(int value) {
    return static_cast<Int16>(value);
}

} // namespace

// Only records the member function; init calls it later. A Part must therefore be constructed
// before init runs, or its join is not called.
GuildController::Part::Part(Join join) {
    parts().push_back(join);
}

void GuildController::init() {
    listenToWindows();
    listenToServer();
    // The joins run in the order in which their Parts were constructed, after the controller's own
    // listeners are in place.
    for (const Part::Join join : parts()) {
        (this->*join)();
    }
}

// The role's guild

int GuildController::guildId() const {
    return ownRole().bangID;
}

const std::string& GuildController::guildName() const {
    return ownRole().bangName();
}

int GuildController::duty() const {
    return ownRole().bangCareer;
}

// Id, name and post are written together so that the role does not carry the post of one guild
// with the id of another. The method can be const because it changes the role and no member of the
// controller.
void GuildController::setGuild(int id, const std::string& name, int post) const {
    PlayerBaseVo& role = ownRole();
    role.bangID = id;
    role.setBangName(name);
    role.bangCareer = post;
}

void GuildController::makeIsFreedom() const {
    setGuild(0, "", GuildDuty::kNone);
}

// Bus events

void GuildController::listenToWindows() {
    dispatcher.addEventListener(EventName::SHOW_UI_FACTION, this, &GuildController::onRiseGridViewHandler);
    dispatcher.addEventListener(EventName::GUILD_BACK_TO_GUILD, this,
                                &GuildController::onBackToGuildClickHandler);
    dispatcher.addEventListener(EventName::GUILD_RISE_GUILD_CREATE_VIEW, this,
                                [this] { createView()->setIsPop(true); });
    dispatcher.addEventListener(EventName::GUILD_RISE_GUILD_CHECK_VIEW, this,
                                [this] { checkView()->setIsPop(true); });
    dispatcher.addEventListener(EventName::GUILD_RISE_GUILD_INFO_VIEW, this, &GuildController::showGuildInfo);
    dispatcher.addEventListener(EventName::GUILD_RISE_MODIFY_MEMBER_VIEW, this,
                                &GuildController::onRiseModifyMemberViewHandler);
    dispatcher.addEventListener(EventName::GUILD_RISE_MODIFY_DEPARTMENT_VIEW, this,
                                &GuildController::onRiseModifyDepartmentViewHandler);
    dispatcher.addEventListener(EventName::GUILD_CREATE, this, [this](const CreateGuildData& data) {
        createGuild(data.guildName, data.coin);
    });
    dispatcher.addEventListener(EventName::GUILD_SEARCH, this, &GuildController::loadGuildList);
    dispatcher.addEventListener(EventName::GUILD_INVITE, this, &GuildController::invite);
    // Approval and refusal take the same request and differ in one flag. The reply repeats that
    // flag, which is how onProcessInviteHandler tells the two apart.
    dispatcher.addEventListener(EventName::GUILD_INVITE_APPROVE, this,
                                [this](int id) { processInvite(id, true); });
    dispatcher.addEventListener(EventName::GUILD_INVITE_REJECT, this,
                                [this](int id) { processInvite(id, false); });
    dispatcher.addEventListener(EventName::GUILD_JOIN_GUILD, this, &GuildController::requesition);
    // The guild id is read when the event fires, not when the listener is added, so it follows a
    // later change of guild.
    dispatcher.addEventListener(EventName::GUILD_DISBAND, this, [this] { disband(guildId()); });
    dispatcher.addEventListener(EventName::GUILD_LEAVE, this, &GuildController::quit);
    dispatcher.addEventListener(
        EventName::GUILD_APPROVE_REQUESITION, this,
        [this](const std::vector<SCMDRequesitionInfo>& chosen) { processRequesition(chosen, true); });
    dispatcher.addEventListener(
        EventName::GUILD_REJECT_REQUESITION, this,
        [this](const std::vector<SCMDRequesitionInfo>& chosen) { processRequesition(chosen, false); });
    dispatcher.addEventListener(EventName::GUILD_ASSIGN_CHIEF, this,
                                &GuildController::onAssignToChiefEventHandler);
    dispatcher.addEventListener(EventName::GUILD_REMOVE, this, &GuildController::removeMember);
    dispatcher.addEventListener(EventName::GUILD_ASSIGNMENT, this, &GuildController::onAssignmentHandler);
    dispatcher.addEventListener(EventName::GUILD_MODIFY_DEPARTMENT, this,
                                &GuildController::onModifyDepartment);
    dispatcher.addEventListener(EventName::GUILD_RESIGN_DUTY, this, &GuildController::onResignHandler);
    dispatcher.addEventListener(EventName::GUILD_MODIFY_NOTICE, this,
                                [this](const std::string& text) { modifyNotice(guildId(), text); });
    dispatcher.addEventListener(EventName::GUILD_RISE_MEMBER_MENU, this, &GuildController::onRiseMemberMenu);
    dispatcher.addEventListener(EventName::GUILD_LOAD_MEMBER, this, [this] {
        loadGuildInfo(guildId());
        loadMemberList(guildId());
    });
    // Realm 0 from the window stands for the own role's realm and is replaced before the request
    // goes out.
    dispatcher.addEventListener(EventName::GUILD_OTHER_GUILDES, this, [this](int realm) {
        Send40010(1, kOtherGuilds, realm == 0 ? ownRole().realm : realm);
    });
}

void GuildController::listenToServer() {
    CustomSocket& socket = CustomSocket::getInstance();
    socket.addCmdListener(40001, this, &GuildController::onCreateGuildHandler);
    socket.addCmdListener(40002, this, &GuildController::onDisbandHandler);
    socket.addCmdListener(40004, this, &GuildController::onRequesitionHandler);
    socket.addCmdListener(40005, this, &GuildController::onProcessRequesitionHandler);
    socket.addCmdListener(40006, this, &GuildController::onInviteHandler);
    socket.addCmdListener(40007, this, &GuildController::onProcessInviteHandler);
    socket.addCmdListener(40008, this, &GuildController::onRemoveMember);
    socket.addCmdListener(40009, this, &GuildController::onQuitHandler);
    socket.addCmdListener(40010, this, &GuildController::onLoadGuildListHandler);
    socket.addCmdListener(40011, this, &GuildController::onLoadMemberListHandler);
    socket.addCmdListener(40012, this, &GuildController::onLoadRequesitionListHandler);
    socket.addCmdListener(40014, this, &GuildController::onLoadGuildInfoHandler);
    socket.addCmdListener(40016, this, &GuildController::onModifyNotice);
    socket.addCmdListener(40018, this, &GuildController::onAssignToChiefHandler);
    socket.addCmdListener(40022, this, &GuildController::onResignDutyHandler);
    socket.addCmdListener(40028, this, &GuildController::onModifyDutyHandler);
    socket.addCmdListener(40029, this, &GuildController::onModifyDepartmentHandler);
    socket.addCmdListener(40033, this, &GuildController::onBackToGuildHandler);
    socket.addCmdListener(40093, this, &GuildController::checkOtherGuildInfo);
    // The chat room listens to 40082 as well and greets the new member; here the notice only
    // refreshes an open guild window.
    socket.addCmdListener(40082, this, &GuildController::onMemberJoined);
}

// Opening

void GuildController::onRiseGridViewHandler() {
    if (refusedByCrossServerShield()) {
        return;
    }
    if (ownRole().lev() < kLowestLevel) {
        toast("需要人物等级20级才能加入帮派");
        return;
    }
    if (guildId() == 0) {
        const Ref<NonGuildView>& list = nonGuildView();
        list->togglePop();
        // The event toggles, so this may have been a closing; the list is requested only if the
        // window has just come up.
        if (list->isPop()) {
            list->changeRealmIndex(ownRole().realm);
            Send40010(1, kGuildList, ownRole().realm);
        }
        return;
    }
    const Ref<GuildView>& window = guildView();
    window->togglePop();
    if (window->isPop()) {
        loadEverything();
    }
}

// Sends a batch of requests without waiting for any reply. Each reply has its own handler and
// fills its part of the window when it comes, so the order of arrival does not matter here. The id
// is read once, so the requests that carry it name the same guild.
void GuildController::loadEverything() {
    const int id = guildId();
    loadGuildInfo(id);
    loadMemberList(id);
    loadRequisitionList(id);
    send(40031, CCMD40031{.a_guildId = id});
    send(40026, CCMD40026{.a_guildId = id});
    guildView()->loadRewards();
    send(40061);
    Send40010(1, kOtherGuilds, ownRole().realm);
}

const Ref<GuildView>& GuildController::guildView() {
    // Unlike the accessors below, this one has set-up of its own that must run once: the listener
    // that closes the dialogs and the added pages. guildView_ is filled before the pages are
    // placed, so a call to guildView() from there returns the window and does not start over.
    if (!guildView_) {
        madeOnce(guildView_);
        guildView_->addEventListener(PopContainer::CLOSE_CONTAINER, this,
                                     &GuildController::closeGuildDialogs);
        placeDutyPages();
        placeRewardsPage();
    }
    return guildView_;
}

// As with the other accessors, the first call makes the window, even if the caller only wants to
// hide it. Test the member itself where a window must not be created for that.
const Ref<NonGuildView>& GuildController::nonGuildView() {
    return madeOnce(nonGuildView_);
}

const Ref<CreateView>& GuildController::createView() {
    return madeOnce(createView_);
}

const Ref<CheckView>& GuildController::checkView() {
    return madeOnce(checkView_);
}

const Ref<ModifyMemberView>& GuildController::modifyMemberView() {
    return madeOnce(modifyMemberView_);
}

const Ref<ModifyDepartmentView>& GuildController::modifyDepartmentView() {
    return madeOnce(modifyDepartmentView_);
}

const Ref<InfoView>& GuildController::infoView() {
    return madeOnce(infoView_);
}

// Empty until a successful 40014 reply has been parsed.
const std::optional<DepartmentData>& GuildController::departmentDate() const {
    return GuildModel::getInstance().departments;
}

void GuildController::selectSkillsPage() {
    guildView()->_tab->setIndex(GuildView::kSkills);
}

// The list holds a reference to the window, so a registered window lives as long as its entry.
// Entries are not checked for duplicates; hiding a window twice is merely repeated work.
void GuildController::closeWhenSwitching(const Ref<PopContainer>& window, ClosedBy by) {
    switchedWindows_.emplace_back(window, by);
}

// An entry marked Both is hidden on either switch, the others only on the one they name.
void GuildController::closeOthers(ClosedBy by) const {
    for (const auto& [window, closedBy] : switchedWindows_) {
        if (closedBy == by || closedBy == ClosedBy::Both) {
            window->setIsPop(false);
        }
    }
}

// Hides what belongs to a player without a guild and shows the guild window last. It only shows
// and hides; the callers request the data.
void GuildController::changeToGuildView() {
    nonGuildView()->setIsPop(false);
    createView()->setIsPop(false);
    closeOthers(ClosedBy::ToGuildView);
    guildView()->setIsPop(true);
}

// The counterpart for a player who has lost the guild. The post and department dialogs go too,
// since they act on a guild that the player is no longer in.
void GuildController::changeToNonGuildView() {
    guildView()->setIsPop(false);
    createView()->setIsPop(false);
    modifyDepartmentView()->setIsPop(false);
    modifyMemberView()->setIsPop(false);
    closeOthers(ClosedBy::ToNonGuildView);
    nonGuildView()->setIsPop(true);
}

// Requests

void GuildController::Send40010(int page, int type, int realm) const {
    followOwnRealm(page, type, realm);
    send(40010, CCMD40010{.a_horde = int16Of(realm),
                          .b_currentPage = int16Of(page),
                          .c_type = static_cast<Int8>(type),
                          .d_guildName = "",
                          .e_chiefName = ""});
}

void GuildController::createGuild(const std::string& name, int coin) {
    if (!BlockWordHelper::isAllow(name)) {
        toast("含有敏感词！");
        return;
    }
    // The reply to 40001 brings a result and an id but no name, so the name is kept here for
    // onCreateGuildHandler. It is stored after the word check, so a refused name does not replace
    // that of a request still under way.
    createdName_ = name;
    send(40001, CCMD40001{.a_coin = coin, .b_name = name});
}

void GuildController::disband(int id) const {
    send(40002, CCMD40002{.a_guildId = id});
}

void GuildController::requesition(int id) const {
    send(40004, CCMD40004{.a_guildId = id});
}

// One packet answers all the chosen applications with the same verdict, 1 for approval and 0 for
// refusal. Both id and name of each applicant go along.
void GuildController::processRequesition(const std::vector<SCMDRequesitionInfo>& applications,
                                         bool approve) const {
    CCMD40005 answer{.a_result = int16Of(approve ? 1 : 0)};
    for (const SCMDRequesitionInfo& application : applications) {
        answer.b_records.push_back(
            {.a_playerId = application.a_playerId, .b_playerName = application.f_playerName});
    }
    send(40005, answer);
}

void GuildController::invite(const std::string& name) const {
    send(40006, CCMD40006{.a_playerName = name});
}

void GuildController::processInvite(int id, bool accept) const {
    send(40007, CCMD40007{.a_guildId = id, .b_confirm = int16Of(accept ? 1 : 0)});
}

void GuildController::removeMember(int playerId) const {
    send(40008, CCMD40008{.a_playerId = playerId});
}

void GuildController::quit() const {
    send(40009);
}

void GuildController::loadGuildList(const SearchGuildData& search) const {
    send(40010, CCMD40010{.a_horde = int16Of(search.horde),
                          .b_currentPage = 1,
                          .c_type = static_cast<Int8>(kGuildList),
                          .d_guildName = search.guildName,
                          .e_chiefName = search.chiefName});
}

void GuildController::loadMemberList(int id) const {
    send(40011, CCMD40011{.a_guildId = id});
}

void GuildController::loadRequisitionList(int id) const {
    send(40012, CCMD40012{.a_guildId = id});
}

void GuildController::loadInviteList() const {
    send(40013);
}

void GuildController::loadGuildInfo(int id) const {
    send(40014, CCMD40014{.a_guldId = id});
}

void GuildController::modifyNotice(int id, const std::string& text) const {
    // The text is checked only if the configuration turns word blocking on. Mind the opposite
    // senses: checkBlockWord is true for a text with a blocked word, while isAllow in createGuild
    // is true for an acceptable one.
    if (ConfigManager::getInstance().isBlockWords() && BlockWordHelper::checkBlockWord(text)) {
        toast("含有敏感词");
        return;
    }
    send(40016, CCMD40016{.a_guildId = id, .b_notices = text});
}

void GuildController::loadFriendList() const {
    send(40030);
}

void GuildController::onBackToGuildClickHandler() const {
    // Automatic walking ends before the transfer is requested, so the role does not go on towards
    // its old target meanwhile.
    MapManager::getInstance().cancelAutoPath();
    send(40033);
}

void GuildController::modifyDuty(const AssignmentData& assignment) const {
    send(40028, CCMD40028{.a_guildId = assignment.guildId,
                          .b_memberId = assignment.playerId,
                          .c_duty = int16Of(assignment.duty),
                          .d_departmentId = int16Of(assignment.departmentId),
                          .e_title = assignment.title,
                          .f_newDepartment = assignment.newDepartmentName});
}

void GuildController::onAssignmentHandler(const AssignmentData& assignment) const {
    modifyDuty(assignment);
}

// The place counts from 0 as in the department list, while the request counts from 1: place 0 is
// sent as 1. The full list of names goes along with the single new one.
void GuildController::modifyDepartment(int id, int place, const std::string& name,
                                       const std::string& all) const {
    send(40029, CCMD40029{.a_guildId = id,
                          .b_department = int16Of(place + 1),
                          .c_newDepartmentName = name,
                          .d_allDepartmentName = all});
}

// The new name is put into the list just long enough to build the full string, and then the old
// one returns, because the server may still refuse. Renaming place 1 of A, B, C to X sends
// department 2, the name X and a string made from A, X, C; the model reads A, B, C again until the
// reply.
void GuildController::onModifyDepartment(const ModifyDepartmentData& renaming) {
    std::optional<DepartmentData>& departments = GuildModel::getInstance().departments;
    if (!departments || renaming.id < 0 || renaming.id >= static_cast<int>(departments->data.size())) {
        // Before the first department list there is nothing to rename.
        return;
    }
    std::string& place = departments->data[static_cast<std::size_t>(renaming.id)];
    oldName = place;
    // Kept for onModifyDepartmentHandler, which takes the place and the name from here when the
    // server agrees. A second renaming before that reply overwrites it.
    newData = renaming;
    place = renaming.name;
    modifyDepartment(guildId(), renaming.id, renaming.name, departments->toDepartmentString());
    place = oldName;
}

void GuildController::assignToChief(int playerId) const {
    send(40018, CCMD40018{.a_playerId = playerId});
}

void GuildController::resignDuty(int id) const {
    send(40022, CCMD40022{.a_guildId = id});
}

// Replies

void GuildController::onCreateGuildHandler(const SCMD40001& reply) {
    if (reply.a_result == 1) {
        setGuild(reply.b_guildId, createdName_, GuildDuty::kChief);
        const int id = guildId();
        loadGuildInfo(id);
        loadMemberList(id);
        send(40031, CCMD40031{.a_guildId = id});
        send(40026, CCMD40026{.a_guildId = id});
        changeToGuildView();
        send(40061);
        Send40010(1, kOtherGuilds, ownRole().realm);
    }
    toastResult(kCreateResults, reply.a_result);
}

// Success clears the role's guild first, then loads what a player without one sees, the
// invitations and the guild list, and switches windows. The toast follows for any result.
void GuildController::onDisbandHandler(const SCMD40002& reply) {
    if (reply.a_result == 1) {
        makeIsFreedom();
        loadInviteList();
        Send40010(1, kGuildList, ownRole().realm);
        changeToNonGuildView();
    }
    toastResult(kDisbandResults, reply.a_result);
}

void GuildController::onRequesitionHandler(const SCMD40004& reply) const {
    toastResult(kApplyResults, reply.a_result);
}

void GuildController::onInviteHandler(const SCMD40006& reply) const {
    toastResult(kInviteResults, reply.a_result);
}

// The applications are stored in the model as well as shown. The accessor makes the guild window
// if it does not exist yet, so the reply can be applied before the first opening.
void GuildController::onLoadRequesitionListHandler(const SCMD40012& reply) {
    GuildModel::getInstance().applications = reply.a_records;
    guildView()->updateRequesitionList(reply.a_records);
}

void GuildController::onAssignToChiefEventHandler(int memberId) const {
    assignToChief(memberId);
}

void GuildController::onResignHandler() const {
    resignDuty(guildId());
}

void GuildController::checkOtherGuildInfo(const SCMDGuildInfo& guild) {
    showGuildInfo(guild);
}

void GuildController::onProcessRequesitionHandler(const SCMD40005& reply) const {
    if (reply.a_result == 1) {
        loadMemberList(guildId());
        loadGuildInfo(guildId());
        loadRequisitionList(guildId());
    }
    // Here the reply carries a number for the text: with b_number 3 the toast says that 3 places
    // are left. The return keeps a second toast from the table away.
    if (reply.a_result == 2) {
        toast(StringTool::changeTxt("帮派只有{0}个位置了", reply.b_number));
        return;
    }
    toastResult(kAnswerApplicationResults, reply.a_result);
}

// Two values decide: b_confirm tells what was answered and a_result whether it worked. A
// successful refusal reloads the invitations; a failed one ends silently at the second test. An
// acceptance shows a toast in either case, and on success it first enters the guild as a plain
// member.
void GuildController::onProcessInviteHandler(const SCMD40007& reply) {
    if (reply.a_result == 1 && reply.b_confirm == 0) {
        loadInviteList();
        toast("成功拒绝对方的邀请");
        return;
    }
    if (reply.b_confirm != 1) {
        return;
    }
    if (reply.a_result == 1) {
        setGuild(reply.c_guildId, reply.d_guildName, GuildDuty::kMember);
        const int id = guildId();
        loadGuildInfo(id);
        loadMemberList(id);
        send(40031, CCMD40031{.a_guildId = id});
        send(40026, CCMD40026{.a_guildId = id});
        changeToGuildView();
        loadOtherGuildsOnJoining();
    }
    toastResult(kAcceptResults, reply.a_result);
}

void GuildController::onRemoveMember(const SCMD40008& reply) const {
    if (reply.a_result == 1) {
        loadGuildInfo(guildId());
        loadMemberList(guildId());
    }
    toastResult(kRemoveResults, reply.a_result);
}

void GuildController::onQuitHandler(const SCMD40009& reply) {
    if (reply.a_result == 1) {
        makeIsFreedom();
        loadInviteList();
        Send40010(1, kGuildList, 0);
        changeToNonGuildView();
    }
    toastResult(kQuitResults, reply.a_result);
}

// Requests for either list type are answered by 40010 and end here. The list window gets the reply
// directly, while the model's event passes it on to whoever else listens.
void GuildController::onLoadGuildListHandler(const SCMD40010& reply) {
    nonGuildView()->updateGuildList(reply);
    GuildModel::getInstance().dispatchEvent(GuildModel::GUILD_LIST, reply);
}

void GuildController::onLoadMemberListHandler(const SCMD40011& reply) {
    GuildModel& model = GuildModel::getInstance();
    // Emptied first, so that a list without the own role leaves no stale entry behind. The welfare
    // figure has no such reset and keeps its last value in that case.
    model.ownMember.reset();
    for (const SCMDMemberInfo& member : reply.b_records) {
        if (member.a_id == ownRole().id) {
            model.ownMember = member;
            // Welfare depends on the member's post and contribution together with the level in the
            // reply, so it can only be worked out where all three are at hand.
            model.welfare = GuildModel::dailyWelfare(member.g_duty, member.h_contribution, reply.a_level);
            model.dispatchEvent(GuildModel::WELFARE,
                                {.dutyName = std::string(DutyData::nameOf(member.g_duty)),
                                 .welfare = model.welfare,
                                 .contribution = member.h_contribution});
        }
    }
    model.members = GuildModel::ordered(reply.b_records);
    dispatcher.dispatchEvent(EventName::GUILD_MEMBERLIST_UPDATE, model.members);
    guildView()->updateMemberList(model.members);
    // Must come after model.members is replaced, because it looks for the dialog's member in that
    // list.
    closePostDialogOfAFormerMember();
}

// A closed window needs no refresh, as onRiseGridViewHandler loads everything at the next opening.
// Testing guildView_ and not the accessor keeps a notice from creating the window.
void GuildController::onMemberJoined(const SCMD40082& /*notice*/) {
    if (guildView_ && guildView_->isPop() && guildId() != 0) {
        loadGuildInfo(guildId());
        loadMemberList(guildId());
    }
}

void GuildController::loadOtherGuildsOnJoining() const {
    Send40010(1, kOtherGuilds, ownRole().realm);
}

// Runs when the guild window closes, so that its dialogs do not stay behind on their own. The
// members are passed raw, and one that was never made arrives as null and is skipped.
void GuildController::closeGuildDialogs() {
    const auto close = [](PopContainer* dialog) {
        if (dialog != nullptr && dialog->isPop()) {
            dialog->setIsPop(false);
        }
    };
    close(modifyMemberView_.get());
    close(modifyDepartmentView_.get());
}

// After a removal or a departure the post dialog could still offer to appoint someone who has
// gone. It closes only if no entry of the fresh list has its member's id; a member who is still
// there keeps it open.
void GuildController::closePostDialogOfAFormerMember() {
    if (!modifyMemberView_ || !modifyMemberView_->isPop()) {
        return;
    }
    const std::vector<SCMDMemberInfo>& members = GuildModel::getInstance().members;
    if (std::ranges::none_of(members, [this](const SCMDMemberInfo& member) {
            return member.a_id == modifyMemberView_->memberId();
        })) {
        modifyMemberView_->setIsPop(false);
    }
}

// A failed reply leaves the previous information standing. On success the departments are parsed
// and stored before the window is updated, so anything that reads the model during the update
// finds the new state.
void GuildController::onLoadGuildInfoHandler(const SCMD40014& reply) {
    if (reply.a_result != 1) {
        return;
    }
    GuildModel& model = GuildModel::getInstance();
    model.departments = DepartmentData::parse(reply.o_departments);
    model.info = reply;
    guildView()->updateInfo(reply);
}

void GuildController::onModifyNotice(const SCMD40016& reply) const {
    if (reply.a_result == 1) {
        loadGuildInfo(guildId());
    }
    toastResult(kNoticeResults, reply.a_result);
}

void GuildController::onBackToGuildHandler(const SCMD40033& reply) {
    // Comes before both ways out, so the button is released after a refusal or a cooldown as well
    // as after a success.
    guildView()->unlockTransferButton();
    if (reply.a_result == kCoolingDown) {
        toast(StringTool::changeTxt("回帮技能还在冷却中，剩余时间为：{0}",
                                    DateUtil::getBiaoString(reply.b_less)));
        return;
    }
    toastResult(kTerritoryResults, reply.a_result);
}

// Handing over the chief's post makes the own role a plain member. The post is changed here at
// once, without waiting for the requested member list, and the window's permissions are checked
// again after that.
void GuildController::onAssignToChiefHandler(const SCMD40018& reply) {
    if (reply.a_result == 1) {
        const int id = guildId();
        loadMemberList(id);
        loadGuildInfo(id);
        send(40031, CCMD40031{.a_guildId = id});
        send(40026, CCMD40026{.a_guildId = id});
        ownRole().bangCareer = GuildDuty::kMember;
        guildView()->validPermission();
    }
    toastResult(kHandOverResults, reply.a_result);
}

// Only the post is given up, so the guild id and name stay. As after a handover, the post is
// written before validPermission runs.
void GuildController::onResignDutyHandler(const SCMD40022& reply) {
    if (reply.a_result == 1) {
        const int id = guildId();
        loadMemberList(id);
        loadGuildInfo(id);
        send(40031, CCMD40031{.a_guildId = id});
        ownRole().bangCareer = GuildDuty::kMember;
        guildView()->validPermission();
    }
    toastResult(kResignResults, reply.a_result);
}

// The appointed player is someone else, so the own role's post is left alone; the fresh member
// list brings the new post.
void GuildController::onModifyDutyHandler(const SCMD40028& reply) {
    if (reply.a_result == 1) {
        loadGuildInfo(guildId());
        loadMemberList(guildId());
        changeToGuildView();
        // The dialog stays open for the next appointment, over the window that came up again.
        if (modifyMemberView_ && modifyMemberView_->isPop()) {
            modifyMemberView_->swapTop();
        }
    }
    toastResult(kAppointResults, reply.a_result);
}

void GuildController::onModifyDepartmentHandler(const SCMD40029& reply) {
    if (reply.a_result == 1) {
        loadGuildInfo(guildId());
        GuildModel& model = GuildModel::getInstance();
        // The list may have been replaced by a 40014 reply since the request, so the place is
        // checked against its present size. The lower bound needs no test, as onModifyDepartment
        // does not store a negative id.
        if (model.departments && newData && newData->id < static_cast<int>(model.departments->data.size())) {
            model.departments->data[static_cast<std::size_t>(newData->id)] = newData->name;
        }
        // The name just written shows in the dialog at once, ahead of the guild information
        // requested above.
        modifyDepartmentView()->update(model.departments);
    }
    toastResult(kRenameResults, reply.a_result);
}

// The own row opens nothing, as nobody appoints himself. The dialog is filled before it is shown,
// so it does not flash up with the member it held last; the departments may still be empty then.
void GuildController::onRiseModifyMemberViewHandler(const SCMDMemberInfo& member) {
    if (member.a_id == ownRole().id) {
        return;
    }
    modifyMemberView()->updateMemberInfo(member, GuildModel::getInstance().departments);
    modifyMemberView()->setIsPop(true);
}

void GuildController::onRiseModifyDepartmentViewHandler() {
    modifyDepartmentView()->update(GuildModel::getInstance().departments);
    modifyDepartmentView()->setIsPop(true);
}

// Serves both the bus event, whose guild data is at hand, and the 40093 reply. The window is
// filled before it is shown.
void GuildController::showGuildInfo(const SCMDGuildInfo& guild) {
    infoView()->updateInfo(guild);
    infoView()->setIsPop(true);
}

// One menu serves every row except the own one. Its listeners are added when it is made, so that
// later calls do not add them again, and the buttons are reset before each new member's data is
// set.
void GuildController::onRiseMemberMenu(const MemberMenuCall& call) {
    if (call.data.a_id == ownRole().id) {
        return;
    }
    if (!memberMenu_) {
        memberMenu_ = make<GuildMemberMenu>();
        // Leaving the menu with the mouse only takes it off the stage; memberMenu_ still holds it
        // for the next call.
        memberMenu_->addEventListener(MouseEvent::ROLL_OUT, this,
                                      [this] { memberMenu_->removeFromParent(); });
        memberMenu_->addEventListener(EventName::MENU_BUTTON_CLICK, this, [this](const MenuClick& click) {
            onMemberMenuButton(click.buttonName);
        });
    }
    memberMenu_->resetButtons();
    if (const Ref<Sprite> layer = LayerManager::windowLayer()) {
        // The call gives a point of the stage, while the menu is placed in the coordinates of the
        // window layer. Without that layer nothing is shown.
        const Point at = layer->globalToLocal({call.x, call.y});
        memberMenu_->move(at.x, at.y);
        memberMenu_->setData(call.data);
        layer->addChild(memberMenu_);
    }
}

void GuildController::onMemberMenuButton(const std::string& buttonName) {
    if (!memberMenu_ || !memberMenu_->data()) {
        return;
    }
    // A copy, because the listeners of the events below run at once and could give the menu
    // another member's data while this one is still being used.
    const SCMDMemberInfo member = *memberMenu_->data();
    if (buttonName == GuildMemberMenu::RISE_PRIVATE_MESSAGE) {
        dispatcher.dispatchEvent(
            ChatEvent::CREATE_PRIVATE_CHAT,
            {.id = member.a_id, .name = member.b_name, .career = member.d_classes, .sex = member.c_sex});
    } else if (buttonName == GuildMemberMenu::TEAM_INVITE) {
        dispatcher.dispatchEvent(EventName::CCMD_24006, {.id = member.a_id});
    } else if (buttonName == GuildMemberMenu::RISE_TRANSACATION) {
        dispatcher.dispatchEvent(EventName::CCMD_18000, {.id = member.a_id, .name = member.b_name});
    } else if (buttonName == GuildMemberMenu::RISE_PLAYER_INFO) {
        dispatcher.dispatchEvent(EventName::SHOW_OTHER_PLAYER, member.a_id.value);
    } else if (buttonName == GuildMemberMenu::FRIEND_INVITE) {
        dispatcher.dispatchEvent(EventName::FRIEND_ADD_FRIEND,
                                 {.id = member.a_id, .name = member.b_name, .type = 1});
    } else if (buttonName == GuildMemberMenu::COPY) {
        Instances::require<Clipboard>().setText(member.b_name);
    }
    // Reached after any button, including a name that matches no branch, so a click closes the
    // menu in every case where it had data.
    memberMenu_->removeFromParent();
}

} // namespace korivan
