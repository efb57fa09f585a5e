/*
 * Loads a title picture through the shared source cache, waits two seconds, shows it over the glow
 * and takes both away again. The glow is requested once in `init` and its clip is reused, while
 * the picture is made anew for each title. `onLoaded` tells the two apart by URL and passes over
 * other loads.
 */
#include "game/scene/view/SceneTitle.hpp"

#include "core/ConfigManager.hpp"
#include "display/Bitmap.hpp"
#include "display/BitmapData.hpp"
#include "display/art/format.hpp"
#include "game/scene/SceneIntoEffectManager.hpp"
#include "resources/BitmapMovieClip.hpp"
#include "resources/SourceCache.hpp"
#include "ui/LayerManager.hpp"
#include "ui/StageProxy.hpp"

#include <cmath>
#include <fmt/format.h>
#include <utility>

namespace korivan {
namespace {

// The delays are in milliseconds.
constexpr int kShowAfter = 2000;
constexpr int kShownFor = 3000;
constexpr int kGlowFrameDelay = 45;
constexpr double kGlowY = 100;
constexpr double kPictureY = 50;

} // namespace

void SceneTitle::init() {
    glowUrl_ =
        artPackageUrl(ConfigManager::getInstance().root + "assets/mapAssets/sceneintoEffect/bgGlowEffect");
    SourceCache& cache = SourceCache::getInstance();
    // Added before the load starts, so that its completion cannot be missed. A load already under
    // way is not started again; its event serves here too.
    cache.addEventListener(SourceCache::COMPLETE, this, &SceneTitle::onLoaded);
    if (cache.has(glowUrl_)) {
        takeGlow();
    } else if (!cache.isLoading(glowUrl_)) {
        cache.load(glowUrl_);
    }
}

void SceneTitle::showTitleByid(const SceneEffectVo& title) {
    // Also stops the old title's timers: `show` uses `picture_` unchecked, and `remove` has just
    // emptied it.
    remove();
    titleUrl_ = fmt::format("{}{}{}.png", ConfigManager::getInstance().root, TITLES_URL_ROOT, title.id);
    SourceCache& cache = SourceCache::getInstance();
    if (cache.has(titleUrl_)) {
        takePicture();
        scheduleShow();
    } else if (!cache.isLoading(titleUrl_)) {
        cache.load(titleUrl_);
    }
}

void SceneTitle::onLoaded(const CacheEvent& event) {
    if (event.url == glowUrl_ && !glow_) {
        takeGlow();
        // The picture is ready but not on screen yet, so it can still appear together with the
        // glow.
        if (picture_ && !picture_->parent()) {
            scheduleShow();
        }
    } else if (event.url == titleUrl_) {
        takePicture();
        // The first title to load without a glow finds false here and waits; the next one finds
        // true and goes ahead without it.
        if (glow_ || std::exchange(hasWaitedForGlow_, true)) {
            scheduleShow();
        }
    }
}

void SceneTitle::takeGlow() {
    glow_ = make<BitmapMovieClip>();
    glow_->setDelay(kGlowFrameDelay);
    glow_->setMovieClipData(SourceCache::getInstance().getMovieClipData(glowUrl_));
    glow_->addEventListener(BitmapMovieClip::END, this, &SceneTitle::removeGlow);
}

void SceneTitle::takePicture() {
    const Ref<BitmapData> cached = SourceCache::getInstance().getBitmapData(titleUrl_);
    // A missing bitmap still gives a `Bitmap`, so `show` has something to place.
    picture_ = make<Bitmap>(cached ? cached->clone() : nullptr);
}

void SceneTitle::scheduleShow() {
    showDelay_.start(kShowAfter, {this, &SceneTitle::show});
}

void SceneTitle::show() {
    const Ref<Sprite> layer = LayerManager::topLayer();
    if (glow_) {
        glow_->move(std::trunc(StageProxy::width() / 2), kGlowY);
        glow_->gotoAndPlay(1, false);
        // Added before the picture, so that it lies beneath it.
        layer->addChild(glow_);
    }
    // Centred on a whole pixel: a stage of 1000 and a picture of 301 give 349.
    picture_->move(std::trunc((StageProxy::width() - picture_->width()) / 2), kPictureY);
    layer->addChild(picture_);
    removalDelay_.start(kShownFor, {this, &SceneTitle::remove});
}

void SceneTitle::remove() {
    showDelay_.cancel();
    removalDelay_.cancel();
    removeGlow();
    if (picture_) {
        picture_->removeFromParent();
        picture_.reset();
    }
}

void SceneTitle::removeGlow() {
    if (glow_) {
        // The clip itself is kept for the next title.
        glow_->removeFromParent();
        glow_->stop();
    }
}

} // namespace korivan
