/*
 * Holds one running throw for each object, keyed by its address, and keeps both alive until the
 * throw is ended.
 */
#include "game/scene/world/MotionTools.hpp"

#include "display/DisplayObject.hpp"
#include "game/scene/world/MotionEffect.hpp"

#include <utility>

namespace korivan {

Ref<MotionEffect> MotionTools::beginUpthrowEffect(const Ref<DisplayObject>& item, Callback<> onLanded) {
    // A second throw must start from the ground, since the new effect takes the item's present y
    // as its ground height.
    disposeEffectByItem(*item);
    const auto effect = make<MotionEffect>(item, std::move(onLanded));
    throws_[item.get()] = {item, effect};
    return effect;
}

void MotionTools::disposeEffectByItem(const DisplayObject& item) {
    if (const auto entry = throws_.extract(&item)) {
        entry.mapped().effect->gc();
    }
}

void MotionTools::abandonAll() {
    for (const auto& [key, thrown] : std::exchange(throws_, {})) {
        thrown.effect->gc();
        thrown.item->removeFromParent();
    }
}

} // namespace korivan
