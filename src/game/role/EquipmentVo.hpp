/// The sixteen worn slots of the own role, a viewed player or a ranked one.
#pragma once

#include "base/Ref.hpp"
#include "game/items/GoodsInfo.hpp"

#include <array>
#include <string_view>
#include <vector>

namespace korivan {

struct SCMDGoodsList;

class EquipmentVo : public Object {
public:
    /// The server's slot numbers.
    enum Slot {
        kWeapon = 1,
        kClothes,
        kBelt,
        kBracers,
        kGloves,
        kTrousers,
        kShoes,
        kFirstOrnament,
        kSecondOrnament,
        kFirstRing,
        kSecondRing,
        /// Never filled from a list: the mount comes with the role record.
        kMount,
        kFashion,
        kWeddingRing,
        kWeaponFashion,
        kPendant
    };
    static constexpr int kSlotCount = kPendant;

    /// The word that an empty slot shows.
    static std::string_view label(int slot);

    /// None for an empty slot, and for a number that is no slot.
    Ref<GoodsInfo> at(int slot) const;
    /// A number that is no slot is ignored.
    void put(int slot, Ref<GoodsInfo> entry);

    /// Replaces all slots but the mount's by the items of a worn list.
    void fill(const std::vector<SCMDGoodsList>& list, Ref<GoodsInfo> (*entryOf)(const SCMDGoodsList&));
    /// An entry with the element's id, template, slot, count, picture and strengthening.
    static Ref<GoodsInfo> plainEntry(const SCMDGoodsList& element);
    /// The plain entry with its binding, and the name and loading tooltip of its template: another player's
    /// item.
    static Ref<GoodsInfo> namedEntry(const SCMDGoodsList& element);

private:
    std::array<Ref<GoodsInfo>, kSlotCount> slots_;
};

} // namespace korivan
