/*
 * Turns fetched files into shared decoded entries and keeps them by URL. `load` notes the URL and
 * asks the file cache, whose event comes back to `onLoaded`; there `entryOf` decodes the content,
 * `put` stores it and COMPLETE goes out. A separate flag for each key tells `gc` what it may drop.
 * Entries put in directly follow the same rules.
 */
#include "resources/SourceCache.hpp"

#include "display/Bitmap.hpp"
#include "display/MovieClip.hpp"
#include "display/art/format.hpp"
#include "formats/Zlib.hpp"
#include "resources/LocalCacheManager.hpp"
#include "resources/MovieClipData.hpp"

namespace korivan {
namespace {

Ref<Object> frameAnimationOf(const LocalCacheEvent& event) {
    try {
        return MovieClipData::fromFrameRecords(zlib::uncompress(event.data.bytes));
    } catch (const FormatError&) {
        // Without this the next request would read the same broken bytes from the store again.
        LocalCacheManager::getInstance().clearURL(event.url);
        return nullptr;
    }
}

Ref<Object> entryOf(const LocalCacheEvent& event) {
    if (event.url.ends_with(kArtPackageExtension)) {
        return MovieClipData::lazilyFromClip(event.data.clip);
    }
    if (event.url.ends_with(".sd")) {
        return frameAnimationOf(event);
    }
    return event.data.bitmap ? event.data.bitmap->bitmapData() : nullptr;
}

// Pictures are disposed of at once, whoever holds them. A frame list goes only if the caller
// allows it and no player is attached; otherwise it lives as long as its references.
void release(const Ref<Object>& entry, bool freeFrameList) {
    if (const auto picture = entry.as<BitmapData>()) {
        picture->dispose();
    } else if (const auto list = entry.as<MovieClipData>(); list && freeFrameList && list->registered < 1) {
        list->dispose();
    }
}

} // namespace

void SourceCache::init() {
    LocalCacheManager& files = LocalCacheManager::getInstance();
    files.addEventListener(LocalCacheManager::COMPLETE, this, &SourceCache::onLoaded);
    files.addEventListener(LocalCacheManager::IO_ERROR, this, &SourceCache::onFailed);
}

Ref<Object> SourceCache::getObject(const std::string& key) const {
    const auto found = cacheDic_.find(key);
    return found != cacheDic_.end() ? found->second : nullptr;
}

Ref<BitmapData> SourceCache::getBitmapData(const std::string& key) const {
    return getObject(key).as<BitmapData>();
}

Ref<MovieClipData> SourceCache::getMovieClipData(const std::string& key) const {
    return getObject(key).as<MovieClipData>();
}

Ref<MovieClip> SourceCache::getMovieClip(const std::string& url) const {
    const auto list = getMovieClipData(url);
    return list ? list->keptClip() : nullptr;
}

void SourceCache::load(const std::string& url, bool collectable) {
    gcDic_[url] = collectable;
    // Must precede `loadFile`: a stored ".sd" file completes inside that call, and `onLoaded`
    // ignores URLs not noted here.
    loadingDic_.insert(url);
    LocalCacheManager::getInstance().loadFile(url);
}

// Without `replace` an existing entry stays and the new object is not stored, yet the collectable
// flag is updated either way. Putting the same object again releases nothing.
void SourceCache::put(const std::string& key, const Ref<Object>& object, bool replace, bool collectable) {
    gcDic_[key] = collectable;
    const auto [entry, isNew] = cacheDic_.try_emplace(key, object);
    if (!isNew && replace && entry->second != object) {
        release(std::exchange(entry->second, object), true);
    }
    if (const auto list = entry->second.as<MovieClipData>()) {
        list->url = key;
        list->canGC = collectable;
    }
}

void SourceCache::disposeByUrl(const std::string& key) {
    // This reference keeps the entry alive after it is erased from the map, until `release` has
    // decided about it.
    const Ref<Object> entry = getObject(key);
    gcDic_.erase(key);
    loadingDic_.erase(key);
    cacheDic_.erase(key);
    const auto list = entry.as<MovieClipData>();
    release(entry, list && list->canGC);
}

void SourceCache::gc() {
    // Keys are gathered first, because `disposeByUrl` erases from the map being walked. An art
    // package not marked collectable is dropped from the cache, but its list is not disposed of.
    std::vector<std::string> doomed;
    for (const auto& [key, entry] : cacheDic_) {
        if (gcDic_[key] || getMovieClip(key)) {
            doomed.push_back(key);
        }
    }
    for (const std::string& key : doomed) {
        disposeByUrl(key);
    }
}

Ref<Bitmap> SourceCache::getBitMap() {
    if (memoryPoolList_.empty()) {
        return nullptr;
    }
    Ref<Bitmap> bitmap = std::move(memoryPoolList_.back());
    memoryPoolList_.pop_back();
    return bitmap;
}

void SourceCache::putBitMap(const Ref<Bitmap>& bitmap) {
    if (bitmap) {
        memoryPoolList_.push_back(bitmap);
    }
}

void SourceCache::onLoaded(const LocalCacheEvent& event) {
    // The file cache reports every requester's files; only those asked for through `load` are
    // taken.
    if (!isLoading(event.url)) {
        return;
    }
    if (const Ref<Object> entry = entryOf(event)) {
        // `replace` is false, so an entry put under this URL in the meantime wins over the fetched
        // one.
        put(event.url, entry, false, gcDic_[event.url]);
        dispatchEvent(COMPLETE, {event.url});
    }
    loadingDic_.erase(event.url);
}

void SourceCache::onFailed(const LocalCacheEvent& event) {
    // Erased before the event, so that a listener can call `load` again at once.
    if (loadingDic_.erase(event.url) > 0) {
        dispatchEvent(IO_ERROR, {event.url});
    }
}

} // namespace korivan
