/// The beast arena's last replies, the challenge counts between them, the fight-skill types of soul skills,
/// the rank rewards and the throttle on posting battle records.
#pragma once

#include "base/EventDispatcher.hpp"
#include "base/Instances.hpp"
#include "game/mounts/records.hpp"

#include <optional>
#include <string>

namespace korivan {

class BeastFightingModel : public EventDispatcher, public Single<BeastFightingModel> {
public:
    /// Raised on the model.
    static constexpr Event<> UPDATE_MAIN_WINDOW_DATA{"beastfighting_update_main_window_data"};
    static constexpr Event<> UPDATA_ORDER_LIST{"beastfighting_update_order_list"};
    /// The challenged mount's id.
    static constexpr Event<int> CHALLENGE_OTHER_BEAST{"beastfighting_challenge_other_beast"};
    static constexpr Event<> SHOW_BEASTS_FIGHTING{"beastfighting_show_beasts_fighting"};
    static constexpr Event<> UPDATE_CHALLENGE_TIME{"beastfighting_update_challenge_time"};
    static constexpr Event<> BEAST_ANIMATE_COMPLETE{"beastfighting_beast_animate_complete"};
    /// The link type of a battle record in chat.
    static constexpr int CHAT_TYPE_SHOW_BEAST_BATTLEFEILD_REPORT = 1122;

    BeastFightingModel();
    ~BeastFightingModel() override;

    const std::optional<SCMD16042>& cache16042() const { return cache16042_; }
    void setCache16042(const SCMD16042& reply);
    const std::optional<SCMD16043>& cache16043() const { return cache16043_; }
    void setCache16043(const SCMD16043& reply) { cache16043_ = reply; }
    const std::optional<SCMD16044>& cache16044() const { return cache16044_; }
    /// Takes a fight reply: one with result 1 is kept. Only the answer to the model's own challenge spends
    /// one of the day's challenges; a replayed fight spends none.
    void receiveFight(const SCMD16044& reply);
    const std::optional<SCMD16045>& cache16045() const { return cache16045_; }
    void setCache16045(const SCMD16045& reply);

    void addChallengeTimeSuccessful();
    /// The gold that the next bought challenge costs.
    int nextChallengePrice() const;

    static int checkSkillType(int soulSkillId);
    static std::string getBeastQualityColor(int quality);
    static std::string getRewords(int order);

    bool sendingFightingRecord() const { return sendingFightingRecord_; }
    /// Set, it clears itself on the next tick of the shared ten-second timer.
    void setSendingFightingRecord(bool sending);

private:
    void challengeOtherBeast(int beastId);
    void clearSending();

    std::optional<SCMD16042> cache16042_;
    std::optional<SCMD16043> cache16043_;
    std::optional<SCMD16044> cache16044_;
    std::optional<SCMD16045> cache16045_;
    bool sendingFightingRecord_ = false;
    /// Challenges sent whose fight has not come yet.
    int challengesAwaited_ = 0;
};

} // namespace korivan
