/*
 * Supplies the depth, halo and pointer test that map elements share.
 */
#include "game/actors/SceneElement.hpp"

#include "base/number.hpp"

namespace korivan {

double SceneElement::ez() const {
    return number::toInt(y());
}

Filters SceneElement::pointerGlow(bool on) {
    constexpr GlowFilter kHalo{.color = 0xFFFFFF, .blurX = 10, .blurY = 10, .strength = 2};
    return on ? Filters{kHalo} : Filters{};
}

bool SceneElement::isPointerInBounds() const {
    // Pointer and bounds are both in the element's own space.
    return localBounds().contains(mouseX(), mouseY());
}

} // namespace korivan
