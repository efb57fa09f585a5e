/*
 * Shows an escort value over the player as a clip, a label or both, in the state layer. changeDart
 * has initDart make the clip and its label together on first use, then showCarried attaches what
 * the value calls for. Because the two are made together, a test of the clip covers the label too.
 * Lotus picking is handed to the big-face part and makes no clip.
 */
#include "game/actors/player/PlayerCarriedObject.hpp"

#include "display/text/TextField.hpp"
#include "game/actors/disposeAndForget.hpp"
#include "game/actors/player/PlayerParts.hpp"
#include "game/map/SceneManager.hpp"

#include <algorithm>
#include <array>
#include <fmt/format.h>

namespace korivan {
namespace {

// Escort values.
constexpr int kPickingUp = 16;
constexpr int kOccupying = 17;
constexpr int kGatheringLotus = 19;
constexpr int kSoul = 27;
constexpr int kEating = 28;
constexpr std::array kLevelCarts{1, 20, 21, 22};
constexpr std::array kRealmCarts{2, 23, 24, 25};

constexpr int kSoulInterval = 100;
constexpr int kEatingInterval = 60;
constexpr int kFirstBandLevel = 30;
constexpr int kLastBandLevel = 79;
constexpr Rect kBusyLabelBox{0, 5, 60, 25};
constexpr Rect kCartLabelBox{22, 35, 30, 21};

// Value 23 is second among the realm carts, so it becomes 20, second among the level carts, and
// gives dartsAsset20. The two arrays must keep the same order and length.
std::string cartSymbolOf(int value) {
    // A realm's cart looks like the ordinary cart of the same grade.
    if (const auto* const cart = std::ranges::find(kRealmCarts, value); cart != kRealmCarts.end()) {
        value = kLevelCarts.at(static_cast<std::size_t>(cart - kRealmCarts.begin()));
    }
    return value == 26 ? "dartsAsset26red" : fmt::format("dartsAsset{}", value);
}

bool isLabelOnly(int value) {
    return value == kPickingUp || value == kOccupying;
}

std::string labelOf(int value, int level) {
    if (isLabelOnly(value)) {
        return value == kPickingUp ? "拾取中...." : "占据中....";
    }
    if (std::ranges::count(kRealmCarts, value) > 0) {
        return "国";
    }
    // The band is the level rounded down to ten: 47 gives 40. Levels 29 and 80 get no label.
    const bool hasBand =
        std::ranges::count(kLevelCarts, value) > 0 && level >= kFirstBandLevel && level <= kLastBandLevel;
    return hasBand ? std::to_string(level / 10 * 10) : "";
}

} // namespace

void PlayerCarriedObject::dispose() {
    disposeAndForget(dartMovieClip_);
}

void PlayerCarriedObject::initDart(int value) {
    if (value == 0 || value == kGatheringLotus) {
        return;
    }
    if (!dartMovieClip_) {
        dartMovieClip_ = make<ArtClip>();
        dartMovieClip_->setName("carried");
        dartLevelTxt_ = make<TextField>();
        dartLevelTxt_->setDefaultTextFormat({.size = 12});
        dartLevelTxt_->setSelectable(false);
        dartLevelTxt_->setClipsText(false);
        dartLevelTxt_->setFilters({GlowFilter{.color = 0xFFFFFF, .blurX = 2, .blurY = 2, .strength = 4}});
    }
    dartMovieClip_->showSymbol(cartSymbolOf(value));
}

void PlayerCarriedObject::changeDart(int value) {
    // A soul still loading for the last value would otherwise arrive later and call
    // showCarried(kSoul) over the new one.
    if (dartMovieClip_) {
        dartMovieClip_->stopWaiting();
    }
    // The last value is not kept, so lotus, cart and sitting are all ended, whichever of them was
    // on.
    if (value <= 0) {
        parts_.bigFace.removeLotusIndicator();
        removeDart();
        player_.sitEnd();
        return;
    }
    initDart(value);
    if (value == kGatheringLotus) {
        parts_.bigFace.showLotusIndicator();
    } else if (value == kSoul) {
        dartMovieClip_->setDelay(kSoulInterval);
        // The soul joins the layer only when its art has arrived; the meal below is attached at
        // once and redrawn on arrival.
        dartMovieClip_->loopArt(mapPackageUrl("godEvilFighting/soul"), ArtLife::Permanent,
                                tied([this] { showCarried(kSoul); }));
    } else if (value == kEating) {
        dartMovieClip_->setDelay(kEatingInterval);
        dartMovieClip_->loopArt(mapPackageUrl("marry/Eating"), ArtLife::Permanent, redrawing());
        player_.toSit();
        showCarried(value);
    } else {
        showCarried(value);
    }
}

void PlayerCarriedObject::showCarried(int value) {
    if (!isLabelOnly(value)) {
        player_.stateLayer->addChild(dartMovieClip_);
    }
    if (value == kEating) {
        // A meal has no label, so one left from an earlier value is taken off.
        dartLevelTxt_->removeFromParent();
    } else {
        showLabel(value);
    }
    player_.layout();
}

void PlayerCarriedObject::showLabel(int value) {
    const Rect& box = isLabelOnly(value) ? kBusyLabelBox : kCartLabelBox;
    dartLevelTxt_->setText(labelOf(value, record_.lev()));
    dartLevelTxt_->setSize(box.width, box.height);
    dartLevelTxt_->move(box.topLeft());
    player_.stateLayer->addChild(dartLevelTxt_);
}

void PlayerCarriedObject::removeDart() {
    if (!dartMovieClip_) {
        return;
    }
    // Clip and label are only detached, and initDart uses them again.
    dartMovieClip_->stop();
    dartMovieClip_->removeFromParent();
    dartLevelTxt_->removeFromParent();
    SceneManager::getInstance().removeFlower(record_.id, 0, "");
}

} // namespace korivan
