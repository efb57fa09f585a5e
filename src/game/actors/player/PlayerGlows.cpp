/*
 * Creates, stacks and drops the effect clips in step with the record. The suit glow belongs at the
 * bottom of the body layer and the weapon glow at the top; restack restores that after the mount
 * has been moved. Either glow can exist without being attached, in the hot spring or after
 * strip(), so restack checks for a parent first. While the battlefield hides glows, the suit and
 * weapon updates leave everything as it is.
 */
#include "game/actors/player/PlayerGlows.hpp"

#include "game/actors/disposeAndForget.hpp"
#include "game/actors/player/PlayerParts.hpp"
#include "game/actors/player/battlefieldRules.hpp"

#include <algorithm>
#include <array>

namespace korivan {
namespace {

// Milliseconds a frame.
constexpr int kSuitInterval = 83;
constexpr int kWeaponInterval = 150;
constexpr int kShieldInterval = 100;

constexpr double kShieldY = 6;
constexpr int kFirstGlowingLevel = 7;
constexpr int kLastGlowingLevel = 10;

constexpr std::array quip50{3, 6, 9, 12, 15, 17, 19, 21, 23, 25};
constexpr std::array quip60{26, 27, 28, 29, 30, 31, 32, 33, 34, 35};
constexpr std::array quip70{46, 47, 48, 49, 50};

/// By strengthening level, from `kFirstGlowingLevel`.
constexpr std::array<std::string_view, 4> kWeaponGlowArt{"weapon/weapon14", "weapon/weapon15",
                                                         "weapon/weapon15", "weapon/weaponFull10"};

// Suit 17 gives suitequip50 and 30 gives suitequip60; 40 is in no list and gives nothing. The
// views are of string literals, so suitArt_ can keep one.
std::optional<std::string_view> suitArtOf(int suit) {
    if (std::ranges::count(quip50, suit) > 0) {
        return "weapon/suitequip50";
    }
    if (std::ranges::count(quip60, suit) > 0) {
        return "weapon/suitequip60";
    }
    if (std::ranges::count(quip70, suit) > 0) {
        return "weapon/suitequip70";
    }
    return std::nullopt;
}

bool isGlowingLevel(int level) {
    return level >= kFirstGlowingLevel && level <= kLastGlowingLevel;
}

Ref<ArtClip> makeGlow(std::string name, int interval) {
    const auto clip = make<ArtClip>(interval);
    clip->setName(std::move(name));
    return clip;
}

} // namespace

void PlayerGlows::dispose() {
    disposeAndForget(suitGlow_, weaponGlow_, shield_, eatGoldEffect_);
}

void PlayerGlows::updateSuitGlow() {
    if (hidesGlowsInBattlefield()) {
        return;
    }
    if (record_.isPurpleSuitEquip() == 0) {
        disposeAndForget(suitGlow_);
    } else if (record_.HotspringStat() == 0) {
        loadSuitEquipMC();
        // With a mount in the layer the glow goes in at 1; restack later takes it to 0.
        player_.bodyLayer->addChildAt(suitGlow_, parts_.body.hasHorse() ? 1 : 0);
    }
}

void PlayerGlows::loadSuitEquipMC() {
    suitArt_ = suitArtOf(record_.isPurpleSuitEquip()).value_or(suitArt_);
    if (suitGlow_) {
        return;
    }
    suitGlow_ = makeGlow("suitGlow", kSuitInterval);
    // Until a suit with art has been worn there is nothing to ask for.
    if (!suitArt_.empty()) {
        suitGlow_->loopArt(mapPackageUrl(suitArt_), ArtLife::Collectable);
    }
}

void PlayerGlows::updateWeaponGlow() {
    if (hidesGlowsInBattlefield()) {
        return;
    }
    // A weapon level outside 7 to 10 leaves the recorded magic weapon level alone. The glow itself
    // goes by fullStrengthenLv.
    if (isGlowingLevel(record_.weapon())) {
        record_.setMagicWeaponLv(record_.weapon());
    }
    disposeAndForget(weaponGlow_);
    const int level = record_.fullStrengthenLv();
    if (!isGlowingLevel(level)) {
        return;
    }
    weaponGlow_ = makeGlow("weaponGlow", kWeaponInterval);
    // Level 8 is index 1, weapon15; level 10 is index 3, weaponFull10. The check above keeps the
    // index within the array.
    weaponGlow_->loopArt(
        mapPackageUrl(kWeaponGlowArt.at(static_cast<std::size_t>(level - kFirstGlowingLevel))),
        ArtLife::Collectable);
    if (record_.HotspringStat() == 0) {
        player_.bodyLayer->addChild(weaponGlow_);
    }
}

void PlayerGlows::updateShield() {
    if (!record_.shieldSkillState()) {
        disposeAndForget(shield_);
        return;
    }
    if (!shield_) {
        shield_ = makeGlow("shield", kShieldInterval);
        shield_->setY(kShieldY);
    }
    player_.bodyLayer->addChild(shield_);
    shield_->loopArt(mapPackageUrl("skill/25305"), ArtLife::Collectable, redrawing());
}

void PlayerGlows::strip() {
    // The two glows are only detached and keep their clips, whereas updateShield has to make the
    // shield anew.
    player_.bodyLayer->removeChild(suitGlow_);
    player_.bodyLayer->removeChild(weaponGlow_);
    disposeAndForget(shield_);
}

void PlayerGlows::restack() {
    Sprite& layer = *player_.bodyLayer;
    if (suitGlow_ && suitGlow_->parent()) {
        layer.setChildIndex(suitGlow_, 0);
    }
    if (weaponGlow_ && weaponGlow_->parent()) {
        layer.setChildIndex(weaponGlow_, layer.numChildren() - 1);
    }
}

void PlayerGlows::shiftWeaponGlow(double x) {
    if (weaponGlow_) {
        weaponGlow_->setX(x);
    }
}

void PlayerGlows::playEatGold() {
    if (!eatGoldEffect_) {
        eatGoldEffect_ = make<ArtClip>();
    }
    if (!eatGoldEffect_->movieClipData()) {
        const std::string eatGoldEffectPath = mapPackageUrl("godEvilFighting/eatGold");
        // A pickup whose art is not yet cached shows nothing, and as the clip still has no data
        // the next one asks again.
        if (!ArtRequest::prefetch(eatGoldEffectPath, ArtLife::Permanent)) {
            return;
        }
        eatGoldEffect_->showArt(eatGoldEffectPath, ArtLife::Permanent);
    }
    player_.addChild(eatGoldEffect_);
    // The clip leaves the player after one run but is kept for later pickups.
    eatGoldEffect_->playOnce({1, eatGoldEffect_->totalFrames},
                             tied([this] { player_.removeChild(eatGoldEffect_); }));
}

} // namespace korivan
