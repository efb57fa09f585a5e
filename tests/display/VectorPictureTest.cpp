/*
 * Draws SVG text through VectorPicture and compares pixels with known colours, with the general
 * reader, or with the same picture drawn another way. read() parses the file and refuses what it
 * does not draw, and draw() paints it at any size asked for. A refusal as Unsupported leaves the
 * file to the general reader, which decodePictureFile() can still show, whereas a file that nests
 * too deep or holds too many elements fails with FormatError. The last two tests run over all the
 * art, so they also check that none of it needs the general reader.
 */
#include "display/render/VectorPicture.hpp"

#include "display/render/Picture.hpp"
#include "display/render/pictureFiles.hpp"
#include "harness/artPictures.hpp"

#include <fmt/format.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

namespace korivan::test {
namespace {

constexpr std::uint32_t kNothing = 0x00000000;
constexpr std::uint32_t kRed = 0xFFFF0000;
constexpr std::uint32_t kGreen = 0xFF00FF00;
constexpr std::uint32_t kBlue = 0xFF0000FF;

std::string svg(int width, int height, std::string_view body) {
    // The delimiter ~ is needed in the bodies, where url(#g)" would end a plain raw string. Braces
    // in a body do no harm, as it is passed as an argument and not as part of the format.
    return fmt::format(R"~(<svg xmlns="http://www.w3.org/2000/svg" width="{}" height="{}">{}</svg>)~", width,
                       height, body);
}

/// Unpremultiplied 0xAARRGGBB.
std::uint32_t colourAt(const Surface& surface, int x, int y) {
    // Pixels lie row after row without gaps. Nothing checks the range, so x and y must lie within
    // the surface.
    return unpremultiplied(surface.pixels()[(static_cast<std::size_t>(y) * surface.width()) + x]);
}

bool isNear(std::uint32_t actual, std::uint32_t expected, int tolerance) {
    for (unsigned shift = 0; shift < 32; shift += 8) {
        // Both channels become int before the subtraction; as unsigned values a negative
        // difference would wrap round to a huge one.
        const int difference =
            static_cast<int>((actual >> shift) & 0xFFU) - static_cast<int>((expected >> shift) & 0xFFU);
        if (std::abs(difference) > tolerance) {
            return false;
        }
    }
    return true;
}

struct Probe {
    int x;
    int y;
    std::uint32_t colour;
};

// Each picture is drawn at its own size, so a probe's position is also a position in the SVG's
// units.
struct Case {
    std::string_view name;
    int width;
    int height;
    // Values are chosen so that a mistake lands on a probe. In the nested transforms, scaling
    // first and then moving covers x 10 to 18; the other order would cover 20 to 28 and so colour
    // the probe at 22. In the arcs, radius 10 over a chord of 12 rises either 2 or 18 above y 20,
    // which the probes at y 19 and y 6 tell apart.
    std::string_view body;
    // A colour beginning with 0x80 is half transparent. Where red and blue overlap in the group
    // with opacity, the probe is plain half blue; shapes made transparent one by one would let the
    // red show through.
    std::vector<Probe> probes;
};

// The probes lie away from edges, where anti-aliasing may differ from reader to reader.
const std::vector<Case> kCases = {
    {"a rectangle's rounded corners",
     20,
     20,
     R"~(<rect width="20" height="20" rx="8" fill="#f00"/>)~",
     {{0, 0, kNothing}, {19, 19, kNothing}, {10, 10, kRed}, {1, 10, kRed}, {10, 1, kRed}}},
    {"rx alone rounds both ways, and is held to half the side",
     20,
     20,
     R"~(<rect x="2" y="2" width="16" height="16" rx="30" fill="#0f0"/>)~",
     {{3, 3, kNothing}, {10, 10, kGreen}, {10, 3, kGreen}, {3, 10, kGreen}}},
    {"even-odd leaves a hole",
     20,
     20,
     R"~(<g fill-rule="evenodd"><path d="M0 0H20V20H0Z M5 5H15V15H5Z" fill="#0f0"/></g>)~",
     {{10, 10, kNothing}, {2, 2, kGreen}}},
    {"non-zero fills the same path whole",
     20,
     20,
     R"~(<path d="M0 0H20V20H0Z M5 5H15V15H5Z" fill="#0f0"/>)~",
     {{10, 10, kGreen}, {2, 2, kGreen}}},
    {"the small arc, swept clockwise over the top",
     40,
     40,
     R"~(<path d="M4 20A10 10 0 0 1 16 20Z" fill="#00f"/>)~",
     {{10, 19, kBlue}, {10, 6, kNothing}, {10, 24, kNothing}}},
    {"the large arc",
     40,
     40,
     R"~(<path d="M4 20A10 10 0 1 1 16 20Z" fill="#00f"/>)~",
     {{10, 6, kBlue}, {10, 19, kBlue}, {10, 24, kNothing}}},
    {"the sweep the other way goes under",
     40,
     40,
     R"~(<path d="M4 20A10 10 0 0 0 16 20Z" fill="#00f"/>)~",
     {{10, 20, kBlue}, {10, 17, kNothing}}},
    {"radii too small grow to reach",
     40,
     40,
     R"~(<path d="M4 20a2 2 0 0 1 12 0z" fill="#00f"/>)~",
     {{10, 16, kBlue}, {10, 24, kNothing}, {10, 13, kNothing}}},
    {"relative commands start from the point before",
     20,
     20,
     R"~(<path d="m4 4h6h6v12h-12z" fill="#f00"/><path d="m4 4 12 0 0 12" fill="none" stroke="#0f0" stroke-width="2"/>)~",
     {{10, 10, kRed}, {2, 2, kNothing}, {18, 18, kNothing}, {16, 10, kGreen}}},
    {"a smooth quadratic mirrors the control point",
     20,
     20,
     R"~(<path d="M0 10Q5 -10 10 10T20 10Z" fill="#f00"/>)~",
     {{5, 3, kRed}, {15, 16, kRed}, {15, 4, kNothing}}},
    {"a smooth cubic mirrors the control point",
     20,
     20,
     R"~(<path d="M0 10C0 -5 10 -5 10 10S20 25 20 10Z" fill="#f00"/>)~",
     {{5, 3, kRed}, {15, 16, kRed}, {15, 4, kNothing}}},
    {"a smooth quadratic after a line starts at the point",
     20,
     20,
     R"~(<path d="M0 10L10 10T20 0V20H0Z" fill="#f00"/>)~",
     {{5, 5, kNothing}, {18, 5, kRed}, {5, 15, kRed}}},
    {"nested transforms apply innermost first",
     40,
     20,
     R"~(<g transform="translate(10 0)"><g transform="scale(2)"><rect width="4" height="4" fill="#f00"/></g></g>)~"
     R"~(<rect width="4" height="4" fill="#00f" transform="translate(30 10) scale(2)"/>)~",
     {{14, 4, kRed}, {4, 4, kNothing}, {22, 4, kNothing}, {34, 14, kBlue}}},
    {"rotating about a point",
     20,
     20,
     R"~(<rect y="8" width="20" height="4" fill="#f00" transform="rotate(90 10 10)"/>)~",
     {{10, 2, kRed}, {2, 10, kNothing}}},
    {"skewing and a matrix",
     40,
     20,
     R"~(<rect width="4" height="20" fill="#f00" transform="skewX(45)"/>)~"
     R"~(<rect width="4" height="4" fill="#00f" transform="matrix(1 0 0 1 30 2)"/>)~",
     {{18, 16, kRed}, {2, 16, kNothing}, {32, 4, kBlue}}},
    {"a gradient spans the shape's own box",
     40,
     20,
     R"~(<defs><linearGradient id="g" x1="25%" y1="0%" x2="75%" y2="0%"><stop offset="0" stop-color="#f00"/>)~"
     R"~(<stop offset="1" stop-color="#00f"/></linearGradient></defs><rect x="20" width="20" height="20" fill="url(#g)"/>)~",
     {{21, 10, kRed}, {38, 10, kBlue}, {15, 10, kNothing}}},
    {"a radial gradient in the box is an oval",
     40,
     20,
     R"~(<defs><radialGradient id="g"><stop offset="0" stop-color="#f00"/><stop offset="0.3" stop-color="#f00"/>)~"
     R"~(<stop offset="0.8" stop-color="#00f"/>)~"
     R"~(</radialGradient></defs><rect width="40" height="20" fill="url(#g)"/>)~",
     {{20, 10, kRed}, {38, 10, kBlue}, {20, 1, kBlue}, {1, 1, kBlue}}},
    {"a gradient in user space, placed by its transform",
     40,
     20,
     R"~(<defs><radialGradient id="g" gradientUnits="userSpaceOnUse" cx="0" cy="0" r="1")~"
     R"~( gradientTransform="matrix(10 0 0 10 30 10)"><stop offset="0.3" stop-color="#0f0"/>)~"
     R"~(<stop offset="1" stop-color="#00f" stop-opacity="0.5"/></radialGradient></defs>)~"
     R"~(<rect width="40" height="20" fill="url(#g)"/>)~",
     {{30, 10, kGreen}, {28, 10, kGreen}, {10, 10, 0x800000FF}, {18, 10, 0x800000FF}}},
    {"a gradient used before it is defined, by the group's fill",
     20,
     20,
     R"~(<g fill="url(#late)"><rect width="20" height="20"/></g><linearGradient id="late" x2="0" y2="1">)~"
     R"~(<stop offset="0.5" stop-color="#f00"/><stop offset="0.5" stop-color="#00f"/></linearGradient>)~",
     {{10, 4, kRed}, {10, 16, kBlue}}},
    {"a stroke's width and dashes",
     40,
     20,
     R"~(<line x1="0" y1="10" x2="40" y2="10" stroke="#f00" stroke-width="4" stroke-dasharray="10 10"/>)~",
     {{5, 10, kRed}, {5, 8, kRed}, {5, 6, kNothing}, {15, 10, kNothing}, {25, 10, kRed}}},
    {"strokes inherited, opacity multiplied",
     20,
     20,
     R"~(<g stroke="#00f" stroke-width="4" fill="none"><rect x="4" y="4" width="12" height="12" stroke-opacity="0.5"/></g>)~",
     {{4, 10, 0x800000FF}, {10, 10, kNothing}}},
    {"group opacity lays the group down as one",
     20,
     20,
     R"~(<g opacity="0.5"><rect width="12" height="20" fill="#f00"/><rect x="8" width="12" height="20" fill="#00f"/></g>)~",
     {{4, 10, 0x80FF0000}, {10, 10, 0x800000FF}, {16, 10, 0x800000FF}}},
    {"a shape's opacity covers its fill and stroke together",
     20,
     20,
     R"~(<rect x="4" y="4" width="12" height="12" fill="#f00" stroke="#00f" stroke-width="4" opacity="0.5"/>)~",
     {{10, 10, 0x80FF0000}, {5, 10, 0x800000FF}}},
    {"colours in every form",
     40,
     10,
     R"~(<rect width="10" height="10" fill="#0f0"/><rect x="10" width="10" height="10" fill="rgb(255, 0, 0)"/>)~"
     R"~(<rect x="20" width="10" height="10" fill="rgb(0%,0%,100%)"/><rect x="30" width="10" height="10")~"
     R"~( fill="#FF0000" fill-opacity=".5"/>)~",
     {{5, 5, kGreen}, {15, 5, kRed}, {25, 5, kBlue}, {35, 5, 0x80FF0000}}},
    {"a shape without a fill is black, and a stroke stays on its line",
     20,
     20,
     R"~(<circle cx="10" cy="10" r="6"/><polyline points="0 0 20 0 20 20" stroke="#f00" fill="none"/>)~",
     {{10, 10, 0xFF000000}, {1, 1, kNothing}}},
    {"flattened and invisible things draw nothing",
     20,
     20,
     R"~(<rect width="20" height="20" fill="#f00" transform="scale(0)"/><g opacity="0"><rect width="20" height="20"/></g>)~",
     {{10, 10, kNothing}}},
};

TEST(VectorPicture, DrawsEachKindOfShapePaintAndTransform) {
    for (const Case& test : kCases) {
        const Surface drawn = VectorPicture::read(asBytes(svg(test.width, test.height, test.body)))
                                  .draw(test.width, test.height);
        for (const Probe& probe : test.probes) {
            const std::uint32_t actual = colourAt(drawn, probe.x, probe.y);
            // Four levels allow for rounding, above all in half transparent pixels, whose colour
            // is divided by their alpha again.
            EXPECT_TRUE(isNear(actual, probe.colour, 4))
                << test.name << " at " << probe.x << ", " << probe.y << ": " << fmt::format("{:08X}", actual)
                << " rather than " << fmt::format("{:08X}", probe.colour);
        }
    }
}

/// The colour at `fraction` of the way from red to blue.
std::uint32_t redToBlue(double fraction) {
    const auto channel = [&](double from, double to) {
        // The clamp keeps points beyond the circle, such as the picture's corners, at the last
        // colour.
        return static_cast<std::uint32_t>(std::lround(from + ((to - from) * std::clamp(fraction, 0.0, 1.0))));
    };
    // For 0.25 the red is 191 and the blue 64, which gives 0xFFBF0040.
    return 0xFF000000U | channel(255, 0) << 16U | channel(0, 255);
}

TEST(VectorPicture, DrawsALargeRadialGradientAsSmoothAsItIsButKeepsItsRingsSharp) {
    // Drawn at 2.4 times, the gradient's circle has a radius of 240 pixels round the middle of the picture.
    constexpr int kSide = 480;
    constexpr double kRadius = 240;
    // Measured from the middle of a pixel, hence the 0.5.
    const auto distance = [](int x, int y) { return std::hypot(x + 0.5 - kRadius, y + 0.5 - kRadius); };
    const Surface smooth =
        VectorPicture::read(
            asBytes(svg(200, 200,
                        R"~(<defs><radialGradient id="g" cx="50%" cy="50%" r="50%">)~"
                        R"~(<stop offset="0" stop-color="#f00"/><stop offset="1" stop-color="#00f"/>)~"
                        R"~(</radialGradient></defs><rect width="200" height="200" fill="url(#g)"/>)~")))
            .draw(kSide, kSide);
    int worst = 0;
    // Steps of 7 and 5 take 69 * 96 = 6624 samples, spread over the whole picture.
    for (int y = 0; y < kSide; y += 7) {
        for (int x = 0; x < kSide; x += 5) {
            const std::uint32_t expected = redToBlue(distance(x, y) / kRadius);
            int tolerance = 0;
            // Raises the tolerance until the colour passes, which measures how far off it is. It
            // ends by 255 at the latest, since no channel can differ by more.
            while (!isNear(colourAt(smooth, x, y), expected, tolerance)) {
                ++tolerance;
            }
            worst = std::max(worst, tolerance);
        }
    }
    EXPECT_LE(worst, 3) << "levels of 255 off the exact gradient";

    // Stops that meet make a hard ring, which drawing coarsely would soften.
    const Surface ring =
        VectorPicture::read(
            asBytes(svg(200, 200,
                        R"~(<defs><radialGradient id="g" cx="50%" cy="50%" r="50%">)~"
                        R"~(<stop offset="0.5" stop-color="#f00"/><stop offset="0.5" stop-color="#00f"/>)~"
                        R"~(</radialGradient></defs><rect width="200" height="200" fill="url(#g)"/>)~")))
            .draw(kSide, kSide);
    // One row through the middle crosses the ring twice, 120 pixels from the centre. Pixels within
    // 1.5 of it may be blended; the rest must be pure red inside and pure blue outside.
    for (int x = 0; x < kSide; ++x) {
        const double fromRing = distance(x, kSide / 2) - (kRadius / 2);
        if (std::abs(fromRing) >= 1.5) {
            EXPECT_TRUE(isNear(colourAt(ring, x, kSide / 2), redToBlue(fromRing < 0 ? 0 : 1), 1)) << x;
        }
    }
}

TEST(VectorPicture, FillsTheSizeAskedOfIt) {
    const std::string file = svg(20, 10, R"~(<rect x="10" width="10" height="10" fill="#f00"/>)~");
    // Goes through the decoder for any picture file, so this also covers how a Picture hands the
    // size on to the drawing.
    const std::shared_ptr<Picture> picture = decodePictureFile(asBytes(file));
    const Surface stretched = picture->pixelsNear(48, 24);
    ASSERT_EQ(stretched.width(), 48);
    ASSERT_EQ(stretched.height(), 24);
    // At 2.4 times the size the red half starts at x 24, between the two probes.
    EXPECT_EQ(colourAt(stretched, 22, 12), kNothing);
    EXPECT_EQ(colourAt(stretched, 26, 12), kRed);
    // Asked for other proportions, as on a stage stretched more down than across, it is drawn to fill them.
    const Surface tall = picture->pixelsNear(20, 30);
    ASSERT_EQ(tall.width(), 20);
    ASSERT_EQ(tall.height(), 30);
    // The width stays as it was, with the edge at 10, and the height triples. Red at both y 2 and
    // y 28 shows that the picture is stretched and not fitted in with empty bands.
    EXPECT_EQ(colourAt(tall, 8, 15), kNothing);
    EXPECT_EQ(colourAt(tall, 12, 2), kRed);
    EXPECT_EQ(colourAt(tall, 12, 28), kRed);

    // The file is written out because svg() sets no viewBox. Ten units over 20 pixels double
    // everything, so the rectangle from 5 to 10 covers 10 to 20.
    const Surface viewed =
        VectorPicture::read(
            asBytes(R"~(<svg width="20" height="20" viewBox="0 0 10 10"><rect x="5" y="5" width="5")~"
                    R"~( height="5" fill="#00f"/></svg>)~"))
            .draw(20, 20);
    EXPECT_EQ(colourAt(viewed, 15, 15), kBlue);
    EXPECT_EQ(colourAt(viewed, 8, 8), kNothing);
}

TEST(VectorPicture, LeavesWhatItDoesNotDrawToTheGeneralReader) {
    // Each body holds one thing that read() must refuse, even where it would change nothing in the
    // result. Skipping it silently would show a wrong picture without anyone noticing.
    const std::vector<std::string_view> outside = {
        R"~(<text x="0" y="15">A</text>)~",
        R"~(<rect width="5" height="5" style="fill:red"/>)~",
        R"~(<rect width="5" height="5" class="x"/>)~",
        R"~(<use href="#a"/>)~",
        R"~(<image width="5" height="5"/>)~",
        R"~(<defs><filter id="f"/></defs>)~",
        R"~(<defs><clipPath id="c"><rect width="5" height="5"/></clipPath></defs>)~",
        R"~(<mask id="m"/>)~",
        R"~(<rect width="1em" height="5"/>)~",
        R"~(<rect width="50%" height="5"/>)~",
        R"~(<rect width="5" height="5" fill="url(#missing)"/>)~",
        R"~(<rect width="5" height="5" fill="red"/>)~",
        R"~(<rect width="5" height="5" clip-path="url(#c)"/>)~",
        R"~(<circle r="5" stroke-dashoffset="2"/>)~",
        R"~(<linearGradient id="g" spreadMethod="reflect"/>)~",
        R"~(<rect width="5" height="5" transform="perspective(2)"/>)~",
    };
    for (const std::string_view body : outside) {
        // It is read() that must throw, before anything is drawn; an exception only in draw()
        // would not count.
        EXPECT_THROW(VectorPicture::read(asBytes(svg(20, 20, body))), VectorPicture::Unsupported) << body;
    }
    // Yet such a file still shows.
    const std::string file =
        svg(20, 20, R"~(<text x="0" y="15">A</text><rect x="10" width="10" height="20" fill="#f00"/>)~");
    const Surface shown = decodePictureFile(asBytes(file))->pixels();
    // read() refuses this file because of its text, so the red comes from the general reader. The
    // probe at x 5, where the letter would stand, stays clear.
    EXPECT_TRUE(isNear(colourAt(shown, 15, 10), kRed, 4));
    EXPECT_EQ(colourAt(shown, 5, 10) >> 24U, 0U);
    // What draws nothing may be ignored.
    EXPECT_NO_THROW(VectorPicture::read(asBytes(svg(
        20, 20,
        R"~(<title>t</title><desc>d</desc><metadata><x/></metadata><rect id="a" width="5" height="5"/>)~"))));
}

TEST(VectorPicture, RefusesMalformedDrawingsSafely) {
    // Broken values end in the same exception as unknown features. Among them are a path that does
    // not start with a move, an arc flag of 2, numbers after a closing Z, and 1e999, which is
    // beyond what a double holds.
    const std::vector<std::string_view> malformed = {
        R"~(<path d="L5 5"/>)~",
        R"~(<path d="M5"/>)~",
        R"~(<path d="M5 5 L"/>)~",
        R"~(<path d="M0 0 A5 5 0 2 0 10 10"/>)~",
        R"~(<path d="M0 0 X10 10"/>)~",
        R"~(<path d="M0 0Z 5 5"/>)~",
        R"~(<path d="M0 0L1e999 0"/>)~",
        R"~(<path d="M0 0Lnan 0"/>)~",
        R"~(<path d="M0 0L- 0"/>)~",
        R"~(<rect width="-5" height="5"/>)~",
        R"~(<rect width="5" height="5" fill="#12345"/>)~",
        R"~(<rect width="5" height="5" fill="#ggg"/>)~",
        R"~(<rect width="5" height="5" fill="rgb(1,2"/>)~",
        R"~(<rect width="5" height="5" transform="translate(1 2"/>)~",
        R"~(<rect width="5" height="5" transform="rotate(1 2)"/>)~",
        R"~(<rect width="5" height="5" stroke-width="-1"/>)~",
        R"~(<rect width="5" height="5" opacity="x"/>)~",
    };
    for (const std::string_view body : malformed) {
        const std::string file = svg(20, 20, body);
        EXPECT_THROW(VectorPicture::read(asBytes(file)), VectorPicture::Unsupported) << body;
    }
    // Numbers that run together are read as SVG means them.
    const Surface packed =
        VectorPicture::read(asBytes(svg(20, 20, R"~(<path d="M2-0L18.0.0 18 18-0 18z" fill="#f00"/>)~")))
            .draw(20, 20);
    EXPECT_EQ(colourAt(packed, 10, 10), kRed);

    // Dashes too fine to see, over a path too long to cut, make a plain line rather than endless work.
    const Surface fine =
        VectorPicture::read(asBytes(svg(20, 20,
                                        R"~(<path d="M0 10H900000" stroke="#f00" stroke-width="4")~"
                                        R"~( stroke-dasharray="0.001"/>)~")))
            .draw(20, 20);
    EXPECT_EQ(colourAt(fine, 10, 10), kRed);
    // Each translucent group takes a layer of the picture's size; more than a few in each other are left to
    // the general reader.
    std::string layers;
    // The groups are empty and still refused, so the depth is judged while reading and no layer
    // has to be made for it.
    for (int i = 0; i < 5; ++i) {
        layers += R"~(<g opacity="0.9">)~";
    }
    for (int i = 0; i < 5; ++i) {
        layers += "</g>";
    }
    EXPECT_THROW(VectorPicture::read(asBytes(svg(20, 20, layers))), VectorPicture::Unsupported);

    std::string deep;
    // Plain groups take no layer, so depth has a limit of its own. Going past it is a FormatError,
    // not Unsupported.
    for (int i = 0; i < 100; ++i) {
        deep += "<g>";
    }
    for (int i = 0; i < 100; ++i) {
        deep += "</g>";
    }
    EXPECT_THROW(VectorPicture::read(asBytes(svg(20, 20, deep))), FormatError);
    std::string many;
    // These groups stand side by side, so it is their number and not their depth that is refused.
    for (int i = 0; i < 120'000; ++i) {
        many += "<g/>";
    }
    EXPECT_THROW(VectorPicture::read(asBytes(svg(20, 20, many))), FormatError);
}

TEST(VectorPicture, GrowsAShapeOutlinedInItsOwnColourAsAStrokeWouldOutlineIt) {
    // The same outline once in one colour, and once with a stroke a shade apart, which is stroked as it is.
    const std::string_view shapes[] = {
        R"~(<path d="M6 4H30L18 26Z M12 8H24L18 20Z" fill-rule="evenodd"/>)~",
        R"~(<path d="M4 16C4 4 32 4 32 16S4 28 4 16Z M20 12H24V18H20Z"/>)~",
        R"~(<path d="M8 6H14V24H8Z M18 6H28V10H18Z M18 14H28V24H18Z"/>)~",
    };
    // At 0.85 the stroke and the fill show through each other where they overlap: 1 - 0.15 * 0.15
    // is about 0.98. A grown shape has to come close to that as well.
    for (const double opacity : {1.0, 0.85}) {
        for (const std::string_view shape : shapes) {
            const auto drawn = [&](std::string_view stroke) {
                // The first argument serves both the fill's and the stroke's opacity, so the two
                // stay equal.
                const std::string body = fmt::format(
                    R"~(<g stroke-linejoin="round" stroke-width="2.6" fill="#120a07" fill-opacity="{0}")~"
                    R"~( stroke="{1}" stroke-opacity="{0}">{2}</g>)~",
                    opacity, stroke, shape);
                // At the stretch of a wide window, which differs across and down.
                return VectorPicture::read(asBytes(svg(36, 30, body))).draw(86, 68);
            };
            const Surface grown = drawn("#120a07");
            // One level more of red makes the colours unequal, so this stroke is painted as a
            // stroke. Nobody could see the difference, and only alpha is compared below.
            const Surface stroked = drawn("#130a07");
            std::int64_t total = 0;
            std::size_t far = 0;
            // Both surfaces come from the same size, so one index means the same pixel in each.
            for (std::size_t i = 0; i < grown.pixels().size(); ++i) {
                const int alphaApart = std::abs(static_cast<int>(grown.pixels()[i] >> 24U) -
                                                static_cast<int>(stroked.pixels()[i] >> 24U));
                total += alphaApart;
                // Counts pixels more than a quarter of the range apart. The mean alone could hide
                // a small piece gone badly wrong among the many pixels that agree.
                far += alphaApart > 64 ? 1 : 0;
            }
            const double mean = static_cast<double>(total) / static_cast<double>(grown.pixels().size());
            // Edges differ by some levels, and sharp inner corners, which a stroke rounds otherwise, by more.
            EXPECT_LT(mean, 2.0) << shape << " at " << opacity;
            // The picture has 86 * 68 = 5848 pixels, so fewer than 58 may be far apart.
            EXPECT_LT(far, grown.pixels().size() / 100) << shape << " at " << opacity;
            // The highest corner lies at y 4 and the stroke adds 1.3, so ink starts about 6 pixels
            // down. Any in row 1 would mean that the outline grew too far.
            EXPECT_EQ(colourAt(grown, 43, 1) >> 24U, 0U) << shape;
        }
    }
}

/// The largest difference of a channel, over premultiplied pixels.
int difference(std::uint32_t a, std::uint32_t b) {
    // In premultiplied pixels a nearly clear one counts for little, whatever its colour; dividing
    // by its alpha would blow up a single level of rounding.
    int most = 0;
    for (unsigned shift = 0; shift < 32; shift += 8) {
        most = std::max(
            most, std::abs(static_cast<int>((a >> shift) & 0xFFU) - static_cast<int>((b >> shift) & 0xFFU)));
    }
    return most;
}

TEST(VectorPicture, DrawsEveryPictureOfTheArtLikeTheGeneralReader) {
    const auto& pictures = artPictures();
    // Without this the test would pass on an empty list, having compared nothing.
    ASSERT_GT(pictures.size(), 1000U);
    double worstMean = 0;
    std::string worstName;
    for (const auto& [name, file] : pictures) {
        VectorPicture drawing;
        try {
            drawing = VectorPicture::read(asBytes(file));
        } catch (const VectorPicture::Unsupported& error) {
            // Notes the failure and goes on, so that one run names every picture that read()
            // refuses.
            ADD_FAILURE() << name << " is left to the general reader: " << error.what();
            continue;
        }
        // Sizes in the files may be fractions; rounding up keeps the last, partly covered row and
        // column.
        const auto width = static_cast<int>(std::ceil(drawing.width()));
        const auto height = static_cast<int>(std::ceil(drawing.height()));
        const Surface own = drawing.draw(width, height);
        const Surface general = rasteriseSvgByGeneralReader(asBytes(file), width, height);
        // The sizes must agree before the pixels are compared by index, or the rows would be out
        // of step and the loop could run past the end.
        ASSERT_EQ(general.width(), width) << name;
        ASSERT_EQ(general.height(), height) << name;
        std::int64_t total = 0;
        for (std::size_t i = 0; i < own.pixels().size(); ++i) {
            total += difference(own.pixels()[i], general.pixels()[i]);
        }
        const double mean = static_cast<double>(total) / static_cast<double>(own.pixels().size());
        // Edges differ by some levels. So do gradients a few pixels across, which the general reader samples
        // at a pixel's corner rather than its middle, and groups with opacity, whose shapes it lays down one
        // by one. A shape, gradient or transform out of place costs far more.
        EXPECT_LT(mean, 24.0) << name;
        // The worst mean goes into the test's report, so that a passing run also shows how close
        // the art comes to the limit.
        if (mean > worstMean) {
            worstMean = mean;
            worstName = name;
        }
    }
    RecordProperty("worst_mean", fmt::format("{:.2f} in {}", worstMean, worstName));
}

TEST(VectorPicture, DrawsInBandsOnSpareCoresWhatItDrawsWhole) {
    // Every picture of the art, at a window's stretch: outlines, groups and coarse gradients cross the bands.
    int pictures = 0;
    for (const auto& [name, file] : artPictures()) {
        // Nothing is caught here, so a picture that read() refuses ends the whole test.
        const VectorPicture drawing = VectorPicture::read(asBytes(file));
        const auto width = static_cast<int>(std::ceil(drawing.width() * 2.25));
        const auto height = static_cast<int>(std::ceil(drawing.height() * 2.25));
        // Pictures this low are left out; `pictures` counts only those that were really compared.
        if (height < 8) {
            continue;
        }
        // The last argument sets the number of bands: one draws the picture whole and is the
        // measure for the five.
        const Surface whole = drawing.draw(width, height, 1);
        const Surface banded = drawing.draw(width, height, 5);
        std::int64_t total = 0;
        int most = 0;
        for (std::size_t i = 0; i < whole.pixels().size(); ++i) {
            const int apart = difference(whole.pixels()[i], banded.pixels()[i]);
            total += apart;
            // The mean would hardly move for a small shape lost at the edge of a band; the largest
            // difference shows it.
            most = std::max(most, apart);
        }
        const double mean = static_cast<double>(total) / static_cast<double>(whole.pixels().size());
        // Pixman rounds gradients and the odd edge pixel a level or so apart where a band is clipped; a shape
        // that a band left out would leave whole pixels apart.
        EXPECT_LT(mean, 1.0) << name;
        EXPECT_LE(most, 8) << name;
        ++pictures;
    }
    // Makes sure that the height check above has not skipped most of the art.
    EXPECT_GT(pictures, 1000);
}

} // namespace
} // namespace korivan::test
