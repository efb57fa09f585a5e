/// What the player on the ranking card wears.
#pragma once

#include "base/Instances.hpp"
#include "game/role/EquipmentVo.hpp"

#include <vector>

namespace korivan {

struct SCMDGoodsList;

class RankEquipManager : public Object, public Single<RankEquipManager> {
public:
    /// Fills the slots from the ranked player's worn list. The mount's slot is kept, and an element
    /// for no slot is skipped; a later element for a slot replaces an earlier one.
    void createEquipment(const std::vector<SCMDGoodsList>& list);

    const Ref<EquipmentVo> Equipment = make<EquipmentVo>();
};

} // namespace korivan
