/*
 * Shows a picture at once if the cache holds it, and otherwise waits for the cache's completion
 * event.
 */
#include "game/festivals/view/base/FestivalBackground.hpp"

#include "display/Bitmap.hpp"
#include "resources/SourceCache.hpp"

namespace korivan {

FestivalBackground::FestivalBackground(std::string url) : url_(std::move(url)) {
    setName("festivalBg");
    setMouseChildren(false);
    SourceCache& cache = SourceCache::getInstance();
    if (cache.has(url_)) {
        show();
        return;
    }
    // Listening starts before the load, so even a load that completes at once is heard.
    cache.addEventListener(SourceCache::COMPLETE, this, &FestivalBackground::onLoaded);
    if (!cache.isLoading(url_)) {
        cache.load(url_);
    }
}

void FestivalBackground::onLoaded(const CacheEvent& event) {
    // The cache reports other pictures too, so the url must match.
    if (event.url == url_) {
        SourceCache::getInstance().removeEventListeners(this);
        show();
    }
}

void FestivalBackground::show() {
    if (numChildren() > 0) {
        removeChildAt(numChildren() - 1);
    }
    add<Bitmap>(SourceCache::getInstance().getBitmapData(url_));
}

void FestivalBackground::dispose() {
    // Asks for an existing cache only, so that disposal never creates one.
    if (SourceCache* cache = SourceCache::existing()) {
        cache->removeEventListeners(this);
    }
    Sprite::dispose();
}

} // namespace korivan
