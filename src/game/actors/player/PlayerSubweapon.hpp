/// The magic treasure that hovers beside a player's name or, when well known, circles the player.
#pragma once

#include "game/actors/player/PlayerPart.hpp"

namespace korivan {

class PlayerSubweapon : public PlayerPart {
public:
    using PlayerPart::PlayerPart;
    void dispose();

    /// The head layout keeps it at the name layer's place.
    const Ref<Sprite> subweaponLayer = make<Sprite>();

    void load();
    void updateVisibility();
    void step();

private:
    void orbit(double centreX);

    Ref<ArtClip> clip_;
    double angle_ = 0;
};

} // namespace korivan
