/*
 * Sets up a new text field for the caller to fill and place.
 */
#include "game/actors/actorLabels.hpp"

namespace korivan {

Ref<TextField> makeActorLabel(const TextFormat& format) {
    const auto label = make<TextField>();
    label->setAutoSize(TextFieldAutoSize::LEFT);
    label->setMultiline(true);
    label->setSelectable(false);
    label->setMouseEnabled(false);
    // Applies to text set later, so the field is still empty here.
    label->setDefaultTextFormat(format);
    label->setFilters({GlowFilter{.color = 0x000000, .blurX = 2, .blurY = 2, .strength = 10}});
    return label;
}

} // namespace korivan
