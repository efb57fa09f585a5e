/// A picture's pixels. Colours are 0xAARRGGBB, not premultiplied.
#pragma once

#include "base/Ref.hpp"
#include "base/bytes.hpp"
#include "base/geometry.hpp"
#include "display/Matrix.hpp"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace korivan {

class Bitmap;
class DisplayObject;
class Picture;
class Surface;

/// Once disposed it is 0 x 0, draws nothing, reads as transparent and ignores writes.
class BitmapData : public Object {
public:
    static constexpr int kMaxSide = 16384;
    static constexpr std::int64_t kMaxPixels = 64'000'000;

    /// Draws the whole picture at about the given size in pixels; a result of another size is stretched to
    /// fit.
    using Rasteriser = std::function<Ref<BitmapData>(int pixelWidth, int pixelHeight)>;

    /// Throws `std::invalid_argument` for a negative size or one beyond the limits.
    BitmapData(int width, int height, bool transparent = true, std::uint32_t fillColor = 0xFFFFFFFF);
    explicit BitmapData(std::shared_ptr<Picture> picture);
    ~BitmapData() override;

    /// Reads a PNG, JPEG or SVG file; an SVG stays sharp at any scale. Throws `FormatError`.
    static Ref<BitmapData> decode(ByteView file);
    /// A picture that is rasterised when first needed and again for each scale, until its pixels are written.
    static Ref<BitmapData> fromSource(int width, int height, Rasteriser source);
    /// Shares the surface's pixels.
    static Ref<BitmapData> fromSurface(const Surface& surface);
    /// The contents of a PNG file.
    Bytes encodePng() const;

    /// Cheap: the pixels and their scaled copies are shared until one of the two is written.
    Ref<BitmapData> clone() const;
    void dispose();
    bool isDisposed() const { return !picture_; }
    /// Marks bitmap data that a store keeps so as to hand out clones of it, as an art package keeps its
    /// pictures: what was scaled for the window is let go a second or two after the last clone is gone.
    void setKeptForClones();

    /// What a picture of words reads, so that it can be found by its text.
    const std::string& words() const { return words_; }
    void setWords(std::string words) { words_ = std::move(words); }

    int width() const;
    int height() const;
    Rect rect() const;

    /// 0 outside the picture. `getPixel` leaves the alpha out.
    std::uint32_t getPixel(int x, int y) const;
    std::uint32_t getPixel32(int x, int y) const;
    /// Whether `point` falls on a pixel of at least that alpha, with the picture's corner put at `origin`.
    bool hitTest(Point origin, int alphaThreshold, Point point) const;

    void setPixel32(int x, int y, std::uint32_t color);
    void fillRect(const Rect& area, std::uint32_t color);
    /// Fills an area row by row from bytes in the order A, R, G, B. Throws `FormatError` when there are too
    /// few.
    void setPixels(const Rect& area, ByteView argb);
    /// Replaces the pixels at `destination` or, with `mergeAlpha`, draws over them.
    void copyPixels(const BitmapData& source, const Rect& area, Point destination, bool mergeAlpha = false);
    /// Draws the object's content with its filters, but without its own position, scale, alpha and
    /// visibility. What is drawn into a new transparent bitmap stays sharp on a stretched stage.
    void draw(DisplayObject& source, const Matrix& matrix = {});
    void draw(const BitmapData& source, const Matrix& matrix = {});
    /// Gives the source of a frame again, as it was when the frame was drawn; null once it is gone.
    using FrameSource = std::function<Ref<DisplayObject>()>;
    /// Draws a frame of an animation, which its loop shows only now and then. Unlike `draw`, it keeps the
    /// frame sharp only where drawing it larger would show more than stretching it: not for a frame made of
    /// plain pictures at their own size. What is drawn or stretched for the window is let go again once a
    /// frame is drawn without it. A sharp frame whose source can be had again is drawn from it afresh when it
    /// is shown, and keeps only its pixels at its own size meanwhile.
    void drawAnimationFrame(DisplayObject& source, const Matrix& matrix, FrameSource drawnAgain = {});
    /// Marks pixels that were set, not drawn, as a frame of an animation: what is stretched for the window is
    /// let go once a frame is drawn without it.
    void setIsAnimationFrame();

private:
    friend class Bitmap;

    /// Pixels that nobody else shares; empty when there are none.
    Surface beginWrite();
    void changed();
    void stopKeepingForClones();
    /// Returns whether the bitmap was blank before. Called while a `Picture::PassingUse` lives.
    bool paintIn(DisplayObject& source, const Matrix& matrix);
    void drawSharpCopy(DisplayObject& source, const Matrix& matrix);
    /// Draws the frame again at the size asked for.
    std::function<Surface(int, int)> frameSource(FrameSource drawnAgain, const Matrix& matrix) const;

    std::shared_ptr<Picture> picture_;
    std::vector<Bitmap*> viewers_;
    std::string words_;
    bool isKeptForClones_ = false;
};

} // namespace korivan
