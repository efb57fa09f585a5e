/*
 * Keeps the filled slots of one bar in a map ordered by slot number, with empty slots simply
 * absent. Putting, dropping and swapping all end in fill(), which keeps each entry's sitIndex
 * equal to its key.
 */
#include "game/autofight/HangSlots.hpp"

#include <algorithm>

namespace korivan {

void HangSlots::fill(int slot, HangSkillVO entry) {
    entry.sitIndex = slot;
    slots_[slot] = std::move(entry);
}

void HangSlots::change(const HangSkillVO& entry, int slot) {
    slot = std::clamp(slot, 0, kLastSlot);
    slots_.erase(slot);
    remove(entry.id);
    fill(slot, entry);
}

void HangSlots::remove(int id) {
    if (const std::optional<int> slot = slotOf(id)) {
        slots_.erase(*slot);
    }
}

void HangSlots::drop(const HangSkillVO& entry, int slot, bool fromThisBar) {
    slot = std::clamp(slot, 0, kLastSlot);
    const auto occupant = slots_.find(slot);
    if (occupant == slots_.end()) {
        remove(entry.id);
    } else if (occupant->second.id == entry.id) {
        // Dropped on its own slot, the entry stays as it is.
        return;
    } else if (const std::optional<int> origin = slotOf(entry.id); origin && fromThisBar) {
        // The occupant is copied to the origin before its slot is overwritten: with A in 1 and B
        // in 3, dropping A on 3 gives B in 1 and A in 3.
        fill(*origin, occupant->second);
    }
    fill(slot, entry);
}

HangSlotList HangSlots::list() const {
    HangSlotList published;
    for (const auto& [slot, entry] : slots_) {
        // Slots come in ascending order, so this only grows the list, padding gaps with empty
        // entries: filled slots 0 and 3 give four elements.
        published.resize(static_cast<std::size_t>(slot));
        published.emplace_back(entry);
    }
    return published;
}

std::optional<int> HangSlots::slotOf(int id) const {
    for (const auto& [slot, entry] : slots_) {
        if (entry.id == id) {
            return slot;
        }
    }
    return std::nullopt;
}

} // namespace korivan
