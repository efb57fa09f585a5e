/*
 * Carries input from the window to the stage and finished frames back. `init` must run first,
 * since it fetches the stage and window that the other methods use and registers for input,
 * resizing, exposure and the loop's render event. `onRender` then draws and presents, and
 * `isWindowStale_` tells it that the window needs a frame even if the stage has not changed.
 */
#include "app/StagePresenter.hpp"

#include "display/Stage.hpp"
#include "display/render/Surface.hpp"
#include "platform/DeviceWindow.hpp"
#include "platform/Loop.hpp"

namespace korivan {

StagePresenter::~StagePresenter() {
    // Without `init` there is no window. Otherwise the sink is cleared so that the window does not
    // call into a destroyed object.
    if (window_) {
        window_.get()->setInputSink(nullptr);
    }
}

void StagePresenter::init() {
    stage_ = &Stage::getInstance();
    window_ = &Instances::require<DeviceWindow>();
    window_->setInputSink(this);
    window_->addEventListener(DeviceWindow::RESIZED, this, &StagePresenter::onResized);
    window_->addEventListener(DeviceWindow::EXPOSED, this, [this] { isWindowStale_ = true; });
    Loop::getInstance().addEventListener(Loop::RENDER, this, &StagePresenter::onRender);
    onResized();
}

void StagePresenter::onPointer(const PointerInput& input) {
    stage_->onPointer(input);
    updateCursorAndCaret();
}

bool StagePresenter::onKey(const KeyInput& input) {
    const bool isUnclaimed = stage_->onKey(input);
    const bool asksToLeave = input.keyCode == KeyCode::BACK || input.keyCode == KeyCode::ESCAPE;
    if (isUnclaimed && input.kind == KeyInput::Kind::Down && asksToLeave) {
        Loop::getInstance().quit();
    }
    updateCursorAndCaret();
    return isUnclaimed;
}

void StagePresenter::onText(const TypedText& input) {
    stage_->onText(input);
}

void StagePresenter::onComposition(const Composition& input) {
    stage_->onComposition(input);
}

void StagePresenter::onResized() {
    stage_->setWindowSize(window_->size().width, window_->size().height);
    isWindowStale_ = true;
    // The window's pixels may have been made anew, even where they lie and are as large as before.
    windowPixels_ = {};
}

const Surface& StagePresenter::windowPixels() {
    const std::optional<WindowPixels> pixels = window_->pixels();
    // The lent pixels may not match the window: with a window of 800 by 600 and pixels of 640 by
    // 480, the result is an empty surface. Otherwise a surface is made anew only when there is
    // none or the address or size differs.
    if (!pixels || pixels->size != window_->size()) {
        windowPixels_ = {};
    } else if (!windowPixels_ || windowPixels_.pixels().data() != pixels->data ||
               windowPixels_.width() != pixels->size.width || windowPixels_.height() != pixels->size.height) {
        windowPixels_ =
            Surface::over(pixels->data, pixels->size.width, pixels->size.height, Surface::Kind::Opaque);
    }
    return windowPixels_;
}

void StagePresenter::onRender() {
    updateCursorAndCaret();
    if (!window_->isVisible()) {
        return;
    }
    const bool hasChanged = stage_->render(windowPixels());
    // Read after the return for a hidden window, so a mark set while hidden lasts until the window
    // can be seen.
    const bool isStale = std::exchange(isWindowStale_, false);
    if (!isStale && !hasChanged) {
        return;
    }
    std::vector<WindowArea> changed;
    for (const PixelBox& box : stage_->takePaintedBoxes()) {
        changed.push_back({.x = box.left, .y = box.top, .width = box.width(), .height = box.height()});
    }
    if (isStale) {
        // An empty list thus reaches `present` only for a stale window. The boxes were taken all
        // the same, so they are not left for the next frame.
        changed.clear();
    } else if (changed.empty()) {
        return;
    }
    const Surface& frame = stage_->frame();
    window_->present({.data = reinterpret_cast<const std::uint8_t*>(frame.pixels().data()),
                      .size = {frame.width(), frame.height()},
                      .stride = frame.width() * static_cast<int>(sizeof(std::uint32_t)),
                      .changed = changed});
}

void StagePresenter::updateCursorAndCaret() {
    if (const CursorShape cursor = stage_->cursor(); cursor != cursor_) {
        cursor_ = cursor;
        Instances::require<Cursor>().setShape(cursor);
    }
    if (const std::optional<Rect> caret = stage_->windowTextInputArea(); caret != caret_) {
        caret_ = caret;
        auto& inputMethod = Instances::require<InputMethod>();
        caret ? inputMethod.begin(*caret) : inputMethod.end();
    }
}

} // namespace korivan
