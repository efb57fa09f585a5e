/*
 * Wraps a ready-made symbol and works on two of its named children, the frame and the text field.
 * If the symbol can't be created, the object stays empty and its setters do nothing, with `text_`
 * serving as the test for both cases.
 */
#include "ui/widgets/FrameText.hpp"

#include "display/text/TextField.hpp"
#include "ui/Reflection.hpp"

#include <fmt/format.h>

namespace korivan {

// The kind becomes part of the symbol's name: 2 asks for `txtBg2`.
FrameText::FrameText(int kind)
    : txtComponent_(Reflection::createInstance<Sprite>(fmt::format("txtBg{}", kind))) {
    if (!txtComponent_) {
        return;
    }
    frame_ = txtComponent_->child("__bgFrame");
    text_ = txtComponent_->child<TextField>("__infoTxt");
    text_->setAutoSize(TextFieldAutoSize::LEFT);
    text_->setSelectable(false);
    text_->setMouseEnabled(false);
    text_->setMouseWheelEnabled(false);
    text_->setText("");
    addChild(txtComponent_);
}

void FrameText::setHtmlText(std::string_view html) {
    if (text_) {
        text_->setHtmlText(html);
    }
}

void FrameText::textVisiable(bool visible) {
    if (text_) {
        text_->setVisible(visible);
    }
}

void FrameText::setWidth(double width) {
    if (text_) {
        // Each part is sized by itself; scaling the whole symbol would stretch the letters too.
        frame_->setWidth(width);
        text_->setWidth(width);
    }
}

void FrameText::setHeight(double height) {
    if (text_) {
        frame_->setHeight(height);
        text_->setHeight(height);
    }
}

void FrameText::dispose() {
    // After the first call `text_` is null, so a repeated call skips this part.
    if (text_) {
        text_->setText("");
        txtComponent_->removeChildren();
    }
    removeChildren();
    txtComponent_.reset();
    frame_.reset();
    text_.reset();
}

} // namespace korivan
