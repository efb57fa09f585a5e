/// A monster of the scene, or anything else that the server treats as one, such as a herb.
#pragma once

#include "game/role/LiveThingVo.hpp"

#include <algorithm>
#include <array>

namespace korivan {

class MonsterVo : public LiveThingVo {
public:
    /// The kind; the questions below say what the client makes of it.
    int bigType = 0;
    /// The type, by which quests find it.
    int typeId = 0;
    int resId = 0;
    /// Pixels a second.
    double speed = 0;
    /// The attack range in tiles.
    int range = 0;

    bool isGatherTarget() const { return bigType == 6; }
    bool isCaptureTarget() const { return bigType == 7 || bigType == 32; }
    bool isSelectable() const { return bigType != 100 && bigType != 101; }
    bool hasFixedFacing() const { return bigType == 101 || bigType == 36; }
    bool isBoss() const { return std::ranges::find(kBossKinds, bigType) != kBossKinds.end(); }
    bool isRanged() const { return range > 2; }

private:
    static constexpr std::array kBossKinds{3, 5, 8, 20, 21, 22, 23, 24, 25, 30, 34, 36, 37, 39, 46, 98};
};

} // namespace korivan
