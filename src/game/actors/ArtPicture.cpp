/*
 * Waits on an ArtRequest, then takes the bitmap from the cache under the request's URL.
 */
#include "game/actors/ArtPicture.hpp"

#include "resources/SourceCache.hpp"

#include <utility>

namespace korivan {

void ArtPicture::showArt(const std::string& url, Callback<> onShown) {
    // Set before the fetch, which runs takeArt at once for a cached file.
    onShown_ = std::move(onShown);
    request_->fetch(url, ArtLife::Permanent, {this, &ArtPicture::takeArt});
}

void ArtPicture::takeArt() {
    setBitmapData(SourceCache::getInstance().getBitmapData(request_->url()));
    std::exchange(onShown_, {})();
}

void ArtPicture::dispose() {
    request_->cancel();
    setBitmapData(nullptr);
    removeFromParent();
}

} // namespace korivan
