/// One pass of drawing onto a surface: where the object being painted lies, how faint it is and what is cut
/// off.
#pragma once

#include "display/Matrix.hpp"
#include "display/render/Surface.hpp"

namespace korivan {

/// Each object's origin is put on a whole device pixel relative to its parent's, so a picture rasterised once
/// can be reused wherever the object moves, and the parts of a moving group never shift against each other.
class Painter {
public:
    struct State {
        Matrix matrix; ///< From the object's coordinates to device pixels.
        double alpha = 1;
        PixelBox clip;
    };

    /// `deviceScale` is the number of device pixels in a logical pixel.
    Painter(const Surface& target, Point deviceScale, const Matrix& matrix);

    const State& state() const { return state_; }
    void restore(const State& state) { state_ = state; }
    const Matrix& matrix() const { return state_.matrix; }
    Point deviceScale() const { return deviceScale_; }

    /// Leaves all pixels outside the box alone, for the rest of the pass.
    void limitTo(const PixelBox& box);

    /// Moves into a child's coordinates.
    void enter(const Matrix& local);
    void fade(double alpha) { state_.alpha *= alpha; }
    /// False when the current transform squeezes everything to nothing.
    bool hasExtent() const;
    /// What can still be seen, in device pixels from the current origin.
    PixelBox visibleBox() const;
    /// All that the target shows, clipped or not, in the coordinates of `visibleBox`.
    PixelBox shownBox() const;

    /// Draws pixels one to one, `x` and `y` device pixels from the current origin.
    void blit(const Surface& surface, int x, int y);
    /// The same, mirrored within the box that the surface covers.
    void blitMirrored(const Surface& surface, int x, int y, bool acrossX, bool acrossY);
    /// Draws a surface stretched over `area` without keeping a copy.
    void stretch(const Surface& surface, const Rect& area);
    /// Fills a rectangle to the nearest device pixels: for plates, carets and selections.
    void fillRect(const Rect& area, std::uint32_t color, double alpha = 1);

    /// A mask is collected as an outline and then cuts everything drawn until `endClip`.
    void addToOutline(const Rect& area);
    void beginClip();
    void endClip();

    /// The context, with the identity transform.
    cairo_t* cairo() const { return cairo_.get(); }

private:
    CairoContext cairo_;
    Point deviceScale_;
    State state_;
    PixelBox targetBox_;
    /// How many masks are cutting what is drawn.
    int clipDepth_ = 0;
};

} // namespace korivan
