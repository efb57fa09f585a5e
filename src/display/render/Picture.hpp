/// What lies behind a `BitmapData` and its clones: the pixels, and copies of them at the scales they are
/// shown at.
#pragma once

#include "display/render/RasterCache.hpp"

#include <list>
#include <map>
#include <memory>
#include <optional>
#include <vector>

namespace korivan {

/// A picture cut as a nine-slice to one size, shared by every bitmap that shows it so: a list of rows with
/// one skin keeps one cut.
struct SlicedCut {
    bool isFor(const Rect& grid, Point resized, const Matrix& linear, Point deviceScale) const {
        return this->grid == grid && this->resized == resized && this->linear == linear &&
               this->deviceScale == deviceScale;
    }

    Rect grid;
    Point resized;
    Matrix linear;
    Point deviceScale;
    RasterCache cache;
};

class Picture : public std::enable_shared_from_this<Picture> {
public:
    /// While one lives, what is painted is drawn into a bitmap, which keeps the result itself: pictures keep
    /// no scaled copy that they make, and let go again of the pixels that they decoded for it.
    class PassingUse {
    public:
        PassingUse();
        ~PassingUse();
        PassingUse(const PassingUse&) = delete;
        PassingUse& operator=(const PassingUse&) = delete;
    };

    /// Draws the picture at about the given size in pixels.
    using Source = std::function<Surface(int width, int height)>;
    /// Takes one row of a box's pixels, `y` rows from its top.
    using RowSink = std::function<void(int y, const std::uint32_t* row)>;
    /// Draws the pixels of one box of the picture at its own size, a row at a time, on any thread. Throws
    /// `FormatError`.
    using PartSource = std::function<void(const PixelBox& box, const RowSink& take)>;

    /// Pixels that turn out to be all opaque are kept as such.
    static std::shared_ptr<Picture> holding(const Surface& pixels);
    static std::shared_ptr<Picture> filled(int width, int height, bool transparent, std::uint32_t color);
    /// The source is asked for the picture's own size only, when the pixels are first needed.
    static std::shared_ptr<Picture> deferred(int width, int height, Source source);
    /// A large picture that is drawn a part at a time as its parts come into view, and keeps only the parts
    /// painted of late. It holds all of its pixels, those given and those that something asks for, only until
    /// some frames have passed without them. `smaller` draws it at about a size below its own, for showing it
    /// shrunk.
    static std::shared_ptr<Picture> inParts(const Surface& pixels, PartSource source, Source smaller);
    Picture(int width, int height, Source source);

    int width() const { return width_; }
    int height() const { return height_; }
    /// Transparent all over and never written.
    bool isBlank() const { return isBlank_; }

    /// At the picture's own size.
    const Surface& pixels();
    /// At about the given size if there is a source, and otherwise at the picture's own.
    Surface pixelsNear(int width, int height);
    /// The pixels, about to be changed: whatever was made from them, or made them, is forgotten.
    const Surface& pixelsToWrite();
    std::shared_ptr<Picture> copy();
    /// Gives pixels that are already there a sharper source for larger scales.
    void setSource(Source source);
    /// Keeps only these pixels, drawn finer than the picture's own size, as its source. Those at its own size
    /// are made from them when something asks for them, and single pixels are read from them.
    void keepSharpOnly(const Surface& sharp);
    /// One pixel as 0xAARRGGBB, not premultiplied; from the sharp pixels if they are all that is kept.
    std::uint32_t colorAt(int x, int y);

    /// How many of its pixels a picture in parts keeps, and whether it keeps them all at once.
    std::int64_t pixelsInParts() const;
    bool holdsAllPixels() const { return static_cast<bool>(pixels_); }

    /// How many nine-slice cuts of it are shown.
    std::size_t cutsInUse() const;
    /// How many scaled copies of it hold pixels.
    std::size_t copiesKept() const;

    /// Forgets those scaled copies that are at least so wide.
    void dropCopies(int leastWidth);

    /// Pixels that painting a picture will ask for, at a size that it has not got.
    struct Ahead {
        std::shared_ptr<Picture> picture;
        PixelBox box;
        /// Of the parts of a picture in parts, counted in parts rather than pixels.
        bool isParts = false;
    };
    /// Lists the parts of a picture in parts that painting it so would draw, where the window shows it.
    void planParts(const Matrix& matrix, const PixelBox& window, std::vector<Ahead>& plan);
    /// Lists what `paint` would rasterise, with the painter's matrix so, where the source can draw on any
    /// thread.
    void planPaint(const Matrix& matrix, Point deviceScale, bool keepCopy, std::vector<Ahead>& plan);
    /// Lists what `paintSliced` would rasterise, likewise.
    void planSliced(const Matrix& matrix, Point deviceScale, const Rect& grid, Point resized,
                    const std::shared_ptr<SlicedCut>& cut, std::vector<Ahead>& plan);
    /// Rasterises what was listed on the spare cores, each picture once, and keeps it as painting would
    /// have. What a source fails to draw is left to painting.
    static void rasteriseAhead(std::vector<Ahead> plan);
    /// The source draws from what it holds alone, on any thread: the art's vector pictures.
    void setDrawsAnywhere() { drawsAnywhere_ = true; }
    /// Whether a source can draw it finer than its own pixels.
    bool hasFinerSource() const { return source_ && !hasOneSize_ && !partSource_; }

    /// A frame of an animation, which its loop shows only now and then: what was scaled or drawn for painting
    /// it is let go once a frame is drawn without it.
    void setShownBriefly() { isShownBriefly_ = true; }
    /// At the start of each frame: lets go of what was scaled or drawn for the pictures shown briefly that
    /// the frame before did not paint.
    static void letGoOfBriefCopies();
    /// At the start of each frame: lets go of the whole pixels of pictures in parts that went unused of late.
    static void letGoOfWholePictures();
    /// How many pictures shown briefly keep something scaled for painting them.
    static std::size_t briefPicturesWithCopies();

    /// Kept by a store that hands out bitmaps showing it, as an art package keeps its pictures, for as long
    /// as the store lives. Once the store's is the only hold left, what was scaled or drawn for painting it
    /// is let go.
    void setKeptForClones(bool kept);
    /// Every frame: lets go of what was scaled or drawn for the pictures kept for clones that their store
    /// alone has held for the last second's frames.
    static void letGoOfUnheldCopies();

    /// With `keepCopy` off the picture is in motion, and a scaled copy would be used only once.
    void paint(Painter& painter, bool keepCopy);
    /// Paints it as a nine-slice round `grid`. The corners take no part in the scale `resized`, and of the
    /// remaining scale only in what both axes share. The result is kept in `cut`, which is replaced by the
    /// one that suits when it was made for another grid or size: the same one for everyone who asks alike.
    void paintSliced(Painter& painter, const Rect& grid, Point resized, std::shared_ptr<SlicedCut>& cut);

private:
    /// The pixels best suited to be stretched by that much. A source is rasterised at just the first sizes at
    /// which it rests, and otherwise at the stage's scale times a power of two, so that a picture that grows
    /// or shrinks does not ask it again at every step.
    Surface rendition(Point stretch, Point deviceScale, bool isAtRest);
    /// The size that `rendition` would give, or none for the picture's own pixels.
    std::optional<PixelBox> renditionBox(Point stretch, Point deviceScale, bool isAtRest) const;
    void planRendition(Point stretch, Point deviceScale, bool isAtRest, std::vector<Ahead>& plan);
    void keep(const PixelBox& box, const Surface& drawn);
    /// Whether a picture in parts can be painted so from its parts.
    bool paintsFromParts(const Matrix& matrix) const;
    struct DrawnPart {
        std::pair<int, int> place;
        Surface pixels;
    };
    /// The pixels of the part in that row and column.
    PixelBox partBox(int row, int column) const;
    /// The parts missing of those that cover a box of the picture: a box of rows and columns of parts.
    std::optional<PixelBox> missingParts(const PixelBox& box);
    /// Draws a box of rows and columns of parts, on any thread.
    std::vector<DrawnPart> drawnParts(const PixelBox& places) const;
    void keepParts(std::vector<DrawnPart> drawn);
    /// Has the parts that cover a box of the picture drawn, those that are missing in one go.
    void drawParts(const PixelBox& box);
    /// The pixels of a box of the picture, from its parts.
    Surface partPixels(const PixelBox& box);
    void paintParts(Painter& painter);
    void letGoOfOldParts();
    Surface rasterise(int width, int height) const;
    /// What a source drew, brought to the size asked for.
    static Surface fitted(Surface drawn, int width, int height);
    static bool isOwnSizeSlice(const Matrix& linear, Point deviceScale, Point resized);
    /// The scale at which a nine-slice's source is drawn for a cut.
    static Point sliceScale(const Matrix& matrix, Point deviceScale, Point resized);
    RasterCache* copyFor(const Matrix& matrix, bool create);
    void paintCopy(Painter& painter, RasterCache& copy, const Surface& from, bool isUpright) const;
    /// Paints an upright picture that is mirrored through the copy that is not, if that can be kept whole.
    bool paintMirroredCopy(Painter& painter, const Surface& from, const PixelBox& box, bool keepCopy);
    /// Draws the pixels `from` stretched as the matrix stretches the picture.
    RasterCache::Draw copyDrawing(const Surface& from, const Matrix& matrix, bool isUpright) const;
    void paintCopyFromParts(Painter& painter, RasterCache& copy);
    std::shared_ptr<SlicedCut> sharedCut(const Rect& grid, Point resized, const Matrix& linear,
                                         Point deviceScale);

    struct Part {
        Surface pixels;
        std::uint64_t lastUse = 0;
    };

    int width_;
    int height_;
    Source source_;
    PartSource partSource_;
    /// By row and column.
    std::map<std::pair<int, int>, Part> parts_;
    std::uint64_t partUses_ = 0;
    Surface::Kind partKind_ = Surface::Kind::Opaque;
    bool isListedWhole_ = false;
    std::uint64_t wholeUsedFrame_ = 0;
    Surface pixels_;
    Surface sharp_;
    std::list<Surface> renditions_;
    std::list<RasterCache> copies_;              ///< The latest used first.
    std::vector<std::weak_ptr<SlicedCut>> cuts_; ///< Those that someone still shows.
    bool hasOneSize_ = false;
    bool isBlank_ = false;
    bool takesAlpha_ = true;
    bool drawsAnywhere_ = false;
    bool isShownBriefly_ = false;
    /// Listed among the pictures shown briefly that were painted of late.
    bool isListedBrief_ = false;
    std::uint64_t briefPaintedFrame_ = 0;
};

} // namespace korivan
