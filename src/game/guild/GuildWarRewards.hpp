/// What is shared out after a guild war or a siege: the members with their exploit, and the goods left.
#pragma once

#include "base/EventDispatcher.hpp"

#include <string>

namespace korivan {

struct GuildWarRewardsExploit {
    /// The member's role id.
    int id = 0;
    std::string name{};
    int exploit = 0;
};

/// Raises `REWARDS_NUM_CHANGE` on itself when its count changes.
class GuildWarRewardsGoods : public EventDispatcher {
public:
    static constexpr Event<> REWARDS_NUM_CHANGE{"rewards_num_change"};

    GuildWarRewardsGoods(int typeId, int num, int rewardType)
        : typeId(typeId), rewardType(rewardType), num_(num) {}

    int num() const { return num_; }
    void setNum(int num) {
        if (num != num_) {
            num_ = num;
            dispatchEvent(REWARDS_NUM_CHANGE);
        }
    }

    /// The item's template.
    const int typeId;
    /// 1 after a guild war, 2 after a siege.
    const int rewardType;

private:
    int num_;
};

} // namespace korivan
