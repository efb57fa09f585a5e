/*
 * Rebuilds the invitation list from server entries and then signals listeners; the free-card count
 * is worked out on demand.
 */
#include "game/marriage/MarryModel.hpp"

#include "game/marriage/records.hpp"

#include <algorithm>
#include <cstdint>

namespace korivan {

void MarryModel::setFriendList(const std::vector<SCMD48005Node>& entries) {
    friendList_.clear();
    for (const SCMD48005Node& entry : entries) {
        // Ticks do not survive a rebuild: selected starts again at false.
        friendList_.push_back({.id = entry.a_id,
                               .name = entry.b_name,
                               .lev = entry.c_lev,
                               .state = entry.d_state,
                               .online = entry.e_online});
    }
    // Friends with equal state keep the server's order.
    std::ranges::stable_sort(friendList_, std::ranges::greater{}, &CardVo::state);
    dispatchEvent(UPDATE_FRIEND_LIST_FOR_MARRY);
}

int MarryModel::freeCards() const {
    // Widened before subtracting so the difference cannot overflow; 10 allowed and 12 sent gives
    // -2, not zero.
    const std::int64_t free = std::int64_t{maxCard} - currentCard;
    return static_cast<int>(std::clamp<std::int64_t>(free, INT32_MIN, INT32_MAX));
}

} // namespace korivan
