/*
 * Fetches a picture by id through the shared source cache, waits a second once it is ready, then
 * fades it in and later takes it off. One `Bitmap` serves for all pictures, with its data swapped
 * each time, and the files come from the same folder as the scene titles.
 */
#include "game/scene/view/SceneVoiceOver.hpp"

#include "core/ConfigManager.hpp"
#include "display/Bitmap.hpp"
#include "display/Tween.hpp"
#include "game/scene/view/SceneTitle.hpp"
#include "resources/SourceCache.hpp"
#include "ui/LayerManager.hpp"
#include "ui/StageProxy.hpp"

#include <cmath>
#include <fmt/format.h>

namespace korivan {
namespace {

constexpr int kShowAfter = 1000;
constexpr int kShownFor = 8000;
constexpr double kFadeSeconds = 1;
constexpr double kAboveBottom = 150;

} // namespace

void SceneVoiceOver::init() {
    picture_ = make<Bitmap>();
    SourceCache::getInstance().addEventListener(SourceCache::COMPLETE, this, &SceneVoiceOver::onLoaded);
}

void SceneVoiceOver::showVoiceOverById(int id) {
    // Stops both timers, or the last picture's removal could take the new one off early.
    remove();
    url_ = fmt::format("{}{}{}.png", ConfigManager::getInstance().root, SceneTitle::TITLES_URL_ROOT, id);
    SourceCache& cache = SourceCache::getInstance();
    if (cache.has(url_)) {
        takePicture();
    } else if (!cache.isLoading(url_)) {
        cache.load(url_);
    }
}

void SceneVoiceOver::onLoaded(const CacheEvent& event) {
    // A load for an earlier id that ends late no longer matches and is passed over.
    if (event.url == url_) {
        takePicture();
    }
}

void SceneVoiceOver::takePicture() {
    picture_->setBitmapData(SourceCache::getInstance().getBitmapData(url_));
    showDelay_.start(kShowAfter, {this, &SceneVoiceOver::show});
}

void SceneVoiceOver::show() {
    // The last fade left the shared bitmap opaque.
    picture_->setAlpha(0);
    picture_->move(std::trunc((StageProxy::width() - picture_->width()) / 2),
                   StageProxy::height() - kAboveBottom);
    LayerManager::sceneUILayer()->addChild(picture_);
    Tween::to(picture_, kFadeSeconds, {.alpha = 1});
    // Counted from the start of the fade, so the picture is fully visible for about seven seconds.
    removalDelay_.start(kShownFor, {this, &SceneVoiceOver::remove});
}

void SceneVoiceOver::remove() {
    showDelay_.cancel();
    removalDelay_.cancel();
    picture_->removeFromParent();
}

} // namespace korivan
