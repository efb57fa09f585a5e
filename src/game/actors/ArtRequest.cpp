/*
 * Turns the cache's events, which concern any file, into one answer for one user. fetch either
 * answers at once or listens until its own URL completes or fails; a new fetch first cancels the
 * old wait.
 */
#include "game/actors/ArtRequest.hpp"

#include "core/ConfigManager.hpp"
#include "display/art/format.hpp"
#include "resources/SourceCache.hpp"

#include <utility>

namespace korivan {

std::string mapAssetUrl(std::string_view path) {
    return (ConfigManager::getInstance().root + "assets/mapAssets/").append(path);
}

std::string mapPackageUrl(std::string_view path) {
    return artPackageUrl(mapAssetUrl(path));
}

void ArtRequest::fetch(const std::string& url, ArtLife life, Callback<> onReady, Callback<> onFailed) {
    cancel();
    url_ = url;
    SourceCache& cache = SourceCache::getInstance();
    if (cache.has(url)) {
        onReady();
        return;
    }
    onReady_ = std::move(onReady);
    onFailed_ = std::move(onFailed);
    isWaiting_ = true;
    // Listening starts before the load, so an outcome reported during the load call is not missed.
    cache.addEventListener(SourceCache::COMPLETE, this, &ArtRequest::onLoaded);
    cache.addEventListener(SourceCache::IO_ERROR, this, &ArtRequest::onError);
    prefetch(url, life);
}

void ArtRequest::cancel() {
    if (std::exchange(isWaiting_, false)) {
        SourceCache::getInstance().removeEventListeners(this);
    }
}

bool ArtRequest::prefetch(const std::string& url, ArtLife life) {
    SourceCache& cache = SourceCache::getInstance();
    if (cache.has(url)) {
        return true;
    }
    // A file already on its way is not loaded twice; the events of the running load serve this
    // request too.
    if (!cache.isLoading(url)) {
        cache.load(url, life == ArtLife::Collectable);
    }
    return false;
}

void ArtRequest::onLoaded(const CacheEvent& event) {
    if (isWaiting_ && event.url == url_) {
        finish(std::move(onReady_));
    }
}

void ArtRequest::onError(const CacheEvent& event) {
    if (isWaiting_ && event.url == url_) {
        finish(std::move(onFailed_));
    }
}

void ArtRequest::finish(Callback<> outcome) {
    // The wait ends before the outcome runs, as the callback may fetch again and that new wait
    // must survive.
    cancel();
    outcome();
}

} // namespace korivan
