/*
 * Joins an ArtRequest, the shared asset cache and the frame player it derives from. A request ends
 * in takeArt, which reads the cache under the latest URL, sets the frames and then runs the stored
 * callback. Sequences are played by frame range, and the END event runs the callback of the latest
 * playOnce. The hit tests read the pixels of the frame now showing.
 */
#include "game/actors/ArtClip.hpp"

#include "base/number.hpp"
#include "display/Bitmap.hpp"
#include "display/BitmapData.hpp"
#include "display/MovieClip.hpp"
#include "resources/SourceCache.hpp"
#include "ui/Reflection.hpp"

#include <utility>

namespace korivan {

ArtClip::ArtClip(int interval) {
    setDelay(interval);
    addEventListener(END, this, &ArtClip::onEnded);
}

void ArtClip::showArt(const std::string& url, ArtLife life, Callback<> onShown, Callback<> onFailed) {
    fetch(url, life, false, std::move(onShown), std::move(onFailed));
}

void ArtClip::loopArt(const std::string& url, ArtLife life, Callback<> onShown, Callback<> onFailed) {
    fetch(url, life, true, std::move(onShown), std::move(onFailed));
}

void ArtClip::fetch(const std::string& url, ArtLife life, bool loops, Callback<> onShown,
                    Callback<> onFailed) {
    loopsArt_ = loops;
    // Stored before the request starts, because art already in the cache calls takeArt from within
    // fetch.
    onShown_ = std::move(onShown);
    request_->fetch(url, life, {this, &ArtClip::takeArt}, std::move(onFailed));
}

void ArtClip::takeArt() {
    const Ref<Object> art = SourceCache::getInstance().getObject(url());
    if (const auto frames = art.as<MovieClipData>()) {
        setMovieClipData(frames);
    } else {
        setSource(art);
    }
    if (loopsArt_) {
        loopAll();
    }
    // The member is emptied before the call, so the callback may ask for other art and store a new
    // one without losing it.
    std::exchange(onShown_, {})();
}

void ArtClip::showSymbol(const std::string& symbol) {
    SourceCache& cache = SourceCache::getInstance();
    // The symbol is turned into frames once and cached under its own name; later clips take them
    // from there.
    if (!cache.has(symbol)) {
        const auto instance = Reflection::createInstance<MovieClip>(symbol);
        if (!instance) {
            return;
        }
        cache.put(symbol, MovieClipData::fromClip(*instance));
    }
    setMovieClipData(cache.getMovieClipData(symbol));
}

void ArtClip::showPlaceholder() {
    showSymbol("DefautAsset");
}

void ArtClip::loop(FrameRange range) {
    // Drops the end callback of an interrupted playOnce, which must not run for the loop that
    // replaces it.
    onSequenceEnd_ = nullptr;
    // Most of a crowd stands on a single frame, which needs no timer.
    if (range.last <= range.first) {
        gotoAndStop(range.first);
        return;
    }
    gotoAndPlay(range.first, true, range.first, range.last);
}

void ArtClip::loopAll() {
    onSequenceEnd_ = nullptr;
    gotoAndPlay(1);
}

void ArtClip::playOnce(FrameRange range, Callback<> onEnd) {
    onSequenceEnd_ = std::move(onEnd);
    gotoAndPlay(range.first, false, range.first, range.last);
}

void ArtClip::onEnded() {
    std::exchange(onSequenceEnd_, {})();
}

Rect ArtClip::pictureRect() const {
    const Ref<BitmapData> picture = bitmapData();
    // The picture is offset by its bitmap: 50 by 80 with the bitmap at (-100, -100) covers x -100
    // to -50 and y -100 to -20.
    return picture ? picture->rect().translated(bitmap()->x(), bitmap()->y()) : Rect{};
}

bool ArtClip::isPointerInPicture() const {
    return pictureRect().contains(mouseX(), mouseY());
}

bool ArtClip::isPointerOnColor() const {
    const Ref<BitmapData> picture = bitmapData();
    return picture &&
           picture->getPixel(number::floor(bitmap()->mouseX()), number::floor(bitmap()->mouseY())) != 0;
}

bool ArtClip::isPointerOnDrawnPixel() const {
    const Ref<BitmapData> picture = bitmapData();
    // The shift leaves only alpha: 0x01000000 gives 1 and counts, 0x00FFFFFF gives 0 and does not.
    return picture && isPointerInPicture() &&
           (picture->getPixel32(number::floor(bitmap()->mouseX()), number::floor(bitmap()->mouseY())) >>
            24) != 0;
}

void ArtClip::dispose() {
    // Leaving the parent may drop the last other reference, so this one keeps the clip alive to
    // the end of the call.
    const Ref<ArtClip> alive(this);
    request_->cancel();
    onSequenceEnd_ = nullptr;
    BitmapMovieClip::dispose();
    removeFromParent();
}

} // namespace korivan
