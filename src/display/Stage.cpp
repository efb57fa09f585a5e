/*
 * Turns window input into events on the display tree, and the tree into window pixels. Input goes
 * on to the pointer router or to the focused object. Each tick of the loop runs onFrame, which
 * raises ENTER_FRAME; drawing happens only when render or screenshot is called. A render compares
 * the marks of this frame with those of the last and paints just the boxes between them. A change
 * that the marks would not show has to drop them, as setColor does.
 */
#include "display/Stage.hpp"

#include "display/Bitmap.hpp"

#include "display/BitmapData.hpp"
#include "display/FocusTakenByPress.hpp"
#include "display/HitTester.hpp"
#include "display/PointerRouter.hpp"
#include "display/Sprite.hpp"
#include "display/render/Damage.hpp"
#include "display/render/Painter.hpp"
#include "display/render/Renderer.hpp"
#include "platform/Clock.hpp"
#include "platform/Loop.hpp"

#include <cairo.h>

#include <algorithm>
#include <cmath>

namespace korivan {
namespace {

constexpr PixelBox kFirstStageSize{0, 0, 800, 480};
/// Painted boxes that nobody takes are merged into one for the whole window beyond this many.
constexpr std::size_t kMostPaintedBoxes = 64;

/// Counts one handling of the player's input for as long as it lasts.
class Answering {
public:
    // A count rather than a flag, as handling one input may bring in another; the destructor
    // lowers it when a handler throws, too.
    explicit Answering(int& depth) : depth_(depth) { ++depth_; }
    ~Answering() { --depth_; }
    Answering(const Answering&) = delete;
    Answering& operator=(const Answering&) = delete;

private:
    int& depth_;
};

struct Drag {
    Weak<Sprite> sprite;
    // From the pointer to the sprite's position, in its parent's coordinates. A sprite at 50
    // gripped at 60 has -10, so a pointer at 90 puts it at 80.
    Point offset;
    std::optional<Rect> bounds;

    static Point inParentOf(const Sprite& sprite, Point pointer) {
        const Ref<DisplayObjectContainer> parent = sprite.parent();
        return parent ? parent->globalToLocal(pointer) : pointer;
    }

    void follow(Point pointer) const {
        const Ref<Sprite> dragged = sprite.lock();
        if (!dragged) {
            return;
        }
        Point place = inParentOf(*dragged, pointer) + offset;
        if (bounds) {
            // std::clamp needs its lower limit first, so the edges are sorted in case a rectangle
            // has a negative size.
            const auto between = [](double value, double one, double other) {
                return std::clamp(value, std::min(one, other), std::max(one, other));
            };
            place = {between(place.x, bounds->left(), bounds->right()),
                     between(place.y, bounds->top(), bounds->bottom())};
        }
        dragged->move(place);
    }
};

PixelBox sizeOf(int width, int height) {
    // At least 1, as deviceScale divides by the stage's sides; a width of 0 becomes 1.
    return {0, 0, std::clamp(width, 1, BitmapData::kMaxSide), std::clamp(height, 1, BitmapData::kMaxSide)};
}

} // namespace

struct Stage::Parts {
    explicit Parts(Stage& stage) : pointer(stage) {}

    PixelBox size = kFirstStageSize;
    std::optional<PixelBox> window;
    std::uint32_t color = 0;
    Surface frame;
    /// The frame is drawn on the window's own pixels.
    bool isFrameLent = false;
    // The revision_ seen by the last render; a different one means that something has changed.
    std::uint64_t renderedRevision = 0;
    /// What the frame shows; nothing while all of it must be painted.
    std::optional<std::vector<PaintMark>> marks;
    std::vector<PixelBox> painted;

    PointerRouter pointer;
    Drag drag;
    std::optional<CursorShape> cursor;
    Weak<InteractiveObject> focus;
    // Objects are dropped at the next tick once they are gone or no longer listen.
    std::vector<Weak<DisplayObject>> frameListeners;
    /// How deep the handling of the player's presses, keys and text is nested now.
    int answering = 0;

    /// The focused object, unless it cannot be seen.
    Ref<InteractiveObject> keyboardTarget() const {
        const Ref<InteractiveObject> target = focus.lock();
        return target && target->isShown() ? target : nullptr;
    }
};

Stage::Stage() : parts_(std::make_unique<Parts>(*this)) {
    isStage_ = true;
}

Stage::~Stage() {
    // The bases are destroyed after this body, with parts_ already gone, and must not find the
    // mark of a stage any more.
    isStage_ = false;
}

void Stage::init() {
    Loop::getInstance().addEventListener(Loop::FRAME, this, &Stage::onFrame);
}

// Size

int Stage::stageWidth() const {
    return parts_->size.width();
}

int Stage::stageHeight() const {
    return parts_->size.height();
}

void Stage::setStageSize(int width, int height) {
    if (std::exchange(parts_->size, sizeOf(width, height)) != sizeOf(width, height)) {
        invalidate();
        // Only a real change gets here, and the new size is already in place for listeners that
        // read it.
        dispatchEvent(RESIZE);
    }
}

void Stage::setWindowSize(int width, int height) {
    if (std::exchange(parts_->window, sizeOf(width, height)) != sizeOf(width, height)) {
        invalidate();
    }
}

Point Stage::deviceScale() const {
    const PixelBox window = parts_->window.value_or(parts_->size);
    const Point across(static_cast<double>(window.width()) / stageWidth(),
                       static_cast<double>(window.height()) / stageHeight());
    // A window that stands upright under a stage that lies across, or the other way round, is a device that
    // could not be turned to the stage, as a desktop window cannot: the whole stage shows at one scale,
    // between bars, rather than squeezed into the window's shape.
    if ((window.width() < window.height()) != (stageWidth() < stageHeight())) {
        // A 480 x 800 window under an 800 x 480 stage gives 0.6 across and about 1.67 down, so 0.6
        // is used both ways.
        const double both = std::min(across.x, across.y);
        return {both, both};
    }
    return across;
}

Point Stage::windowOffset() const {
    const PixelBox window = parts_->window.value_or(parts_->size);
    const Point scale = deviceScale();
    // Rounded down to whole pixels. At 0.6 a stage of 800 x 480 takes 480 x 288 of a 480 x 800
    // window, which leaves 0 at the side and 256 above.
    return {std::floor((window.width() - stageWidth() * scale.x) / 2),
            std::floor((window.height() - stageHeight() * scale.y) / 2)};
}

Matrix Stage::toWindow() const {
    const Point offset = windowOffset();
    // Scaled first and shifted after, so the offset counts in window pixels.
    return Matrix::scaling(deviceScale().x, deviceScale().y).then(Matrix::translation(offset.x, offset.y));
}

PixelBox Stage::stageInWindow() const {
    const Point scale = deviceScale();
    const Point offset = windowOffset();
    return PixelBox::covering({offset.x, offset.y, stageWidth() * scale.x, stageHeight() * scale.y});
}

Point Stage::stageToWindow(Point point) const {
    const Point offset = windowOffset();
    return {point.x * deviceScale().x + offset.x, point.y * deviceScale().y + offset.y};
}

void Stage::setColor(std::uint32_t color) {
    parts_->color = color;
    // The color lies behind everything, so the whole window has to be painted anew.
    parts_->marks.reset();
    invalidate();
}

// Keyboard

Ref<InteractiveObject> Stage::focus() const {
    return parts_->focus.lock();
}

void Stage::setFocus(const Ref<InteractiveObject>& object) {
    // The stage itself does not hold the focus: giving it to the stage clears it.
    const Ref<InteractiveObject> next = object.get() == this ? nullptr : object;
    const Ref<InteractiveObject> previous = focus();
    if (next == previous) {
        return;
    }
    // Set before the events go out, so that listeners already see the new focus.
    parts_->focus = next;
    if (next && parts_->answering > 0) {
        FocusTakenByPress::getInstance().field = nullptr;
    }
    FocusEvent event;
    if (previous) {
        event.relatedObject = next.get();
        previous->bubbleEvent(FocusEvent::FOCUS_OUT, event);
    }
    // A FOCUS_OUT listener may have moved the focus on; then next gets no FOCUS_IN for a focus it
    // does not have.
    if (next && focus() == next) {
        event.relatedObject = previous.get();
        next->bubbleEvent(FocusEvent::FOCUS_IN, event);
    }
}

std::optional<Rect> Stage::windowTextInputArea() const {
    const Ref<InteractiveObject> target = parts_->keyboardTarget();
    const std::optional<Rect> area = target ? target->textInputArea() : std::nullopt;
    if (!area) {
        return std::nullopt;
    }
    return target->globalMatrix().then(toWindow()).transformRect(*area);
}

bool Stage::onKey(const KeyInput& input) {
    const Answering answering(parts_->answering);
    KeyboardEvent event;
    event.keyCode = input.keyCode;
    event.isRepeat = input.isRepeat;
    event.ctrlKey = input.modifiers.ctrl;
    event.shiftKey = input.modifiers.shift;
    event.altKey = input.modifiers.alt;

    const bool isDown = input.kind == KeyInput::Kind::Down;
    const Ref<InteractiveObject> target = parts_->keyboardTarget();
    (target ? *target : *this)
        .bubbleEvent(isDown ? KeyboardEvent::KEY_DOWN : KeyboardEvent::KEY_UP, event, event);
    // The object acts on the key itself only if no listener prevented it and it still has the
    // focus and can be seen, as a listener may have changed either.
    if (isDown && !event.prevented && target && target == parts_->keyboardTarget()) {
        target->handleKey(input);
    }
    return !event.prevented;
}

void Stage::onText(const TypedText& input) {
    const Answering answering(parts_->answering);
    if (const Ref<InteractiveObject> target = parts_->keyboardTarget()) {
        target->handleText(input);
    }
}

void Stage::onComposition(const Composition& input) {
    if (const Ref<InteractiveObject> target = parts_->keyboardTarget()) {
        target->handleComposition(input);
    }
}

// Pointer

Point Stage::pointer() const {
    return parts_->pointer.position();
}

bool Stage::hasPointer() const {
    return parts_->pointer.isOnStage();
}

bool Stage::isPointerDown() const {
    return parts_->pointer.isDown();
}

void Stage::guardPresses(const DisplayObject& leaving, std::int64_t milliseconds, bool neighboursCloseUp) {
    parts_->pointer.guard(leaving, milliseconds, neighboursCloseUp);
}

void Stage::guardMove(const Rect& area, const DisplayObjectContainer& row, const DisplayObject& moved,
                      std::int64_t milliseconds) {
    parts_->pointer.guardMove(area, row, moved, milliseconds);
}

void Stage::guardArrival(DisplayObject& arriving, std::int64_t milliseconds) {
    parts_->pointer.guardArrival(arriving, milliseconds);
}

bool Stage::isAnsweringPlayer() const {
    return parts_->answering > 0;
}

std::int64_t Stage::lastPressTime() const {
    return parts_->pointer.lastPressTime();
}

Ref<InteractiveObject> Stage::targetAt(Point point) {
    // In the bars beside a stage shown whole, where the world that runs on past its edges is not drawn.
    const bool inBars = windowOffset() != Point() && !Rect(0, 0, stageWidth(), stageHeight()).contains(point);
    InteractiveObject* const target = inBars ? nullptr : HitTester::pick(*this, point);
    return target != nullptr ? target : this;
}

CursorShape Stage::cursor() const {
    return parts_->cursor ? *parts_->cursor : parts_->pointer.cursor();
}

void Stage::setCursor(std::optional<CursorShape> shape) {
    parts_->cursor = shape;
}

void Stage::onPointer(const PointerInput& input) {
    const Answering answering(parts_->answering);
    PointerInput onStage = input;
    const Point offset = windowOffset();
    // The reverse of stageToWindow: with scale 0.6 and offset (0, 256), window point (240, 400) is
    // (400, 240) on the stage.
    onStage.position = {(input.position.x - offset.x) / deviceScale().x,
                        (input.position.y - offset.y) / deviceScale().y};
    // The sprite moves before the event is routed, so listeners find it in its new place; a
    // leaving pointer does not move it.
    if (input.kind != PointerInput::Kind::Leave) {
        parts_->drag.follow(onStage.position);
    }
    parts_->pointer.route(onStage);
}

void Stage::beginDrag(Sprite& sprite, bool lockCenter, const std::optional<Rect>& bounds) {
    // Without lockCenter the sprite keeps its distance from the pointer; with it, its position
    // becomes the pointer's.
    const Point offset = lockCenter ? Point() : sprite.position() - Drag::inParentOf(sprite, pointer());
    parts_->drag = {&sprite, offset, bounds};
    // Applies the bounds and the centring at once, not only at the next pointer event.
    parts_->drag.follow(pointer());
}

void Stage::endDrag() {
    parts_->drag = {};
}

// Frames

void Stage::sendFramesTo(DisplayObject& object) {
    // The flag tells that the object is in the list; onFrame clears it when it takes the object
    // out.
    object.getsFrames_ = true;
    parts_->frameListeners.emplace_back(&object);
}

void Stage::onFrame() {
    auto& listeners = parts_->frameListeners;
    std::erase_if(listeners, [](const Weak<DisplayObject>& link) {
        DisplayObject* const object = link.get();
        if (object != nullptr) {
            object->getsFrames_ = object->hasEventListener(ENTER_FRAME);
        }
        return object == nullptr || !object->getsFrames_;
    });
    // Whatever starts listening during this frame gets the next one first.
    const std::size_t count = listeners.size();
    // By index, as a listener that calls sendFramesTo may make the vector move its elements.
    for (std::size_t index = 0; index < count; ++index) {
        if (const Ref<DisplayObject> object = listeners[index].lock()) {
            object->dispatchEvent(ENTER_FRAME);
        }
    }
    parts_->pointer.refresh();
}

bool Stage::render() {
    return render(Surface());
}

bool Stage::render(const Surface& into) {
    const PixelBox window = parts_->window.value_or(parts_->size);
    // Pixels of another size or kind are not drawn into; the stage then uses a surface of its own.
    const bool isLent = into && into.box() == window && into.kind() == Surface::Kind::Opaque;
    Surface& frame = parts_->frame;
    // Lent pixels that were not given again may be gone, and new ones hold nothing of the frames before.
    const bool isNewFrame =
        isLent ? frame.handle() != into.handle() : parts_->isFrameLent || frame.box() != window;
    if (isNewFrame) {
        frame = isLent ? into : Surface(window.width(), window.height(), Surface::Kind::Opaque);
        parts_->isFrameLent = isLent;
        parts_->marks.reset();
    }
    // Noted before drawing, so a change made while drawing leads to another render. A new frame is
    // drawn even if nothing has changed.
    if (std::exchange(parts_->renderedRevision, revision_) == revision_ && !isNewFrame) {
        return false;
    }
    Renderer::startFrame();
    const Point scale = deviceScale();
    const Matrix onWindow = toWindow();
    // What lies beyond the stage's edges stays out of the bars beside it.
    const PixelBox shown = stageInWindow().within(window);
    std::vector<PaintMark> marks;
    Painter surveyor(parts_->frame, scale, onWindow);
    surveyor.limitTo(shown);
    Renderer::survey(*this, surveyor, marks);
    // The area is given relative to the stage's corner: with a bar of 256 above, a top of 256
    // becomes 0.
    Bitmap::rasteriseNewAhead(*this, scale, shown.moved(-shown.left, -shown.top));

    // Taken away meanwhile, so that a frame that fails halfway is followed by a whole one.
    const auto before = std::exchange(parts_->marks, std::nullopt);
    const std::vector<PixelBox> boxes = before ? damageBetween(*before, marks, window) : std::vector{window};
    std::vector<PixelBox>& painted = parts_->painted;
    // With 60 boxes not yet taken, 5 more make 65, over the limit of 64, and the window replaces
    // them all.
    painted.insert(painted.end(), boxes.begin(), boxes.end());
    if (painted.size() > kMostPaintedBoxes || !before) {
        painted = {window};
    }
    for (const PixelBox& box : boxes) {
        Painter painter(parts_->frame, scale, onWindow);
        painter.limitTo(box);
        // The color goes over the whole box, bars included; only the tree is kept within the
        // stage.
        setCairoColor(painter.cairo(), parts_->color);
        cairo_paint(painter.cairo());
        painter.limitTo(shown);
        Renderer::paintBranch(*this, painter);
    }
    parts_->marks = std::move(marks);
    return true;
}

std::vector<PixelBox> Stage::takePaintedBoxes() {
    return std::exchange(parts_->painted, {});
}

const Surface& Stage::frame() const {
    return parts_->frame;
}

Ref<BitmapData> Stage::screenshot() {
    // Whoever shows the frames must still be told of a change that is drawn here.
    const std::uint64_t shown = parts_->renderedRevision;
    // After frames drawn into lent pixels this draws a whole one into a surface of the stage's
    // own, and so the next lent frame is whole too.
    render();
    parts_->renderedRevision = shown;
    return BitmapData::fromSurface(parts_->frame.copy(Surface::Kind::Opaque));
}

} // namespace korivan
