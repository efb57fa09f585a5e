/// Fetches every resource file: from the device's store while its version is current, else by download.
#pragma once

#include "base/EventDispatcher.hpp"
#include "base/Instances.hpp"
#include "resources/CacheStore.hpp"
#include "resources/LoadedContent.hpp"

#include <deque>
#include <map>
#include <set>
#include <string>

namespace korivan {

class HttpTransfer;

struct LocalCacheEvent {
    /// As requested, without the version query.
    std::string url;
    LoadedContent data{};
};

struct ResourceSize {
    std::string url;
    std::int64_t size = 0;
};

/// One event source for all requesters, who pick out their own by URL. Listen before asking: a stored
/// XML or raw file completes inside `loadFile`; pictures and packages always complete later.
class LocalCacheManager : public EventDispatcher, public Single<LocalCacheManager> {
public:
    static constexpr Event<LocalCacheEvent> COMPLETE{"complete"};
    static constexpr Event<LoadProgress> PROGRESS{"progress"};
    /// Raised after three retries; `data` is empty.
    static constexpr Event<LocalCacheEvent> IO_ERROR{"ioError"};
    static constexpr Event<ResourceSize> RES_SIZE{"res_size"};

    /// A `direct` download starts at once, whatever the queue's limit.
    void loadFile(const std::string& url, bool direct = false);
    /// Whether a request for this URL ends in COMPLETE or IO_ERROR. An empty URL, the resource root and an
    /// unknown ending do not.
    static bool answers(const std::string& url);

    /// Fetches a file into the store, silently.
    void preLoadSource(const std::string& url);
    void getResSize(const std::string& url);

    /// Forgets one file, or all, so that the next request downloads.
    void clearURL(const std::string& url);
    void gc();

    /// Starts the write tick, a moment later or now.
    void check();
    void flush();

private:
    struct PendingWrite {
        std::string url;
        Bytes data;
    };

    void sendHTTPwebRequest();
    void download(const std::string& url);
    void onDownloaded(const std::string& url, Bytes bytes);
    void decode(const std::string& url, Bytes bytes, bool downloaded);
    void finishDecoding(const std::string& url, Bytes bytes, bool downloaded);
    /// A package whose file the store holds is read from there, and the bytes are let go.
    LoadedContent decodeFetched(const std::string& url, Bytes bytes);
    void fail(const std::string& url);
    void enqueueWrite(const std::string& url, Bytes bytes);
    void writeFile();

    CacheStore store_;
    std::set<std::string> isLoading_;
    std::map<std::string, int> loaderErrorTimesDic_;
    std::deque<std::string> httpURLlist_;
    int curLoaderCount_ = 0;
    std::deque<PendingWrite> localList_;
};

} // namespace korivan
