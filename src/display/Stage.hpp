/// The root of the display tree: a logical screen stretched over the window, and the way in for input.
#pragma once

#include "base/Instances.hpp"
#include "display/DisplayObjectContainer.hpp"
#include "display/render/PixelBox.hpp"

#include <vector>

namespace korivan {

class BitmapData;
class Sprite;
class Surface;

/// Pointer events that hit nothing else are raised on the stage, and all others bubble up to it.
class Stage : public DisplayObjectContainer, public InputSink, public Single<Stage> {
public:
    /// The logical size has changed.
    static constexpr Event<> RESIZE{"resize"};
    /// The pointer has left the window.
    static constexpr Event<> MOUSE_LEAVE{"mouseLeave"};

    Stage();
    ~Stage() override;

    /// The logical size: 800 x 480 at first.
    int stageWidth() const;
    int stageHeight() const;
    void setStageSize(int width, int height);
    /// The window's size in pixels; until it is set, the logical size.
    void setWindowSize(int width, int height);
    /// Window pixels in a logical pixel: as many as fill the window each way, or, where the window stands
    /// upright under a stage that lies across (or the other way round), as many both ways as show all of it.
    Point deviceScale() const;
    /// Where the stage's top left corner lies in the window: beside a stage shown whole at one scale, the
    /// window's bars take what it leaves over, half on each side.
    Point windowOffset() const;
    Point stageToWindow(Point point) const;
    /// What shows where nothing is drawn: 0xRRGGBB, black at first.
    void setColor(std::uint32_t color);

    /// An object loses the focus when it leaves the stage.
    Ref<InteractiveObject> focus() const;
    void setFocus(const Ref<InteractiveObject>& object);

    /// Where the pointer was last, in stage coordinates.
    Point pointer() const;
    /// Whether `pointer()` means anything: the mouse is over the window, or a finger has touched it.
    bool hasPointer() const;
    bool isPointerDown() const;
    /// What a press at a stage point would land on; the stage itself when nothing else.
    Ref<InteractiveObject> targetAt(Point point);
    /// For `milliseconds` from the next frame, which first shows it gone, the next press on the place of
    /// `leaving`, which is about to go, is taken
    /// by nobody, unless what it lands on stood in front of it or has come onto the stage since. Its
    /// neighbours in its own container count as beneath it, as icons that close up over its place, unless
    /// `neighboursCloseUp` is false, as for a window among windows.
    void guardPresses(const DisplayObject& leaving, std::int64_t milliseconds, bool neighboursCloseUp = true);
    /// `moved` has just left `area`, a place on the stage, by itself, as an icon of `row` does when the row
    /// is laid out again: once a frame shows the row anew, and for `milliseconds` from it, the next press
    /// there onto anything else of `row`, which has closed up or come over that place, or onto what lies
    /// beneath the row and the place has uncovered, is taken by nobody.
    void guardMove(const Rect& area, const DisplayObjectContainer& row, const DisplayObject& moved,
                   std::int64_t milliseconds);
    /// `arriving` has just come by itself, or shows something new in its place: if the player pressed within
    /// the last `milliseconds`, for as long again the next press onto it is taken by nobody, as it was aimed
    /// at what lay there before.
    void guardArrival(DisplayObject& arriving, std::int64_t milliseconds);
    /// While a press, release, key or typed text of the player's is being handled: what changes now is the
    /// player's doing, not something that happened by itself.
    bool isAnsweringPlayer() const;
    /// When the player last pressed, whatever took the press; long before any clock time until the first.
    std::int64_t lastPressTime() const;

    /// What the window should show: the shape that was set, or else the one that suits the object pointed at.
    CursorShape cursor() const;
    void setCursor(std::optional<CursorShape> shape);
    /// While text is being edited: the caret's box in window pixels.
    std::optional<Rect> windowTextInputArea() const;

    void onPointer(const PointerInput& input) override;
    bool onKey(const KeyInput& input) override;
    void onText(const TypedText& input) override;
    void onComposition(const Composition& input) override;

    /// Draws the tree into `frame()`. Returns false, having drawn nothing, when nothing visible has changed.
    /// Given opaque pixels as large as the window, the frame is drawn into them, whole when they are new to
    /// it; they must last until the next render, which is given them again or draws into pixels of its own.
    bool render();
    bool render(const Surface& into);
    /// The window pixels that renders have painted since the last call; the whole window once they are many.
    std::vector<PixelBox> takePaintedBoxes();
    /// Opaque, and as large as the window.
    const Surface& frame() const;
    /// A copy of the frame as it is now.
    Ref<BitmapData> screenshot();

protected:
    /// From here on each tick of the loop raises `ENTER_FRAME`.
    void init() override;

private:
    friend class DisplayObject;
    friend class Sprite;
    struct Parts;

    void onFrame();
    void sendFramesTo(DisplayObject& object);
    void beginDrag(Sprite& sprite, bool lockCenter, const std::optional<Rect>& bounds);
    void endDrag();
    /// From stage coordinates to window pixels.
    Matrix toWindow() const;
    /// The window's pixels that show the stage.
    PixelBox stageInWindow() const;

    std::unique_ptr<Parts> parts_;
};

} // namespace korivan
