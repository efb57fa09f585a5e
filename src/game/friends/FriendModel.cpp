#include "game/friends/FriendModel.hpp"

#include "game/friends/records.hpp"

#include <algorithm>

namespace korivan {

void FriendModel::setFriendList(const std::vector<SCMDFriend>& entries) {
    friendList_.clear();
    friendOnline = 0;
    for (const SCMDFriend& entry : entries) {
        friendList_.push_back({.id = entry.b_id,
                               .name = entry.f_name,
                               .level = entry.c_level,
                               .professional = entry.e_professional,
                               .online = entry.a_online,
                               .sex = entry.d_sex,
                               .num = entry.g_num,
                               .intimacy = entry.h_intimacy == 0 ? 1 : static_cast<int>(entry.h_intimacy),
                               .vip = entry.i_vip});
        friendOnline += entry.a_online == 1 ? 1 : 0;
    }
    std::ranges::stable_sort(friendList_, [](const FriendVo& a, const FriendVo& b) {
        return a.online != b.online ? a.online > b.online : a.level > b.level;
    });
    dispatchEvent(UPDATE_FRIEND);
}

void FriendModel::setBlackList(const std::vector<SCMDBlack>& entries) {
    blackList_.clear();
    for (const SCMDBlack& entry : entries) {
        blackList_.push_back({entry.a_id, entry.e_name, entry.b_level, entry.d_professional, entry.c_sex,
                              entry.f_num, entry.g_vip});
    }
    std::ranges::stable_sort(blackList_, {}, &BlackVo::level);
    dispatchEvent(UPDATE_BLACK);
}

bool FriendModel::hasBlack(int id) const {
    return std::ranges::find(blackList_, id, &BlackVo::id) != blackList_.end();
}

void FriendModel::addStranger(const SCMD14013& record) {
    if (hasStranger(record.a_id)) {
        return;
    }
    strangerList_.push_back(
        {record.a_id, record.e_name, record.b_level, record.d_professional, record.c_sex, record.f_vip});
    std::ranges::stable_sort(strangerList_, std::greater(), &StrangerVo::level);
    dispatchEvent(UPDATE_STRANGER);
}

bool FriendModel::hasStranger(int id) const {
    return std::ranges::find(strangerList_, id, &StrangerVo::id) != strangerList_.end();
}

} // namespace korivan
