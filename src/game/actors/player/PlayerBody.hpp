/// Chooses and loads the art of a player's body, mount, strap and magic weapon.
#pragma once

#include "game/actors/ArtClip.hpp"
#include "game/actors/player/PlayerPart.hpp"

namespace korivan {

class PlayerBody : public PlayerPart {
public:
    PlayerBody(Player& player, PlayerParts& parts);
    void dispose();

    const Ref<ArtClip> bodyMovieClip;
    const Ref<ArtClip> strapMovieClip;
    /// Empty on foot.
    const Ref<ArtClip>& horseMovieClip() const { return horse_; }
    /// Makes the clip if need be, and makes it visible.
    const Ref<ArtClip>& magicWeaponMovieClip();
    void hideMagicWeapon();
    /// The frame interval of every clip here, from its next play.
    void setDelay(int interval);

    void loadBody();
    void loadMagicWeapon();
    void loadStrap();
    void onClothChanged();
    void onDeformChanged();

    void changeHorse(int typeId, int horseId, int level);
    void onHorseChanged();
    void removeHorse();
    bool hasHorse() const { return horse_ && !isTransformed(); }
    /// Puts the mount under its rider, with the glows round the two.
    void collateNewHorseBody();

    /// A deform that has no mount, strap or magic weapon. The festive ones keep all three.
    bool isTransformed() const;
    /// Transformed, or in the hot spring.
    bool goesWithoutGear() const;

private:
    std::string bodyUrl() const;
    ArtLife bodyLife() const;
    void markInCache(const ArtClip& clip, ArtLife life) const;
    void placeShadow();
    void seatRider();
    void mountRecordedHorse();
    void addHorse(int typeId);

    Ref<ArtClip> magicWeapon_;
    Ref<ArtClip> horse_;
};

} // namespace korivan
