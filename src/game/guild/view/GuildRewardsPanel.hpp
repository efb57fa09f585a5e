/// The guild window's page for sharing out the rewards of a guild war: the members by exploit on the left,
/// the goods left on the right. The chief picks a member, then gives a good a count.
#pragma once

#include "display/Sprite.hpp"
#include "game/guild/GuildWarRewards.hpp"

#include <vector>

namespace korivan {

class CustomList;
class CustomVScrollPane;

class GuildRewardsPanel : public Sprite {
public:
    /// The guild window's page.
    static constexpr Point kSize{708, 372};

    /// Asks for the guild war's lists once.
    GuildRewardsPanel();

    void updateExploitList(const std::vector<GuildWarRewardsExploit>& members);
    void updateRewardsList(const std::vector<Ref<GuildWarRewardsGoods>>& goods);
    /// The member that a good goes to, or null.
    const GuildWarRewardsExploit* chosenMember() const;

private:
    void showControllerLists();

    Ref<CustomList> exploitList_;
    Ref<CustomVScrollPane> rewardsList_;
};

} // namespace korivan
