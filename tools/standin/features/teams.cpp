// Teams of up to five, kept across the players of the server. A bot in the scene joins the team it is invited
// to at once, and takes in whoever applies to it, so that one player can try a team alone. Those already in a
// team are told who joins it, and the battlefield, where each fights for the camp it is given, has no teams.
#include "standin/features/teams.hpp"
#include "base/text.hpp"
#include "game/chat/records.hpp"
#include "game/map/SceneCommon.hpp"
#include "game/sync/records.hpp"
#include "game/teams/records.hpp"
#include "standin/GameServer.hpp"
#include "standin/Handlers.hpp"
#include "standin/features/battlefield.hpp"
#include "standin/features/escort.hpp"
#include "standin/features/role.hpp"
#include "standin/features/scene.hpp"
#include "standin/world/World.hpp"

#include <algorithm>
#include <climits>
#include <map>
#include <set>

namespace korivan::standin {
namespace {

constexpr int kDone = 1;
constexpr std::size_t kMostMembers = 5;
constexpr int kFirstDungeon = 900;
constexpr int kSceneKinds = 10000;
constexpr int kBroadcastLevel = 20;
constexpr std::size_t kLongestName = 14;

struct Mate {
    int id = 0;
    /// Null for a bot, whose looks are kept here.
    Role* role = nullptr;
    SCMD12003 bot{};
    /// The scene where the bot strolls.
    int botScene = 0;
};

struct Team {
    int leader = 0;
    std::string name;
    bool autoJoin = true;
    int type = 0;
    std::int64_t madeAt = 0;
    std::vector<Mate> mates;

    bool holds(int id) const {
        return std::ranges::any_of(mates, [id](const Mate& mate) { return mate.id == id; });
    }
    bool isFull() const { return mates.size() >= kMostMembers; }
};

/// `server.state<Teams>()`.
struct Teams {
    std::map<int, Team> byId;
    std::map<int, int> teamOf;
    /// Invitee: the leaders who invited them.
    std::map<int, std::set<int>> invitations;
    /// Leader: who applied, with the recruit type of the application.
    std::map<int, std::set<int>> applications;
    /// Recruit type: who signed up, in order.
    std::map<int, std::vector<int>> signUps;
    /// Realm: the blackboard's posts, one a player, in the order first posted.
    std::map<int, std::vector<ConveneInfoNode>> posts;
    /// A bot in a team: the scene where it strolls, whose players see its team mark.
    std::map<int, int> botScenes;

    Team* find(int memberId) {
        const auto found = teamOf.find(memberId);
        return found != teamOf.end() ? &byId.at(found->second) : nullptr;
    }
};

Teams& teamsOf(GameServer& server) {
    return server.state<Teams>();
}

bool isDungeon(int sceneId) {
    return sceneId % kSceneKinds >= kFirstDungeon;
}

MemberNode nodeOf(const Mate& mate, const Team& team) {
    MemberNode node;
    node.a_id = mate.id;
    if (mate.role != nullptr) {
        const SCMD13001& record = mate.role->record;
        node.b_level = record.j_level;
        node.c_professional = record.m_career;
        node.d_camps = mate.role->isOnline() ? std::max<int>(1, record.z0_zhenying) : 0;
        node.f_name = record.n_name;
        node.g_state = record.e_hp > 0 ? 1 : 0;
        node.h_curHp = record.e_hp;
        node.i_maxHp = record.f_hp_lim;
        node.j_curMp = record.g_mp;
        node.k_maxMp = record.h_mp_lim;
        node.l_sex = static_cast<int>(record.i_sex);
    } else {
        node.b_level = mate.bot.h_lev;
        node.c_professional = mate.bot.i_career;
        node.d_camps = std::max<int>(1, mate.bot.q_tribes);
        node.f_name = mate.bot.j_name;
        node.g_state = 1;
        node.h_curHp = node.i_maxHp = mate.bot.f_hp_lim;
        node.j_curMp = node.k_maxMp = mate.bot.g_mp_lim;
        node.l_sex = mate.bot.o_sex;
    }
    for (const Mate& other : team.mates) {
        if (other.id != mate.id) {
            // Those who have been together longer are closer.
            node.m_intimacy.push_back({other.id, 10 * static_cast<int>(team.mates.size())});
        }
    }
    return node;
}

void tellMembers(const Team& team, int command, RecordView notice = {}, int except = 0) {
    for (const Mate& mate : team.mates) {
        if (mate.role != nullptr && mate.id != except && mate.role->isOnline()) {
            mate.role->push(command, notice);
        }
    }
}

/// The team mark over a player's head: 0 for none, 1 for a leader, and any other for a member, which the
/// clients keep off their lists of players without a team.
Int8 teamMarkOf(Teams& teams, int id) {
    constexpr Int8 kLeader = 1;
    constexpr Int8 kMember = 2;
    const Team* team = teams.find(id);
    if (team == nullptr) {
        return 0;
    }
    return team->leader == id ? kLeader : kMember;
}

/// A bot in a team is no player without a team to those around it, who would otherwise list it so and invite
/// it again; those who come later read the mark in its record.
void showBotTeamMark(GameServer& server, int id) {
    Teams& teams = teamsOf(server);
    const auto scene = teams.botScenes.find(id);
    if (scene == teams.botScenes.end()) {
        return;
    }
    const int sceneId = scene->second;
    const Int8 mark = teamMarkOf(teams, id);
    if (mark == 0) {
        teams.botScenes.erase(scene);
    }
    auto& bots = server.state<World>().zone(sceneId).bots;
    if (const auto bot = bots.find(id); bot != bots.end()) {
        bot->second.record.p_isTeamLeader = mark;
    }
    tellThoseWhoSee(server, sceneId, id, 12018, SCMD12018{id, mark});
}

/// Those who see the player learn whether it leads a team, follows one or neither, and those who come to see
/// it later read the mark in its record.
void showTeamMark(GameServer& server, int id) {
    Role* role = server.findRole(id);
    if (role == nullptr) {
        showBotTeamMark(server, id);
        return;
    }
    const Int8 mark = teamMarkOf(teamsOf(server), id);
    role->teamMark = mark;
    if (role->isOnline()) {
        tellThoseWhoSee(*role, 12018, SCMD12018{id, mark});
    }
}

void pushTeam(const Team& team) {
    SCMD24010 push{.a_id = team.leader, .b_teamName = team.name, .c_type = static_cast<Int16>(team.type)};
    for (const Mate& mate : team.mates) {
        push.d_members.push_back(nodeOf(mate, team));
    }
    tellMembers(team, 24010, push);
}

SCMD24018 teamListOf(GameServer& server);

/// Every player in the game is sent the teams as they are now, as one asks for them, so that a team list
/// open or opened again holds no team that has gone and no count that has changed.
void tellTeamLists(GameServer& server) {
    server.broadcast(24018, teamListOf(server));
}

Team& makeTeam(GameServer& server, const Mate& leader, bool autoJoin, int type) {
    Teams& teams = teamsOf(server);
    const int id = server.newId();
    Team& team = teams.byId[id];
    team.leader = leader.id;
    team.name = (leader.role != nullptr ? leader.role->name() : leader.bot.j_name) + "的队伍";
    team.autoJoin = autoJoin;
    team.type = type;
    team.madeAt = server.now();
    team.mates.push_back(leader);
    teams.teamOf[leader.id] = id;
    if (leader.role == nullptr) {
        teams.botScenes[leader.id] = leader.botScene;
    }
    showTeamMark(server, leader.id);
    for (auto& [kind, players] : teams.signUps) {
        std::erase(players, leader.id);
    }
    return team;
}

bool isInTheField(const Role& role) {
    return baseSceneId(role.sceneId()) == kBattlefieldScene;
}

/// A fighter of the battlefield cannot take a place in a team, by whatever road it tries; it is told so.
void refuseTheField(Role& role) {
    role.push(11081, SCMD11081{"战场状态不能组队"});
}

void join(GameServer& server, Team& team, const Mate& mate) {
    Teams& teams = teamsOf(server);
    team.mates.push_back(mate);
    teams.teamOf[mate.id] = teams.teamOf.at(team.leader);
    for (auto& [kind, players] : teams.signUps) {
        std::erase(players, mate.id);
    }
    if (mate.role == nullptr) {
        teams.botScenes[mate.id] = mate.botScene;
    }
    showTeamMark(server, mate.id);
    pushTeam(team);
    // The list alone says nothing of who came, however they came: a bot that took the invitation at once, a
    // player who said yes, an applicant let in.
    const std::string name = mate.role != nullptr ? mate.role->name() : mate.bot.j_name;
    tellMembers(team, 11081, SCMD11081{text::escapeMarkup(name) + "加入了队伍！"}, mate.id);
    tellTeamLists(server);
}

/// A player who is in the game; one who has left it stays in the team, as offline, and may come back to it.
bool isOnlinePlayer(const Mate& mate) {
    return mate.role != nullptr && mate.role->isOnline();
}

/// A leader who has left the team or the game hands it to the first of the others in the game.
void handOnTheLead(GameServer& server, Team& team, int leaving) {
    const auto heir = std::ranges::find_if(
        team.mates, [leaving](const Mate& mate) { return mate.id != leaving && isOnlinePlayer(mate); });
    if (team.leader != leaving || heir == team.mates.end()) {
        return;
    }
    Teams& teams = teamsOf(server);
    teams.applications.erase(team.leader);
    team.leader = heir->id;
    showTeamMark(server, leaving);
    showTeamMark(server, team.leader);
    tellMembers(team, 24012, SCMD24012{team.leader, static_cast<Int8>(team.autoJoin ? 1 : 0)});
}

/// Whoever is left is told, and sent the team as it is now; a team with no player left in the game is gone,
/// and those who have left the game with it find themselves in no team when they come back.
void takeOut(GameServer& server, Team& team, int id) {
    Teams& teams = teamsOf(server);
    std::erase_if(team.mates, [id](const Mate& mate) { return mate.id == id; });
    teams.teamOf.erase(id);
    if (std::ranges::none_of(team.mates, isOnlinePlayer)) {
        const std::vector<Mate> rest = team.mates;
        for (const Mate& mate : rest) {
            teams.teamOf.erase(mate.id);
        }
        teams.applications.erase(team.leader);
        showTeamMark(server, id);
        for (const Mate& mate : rest) {
            showTeamMark(server, mate.id);
        }
        teams.byId.erase(
            std::ranges::find_if(teams.byId, [&team](const auto& each) { return &each.second == &team; }));
        tellTeamLists(server);
        return;
    }
    tellMembers(team, 24011, SCMD24011{id});
    showTeamMark(server, id);
    if (team.leader == id) {
        const auto heir = std::ranges::find_if(team.mates, isOnlinePlayer);
        teams.applications.erase(id);
        team.leader = heir->id;
        showTeamMark(server, team.leader);
        tellMembers(team, 24012, SCMD24012{team.leader, static_cast<Int8>(team.autoJoin ? 1 : 0)});
    }
    pushTeam(team);
    tellTeamLists(server);
}

const Bot* botOf(Role& role, int id) {
    const auto& bots = zoneOf(role).bots;
    const auto found = bots.find(id);
    return found != bots.end() ? &found->second : nullptr;
}

void create(Request& request, const CCMD24000& order) {
    constexpr int kInTeam = 2;
    constexpr int kInTheField = 5;
    Team* own = teamsOf(request.server).find(request.role.id());
    if (own != nullptr) {
        request.reply(SCMD24000{.a_state = kInTeam});
        return;
    }
    if (isInTheField(request.role)) {
        request.reply(SCMD24000{.a_state = kInTheField});
        return;
    }
    Team& team =
        makeTeam(request.server, {request.role.id(), &request.role}, order.b_autoJoin != 0, order.c_type);
    request.reply(SCMD24000{kDone, team.name, static_cast<Int8>(team.autoJoin ? 1 : 0)});
    pushTeam(team);
    tellTeamLists(request.server);
}

void dissolve(Request& request) {
    constexpr int kFailed = 0;
    Teams& teams = teamsOf(request.server);
    Team* team = teams.find(request.role.id());
    if (team == nullptr || team->leader != request.role.id()) {
        request.reply(SCMD24001{kFailed});
        return;
    }
    tellMembers(*team, 24017, {}, request.role.id());
    for (const Mate& mate : team->mates) {
        teams.teamOf.erase(mate.id);
        showTeamMark(request.server, mate.id);
    }
    teams.applications.erase(team->leader);
    std::erase_if(teams.byId, [team](const auto& each) { return &each.second == team; });
    request.reply(SCMD24001{kDone});
    tellTeamLists(request.server);
}

void apply(Request& request, const CCMD24002& order) {
    constexpr int kFull = 2;
    constexpr int kGone = 3;
    constexpr int kInTeam = 4;
    constexpr int kInDungeon = 6;
    Role& role = request.role;
    Teams& teams = teamsOf(request.server);
    if (teams.find(role.id()) != nullptr) {
        request.reply(SCMD24002{kInTeam});
        return;
    }
    if (isDungeon(role.sceneId())) {
        request.reply(SCMD24002{kInDungeon});
        return;
    }
    if (isInTheField(role)) {
        // No answer of the application's own names the field.
        refuseTheField(role);
        return;
    }
    Team* team = teams.find(order.a_id);
    if (team == nullptr) {
        if (const Bot* bot = botOf(role, order.a_id)) {
            Team& made =
                makeTeam(request.server, {.id = order.a_id, .bot = bot->record, .botScene = role.sceneId()},
                         true, order.b_type);
            request.reply(SCMD24002{kDone});
            join(request.server, made, {role.id(), &role});
        } else {
            request.reply(SCMD24002{kGone});
        }
        return;
    }
    Role* leader = request.server.findRole(team->leader);
    if (team->isFull()) {
        request.reply(SCMD24002{kFull});
    } else if (team->autoJoin || leader == nullptr) {
        request.reply(SCMD24002{kDone});
        join(request.server, *team, {role.id(), &role});
    } else {
        teams.applications[team->leader].insert(role.id());
        leader->push(24003, SCMD24003{role.id(), role.level(), role.record.m_career, role.record.z0_zhenying,
                                      role.name(), order.b_type});
    }
}

void answerApplication(Request& request, const CCMD24004& order) {
    constexpr int kOffline = 0;
    constexpr int kJoinedOther = 2;
    constexpr int kNotLeader = 3;
    constexpr int kNoTeam = 4;
    Teams& teams = teamsOf(request.server);
    Team* team = teams.find(request.role.id());
    Role* applicant = request.server.findRole(order.b_request_id);
    if (team == nullptr) {
        request.reply(SCMD24004{kNoTeam});
    } else if (team->leader != request.role.id()) {
        request.reply(SCMD24004{kNotLeader});
    } else if (teams.applications[team->leader].erase(order.b_request_id) == 0 || applicant == nullptr ||
               !applicant->isOnline()) {
        request.reply(SCMD24004{kOffline});
    } else if (teams.find(applicant->id()) != nullptr) {
        request.reply(SCMD24004{kJoinedOther});
    } else if (order.a_type == TeamResults::kAccept && isInTheField(*applicant)) {
        // Gone into the field since applying.
        request.reply(SCMD24004{kDone});
        refuseTheField(*applicant);
    } else if (order.a_type != TeamResults::kAccept) {
        request.reply(SCMD24004{kDone});
        applicant->push(24002, SCMD24002{0});
    } else if (team->isFull()) {
        request.reply(SCMD24004{kDone});
        applicant->push(24002, SCMD24002{2});
    } else {
        request.reply(SCMD24004{kDone});
        applicant->push(24002, SCMD24002{kDone});
        join(request.server, *team, {applicant->id(), applicant});
    }
}

void leave(Request& request) {
    constexpr int kFailed = 0;
    constexpr int kInTeamTower = 2;
    constexpr int kTeamTower = 999;
    Team* team = teamsOf(request.server).find(request.role.id());
    if (team == nullptr) {
        request.reply(SCMD24005{kFailed});
        return;
    }
    // The team tower keeps its team together until the run is left.
    if (baseSceneId(request.role.sceneId()) == kTeamTower) {
        request.reply(SCMD24005{kInTeamTower});
        return;
    }
    request.reply(SCMD24005{kDone});
    takeOut(request.server, *team, request.role.id());
}

void invite(Request& request, const CCMD24006& order) {
    constexpr int kInOther = 2;
    constexpr int kFull = 3;
    constexpr int kNotLeader = 4;
    constexpr int kOffline = 5;
    constexpr int kNoTeam = 6;
    constexpr int kInDungeon = 7;
    constexpr int kSelf = 8;
    constexpr int kGuestInTheField = 11;
    Role& role = request.role;
    Teams& teams = teamsOf(request.server);
    Team* team = teams.find(role.id());
    Role* guest = request.server.findRole(order.a_id);
    if (team == nullptr) {
        request.reply(SCMD24006{kNoTeam});
    } else if (team->leader != role.id()) {
        request.reply(SCMD24006{kNotLeader});
    } else if (order.a_id == role.id()) {
        request.reply(SCMD24006{kSelf});
    } else if (isDungeon(role.sceneId())) {
        request.reply(SCMD24006{kInDungeon});
    } else if (team->isFull()) {
        request.reply(SCMD24006{kFull});
    } else if (teams.find(order.a_id) != nullptr) {
        request.reply(SCMD24006{kInOther});
    } else if (guest != nullptr && guest->isOnline() && isInTheField(*guest)) {
        request.reply(SCMD24006{kGuestInTheField});
    } else if (const Bot* bot = botOf(role, order.a_id)) {
        request.reply(SCMD24006{kDone});
        join(request.server, *team, {.id = order.a_id, .bot = bot->record, .botScene = role.sceneId()});
    } else if (guest == nullptr || !guest->isOnline()) {
        request.reply(SCMD24006{kOffline});
    } else {
        request.reply(SCMD24006{kDone});
        teams.invitations[guest->id()].insert(role.id());
        guest->push(24007, SCMD24007{role.id(), role.name(), static_cast<Int8>(role.level()), team->name,
                                     order.b_type});
    }
}

void answerInvitation(Request& request, const CCMD24008& order) {
    constexpr int kFull = 0;
    constexpr int kGone = 2;
    constexpr int kInDungeon = 3;
    Teams& teams = teamsOf(request.server);
    const bool invited = teams.invitations[request.role.id()].erase(order.a_id) > 0;
    Team* team = teams.find(order.a_id);
    if (order.b_type != TeamResults::kAccept) {
        // A refusal is not answered; the leader who asked is told of it.
        if (Role* const leader = request.server.findRole(order.a_id);
            invited && leader != nullptr && leader->isOnline()) {
            leader->push(11081, SCMD11081{text::escapeMarkup(request.role.name()) + "拒绝了您的组队邀请"});
        }
        return;
    }
    if (isInTheField(request.role)) {
        // Invited before going into the field.
        refuseTheField(request.role);
        return;
    }
    const Role* const leader = request.server.findRole(order.a_id);
    // A leader who has left the game leads nobody in: the invitation has gone with him.
    if (!invited || team == nullptr || team->leader != order.a_id || leader == nullptr ||
        !leader->isOnline() || teams.find(request.role.id()) != nullptr) {
        request.reply(SCMD24008{kGone});
    } else if (team->isFull()) {
        request.reply(SCMD24008{kFull});
    } else if (isDungeon(leader->sceneId())) {
        request.reply(SCMD24008{kInDungeon});
    } else {
        request.reply(SCMD24008{kDone});
        join(request.server, *team, {request.role.id(), &request.role});
    }
}

void kick(Request& request, const CCMD24009& order) {
    constexpr int kFailed = 0;
    constexpr int kNotLeader = 2;
    constexpr int kSelf = 3;
    constexpr int kInDungeon = 4;
    Team* team = teamsOf(request.server).find(request.role.id());
    if (team == nullptr || !team->holds(order.id)) {
        request.reply(SCMD24009{kFailed});
    } else if (team->leader != request.role.id()) {
        request.reply(SCMD24009{kNotLeader});
    } else if (order.id == request.role.id()) {
        request.reply(SCMD24009{kSelf});
    } else if (isDungeon(request.role.sceneId())) {
        request.reply(SCMD24009{kInDungeon});
    } else {
        request.reply(SCMD24009{kDone});
        if (Role* kicked = request.server.findRole(order.id); kicked != nullptr && kicked->isOnline()) {
            kicked->push(24011, SCMD24011{order.id});
        }
        takeOut(request.server, *team, order.id);
    }
}

void handOver(Request& request, const CCMD24013& order) {
    constexpr int kFailed = 0;
    Team* team = teamsOf(request.server).find(request.role.id());
    Role* heir = request.server.findRole(order.id);
    if (team == nullptr || team->leader != request.role.id() || !team->holds(order.id) || heir == nullptr ||
        order.id == request.role.id()) {
        request.reply(SCMD24013{kFailed});
        return;
    }
    request.reply(SCMD24013{kDone});
    Teams& teams = teamsOf(request.server);
    teams.applications.erase(team->leader);
    const int former = team->leader;
    team->leader = order.id;
    showTeamMark(request.server, former);
    showTeamMark(request.server, team->leader);
    tellMembers(*team, 24012, SCMD24012{team->leader, static_cast<Int8>(team->autoJoin ? 1 : 0)});
    tellTeamLists(request.server);
}

void rename(Request& request, const CCMD24014& order) {
    constexpr int kNotLeader = 0;
    constexpr int kBadLength = 2;
    Team* team = teamsOf(request.server).find(request.role.id());
    if (team == nullptr || team->leader != request.role.id()) {
        request.reply(SCMD24014{kNotLeader});
    } else if (order.teamName.empty() || order.teamName.size() > kLongestName * 3) {
        request.reply(SCMD24014{kBadLength});
    } else {
        team->name = order.teamName;
        request.reply(SCMD24014{kDone});
        tellMembers(*team, 24015, SCMD24015{team->name});
    }
}

void detail(Request& request, const CCMD24016& order) {
    SCMD24016 brief{.a_id = order.id};
    if (Team* team = teamsOf(request.server).find(order.id)) {
        const auto leader =
            std::ranges::find_if(team->mates, [team](const Mate& mate) { return mate.id == team->leader; });
        brief.b_count = static_cast<int>(team->mates.size());
        brief.c_name = nodeOf(*leader, *team).f_name;
        brief.d_teamName = team->name;
        brief.e_autoJoin = team->autoJoin ? 1 : 0;
    }
    request.reply(brief);
}

SCMD24018 teamListOf(GameServer& server) {
    SCMD24018 list;
    for (const auto& [id, team] : teamsOf(server).byId) {
        const auto leader =
            std::ranges::find_if(team.mates, [&team](const Mate& mate) { return mate.id == team.leader; });
        const MemberNode node = nodeOf(*leader, team);
        list.a_list.push_back({team.leader, node.f_name, node.b_level, static_cast<Int8>(node.c_professional),
                               node.d_camps, static_cast<Int8>(team.mates.size()),
                               static_cast<Int8>(team.autoJoin ? 1 : 0)});
    }
    return list;
}

void teamList(Request& request) {
    request.reply(teamListOf(request.server));
}

SCMD24025 boardOf(GameServer& server, int type) {
    Teams& teams = teamsOf(server);
    SCMD24025 board{.a_type = static_cast<Int16>(type)};
    for (const auto& [id, team] : teams.byId) {
        if (team.type != type) {
            continue;
        }
        const auto leader =
            std::ranges::find_if(team.mates, [&team](const Mate& mate) { return mate.id == team.leader; });
        const MemberNode node = nodeOf(*leader, team);
        board.b_allTeam.push_back(
            {team.leader, node.f_name, node.b_level, static_cast<Int8>(team.mates.size()),
             static_cast<Int8>(team.autoJoin ? 1 : 0), static_cast<Int32>(team.madeAt / 1000)});
    }
    for (const int id : teams.signUps[type]) {
        if (Role* player = server.findRole(id)) {
            board.c_haveRegist.push_back({id, player->name(), player->level(), player->record.m_career});
        }
    }
    return board;
}

/// A leader who opens the board of a recruit type, or broadcasts or gathers on it, recruits for that type:
/// the team is listed there, wherever it was formed, and those who look for a team of that type find it.
void recruitsFor(Request& request, int type) {
    constexpr int kFirstType = 1;
    constexpr int kLastType = 9;
    Team* team = teamsOf(request.server).find(request.role.id());
    if (team != nullptr && team->leader == request.role.id() && type >= kFirstType && type <= kLastType) {
        team->type = type;
    }
}

void signUp(Request& request, const CCMD24026& order) {
    constexpr int kInTeam = 2;
    Teams& teams = teamsOf(request.server);
    if (teams.find(request.role.id()) != nullptr) {
        request.reply(SCMD24026{order.a_type, kInTeam});
        return;
    }
    auto& players = teams.signUps[order.a_type];
    if (std::ranges::find(players, request.role.id()) == players.end()) {
        players.push_back(request.role.id());
    }
    request.reply(SCMD24026{order.a_type, kDone});
}

void withdraw(Request& request, const CCMD24027& order) {
    std::erase(teamsOf(request.server).signUps[order.a_type], request.role.id());
    request.reply(SCMD24027{order.a_type, kDone});
}

void broadcastRecruit(Request& request, const CCMD24028& order) {
    constexpr int kNoTeam = 0;
    constexpr int kTooLow = 2;
    if (request.role.level() < kBroadcastLevel) {
        request.reply(SCMD24028{kTooLow});
    } else {
        recruitsFor(request, order.a_type);
        request.reply(
            SCMD24028{teamsOf(request.server).find(request.role.id()) != nullptr ? kDone : kNoTeam});
    }
}

void gather(Request& request, const CCMD24029& order) {
    Team* team = teamsOf(request.server).find(request.role.id());
    if (team == nullptr || team->leader != request.role.id()) {
        return;
    }
    recruitsFor(request, order.a_type);
    tellMembers(*team, 24029, SCMD24029{order.a_type, 1, request.role.sceneId(), request.role.name()},
                request.role.id());
}

void answerGather(Request& request, const CCMD24032& order) {
    Team* team = teamsOf(request.server).find(request.role.id());
    Role* leader = team != nullptr ? request.server.findRole(team->leader) : nullptr;
    const bool follows = leader != nullptr && leader->sceneId() == order.b_id && !isDungeon(order.b_id);
    if (follows) {
        moveToScene(request.role, order.b_id, TilePoint{leader->record.b_x, leader->record.c_y});
    }
    request.reply(SCMD24032{static_cast<Int8>(follows ? kDone : 0)});
}

void follow(Request& request, const CCMD24031& order) {
    constexpr int kWrongScene = 2;
    constexpr int kNoTeam = 3;
    constexpr int kInDungeon = 31;
    Team* team = teamsOf(request.server).find(request.role.id());
    Role* leader = team != nullptr ? request.server.findRole(team->leader) : nullptr;
    if (leader == nullptr) {
        request.reply(SCMD24031{order.a_id, kNoTeam});
    } else if (baseSceneId(leader->sceneId()) != baseSceneId(order.a_id)) {
        request.reply(SCMD24031{order.a_id, kWrongScene});
    } else if (isDungeon(request.role.sceneId())) {
        request.reply(SCMD24031{order.a_id, kInDungeon});
    } else if (isEscorting(request.role)) {
        request.reply(SCMD24031{order.a_id, kTransferWhileEscorting});
    } else {
        // The call names the dungeon; the member is let into the leader's own instance of it.
        request.reply(SCMD24031{leader->sceneId(), kDone});
    }
}

void switchAutoJoin(Request& request, const CCMD24052& order) {
    Team* team = teamsOf(request.server).find(request.role.id());
    if (team == nullptr || team->leader != request.role.id()) {
        request.reply(SCMD24052{0, 0});
        return;
    }
    team->autoJoin = order.a_freetoTeam != 0;
    request.reply(SCMD24052{kDone, static_cast<Int8>(team->autoJoin ? 1 : 0)});
    tellTeamLists(request.server);
}

/// A member who does not lead may not post; a leader or a player alone posts, replacing an earlier post.
void postRecruit(Request& request, const CCMD24050& order) {
    constexpr int kNotLeader = 2;
    Teams& teams = teamsOf(request.server);
    Role& role = request.role;
    const Team* team = teams.find(role.id());
    if (team != nullptr && team->leader != role.id()) {
        request.reply(SCMD24050{kNotLeader});
        return;
    }
    ConveneInfoNode post{.a_id = role.id(),
                         .b_name = role.name(),
                         .c_isleader = static_cast<Int8>(team != nullptr ? 1 : 0),
                         .d_condition1 = order.a_condition1,
                         .e_condition2 = order.b_condition2,
                         .f_condition3 = order.c_condition3,
                         .g_minLev = order.d_minlev,
                         .h_maxLev = order.e_maxlev,
                         .i_career = static_cast<Int8>(role.record.m_career),
                         .j_level = static_cast<Int8>(std::min<int>(role.level(), INT8_MAX)),
                         .k_sex = static_cast<Int8>(role.record.i_sex)};
    auto& board = teams.posts[role.record.z0_zhenying];
    const auto held = std::ranges::find(board, role.id(), &ConveneInfoNode::a_id);
    if (held != board.end()) {
        *held = std::move(post);
    } else {
        board.push_back(std::move(post));
    }
    request.reply(SCMD24050{kDone});
}

/// The one who arrives sees the marks of the team players around, and they see its own.
void showTeamMarksOnArrival(Role& role) {
    Teams& teams = teamsOf(role.server);
    for (const auto& [id, team] : teams.byId) {
        for (const Mate& mate : team.mates) {
            if (mate.role != nullptr && mate.role != &role && mate.role->sceneId() == role.sceneId()) {
                role.push(12018, SCMD12018{mate.id, teamMarkOf(teams, mate.id)});
            }
        }
    }
    if (teams.find(role.id()) != nullptr) {
        showTeamMark(role.server, role.id());
    }
}

void arrived(const RoleArrived& news) {
    Role& role = news.role;
    showTeamMarksOnArrival(role);
    Team* team = teamsOf(role.server).find(role.id());
    if (team == nullptr) {
        return;
    }
    tellMembers(*team, 24022, SCMD24022{role.id(), role.record.b_x, role.record.c_y, role.sceneId()},
                role.id());
    if (team->leader == role.id() && isDungeon(role.sceneId())) {
        // The call names the dungeon, as its icon tells the kind of dungeon by its id, not the instance.
        tellMembers(*team, 24030, SCMD24030{baseSceneId(role.sceneId())}, role.id());
    }
}

void cameOrWent(Role& role, bool online) {
    Team* team = teamsOf(role.server).find(role.id());
    if (team == nullptr) {
        return;
    }
    // A player who leaves a team with nobody else in the game leaves no team behind for anyone to join.
    const bool othersIn = std::ranges::any_of(
        team->mates, [&role](const Mate& mate) { return mate.role != &role && isOnlinePlayer(mate); });
    if (!online && !othersIn) {
        takeOut(role.server, *team, role.id());
        return;
    }
    tellMembers(*team, 24023, SCMD24023{static_cast<Int8>(online ? 1 : 0), role.id()}, role.id());
    if (!online) {
        // A team is not left without a leader in the game, who alone may invite, take in and send away.
        handOnTheLead(role.server, *team, role.id());
    }
    pushTeam(*team);
    tellTeamLists(role.server);
}

/// A member who gains a level is listed at it on every member's side, its own as well, which only the whole
/// team rewrites.
void levelled(const RoleLevelled& news) {
    if (const Team* team = teamsOf(news.role.server).find(news.role.id())) {
        pushTeam(*team);
        tellTeamLists(news.role.server);
    }
}

const Feature kTeams("teams", [](Handlers& handlers) {
    handlers.on<CCMD24000>(create);
    handlers.on(24001, dissolve);
    handlers.on<CCMD24002>(apply);
    handlers.on<CCMD24004>(answerApplication);
    handlers.on(24005, leave);
    handlers.on<CCMD24006>(invite);
    handlers.on<CCMD24008>(answerInvitation);
    handlers.on<CCMD24009>(kick);
    handlers.on<CCMD24013>(handOver);
    handlers.on<CCMD24014>(rename);
    handlers.on<CCMD24016>(detail);
    handlers.on(24018, teamList);
    handlers.on<CCMD24025>([](Request& request, const CCMD24025& order) {
        recruitsFor(request, order.a_type);
        request.reply(boardOf(request.server, order.a_type));
    });
    handlers.on<CCMD24026>(signUp);
    handlers.on<CCMD24027>(withdraw);
    handlers.on<CCMD24028>(broadcastRecruit);
    handlers.on<CCMD24029>(gather);
    handlers.on<CCMD24031>(follow);
    handlers.on<CCMD24032>(answerGather);
    handlers.on<CCMD24052>(switchAutoJoin);
    handlers.on<CCMD24050>(postRecruit);
    handlers.on(24051, [](Request& request) {
        request.reply(SCMD24051{teamsOf(request.server).posts[request.role.record.z0_zhenying]});
    });
    handlers.hear<RoleArrived>(arrived);
    handlers.hear<RoleEntered>([](const RoleEntered& news) { cameOrWent(news.role, true); });
    handlers.hear<RoleLeft>([](const RoleLeft& news) { cameOrWent(news.role, false); });
    handlers.hear<RoleLevelled>(levelled);
});

} // namespace

std::vector<Role*> teammatesOf(Role& role) {
    std::vector<Role*> others;
    if (const Team* team = teamsOf(role.server).find(role.id())) {
        for (const Mate& mate : team->mates) {
            if (mate.id != role.id()) {
                others.push_back(mate.role);
            }
        }
    }
    return others;
}

bool isInTeam(Role& role) {
    return teamsOf(role.server).find(role.id()) != nullptr;
}

bool leadsTeam(Role& role) {
    const Team* team = teamsOf(role.server).find(role.id());
    return team != nullptr && team->leader == role.id();
}

} // namespace korivan::standin
