/// Shows a picture file, and a placeholder until the picture has arrived.
#pragma once

#include "display/Sprite.hpp"

#include <string>

namespace korivan {

class BitmapData;
struct CacheEvent;

class PicLoadingContent : public Sprite {
public:
    /// `onComplete` is called only for a picture that had to be loaded, just before it is shown.
    /// The size counts when neither side is 0. An empty URL makes an empty slot to `reload` later.
    explicit PicLoadingContent(std::string url = {}, Callback<> onComplete = {}, int width = 0,
                               int height = 0);

    const std::string& url() const { return url_; }
    /// Shows another picture; the same URL again changes nothing.
    void reload(const std::string& url);
    /// A copy of the picture, or of the placeholder, for the caller to keep; else a small white square.
    Ref<BitmapData> myBitmapData() const;

    /// Stops waiting; what is shown stays.
    void dispose() override;

    /// The size of a picture that arrives later. It counts when neither side is 0.
    int myWidth = 0;
    int myHeight = 0;

private:
    void show();
    void showPlaceholder();
    void showPicture(int width, int height);
    void onLoaded(const CacheEvent& event);
    void onFailed(const CacheEvent& event);
    void stopWaiting();

    std::string url_;
    Callback<> onComplete_;
    int requestedWidth_;
    int requestedHeight_;
    Ref<DisplayObject> placeholder_;
    Ref<BitmapData> picture_;
};

} // namespace korivan
