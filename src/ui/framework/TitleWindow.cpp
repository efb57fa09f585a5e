/*
 * Stretches the pieces of a window skin around a container's content and lets the window be
 * dragged by its background. A layout pass fits the window to its content if automatic sizing is
 * on, then sizes the skin, then places the scroll bars, since the later steps depend on the size
 * set first. While a drag lasts, the stage's mouse events move the window; a release or close()
 * ends it.
 */
#include "ui/framework/TitleWindow.hpp"

#include "display/Stage.hpp"
#include "display/text/TextField.hpp"
#include "ui/framework/SkinLinkage.hpp"

namespace korivan::framework {
namespace {

constexpr double kStartSide = 200;

} // namespace

TitleWindow::TitleWindow() : Container(kStartSide, kStartSide) {
    TitleWindow::setSkin(SkinLinkage::getInstance().skinTitleWindow);
    bg()->addEventListener(MouseEvent::MOUSE_DOWN, this, &TitleWindow::onBackgroundPress);
    // DRAW bubbles, so this also runs after a component inside the window has drawn itself, when
    // the content may have a new size.
    addEventListener(DRAW, this, [this] {
        fitToContent();
        sizeSkin();
    });
}

void TitleWindow::setSkin(const std::string& symbol) {
    // Component::setSkin() would remove every child, the content layer included, so only the
    // children of bg() are replaced.
    takeSkin(symbol);
    bg()->removeChildren();
    bg()->addChild(skin_);
    const auto parts = skin_.as<DisplayObjectContainer>();
    frame_ = parts->child("__bg");
    titleTxt_ = parts->child<TextField>("__titleTxt");
    closeBtn_ = parts->child("__closeBtn");
    if (InteractiveObject* const button = closeBtn_->asInteractive()) {
        button->setLeavesFocus(true);
    }
    barMC_ = parts->child("__barMC");
    closeBtn_->addEventListener(MouseEvent::MOUSE_DOWN, this, [this](const MouseEvent& event) {
        // The button lies inside bg(), so the press would otherwise go on to onBackgroundPress()
        // and start a drag after closing.
        event.stopPropagation();
        close();
    });

    const Ref<DisplayObject> marker = parts->child("__content");
    // The marker only shows where the content goes. In a frame of 200 by 200, a marker from (10,
    // 30) to (190, 190) gives the margins 10, 30, 10 and 10.
    const Rect room = marker->getBounds(*parts);
    parts->removeChild(marker);
    setContentPosition(room.x, room.y, frame_->width() - room.right(), frame_->height() - room.bottom());
    setTitle(title_);
}

void TitleWindow::setTitle(std::string title) {
    title_ = std::move(title);
    titleTxt_->setText(title_);
    draw();
}

void TitleWindow::layout() {
    fitToContent();
    sizeSkin();
    drawScrollBar();
}

void TitleWindow::fitToContent() {
    if (autoSize()) {
        // With those margins, content of 300 by 150 makes a window of 320 by 190.
        resize(contentWidth() + left_ + right_, contentHeight() + top_ + bottom_);
    }
}

void TitleWindow::sizeSkin() {
    // Read before the frame is resized. Going from 200 to 320 widens the bar and the title by 120
    // and shifts the button by 120; a second call finds a growth of 0 and changes nothing.
    const double growth = width() - frame_->width();
    frame_->setWidth(width());
    frame_->setHeight(height());
    barMC_->setWidth(barMC_->width() + growth);
    titleTxt_->setWidth(titleTxt_->width() + growth);
    closeBtn_->setX(closeBtn_->x() + growth);
}

void TitleWindow::close() {
    endDrag();
    dispatchEvent(CLOSE);
}

void TitleWindow::onBackgroundPress(const MouseEvent& event) {
    lastPointer_ = event.stagePoint();
    Stage& stage = Stage::getInstance();
    stage.addEventListener(MouseEvent::MOUSE_MOVE, this, &TitleWindow::followPointer);
    stage.addEventListener(MouseEvent::MOUSE_UP, this, &TitleWindow::endDrag);
}

void TitleWindow::followPointer(const MouseEvent& event) {
    // Adds the pointer's step since the last event: from (50, 50) to (57, 48) the window moves by
    // (7, -2).
    move(position() + event.stagePoint() - std::exchange(lastPointer_, event.stagePoint()));
}

void TitleWindow::endDrag() {
    Stage& stage = Stage::getInstance();
    stage.removeEventListener(MouseEvent::MOUSE_MOVE, this, &TitleWindow::followPointer);
    stage.removeEventListener(MouseEvent::MOUSE_UP, this, &TitleWindow::endDrag);
}

} // namespace korivan::framework
