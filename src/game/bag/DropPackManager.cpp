/*
 * Stores loot lists by pack id and raises an event after each change. The id and the list are both
 * set before the event, so a listener that calls `getCurrentPackList` gets the new contents, as a
 * copy.
 */
#include "game/bag/DropPackManager.hpp"

namespace korivan {

DropPackManager::PackList DropPackManager::getPackList(int packId) const {
    const auto found = packs_.find(packId);
    return found != packs_.end() ? PackList(found->second) : std::nullopt;
}

void DropPackManager::setCurrentPackList(int packId, PackList list) {
    currentPackId = packId;
    keep(packId, std::move(list));
    dispatchEvent(CHANGE_PACKID);
}

void DropPackManager::changePackList(int packId, PackList list) {
    keep(packId, std::move(list));
    dispatchEvent(CHANGE_PACKLIST, packId);
}

void DropPackManager::keep(int packId, PackList list) {
    if (list) {
        packs_[packId] = std::move(*list);
    } else {
        packs_.erase(packId);
    }
}

} // namespace korivan
