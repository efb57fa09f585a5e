/// The effects round a player's body: the suit glow, the weapon glow, the shield and the gold pickup.
#pragma once

#include "game/actors/player/PlayerPart.hpp"

namespace korivan {

class PlayerGlows : public PlayerPart {
public:
    using PlayerPart::PlayerPart;
    void dispose();

    void updateSuitGlow();
    void updateWeaponGlow();
    void updateShield();
    /// Takes all three off; a glow comes back with the next change of its equipment.
    void strip();
    /// The suit glow goes to the bottom of the body layer and the weapon glow to the top.
    void restack();
    void shiftWeaponGlow(double x);
    /// Shows nothing until its art is in the cache.
    void playEatGold();

private:
    void loadSuitEquipMC();

    Ref<ArtClip> suitGlow_;
    /// A suit without art of its own shows that of the suit before it.
    std::string_view suitArt_;
    Ref<ArtClip> weaponGlow_;
    Ref<ArtClip> shield_;
    Ref<ArtClip> eatGoldEffect_;
};

} // namespace korivan
