/// What the player last viewed wears.
#pragma once

#include "base/Instances.hpp"
#include "game/role/EquipmentVo.hpp"

namespace korivan {

class OtherEquipManager : public Object, public Single<OtherEquipManager> {
public:
    /// The ranking card clears it, so that tooltips count suits on the ranked player instead.
    Ref<EquipmentVo> Equipment = make<EquipmentVo>();
    bool fashionOnshow = false;

    /// `Equipment`, made anew if it was cleared.
    const Ref<EquipmentVo>& ensureEquipment();
    /// A `fashionFlag` of 0 means that the player shows their fashion.
    void createEquipment(const std::vector<SCMDGoodsList>& list, int fashionFlag);
};

} // namespace korivan
