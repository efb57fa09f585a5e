/// Fetches and shows the background picture of one scene.
#pragma once

#include "display/Sprite.hpp"

#include <string>

namespace korivan {

class BitmapData;
struct LoadProgress;
struct LocalCacheEvent;

/// The first picture of a run also ends the start-up loading screen.
class BgBitmap4 final : public Sprite {
public:
    /// The picture has arrived. A picture that cannot be had shows an alert instead.
    static constexpr Event<> READY{"init"};

    /// `sceneRoot` is the scene's folder, without a closing slash.
    void build(const std::string& sceneRoot);
    /// Empty until the picture has arrived.
    const Ref<BitmapData>& smallBitmapData() const { return picture_; }

    void dispose() override;

private:
    void loadSmallMap(std::string url);
    void onComplete(const LocalCacheEvent& file);
    void onProgress(const LoadProgress& progress);
    void onError(const LocalCacheEvent& file);
    void stopListening();

    std::string url_;
    Ref<BitmapData> picture_;
};

} // namespace korivan
