/*
 * Loads one map file at a time through the shared cache and dispatches LOADED with the decoded
 * map, or FAILED. `url_` names the file being waited for: `load` sets it, and the handlers ignore
 * events for other files, such as one that a newer `load` has replaced. It is cleared before the
 * result goes out, so a listener can start the next load from its handler.
 */
#include "game/map/MapFileLoader.hpp"

#include "game/map/MapFile.hpp"
#include "ui/windows/damagedAppFile.hpp"

namespace korivan {
namespace {

// Null stands for both a damaged file and one that isn't a map record, so both are retried.
Ref<SceneInfoVo> tryDecode(ByteView file) {
    try {
        return MapFile::decode(file);
    } catch (const FormatError&) {
        return nullptr;
    }
}

} // namespace

void MapFileLoader::init() {
    LocalCacheManager& cache = LocalCacheManager::getInstance();
    cache.addEventListener(LocalCacheManager::COMPLETE, this, &MapFileLoader::onComplete);
    cache.addEventListener(LocalCacheManager::PROGRESS, this, &MapFileLoader::onProgress);
    cache.addEventListener(LocalCacheManager::IO_ERROR, this, &MapFileLoader::onError);
}

void MapFileLoader::load(int resourceId) {
    const std::string url = MapFile::mapPath(resourceId);
    url_ = url;
    // Read again from the app folder, a file that is damaged there stays so; a cached copy is dropped once.
    retriesLeft_ = isAppFolderFile(url) ? 1 : kRetries;
    LocalCacheManager::getInstance().loadFile(url, true);
}

void MapFileLoader::onComplete(const LocalCacheEvent& file) {
    if (file.url != url_) {
        return;
    }
    if (const Ref<SceneInfoVo> map = tryDecode(file.data.bytes)) {
        url_.clear();
        dispatchEvent(LOADED, map);
        return;
    }
    LocalCacheManager& cache = LocalCacheManager::getInstance();
    // Dropped before loading again, or the retry could be given the same damaged copy.
    cache.clearURL(file.url);
    if (retriesLeft_ == 0) {
        fail();
        return;
    }
    --retriesLeft_;
    cache.loadFile(file.url);
}

void MapFileLoader::onProgress(const LoadProgress& progress) {
    if (progress.url == url_) {
        dispatchEvent(PROGRESS, progress);
    }
}

void MapFileLoader::onError(const LocalCacheEvent& file) {
    if (file.url == url_) {
        fail();
    }
}

void MapFileLoader::fail() {
    url_.clear();
    dispatchEvent(FAILED);
}

} // namespace korivan
