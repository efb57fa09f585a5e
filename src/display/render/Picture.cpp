#include "display/render/Picture.hpp"

#include "base/failures.hpp"
#include "display/render/Painter.hpp"
#include "platform/Workers.hpp"

#include <cairo.h>

#include <array>
#include <memory>
#include <span>
#include <unordered_map>
#include <utility>
#include <vector>

namespace korivan {
namespace {

constexpr std::size_t kKeptCopies = 4;
/// A slice larger than this is copied in bands on the spare cores.
constexpr std::int64_t kLeastBandPixels = 128 * 1024;
constexpr int kPixelsInAPage = 1024;
constexpr std::size_t kKeptRenditions = 5;
/// A second at the usual frame rate.
constexpr int kFramesUnheld = 24;
constexpr std::size_t kExactRenditions = 2;
constexpr double kMostSquash = 1.5;
constexpr double kMaxRenditionPixels = 12'000'000;
constexpr double kMaxRenditionSide = 16384;
/// Cairo shrinks by more than this through a filter that weighs many pixels for each one, and by less through
/// a bilinear one.
constexpr double kLeastShrink = 0.75;
/// A picture in parts is drawn in blocks of this size.
constexpr int kPartRows = 64;
constexpr int kPartColumns = 256;
/// A part that no paint of its picture has used so many times running is let go.
constexpr std::uint64_t kPartKeptUses = 48;
/// Round the pixels that a tile covers, those that the filter reads as well.
constexpr int kPartMargin = 4;
/// The fewest rows of parts that a band drawn ahead on a spare core takes.
constexpr int kLeastBandParts = 3;
/// A picture in parts lets go of all of its pixels once so many frames began without them.
constexpr std::uint64_t kWholeKeptFrames = 48;

int stretchedSize(double size, double stretch) {
    return std::max(1, PixelBox::covering({0, 0, size * stretch, 0}).right);
}

Rect wholeOf(const Surface& surface) {
    return {0, 0, static_cast<double>(surface.width()), static_cast<double>(surface.height())};
}

/// Makes a part of a surface the context's source, stretched over `to` and with its edges carried on beyond.
void setStretchedSource(cairo_t* cairo, cairo_surface_t* surface, Point size, const Rect& to) {
    const double across = size.x / to.width;
    const double down = size.y / to.height;
    const cairo_matrix_t matrix{across, 0, 0, down, -to.x * across, -to.y * down};
    cairo_set_source_surface(cairo, surface, 0, 0);
    cairo_pattern_set_matrix(cairo_get_source(cairo), &matrix);
    cairo_pattern_set_extend(cairo_get_source(cairo), CAIRO_EXTEND_PAD);
}

/// Fills the context's whole surface when `fillsAll`, and otherwise only `to`. The surface stands for `size`
/// of its pixels, which an odd row or column halved can leave fractional.
void paintStretched(cairo_t* cairo, const Surface& surface, Point size, const Rect& to, bool fillsAll) {
    setStretchedSource(cairo, surface.handle(), size, to);
    cairo_set_operator(cairo, CAIRO_OPERATOR_SOURCE);
    if (fillsAll) {
        cairo_paint(cairo);
    } else {
        cairo_rectangle(cairo, to.x, to.y, to.width, to.height);
        cairo_fill(cairo);
    }
}

/// The mean of four pixels, two channels at a time, each in 16 bits of its own.
std::uint32_t meanOf(std::uint32_t first, std::uint32_t second, std::uint32_t third, std::uint32_t fourth) {
    constexpr std::uint32_t kEvens = 0x00FF00FFU;
    const std::uint32_t evens = (first & kEvens) + (second & kEvens) + (third & kEvens) + (fourth & kEvens);
    const std::uint32_t odds = ((first >> 8) & kEvens) + ((second >> 8) & kEvens) + ((third >> 8) & kEvens) +
                               ((fourth >> 8) & kEvens);
    constexpr std::uint32_t kHalf = 0x00020002U;
    return (((evens + kHalf) >> 2) & kEvens) | ((((odds + kHalf) >> 2) & kEvens) << 8);
}

/// One row of means, of pixels side by side when `kBeside` is 1 and of pixels alone when 0.
template <int kBeside>
void halveRow(const std::uint32_t* upper, const std::uint32_t* lower, std::uint32_t* to, int count) {
    for (int x = 0; x < count; ++x) {
        const int left = x << kBeside;
        to[x] = meanOf(upper[left], upper[left + kBeside], lower[left], lower[left + kBeside]);
    }
}

/// Half as wide, or as high, or both: each pixel the mean of those that it covers, an odd last one on its
/// own.
Surface halved(const Surface& surface, bool acrossX, bool acrossY) {
    const int width = surface.width();
    const int height = surface.height();
    const int besideX = acrossX ? 1 : 0;
    const int besideY = acrossY ? 1 : 0;
    Surface result((width + besideX) >> besideX, (height + besideY) >> besideY, surface.kind());
    const std::uint32_t* const from = surface.pixels().data();
    std::uint32_t* to = result.pixels().data();
    const int paired = width >> besideX;
    for (int y = 0; y < height; y += 1 + besideY) {
        const std::uint32_t* const upper = from + std::ptrdiff_t{y} * width;
        const std::uint32_t* const lower = from + std::ptrdiff_t{std::min(y + besideY, height - 1)} * width;
        if (acrossX) {
            halveRow<1>(upper, lower, to, paired);
        } else {
            halveRow<0>(upper, lower, to, paired);
        }
        if (paired < result.width()) {
            to[paired] = meanOf(upper[width - 1], upper[width - 1], lower[width - 1], lower[width - 1]);
        }
        to += result.width();
    }
    result.markDirty();
    return result;
}

/// The pixels one to one at a size that is at most a pixel off theirs: a last row or column is cut off, or
/// repeated.
Surface padded(const Surface& surface, int width, int height) {
    if (surface.width() == width && surface.height() == height) {
        return surface;
    }
    Surface result(width, height, surface.kind());
    const std::uint32_t* const from = surface.pixels().data();
    std::uint32_t* const to = result.pixels().data();
    const int shared = std::min(width, surface.width());
    for (int y = 0; y < height; ++y) {
        const std::uint32_t* const row =
            from + std::ptrdiff_t{std::min(y, surface.height() - 1)} * surface.width();
        std::uint32_t* const target = to + std::ptrdiff_t{y} * width;
        std::copy_n(row, shared, target);
        std::fill(target + shared, target + width, row[shared - 1]);
    }
    result.markDirty();
    return result;
}

Surface opaqueIfPossible(const Surface& surface) {
    const auto isOpaque = [](std::uint32_t pixel) { return pixel >> 24 == 0xFF; };
    if (surface.kind() == Surface::Kind::Transparent && std::ranges::all_of(surface.pixels(), isOpaque)) {
        return surface.copy(Surface::Kind::Opaque);
    }
    return surface;
}

/// Where one axis of a nine-slice is cut: in the picture's pixels, and in device pixels.
struct Cuts {
    std::array<int, 4> from;
    std::array<int, 4> to;
};

Cuts cutsOf(double gridStart, double gridEnd, int size, int pixels, int deviceSize, double deviceScale) {
    const double head = std::clamp<double>(gridStart, 0, size);
    const double tail = std::clamp<double>(size - gridEnd, 0, size - head);
    const double density = static_cast<double>(pixels) / size;
    // Corners that do not fit shrink together.
    const double scale = std::min(deviceScale, deviceSize / std::max(head + tail, 1.0));
    const int firstFrom = std::min(toPixel(head * density), pixels - 1);
    const int secondFrom = std::max(pixels - toPixel(tail * density), firstFrom + 1);
    const bool keepsPixels = scale == deviceScale && pixels == stretchedSize(size, deviceScale);
    const int firstTo = std::min(keepsPixels ? firstFrom : toPixel(head * scale), deviceSize);
    const int secondTo = deviceSize - (keepsPixels ? pixels - secondFrom : toPixel(tail * scale));
    return {{0, firstFrom, secondFrom, pixels}, {0, firstTo, std::max(firstTo, secondTo), deviceSize}};
}

/// Two premultiplied pixels mixed, `weight` of 256 parts the second's, two channels at a time.
std::uint32_t mixed(std::uint32_t first, std::uint32_t second, std::uint32_t weight) {
    constexpr std::uint32_t kEvens = 0x00FF00FFU;
    const std::uint32_t keep = 256 - weight;
    const std::uint32_t evens = ((((first & kEvens) * keep) + ((second & kEvens) * weight)) >> 8U) & kEvens;
    const std::uint32_t odds =
        (((((first >> 8U) & kEvens) * keep) + (((second >> 8U) & kEvens) * weight)) >> 8U) & kEvens;
    return evens | (odds << 8U);
}

/// Where the bilinear filter samples a pixel of a stretched line: the two source pixels, their edges carried
/// on, and how much of the second.
struct Sample {
    int first;
    int second;
    std::uint32_t weight;
};

Sample sampleOf(int place, int fromSize, int toSize) {
    const double at = (((place + 0.5) * fromSize) / toSize) - 0.5;
    const double floor = std::floor(at);
    const int first = static_cast<int>(floor);
    return {std::clamp(first, 0, fromSize - 1), std::clamp(first + 1, 0, fromSize - 1),
            static_cast<std::uint32_t>(std::lround((at - floor) * 256))};
}

/// A slice onto a target that lies whole pixels away, drawn as the bilinear filter draws it but a row at a
/// time: rows stretched across once each, then mixed two by two down, or copied where the slice keeps its
/// size. A window's background is mostly such slices, and this costs a fraction of Cairo's general filter.
/// Gives false, having drawn nothing, where Cairo must draw it.
bool copySlice(cairo_t* cairo, const Surface& surface, const PixelBox& from, const PixelBox& to) {
    cairo_matrix_t matrix{};
    cairo_get_matrix(cairo, &matrix);
    cairo_surface_t* const target = cairo_get_target(cairo);
    // The cut's matrix undoes the stretch that it was made for, to within rounding.
    const auto isAbout = [](double value, double whole) { return std::abs(value - whole) < 1e-6; };
    if (!isAbout(matrix.xx, 1) || !isAbout(matrix.yy, 1) || !isAbout(matrix.xy, 0) ||
        !isAbout(matrix.yx, 0) || !isAbout(matrix.x0, std::round(matrix.x0)) ||
        !isAbout(matrix.y0, std::round(matrix.y0)) ||
        cairo_surface_get_type(target) != CAIRO_SURFACE_TYPE_IMAGE) {
        return false;
    }
    // An opaque source leaves its alpha byte undefined, which a transparent target must have whole.
    const cairo_format_t targetFormat = cairo_image_surface_get_format(target);
    const cairo_format_t sourceFormat = cairo_image_surface_get_format(surface.handle());
    const bool fillsAlpha = targetFormat == CAIRO_FORMAT_ARGB32 && sourceFormat == CAIRO_FORMAT_RGB24;
    if (targetFormat != sourceFormat && !fillsAlpha) {
        return false;
    }
    const std::uint32_t alpha = fillsAlpha ? 0xFF000000U : 0;
    const auto moveX = static_cast<int>(std::lround(matrix.x0));
    const auto moveY = static_cast<int>(std::lround(matrix.y0));
    const PixelBox onTarget =
        to.moved(moveX, moveY)
            .within({0, 0, cairo_image_surface_get_width(target), cairo_image_surface_get_height(target)});
    if (onTarget.empty()) {
        return true;
    }
    const int width = onTarget.width();
    const int first = onTarget.left - moveX - to.left;
    const std::span<const std::uint32_t> source = surface.pixels();
    const auto sourceRow = [&](int row) {
        return source.data() + (static_cast<std::ptrdiff_t>(from.top + row) * surface.width()) + from.left;
    };
    const bool keepsWidth = from.width() == to.width();
    std::vector<Sample> columns;
    if (!keepsWidth) {
        for (int x = 0; x < width; ++x) {
            columns.push_back(sampleOf(first + x, from.width(), to.width()));
        }
    }
    cairo_surface_flush(target);
    auto* const pixels = reinterpret_cast<std::uint32_t*>(cairo_image_surface_get_data(target));
    const int stride = cairo_image_surface_get_stride(target) / 4;
    const bool keepsHeight = from.height() == to.height();
    const auto copyRows = [&](int top, int bottom) {
        // Source rows stretched across, the two last asked for: rows are asked for in order going down.
        struct Stretched {
            int row = -1;
            std::unique_ptr<std::uint32_t[]> pixels;
        };
        std::array<Stretched, 2> stretched;
        if (!keepsWidth) {
            for (Stretched& each : stretched) {
                each.pixels =
                    std::make_unique_for_overwrite<std::uint32_t[]>(static_cast<std::size_t>(width));
            }
        }
        const auto rowAcross = [&](int row, int kept) -> const std::uint32_t* {
            if (keepsWidth) {
                return sourceRow(row) + first;
            }
            for (const Stretched& each : stretched) {
                if (each.row == row) {
                    return each.pixels.get();
                }
            }
            const bool isFirstOlder =
                stretched[1].row == kept || (stretched[0].row != kept && stretched[0].row < stretched[1].row);
            Stretched& older = isFirstOlder ? stretched[0] : stretched[1];
            const std::uint32_t* const pixels = sourceRow(row);
            for (int x = 0; x < width; ++x) {
                const Sample& across = columns[static_cast<std::size_t>(x)];
                older.pixels[static_cast<std::size_t>(x)] =
                    mixed(pixels[across.first], pixels[across.second], across.weight);
            }
            older.row = row;
            return older.pixels.get();
        };
        for (int y = top; y < bottom; ++y) {
            const int row = y - moveY - to.top;
            const Sample down = keepsHeight ? Sample{row, row, 0} : sampleOf(row, from.height(), to.height());
            std::uint32_t* const into = pixels + (static_cast<std::ptrdiff_t>(y) * stride) + onTarget.left;
            const std::uint32_t* const upper = rowAcross(down.first, -1);
            if (down.weight == 0 || down.first == down.second) {
                for (int x = 0; x < width; ++x) {
                    into[x] = upper[x] | alpha;
                }
                continue;
            }
            const std::uint32_t* const lower = rowAcross(down.second, down.first);
            for (int x = 0; x < width; ++x) {
                into[x] = mixed(upper[x], lower[x], down.weight) | alpha;
            }
        }
    };
    // A large slice is copied in bands of rows on the spare cores, its fresh pages taken here first, as
    // bands that first write one page at once wait for each other there.
    const std::int64_t area = std::int64_t{width} * onTarget.height();
    const int bands = static_cast<int>(std::clamp<std::int64_t>(area / kLeastBandPixels, 1, workersAtHand()));
    if (bands == 1) {
        copyRows(onTarget.top, onTarget.bottom);
    } else {
        for (int y = onTarget.top; y < onTarget.bottom; ++y) {
            volatile std::uint32_t* const row =
                pixels + (static_cast<std::ptrdiff_t>(y) * stride) + onTarget.left;
            for (int x = 0; x < width; x += kPixelsInAPage) {
                row[x] = row[x];
            }
        }
        const int rows = (onTarget.height() + bands - 1) / bands;
        runInParallel(bands, [&](int band) {
            const int top = onTarget.top + (band * rows);
            copyRows(top, std::min(onTarget.bottom, top + rows));
        });
    }
    cairo_surface_mark_dirty_rectangle(target, onTarget.left, onTarget.top, width, onTarget.height());
    return true;
}

void paintSlice(cairo_t* cairo, const Surface& surface, const PixelBox& from, const PixelBox& to) {
    if (from.empty() || to.empty() || copySlice(cairo, surface, from, to)) {
        return;
    }
    // A surface of its own, over the same pixels, keeps the neighbouring slices from bleeding in.
    auto* const corner = surface.pixels().data() + std::ptrdiff_t{from.top} * surface.width() + from.left;
    cairo_surface_t* const slice = cairo_image_surface_create_for_data(
        reinterpret_cast<unsigned char*>(corner), cairo_image_surface_get_format(surface.handle()),
        from.width(), from.height(), cairo_image_surface_get_stride(surface.handle()));
    const Rect area(to.left, to.top, to.width(), to.height());
    setStretchedSource(cairo, slice, Point(from.width(), from.height()), area);
    // The slices do not overlap and the surface starts out clear, so copying is the same as drawing over, and
    // quicker.
    cairo_set_operator(cairo, CAIRO_OPERATOR_SOURCE);
    cairo_rectangle(cairo, area.x, area.y, area.width, area.height);
    cairo_fill(cairo);
    cairo_surface_destroy(slice);
}

/// The pictures that decoded their pixels while a `PassingUse` lived. Each thread keeps its own: the spare
/// cores draw parts of pictures beside the client's thread, and a count shared with them could be lost.
struct PassingUses {
    int depth = 0;
    std::vector<std::weak_ptr<Picture>> decoded;
};

PassingUses& passingUses() {
    thread_local PassingUses uses;
    return uses;
}

/// Pictures that a frame's start looks over, and the number of the frame.
struct FramesPictures {
    std::vector<std::weak_ptr<Picture>> pictures;
    std::uint64_t frame = 0;
};

/// The pictures shown briefly that were painted of late.
FramesPictures& briefCopies() {
    static FramesPictures copies;
    return copies;
}

/// A picture kept for clones, and for how many frames in a row its store alone has held it.
struct KeptForClones {
    std::weak_ptr<Picture> picture;
    int framesUnheld = 0;
};

/// Each for as long as its store keeps it.
std::unordered_map<const Picture*, KeptForClones>& keptForClones() {
    static std::unordered_map<const Picture*, KeptForClones> kept;
    return kept;
}

/// The pictures in parts that hold all their pixels.
FramesPictures& wholePictures() {
    static FramesPictures pictures;
    return pictures;
}

} // namespace

void Picture::setKeptForClones(bool kept) {
    if (kept) {
        keptForClones().try_emplace(this, KeptForClones{.picture = weak_from_this()});
    } else {
        keptForClones().erase(this);
    }
}

void Picture::letGoOfUnheldCopies() {
    for (auto& [place, kept] : keptForClones()) {
        if (kept.picture.use_count() != 1) {
            kept.framesUnheld = 0;
            continue;
        }
        // A window or a list that is put together again shows the picture again within a few frames.
        if (kept.framesUnheld < kFramesUnheld && ++kept.framesUnheld == kFramesUnheld) {
            if (const std::shared_ptr<Picture> picture = kept.picture.lock()) {
                picture->renditions_.clear();
                picture->copies_.clear();
            }
        }
    }
}

void Picture::letGoOfWholePictures() {
    FramesPictures& whole = wholePictures();
    ++whole.frame;
    std::erase_if(whole.pictures, [&](const std::weak_ptr<Picture>& link) {
        const std::shared_ptr<Picture> picture = link.lock();
        if (picture && picture->partSource_ && picture->wholeUsedFrame_ + kWholeKeptFrames >= whole.frame) {
            return false;
        }
        if (picture) {
            picture->isListedWhole_ = false;
            // One written to has no parts any more: its pixels are all it has.
            if (picture->partSource_) {
                picture->pixels_ = {};
            }
        }
        return true;
    });
}

void Picture::letGoOfBriefCopies() {
    FramesPictures& brief = briefCopies();
    ++brief.frame;
    std::erase_if(brief.pictures, [&](const std::weak_ptr<Picture>& link) {
        const std::shared_ptr<Picture> picture = link.lock();
        if (picture && picture->briefPaintedFrame_ + 1 >= brief.frame) {
            return false;
        }
        if (picture) {
            picture->copies_.clear();
            picture->renditions_.clear();
            picture->isListedBrief_ = false;
        }
        return true;
    });
}

std::size_t Picture::briefPicturesWithCopies() {
    return static_cast<std::size_t>(std::ranges::count_if(briefCopies().pictures, [](const auto& link) {
        const std::shared_ptr<Picture> picture = link.lock();
        return picture && (!picture->copies_.empty() || !picture->renditions_.empty());
    }));
}

Picture::PassingUse::PassingUse() {
    ++passingUses().depth;
}

Picture::PassingUse::~PassingUse() {
    PassingUses& uses = passingUses();
    if (--uses.depth > 0) {
        return;
    }
    for (const std::weak_ptr<Picture>& link : std::exchange(uses.decoded, {})) {
        // The source can make them again whenever they are next needed.
        if (const std::shared_ptr<Picture> picture = link.lock(); picture && picture->source_) {
            picture->pixels_ = {};
        }
    }
}

Picture::Picture(int width, int height, Source source)
    : width_(width), height_(height), source_(std::move(source)) {}

std::shared_ptr<Picture> Picture::holding(const Surface& pixels) {
    auto picture = std::make_shared<Picture>(pixels.width(), pixels.height(), nullptr);
    picture->pixels_ = opaqueIfPossible(pixels);
    return picture;
}

std::shared_ptr<Picture> Picture::filled(int width, int height, bool transparent, std::uint32_t color) {
    auto picture = std::make_shared<Picture>(width, height, nullptr);
    const std::uint32_t pixel = premultiplied(transparent ? color : color | 0xFF000000);
    picture->pixels_ =
        Surface(width, height, transparent ? Surface::Kind::Transparent : Surface::Kind::Opaque);
    picture->takesAlpha_ = transparent;
    picture->isBlank_ = pixel == 0;
    if (pixel != 0) {
        std::ranges::fill(picture->pixels_.pixels(), pixel);
        picture->pixels_.markDirty();
    }
    return picture;
}

std::shared_ptr<Picture> Picture::inParts(const Surface& pixels, PartSource source, Source smaller) {
    auto picture = std::make_shared<Picture>(pixels.width(), pixels.height(), std::move(smaller));
    picture->pixels_ = pixels;
    picture->partSource_ = std::move(source);
    picture->partKind_ = pixels.kind();
    picture->takesAlpha_ = pixels.kind() == Surface::Kind::Transparent;
    // Shrunk, it is drawn ahead on the spare cores; never whole, which it has already.
    picture->drawsAnywhere_ = true;
    picture->isListedWhole_ = true;
    picture->wholeUsedFrame_ = wholePictures().frame;
    wholePictures().pictures.push_back(picture);
    return picture;
}

std::shared_ptr<Picture> Picture::deferred(int width, int height, Source source) {
    auto picture = std::make_shared<Picture>(width, height, std::move(source));
    picture->hasOneSize_ = true;
    return picture;
}

const Surface& Picture::pixels() {
    if (!pixels_) {
        pixels_ = rasterise(width_, height_);
        if (passingUses().depth > 0 && source_) {
            passingUses().decoded.push_back(weak_from_this());
        }
    }
    if (partSource_) {
        wholeUsedFrame_ = wholePictures().frame;
        if (!std::exchange(isListedWhole_, true)) {
            wholePictures().pictures.push_back(weak_from_this());
        }
    }
    return pixels_;
}

Surface Picture::pixelsNear(int width, int height) {
    const bool isOwnSize = width == width_ && height == height_;
    return !source_ || hasOneSize_ || isOwnSize ? pixels() : source_(width, height);
}

const Surface& Picture::pixelsToWrite() {
    const Surface::Kind kind = takesAlpha_ ? Surface::Kind::Transparent : Surface::Kind::Opaque;
    if (pixels().kind() != kind || pixels_.isShared()) {
        pixels_ = pixels_.copy(kind);
    }
    isBlank_ = false;
    setSource(nullptr);
    return pixels_;
}

std::shared_ptr<Picture> Picture::copy() {
    auto picture = std::make_shared<Picture>(width_, height_, nullptr);
    picture->pixels_ = pixels();
    picture->takesAlpha_ = takesAlpha_;
    return picture;
}

void Picture::setSource(Source source) {
    source_ = std::move(source);
    partSource_ = nullptr;
    parts_.clear();
    drawsAnywhere_ = false;
    sharp_ = {};
    hasOneSize_ = false;
    renditions_.clear();
    copies_.clear();
    cuts_.clear();
}

void Picture::keepSharpOnly(const Surface& sharp) {
    setSource([sharp](int /*width*/, int /*height*/) { return sharp; });
    sharp_ = sharp;
    pixels_ = {};
}

std::uint32_t Picture::colorAt(int x, int y) {
    if (partSource_) {
        drawParts({x, y, x + 1, y + 1});
        const Surface& part = parts_.at({y / kPartRows, x / kPartColumns}).pixels;
        const std::uint32_t pixel =
            part.pixels()[(std::ptrdiff_t{y % kPartRows} * part.width()) + (x % kPartColumns)];
        return part.kind() == Surface::Kind::Opaque ? pixel | 0xFF000000 : unpremultiplied(pixel);
    }
    if (pixels_ || !sharp_) {
        const Surface& surface = pixels();
        const std::uint32_t pixel = surface.pixels()[std::ptrdiff_t{y} * surface.width() + x];
        return surface.kind() == Surface::Kind::Opaque ? pixel | 0xFF000000 : unpremultiplied(pixel);
    }
    // The mean of the sharp pixels under this one, each by how much of it lies there, much as drawing at the
    // picture's own size gives.
    const Rect area(
        x * static_cast<double>(sharp_.width()) / width_, y * static_cast<double>(sharp_.height()) / height_,
        static_cast<double>(sharp_.width()) / width_, static_cast<double>(sharp_.height()) / height_);
    const PixelBox block = PixelBox::covering(area).within(sharp_.box());
    const auto overlap = [](double start, double length, int pixel) {
        return std::max(0.0,
                        std::min(start + length, pixel + 1.0) - std::max(start, static_cast<double>(pixel)));
    };
    std::array<double, 4> sums{};
    double weights = 0;
    const std::span<const std::uint32_t> pixels = sharp_.pixels();
    for (int row = block.top; row < block.bottom; ++row) {
        for (int column = block.left; column < block.right; ++column) {
            const double weight = overlap(area.x, area.width, column) * overlap(area.y, area.height, row);
            const std::uint32_t pixel = pixels[std::ptrdiff_t{row} * sharp_.width() + column];
            for (std::size_t channel = 0; channel < sums.size(); ++channel) {
                sums[channel] += weight * ((pixel >> (8 * channel)) & 0xFF);
            }
            weights += weight;
        }
    }
    if (weights <= 0) {
        return 0;
    }
    std::uint32_t mean = 0;
    for (std::size_t channel = 0; channel < sums.size(); ++channel) {
        mean |= static_cast<std::uint32_t>(std::lround(sums[channel] / weights)) << (8 * channel);
    }
    return sharp_.kind() == Surface::Kind::Opaque ? mean | 0xFF000000 : unpremultiplied(mean);
}

std::int64_t Picture::pixelsInParts() const {
    std::int64_t pixels = 0;
    for (const auto& [place, part] : parts_) {
        pixels += part.pixels.box().area();
    }
    return pixels;
}

PixelBox Picture::partBox(int row, int column) const {
    return PixelBox{column * kPartColumns, row * kPartRows, (column + 1) * kPartColumns,
                    (row + 1) * kPartRows}
        .within({0, 0, width_, height_});
}

std::optional<PixelBox> Picture::missingParts(const PixelBox& box) {
    const PixelBox wanted = box.within({0, 0, width_, height_});
    if (wanted.empty()) {
        return std::nullopt;
    }
    std::optional<PixelBox> missing;
    for (int row = wanted.top / kPartRows; row * kPartRows < wanted.bottom; ++row) {
        for (int column = wanted.left / kPartColumns; column * kPartColumns < wanted.right; ++column) {
            if (const auto found = parts_.find({row, column}); found != parts_.end()) {
                found->second.lastUse = partUses_;
            } else {
                const PixelBox place{column, row, column + 1, row + 1};
                missing = missing ? missing->joined(place) : place;
            }
        }
    }
    return missing;
}

std::vector<Picture::DrawnPart> Picture::drawnParts(const PixelBox& places) const {
    const PixelBox box =
        partBox(places.top, places.left).joined(partBox(places.bottom - 1, places.right - 1));
    std::vector<DrawnPart> drawn;
    for (int row = places.top; row < places.bottom; ++row) {
        for (int column = places.left; column < places.right; ++column) {
            const PixelBox part = partBox(row, column);
            drawn.push_back({{row, column}, Surface(part.width(), part.height(), partKind_)});
        }
    }
    const int columns = places.width();
    partSource_(box, [&](int y, const std::uint32_t* row) {
        const int onPicture = box.top + y;
        const std::size_t first = static_cast<std::size_t>((onPicture / kPartRows) - places.top) *
                                  static_cast<std::size_t>(columns);
        for (int column = 0; column < columns; ++column) {
            const Surface& part = drawn[first + static_cast<std::size_t>(column)].pixels;
            const int left = ((places.left + column) * kPartColumns) - box.left;
            std::copy_n(row + left, part.width(),
                        part.pixels().begin() + (std::ptrdiff_t{onPicture % kPartRows} * part.width()));
        }
    });
    for (const DrawnPart& part : drawn) {
        part.pixels.markDirty();
    }
    return drawn;
}

void Picture::keepParts(std::vector<DrawnPart> drawn) {
    for (DrawnPart& part : drawn) {
        parts_.try_emplace(part.place, Part{std::move(part.pixels), partUses_});
    }
}

void Picture::drawParts(const PixelBox& box) {
    const std::optional<PixelBox> missing = missingParts(box);
    if (!missing) {
        return;
    }
    // The missing parts in one go: a compressed picture is read from its start for each.
    std::vector<DrawnPart> drawn;
    if (pixels_) {
        // Cut from the pixels held whole, which are let go in a while.
        const std::span<const std::uint32_t> from = pixels_.pixels();
        for (int row = missing->top; row < missing->bottom; ++row) {
            for (int column = missing->left; column < missing->right; ++column) {
                const PixelBox place = partBox(row, column);
                Surface part(place.width(), place.height(), pixels_.kind());
                for (int y = place.top; y < place.bottom; ++y) {
                    std::copy_n(from.begin() + (std::ptrdiff_t{y} * width_) + place.left, place.width(),
                                part.pixels().begin() + (std::ptrdiff_t{y - place.top} * place.width()));
                }
                part.markDirty();
                drawn.push_back({{row, column}, std::move(part)});
            }
        }
    } else if (!contain("picture", [&] { drawn = drawnParts(*missing); })) {
        // Shown blank, rather than failing every frame that shows it.
        drawn.clear();
        for (int row = missing->top; row < missing->bottom; ++row) {
            for (int column = missing->left; column < missing->right; ++column) {
                const PixelBox part = partBox(row, column);
                drawn.push_back({{row, column}, Surface(part.width(), part.height(), partKind_)});
            }
        }
    }
    keepParts(std::move(drawn));
}

Surface Picture::partPixels(const PixelBox& box) {
    drawParts(box);
    const int firstRow = box.top / kPartRows;
    const int firstColumn = box.left / kPartColumns;
    const Part& first = parts_.at({firstRow, firstColumn});
    const PixelBox firstBox = first.pixels.box().moved(firstColumn * kPartColumns, firstRow * kPartRows);
    if (box == firstBox) {
        return first.pixels;
    }
    Surface pixels(box.width(), box.height(), first.pixels.kind());
    const std::span<std::uint32_t> to = pixels.pixels();
    for (int row = firstRow; row * kPartRows < box.bottom; ++row) {
        for (int column = firstColumn; column * kPartColumns < box.right; ++column) {
            const Surface& part = parts_.at({row, column}).pixels;
            const PixelBox partBox = part.box().moved(column * kPartColumns, row * kPartRows);
            const PixelBox shared = partBox.within(box);
            const std::span<const std::uint32_t> from = part.pixels();
            for (int y = shared.top; y < shared.bottom; ++y) {
                std::copy_n(from.begin() + (std::ptrdiff_t{y - partBox.top} * part.width()) +
                                (shared.left - partBox.left),
                            shared.width(),
                            to.begin() + (std::ptrdiff_t{y - box.top} * pixels.width()) +
                                (shared.left - box.left));
            }
        }
    }
    pixels.markDirty();
    return pixels;
}

void Picture::letGoOfOldParts() {
    ++partUses_;
    std::erase_if(parts_, [&](const auto& part) { return part.second.lastUse + kPartKeptUses < partUses_; });
}

bool Picture::paintsFromParts(const Matrix& matrix) const {
    return partSource_ && matrix.isUpright() && matrix.stretchX() >= kLeastShrink &&
           matrix.stretchY() >= kLeastShrink;
}

void Picture::paintParts(Painter& painter) {
    const PixelBox shown = painter.visibleBox().within({0, 0, width_, height_});
    if (shown.empty()) {
        return;
    }
    drawParts(shown);
    for (int row = shown.top / kPartRows; row * kPartRows < shown.bottom; ++row) {
        for (int column = shown.left / kPartColumns; column * kPartColumns < shown.right; ++column) {
            painter.blit(parts_.at({row, column}).pixels, column * kPartColumns, row * kPartRows);
        }
    }
}

void Picture::paintCopyFromParts(Painter& painter, RasterCache& copy) {
    const Rect area(0, 0, width_, height_);
    const PixelBox whole{0, 0, width_, height_};
    const std::optional<Matrix> back = painter.matrix().linear().inverted();
    if (!back) {
        return;
    }
    const auto prepare = [&](const PixelBox& box) {
        const Rect covered = back->transformRect(Rect(box.left, box.top, box.width(), box.height()));
        drawParts(PixelBox::covering(covered).grown(kPartMargin, kPartMargin).within(whole));
    };
    const auto draw = [&](cairo_t* cairo) {
        double left = 0;
        double top = 0;
        double right = 0;
        double bottom = 0;
        cairo_clip_extents(cairo, &left, &top, &right, &bottom);
        const PixelBox box = PixelBox::covering({left, top, right - left, bottom - top})
                                 .grown(kPartMargin, kPartMargin)
                                 .within(whole);
        if (box.empty()) {
            return;
        }
        const Surface part = partPixels(box);
        cairo_set_source_surface(cairo, part.handle(), box.left, box.top);
        cairo_pattern_set_extend(cairo_get_source(cairo), CAIRO_EXTEND_PAD);
        cairo_set_operator(cairo, CAIRO_OPERATOR_SOURCE);
        // An upright copy fills its last pixels completely, as `paintCopy` does.
        cairo_paint(cairo);
    };
    copy.paint(painter, area, draw, partKind_, prepare);
}

void Picture::dropCopies(int leastWidth) {
    renditions_.remove_if([=](const Surface& rendition) { return rendition.width() >= leastWidth; });
    copies_.remove_if([=](const RasterCache& copy) { return copy.box().width() >= leastWidth; });
}

Surface Picture::rasterise(int width, int height) const {
    // A source that fails leaves its picture empty, rather than failing every frame that shows it.
    Surface drawn;
    contain("picture", [&] { drawn = source_(width, height); });
    return fitted(drawn, width, height);
}

Surface Picture::fitted(Surface drawn, int width, int height) {
    if (!drawn || drawn.box().empty()) {
        return {width, height};
    }
    if (std::abs(drawn.width() - width) <= 1 && std::abs(drawn.height() - height) <= 1) {
        // A source that keeps its proportions misses by a rounded pixel, and stretching the whole picture by
        // that would blur all of it.
        drawn = padded(drawn, width, height);
    } else {
        Surface fitted(width, height, drawn.kind());
        paintStretched(fitted.context().get(), drawn, Point(drawn.width(), drawn.height()), wholeOf(fitted),
                       true);
        drawn = fitted;
    }
    return opaqueIfPossible(drawn);
}

std::optional<PixelBox> Picture::renditionBox(Point stretch, Point deviceScale, bool isAtRest) const {
    if (!source_ || hasOneSize_) {
        return std::nullopt;
    }
    // Larger, a picture in parts is drawn from its parts.
    if (partSource_ && (stretch.x >= kLeastShrink || stretch.y >= kLeastShrink)) {
        return std::nullopt;
    }
    const auto step = [](double wanted, double base) {
        constexpr double kTolerance = 0.15;
        return base * std::exp2(std::clamp(std::ceil(std::log2(wanted / base) - kTolerance), -1.0, 3.0));
    };
    const PixelBox exact{0, 0, stretchedSize(width_, stretch.x), stretchedSize(height_, stretch.y)};
    const bool isExact = (isAtRest && renditions_.size() < kExactRenditions) ||
                         std::ranges::find(renditions_, exact, &Surface::box) != renditions_.end();
    Point scale = isExact ? stretch : Point(step(stretch.x, deviceScale.x), step(stretch.y, deviceScale.y));
    const Point size(width_ * scale.x, height_ * scale.y);
    scale = scale * std::min({1.0, std::sqrt(kMaxRenditionPixels / (size.x * size.y)),
                              kMaxRenditionSide / std::max(size.x, size.y)});
    const PixelBox box{0, 0, stretchedSize(width_, scale.x), stretchedSize(height_, scale.y)};
    if (box == PixelBox{0, 0, width_, height_}) {
        return std::nullopt;
    }
    return box;
}

Surface Picture::rendition(Point stretch, Point deviceScale, bool isAtRest) {
    const std::optional<PixelBox> wanted = renditionBox(stretch, deviceScale, isAtRest);
    if (!wanted) {
        return pixels();
    }
    const PixelBox box = *wanted;
    const auto found = std::ranges::find(renditions_, box, &Surface::box);
    if (found != renditions_.end()) {
        renditions_.splice(renditions_.begin(), renditions_, found);
    } else if (passingUses().depth > 0) {
        return rasterise(box.right, box.bottom);
    } else {
        renditions_.push_front(rasterise(box.right, box.bottom));
        renditions_.resize(std::min(renditions_.size(), kKeptRenditions));
    }
    return renditions_.front();
}

void Picture::planRendition(Point stretch, Point deviceScale, bool isAtRest, std::vector<Ahead>& plan) {
    if (!drawsAnywhere_ || passingUses().depth > 0) {
        return;
    }
    const std::optional<PixelBox> wanted = renditionBox(stretch, deviceScale, isAtRest);
    if (!wanted) {
        if (!pixels_ && source_ && !partSource_) {
            plan.push_back({shared_from_this(), {0, 0, width_, height_}});
        }
    } else if (!wanted->empty() &&
               std::ranges::find(renditions_, *wanted, &Surface::box) == renditions_.end()) {
        plan.push_back({shared_from_this(), *wanted});
    }
}

void Picture::planPaint(const Matrix& matrix, Point deviceScale, bool keepCopy, std::vector<Ahead>& plan) {
    if (matrix.a == 1 && matrix.d == 1 && matrix.isUpright()) {
        planRendition(Point(1, 1), Point(1, 1), true, plan);
        return;
    }
    const Point stretch(matrix.stretchX(), matrix.stretchY());
    const bool isSquashed = std::max(stretch.x, stretch.y) > kMostSquash * std::min(stretch.x, stretch.y);
    planRendition(stretch, deviceScale, keepCopy && matrix.isUpright() && !isSquashed, plan);
}

void Picture::planParts(const Matrix& matrix, const PixelBox& window, std::vector<Ahead>& plan) {
    const bool isOwnSize = matrix.a == 1 && matrix.d == 1 && matrix.isUpright();
    if (!partSource_ || pixels_ || !(isOwnSize || paintsFromParts(matrix))) {
        return;
    }
    const std::optional<Matrix> back = matrix.inverted();
    if (!back) {
        return;
    }
    const Rect shown = back->transformRect(Rect(window.left, window.top, window.width(), window.height()));
    const std::optional<PixelBox> missing =
        missingParts(PixelBox::covering(shown).grown(kPartMargin, kPartMargin));
    if (!missing) {
        return;
    }
    // In bands of rows on the spare cores, though each band is read from the file's start.
    const int bands = std::clamp(missing->height() / kLeastBandParts, 1, workersAtHand());
    for (int band = 0; band < bands; ++band) {
        const int top = missing->top + (missing->height() * band / bands);
        const int bottom = missing->top + (missing->height() * (band + 1) / bands);
        plan.push_back({shared_from_this(), {missing->left, top, missing->right, bottom}, true});
    }
}

void Picture::planSliced(const Matrix& matrix, Point deviceScale, const Rect& grid, Point resized,
                         const std::shared_ptr<SlicedCut>& cut, std::vector<Ahead>& plan) {
    const Matrix linear = matrix.linear();
    if (isOwnSizeSlice(linear, deviceScale, resized)) {
        planPaint(matrix, deviceScale, true, plan);
        return;
    }
    const auto isDrawn = [&](const std::shared_ptr<SlicedCut>& each) {
        return each && each->isFor(grid, resized, linear, deviceScale) && each->cache.isDrawn();
    };
    if (isDrawn(cut) || std::ranges::any_of(cuts_, [&](const auto& each) { return isDrawn(each.lock()); })) {
        return;
    }
    planRendition(sliceScale(matrix, deviceScale, resized), deviceScale, true, plan);
}

void Picture::rasteriseAhead(std::vector<Ahead> plan) {
    // Each picture once, as painting would ask for it first; a picture in parts, in each of its bands.
    std::vector<Ahead> once;
    for (Ahead& ahead : plan) {
        if (std::ranges::none_of(once, [&](const Ahead& other) {
                return other.picture == ahead.picture && (!ahead.isParts || other.box == ahead.box);
            })) {
            once.push_back(std::move(ahead));
        }
    }
    if (once.size() < 2) {
        return;
    }
    // The longest first, so that the others fill the cores round them: a compressed picture is read whole.
    std::ranges::stable_partition(
        once, [](const Ahead& ahead) { return static_cast<bool>(ahead.picture->partSource_); });
    std::vector<Surface> drawn(once.size());
    std::vector<std::vector<DrawnPart>> parts(once.size());
    // A source that fails is left to painting, which tells of it.
    runInParallel(static_cast<int>(once.size()), [&](int part) {
        const auto index = static_cast<std::size_t>(part);
        const Ahead& ahead = once[index];
        try {
            if (ahead.isParts) {
                parts[index] = ahead.picture->drawnParts(ahead.box);
            } else {
                drawn[index] = fitted(ahead.picture->source_(ahead.box.right, ahead.box.bottom),
                                      ahead.box.right, ahead.box.bottom);
            }
        } catch (...) {
            drawn[index] = {};
            parts[index].clear();
        }
    });
    for (std::size_t i = 0; i < once.size(); ++i) {
        if (drawn[i]) {
            once[i].picture->keep(once[i].box, drawn[i]);
        }
        if (!parts[i].empty()) {
            once[i].picture->keepParts(std::move(parts[i]));
        }
    }
}

void Picture::keep(const PixelBox& box, const Surface& drawn) {
    if (box == PixelBox{0, 0, width_, height_}) {
        if (!pixels_) {
            pixels_ = drawn;
        }
    } else if (std::ranges::find(renditions_, box, &Surface::box) == renditions_.end()) {
        renditions_.push_front(drawn);
        renditions_.resize(std::min(renditions_.size(), kKeptRenditions));
    }
}

RasterCache* Picture::copyFor(const Matrix& matrix, bool create) {
    const auto found =
        std::ranges::find_if(copies_, [&](const RasterCache& copy) { return copy.suits(matrix); });
    if (found != copies_.end()) {
        copies_.splice(copies_.begin(), copies_, found);
    } else if (create) {
        copies_.emplace_front();
        copies_.resize(std::min(copies_.size(), kKeptCopies));
    } else {
        return nullptr;
    }
    return &copies_.front();
}

void Picture::paint(Painter& painter, bool keepCopy) {
    if (isShownBriefly_) {
        FramesPictures& brief = briefCopies();
        briefPaintedFrame_ = brief.frame;
        if (!std::exchange(isListedBrief_, true)) {
            brief.pictures.push_back(weak_from_this());
        }
    }
    const Matrix& matrix = painter.matrix();
    const Rect area(0, 0, width_, height_);
    if (area.isEmpty()) {
        return;
    }
    if (partSource_) {
        letGoOfOldParts();
    }
    if (matrix.a == 1 && matrix.d == 1 && matrix.isUpright()) {
        if (partSource_) {
            paintParts(painter);
        } else {
            painter.blit(pixels(), 0, 0);
        }
        return;
    }
    const PixelBox box = PixelBox::covering(matrix.linear().transformRect(area));
    if (box.within(painter.visibleBox()).empty()) {
        return;
    }
    if (paintsFromParts(matrix)) {
        if (RasterCache* const copy = copyFor(matrix, keepCopy && passingUses().depth == 0)) {
            paintCopyFromParts(painter, *copy);
        } else {
            RasterCache once;
            paintCopyFromParts(painter, once);
        }
        return;
    }
    const bool isUpright = matrix.isUpright();
    const Point stretch(matrix.stretchX(), matrix.stretchY());
    // The source keeps its proportions, so a long thin bar would have to be drawn as a huge square.
    const bool isSquashed = std::max(stretch.x, stretch.y) > kMostSquash * std::min(stretch.x, stretch.y);
    const Surface from = rendition(stretch, painter.deviceScale(), keepCopy && isUpright && !isSquashed);
    if (isUpright && box == from.box()) {
        painter.blit(from, 0, 0);
    } else if (isUpright && box.width() == from.width() && box.height() == from.height()) {
        // Mirrored pixel for pixel, which needs no copy of its own.
        painter.blitMirrored(from, box.left, box.top, matrix.a < 0, matrix.d < 0);
    } else if (isUpright && (matrix.a < 0 || matrix.d < 0) &&
               paintMirroredCopy(painter, from, box, keepCopy)) {
        return;
    } else if (RasterCache* const copy = copyFor(matrix, keepCopy && passingUses().depth == 0)) {
        paintCopy(painter, *copy, from, isUpright);
    } else if (keepCopy) {
        RasterCache once;
        paintCopy(painter, once, from, isUpright);
    } else {
        painter.stretch(from, area);
    }
}

bool Picture::paintMirroredCopy(Painter& painter, const Surface& from, const PixelBox& box, bool keepCopy) {
    // A figure that turns round shares one copy between its two ways, which a mirror of the pixels shows
    // as a copy of its own would.
    const Matrix& matrix = painter.matrix();
    const Matrix facing = Matrix::scaling(std::abs(matrix.a), std::abs(matrix.d));
    RasterCache* const copy = copyFor(facing, keepCopy && passingUses().depth == 0);
    if (copy == nullptr) {
        return false;
    }
    const Surface& pixels =
        copy->whole(facing, Rect(0, 0, width_, height_), copyDrawing(from, facing, true), from.kind());
    if (!pixels || pixels.width() != box.width() || pixels.height() != box.height()) {
        return false;
    }
    painter.blitMirrored(pixels, box.left, box.top, matrix.a < 0, matrix.d < 0);
    return true;
}

RasterCache::Draw Picture::copyDrawing(const Surface& from, const Matrix& matrix, bool isUpright) const {
    const Rect area(0, 0, width_, height_);
    const Point shown(matrix.stretchX() * width_, matrix.stretchY() * height_);
    // Shrinking a large picture through Cairo's weighing filter takes longer than a frame, so it is halved
    // first by plain means until the bilinear filter can take the rest. The tiles of one copy share the
    // halved pixels.
    return [from, area, shown, isUpright, source = Surface(),
            size = Point(from.width(), from.height())](cairo_t* cairo) mutable {
        if (!source) {
            source = from;
            while (true) {
                const bool acrossX = shown.x < kLeastShrink * size.x && source.width() > 1;
                const bool acrossY = shown.y < kLeastShrink * size.y && source.height() > 1;
                if (!acrossX && !acrossY) {
                    break;
                }
                source = halved(source, acrossX, acrossY);
                size = Point(acrossX ? size.x / 2 : size.x, acrossY ? size.y / 2 : size.y);
            }
        }
        // An upright copy fills its last pixels completely, so that pictures laid side by side show no seam.
        paintStretched(cairo, source, size, area, isUpright);
    };
}

void Picture::paintCopy(Painter& painter, RasterCache& copy, const Surface& from, bool isUpright) const {
    copy.paint(painter, Rect(0, 0, width_, height_), copyDrawing(from, painter.matrix(), isUpright),
               isUpright ? from.kind() : Surface::Kind::Transparent);
}

std::size_t Picture::copiesKept() const {
    return static_cast<std::size_t>(std::ranges::count_if(copies_, &RasterCache::isDrawn));
}

std::size_t Picture::cutsInUse() const {
    return static_cast<std::size_t>(
        std::ranges::count_if(cuts_, [](const auto& link) { return !link.expired(); }));
}

std::shared_ptr<SlicedCut> Picture::sharedCut(const Rect& grid, Point resized, const Matrix& linear,
                                              Point deviceScale) {
    std::erase_if(cuts_, [](const std::weak_ptr<SlicedCut>& link) { return link.expired(); });
    for (const std::weak_ptr<SlicedCut>& link : cuts_) {
        std::shared_ptr<SlicedCut> cut = link.lock();
        if (cut->isFor(grid, resized, linear, deviceScale)) {
            return cut;
        }
    }
    auto cut = std::make_shared<SlicedCut>(grid, resized, linear, deviceScale, RasterCache());
    cuts_.push_back(cut);
    return cut;
}

bool Picture::isOwnSizeSlice(const Matrix& linear, Point deviceScale, Point resized) {
    const auto isAbout = [](double one, double other) { return std::abs(one - other) < 1e-9; };
    return isAbout(resized.x, 1) && isAbout(resized.y, 1) && isAbout(linear.stretchX(), deviceScale.x) &&
           isAbout(linear.stretchY(), deviceScale.y);
}

Point Picture::sliceScale(const Matrix& matrix, Point deviceScale, Point resized) {
    const double zoom = std::min(matrix.stretchX() / std::abs(resized.x * deviceScale.x),
                                 matrix.stretchY() / std::abs(resized.y * deviceScale.y));
    return deviceScale * (std::isfinite(zoom) ? zoom : 1);
}

void Picture::paintSliced(Painter& painter, const Rect& grid, Point resized,
                          std::shared_ptr<SlicedCut>& cut) {
    const Matrix linear = painter.matrix().linear();
    const Point device = painter.deviceScale();
    if (isOwnSizeSlice(linear, device, resized)) {
        // At its own size a nine-slice is the picture as it is, which needs no cut of its own.
        cut.reset();
        paint(painter, true);
        return;
    }
    if (!cut || !cut->isFor(grid, resized, linear, device)) {
        cut = sharedCut(grid, resized, linear, device);
    }
    RasterCache& cache = cut->cache;
    const Point stretch(painter.matrix().stretchX(), painter.matrix().stretchY());
    const Point scale = sliceScale(painter.matrix(), device, resized);
    cache.paint(painter, Rect(0, 0, width_, height_), [&](cairo_t* cairo) {
        const Surface from = rendition(scale, device, true);
        const Cuts across = cutsOf(grid.left(), grid.right(), width_, from.width(),
                                   stretchedSize(width_, stretch.x), scale.x);
        const Cuts down = cutsOf(grid.top(), grid.bottom(), height_, from.height(),
                                 stretchedSize(height_, stretch.y), scale.y);
        cairo_scale(cairo, 1 / stretch.x, 1 / stretch.y);
        cairo_set_antialias(cairo, CAIRO_ANTIALIAS_NONE);
        for (std::size_t row = 0; row < 3; ++row) {
            for (std::size_t column = 0; column < 3; ++column) {
                paintSlice(cairo, from,
                           {across.from[column], down.from[row], across.from[column + 1], down.from[row + 1]},
                           {across.to[column], down.to[row], across.to[column + 1], down.to[row + 1]});
            }
        }
    });
}

} // namespace korivan
