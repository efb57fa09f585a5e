/*
 * Keeps a scroll bar and a text field in step both ways: update() copies the field's range and
 * line to the bar, and scrollField() copies the bar's position back. While updating_ is set, the
 * first does not set off the second.
 */
#include "ui/controls/UIScrollBar.hpp"

#include "base/number.hpp"
#include "display/text/TextField.hpp"

namespace korivan {

UIScrollBar::UIScrollBar() {
    addEventListener(ScrollEvent::SCROLL, this, &UIScrollBar::scrollField);
}

void UIScrollBar::setScrollTarget(const Ref<TextField>& field) {
    if (field_) {
        field_->removeEventListeners(this);
    }
    field_ = field;
    if (field) {
        field->addEventListener(TextField::SCROLL, this, &UIScrollBar::update);
        update();
    }
}

void UIScrollBar::update() {
    if (!field_) {
        return;
    }
    updating_ = true;
    setScrollProperties(field_->bottomScrollV() - field_->scrollV() + 1, 1, field_->maxScrollV());
    // The thumb may rest between two lines while it is dragged.
    if (number::round(scrollPosition()) != field_->scrollV()) {
        setScrollPosition(field_->scrollV());
    }
    updating_ = false;
}

void UIScrollBar::scrollField() {
    if (field_ && !updating_) {
        field_->setScrollV(number::round(scrollPosition()));
    }
}

} // namespace korivan
