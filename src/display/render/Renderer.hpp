/// Walks a branch of the display tree and paints it: masks, scroll rectangles, group alpha and filters.
#pragma once

namespace korivan {

class DisplayObject;
class Painter;

class Renderer {
public:
    /// Paints the object's content and children, with the painter at the object's origin.
    static void paintBranch(DisplayObject& object, Painter& painter);

private:
    static void paintChild(DisplayObject& child, Painter& painter);
    static void paintParts(DisplayObject& object, Painter& painter);
    static bool needsLayer(DisplayObject& object, const Painter& painter);
    /// Paints the branch as one picture, which is kept until the branch or its scale changes.
    static void paintLayer(DisplayObject& object, Painter& painter);
    static void outline(const DisplayObject& mask, Painter& painter);
};

} // namespace korivan
