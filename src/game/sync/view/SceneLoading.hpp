/// Covers a scene change: the last picture of the scene just left, with a wait box in the middle.
#pragma once

#include "display/Sprite.hpp"

namespace korivan {

class Bitmap;
class BitmapData;
class Loading;
class Shape;

/// It takes no taps, so the HUD over it stays usable.
class SceneLoading : public Sprite {
public:
    SceneLoading();
    ~SceneLoading() override;

    /// While it is up, only the text and the picture change. Either the picture or the container may be
    /// empty.
    void show(std::string_view text, const Ref<BitmapData>& picture, const Ref<Sprite>& container);
    void remove();
    void layout();

private:
    Ref<Shape> cover_;
    Ref<Bitmap> picture_;
    Ref<Loading> waitBox_;
};

} // namespace korivan
