/*
 * Gives a list its background, row renderer and scroll bar skin, and can make it follow a drag.
 * After startScroll, a press records the pointer's height, each move scrolls by the difference,
 * and a release adds a last jump. Leaving the list ends the drag without that jump.
 */
#include "ui/widgets/CustomList.hpp"

#include "ui/controls/ScrollBar.hpp"
#include "ui/widgets/CustomCellListRenderer.hpp"

namespace korivan {
namespace {

/// How many times the last move's length the list runs on after a release.
constexpr double moltiplicatore = 4;

} // namespace

CustomList::CustomList(int style) {
    setMyStyle(style);
    setSkin(3);
}

void CustomList::setMyStyle(int style) {
    if (style == 1) {
        setStyle("skin", "customCellListSkin1");
        setCellRenderer<CustomCellListRenderer>();
    }
}

void CustomList::setSkin(unsigned skin) {
    verticalScrollBar()->setSkinSet(skin);
}

void CustomList::setAlign(TextAlign align) {
    // text_ collects alignment and weight, so changing one keeps the other.
    text_.align = align;
    setTextFormat(text_);
}

void CustomList::setBold(bool bold) {
    text_.bold = bold;
    setTextFormat(text_);
}

void CustomList::startScroll() {
    // The list's built-in dragging is turned off so that a move is not handled twice.
    setDragScrolls(false);
    addEventListener(MouseEvent::MOUSE_DOWN, this, &CustomList::beginDrag);
    addEventListener(MouseEvent::MOUSE_MOVE, this, &CustomList::followDrag);
    addEventListener(MouseEvent::MOUSE_UP, this, &CustomList::releaseDrag);
    addEventListener(MouseEvent::ROLL_OUT, this, &CustomList::cancelDrag);
}

void CustomList::dispose() {
    List::dispose();
    removeEventListeners(this);
}

void CustomList::beginDrag() {
    // A press on the visible scroll bar must not start a drag, so only points to the left of it
    // count.
    dragging_ = !verticalScrollBar()->visible() || mouseX() < verticalScrollBar()->x();
    listaMouseY_ = mouseY();
    velocita_ = 0;
}

void CustomList::followDrag() {
    if (dragging_) {
        // Moving from 200 up to 190 gives 10 and scrolls 10 further down the list. Only the latest
        // move is kept.
        velocita_ = std::exchange(listaMouseY_, mouseY()) - mouseY();
        setVerticalScrollPosition(verticalScrollPosition() + velocita_);
    }
}

void CustomList::releaseDrag() {
    if (std::exchange(dragging_, false)) {
        // After a last move of 10 the list jumps on by 40; a press without a move adds nothing.
        setVerticalScrollPosition(verticalScrollPosition() + moltiplicatore * velocita_);
    }
}

} // namespace korivan
