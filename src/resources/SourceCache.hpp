/// The decoded pictures and frame lists that many displays share, by URL.
#pragma once

#include "base/EventDispatcher.hpp"
#include "base/Instances.hpp"

#include <set>
#include <string>
#include <unordered_map>
#include <vector>

namespace korivan {

class Bitmap;
class BitmapData;
class MovieClip;
class MovieClipData;
struct LocalCacheEvent;

struct CacheEvent {
    std::string url;
};

/// If it `has` a URL, take the entry; otherwise listen, and `load` unless it `isLoading`. A stored ".sd"
/// file completes inside `load`. The cache owns its entries: never dispose what it handed out.
class SourceCache : public EventDispatcher, public Single<SourceCache> {
public:
    static constexpr Event<CacheEvent> COMPLETE{"complete"};
    static constexpr Event<CacheEvent> IO_ERROR{"ioError"};

    bool has(const std::string& key) const { return cacheDic_.contains(key); }
    bool isLoading(const std::string& key) const { return loadingDic_.contains(key); }
    /// The entry; the typed forms are empty for an entry of another kind.
    Ref<Object> getObject(const std::string& key) const;
    Ref<BitmapData> getBitmapData(const std::string& key) const;
    Ref<MovieClipData> getMovieClipData(const std::string& key) const;
    /// The root clip of an art package, from which its frames are drawn.
    Ref<MovieClip> getMovieClip(const std::string& url) const;

    /// Art packages (see `artPackageUrl`) and ".sd" files become frame lists, pictures bitmap data.
    void load(const std::string& url, bool collectable = false);
    void put(const std::string& key, const Ref<Object>& object, bool replace = false,
             bool collectable = false);

    /// A frame list that is still attached to a player lives on with it.
    void disposeByUrl(const std::string& key);
    /// Drops what is collectable, and the frame lists of all art packages.
    void gc();

    /// A pool of display bitmaps; taking from the empty pool gives nothing.
    Ref<Bitmap> getBitMap();
    void putBitMap(const Ref<Bitmap>& bitmap);

protected:
    void init() override;

private:
    void onLoaded(const LocalCacheEvent& event);
    void onFailed(const LocalCacheEvent& event);

    std::unordered_map<std::string, Ref<Object>> cacheDic_;
    std::unordered_map<std::string, bool> gcDic_;
    std::set<std::string> loadingDic_;
    std::vector<Ref<Bitmap>> memoryPoolList_;
};

} // namespace korivan
