/*
 * Puts a text field on a skinned plate and passes its changes and the Enter key on as events of
 * the control. A focus change only sets a flag and asks for a redraw. draw() then picks the plate,
 * formats the text and hands the padded area to placeField(), which a derived class may override.
 */
#include "ui/controls/TextInput.hpp"

#include "display/Stage.hpp"
#include "display/text/TextLayout.hpp"

#include <cmath>

namespace korivan {

TextInput::TextInput() : Control("TextInput"), textField_(add<TextField>()) {
    textField_->setType(TextFieldType::INPUT);
    textField_->setSize(box().width, box().height);
    textField_->addEventListener(TextField::CHANGE, this, [this] { dispatchEvent(CHANGE); });
    addEventListener(KeyboardEvent::KEY_DOWN, this, &TextInput::onKeyDown);
    addEventListener(FocusEvent::FOCUS_IN, this, &TextInput::onFocusChange);
    addEventListener(FocusEvent::FOCUS_OUT, this, &TextInput::onFocusChange);
    addEventListener(MouseEvent::CLICK, this, &TextInput::setFocus);
}

void TextInput::setEditable(bool editable) {
    editable_ = editable;
    // Typing needs both flags. editable_ keeps the caller's wish while the control is disabled, so
    // setEnabled() can pass it back here and typing returns with the enabled state.
    textField_->setType(editable_ && enabled() ? TextFieldType::INPUT : TextFieldType::DYNAMIC);
}

void TextInput::setEnabled(bool enabled) {
    Control::setEnabled(enabled);
    setEditable(editable_);
}

void TextInput::setFocus() {
    if (isOnStage()) {
        stage()->setFocus(textField_);
    }
}

void TextInput::draw() {
    if (focused_ && enabled()) {
        const double padding = numberStyle("focusRectPadding", 0);
        showSkin(plate_, "focusRectSkin", box().inflated(padding, padding));
    } else {
        showSkin(plate_, enabled() ? "upSkin" : "disabledSkin", box());
    }
    // The format goes on before placeField(), which reads the field's text size to find its
    // height.
    applyTextFormat(*textField_);
    const double padding = numberStyle("textPadding", 2);
    placeField(box().inflated(-padding, -padding));
}

void TextInput::placeField(const Rect& area) {
    const double size = textField_->defaultTextFormat().size.value_or(0);
    const double height = TextLayout::lineHeight(size) + 2 * TextField::kGutter;
    // With the area's middle at 15 and a height of 19 the top is floor(5.5) = 5, a whole number.
    textField_->move(area.x, std::floor(area.center().y - height / 2));
    textField_->setSize(area.width, height);
}

void TextInput::onKeyDown(const KeyboardEvent& event) {
    if (event.keyCode == KeyCode::ENTER) {
        dispatchEvent(ENTER);
    }
}

void TextInput::onFocusChange(const FocusEvent& event) {
    focused_ = event.type() == FocusEvent::FOCUS_IN.name;
    redraw();
}

} // namespace korivan
