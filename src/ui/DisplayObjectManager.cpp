/*
 * Empties a container from its first child on, and switches an object's pointer input together
 * with its grey filter.
 */
#include "ui/DisplayObjectManager.hpp"

#include "display/DisplayObjectContainer.hpp"

namespace korivan {
namespace {

// The three shares add up to 0.99, so white at 255 turns into a grey of about 252.
constexpr double kShare = 0.33;
constexpr ColorMatrixFilter kDisabledGrey{{
    kShare, kShare, kShare, 0, 0, // red
    kShare, kShare, kShare, 0, 0, // green
    kShare, kShare, kShare, 0, 0, // blue
    0,      0,      0,      1, 0, // alpha
}};

} // namespace

void DisplayObjectManager::clearChildren(const Ref<DisplayObjectContainer>& container) {
    while (container->numChildren() > 0) {
        container->removeChildAt(0);
    }
}

void DisplayObjectManager::setEnbled(const Ref<InteractiveObject>& object, bool enabled) {
    object->setMouseEnabled(enabled);
    // A container's children take input of their own, so they are switched as well.
    if (DisplayObjectContainer* container = object->asContainer()) {
        container->setMouseChildren(enabled);
    }
    object->setFilters(enabled ? Filters{} : Filters{kDisabledGrey});
}

} // namespace korivan
