/// A flag dropped on the ground of the guild war.
#pragma once

#include "game/actors/SceneElement.hpp"

namespace korivan {

class ArtClip;

class BattlegroundDropableElement : public SceneElement {
public:
    explicit BattlegroundDropableElement(int flagColor);
    void dispose() override;

    const int color;
    /// The tile, set by the scene.
    int xx = 0;
    int yy = 0;

    std::string_view type() const override { return ElementType::kDroppedFlag; }
    bool isInteractive() const override { return true; }
    bool isHit() const override;
    void setGlow(bool on, int /*kind*/ = 0) override { setFilters(pointerGlow(on)); }

private:
    Ref<ArtClip> clip_;
};

} // namespace korivan
