/// A flag standing in the guild war, taken by waiting next to it.
#pragma once

#include "game/actors/BattlegroundSite.hpp"

namespace korivan {

class BattlegroundFlag : public BattlegroundSite {
public:
    explicit BattlegroundFlag(int color) : BattlegroundSite(color, "e0", "获取中", kSecondsToTake) {}

    std::string_view type() const override { return ElementType::kFlag; }

private:
    static constexpr int kSecondsToTake = 5;
};

} // namespace korivan
