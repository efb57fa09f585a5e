/// The lobby's row of five challenger cards, the first challenger at the right end. After a duel the cards
/// turn over one by one to show the new challengers.
#pragma once

#include "display/Sprite.hpp"
#include "game/arena/ArenaManager.hpp"

#include <array>
#include <vector>

namespace korivan {

class ArenaChallengerItem;

class ArenaChallengersView : public Sprite {
public:
    static constexpr int kCards = 5;
    static constexpr double kGap = 3;

    ArenaChallengersView();
    ~ArenaChallengersView() override;

    /// Taken only while the player has come to the lobby (at once) or is back from a duel (with the flip).
    void setData(const std::vector<ChallengerIArenaInfoVO>& list);
    bool mouseEnable() const { return mouseEnable_; }
    void setMouseEnable(bool enabled);
    const Ref<ArenaChallengerItem>& card(int index) const {
        return cards_.at(static_cast<std::size_t>(index));
    }

    void dispose() override;

private:
    void onPicked(const Ref<ArenaChallengerItem>& picked);
    void fillAtOnce();
    void flipNext();
    void onFolded(int index);
    void showRecord(int index);

    std::array<Ref<ArenaChallengerItem>, kCards> cards_;
    std::vector<ChallengerIArenaInfoVO> list_;
    int flip_ = 0;
    bool mouseEnable_ = true;
    bool disposed_ = false;
};

} // namespace korivan
