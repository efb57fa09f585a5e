/*
 * Shows how much of a new scene has arrived, measured in bytes against the sizes of two files, the
 * map and its small picture. `begin` resets the counts and asks for the sizes, which come back
 * through `onSize`; progress of the map and then of the background moves the percentage. The
 * window is built when first shown and then reused until `hide` removes it from view.
 */
#include "game/sync/SceneLoadProgress.hpp"

#include "base/number.hpp"
#include "game/map/MapFile.hpp"
#include "game/map/SceneManager.hpp"
#include "game/scene/events.hpp"
#include "game/session/IMain.hpp"
#include "game/sync/view/SceneLoading.hpp"
#include "resources/LocalCacheManager.hpp"
#include "ui/LayerManager.hpp"
#include "ui/events.hpp"
#include "ui/windows/ResLoading.hpp"

namespace korivan {
namespace {

constexpr int kFirstPercent = 1;
constexpr int kWhole = 100;

} // namespace

void SceneLoadProgress::init() {
    LocalCacheManager::getInstance().addEventListener(LocalCacheManager::RES_SIZE, this,
                                                      &SceneLoadProgress::onSize);
    dispatcher.addEventListener(EventName::ASSETS_LOADING_PROGRESS, this,
                                &SceneLoadProgress::onBackgroundProgress);
    dispatcher.addEventListener(EventName::SCREENSIZE_CHANGE, this, &SceneLoadProgress::onScreenSizeChange);
}

void SceneLoadProgress::begin(const std::string& sceneName, int resourceId) {
    curName_ = sceneName;
    totalLoadbyte_ = 0;
    loadedByte_ = 0;
    // Both paths must be set before the sizes are asked for, because `onSize` recognises its files
    // by them.
    preMapxxURL_ = MapFile::mapPath(resourceId);
    preSmallURL_ = MapFile::smallPicturePath(resourceId);
    LocalCacheManager::getInstance().getResSize(preMapxxURL_);
    LocalCacheManager::getInstance().getResSize(preSmallURL_);
    show(curName_, kFirstPercent, model().lastScenePIC());
}

void SceneLoadProgress::showComplete(const std::string& sceneName) {
    show(sceneName, kWhole, nullptr);
}

void SceneLoadProgress::onMapProgress(const LoadProgress& progress) {
    loadedByte_ = static_cast<double>(progress.bytesLoaded);
    showShare(loadedByte_);
    if (const IMain* main = Instances::service<IMain>(); main != nullptr && main->loading()) {
        main->loading()->setProgressSingle(loadedByte_, static_cast<double>(progress.bytesTotal));
    }
}

// Can be called when no window has been built yet, and then does nothing.
void SceneLoadProgress::hide() {
    if (loading_) {
        loading_->remove();
    }
}

void SceneLoadProgress::onSize(const ResourceSize& file) {
    // The cache reports other files to this listener too; counting them would make the share too
    // small.
    if (file.url == preMapxxURL_ || file.url == preSmallURL_) {
        totalLoadbyte_ += static_cast<double>(file.size);
    }
}

void SceneLoadProgress::onBackgroundProgress(int bytes) {
    // The background's bytes come on top of the map's and are not added to `loadedByte_`, so each
    // event has to carry the count so far, not a step.
    showShare(loadedByte_ + bytes);
}

void SceneLoadProgress::onScreenSizeChange() {
    if (loading_) {
        loading_->layout();
    }
}

void SceneLoadProgress::showShare(double bytes) {
    // Until a size is known the share is 0, which also avoids a division by zero. With 1500 of
    // 2000 bytes it is 0.75, shown as 75%; more bytes than expected stop at 100%.
    const double share = totalLoadbyte_ > 0 ? std::min(bytes / totalLoadbyte_, 1.0) : 0;
    show(curName_, number::toInt(share * kWhole), model().lastScenePIC());
}

void SceneLoadProgress::show(const std::string& sceneName, int percent, const Ref<BitmapData>& picture) {
    if (!loading_) {
        loading_ = make<SceneLoading>();
    }
    loading_->show(fmt::format("{}{}%", sceneName, percent), picture, LayerManager::sceneLayer());
}

} // namespace korivan
