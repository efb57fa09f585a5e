/// The everyday container: children over a vector drawing of its own, and it can be dragged.
#pragma once

#include "display/DisplayObjectContainer.hpp"
#include "display/Graphics.hpp"

namespace korivan {

/// The deepest interactive object under the pointer is the target. Bitmaps and shapes are hit on behalf of
/// their parent, and never hide an interactive sibling: something that must block taps is a `Sprite` with a
/// fill.
class Sprite : public DisplayObjectContainer {
public:
    Graphics& graphics() { return graphics_; }

    /// The hand cursor shows while both are on.
    bool buttonMode() const { return buttonMode_; }
    void setButtonMode(bool on) { buttonMode_ = on; }
    bool useHandCursor() const { return useHandCursor_; }
    void setUseHandCursor(bool on) { useHandCursor_ = on; }

    /// Follows the pointer, with its position kept within `bounds`, until `stopDrag` or until another sprite
    /// starts.
    void startDrag(bool lockCenter = false, const std::optional<Rect>& bounds = std::nullopt);
    void stopDrag();
    /// The topmost object under the pointer outside this sprite, interactive or not.
    Ref<DisplayObject> dropTarget();

    std::optional<CursorShape> cursorAt(Point local) const override;

protected:
    Rect contentBounds() const override;
    bool contentContains(Point point) const override;
    void paintContent(Painter& painter) override;
    void outlineContent(Painter& painter) const override;

private:
    Graphics graphics_{*this};
    bool buttonMode_ = false;
    bool useHandCursor_ = true;
};

} // namespace korivan
