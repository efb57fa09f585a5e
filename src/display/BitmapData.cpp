/*
 * Keeps a picture behind a shared pointer and offers reading, writing and drawing on its pixels.
 * Clones share one picture; each pixel write passes through `beginWrite`, which first takes a
 * private copy of a shared picture and then tells the viewers. Drawing paints a display branch at
 * the bitmap's own size and, if the bitmap was blank before, may prepare a sharper version for a
 * stretched stage. Disposal leaves `picture_` null, so it is used only after a test for that or
 * for an empty `rect()`.
 */
#include "display/BitmapData.hpp"

#include "display/Bitmap.hpp"
#include "display/Stage.hpp"
#include "display/render/Painter.hpp"
#include "display/render/Picture.hpp"
#include "display/render/Renderer.hpp"
#include "display/render/pictureFiles.hpp"

#include <cairo.h>
#include <fmt/format.h>

#include <stdexcept>

namespace korivan {
namespace {

constexpr std::uint32_t kAlphaBits = 0xFF000000;
constexpr std::int64_t kMaxSharpCopyPixels = 4'000'000;

void checkSize(int width, int height) {
    if (width < 0 || height < 0 || !isPictureSizeAllowed(width, height)) {
        throw std::invalid_argument(fmt::format("a bitmap cannot be {} x {} pixels", width, height));
    }
}

// An opaque surface ignores the caller's alpha: 0x00FF0000 is stored as 0xFFFF0000. Other surfaces
// hold premultiplied colours, so a colour from outside must pass through here before it is stored.
std::uint32_t pixelFor(const Surface& surface, std::uint32_t color) {
    return surface.kind() == Surface::Kind::Opaque ? color | kAlphaBits : premultiplied(color);
}

} // namespace

BitmapData::BitmapData(int width, int height, bool transparent, std::uint32_t fillColor) {
    checkSize(width, height);
    picture_ = Picture::filled(width, height, transparent, fillColor);
}

BitmapData::BitmapData(std::shared_ptr<Picture> picture) : picture_(std::move(picture)) {}

BitmapData::~BitmapData() {
    stopKeepingForClones();
}

Ref<BitmapData> BitmapData::decode(ByteView file) {
    return make<BitmapData>(decodePictureFile(file));
}

Ref<BitmapData> BitmapData::fromSource(int width, int height, Rasteriser source) {
    checkSize(width, height);
    const auto rasterise = [source = std::move(source)](int pixelWidth, int pixelHeight) {
        const Ref<BitmapData> drawn = source(pixelWidth, pixelHeight);
        // A null or disposed result becomes an empty surface.
        return drawn && drawn->picture_ ? drawn->picture_->pixelsNear(pixelWidth, pixelHeight) : Surface();
    };
    return make<BitmapData>(std::make_shared<Picture>(width, height, rasterise));
}

Ref<BitmapData> BitmapData::fromSurface(const Surface& surface) {
    return make<BitmapData>(Picture::holding(surface));
}

Bytes BitmapData::encodePng() const {
    return encodePngFile(picture_ ? picture_->pixels() : Surface(0, 0));
}

// Sharing `picture_` raises its use count, so the next write to either object copies in
// `beginWrite`. Viewers and the mark for keeping stay with the original.
Ref<BitmapData> BitmapData::clone() const {
    auto copy = make<BitmapData>(picture_);
    copy->words_ = words_;
    return copy;
}

void BitmapData::setKeptForClones() {
    if (picture_) {
        isKeptForClones_ = true;
        picture_->setKeptForClones(true);
    }
}

// The flag is cleared as it is read, so a second call does nothing, as when the destructor follows
// `dispose`.
void BitmapData::stopKeepingForClones() {
    // The clones that outlive their store hold the picture as their own.
    if (std::exchange(isKeptForClones_, false) && picture_) {
        picture_->setKeptForClones(false);
    }
}

void BitmapData::dispose() {
    // Must come before the reset, since the mark is taken off through `picture_`. The viewers are
    // told last and find the bitmap already 0 x 0.
    stopKeepingForClones();
    picture_.reset();
    changed();
}

int BitmapData::width() const {
    return picture_ ? picture_->width() : 0;
}

int BitmapData::height() const {
    return picture_ ? picture_->height() : 0;
}

Rect BitmapData::rect() const {
    return Rect(0, 0, width(), height());
}

std::uint32_t BitmapData::getPixel(int x, int y) const {
    return getPixel32(x, y) & ~kAlphaBits;
}

std::uint32_t BitmapData::getPixel32(int x, int y) const {
    if (!rect().contains(x, y)) {
        return 0;
    }
    return picture_->colorAt(x, y);
}

// A threshold of 0 or less accepts any point in the rectangle without reading a pixel. Otherwise
// fractions are cut off: with `origin` (10, 10), point (12.7, 10.2) reads pixel (2, 0).
bool BitmapData::hitTest(Point origin, int alphaThreshold, Point point) const {
    const Point local = point - origin;
    if (!rect().contains(local)) {
        return false;
    }
    return alphaThreshold <= 0 ||
           static_cast<int>(getPixel32(static_cast<int>(local.x), static_cast<int>(local.y)) >> 24) >=
               alphaThreshold;
}

Surface BitmapData::beginWrite() {
    if (rect().isEmpty()) {
        return {};
    }
    if (picture_.use_count() > 1) {
        // The mark belongs to the shared picture and has to come off before `picture_` points to
        // the copy; later it would be cleared on the wrong picture.
        stopKeepingForClones();
        picture_ = picture_->copy();
    }
    changed();
    return picture_->pixelsToWrite();
}

// `viewers_` holds plain pointers, so a viewer must be taken out before it dies, and
// `pixelsChanged` must not add or remove viewers during this loop.
void BitmapData::changed() {
    for (Bitmap* const viewer : viewers_) {
        viewer->pixelsChanged();
    }
}

void BitmapData::setPixel32(int x, int y, std::uint32_t color) {
    fillRect(Rect(x, y, 1, 1), color);
}

void BitmapData::fillRect(const Rect& area, std::uint32_t color) {
    const Surface surface = beginWrite();
    const PixelBox box = PixelBox::nearest(area).within(surface.box());
    if (box.empty()) {
        return;
    }
    for (int y = box.top; y < box.bottom; ++y) {
        // Rows lie `width()` pixels apart without padding: in a bitmap 100 wide, a box with left 5
        // starts its row 2 at index 205.
        std::ranges::fill(surface.pixels().subspan(y * width() + box.left, box.width()),
                          pixelFor(surface, color));
    }
    surface.markDirty();
}

void BitmapData::setPixels(const Rect& area, ByteView argb) {
    const PixelBox box = PixelBox::nearest(area).within({0, 0, width(), height()});
    if (box.empty()) {
        return;
    }
    // A clipped box of 3 x 2 needs 24 bytes. Checked ahead of `beginWrite`, so a throw leaves the
    // picture, its sharing and its viewers untouched.
    if (std::ssize(argb) < box.area() * 4) {
        throw FormatError("too few bytes for the pixels of a bitmap");
    }
    const Surface surface = beginWrite();
    ByteReader reader(argb);
    for (int y = box.top; y < box.bottom; ++y) {
        for (std::uint32_t& pixel : surface.pixels().subspan(y * width() + box.left, box.width())) {
            pixel = pixelFor(surface, reader.readU32());
        }
    }
    surface.markDirty();
}

void BitmapData::copyPixels(const BitmapData& source, const Rect& area, Point destination, bool mergeAlpha) {
    if (source.rect().isEmpty() || rect().isEmpty()) {
        return;
    }
    // Taken first, so that a copy within one bitmap reads the pixels as they were.
    const Surface from = source.picture_->pixels();
    const PixelBox wanted = PixelBox::nearest(area);
    // An area at (10, 10) copied to (3, 4) shifts by (-7, -6). The box is clipped to the source
    // before the move and to this bitmap after it, so neither side is exceeded.
    const int shiftX = toPixel(destination.x) - wanted.left;
    const int shiftY = toPixel(destination.y) - wanted.top;
    const PixelBox box = wanted.within(from.box()).moved(shiftX, shiftY).within({0, 0, width(), height()});
    if (box.empty()) {
        return;
    }
    const CairoContext cairo = beginWrite().context();
    // SOURCE replaces alpha along with colour, so transparent source pixels erase what was there;
    // OVER blends with it.
    cairo_set_operator(cairo.get(), mergeAlpha ? CAIRO_OPERATOR_OVER : CAIRO_OPERATOR_SOURCE);
    cairo_set_source_surface(cairo.get(), from.handle(), shiftX, shiftY);
    cairo_rectangle(cairo.get(), box.left, box.top, box.width(), box.height());
    cairo_fill(cairo.get());
}

void BitmapData::draw(DisplayObject& source, const Matrix& matrix) {
    if (rect().isEmpty()) {
        return;
    }
    const Picture::PassingUse passing;
    // Only a bitmap that was blank gets a sharp copy, because the second painting shows this
    // source alone and would lose what had been drawn earlier.
    if (paintIn(source, matrix)) {
        drawSharpCopy(source, matrix);
    }
}

void BitmapData::drawAnimationFrame(DisplayObject& source, const Matrix& matrix, FrameSource drawnAgain) {
    if (rect().isEmpty()) {
        return;
    }
    const Picture::PassingUse passing;
    // A frame's pictures are mostly pixels at the stage's size, which a copy at the window's would only
    // stretch, at five times the memory for each frame of every loop.
    if (paintIn(source, matrix) && Renderer::showsMoreWhenLarger(source, matrix)) {
        if (drawnAgain) {
            // Has to follow the painting, as `frameSource` captures the painted pixels as its
            // fallback.
            picture_->setSource(frameSource(std::move(drawnAgain), matrix));
        } else {
            drawSharpCopy(source, matrix);
        }
    }
    // Set last, because `beginWrite` may have put a new picture in place of a shared one.
    picture_->setShownBriefly();
}

void BitmapData::setIsAnimationFrame() {
    if (picture_) {
        picture_->setShownBriefly();
    }
}

std::function<Surface(int, int)> BitmapData::frameSource(FrameSource drawnAgain, const Matrix& matrix) const {
    // Once the source is gone, the pixels at the frame's own size are all there is to stretch.
    return [drawnAgain = std::move(drawnAgain), matrix, own = picture_->pixels(), size = rect()](int width,
                                                                                                 int height) {
        const Ref<DisplayObject> source = drawnAgain();
        if (!source) {
            return own;
        }
        // A frame of 100 x 50 asked for at 250 x 125 gives a scale of 2.5 both ways, applied after
        // the frame's own matrix.
        const Point scale(width / size.width, height / size.height);
        const Surface drawn(width, height);
        const Picture::PassingUse passing;
        Painter painter(drawn, scale, matrix.then(Matrix::scaling(scale.x, scale.y)));
        Renderer::paintBranch(*source, painter);
        return drawn;
    };
}

bool BitmapData::paintIn(DisplayObject& source, const Matrix& matrix) {
    const bool wasBlank = picture_->isBlank();
    Painter painter(beginWrite(), {1, 1}, matrix);
    Renderer::paintBranch(source, painter);
    return wasBlank;
}

void BitmapData::drawSharpCopy(DisplayObject& source, const Matrix& matrix) {
    const Stage* const stage = Stage::existing();
    const Point scale = stage != nullptr ? stage->deviceScale() : Point(1, 1);
    const Matrix stretch = Matrix::scaling(scale.x, scale.y);
    const PixelBox box = PixelBox::covering(stretch.transformRect(rect()));
    // Without a stage the scale is 1 and nothing is done. A 1000 x 1000 bitmap at scale 2 just
    // reaches the limit and still gets its copy.
    if (std::max(scale.x, scale.y) <= 1 || box.area() > kMaxSharpCopyPixels) {
        return;
    }
    const Surface sharp(box.width(), box.height());
    Painter painter(sharp, scale, matrix.then(stretch));
    Renderer::paintBranch(source, painter);
    // On a stretched stage the pixels at the bitmap's own size would serve only to find what a tap hits.
    picture_->keepSharpOnly(sharp);
}

void BitmapData::draw(const BitmapData& source, const Matrix& matrix) {
    // The clone also lets a bitmap be drawn into itself: the picture is then shared, so
    // `beginWrite` copies it and the clone still shows the old pixels.
    draw(*make<Bitmap>(source.clone()), matrix);
}

} // namespace korivan
