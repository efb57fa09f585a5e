/// The player's relation lists: friends, the blacklist, enemies, and the strangers whose private lines
/// have arrived. The lists are filled only by the server's replies; the model sends nothing.
#pragma once

#include "base/EventDispatcher.hpp"
#include "base/Instances.hpp"

#include <string>
#include <string_view>
#include <vector>

namespace korivan {

struct SCMD14013;
struct SCMDBlack;
struct SCMDEnemy;
struct SCMDFriend;

struct FriendVo {
    int id = 0;
    std::string name{};
    int level = 0;
    /// The career, 1 to 5.
    int professional = 0;
    /// 1 online, 0 offline.
    int online = 0;
    /// 1 male, 2 female.
    int sex = 0;
    int num = 0;
    /// At least 1.
    int intimacy = 1;
    int vip = 0;
};

struct BlackVo {
    int id = 0;
    std::string name{};
    int level = 0;
    /// The career.
    int professional = 0;
    int sex = 0;
    int num = 0;
    int vip = 0;

    /// Empty for a career outside 1 to 5.
    std::string professionalName() const;
};

struct EnemyVo {
    int id = 0;
    std::string name{};
    int level = 0;
    int professional = 0;
    int sex = 0;
    int online = 0;
    int num = 0;
    int vip = 0;
};

struct StrangerVo {
    int id = 0;
    std::string name{};
    int level = 0;
    int professional = 0;
    int sex = 0;
    int vip = 0;
};

class FriendModel : public EventDispatcher, public Single<FriendModel> {
public:
    static constexpr Event<> UPDATE_FRIEND{"update_friend"};
    static constexpr Event<> UPDATE_BLACK{"update_black"};
    static constexpr Event<> UPDATE_ENEMY{"update_enemy"};
    static constexpr Event<> UPDATE_STRANGER{"update_stranger"};

    /// Online before offline, then the highest level first.
    const std::vector<FriendVo>& friendList() const { return friendList_; }
    /// Keeps the entries as they come, duplicates included, and counts those online.
    void setFriendList(const std::vector<SCMDFriend>& entries);
    bool hasFriend(int id) const;
    bool hasFriendName(std::string_view name) const;
    const FriendVo* findFriend(std::string_view name) const;
    void delFriend(int id);
    /// A type of 0 went offline, anything else came online. The count moves only when the state does.
    void changeFriendOnline(int id, int type);
    void refreshFriendList();

    /// The lowest level first.
    const std::vector<BlackVo>& blackList() const { return blackList_; }
    void setBlackList(const std::vector<SCMDBlack>& entries);
    bool hasBlack(int id) const;
    bool hasBlackName(std::string_view name) const;
    const BlackVo* findBlack(std::string_view name) const;
    void delBlack(int id);

    /// Online before offline, then the highest level first.
    const std::vector<EnemyVo>& enemyList() const { return enemyList_; }
    void setEnemyList(const std::vector<SCMDEnemy>& entries);
    bool hasEnemy(int id) const;
    bool hasEnemyName(std::string_view name) const;
    const EnemyVo* findEnemy(std::string_view name) const;
    void delEnemy(int id);
    void changeEnemyOnline(int id, int type);

    /// The highest level first.
    const std::vector<StrangerVo>& strangerList() const { return strangerList_; }
    /// Does nothing for a player who is listed.
    void addStranger(const SCMD14013& record);
    bool hasStranger(int id) const;
    const StrangerVo* findStranger(std::string_view name) const;
    void delStranger(int id);

    /// The friends online in the list.
    int friendOnline = 0;
    /// Whether the readers may take the friend list, or the enemy list, as current. Nothing marks them
    /// so yet: every reader asks for the list again, which is always right.
    bool friendLoad = false;
    bool enemyLoad = false;

private:
    std::vector<FriendVo> friendList_;
    std::vector<BlackVo> blackList_;
    std::vector<EnemyVo> enemyList_;
    std::vector<StrangerVo> strangerList_;
};

} // namespace korivan
