/// Fetches one file through the decoded-asset cache for one user, and only the latest one it asked for.
#pragma once

#include "base/Callback.hpp"

#include <string>

namespace korivan {

struct CacheEvent;

/// Whether the cache may drop the art in its clean-up.
enum class ArtLife { Collectable, Permanent };

/// The URL of a file, or of an art package, in the folder of the scenes' art under the resource root.
std::string mapAssetUrl(std::string_view path);
std::string mapPackageUrl(std::string_view path);

class ArtRequest : public Object {
public:
    /// Calls `onReady` at once when the cache holds the file, else when it has arrived.
    void fetch(const std::string& url, ArtLife life, Callback<> onReady, Callback<> onFailed = {});
    /// Neither function is called any more.
    void cancel();
    const std::string& url() const { return url_; }

    /// Whether the cache holds the file now. If not, it is loaded for the next time.
    static bool prefetch(const std::string& url, ArtLife life);

private:
    void onLoaded(const CacheEvent& event);
    void onError(const CacheEvent& event);
    void finish(Callback<> outcome);

    std::string url_;
    Callback<> onReady_;
    Callback<> onFailed_;
    bool isWaiting_ = false;
};

} // namespace korivan
