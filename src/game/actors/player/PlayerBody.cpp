/*
 * Turns the player's record into art: it derives a URL for the body, strap, magic weapon and
 * mount, and shows or hides the clips that hold them. Clothes, deform and mount changes reach
 * their handlers, which run loadBody or changeHorse. hasHorse() decides both the seat height and
 * the strap art, so horse_ has to be set or emptied before either is worked out. A transformation
 * drops the mount clip but leaves the mount in the record, from which onDeformChanged restores it.
 */
#include "game/actors/player/PlayerBody.hpp"

#include "game/actors/disposeAndForget.hpp"
#include "game/actors/player/PlayerParts.hpp"
#include "game/role/ownRole.hpp"
#include "resources/SourceCache.hpp"

#include <algorithm>
#include <array>
#include <fmt/format.h>

namespace korivan {
namespace {

constexpr int kInterval = 50;
/// Below this level everyone wears the novice's clothes and has no gear.
constexpr int kFirstLevelWithGear = 4;
constexpr int kFirstFestiveDeform = 10941;
constexpr int kLastFestiveDeform = 10950;
constexpr int kBesideSpring = 1;
constexpr int kLastSpringState = 4;
constexpr double kSaddleHeight = 40;

/// Mounts whose saddle lies off the middle of their art.
constexpr std::array kOffCentreMounts{16012, 16015, 16020};
constexpr double kOffCentreEndOnX = 5;
constexpr double kOffCentreSideOnX = 20;
constexpr double kMountX = -3;
constexpr double kMountedGlowX = -2;

} // namespace

PlayerBody::PlayerBody(Player& player, PlayerParts& parts)
    : PlayerPart(player, parts),
      bodyMovieClip(player.bodyLayer->add<ArtClip>(kInterval)),
      strapMovieClip(player.bodyLayer->add<ArtClip>(kInterval)) {
    bodyMovieClip->setName("body");
    strapMovieClip->setName("strap");
}

void PlayerBody::dispose() {
    bodyMovieClip->dispose();
    strapMovieClip->dispose();
    disposeAndForget(magicWeapon_, horse_);
}

const Ref<ArtClip>& PlayerBody::magicWeaponMovieClip() {
    if (!magicWeapon_) {
        // A weapon made late takes over the body's interval, since an earlier setDelay could not
        // reach a clip that did not exist.
        magicWeapon_ = player_.bodyLayer->add<ArtClip>(bodyMovieClip->delay());
        magicWeapon_->setName("magicWeapon");
    }
    magicWeapon_->setVisible(true);
    return magicWeapon_;
}

void PlayerBody::hideMagicWeapon() {
    if (magicWeapon_) {
        magicWeapon_->setVisible(false);
    }
}

void PlayerBody::setDelay(int interval) {
    for (ArtClip* clip : {bodyMovieClip.get(), strapMovieClip.get(), magicWeapon_.get(), horse_.get()}) {
        if (clip != nullptr) {
            clip->setDelay(interval);
        }
    }
}

// The festive range is taken out of the deforms: 10940 and 10951 are transformations, 10941 to
// 10950 are not, and neither is 0.
bool PlayerBody::isTransformed() const {
    const int deform = record_.deform();
    return deform > 0 && (deform < kFirstFestiveDeform || deform > kLastFestiveDeform);
}

bool PlayerBody::goesWithoutGear() const {
    const int spring = record_.HotspringStat();
    return isTransformed() || (spring >= kBesideSpring && spring <= kLastSpringState);
}

// The first match wins: spring, then deform, then clothes. Without clothes the career number
// stands in, so sex 1 with career 2 gives player/1/2 at level 10 but player/1/0 at level 3.
std::string PlayerBody::bodyUrl() const {
    if (const int spring = record_.HotspringStat(); spring > 0) {
        return mapPackageUrl(fmt::format("hotspringPlayer/{}/{}", record_.sex(),
                                         spring == kBesideSpring ? "inHotspring" : "swimming"));
    }
    if (record_.deform() > 0) {
        return mapPackageUrl(fmt::format("deform/{}", record_.deform()));
    }
    const int outfit = record_.cloth() != 0 ? record_.cloth() : record_.career;
    return mapPackageUrl(
        fmt::format("player/{}/{}", record_.sex(), record_.lev() < kFirstLevelWithGear ? 0 : outfit));
}

ArtLife PlayerBody::bodyLife() const {
    return record_.isRole ? ArtLife::Permanent : ArtLife::Collectable;
}

void PlayerBody::markInCache(const ArtClip& clip, ArtLife life) const {
    SourceCache::getInstance().put(clip.url(), clip.movieClipData(), false, life == ArtLife::Collectable);
}

void PlayerBody::loadBody() {
    if (record_.deform() > 0) {
        // The mount goes first, so that seatRider finds none and puts the body back at ground
        // height. After a change to a festive deform, onDeformChanged mounts it again.
        disposeAndForget(horse_);
        seatRider();
        if (isTransformed()) {
            hideMagicWeapon();
            strapMovieClip->setVisible(false);
        }
        bodyMovieClip->showPlaceholder();
    }
    placeShadow();
    parts_.subweapon.updateVisibility();
    if (record_.lev() >= kFirstLevelWithGear) {
        loadMagicWeapon();
        loadStrap();
    }
    // The player may mount or dismount while the art loads, so the seat is worked out again on
    // arrival.
    bodyMovieClip->showArt(bodyUrl(), bodyLife(), tied([this] {
                               markInCache(*bodyMovieClip, bodyLife());
                               seatRider();
                               player_.redraw();
                           }));
}

// Spring states from 2 up take the shadow off and state 1 puts it back. Outside the spring it is
// added only if it has no parent.
void PlayerBody::placeShadow() {
    const int spring = record_.HotspringStat();
    if (spring > kBesideSpring) {
        player_.removeChild(player_.shadowLayer);
    } else if (spring == kBesideSpring || !player_.shadowLayer->parent()) {
        player_.addChild(player_.shadowLayer);
    }
}

void PlayerBody::loadMagicWeapon() {
    if (goesWithoutGear()) {
        hideMagicWeapon();
        strapMovieClip->setVisible(false);
        return;
    }
    const int weapon = record_.magicWeaponId() != 0 ? record_.magicWeaponId() : record_.career;
    const std::string url = mapPackageUrl(fmt::format("magicWeapon/{}/{}", record_.sex(), weapon));
    magicWeaponMovieClip()->showArt(url, ArtLife::Permanent, redrawing());
    // The pose decides whether it stays in view.
    player_.redraw();
}

void PlayerBody::loadStrap() {
    if (isTransformed()) {
        hideMagicWeapon();
    }
    strapMovieClip->setVisible(!isTransformed() && record_.strap() != 0);
    if (!strapMovieClip->visible()) {
        return;
    }
    const std::string path = fmt::format("{}/{}/{}/{}", hasHorse() ? "horseStrap" : "strap", record_.sex(),
                                         record_.career, record_.strap());
    strapMovieClip->showArt(mapPackageUrl(path), ArtLife::Permanent, redrawing());
}

// A mounted player's body is left alone; removeHorse runs loadBody, which then reads the new
// clothes.
void PlayerBody::onClothChanged() {
    if (!hasHorse()) {
        loadBody();
    }
}

// A negative deform changes nothing. Otherwise the body comes first, because loadBody drops the
// mount for a positive deform; mounting before it would lose the new clip.
void PlayerBody::onDeformChanged() {
    if (record_.deform() < 0) {
        return;
    }
    loadBody();
    if (record_.horseTypeId() > 0 && !isTransformed()) {
        mountRecordedHorse();
    }
}

void PlayerBody::onHorseChanged() {
    if (record_.horseTypeId() > 0) {
        mountRecordedHorse();
    } else {
        bodyMovieClip->setY(0);
    }
}

void PlayerBody::mountRecordedHorse() {
    changeHorse(record_.horseTypeId(), record_.horseId, record_.hoserLevel());
}

// The record is brought up to date before the clips, as removeHorse and addHorse reload art from
// it. While transformed, the record takes the new mount but no clip is made.
void PlayerBody::changeHorse(int typeId, int horseId, int level) {
    player_.setSpeed(record_.speed());
    record_.setHoserLevel(level);
    // The id first: whoever hears of the new type, the own role's mount window among them, reads which mount
    // it is.
    record_.horseId = horseId;
    record_.setHorseTypeId(typeId);
    removeHorse();
    if (typeId > 0 && !isTransformed()) {
        addHorse(typeId);
    }
    seatRider();
    if (player_.isMainBody()) {
        PlayerBaseVo& role = ownRole();
        role.horseId = typeId > 0 ? horseId : 0;
        role.setHorseTypeId(std::max(typeId, 0));
    }
}

void PlayerBody::addHorse(int typeId) {
    horse_ = make<ArtClip>();
    horse_->setName("mount");
    // Index 0 is left to the suit glow when a suit is worn, so the glow lies under the mount.
    player_.bodyLayer->addChildAt(horse_, record_.isPurpleSuitEquip() != 0 ? 1 : 0);
    horse_->showArt(mapPackageUrl(fmt::format("horse/{}", typeId)), bodyLife(), redrawing());
    // Riders have strap art of their own, which loadStrap picks now that horse_ is set.
    if (record_.lev() >= kFirstLevelWithGear) {
        loadStrap();
    }
    player_.redraw();
}

void PlayerBody::removeHorse() {
    if (horse_) {
        disposeAndForget(horse_);
        seatRider();
        loadBody();
        player_.redraw();
    }
}

void PlayerBody::seatRider() {
    bodyMovieClip->setY(hasHorse() ? -kSaddleHeight : 0);
}

void PlayerBody::collateNewHorseBody() {
    if (!hasHorse()) {
        return;
    }
    // The mount goes to 0 before restack moves an attached suit glow to 0, which pushes the mount
    // up to 1. In the other order the mount would end below the glow.
    player_.bodyLayer->setChildIndex(horse_, 0);
    parts_.glows.restack();
    const int row = player_.dirState->frame();
    // Ordinary mounts sit at -3 in every direction. Type 16012 sits at 5 facing down or up-left
    // and at 20 otherwise, where the weapon glow keeps the x it had.
    if (std::ranges::count(kOffCentreMounts, record_.horseTypeId()) == 0) {
        horse_->setX(kMountX);
        parts_.glows.shiftWeaponGlow(kMountedGlowX);
    } else if (row == DirState::kDown || row == DirState::kUpLeft) {
        horse_->setX(kOffCentreEndOnX);
        parts_.glows.shiftWeaponGlow(kOffCentreEndOnX);
    } else {
        horse_->setX(kOffCentreSideOnX);
    }
}

} // namespace korivan
