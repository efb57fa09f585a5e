/// Fetches and decodes the map file of the scene being entered.
#pragma once

#include "base/EventDispatcher.hpp"
#include "game/map/SceneInfoVo.hpp"
#include "resources/LocalCacheManager.hpp"

#include <string>

namespace korivan {

/// Each load ends in LOADED or FAILED, unless a later load replaces it. A stored file ends inside `load`.
class MapFileLoader : public EventDispatcher {
public:
    static constexpr Event<LoadProgress> PROGRESS{"mapProgress"};
    static constexpr Event<Ref<SceneInfoVo>> LOADED{"mapLoaded"};
    /// The file cannot be fetched, or is still damaged after `kRetries` fresh downloads; one of the app
    /// folder is read afresh only once.
    static constexpr Event<> FAILED{"mapFailed"};

    static constexpr int kRetries = 3;

    void load(int resourceId);

protected:
    void init() override;

private:
    void onComplete(const LocalCacheEvent& file);
    void onProgress(const LoadProgress& progress);
    void onError(const LocalCacheEvent& file);
    void fail();

    /// Empty while nothing is loading.
    std::string url_;
    int retriesLeft_ = 0;
};

} // namespace korivan
