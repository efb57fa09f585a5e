/*
 * Turns team requests into socket messages, and the server's replies and pushes into changes of
 * TeamModel, the own role's team flag, the intimacy buff and the team windows. init() has to run
 * first, since it makes the windows and registers the listeners. Most requests change nothing here
 * by themselves: the state follows when the answer comes. onTeam() rebuilds the whole member list,
 * and the smaller pushes patch single members of it. Questions from other players are queued in
 * askOfAnotherPlayer(), while a call into a dungeon stands as one tray icon held in tempIcon_.
 */
#include "game/teams/TeamController.hpp"

#include "base/SingleGuard.hpp"
#include "base/text.hpp"
#include "core/CodeText.hpp"
#include "game/chat/events.hpp"
#include "game/crossserver/ServerGymkManager.hpp"
#include "game/items/GoodsBasic.hpp"
#include "game/items/GoodsListManage.hpp"
#include "game/items/GoodsTables.hpp"
#include "game/map/SceneManager.hpp"
#include "game/role/PlayerBaseVo.hpp"
#include "game/role/RoleController.hpp"
#include "game/role/ownRole.hpp"
#include "game/shell/tray/NotificationsManager.hpp"
#include "game/sync/events.hpp"
#include "game/teams/TeamModel.hpp"
#include "game/teams/events.hpp"
#include "game/teams/records.hpp"
#include "game/teams/view/DetailedInfoView.hpp"
#include "game/teams/view/TeamNewView.hpp"
#include "game/teams/view/TeamNotification.hpp"
#include "game/teams/view/TeamRecruit2View.hpp"
#include "game/teams/view/TeamRecruitView.hpp"
#include "game/teams/view/TeamView.hpp"
#include "game/teams/view/TeammateContainer.hpp"
#include "net/CustomSocket.hpp"
#include "net/send.hpp"
#include "ui/AssetManagement.hpp"
#include "ui/events.hpp"
#include "ui/messages/Message.hpp"
#include "ui/messages/systemMessage.hpp"
#include "ui/messages/toastResult.hpp"
#include "ui/windows/Alert.hpp"
#include "ui/windows/openInTurn.hpp"

#include <fmt/format.h>

#include <algorithm>

namespace korivan {
namespace {

// The result code that the handlers here compare with for success. Other codes are mostly looked
// up in the tables below, each of which belongs to one reply.
constexpr int kSuccess = 1;

constexpr CodeText kCreateResults[] = {
    {0, "创建队伍失败！"},         {1, "创建队伍成功"},      {2, "您已经加入队伍！"},
    {3, "创建队伍失败！"},         {4, "创建队伍失败！"},    {5, "战场状态不能组队"},
    {6, "秘境副本状态不能组队"},   {7, "当前副本不能组队"},  {8, "茎荒不能组队"},
    {9, "单人诛魔阵不能创建队伍"}, {10, "跨服专服不能组队"}, {11, "攻城战里不能组队"},
};
// Holds the success text under 1 as well, because onApply() looks up its message whatever the
// result was.
constexpr CodeText kApplyResults[] = {
    {0, "队长拒绝您加入队伍！"},
    {1, "成功加入队伍！"},
    {2, "队伍人数已满！"},
    {3, "队伍已不存在！"},
    {4, "您已经加入队伍了！"},
    {5, "队伍已经在副本中，无法加入新成员！"},
    {6, "您在副本中，不能申请入队！"},
};
// There is no entry for 1: onAnswerApplication() reads the table only when the state differs from
// kSuccess. The invitation, kick and rename tables leave it out for the same reason.
constexpr CodeText kAnswerApplicationResults[] = {
    {0, "请求者已下线！"},
    {2, "请求者加入其他队伍！"},
    {3, "您不是队长，无权操作！"},
    {4, "您没有队伍"},
    {5, "队伍已经在副本中，无法加入新成员"},
};
constexpr CodeText kInviteResults[] = {
    {2, "被邀请人已经加入其他队伍!"},
    {3, "队伍人数已满!"},
    {4, "您不是队长!"},
    {5, "被邀请人已经下线!"},
    {6, "您没有队伍，请先创建队伍!"},
    {7, "您在副本中!"},
    {8, "您不能邀请自己加入队伍!"},
    {9, "被邀请人已在副本里!"},
    {10, "被邀请人在凝神修练!"},
    {11, "被邀请人在战场中!"},
    {12, "茎荒里面不能邀请！"},
};
constexpr CodeText kAnswerInvitationResults[] = {
    {0, "队伍人数已满！"},
    {2, "队伍不存在！"},
    {3, "该队伍已在副本中了,无法邀请！"},
    {4, "队伍人数已满！"},
    {5, "单人诛魔阵中无法加入队伍"},
};
constexpr CodeText kKickResults[] = {
    {0, "踢出失败！"},
    {2, "踢出失败，您不是队长！"},
    {3, "踢出失败，不能踢自己！"},
    {4, "副本或诛魔阵地图不能踢人"},
};
constexpr CodeText kRenameResults[] = {
    {0, "不是队长，无法更改！"},
    {2, "长度不符合！"},
    {3, "含有非法字符！"},
};
constexpr CodeText kFollowResults[] = {
    {2, "无法传送，场景不正确"}, {3, "无法传送，不在队伍中"},      {10, "战斗中，无法传送"},
    {11, "无法传送，死亡中"},    {12, "无法传送，灰名"},           {13, "无法传送，挂机状态"},
    {14, "无法传送，打坐状态"},  {15, "无法传送，醍醐灌顶"},       {16, "无法传送，挖矿状态"},
    {21, "无法传送，红名状态"},  {22, "无法传送，运镖(跑商)状态"}, {31, "无法传送，副本中"},
    {32, "无法传送，帮派领地"},  {33, "无法传送，竞技场"},         {34, "无法传送，辟地阵"},
    {37, "无法传送，诛魔阵中"},  {38, "无法传送，开天阵中"},       {39, "无法传送，温泉中"},
    {41, "在诛魔中，无法传送"},  {43, "婚宴中，无法传送"},
};
/// The refusals after which the call is gone.
constexpr int kCallEnding[] = {1, 2, 3, 31};

// An id is reduced by this modulus before its kind is judged, so 20911 and 911 are both of kind
// 911.
constexpr int kSceneKinds = 10000;
// Kinds above this bound enter without the recruit board. The bound itself is not above it, so
// kind 1000 does not pass this test.
constexpr int kBoardless = 1000;
// Pairs a dungeon id with the recruit type its board opens on: 930 opens type 6, 961 opens type 9.
constexpr std::pair<int, int> kBoardDungeons[] = {{930, 6}, {940, 7}, {950, 8}, {961, 9}};
// Kinds below kBoardless that go straight in all the same.
constexpr int kDirectDungeons[] = {911, 920};

/// The highest intimacy of those members that count.
template <class Counts>
int highestIntimacy(const TeamModel::Users& users, Counts counts) {
    // Starting from 0 makes 0 the answer for an empty team or one where nobody counts, and that is
    // the level the buff gets when there is no team.
    int level = 0;
    for (const Ref<TeamUserVO>& user : users) {
        if (counts(*user)) {
            level = std::max(level, user->intimacy);
        }
    }
    return level;
}

} // namespace

std::string_view TeamController::recruitName(int type) {
    // Types count from 1 while the array counts from 0, so type 1 reads the first name. Zero,
    // negative and too large types give an empty name instead of reading outside the array.
    return type >= 1 && type <= static_cast<int>(recuitArr.size()) ? recuitArr[type - 1] : std::string_view{};
}

TeamController::TeamController() : _model(TeamModel::getInstance()) {
    guardSingle(typeid(TeamController), "单例对象，不能够实例化。");
}
TeamController::~TeamController() = default;

// The listeners for replies are registered before the windows exist, yet handlers such as onTeam()
// and onBoard() use those windows without a null check. The whole of init() therefore has to
// finish before the socket delivers a team message.
void TeamController::init() {
    detailedInfoView_ = makeScaled<DetailedInfoView>();
    listenToBus();
    listenToReplies();
    teamView_ = make<TeamView>();
    listenTo(*teamView_);
    teamRecruitView_ = makeScaled<TeamRecruitView>();
    listenTo(*teamRecruitView_);
    teamRecruit2View_ = makeScaled<TeamRecruit2View>();
    listenTo(*teamRecruit2View_);
    teamNewView_ = makeScaled<TeamNewView>();
    listenTo(*teamNewView_);
    teamNewView_->addEventListener(EventName::SHOW_RECRUIT_VIEW, this, &TeamController::showRecruitView);
    dispatcher.addEventListener(EventName::SHOW_UI_SQUAD, this, [this] { teamNewView_->togglePop(); });
}

void TeamController::listenToBus() {
    // The bus event carries only a player id, so the recruit type is passed as 0, which apply()
    // reads as not given.
    dispatcher.addEventListener(EventName::CCMD_24002, this, [this](int id) { apply(id, 0); });
    dispatcher.addEventListener(EventName::CCMD_24006, this, &TeamController::invite);
    dispatcher.addEventListener(EventName::CCMD_24016, this, [](int id) { send(24016, CCMD24016{id}); });
    dispatcher.addEventListener(EventName::CCMD_24013, this, [](int id) { send(24013, CCMD24013{id}); });
    dispatcher.addEventListener(EventName::CCMD_24009, this, [](int id) { send(24009, CCMD24009{id}); });
    dispatcher.addEventListener(EventName::AUTO_JOIN_TEAM, this, [this] {
        // Asks for the opposite of the present setting. The model is left alone until reply 24052
        // brings the value that holds, so the two cannot drift apart if the server refuses.
        send(24052, CCMD24052{static_cast<Int8>(_model.autoJoinTeam() ? 0 : 1)});
    });
    dispatcher.addEventListener(EventName::ENTER_DUNGEON, this, &TeamController::enterDungeon);
    dispatcher.addEventListener(EventName::TEAM_RECRUIT, this, &TeamController::openBoard);
    dispatcher.addEventListener(TeamModel::CCMD_24005, this, &TeamController::leave);
    dispatcher.addEventListener(TeamModel::CCMD_24009, this, [](int id) { send(24009, CCMD24009{id}); });
}

// Hooks up one window. Every team window gets the same set, so a request may be moved from one
// window to another without touching the controller; a new kind of request has to be added here to
// be heard from any of them.
void TeamController::listenTo(EventDispatcher& window) {
    window.addEventListener(TeamModel::CCMD_24000, this, &TeamController::create);
    window.addEventListener(TeamModel::CCMD_24001, this, [] { send(24001); });
    window.addEventListener(TeamModel::CCMD_24004, this, &TeamController::answerApplication);
    window.addEventListener(TeamModel::CCMD_24005, this, &TeamController::leave);
    window.addEventListener(TeamModel::CCMD_24008, this, &TeamController::answerInvitation);
    window.addEventListener(TeamModel::CCMD_24009, this, [](int id) { send(24009, CCMD24009{id}); });
    window.addEventListener(TeamModel::CCMD_24013, this, [](int id) { send(24013, CCMD24013{id}); });
    window.addEventListener(TeamModel::CCMD_24014, this,
                            [](const std::string& name) { send(24014, CCMD24014{name}); });
    window.addEventListener(TeamModel::CCMD_24018, this, [] { send(24018, CCMD24018{}); });
    window.addEventListener(TeamModel::CCMD_24050, this, &TeamController::postRecruit);
    window.addEventListener(TeamModel::CCMD_24051, this, [] { send(24051, CCMD24051{}); });
}

// Binds each command number to its handler. A reply has the number of the request it answers,
// while numbers such as 24010 or 24011 are pushes that come without a request from here.
void TeamController::listenToReplies() {
    auto& socket = CustomSocket::getInstance();
    socket.addCmdListener(24000, this, &TeamController::onCreate);
    socket.addCmdListener(24001, this, &TeamController::onDissolve);
    socket.addCmdListener(24002, this, &TeamController::onApply);
    socket.addCmdListener(24003, this, &TeamController::onApplication);
    socket.addCmdListener(24004, this, &TeamController::onAnswerApplication);
    socket.addCmdListener(24005, this, &TeamController::onLeave);
    socket.addCmdListener(24006, this, &TeamController::onInvite);
    socket.addCmdListener(24007, this, &TeamController::onInvitation);
    socket.addCmdListener(24008, this, &TeamController::onAnswerInvitation);
    socket.addCmdListener(24009, this, &TeamController::onKick);
    socket.addCmdListener(24010, this, &TeamController::onTeam);
    socket.addCmdListener(24011, this, &TeamController::onMemberLeft);
    socket.addCmdListener(24012, this, &TeamController::onLeaderChanged);
    socket.addCmdListener(24013, this, &TeamController::onHandOver);
    socket.addCmdListener(24014, this, &TeamController::onRename);
    // A new name is shown nowhere.
    socket.addCmdListener(24015, this, [](const SCMD24015& /*push*/) {});
    socket.addCmdListener(24016, this, &TeamController::onDetail);
    socket.addCmdListener(24017, this, &TeamController::onDissolved);
    socket.addCmdListener(24018, this, &TeamController::onTeamList);
    socket.addCmdListener(24020, this, &TeamController::onRoll);
    socket.addCmdListener(24021, this, &TeamController::onMateStatus);
    socket.addCmdListener(24022, this, &TeamController::onMatePosition);
    socket.addCmdListener(24023, this, &TeamController::onMateOnline);
    socket.addCmdListener(24024, this, &TeamController::onIntimacy);
    socket.addCmdListener(24025, this, &TeamController::onBoard);
    socket.addCmdListener(24026, this, &TeamController::onSignUp);
    socket.addCmdListener(24027, this, &TeamController::onWithdraw);
    socket.addCmdListener(24028, this, &TeamController::onBroadcast);
    socket.addCmdListener(24029, this, &TeamController::onGather);
    socket.addCmdListener(24030, this, &TeamController::onDungeonMade);
    socket.addCmdListener(24031, this, &TeamController::onFollow);
    socket.addCmdListener(24050, this, &TeamController::onRecruitPosted);
    socket.addCmdListener(24051, this, &TeamController::onRecruitBoard);
    socket.addCmdListener(24052, this, &TeamController::onAutoJoin);
}

void TeamController::setTeam(int value) {
    // The flag is 1 in a team and 0 outside one. invite() tests it to decide whether a team has to
    // be made first, so each way into or out of a team must keep it up to date.
    ownRole().team = value;
}

void TeamController::applyBuff(int level) {
    RoleController::getInstance().addIntimacyBuff(kBuffId, level);
}

// Making, joining and leaving

void TeamController::create(const TeamCreation& order) {
    send(24000, CCMD24000{static_cast<Int8>(order.autoJoin ? 1 : 0), static_cast<Int16>(order.recruit)});
}

// The new team's first member is put together from the own role here, so the list has its leader
// at once. A later onTeam() push clears the list and fills it from the server's data.
void TeamController::onCreate(const SCMD24000& reply) {
    if (reply.a_state == kSuccess) {
        const PlayerBaseVo& own = ownRole();
        const auto self = make<TeamUserVO>();
        self->id = own.id;
        self->name = own.name();
        self->level = own.lev();
        self->attack = own.attackType();
        self->state = TeamMemberStates::TEAMLEADER;
        self->camps = own.realm;
        self->professional = own.career;
        self->gangName = own.bangName().empty() ? "无帮会" : own.bangName();
        self->curHp = static_cast<std::uint32_t>(own.hp());
        self->curMp = static_cast<std::uint32_t>(own.mp());
        self->maxHp = static_cast<std::uint32_t>(own.maxHp());
        self->maxMp = static_cast<std::uint32_t>(own.maxMp());
        self->online = true;
        self->isLive = true;
        setTeam(1);
        _model.addUser(self);
        _model.setAutoJoinTeam(reply.c_autoJoin != 0);
        Message::show("创建队伍成功");
        // An invitation made without a team has been waiting for this reply, since it can only go
        // out once the team exists.
        if (_isInvite) {
            send(24006, CCMD24006{_invitePlayerId, static_cast<Int16>(recruit24006)});
        }
    } else {
        toastResult(kCreateResults, reply.a_state);
    }
    // Cleared after a failure too; otherwise the next team created by hand would send out the old
    // invitation.
    _isInvite = false;
    _invitePlayerId = 0;
}

void TeamController::onDissolve(const SCMD24001& reply) {
    Alert::show(reply.state == kSuccess ? "解散队伍成功！" : "解散队伍失败！");
}

// Asks to join a team, and does nothing while ServerGymkManager reports the own player as
// shielded. A nonzero recruit type is kept in recruit24002, and the message takes its type from
// there.
void TeamController::apply(int id, int recruit) {
    if (ServerGymkManager::getInstance().shielded()) {
        return;
    }
    if (recruit != 0) {
        recruit24002 = recruit;
    }
    send(24002, CCMD24002{id, static_cast<Int16>(recruit24002)});
}

void TeamController::onApply(const SCMD24002& reply) {
    if (reply.state == kSuccess) {
        // Only the flag is set. The members arrive with the onTeam() push, which is also what
        // fills the model.
        setTeam(1);
    }
    raiseSystemMessage(textOfCode(kApplyResults, reply.state));
}

void TeamController::onApplication(const SCMD24003& push) {
    // A nonzero type means the applicant came by a recruit post. Such a request is put as a direct
    // question and never enters the application list; the plain ones are listed and shown as a
    // flying icon.
    if (push.f_type != 0) {
        const TeamAnswer accept{.id = push.a_id, .type = TeamResults::kAccept};
        // The answer is built now and captured by value, because the question may be put long
        // after the push is gone. The names are escaped since another player chose them and the
        // text may be read as markup.
        askOfAnotherPlayer(fmt::format("{0}，通过【{1}】的队友招募，向您发出入队申请，是否同意请求？",
                                       text::escapeMarkup(push.e_name), recruitName(push.f_type)),
                           Callback<>(this, [this, accept] { answerApplication(accept); }));
        return;
    }
    const auto applicant = make<TeamUserVO>();
    applicant->id = push.a_id;
    applicant->level = push.b_level;
    applicant->professional = push.c_professional;
    applicant->name = push.e_name;
    applicant->camps = push.d_camps;
    _model.addApplicationUser(applicant);
    teamView_->showFlyIcon({.type = TeamNotice::kApplication,
                            .id = push.a_id,
                            .name = push.e_name,
                            .level = push.b_level,
                            .professional = push.c_professional});
}

void TeamController::answerApplication(const TeamAnswer& answer) {
    send(24004, CCMD24004{static_cast<Int16>(answer.type), answer.id});
    // The entry goes as soon as the answer is sent, whether it was yes or no, so the same
    // application cannot be answered twice from the list. The server's result only leads to a
    // message.
    _model.removeApplicationUserById(answer.id);
}

void TeamController::onAnswerApplication(const SCMD24004& reply) {
    if (reply.state != kSuccess) {
        toast(textOfCode(kAnswerApplicationResults, reply.state, "请求者已下线"));
    }
}

void TeamController::invite(const TeamInvitation& invitation) {
    if (ServerGymkManager::getInstance().shielded()) {
        return;
    }
    // The recruit type is optional here: both an absent one and 0 leave recruit24006 unchanged.
    if (invitation.recruit && *invitation.recruit != 0) {
        recruit24006 = *invitation.recruit;
    }
    // Without a team the invitation takes two steps: create() asks for a team with automatic
    // joining on, and the player's id is held until onCreate() sends the invitation. With a team
    // it goes out directly.
    if (ownRole().team != 1) {
        create({.autoJoin = true, .recruit = recruit24006});
        _isInvite = true;
        _invitePlayerId = invitation.id;
    } else {
        send(24006, CCMD24006{invitation.id, static_cast<Int16>(recruit24006)});
    }
}

void TeamController::onInvite(const SCMD24006& reply) {
    // The invitation is on its way: the one who sent it hears so, and the answer comes later.
    toast(reply.state == kSuccess ? "组队邀请已发送" : textOfCode(kInviteResults, reply.state));
}

void TeamController::onInvitation(const SCMD24007& push) {
    // The same split as for applications: a recruit type leads to a question, no type to a flying
    // icon. Saying no to the question sends nothing, as only the yes has a callback.
    if (push.e_type != 0) {
        const TeamAnswer accept{.id = push.a_id, .type = TeamResults::kAccept};
        askOfAnotherPlayer(fmt::format("队长{0}，通过【{1}】的队友招募，向您发出组队邀请，是否同意组队？",
                                       text::escapeMarkup(push.b_name), recruitName(push.e_type)),
                           Callback<>(this, [this, accept] { answerInvitation(accept); }));
        return;
    }
    teamView_->showFlyIcon({.type = TeamNotice::kInvitation,
                            .id = push.a_id,
                            .name = push.b_name,
                            .level = push.c_level,
                            .teamName = push.d_teamName});
}

// The message takes the id first and the type second, the reverse of the answer to an application.
void TeamController::answerInvitation(const TeamAnswer& answer) {
    send(24008, CCMD24008{answer.id, static_cast<Int16>(answer.type)});
}

void TeamController::onAnswerInvitation(const SCMD24008& reply) {
    if (reply.state == kSuccess) {
        setTeam(1);
    } else {
        toastResult(kAnswerInvitationResults, reply.state);
    }
}

void TeamController::leave() {
    send(24005);
}

// Leaving changes nothing until the server agrees, because it may refuse, for instance inside the
// tower. On success the flag, the buff, the member list and the automatic joining setting are all
// reset together.
void TeamController::onLeave(const SCMD24005& reply) {
    constexpr int kInTower = 2;
    if (reply.state == kSuccess) {
        Message::show("离开队伍成功");
        setTeam(0);
        applyBuff(0);
        _model.removeUserById(ownRole().id);
        _model.dispose();
        _model.setAutoJoinTeam(false);
    } else if (reply.state == kInTower) {
        Message::show("您在诛魔阵中，无法中途离开队伍");
    } else {
        Message::show("离开队伍失败！");
    }
}

void TeamController::onKick(const SCMD24009& reply) {
    if (reply.state != kSuccess) {
        toast(textOfCode(kKickResults, reply.state, "踢出失败！"));
    }
}

void TeamController::onHandOver(const SCMD24013& reply) {
    Message::show(reply.state == kSuccess ? "委任成功" : "委任失败");
}

void TeamController::onRename(const SCMD24014& reply) {
    if (reply.state != kSuccess) {
        toast(textOfCode(kRenameResults, reply.state, "不是队长，无法更改！"));
    }
}

void TeamController::onTeamList(const SCMD24018& reply) {
    _model.setTeamInfoList(reply.a_list);
}

// The frames are made on first use and then kept, so every caller shares one container. The
// reference returned is to the member itself.
const Ref<TeammateFrames>& TeamController::teammateContainer() {
    if (!teammates_) {
        teammates_ = make<TeammateContainer>();
    }
    return teammates_;
}

void TeamController::onDetail(const SCMD24016& reply) {
    // The reply works as a switch: with the window open it closes it and drops the data, so seeing
    // another player's details takes a second request.
    if (detailedInfoView_->isPop()) {
        detailedInfoView_->setIsPop(false);
        return;
    }
    detailedInfoView_->setDetaileInfo(
        {.id = reply.a_id, .count = reply.b_count, .name = reply.c_name, .teamName = reply.d_teamName});
    detailedInfoView_->setIsPop(true);
}

// What the server tells the members

void TeamController::onTeam(const SCMD24010& push) {
    teamView_->setTeamName(push.b_teamName);
    const int ownId = ownRole().id;
    // Each member's node has its own intimacy list, and only the one in the own player's node
    // tells how close the others are to them. It is therefore found before the loop. If the own
    // node is missing, the list stays empty and every mate gets 0.
    const auto own = std::ranges::find(push.d_members, ownId, &MemberNode::a_id);
    const std::vector<IntimacyNode> ownIntimacy =
        own != push.d_members.end() ? own->m_intimacy : std::vector<IntimacyNode>{};
    _model.removeAllUsers();
    setTeam(1);
    int buff = 0;
    for (const MemberNode& node : push.d_members) {
        // A node with level 0 is not made into a member at all, so it neither appears in the list
        // nor counts for the buff.
        if (node.b_level == 0) {
            continue;
        }
        const auto user = make<TeamUserVO>();
        user->id = node.a_id;
        user->name = node.f_name;
        user->level = node.b_level;
        user->professional = node.c_professional;
        // There is no separate online field: a camp of 0 stands for a member who is offline.
        user->online = node.d_camps != 0;
        user->camps = node.d_camps;
        user->isLive = node.g_state != 0;
        user->curHp = static_cast<std::uint32_t>(node.h_curHp);
        user->maxHp = static_cast<std::uint32_t>(node.i_maxHp);
        user->curMp = static_cast<std::uint32_t>(node.j_curMp);
        user->maxMp = static_cast<std::uint32_t>(node.k_maxMp);
        user->sex = node.l_sex;
        if (node.a_id != ownId) {
            const auto found = std::ranges::find_if(
                ownIntimacy, [&node](const IntimacyNode& each) { return each.a_id == node.a_id; });
            user->intimacy = found != ownIntimacy.end() ? static_cast<int>(found->b_intimacy) : 0;
        }
        // The push names the leader by id, so exactly the member with that id gets the leader's
        // state.
        user->state = node.a_id == push.a_id ? TeamMemberStates::TEAMLEADER : TeamMemberStates::MEMBER;
        // addUser() comes first in the condition because it has to run for every member; the other
        // tests only decide about the buff. A member it turns down does not count.
        if (_model.addUser(user) && user->online && user->id != ownId) {
            buff = std::max(buff, user->intimacy);
        }
    }
    applyBuff(buff);
}

// The common end for being removed and for a dissolved team: flag, members and buff go together,
// so that no buff outlives the team.
void TeamController::endMembership() {
    setTeam(0);
    _model.removeAllUsers();
    applyBuff(0);
}

void TeamController::onMemberLeft(const SCMD24011& push) {
    // The push goes to the one who is gone as well. The own id means the own player was put out,
    // and there is then no list left to patch.
    if (push.id == ownRole().id) {
        endMembership();
        raiseSystemMessage("您已经被踢出队伍！");
        return;
    }
    // The removed member is handed back, which is the last chance to get the name for the message.
    // An id that is not in the list passes without a word.
    if (const Ref<TeamUserVO> gone = _model.removeUserById(push.id)) {
        const std::string words = fmt::format("{}离开了队伍！", text::escapeMarkup(gone->name));
        raiseSystemMessage(words);
        dispatcher.dispatchEvent(EventName::MESSAGE, {words});
    }
    applyBuff(highestIntimacy(_model.getAllUsers(), [](const TeamUserVO& /*any*/) { return true; }));
}

void TeamController::onLeaderChanged(const SCMD24012& push) {
    _model.setLeaderId(push.a_id);
    _model.setAutoJoinTeam(push.b_autoJoin != 0);
}

void TeamController::onDissolved() {
    endMembership();
}

void TeamController::onRoll(const SCMD24020& push) {
    std::string words;
    for (const DotInfo& roll : push.d_list) {
        // One line for each roll, in the order the server lists them, followed after the loop by
        // the line with the winner. Player names are escaped because they stand inside font tags.
        words += fmt::format("<font color='#ffff00'>玩家 {0} </font><font color='#ffffff'>点数：{1}</font>\n",
                             text::escapeMarkup(roll.a_name), static_cast<int>(roll.b_dot));
    }
    // An unknown template, or a quality past the list, is shown white under its number.
    const Ref<GoodsBasic> goods = GoodsListManage::getInstance().getBasicGood(push.c_goodsId);
    const std::string colour =
        goods ? GoodsTables::qualityColor(goods->color) : std::string(GoodsTables::COLOR_LIST[0]);
    const std::string name = goods ? goods->goods_name : std::to_string(push.c_goodsId);
    words +=
        fmt::format("<font color='#ffff00'>玩家 {0}</font><font color='#ffffff'>获得了 <font color='{1}'>{2}"
                    "</font></font>",
                    text::escapeMarkup(push.a_name), colour, text::escapeMarkup(name));
    dispatcher.dispatchEvent(EventName::MESSAGE, {words});
    // The team reads the rolls and who took the drop in the system channel.
    dispatcher.dispatchEvent(ChatEvent::SYSTEM_TIP, words);
}

void TeamController::onMateStatus(const SCMD24021& push) {
    const Ref<TeamUserVO> mate = _model.getUserById(push.a_id);
    // Values for the own player are ignored here, and so is a mate not in the list, which can
    // happen if the push overtakes the member list.
    if (!mate || mate->id == ownRole().id) {
        return;
    }
    mate->isLive = push.b_isLive != 0;
    mate->level = push.c_level;
    mate->curHp = static_cast<std::uint32_t>(push.d_curHp);
    mate->maxHp = static_cast<std::uint32_t>(push.e_maxHp);
    mate->curMp = static_cast<std::uint32_t>(push.f_curMp);
    mate->maxMp = static_cast<std::uint32_t>(push.g_maxMp);
    // The fields are written first and the model is told once at the end, so whoever listens sees
    // the complete new state.
    _model.setChangeMateInfo(mate);
}

void TeamController::onMatePosition(const SCMD24022& push) {
    SceneManager::getInstance().teamMateMove(push.a_id, push.d_sceneId, push.b_x, push.c_y);
}

void TeamController::onMateOnline(const SCMD24023& push) {
    // A copy of the list, but of references: setting online on a member below changes the very
    // object the model holds.
    const TeamModel::Users users = _model.getAllUsers();
    const int ownId = ownRole().id;
    int buff = 0;
    if (push.a_online == SCMD24023::kOnline) {
        for (const Ref<TeamUserVO>& user : users) {
            if (user->id == push.b_id) {
                user->online = true;
                Message::show(fmt::format("{}回到了队伍中！", text::escapeMarkup(user->name)));
            }
        }
        // The buff is worked out after the flag has changed, so a mate who has just come back
        // already counts for it.
        buff = highestIntimacy(users,
                               [ownId](const TeamUserVO& user) { return user.online && user.id != ownId; });
    } else {
        for (const Ref<TeamUserVO>& user : users) {
            if (user->id == push.b_id) {
                user->online = false;
            }
        }
        buff = highestIntimacy(users, [ownId, &push](const TeamUserVO& user) {
            return user.online && user.id != ownId && user.id != push.b_id;
        });
    }
    applyBuff(buff);
    // Sent for coming back as well as for going, so a listener has to read the member's online
    // flag to tell which it was.
    dispatcher.dispatchEvent(TeamModel::TEAMMATE_LEAVE, push.b_id);
}

void TeamController::onIntimacy(const SCMD24024& push) {
    for (const IntimacyNode& node : push.a_inti) {
        // Intimacy with players who are not in the team may be in the push too; those entries are
        // passed over.
        if (const Ref<TeamUserVO> mate = _model.getUserById(node.a_id)) {
            mate->intimacy = node.b_intimacy;
            _model.setUpdateIntimacyInfo(mate);
        }
    }
}

// The dungeon recruit board and the leader's calls

void TeamController::openBoard(int recruit) {
    // Set before the window opens, since the board's requests and onBoard() take the recruit type
    // from the model.
    _model.recruit = recruit;
    teamRecruit2View_->setIsPop(true);
}

// Decides between going in directly and opening the board. Id 21005 is of kind 1005, above 1000,
// and 20911 of kind 911 is on the direct list, so both enter at once; id 940 opens the board on
// type 7.
void TeamController::enterDungeon(int id) {
    const int kind = id % kSceneKinds;
    if (kind > kBoardless || std::ranges::find(kDirectDungeons, kind) != std::end(kDirectDungeons)) {
        dispatcher.dispatchEvent(EventName::ENTRANCE_FB, id);
        return;
    }
    const auto found = std::ranges::find(kBoardDungeons, id, &std::pair<int, int>::first);
    openBoard(found != std::end(kBoardDungeons) ? found->second : _model.recruit);
}

void TeamController::onBoard(const SCMD24025& reply) {
    dispatcher.dispatchEvent(EventName::TEAM_REGIST_CHANGE, reply);
    dispatcher.dispatchEvent(EventName::TEAM_ALL_CHANGE, {reply, _model.recruit});
    // Picks the leader the window will apply to: the first team open to automatic joining, else
    // the first team at all, else 0. With teams 11 (closed) and 12 (open) it picks 12.
    const auto open = std::ranges::find(
        reply.b_allTeam, 1, [](const SCMDAllTeam& team) { return static_cast<int>(team.e_autoTeam); });
    int& target = teamRecruit2View_->autoLeaderId;
    if (open != reply.b_allTeam.end()) {
        target = open->a_id;
    } else {
        target = reply.b_allTeam.empty() ? 0 : static_cast<int>(reply.b_allTeam.front().a_id);
    }
    const int ownId = ownRole().id;
    // 0 means the own player is among those signed up, 1 that they are not. The event carries that
    // value to the button, and the field goes back to 1 right after, so it says nothing between
    // two replies.
    registState = std::ranges::any_of(reply.c_haveRegist,
                                      [ownId](const SCMDHaveRegist& player) { return player.a_id == ownId; })
                      ? 0
                      : 1;
    dispatcher.dispatchEvent(EventName::BTN_REGIST_CHANGE, registState);
    registState = 1;
}

void TeamController::onSignUp(const SCMD24026& reply) {
    if (reply.b_result == kSuccess) {
        // The reply has no new list, so the board is asked for again; its answer runs through
        // onBoard() and refreshes teams and button. Withdrawing does the same.
        send(24025, CCMD24025{static_cast<Int16>(_model.recruit)});
    }
}

void TeamController::onWithdraw(const SCMD24027& reply) {
    if (reply.b_result == kSuccess) {
        send(24025, CCMD24025{static_cast<Int16>(_model.recruit)});
    }
}

void TeamController::onBroadcast(const SCMD24028& reply) {
    if (reply.a_result == SCMD24028::kLevelTooLow) {
        Message::show("您的等级不足，不能使用该功能的招募公告");
    }
}

void TeamController::onGather(const SCMD24029& push) {
    // The state and id are copied out of the push, as the yes may come much later. Only a yes
    // sends the answer.
    const CCMD24032 answer{push.b_state, push.c_id};
    askOfAnotherPlayer(fmt::format("队长{0}，通过【{1}】的队员集合，向您放出集合邀请，是否前往？",
                                   text::escapeMarkup(push.d_leaderName), recruitName(push.a_type)),
                       Callback<>(this, [answer] { send(24032, answer); }));
}

void TeamController::askOfAnotherPlayer(std::string question, Callback<> yes) {
    // Another player's question comes unasked: it waits behind a talk or a counting prompt and is asked then,
    // once however often it came meanwhile. The server weighs the answer.
    if (std::ranges::find(waitingQuestions_, question) != waitingQuestions_.end()) {
        return;
    }
    waitingQuestions_.push_back(question);
    afterTheTalk({this, [this, question = std::move(question), yes = std::move(yes)] {
                      // Taken off the list just before it is shown, so the same question can be
                      // asked again later. The full text is the key: two leaders calling for the
                      // same thing are two questions.
                      std::erase(waitingQuestions_, question);
                      Alert::show(question, "", Alert::kYesNo, yes);
                  }});
}

void TeamController::dropDungeonCall() {
    if (tempIcon_) {
        // Also one still in flight, which would otherwise land with its old scene.
        NotificationsManager::getInstance().removeNotification(tempIcon_);
        // With the reference emptied a second call does nothing, so callers need not check whether
        // a call is up.
        tempIcon_.reset();
    }
}

void TeamController::onDungeonMade(const SCMD24030& push) {
    // At most one dungeon call stands at a time: a newer one takes the place of the older.
    dropDungeonCall();
    const int mapId = push.a_id;
    tempIcon_ = make<FBrequestNotification>(
        mapId, NotificationCallback(
                   this, [this, mapId](const Ref<INotification>&) { acceptTeamNotification(mapId); }));
    NotificationsManager::getInstance().addFSTNotify(tempIcon_);
}

// Yes asks the server to follow and leaves the icon up, since onFollow() decides by the result
// whether it goes. No removes it at once.
void TeamController::acceptTeamNotification(int mapId) {
    Alert::show("队长已经成功创建副本，是否进入副本", "队长提示", Alert::kYesNo,
                Callback<>(this, [mapId] { send(24031, CCMD24031{mapId}); }),
                Callback<>(this, [this] { dropDungeonCall(); }));
}

void TeamController::onFollow(const SCMD24031& reply) {
    if (reply.b_scucced == kSuccess) {
        dispatcher.dispatchEvent(EventName::ENTRANCE_FB, static_cast<int>(reply.a_id));
    } else {
        toastResult(kFollowResults, reply.b_scucced);
    }
    // Tested after success and refusal alike, as the list holds 1 too. A passing hindrance such as
    // 10, being in combat, is not in it: the icon stays and the player can try again.
    if (std::ranges::find(kCallEnding, static_cast<int>(reply.b_scucced)) != std::end(kCallEnding)) {
        dropDungeonCall();
    }
}

void TeamController::onAutoJoin(const SCMD24052& reply) {
    _model.setAutoJoinTeam(reply.b_autoJoin != 0);
}

// The recruit blackboard

void TeamController::showRecruitView() {
    // Opens only and never closes, unlike the squad event, which toggles its window.
    if (!teamRecruitView_->isPop()) {
        teamRecruitView_->setIsPop(true);
    }
}

void TeamController::postRecruit(const BlackBordCondition& post) {
    send(24050, CCMD24050{static_cast<Int8>(post.condition1), static_cast<Int8>(post.condition2),
                          static_cast<Int8>(post.condition3), static_cast<Int8>(post.minLev),
                          static_cast<Int8>(post.maxLev)});
}

// A posted entry is not added here; the whole board is fetched again, so the list shows it as the
// server has it. Results other than these two pass silently.
void TeamController::onRecruitPosted(const SCMD24050& reply) {
    if (reply.a_succed == SCMD24050::kPosted) {
        send(24051, CCMD24051{});
    } else if (reply.a_succed == SCMD24050::kNotLeader) {
        toast("您已经有队伍且不是队长，不允许招募");
    }
}

void TeamController::onRecruitBoard(const SCMD24051& reply) {
    std::vector<BlackbordListNodeVo> posts;
    posts.reserve(reply.a_list.size());
    for (const ConveneInfoNode& node : reply.a_list) {
        posts.push_back({.id = node.a_id,
                         .name = node.b_name,
                         .isLeader = node.c_isleader == 1,
                         .condition1 = node.d_condition1,
                         .condition2 = node.e_condition2,
                         .condition3 = node.f_condition3,
                         .minLev = node.g_minLev,
                         .maxLev = node.h_maxLev,
                         .career = node.i_career,
                         .level = node.j_level,
                         .sex = node.k_sex});
    }
    // The converted list replaces the model's old one as a whole and is moved in, so posts must
    // not be used after this.
    _model.setRecruitUserList(std::move(posts));
}

} // namespace korivan
