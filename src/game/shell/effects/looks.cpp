/*
 * Sets the whole filter list of a display object, so the last call wins: dulling a glowing target
 * drops its glow, and removing the dullness does not bring it back.
 */
#include "game/shell/effects/looks.hpp"

#include "display/DisplayObject.hpp"

namespace korivan {

void TextGlow::setTagert(const Ref<DisplayObject>& target, std::uint32_t color, double blur, double strength,
                         int quality) {
    target->setFilters(
        {GlowFilter{.color = color, .blurX = blur, .blurY = blur, .strength = strength, .quality = quality}});
}

void ColorEffect::addDull(const Ref<DisplayObject>& target) {
    constexpr double kThird = 0.33;
    if (target) {
        // Red, green and blue each become the same sum, so pure red (255, 0, 0) turns into about
        // (84, 84, 84). The last row keeps the alpha.
        target->setFilters({ColorMatrixFilter{{kThird, kThird, kThird, 0, 0, //
                                               kThird, kThird, kThird, 0, 0, //
                                               kThird, kThird, kThird, 0, 0, //
                                               0,      0,      0,      1, 0}}});
    }
}

void ColorEffect::removeDull(const Ref<DisplayObject>& target) {
    if (target) {
        target->setFilters({});
    }
}

} // namespace korivan
