/// The fixed stack of layers in the scene view, and the grey picture of the own role's death.
#pragma once

#include "game/scene/world/ElementLayer.hpp"

namespace korivan {

class SceneLayers final : public Object {
public:
    explicit SceneLayers(Sprite& scene);

    // Bottom to top.
    const Ref<Sprite> background;
    /// What lies on the ground, in no order: portals, drops and the dead.
    const Ref<ElementLayer> ground;
    /// What stands on it, in depth order.
    const Ref<ElementLayer> elements;
    /// The NPCs' names, over every figure and every player's name, so that nobody standing in front of an
    /// NPC writes over his.
    const Ref<Sprite> npcNames;
    const Ref<Sprite> dullGray;
    const Ref<Sprite> mouse;

    /// Covers the screen, whose corner is at `focus`, with a grey picture of what it shows now.
    void showGreySnapshot(Point focus);
    void removeGreySnapshot();
};

} // namespace korivan
