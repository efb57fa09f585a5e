/// A text on a framed plate: a cost, a success rate, a time.
#pragma once

#include "display/Sprite.hpp"

namespace korivan {

class TextField;

class FrameText : public Sprite {
public:
    explicit FrameText(int kind = 1);

    void setHtmlText(std::string_view html);
    /// The frame stays.
    void textVisiable(bool visible);
    /// Both resize the frame and the text; nothing is stretched.
    void setWidth(double width) override;
    void setHeight(double height) override;
    void dispose() override;

private:
    Ref<Sprite> txtComponent_;
    Ref<DisplayObject> frame_;
    Ref<TextField> text_;
};

} // namespace korivan
