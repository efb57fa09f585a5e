/// The flag that stands on a minimap where the player last tapped.
#pragma once

#include "display/Sprite.hpp"
#include "ui/place.hpp"

namespace korivan {

class FlagElement : public Sprite {
public:
    explicit FlagElement(int scene) : sceneId(scene) {
        setTouchable(false);
        placeSymbol(*this, "flag_bg");
    }

    void dispose() override { removeFromParent(); }

    /// The scene that it marks; never an instance's id.
    const int sceneId;
};

} // namespace korivan
