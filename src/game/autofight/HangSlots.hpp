/// One bar of auto-fight slots, which holds skills or potions.
#pragma once

#include "base/Ref.hpp"

#include <map>
#include <optional>
#include <vector>

namespace korivan {

class GoodsBasic;
class SkillVo;

/// One filled slot.
struct HangSkillVO {
    static constexpr int kSkill = 1;
    static constexpr int kItem = 2;

    int sitIndex = 0;
    int type = kSkill;
    /// The skill's id, or the potion's template id.
    int id = 0;
    /// Whichever of the two `type` names is set.
    Ref<SkillVo> skill{};
    Ref<GoodsBasic> goods{};
};

/// Indexed by slot, up to the last filled one.
using HangSlotList = std::vector<std::optional<HangSkillVO>>;

class HangSlots {
public:
    /// What is put or dropped beyond either end of the bar lands in the slot at that end.
    static constexpr int kLastSlot = 4;

    void clear() { slots_.clear(); }
    /// Fills a slot without looking at the others, or at the bar's length.
    void fill(int slot, HangSkillVO entry);
    /// The entry ends in this slot and leaves the one it was in.
    void change(const HangSkillVO& entry, int slot);
    void remove(int id);
    /// A drop on an empty slot moves the entry there. On a filled one, an entry from this bar swaps
    /// with the occupant, and one from elsewhere replaces it even if the bar holds it already.
    void drop(const HangSkillVO& entry, int slot, bool fromThisBar);

    HangSlotList list() const;

private:
    std::optional<int> slotOf(int id) const;

    std::map<int, HangSkillVO> slots_;
};

} // namespace korivan
