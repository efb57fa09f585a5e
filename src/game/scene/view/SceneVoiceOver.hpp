/// Fades a story picture in near the bottom of the screen and keeps it there for eight seconds.
#pragma once

#include "game/scene/PendingDelay.hpp"

#include <string>

namespace korivan {

class Bitmap;
struct CacheEvent;

class SceneVoiceOver final : public Object {
public:
    /// Replaces whatever is showing or about to.
    void showVoiceOverById(int id);

protected:
    void init() override;

private:
    void onLoaded(const CacheEvent& event);
    void takePicture();
    void show();
    void remove();

    std::string url_;
    Ref<Bitmap> picture_;
    PendingDelay showDelay_;
    PendingDelay removalDelay_;
};

} // namespace korivan
