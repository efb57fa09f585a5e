/*
 * Shows the picture of a URL from the shared cache, or a placeholder chosen by the URL while it
 * waits for the cache's events. `show` is the one entry for both the constructor and `reload`: a
 * cached picture appears at once, without listeners or callback. Otherwise the display listens
 * until its own URL completes or fails, and ignores events for other URLs.
 */
#include "resources/PicLoadingContent.hpp"

#include "base/number.hpp"
#include "base/text.hpp"
#include "display/Bitmap.hpp"
#include "display/art/SymbolSpace.hpp"
#include "resources/SourceCache.hpp"

namespace korivan {
namespace {

constexpr int kFallbackSide = 10;
constexpr int kBuffSide = 17;
constexpr int kCreationPictureSide = 500;
constexpr Point kCreationPlaceholderAt{146, 225};
constexpr Point kFigurePlaceholderAt{77, 130};

// A match at index 0 does not count: "res/icon/figure/1.png" contains "icon/figure" in this sense,
// "icon/figure/1.png" does not.
bool containsPastStart(const std::string& url, std::string_view part) {
    return text::indexOf(url, part) > 0;
}

Ref<BitmapData> clearBitmap(double width, double height) {
    return make<BitmapData>(number::toInt(width), number::toInt(height), true, 0);
}

} // namespace

PicLoadingContent::PicLoadingContent(std::string url, Callback<> onComplete, int width, int height)
    : url_(std::move(url)),
      onComplete_(std::move(onComplete)),
      requestedWidth_(width),
      requestedHeight_(height) {
    show();
}

void PicLoadingContent::reload(const std::string& url) {
    if (url == url_) {
        return;
    }
    url_ = url;
    // Ends the wait for the old URL and also drops the callback, which therefore serves only the
    // first URL. The qualified call keeps a subclass's override from running.
    PicLoadingContent::dispose();
    removeChildren();
    show();
}

Ref<BitmapData> PicLoadingContent::myBitmapData() const {
    if (picture_ && !picture_->isDisposed()) {
        return picture_->clone();
    }
    return make<BitmapData>(kFallbackSide, kFallbackSide);
}

void PicLoadingContent::dispose() {
    stopWaiting();
    picture_.reset();
    placeholder_.reset();
    onComplete_ = nullptr;
}

void PicLoadingContent::show() {
    SourceCache& cache = SourceCache::getInstance();
    if (cache.has(url_)) {
        showPicture(requestedWidth_, requestedHeight_);
        return;
    }
    showPlaceholder();
    if (url_.empty()) {
        return;
    }
    // Listening comes before `load`, because a load can complete inside the call. If another
    // display has already asked for this URL, its request serves both.
    cache.addEventListener(SourceCache::COMPLETE, this, &PicLoadingContent::onLoaded);
    cache.addEventListener(SourceCache::IO_ERROR, this, &PicLoadingContent::onFailed);
    if (!cache.isLoading(url_)) {
        cache.load(url_);
    }
}

// Besides the visible symbol this sets `picture_`, so that `myBitmapData` has something to copy
// before the picture arrives. The figure branch sets none and leaves it to the fallback square.
void PicLoadingContent::showPlaceholder() {
    SymbolSpace& symbols = SymbolSpace::getInstance();
    const bool isMall = text::contains(url_, "mall");
    Point at;
    if (containsPastStart(url_, "createAssets")) {
        placeholder_ = symbols.createDisplayObject("LoadingSkin");
        picture_ = clearBitmap(kCreationPictureSide, kCreationPictureSide);
        at = kCreationPlaceholderAt;
    } else if (containsPastStart(url_, "icon/figure")) {
        placeholder_ = symbols.createDisplayObject("DefautAsset");
        at = kFigurePlaceholderAt;
    } else {
        const std::string_view symbol = isMall ? "noPic_64" : "noPic_32";
        placeholder_ = symbols.createDisplayObject(symbol);
        picture_ = symbols.createBitmapData(symbol);
        if (placeholder_ && !isMall && containsPastStart(url_, "pet/buff")) {
            picture_ = clearBitmap(kBuffSide, kBuffSide);
            picture_->draw(*placeholder_);
            placeholder_->setWidth(kBuffSide);
            placeholder_->setHeight(kBuffSide);
        }
    }
    if (placeholder_) {
        placeholder_->move(at);
        addChild(placeholder_);
    }
}

void PicLoadingContent::showPicture(int width, int height) {
    picture_ = SourceCache::getInstance().getBitmapData(url_);
    if (!picture_) {
        return;
    }
    // The display gets its own copy, since the cache may dispose of the entry while it is shown.
    // `picture_` remains the cache's object, hence the `isDisposed` test in `myBitmapData`.
    const auto bitmap = add<Bitmap>(picture_->clone());
    if (width != 0 && height != 0) {
        bitmap->setWidth(width);
        bitmap->setHeight(height);
    }
}

void PicLoadingContent::onLoaded(const CacheEvent& event) {
    if (event.url != url_) {
        return;
    }
    if (placeholder_ && contains(placeholder_)) {
        removeChild(placeholder_);
    }
    // Copied first, because the function may call `reload` or `dispose`, and both clear the
    // member.
    const Callback<> onComplete = onComplete_;
    onComplete();
    if (event.url != url_) {
        return; // The function asked for another picture.
    }
    // Not reached after a `reload` to another URL, whose new listeners this would remove.
    stopWaiting();
    // Read after the callback, so a size set there still counts. With myWidth 64 and myHeight 0
    // the constructor's size is used.
    const bool ownSize = myWidth != 0 && myHeight != 0;
    showPicture(ownSize ? myWidth : requestedWidth_, ownSize ? myHeight : requestedHeight_);
}

// The placeholder stays on show.
void PicLoadingContent::onFailed(const CacheEvent& event) {
    if (event.url == url_) {
        stopWaiting();
    }
}

void PicLoadingContent::stopWaiting() {
    // Uses the cache only if there is one; without it there are no listeners to remove.
    if (SourceCache* cache = SourceCache::existing()) {
        cache->removeEventListener(SourceCache::COMPLETE, this, &PicLoadingContent::onLoaded);
        cache->removeEventListener(SourceCache::IO_ERROR, this, &PicLoadingContent::onFailed);
    }
}

} // namespace korivan
