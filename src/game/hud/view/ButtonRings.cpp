/*
 * Keeps two attention flags and, once a flash is first asked for, makes a farm ring and a pet ring
 * from one shared animation, at once if it is cached and otherwise when the cache reports it
 * loaded.
 */
#include "game/hud/view/ButtonRings.hpp"

#include "core/ConfigManager.hpp"
#include "display/art/format.hpp"
#include "resources/BitmapMovieClip.hpp"
#include "resources/SourceCache.hpp"

namespace korivan {
namespace {

constexpr int kFrameDelay = 80;

std::string ringUrl() {
    return artPackageUrl(ConfigManager::getInstance().root + "assets/mapAssets/effect/quanquan");
}

Ref<BitmapMovieClip> makeRing() {
    const auto ring = make<BitmapMovieClip>();
    ring->setMovieClipData(SourceCache::getInstance().getMovieClipData(ringUrl()));
    ring->setDelay(kFrameDelay);
    return ring;
}

} // namespace

ButtonRings::ButtonRings() = default;
ButtonRings::~ButtonRings() = default;

void ButtonRings::remember(bool& flag, bool on) {
    flag = on;
    // Both rings are made together, so farmRing stands for the pair; turning a flag off leaves
    // them in place.
    if (!on || farmRing) {
        return;
    }
    SourceCache& cache = SourceCache::getInstance();
    if (cache.has(ringUrl())) {
        onLoaded({ringUrl()});
        return;
    }
    cache.addEventListener(SourceCache::COMPLETE, this, &ButtonRings::onLoaded);
    if (!cache.isLoading(ringUrl())) {
        cache.load(ringUrl());
    }
}

void ButtonRings::onLoaded(const CacheEvent& event) {
    // The event is matched by address, so other art that finishes loading does not end the wait.
    if (event.url == ringUrl()) {
        SourceCache::getInstance().removeEventListeners(this);
        farmRing = makeRing();
        petRing = makeRing();
    }
}

} // namespace korivan
