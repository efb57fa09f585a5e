/// The guild window's page for sharing out the rewards of a guild war or of a city siege: the members by
/// exploit on the left, the goods left on the right. The chief picks a member, then gives a good a count; a
/// button switches between the two kinds.
#pragma once

#include "display/Sprite.hpp"
#include "game/guild/GuildWarRewards.hpp"

#include <vector>

namespace korivan {

class CustomButton;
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
    Ref<CustomButton> switchKind_;
};

} // namespace korivan
