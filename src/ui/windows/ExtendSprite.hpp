/// A framed panel inside a window, for rules and help texts, that its close button takes out again.
#pragma once

#include "display/Sprite.hpp"

namespace korivan {

class Bitmap;

class ExtendSprite : public Sprite {
public:
    ExtendSprite();

    /// The frame is 40 higher than `height`.
    void setSize(double width, double height);
    /// An undefined symbol changes nothing.
    void setImageTitle(std::string_view symbol);
    void dispose() override;

    Ref<InteractiveObject> closeBtn;

private:
    void centreTitle();

    Ref<DisplayObject> frame_;
    Ref<DisplayObject> titlePlate_;
    Ref<Bitmap> imageTitle_;
    double titleWidth_ = 0;
};

} // namespace korivan
