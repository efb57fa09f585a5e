/// A vector picture read once into drawing steps, then drawn with Cairo at any size. It reads the shapes,
/// paints, gradients and transforms that the art packer writes; a file that uses anything else is refused
/// with `VectorPicture::Unsupported`, and left to a general reader.
#pragma once

#include "base/bytes.hpp"
#include "base/geometry.hpp"
#include "display/Matrix.hpp"
#include "display/render/Surface.hpp"

#include <cstdint>
#include <stdexcept>
#include <string>
#include <vector>

using cairo_pattern_t = struct _cairo_pattern;

namespace korivan {

class Xml;

class VectorPicture {
public:
    /// The file draws with something this reader does not know; another reader may still show it.
    class Unsupported : public std::runtime_error {
    public:
        using std::runtime_error::runtime_error;
    };

    /// Throws `Unsupported`, or `FormatError` for a file that no reader should spend more on.
    static VectorPicture read(ByteView file);
    static VectorPicture read(const Xml& root);

    /// In the file's own units.
    double width() const { return width_; }
    double height() const { return height_; }

    /// Draws the picture's box, its size rounded up to whole units, over a surface of exactly that many
    /// pixels. Whoever asks keeps the proportions. A large picture is drawn in bands on the spare cores.
    Surface draw(int width, int height) const;
    /// Draws it in so many bands of rows at once, which give the same pixels as one.
    Surface draw(int width, int height, int bands) const;

private:
    enum class Verb : std::uint8_t { Move, Line, Curve, Close };

    struct Stop {
        float offset = 0;
        std::uint32_t rgb = 0;
        float alpha = 1;
    };

    struct Gradient {
        bool isRadial = false;
        bool isInUserSpace = false;
        /// x1 y1 x2 y2 for a linear gradient, cx cy r for a radial one.
        double place[4] = {};
        Matrix transform;
        std::vector<Stop> stops;
    };

    struct Paint {
        enum class Kind : std::uint8_t { None, Colour, Gradient };
        Kind kind = Kind::None;
        std::uint32_t rgb = 0;
        float alpha = 1;
        int gradient = -1;
    };

    struct Shape {
        Matrix transform;
        Rect bounds;
        std::uint32_t firstVerb = 0;
        std::uint32_t verbCount = 0;
        std::uint32_t firstPoint = 0;
        std::uint32_t firstDash = 0;
        std::uint32_t dashCount = 0;
        Paint fill;
        Paint stroke;
        float strokeWidth = 1;
        float miterLimit = 4;
        std::uint8_t join = 0;
        std::uint8_t cap = 0;
        bool isEvenOdd = false;
    };

    /// Opacity below 1 gathers what follows, up to the matching end, and lays it down at that opacity.
    struct Step {
        enum class Kind : std::uint8_t { Shape, BeginGroup, EndGroup };
        Kind kind = Kind::Shape;
        float opacity = 1;
        std::uint32_t shape = 0;
    };

    struct PointF {
        float x = 0;
        float y = 0;
    };

    /// The rows that one part of the drawing covers, of a picture so many rows high.
    struct Band {
        int top = 0;
        int bottom = 0;
        int height = 0;
    };

    class Reader;
    friend class Reader;

    /// The last outlined shape as filled, in device pixels. Outlined text is laid down twice along one path,
    /// a dark outline under a light one, and the second takes the first one's coverage.
    struct FilledCoverage {
        const Shape* shape = nullptr;
        Matrix matrix;
        PixelBox box;
        std::vector<std::uint8_t> coverage;
    };

    /// Draws every step that reaches into the band.
    void drawSteps(cairo_t* cairo, const Matrix& base, const Band& band) const;
    /// Whether anything that the shape draws may fall within the band.
    static bool reachesBand(const Shape& shape, const Matrix& base, const Band& band);
    void tracePath(cairo_t* cairo, const Shape& shape) const;
    /// On a group's layer, which is not the target's size, an outline is stroked as any other.
    void drawShape(cairo_t* cairo, const Matrix& base, const Shape& shape, const Band& band, bool isOnTarget,
                   FilledCoverage& lastFilled) const;
    /// Filled and stroked round its closed edge in one colour, with round joins.
    bool isOutlined(const Shape& shape) const;
    /// Draws such a shape as what it is, the shape grown by half the stroke. Gives false, having drawn
    /// nothing, where that is not drawn alike.
    bool drawOutlined(cairo_t* cairo, const Matrix& matrix, const Shape& shape, const Band& band,
                      FilledCoverage& last) const;
    bool isSamePath(const Shape& one, const Shape& other) const;
    /// Coverage of the shape grown by an upright ellipse of those radii in pixels.
    static void growCoverage(const std::uint8_t* from, int fromStride, std::uint8_t* to, int width,
                             int height, double radiusX, double radiusY);
    void setPaint(cairo_t* cairo, const Paint& paint, const Shape& shape, bool isFill) const;
    /// The gradient drawn coarsely and stretched over the path to be filled, where that cannot be told
    /// apart; otherwise null.
    static cairo_pattern_t* coarseGradient(cairo_t* cairo, cairo_pattern_t* pattern, const Gradient& gradient,
                                           const Matrix& toUser);

    double width_ = 0;
    double height_ = 0;
    /// From the file's units to the drawing's, for a picture with a view box.
    Matrix view_;
    std::vector<Step> steps_;
    std::vector<Shape> shapes_;
    std::vector<Verb> verbs_;
    std::vector<PointF> points_;
    std::vector<double> dashes_;
    std::vector<Gradient> gradients_;
};

} // namespace korivan
