/*
 * Joins a wrapping text field to a scroll bar at its right edge, which is visible only while there
 * is a line to scroll to.
 */
#include "ui/controls/TextArea.hpp"

#include "ui/controls/UIScrollBar.hpp"

namespace korivan {

TextArea::TextArea() : bar_(add<UIScrollBar>()) {
    textField()->setMultiline(true);
    textField()->setWordWrap(true);
    textField()->addEventListener(TextField::SCROLL, this, &TextArea::updateBar);
    bar_->setScrollTarget(textField());
    setSize(180, 120);
}

void TextArea::placeField(const Rect& area) {
    textField()->move(area.topLeft());
    // The bar's thickness is taken off even while it is hidden, so showing it does not rewrap the
    // text.
    textField()->setSize(area.width - ScrollBar::kThickness, area.height);
    bar_->move(area.right() - ScrollBar::kThickness, area.y);
    bar_->setHeight(area.height);
    bar_->update();
    updateBar();
}

void TextArea::updateBar() {
    bar_->setVisible(textField()->maxScrollV() > 1);
}

} // namespace korivan
