/*
 * Small helpers set up an editable text field, give it the focus, change its text with the caret
 * left at the end of what was put in, and recognise Enter.
 */
#include "game/chat/view/chatInput.hpp"

#include "base/text.hpp"
#include "display/Stage.hpp"
#include "ui/widgets/CustomTextfield.hpp"

namespace korivan::chatInput {

Ref<CustomTextfield> addField(DisplayObjectContainer& parent, const Rect& area) {
    auto field = parent.add<CustomTextfield>(false);
    field->setName("input");
    field->setType(TextFieldType::INPUT);
    field->setSelectable(true);
    field->setMouseEnabled(true);
    field->setSize(area.width, area.height);
    field->move(area.topLeft());
    return field;
}

void focus(TextField& field) {
    if (field.isShown()) {
        Stage::getInstance().setFocus(&field);
    }
}

void insertAtCaret(TextField& field, std::string_view text) {
    // The caret is read before the text changes, and the empty range from at to at inserts without
    // removing anything. Three characters put in at 5 leave the caret at 8.
    const int at = field.caretIndex();
    field.replaceText(at, at, text);
    focus(field);
    const int end = at + text::length(text);
    field.setSelection(end, end);
}

void replaceAll(TextField& field, std::string_view text) {
    field.setText(text);
    field.setSelection(field.length(), field.length());
}

bool takesEnter(const KeyboardEvent& event) {
    if (event.keyCode != KeyCode::ENTER) {
        return false;
    }
    // Only Enter is swallowed; other keys keep their normal effect in the field.
    event.preventDefault();
    event.stopPropagation();
    return true;
}

} // namespace korivan::chatInput
