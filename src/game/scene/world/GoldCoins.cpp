/*
 * Keeps the coins on the field in step with the coin model. An add event first fetches the shared
 * art, and only then are coins built from the model's whole list. Coming close merely dispatches
 * `EATGOLD`; a coin leaves `coins_` when the model announces its removal or the field is cleared.
 */
#include "game/scene/world/GoldCoins.hpp"

#include "game/actors/ArtRequest.hpp"
#include "game/actors/GodEvilGold.hpp"
#include "game/actors/Player.hpp"
#include "game/scene/lookups.hpp"
#include "game/scene/world/SceneActors.hpp"
#include "game/wars/GodEvilGoldModel.hpp"
#include "resources/MovieClipData.hpp"
#include "resources/SourceCache.hpp"

#include <utility>

namespace korivan {
namespace {

constexpr Point kCoinOffset{-10, 8};
constexpr int kReachInTiles = 1;

} // namespace

void GoldCoins::init() {
    art_ = make<ArtRequest>();
    GodEvilGoldModel& coins = GodEvilGoldModel::getInstance();
    coins.addEventListener(GodEvilGoldModel::ADDGODEVILGOLD, this, &GoldCoins::addGodEvilGold);
    coins.addEventListener(GodEvilGoldModel::REMOVEGODEVILGOLD, this, &GoldCoins::removeGodEvilGold);
}

void GoldCoins::addGodEvilGold() {
    // The callback reads the full list when the art is there, so the event need not say which coin
    // was added.
    art_->fetch(mapPackageUrl("godEvilFighting/copper"), ArtLife::Collectable,
                {this, &GoldCoins::realAddGodEvilGold});
}

void GoldCoins::realAddGodEvilGold() {
    const auto& records = GodEvilGoldModel::getInstance().allGolds();
    if (!records) {
        return;
    }
    const Ref<MovieClipData> frames = SourceCache::getInstance().getMovieClipData(art_->url());
    for (const GodEvilGoldForSCMD& record : *records) {
        const Point place = TileUtil::centreOf({record.b_goldX, record.c_goldY}) + kCoinOffset;
        const auto coin = make<GodEvilGold>(place.x, place.y, record.a_goldIndex, frames);
        // The tile is kept apart from the drawn place, which `kCoinOffset` shifts off the tile's
        // centre.
        coin->xx = record.b_goldX;
        coin->yy = record.c_goldY;
        // A coin already held under this index is replaced and discarded; for a new index the old
        // value is empty, which `discard` accepts.
        parts().actors->discard(std::exchange(coins_[record.a_goldIndex], coin));
    }
}

void GoldCoins::removeGodEvilGold(int index) {
    if (index == GodEvilGoldModel::kEveryCoin) {
        clear();
    } else {
        parts().actors->discard(takeFrom(coins_, index));
    }
}

void GoldCoins::clear() {
    // Cancelled first, so that art still on its way does not bring the coins back after the
    // clearing.
    art_->cancel();
    for (const auto& [index, coin] : std::exchange(coins_, {})) {
        parts().actors->discard(coin);
    }
}

void GoldCoins::eatCoinsInReach() {
    const Ref<Player> own = role();
    if (!own) {
        return;
    }
    for (const Ref<GodEvilGold>& coin : allOf(coins_)) {
        // Reach is measured to the centre of the coin's tile, not to its shifted picture.
        if (isWithinTiles(own->position(), TileUtil::centreOf({coin->xx, coin->yy}), kReachInTiles)) {
            GodEvilGoldModel::getInstance().dispatchEvent(GodEvilGoldModel::EATGOLD, coin->index);
        }
    }
}

} // namespace korivan
