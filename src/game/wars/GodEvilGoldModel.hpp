/// The copper coins that lie on the map of the god-evil event.
#pragma once

#include "base/EventDispatcher.hpp"
#include "base/Instances.hpp"
#include "net/Record.hpp"

#include <optional>
#include <vector>

namespace korivan {

struct GodEvilGoldForSCMD {
    int a_goldIndex = 0;
    /// The tile.
    int b_goldX = 0;
    int c_goldY = 0;
};
KORIVAN_RECORD(GodEvilGoldForSCMD, a_goldIndex, b_goldX, c_goldY);

class GodEvilGoldModel final : public EventDispatcher, public Single<GodEvilGoldModel> {
public:
    using Coins = std::vector<GodEvilGoldForSCMD>;

    static constexpr int kEveryCoin = 0;

    static constexpr Event<Coins> ADDGODEVILGOLD{"addGodEvilGold"};
    /// The coin's index, or `kEveryCoin`.
    static constexpr Event<int> REMOVEGODEVILGOLD{"removeGodEvilGold"};
    /// Raised by the scene view, again and again, with the index of a coin within the own role's reach.
    static constexpr Event<int> EATGOLD{"eat_gold_in_god_evil"};

    /// None before the first list and after all coins were removed.
    const std::optional<Coins>& allGolds() const { return coins_; }
    void setAllGolds(const Coins& coins);
    /// Announced even when there was no such coin.
    void removeGold(int index);

private:
    std::optional<Coins> coins_;
};

} // namespace korivan
