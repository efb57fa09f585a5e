/// What the player on the ranking card wears.
#pragma once

#include "base/Instances.hpp"
#include "game/role/EquipmentVo.hpp"

namespace korivan {

class RankEquipManager : public Object, public Single<RankEquipManager> {
public:
    // TODO(rankings): add createEquipment(list), which fills the slots from the ranked player's worn list
    const Ref<EquipmentVo> Equipment = make<EquipmentVo>();
};

} // namespace korivan
