#include "display/render/pictureFiles.hpp"

#include "base/number.hpp"
#include "display/BitmapData.hpp"
#include "display/render/Picture.hpp"
#include "display/render/VectorPicture.hpp"
#include "formats/Xml.hpp"
#include "formats/Zlib.hpp"

#include <SDL_image.h>
#include <cairo.h>
#include <fmt/format.h>

// The JPEG library's header needs the standard types declared before it.
#include <cstdio>
#include <jpeglib.h>

#include <array>
#include <charconv>
#include <csetjmp>

namespace korivan {
namespace {

constexpr std::string_view kPngSignature = "\x89PNG\r\n\x1A\n";
constexpr std::string_view kJpegSignature = "\xFF\xD8";
constexpr std::size_t kMaxFileBytes = 256U << 20U;
/// Deflate packs 1,032 bytes into one at best, and a byte holds eight pixels at most; JPEG does worse.
constexpr double kMaxPixelsPerByte = 1032 * 8;

using SdlSurface = std::unique_ptr<SDL_Surface, void (*)(SDL_Surface*)>;
using SdlStream = std::unique_ptr<SDL_RWops, int (*)(SDL_RWops*)>;

Point pngSize(ByteView file) {
    constexpr std::size_t kSizeOffset = 16;
    ByteReader reader(file);
    reader.readBytes(kSizeOffset);
    const double width = reader.readU32();
    return Point(width, reader.readU32());
}

bool isJpegFrameHeader(int marker) {
    constexpr int kHuffmanTables = 0xC4;
    constexpr int kReserved = 0xC8;
    constexpr int kArithmeticTables = 0xCC;
    return (marker & 0xF0) == 0xC0 && marker != kHuffmanTables && marker != kReserved &&
           marker != kArithmeticTables;
}

Point jpegSize(ByteView file) {
    constexpr int kMarkerPrefix = 0xFF;
    constexpr int kFirstWithLength = 0xC0;
    constexpr int kFirstRestart = 0xD0;
    constexpr int kStartOfScan = 0xDA;
    ByteReader reader(file.subspan(kJpegSignature.size()));
    while (reader.readU8() == kMarkerPrefix) {
        int marker = reader.readU8();
        while (marker == kMarkerPrefix) {
            marker = reader.readU8();
        }
        if (marker < kFirstWithLength || (marker >= kFirstRestart && marker <= kStartOfScan)) {
            break;
        }
        const int length = reader.readU16();
        if (isJpegFrameHeader(marker)) {
            reader.readU8(); // The precision.
            const double height = reader.readU16();
            return Point(reader.readU16(), height);
        }
        reader.readBytes(std::max(length - 2, 0));
    }
    throw FormatError("the JPEG file has no frame header");
}

/// The numbers in a text, up to the first thing that is neither a number nor a separator.
std::vector<double> leadingNumbers(std::string_view text) {
    std::vector<double> numbers;
    while (true) {
        text.remove_prefix(std::min(text.find_first_not_of(" ,\t\r\n"), text.size()));
        double value = 0;
        const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
        if (error != std::errc()) {
            return numbers;
        }
        numbers.push_back(value);
        text.remove_prefix(end - text.data());
    }
}

Point svgSize(const Xml& root) {
    if (root.name() != "svg") {
        throw FormatError("not a PNG, JPEG or SVG file");
    }
    const std::vector<double> viewBox = leadingNumbers(root.attr("viewBox"));
    const auto side = [&](std::string_view attribute, std::size_t inViewBox) {
        const std::string text = root.attr(attribute);
        const std::vector<double> given = leadingNumbers(text);
        if (!given.empty() && !text.ends_with('%')) {
            return std::ceil(given.front());
        }
        return viewBox.size() == 4 ? std::ceil(viewBox[inViewBox]) : 0;
    };
    return {side("width", 2), side("height", 3)};
}

void checkSize(Point size) {
    if (!(size.x >= 1 && size.y >= 1 && isPictureSizeAllowed(size.x, size.y))) {
        throw FormatError(fmt::format("a picture cannot be {} x {} pixels", size.x, size.y));
    }
}

SdlStream streamOver(ByteView file) {
    return {SDL_RWFromConstMem(file.data(), static_cast<int>(file.size())), SDL_RWclose};
}

FormatError unreadable() {
    return FormatError(fmt::format("the picture cannot be read: {}", SDL_GetError()));
}

/// Takes over what a loader returned.
Surface toSurface(SDL_Surface* loaded) {
    const SdlSurface owned(loaded, SDL_FreeSurface);
    // A palette or a colour key can be resolved only by way of another copy.
    const bool isIndirect = owned && (owned->format->palette != nullptr || SDL_HasColorKey(loaded));
    const SdlSurface resolved(isIndirect ? SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_ARGB8888, 0)
                                         : nullptr,
                              SDL_FreeSurface);
    const SDL_Surface* const plain = isIndirect ? resolved.get() : loaded;
    if (plain == nullptr) {
        throw unreadable();
    }
    const bool isOpaque = plain->format->Amask == 0;
    Surface surface(plain->w, plain->h, isOpaque ? Surface::Kind::Opaque : Surface::Kind::Transparent);
    const std::span<std::uint32_t> pixels = surface.pixels();
    if (SDL_ConvertPixels(plain->w, plain->h, plain->format->format, plain->pixels, plain->pitch,
                          SDL_PIXELFORMAT_ARGB8888, pixels.data(),
                          plain->w * static_cast<int>(sizeof(std::uint32_t))) != 0) {
        throw unreadable();
    }
    if (!isOpaque) {
        std::ranges::transform(pixels, pixels.begin(), premultiplied);
    }
    surface.markDirty();
    return surface;
}

void checkSizeOf(ByteView file, Point size) {
    checkSize(size);
    if (size.x * size.y > kMaxPixelsPerByte * static_cast<double>(file.size())) {
        throw FormatError("the picture file is too short for its size");
    }
}

std::shared_ptr<Picture> decodeRaster(ByteView file, Point size, SDL_Surface* (*load)(SDL_RWops*)) {
    checkSizeOf(file, size);
    return Picture::holding(toSurface(load(streamOver(file).get())));
}

/// A JPEG picture larger than this is decoded a part at a time, as its parts are shown.
constexpr double kLeastPixelsInParts = 1'000'000;
/// Two blocks of the largest kind.
constexpr int kJpegMargin = 32;
constexpr int kMostJpegShrink = 8;
/// Decoded shrunk, a JPEG picture may come out this much smaller than asked.
constexpr double kLeastJpegShare = 0.9;

/// Where the JPEG library goes on an error, with what it said.
struct JpegErrors {
    jpeg_error_mgr manager;
    std::jmp_buf escape;
    std::array<char, JMSG_LENGTH_MAX> message;
};

[[noreturn]] void escapeJpegError(j_common_ptr jpeg) {
    auto* const errors = reinterpret_cast<JpegErrors*>(jpeg->err);
    (*jpeg->err->format_message)(jpeg, errors->message.data());
    std::longjmp(errors->escape, 1); // NOLINT(cert-err52-cpp): the library's own way out of an error.
}

/// Gives `take` the rows of `box` of the picture shrunk `shrink` times (1, 2, 4 or 8), cut to its columns.
/// Gives false, with the library's message, on an error. Holds nothing that needs destroying, since an error
/// jumps out of it.
bool readJpeg(ByteView file, int shrink, const PixelBox& box, const Picture::RowSink& take,
              JpegErrors& errors) {
    jpeg_decompress_struct jpeg{};
    jpeg.err = jpeg_std_error(&errors.manager);
    errors.manager.error_exit = escapeJpegError;
    // NOLINTNEXTLINE(cert-err52-cpp): the library's own way out of an error.
    if (setjmp(errors.escape) != 0) {
        jpeg_destroy_decompress(&jpeg);
        return false;
    }
    jpeg_create_decompress(&jpeg);
    jpeg_mem_src(&jpeg, file.data(), static_cast<unsigned long>(file.size()));
    jpeg_read_header(&jpeg, TRUE);
    // In the byte order of 0xAARRGGBB on this machine, with the alpha byte full.
    jpeg.out_color_space = JCS_EXT_BGRA;
    jpeg.scale_num = 1;
    jpeg.scale_denom = static_cast<unsigned int>(shrink);
    jpeg_start_decompress(&jpeg);
    const bool isWithin = box.right <= static_cast<int>(jpeg.output_width) &&
                          box.bottom <= static_cast<int>(jpeg.output_height) && !box.empty();
    if (!isWithin) {
        std::snprintf(errors.message.data(), errors.message.size(), "the picture is not as large as it said");
    } else {
        // The filter that smooths the colours reads their neighbours, which a cut leaves out: a few more rows
        // and columns are decoded round the box, from a whole block at or before it.
        const int above = std::min(box.top, kJpegMargin);
        const int right = std::min(box.right + kJpegMargin, static_cast<int>(jpeg.output_width));
        auto left = static_cast<JDIMENSION>(std::max(box.left - kJpegMargin, 0));
        auto width = static_cast<JDIMENSION>(right) - left;
        jpeg_crop_scanline(&jpeg, &left, &width);
        const JSAMPARRAY row =
            (*jpeg.mem->alloc_sarray)(reinterpret_cast<j_common_ptr>(&jpeg), JPOOL_IMAGE, width * 4, 1);
        if (box.top - above > 0) {
            jpeg_skip_scanlines(&jpeg, static_cast<JDIMENSION>(box.top - above));
        }
        for (int y = -above; y < box.height(); ++y) {
            jpeg_read_scanlines(&jpeg, row, 1);
            if (y >= 0) {
                take(y, reinterpret_cast<const std::uint32_t*>(row[0]) + (box.left - static_cast<int>(left)));
            }
        }
    }
    jpeg_destroy_decompress(&jpeg);
    return isWithin;
}

/// A JPEG picture shrunk so many times, the whole of it.
Surface decodeJpeg(ByteView file, int width, int height, int shrink) {
    Surface pixels((width + shrink - 1) / shrink, (height + shrink - 1) / shrink, Surface::Kind::Opaque);
    const std::span<std::uint32_t> to = pixels.pixels();
    JpegErrors errors{};
    const auto take = [&](int y, const std::uint32_t* row) {
        std::copy_n(row, pixels.width(), to.begin() + (std::ptrdiff_t{y} * pixels.width()));
    };
    if (!readJpeg(file, shrink, pixels.box(), take, errors)) {
        throw FormatError(fmt::format("the picture cannot be read: {}", errors.message.data()));
    }
    pixels.markDirty();
    return pixels;
}

/// A large JPEG picture, decoded whole now so that a damaged one fails now, and later a part at a time; shown
/// shrunk, it is decoded at a fraction of its size, which the format does at a fraction of the cost.
std::shared_ptr<Picture> decodeJpegInParts(ByteView file, Point size) {
    const auto kept = std::make_shared<const Bytes>(file.begin(), file.end());
    const int width = number::toInt(size.x);
    const int height = number::toInt(size.y);
    const auto parts = [kept](const PixelBox& box, const Picture::RowSink& take) {
        JpegErrors errors{};
        if (!readJpeg(*kept, 1, box, take, errors)) {
            throw FormatError(fmt::format("the picture cannot be read: {}", errors.message.data()));
        }
    };
    const auto smaller = [kept, width, height](int wanted, int wantedHeight) {
        // Stretched a little afterwards rather than shrunk from twice the size, which costs far more.
        const auto isEnough = [](int decoded, int asked) { return decoded >= kLeastJpegShare * asked; };
        int shrink = 1;
        while (shrink < kMostJpegShrink && isEnough(width / (shrink * 2), wanted) &&
               isEnough(height / (shrink * 2), wantedHeight)) {
            shrink *= 2;
        }
        Surface decoded = decodeJpeg(*kept, width, height, shrink);
        if (std::abs(decoded.width() - wanted) <= 1 && std::abs(decoded.height() - wantedHeight) <= 1) {
            return decoded;
        }
        // Within a tenth of the size asked, or above it by less than twice: the bilinear filter suffices.
        Surface fitted(wanted, wantedHeight, Surface::Kind::Opaque);
        const CairoContext cairo = fitted.context();
        cairo_scale(cairo.get(), static_cast<double>(wanted) / decoded.width(),
                    static_cast<double>(wantedHeight) / decoded.height());
        cairo_set_source_surface(cairo.get(), decoded.handle(), 0, 0);
        cairo_pattern_set_filter(cairo_get_source(cairo.get()), CAIRO_FILTER_BILINEAR);
        cairo_pattern_set_extend(cairo_get_source(cairo.get()), CAIRO_EXTEND_PAD);
        cairo_set_operator(cairo.get(), CAIRO_OPERATOR_SOURCE);
        cairo_paint(cairo.get());
        return fitted;
    };
    return Picture::inParts(decodeJpeg(file, width, height, 1), parts, smaller);
}

/// The size at which a picture of `size` fits round `width` x `height`, as the general reader draws it: the
/// axis that is stretched more sets the scale, so the proportions stay.
std::pair<int, int> fittedSize(Point size, int width, int height) {
    const double scale = std::max(width / size.x, height / size.y);
    const Point fitted = size * scale;
    return {std::max(1, number::round(fitted.x)), std::max(1, number::round(fitted.y))};
}

std::shared_ptr<Picture> decodeVector(ByteView file) {
    const Xml root = Xml::parse(file);
    const Point size = svgSize(root);
    checkSize(size);
    Picture::Source rasterise;
    bool drawsAnywhere = false;
    try {
        // Drawn straight at the size asked, as the stage stretches it: a stage stretched more across than
        // down would otherwise squeeze every picture again, a second pass over its pixels that blurs them.
        rasterise = [drawing = std::make_shared<const VectorPicture>(VectorPicture::read(root))](
                        int width, int height) { return drawing->draw(width, height); };
        drawsAnywhere = true;
    } catch (const VectorPicture::Unsupported&) {
        // Drawn with what the art packer never writes: the general reader shows it, if more slowly.
        rasterise = [svg = Bytes(file.begin(), file.end()), size](int width, int height) {
            const auto [fittedWidth, fittedHeight] = fittedSize(size, width, height);
            return rasteriseSvgByGeneralReader(svg, fittedWidth, fittedHeight);
        };
    }
    auto picture = std::make_shared<Picture>(number::toInt(size.x), number::toInt(size.y), rasterise);
    if (drawsAnywhere) {
        picture->setDrawsAnywhere();
    }
    return picture;
}

} // namespace

bool isPictureSizeAllowed(double width, double height) {
    return width <= BitmapData::kMaxSide && height <= BitmapData::kMaxSide &&
           width * height <= BitmapData::kMaxPixels;
}

Surface rasteriseSvgByGeneralReader(ByteView file, int width, int height) {
    return toSurface(IMG_LoadSizedSVG_RW(streamOver(file).get(), width, height));
}

std::shared_ptr<Picture> decodePictureFile(ByteView file) {
    if (file.size() > kMaxFileBytes) {
        throw FormatError("the picture file is too large");
    }
    if (asText(file).starts_with(kPngSignature)) {
        return decodeRaster(file, pngSize(file), IMG_LoadPNG_RW);
    }
    if (asText(file).starts_with(kJpegSignature)) {
        const Point size = jpegSize(file);
        if (size.x * size.y >= kLeastPixelsInParts) {
            checkSizeOf(file, size);
            try {
                return decodeJpegInParts(file, size);
            } catch (const FormatError&) {
                // Kinds of JPEG that the general reader converts, such as those in CMYK.
            }
        }
        return decodeRaster(file, size, IMG_LoadJPG_RW);
    }
    return decodeVector(file);
}

std::shared_ptr<Picture> deferPictureFile(const std::function<Bytes()>& read) {
    const Bytes file = read();
    if (!asText(file).starts_with(kPngSignature)) {
        return decodePictureFile(file);
    }
    const Point size = pngSize(file);
    checkSize(size);
    return Picture::deferred(
        number::toInt(size.x), number::toInt(size.y),
        [read](int /*width*/, int /*height*/) { return decodePictureFile(read())->pixels(); });
}

Bytes encodePngFile(const Surface& surface) {
    // Written here rather than by Cairo, whose writer packs as tightly as zlib's default does: a picture of
    // the whole window took a fifth of a second so, and most of what this writes is looked at once.
    constexpr int kQuickest = 1;
    constexpr int kBitDepth = 8;
    constexpr int kTrueColour = 2;
    constexpr int kTrueColourWithAlpha = 6;
    if (!surface || surface.width() == 0 || surface.height() == 0) {
        throw std::runtime_error("cannot write a PNG file of no pixels");
    }
    const bool opaque = surface.kind() == Surface::Kind::Opaque;
    const auto width = static_cast<std::size_t>(surface.width());
    const auto height = static_cast<std::size_t>(surface.height());
    const std::size_t channels = opaque ? 3 : 4;
    const std::span<const std::uint32_t> pixels = surface.pixels();

    Bytes rows;
    rows.reserve(height * (1 + width * channels));
    for (std::size_t row = 0; row < height; ++row) {
        rows.push_back(0); // no filter
        for (const std::uint32_t premultipliedPixel : pixels.subspan(row * width, width)) {
            const std::uint32_t pixel = opaque ? premultipliedPixel : unpremultiplied(premultipliedPixel);
            rows.push_back(static_cast<std::uint8_t>(pixel >> 16));
            rows.push_back(static_cast<std::uint8_t>(pixel >> 8));
            rows.push_back(static_cast<std::uint8_t>(pixel));
            if (!opaque) {
                rows.push_back(static_cast<std::uint8_t>(pixel >> 24));
            }
        }
    }

    ByteWriter file;
    file.writeBytes(asBytes(kPngSignature));
    const auto chunk = [&file](std::string_view type, ByteView data) {
        file.write32(static_cast<std::int64_t>(data.size()));
        const std::size_t start = file.size();
        file.writeBytes(asBytes(type));
        file.writeBytes(data);
        file.write32(zlib::crc32(ByteView(file.bytes()).subspan(start)));
    };
    ByteWriter header;
    header.write32(surface.width());
    header.write32(surface.height());
    header.write8(kBitDepth);
    header.write8(opaque ? kTrueColour : kTrueColourWithAlpha);
    header.write8(0); // deflate
    header.write8(0); // adaptive filters, each row saying its own
    header.write8(0); // not interlaced
    chunk("IHDR", header.bytes());
    chunk("IDAT", zlib::compress(rows, kQuickest));
    chunk("IEND", {});
    return file.take();
}

} // namespace korivan
