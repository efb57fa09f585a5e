/*
 * Joins a wrapping text field to a scroll bar and keeps the two in step. Text set through this
 * class refreshes the bar at once, and typed text does so through the field's scroll event.
 */
#include "ui/widgets/CustomUIScrollBar.hpp"

#include "ui/controls/UIScrollBar.hpp"

namespace korivan {

CustomUIScrollBar::CustomUIScrollBar(double width, double height, BarSide direction, bool withOutline,
                                     double fontSize)
    : size_(width, height),
      textField_(add<TextFieldExtension>(withOutline, fontSize, "Arial")),
      bar_(add<UIScrollBar>()) {
    textField_->setSize(width, height);
    textField_->setWordWrap(true);
    bar_->setHeight(height);
    bar_->setVisible(false);
    bar_->setScrollTarget(textField_);
    if (direction == BarSide::RIGHT) {
        bar_->setX(width);
    } else {
        // With the bar on the left, the bar stays at 0 and the text moves over by its thickness.
        // On the right, the bar starts where the text ends.
        textField_->setX(ScrollBar::kThickness);
    }
    setSkin(3);
}

void CustomUIScrollBar::setText(std::string_view text) {
    textField_->setText(text);
    updateBar();
}

void CustomUIScrollBar::setHtmlText(std::string_view html) {
    textField_->setHtmlText(html);
    updateBar();
}

void CustomUIScrollBar::setType(TextFieldType type) {
    textField_->setType(type);
    if (type == TextFieldType::INPUT) {
        // Typing doesn't pass through `setText()`, so the bar follows the field's own event.
        textField_->addEventListener(TextField::SCROLL, this, &CustomUIScrollBar::updateBar);
    }
}

void CustomUIScrollBar::setSkin(unsigned skin) {
    bar_->setSkinSet(skin, "Track_skin");
}

void CustomUIScrollBar::dispose() {
    removeChildren();
    bar_->setScrollTarget(nullptr);
    textField_->removeEventListeners(this);
    textField_->setText("");
}

void CustomUIScrollBar::updateBar() {
    bar_->update();
    // `maxScrollV` is 1 when all lines fit, so anything above it means there is something to
    // scroll.
    bar_->setVisible(textField_->maxScrollV() > 1);
}

} // namespace korivan
