/// The player's relation lists: the blacklist, and the strangers whose private lines have arrived.
#pragma once

#include "base/EventDispatcher.hpp"
#include "base/Instances.hpp"

#include <string>
#include <vector>

namespace korivan {

struct SCMD14013;
struct SCMDBlack;
struct SCMDFriend;

struct FriendVo {
    int id = 0;
    std::string name{};
    int level = 0;
    int professional = 0;
    /// 1 online, 0 offline.
    int online = 0;
    int sex = 0;
    int num = 0;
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
};

struct StrangerVo {
    int id = 0;
    std::string name{};
    int level = 0;
    int professional = 0;
    int sex = 0;
    int vip = 0;
};

// TODO(friends): the enemy list, online changes, deletions and look-ups by name
class FriendModel : public EventDispatcher, public Single<FriendModel> {
public:
    static constexpr Event<> UPDATE_FRIEND{"update_friend"};
    static constexpr Event<> UPDATE_BLACK{"update_black"};
    static constexpr Event<> UPDATE_STRANGER{"update_stranger"};

    /// Those online first, the highest level first within each.
    const std::vector<FriendVo>& friendList() const { return friendList_; }
    void setFriendList(const std::vector<SCMDFriend>& entries);

    /// The lowest level first.
    const std::vector<BlackVo>& blackList() const { return blackList_; }
    void setBlackList(const std::vector<SCMDBlack>& entries);
    bool hasBlack(int id) const;

    /// The highest level first.
    const std::vector<StrangerVo>& strangerList() const { return strangerList_; }
    /// Does nothing for a player who is listed.
    void addStranger(const SCMD14013& record);
    bool hasStranger(int id) const;

    int friendOnline = 0;
    /// Whether the friend list may be taken as current.
    bool friendLoad = false;

private:
    std::vector<FriendVo> friendList_;
    std::vector<BlackVo> blackList_;
    std::vector<StrangerVo> strangerList_;
};

} // namespace korivan
