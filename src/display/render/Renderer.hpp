/// Walks a branch of the display tree and paints it: masks, scroll rectangles, group alpha and filters.
#pragma once

#include <cstdint>
#include <vector>

namespace korivan {

class DisplayObject;
class Painter;
struct Matrix;
struct PaintMark;

class Renderer {
public:
    /// Paints the object's content and children, with the painter at the object's origin.
    static void paintBranch(DisplayObject& object, Painter& painter);
    /// Lists what `paintBranch` would paint, in its order, and paints nothing.
    static void survey(DisplayObject& object, Painter& painter, std::vector<PaintMark>& marks);
    /// Whatever is painted from here on belongs to a new frame, however many parts of the window it paints.
    static void startFrame();
    /// Whether painting the branch through the matrix at a larger scale shows more than stretching what it
    /// paints at this one: it holds vectors, words, filters, masks or scroll rectangles, or pictures that are
    /// shrunk, turned, put between pixels, cut as nine-slices or drawn from a finer source.
    static bool showsMoreWhenLarger(const DisplayObject& object, const Matrix& matrix);

private:
    static inline std::uint64_t frames_ = 0;

    static bool isPainted(const DisplayObject& child);
    static bool isOneMark(const DisplayObject& object, const Painter& painter);
    /// Masked, with nothing else that needs the branch painted as one.
    static bool isOnlyMasked(const DisplayObject& object);
    static void paintChild(DisplayObject& child, Painter& painter);
    static void paintParts(DisplayObject& object, Painter& painter);
    static bool needsLayer(DisplayObject& object, const Painter& painter);
    /// Paints the branch as one picture, which is kept until the branch or its scale changes.
    static void paintLayer(DisplayObject& object, Painter& painter);
    static void outline(const DisplayObject& mask, Painter& painter);
};

} // namespace korivan
