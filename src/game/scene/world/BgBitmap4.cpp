/*
 * Fetches a scene's front picture through the shared file cache, shows it as a child bitmap and
 * announces `READY`. While a request runs, `url_` names it, and the three cache listeners ignore
 * events for any other file. Success and failure both end in `stopListening`, which clears that
 * name. Where an alert offers another try, `loadSmallMap` starts the whole round again.
 */
#include "game/scene/world/BgBitmap4.hpp"

#include "base/number.hpp"
#include "core/GameDispatcher.hpp"
#include "display/Bitmap.hpp"
#include "display/BitmapData.hpp"
#include "game/scene/events.hpp"
#include "game/session/IMain.hpp"
#include "resources/DelayloadedManager.hpp"
#include "resources/LocalCacheManager.hpp"
#include "ui/windows/Alert.hpp"
#include "ui/windows/ResLoading.hpp"
#include "ui/windows/damagedAppFile.hpp"

namespace korivan {
namespace {

/// The picture's share of the start-up loading screen's overall bar.
constexpr double kPercentBefore = 90;
// Half of the bytes loaded puts the overall bar at 90 + 0.5 * 2 = 91.
constexpr double kPercentOfPicture = 2;

void showOnStartUpScreen(double loaded, double total) {
    const IMain* const main = Instances::service<IMain>();
    const Ref<ResLoading> screen = main != nullptr ? main->loading() : nullptr;
    // An unknown total of zero is refused here, since the share below divides by it.
    if (!screen || !screen->isOnStage() || total <= 0) {
        return;
    }
    screen->setProgress(kPercentBefore + loaded / total * kPercentOfPicture, 100);
    screen->setProgressSingle(loaded, total);
}

} // namespace

void BgBitmap4::build(const std::string& sceneRoot) {
    loadSmallMap(sceneRoot + "/frontBG0.jpg");
}

void BgBitmap4::loadSmallMap(std::string url) {
    url_ = std::move(url);
    LocalCacheManager& cache = LocalCacheManager::getInstance();
    // Listening starts before the load, so that an answer given within `loadFile` itself is still
    // heard.
    cache.addEventListener(LocalCacheManager::COMPLETE, this, &BgBitmap4::onComplete);
    cache.addEventListener(LocalCacheManager::PROGRESS, this, &BgBitmap4::onProgress);
    cache.addEventListener(LocalCacheManager::IO_ERROR, this, &BgBitmap4::onError);
    cache.loadFile(url_, true);
}

void BgBitmap4::onComplete(const LocalCacheEvent& file) {
    if (file.url != url_ || !file.data.bitmap) {
        return;
    }
    DelayloadedManager::getInstance().loadStepResource();
    stopListening();
    // A clone, so that releasing the pixels leaves those of other listeners alone.
    picture_ = file.data.bitmap->bitmapData()->clone();
    add<Bitmap>(picture_);
    // Sent only after `picture_` is set, so that a listener can read `smallBitmapData` at once.
    dispatchEvent(READY);
    if (IMain* const main = Instances::service<IMain>()) {
        main->setLoaderProgress();
    }
}

void BgBitmap4::onProgress(const LoadProgress& progress) {
    if (progress.url != url_) {
        return;
    }
    const auto loaded = static_cast<double>(progress.bytesLoaded);
    GameDispatcher::getInstance().dispatchEvent(EventName::ASSETS_LOADING_PROGRESS, number::toInt(loaded));
    showOnStartUpScreen(loaded, static_cast<double>(progress.bytesTotal));
}

void BgBitmap4::onError(const LocalCacheEvent& file) {
    if (file.url == url_ && isAppFolderFile(file.url)) {
        stopListening();
        showDamagedAppFile(file.url);
    } else if (file.url == url_) {
        // The url is copied because `stopListening` clears `url_` before the alert is answered.
        // Once this sprite has left the display, trying again does nothing.
        const auto tryAgain = [this, url = url_] {
            if (parent()) {
                loadSmallMap(url);
            }
        };
        stopListening();
        Alert::show("小地图加载失败", "", Alert::kNotice, {this, tryAgain});
    }
}

void BgBitmap4::stopListening() {
    url_.clear();
    LocalCacheManager::getInstance().removeEventListeners(this);
}

void BgBitmap4::dispose() {
    removeChildren();
    stopListening();
    // The pixels are this object's own clone, and the bitmap that drew them has already been
    // removed.
    if (picture_) {
        picture_->dispose();
        picture_.reset();
    }
}

} // namespace korivan
