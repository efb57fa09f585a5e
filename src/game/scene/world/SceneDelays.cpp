#include "game/scene/world/SceneDelays.hpp"

namespace korivan {

DelayId SceneDelays::after(double milliseconds, const Callback<>& callback) {
    Loop& loop = Loop::getInstance();
    // Those that have fired are dropped only when the list would have to grow.
    if (ids_.size() == ids_.capacity()) {
        std::erase_if(ids_, [&loop](DelayId id) { return !loop.isPending(id); });
        ids_.reserve(2 * ids_.size());
    }
    return ids_.emplace_back(loop.delay(milliseconds, callback));
}

void SceneDelays::cancelAll() {
    for (const DelayId id : ids_) {
        Loop::getInstance().cancel(id);
    }
    ids_.clear();
}

} // namespace korivan
