/*
 * Keeps the four relation lists in display order and tells listeners when one has changed. Server
 * records are copied into the lists, sorted, and then announced by the list's own event, so a
 * listener finds the list already in order. Lookups by id or name are linear searches through
 * shared templates. friendOnline is kept by hand beside the friend list, so whatever changes that
 * list's online states must adjust it too.
 */
#include "game/friends/FriendModel.hpp"

#include "game/friends/records.hpp"
#include "game/role/RoleManager.hpp"

#include <algorithm>

namespace korivan {
namespace {

// Expects online to be 0 or 1. Offline level 50, online 30 and online 40 come out as online 40,
// online 30, offline 50. The stable sort leaves equals in their earlier order.
template <typename Vo>
void sortByPresence(std::vector<Vo>& list) {
    std::ranges::stable_sort(list, [](const Vo& a, const Vo& b) {
        if (a.online != b.online) {
            return a.online == 1;
        }
        return a.level > b.level;
    });
}

template <typename Vo>
auto byId(std::vector<Vo>& list, int id) {
    return std::ranges::find(list, id, &Vo::id);
}

// Gives the first exact match, or null. The pointer leads into the vector, so it must not be kept
// across a change or a new sort of that list.
template <typename Vo>
const Vo* byName(const std::vector<Vo>& list, std::string_view name) {
    const auto found = std::ranges::find(list, name, &Vo::name);
    return found == list.end() ? nullptr : &*found;
}

// Removes the first match alone. The result lets callers raise an event only when something went.
template <typename Vo>
bool erase(std::vector<Vo>& list, int id) {
    const auto found = byId(list, id);
    if (found == list.end()) {
        return false;
    }
    list.erase(found);
    return true;
}

template <typename Vo>
bool contains(const std::vector<Vo>& list, int id) {
    return std::ranges::find(list, id, &Vo::id) != list.end();
}

} // namespace

std::string BlackVo::professionalName() const {
    return professional >= 1 && professional <= 5 ? RoleManager::careerName(professional) : std::string{};
}

void FriendModel::setFriendList(const std::vector<SCMDFriend>& entries) {
    friendList_.clear();
    // The list and the count restart together; a count carried over would add the online friends
    // twice.
    friendOnline = 0;
    for (const SCMDFriend& entry : entries) {
        // The server's intimacy of 0 is stored as 1, while other values are kept.
        friendList_.push_back({.id = entry.b_id,
                               .name = entry.f_name,
                               .level = entry.c_level,
                               .professional = entry.e_professional,
                               .online = entry.a_online,
                               .sex = entry.d_sex,
                               .num = entry.g_num,
                               .intimacy = entry.h_intimacy == 0 ? 1 : static_cast<int>(entry.h_intimacy),
                               .vip = entry.i_vip});
        if (entry.a_online == 1) {
            ++friendOnline;
        }
    }
    sortByPresence(friendList_);
    dispatchEvent(UPDATE_FRIEND);
}

bool FriendModel::hasFriend(int id) const {
    return contains(friendList_, id);
}

bool FriendModel::hasFriendName(std::string_view name) const {
    return findFriend(name) != nullptr;
}

const FriendVo* FriendModel::findFriend(std::string_view name) const {
    return byName(friendList_, name);
}

void FriendModel::delFriend(int id) {
    const auto found = byId(friendList_, id);
    if (found == friendList_.end()) {
        return;
    }
    // Has to come before the erase, which invalidates the iterator.
    if (found->online == 1) {
        --friendOnline;
    }
    friendList_.erase(found);
    dispatchEvent(UPDATE_FRIEND);
}

void FriendModel::changeFriendOnline(int id, int type) {
    const auto found = byId(friendList_, id);
    if (found == friendList_.end()) {
        return;
    }
    // Anything but 0 becomes 1, because the sort and the count take 1 as online.
    const int online = type == 0 ? 0 : 1;
    // A repeated notice leaves the count alone; without this test, two logins in a row would count
    // one friend twice.
    if (found->online != online) {
        friendOnline += online == 1 ? 1 : -1;
    }
    found->online = online;
    // Sorting moves the entries, so found no longer points to this friend afterwards.
    refreshFriendList();
}

void FriendModel::refreshFriendList() {
    sortByPresence(friendList_);
    dispatchEvent(UPDATE_FRIEND);
}

void FriendModel::setBlackList(const std::vector<SCMDBlack>& entries) {
    blackList_.clear();
    for (const SCMDBlack& entry : entries) {
        // Filled by position, in the order of BlackVo's fields. Most are ints, so reordering them
        // there would mix up values without a compile error.
        blackList_.push_back({entry.a_id, entry.e_name, entry.b_level, entry.d_professional, entry.c_sex,
                              entry.f_num, entry.g_vip});
    }
    // The empty braces choose the default comparison, which is ascending.
    std::ranges::stable_sort(blackList_, {}, &BlackVo::level);
    dispatchEvent(UPDATE_BLACK);
}

bool FriendModel::hasBlack(int id) const {
    return contains(blackList_, id);
}

bool FriendModel::hasBlackName(std::string_view name) const {
    return findBlack(name) != nullptr;
}

const BlackVo* FriendModel::findBlack(std::string_view name) const {
    return byName(blackList_, name);
}

void FriendModel::delBlack(int id) {
    if (erase(blackList_, id)) {
        dispatchEvent(UPDATE_BLACK);
    }
}

void FriendModel::setEnemyList(const std::vector<SCMDEnemy>& entries) {
    enemyList_.clear();
    for (const SCMDEnemy& entry : entries) {
        enemyList_.push_back({.id = entry.b_id,
                              .name = entry.f_name,
                              .level = entry.c_level,
                              .professional = entry.e_professional,
                              .sex = entry.d_sex,
                              .online = entry.a_online,
                              .num = entry.g_num,
                              .vip = entry.h_vip});
    }
    sortByPresence(enemyList_);
    dispatchEvent(UPDATE_ENEMY);
}

bool FriendModel::hasEnemy(int id) const {
    return contains(enemyList_, id);
}

bool FriendModel::hasEnemyName(std::string_view name) const {
    return findEnemy(name) != nullptr;
}

const EnemyVo* FriendModel::findEnemy(std::string_view name) const {
    return byName(enemyList_, name);
}

void FriendModel::delEnemy(int id) {
    if (erase(enemyList_, id)) {
        dispatchEvent(UPDATE_ENEMY);
    }
}

void FriendModel::changeEnemyOnline(int id, int type) {
    const auto found = byId(enemyList_, id);
    if (found == enemyList_.end()) {
        return;
    }
    // Enemies have no online counter, so the state is simply overwritten.
    found->online = type == 0 ? 0 : 1;
    sortByPresence(enemyList_);
    dispatchEvent(UPDATE_ENEMY);
}

void FriendModel::addStranger(const SCMD14013& record) {
    // The first record wins: a later one does not renew the stored level or name.
    if (hasStranger(record.a_id)) {
        return;
    }
    strangerList_.push_back(
        {record.a_id, record.e_name, record.b_level, record.d_professional, record.c_sex, record.f_vip});
    // A newcomer is appended first, so the stable sort puts it behind strangers of the same level.
    std::ranges::stable_sort(strangerList_, std::greater(), &StrangerVo::level);
    dispatchEvent(UPDATE_STRANGER);
}

bool FriendModel::hasStranger(int id) const {
    return contains(strangerList_, id);
}

const StrangerVo* FriendModel::findStranger(std::string_view name) const {
    return byName(strangerList_, name);
}

void FriendModel::delStranger(int id) {
    // An unknown id raises no event, so callers may pass a player who was never listed.
    if (erase(strangerList_, id)) {
        dispatchEvent(UPDATE_STRANGER);
    }
}

} // namespace korivan
