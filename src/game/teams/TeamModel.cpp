/*
 * Keeps the members, applicants, team list and recruit posts in memory and announces changes to
 * them through events raised on the model itself. A store is always changed before its event goes
 * out, so a listener that reads back sees the new state. Members and applicants lie in separate
 * vectors, both searched by id through the same two helpers. The dungeon and no-team queries read
 * the current scene instead of these stores.
 */
#include "game/teams/TeamModel.hpp"

#include "game/map/SceneManager.hpp"
#include "game/role/PlayerBaseVo.hpp"
#include "game/role/ownRole.hpp"

#include <algorithm>
#include <utility>

namespace korivan {
namespace {

constexpr int kSceneKinds = 10000;
constexpr int kDungeons[] = {901, 911, 920, 930, 940, 950, 961};
constexpr int kFirstTower = 1001;
constexpr int kLastTower = 1030;
constexpr int kFirstSkyTower = 1046;
constexpr int kLastSkyTower = 1065;

} // namespace

Ref<TeamUserVO> TeamModel::find(const Users& users, int id) {
    const auto found = std::ranges::find(users, id, &TeamUserVO::id);
    return found != users.end() ? *found : nullptr;
}

Ref<TeamUserVO> TeamModel::take(Users& users, int id) {
    const auto found = std::ranges::find(users, id, &TeamUserVO::id);
    if (found == users.end()) {
        return nullptr;
    }
    // Copied out first, because the erase destroys the vector's own reference and invalidates the
    // iterator.
    Ref<TeamUserVO> user = *found;
    users.erase(found);
    return user;
}

bool TeamModel::addUser(const Ref<TeamUserVO>& user) {
    if (find(users_, user->id)) {
        return false;
    }
    users_.push_back(user);
    dispatchEvent(ADD_USER);
    return true;
}

Ref<TeamUserVO> TeamModel::removeUserById(int id) {
    Ref<TeamUserVO> user = take(users_, id);
    if (user) {
        // The event carries the record itself, since a lookup by id no longer finds it; an unknown
        // id raises nothing and returns null.
        dispatchEvent(REMOVE_USER, user);
    }
    return user;
}

TeamModel::Users TeamModel::removeAllUsers() {
    Users users = std::move(users_);
    // A moved-from vector has no guaranteed content, so it is cleared before listeners can read
    // it.
    users_.clear();
    dispatchEvent(REMOVE_USER_ALL);
    return users;
}

Ref<TeamUserVO> TeamModel::getUserById(int id) const {
    return find(users_, id);
}

int TeamModel::getLeaderState(int id) const {
    const Ref<TeamUserVO> user = find(users_, id);
    return user ? user->state : TeamMemberStates::NEUTRAL;
}

// Overwrites the state of every member, so the former leader is demoted in the same pass: with
// members 5, 7 and 9, id 7 gives 1, 0, 1. An id nobody holds leaves the team without a leader.
void TeamModel::setLeaderId(int id) {
    for (const Ref<TeamUserVO>& user : users_) {
        user->state = user->id == id ? TeamMemberStates::TEAMLEADER : TeamMemberStates::MEMBER;
    }
    dispatchEvent(ADD_USER);
}

void TeamModel::addApplicationUser(const Ref<TeamUserVO>& user) {
    if (find(applicants_, user->id)) {
        return;
    }
    applicants_.push_back(user);
    dispatchEvent(ADD_APPLICATION_USER, user);
}

void TeamModel::removeApplicationUserById(int id) {
    if (const Ref<TeamUserVO> user = take(applicants_, id)) {
        dispatchEvent(REMOVE_APPLICATION_USER, user);
    }
}

void TeamModel::removeAllApplicationList() {
    applicants_.clear();
    // Listeners get a null record here, even if the list was already empty, and must check before
    // reading it.
    dispatchEvent(REMOVE_APPLICATION_USER, Ref<TeamUserVO>{});
}

void TeamModel::dispose() {
    removeAllApplicationList();
    removeAllUsers();
}

void TeamModel::setTeamInfoList(std::vector<TeamInfoNode> list) {
    teamInfoList_ = std::move(list);
    dispatchEvent(UPDATE_TEAM_LIST);
}

void TeamModel::setChangeMateInfo(const Ref<TeamUserVO>& user) {
    changeMateInfo_ = user;
    dispatchEvent(MATE_INFO_UPDATE);
}

void TeamModel::setUpdateIntimacyInfo(const Ref<TeamUserVO>& user) {
    updateIntimacyInfo_ = user;
    dispatchEvent(UPDATE_INTIMACY_INFO);
}

void TeamModel::setAutoJoinTeam(bool value) {
    // Setting the same value again stays silent, unlike the other setters here.
    if (autoJoinTeam_ != value) {
        autoJoinTeam_ = value;
        dispatchEvent(AUTO_JOIN_TEAM_CHANGE);
    }
}

std::vector<Ref<PlayerBaseVo>> TeamModel::noTeamUserList() const {
    std::vector<Ref<PlayerBaseVo>> players;
    const int ownId = ownRole().id;
    for (const auto& [id, player] : SceneManager::getInstance().playerDic()) {
        if (player && player->isLeader() == 0 && player->id != ownId) {
            players.push_back(player);
        }
    }
    return players;
}

bool TeamModel::isTeamDungeon(int sceneId) {
    // Only the last four digits count: 20911 gives 911, which is listed, while 21031 gives 1031,
    // which falls between the two inclusive ranges.
    const int kind = sceneId % kSceneKinds;
    return std::ranges::find(kDungeons, kind) != std::end(kDungeons) ||
           (kind >= kFirstTower && kind <= kLastTower) || (kind >= kFirstSkyTower && kind <= kLastSkyTower);
}

std::string TeamModel::getLeaveFBStr() const {
    return isTeamDungeon(SceneManager::getInstance().currentId) ? "退出队伍后将会退出副本，是否退出队伍？"
                                                                : "是否真的要退出队伍？";
}

void TeamModel::setRecruitUserList(std::vector<BlackbordListNodeVo> list) {
    recruitUserList_ = std::move(list);
    dispatchEvent(RECRUIT_USER_LIST_UPDATE);
}

void TeamModel::setSeachrecruitUserList(std::vector<BlackbordListNodeVo> list) {
    seachrecruitUserList_ = std::move(list);
    dispatchEvent(SEARCH_RECRUIT_USER_LIST_UPDATE);
}

void TeamModel::seachBlackBordCondition(const BlackBordCondition& criteria) {
    // Before the first board, earlier results stay and no event is raised; an empty board does
    // replace them with an empty result.
    if (!recruitUserList_) {
        return;
    }
    std::vector<BlackbordListNodeVo> kept;
    // Filters the whole board each time, so a search never narrows the previous one.
    for (const BlackbordListNodeVo& post : *recruitUserList_) {
        if (post.condition1 == criteria.condition1 && post.condition2 == criteria.condition2 &&
            (post.condition3 == 1 || post.condition3 == criteria.condition3) &&
            criteria.minLev >= post.minLev && criteria.maxLev <= post.maxLev) {
            kept.push_back(post);
        }
    }
    setSeachrecruitUserList(std::move(kept));
}

} // namespace korivan
