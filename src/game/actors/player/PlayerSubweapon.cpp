/*
 * Shows the clip that belongs to the familiarity level and moves it on each step(). load() has to
 * come first, as it puts the layer on the player and makes the clip; without a clip step() returns
 * at once. The clip is parked by the name while the player walks or is dead, and at the circling
 * level it orbits in the other poses.
 */
#include "game/actors/player/PlayerSubweapon.hpp"

#include "display/text/TextField.hpp"
#include "game/actors/disposeAndForget.hpp"
#include "game/actors/player/PlayerParts.hpp"
#include "game/actors/player/battlefieldRules.hpp"

#include <cmath>
#include <fmt/format.h>

namespace korivan {
namespace {

constexpr int kInterval = 125;
// Levels of familiarity.
constexpr int kFirstShown = 2;
constexpr int kLastShown = 7;
// Equal to kLastShown, so level 7 circles and levels 2 to 6 stay parked.
constexpr int kFirstCircling = 7;

/// From the right edge of the name.
constexpr Point kParking{15, 13};
constexpr double kOrbitCentreY = 60;
constexpr Point kOrbitRadius{60, 40};
/// Radians a step.
constexpr double kOrbitSpeed = 0.09;
/// Above this line the orbit passes behind the body.
constexpr double kHorizon = 65;

} // namespace

void PlayerSubweapon::dispose() {
    disposeAndForget(clip_);
}

void PlayerSubweapon::load() {
    if (!subweaponLayer->parent()) {
        player_.addChild(subweaponLayer);
    }
    // The old clip goes even if the new level shows none, as at level 1 or 8.
    disposeAndForget(clip_);
    const int familiarity = record_.subweaponFamiliarLev();
    if (familiarity < kFirstShown || familiarity > kLastShown) {
        return;
    }
    clip_ = subweaponLayer->add<ArtClip>(kInterval);
    clip_->setName("subweapon");
    clip_->move(parts_.decorations.nameTxt->width() - kParking.x, kParking.y);
    clip_->loopArt(mapPackageUrl(fmt::format("subweapon/playerSubweapon/{}", familiarity)),
                   ArtLife::Collectable);
}

void PlayerSubweapon::updateVisibility() {
    subweaponLayer->setVisible(record_.HotspringStat() <= 0 && !isInBattlefield());
}

void PlayerSubweapon::step() {
    if (!clip_) {
        return;
    }
    const double nameWidth = parts_.decorations.nameTxt->width();
    const bool isAtRest = player_.pose() != PoseState::MOVE && player_.pose() != PoseState::DEAD;
    if (isAtRest && record_.subweaponFamiliarLev() >= kFirstCircling) {
        orbit(nameWidth / 2);
    } else {
        clip_->move(nameWidth + kParking.x, kParking.y);
    }
}

void PlayerSubweapon::orbit(double centreX) {
    // Heights run from 20 to 100. From angle 0 the clip starts at 60, behind the body, and comes
    // in front on the third step, at about 67.
    clip_->move(centreX + kOrbitRadius.x * std::cos(angle_),
                kOrbitCentreY + kOrbitRadius.y * std::sin(angle_));
    // About 70 steps make a turn. The angle rests while the clip is parked, so circling resumes
    // where it stopped.
    angle_ += kOrbitSpeed;
    player_.setChildIndex(subweaponLayer, clip_->y() < kHorizon ? 0 : player_.numChildren() - 1);
}

} // namespace korivan
