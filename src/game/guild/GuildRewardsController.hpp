/// The sharing of what a guild has won in a guild war or a siege: the lists from the server, and the chief's
/// assignments, one good at a time or all at once.
#pragma once

#include "core/Controller.hpp"
#include "game/guild/GuildWarRewards.hpp"

#include <vector>

namespace korivan {

struct GuildRewardShare;
struct SCMD39026;
struct SCMD39027;
struct SCMD39028;
struct SCMD47016;
struct SCMD47017;
struct SCMD47018;

class GuildRewardsController : public Controller, public Single<GuildRewardsController> {
public:
    static constexpr int KONGBATTLE_REWARDS = 1;
    static constexpr int SIEGEBATTLE_REWARDS = 2;

    GuildRewardsController();
    ~GuildRewardsController() override;

    /// Highest exploit first.
    const std::vector<GuildWarRewardsExploit>& player() const { return player_; }
    const std::vector<Ref<GuildWarRewardsGoods>>& goods() const { return goods_; }
    /// Which kind of reward the lists are of: the last lists that came.
    int kind() const { return kind_; }

protected:
    void init() override;

private:
    void askGuildWarLists();
    void assign(const GuildRewardShare& share);
    void onGuildWarLists(const SCMD39026& reply);
    void onSiegeLists(const SCMD47016& reply);
    void onAssigned(int result, int typeId, int num);
    void onAutoAssigned(int result, int kind);
    void showLists();

    std::vector<GuildWarRewardsExploit> player_;
    std::vector<Ref<GuildWarRewardsGoods>> goods_;
    int kind_ = KONGBATTLE_REWARDS;
};

} // namespace korivan
