/*
 * Passes text and formatting to one text field and, with auto-size on, takes its own size from
 * that field after each change.
 */
#include "ui/controls/Label.hpp"

namespace korivan {

Label::Label() : Control("Label"), textField_(add<TextField>()) {
    textField_->setSelectable(false);
    textField_->setSize(box().width, box().height);
    applyTextFormat(*textField_);
}

void Label::setText(std::string_view text) {
    isMarkup_ = false;
    textField_->setText(text);
    fitToText();
}

void Label::setHtmlText(std::string_view html) {
    isMarkup_ = true;
    textField_->setHtmlText(html);
    fitToText();
}

void Label::setAutoSize(TextFieldAutoSize mode) {
    textField_->setAutoSize(mode);
    fitToText();
}

void Label::setWordWrap(bool on) {
    textField_->setWordWrap(on);
    fitToText();
}

void Label::setSize(double width, double height) {
    Control::setSize(width, height);
    textField_->setSize(width, height);
    fitToText();
}

void Label::styleChanged(std::string_view /*name*/) {
    draw();
}

void Label::draw() {
    // The markup is read before the format is applied and set again afterwards, so that its own
    // formatting survives the new base format.
    const std::string html = isMarkup_ ? textField_->htmlText() : std::string();
    applyTextFormat(*textField_);
    if (isMarkup_) {
        textField_->setHtmlText(html);
    }
    fitToText();
}

void Label::fitToText() {
    if (textField_->autoSize() != TextFieldAutoSize::NONE && textField_->length() > 0) {
        // Auto-sizing may shift the field within the label; the label takes over that shift, so
        // the text stays where it was.
        setX(x() + textField_->x());
        textField_->setX(0);
        // The override of setSize() would come straight back to this method.
        Control::setSize(textField_->width(), textField_->height());
    }
}

} // namespace korivan
