/// Shows a scene's title picture over a glow at the top of the screen for three seconds.
#pragma once

#include "game/scene/PendingDelay.hpp"

#include <string>

namespace korivan {

class Bitmap;
class BitmapMovieClip;
struct CacheEvent;
struct SceneEffectVo;

class SceneTitle final : public Object {
public:
    /// Under the resource root; voice-over pictures lie there too.
    static constexpr std::string_view TITLES_URL_ROOT = "assets/mapAssets/sceneintoEffect/mapTitle/";

    /// Replaces whatever is showing or about to.
    void showTitleByid(const SceneEffectVo& title);

protected:
    void init() override;

private:
    void onLoaded(const CacheEvent& event);
    void takeGlow();
    void takePicture();
    void scheduleShow();
    void show();
    void remove();
    void removeGlow();

    std::string glowUrl_;
    std::string titleUrl_;
    Ref<BitmapMovieClip> glow_;
    Ref<Bitmap> picture_;
    /// Only the first title waits for the glow.
    bool hasWaitedForGlow_ = false;
    PendingDelay showDelay_;
    PendingDelay removalDelay_;
};

} // namespace korivan
