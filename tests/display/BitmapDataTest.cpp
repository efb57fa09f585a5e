/*
 * Checks a bitmap's pixels from several sides: raw bytes, copies, hit tests, drawing of display
 * objects, and picture files written, read and refused. Two helpers build the input, one a tiny
 * valid JPEG and the other a copy of a file with some bytes overwritten, so that a malformed file
 * differs from a good one in a known place. Most tests read single pixels back through the bitmap,
 * while some also show it on the stage and read the rendered frame.
 */
#include "display/DisplayTest.hpp"

namespace korivan::test {
namespace {

using BitmapPixels = DisplayTest;

/// An 8 x 8 grey JPEG: one block without detail, under one-code Huffman tables.
Bytes smallestJpeg() {
    Bytes file{0xFF, 0xD8, 0xFF, 0xDB, 0, 67, 0};
    file.insert(file.end(), 64, 1);
    file.insert(file.end(), {0xFF, 0xC0, 0, 11, 8, 0, 8, 0, 8, 1, 1, 0x11, 0});
    for (const std::uint8_t table : {0x00, 0x10}) {
        file.insert(file.end(), {0xFF, 0xC4, 0, 20, table, 1});
        file.insert(file.end(), 16, 0);
    }
    file.insert(file.end(), {0xFF, 0xDA, 0, 8, 1, 1, 0, 0, 63, 0, 0x3F, 0xFF, 0xD9});
    return file;
}

// Takes the file by value, so the caller's bytes stay as they are. It overwrites without growing,
// so the offset plus the new bytes must lie within the file.
Bytes patched(Bytes file, std::size_t offset, const Bytes& bytes) {
    std::ranges::copy(bytes, file.begin() + offset);
    return file;
}

TEST_F(BitmapPixels, AreFilledFromBigEndianArgbAndTestedByAlpha) {
    const auto data = make<BitmapData>(2, 1, true, 0);
    // Four bytes make a pixel, alpha first: FF FF 00 00 reads back as 0xFFFF0000.
    data->setPixels(data->rect(), Bytes{0xFF, 0xFF, 0, 0, 0x80, 0, 0, 0xFF});
    EXPECT_EQ(data->getPixel32(0, 0), 0xFFFF0000);
    EXPECT_EQ(data->getPixel32(1, 0), 0x800000FF);
    EXPECT_EQ(data->getPixel(1, 0), kBlue);
    EXPECT_EQ(data->getPixel32(2, 0), 0U);
    // The point lies 1.5 to the right of the bitmap's place and so in pixel 1, whose alpha of 0x80
    // just meets the threshold. At 9.5 it lies half a pixel to the left and misses even with a
    // threshold of 0; cutting -0.5 down to 0 would wrongly hit pixel 0.
    EXPECT_TRUE(data->hitTest({10, 10}, 0x80, {11.5, 10}));
    EXPECT_FALSE(data->hitTest({10, 10}, 0x81, {11.5, 10}));
    EXPECT_FALSE(data->hitTest({10, 10}, 0, {9.5, 10}));
    // Two pixels need eight bytes, so seven are refused.
    EXPECT_THROW(data->setPixels(data->rect(), Bytes(7)), FormatError);
    EXPECT_THROW(make<BitmapData>(-1, 1), std::invalid_argument);
    EXPECT_THROW(make<BitmapData>(16000, 16000), std::invalid_argument);
}

TEST_F(BitmapPixels, ClonesAreIndependentAndDisposedOnesAreEmpty) {
    const auto original = make<BitmapData>(3, 1, false, kRed);
    original->setPixel32(0, 0, kBlue);
    const auto clone = original->clone();
    // Copies the bitmap onto itself, one pixel to the right, from an area larger than it is. Blue,
    // red, red must become blue, blue, red; a copy that read pixels it had just written would give
    // three blues.
    clone->copyPixels(*clone, {0, 0, 9, 9}, {1, 0});
    EXPECT_THAT((std::array{clone->getPixel(0, 0), clone->getPixel(1, 0), clone->getPixel(2, 0)}),
                testing::ElementsAre(kBlue, kBlue, kRed));
    EXPECT_EQ(original->getPixel(1, 0), kRed);

    const auto bitmap = root().add<Bitmap>(original);
    const auto survivor = original->clone();
    EXPECT_EQ(pixel(0, 0), kBlue);
    original->dispose();
    // Writing to a disposed bitmap must neither throw nor bring anything back.
    original->fillRect({0, 0, 3, 1}, kGreen);
    EXPECT_EQ(pixel(0, 0), kBlack);
    EXPECT_EQ(bitmap->width(), 0);
    EXPECT_EQ(survivor->getPixel(0, 0), kBlue);
}

TEST_F(BitmapPixels, AnObjectIsDrawnWithoutItsOwnPlacement) {
    const auto figure = make<Sprite>();
    box(*figure, {-10.5, 5, 4, 4}, kGreen);
    figure->move(300, 300);
    figure->setVisible(false);
    const auto data = make<BitmapData>(5, 4, true, 0);
    // The matrix takes the box from (-10.5, 5) to (0, 0), where it covers pixels 0 to 3 each way.
    // The figure's own move to 300 and its being hidden must not count, or nothing would be drawn.
    data->draw(*figure, Matrix::translation(10.5, -5));
    EXPECT_EQ(data->getPixel32(0, 0), 0xFF00FF00);
    EXPECT_EQ(data->getPixel32(3, 3), 0xFF00FF00);
    EXPECT_EQ(data->getPixel32(4, 3), 0U);
}

constexpr std::uint32_t kRingColor = 0x00FF00;

/// A figure with a hole, and a frame drawn from it as a figure's frames are.
Ref<BitmapData> drawnRing() {
    const auto ring = make<Shape>();
    // Both circles belong to one fill, so the inner one cuts a hole: colour lies between 8 and 18
    // pixels from (20, 20).
    ring->graphics().beginFill(kRingColor).drawCircle(20, 20, 18).drawCircle(20, 20, 8).endFill();
    const auto frame = make<BitmapData>(40, 40, true, 0);
    frame->draw(*ring);
    return frame;
}

TEST_F(BitmapPixels, AFrameDrawnOnAStretchedStageReadsAndTakesHitsAsOneDrawnAtItsOwnSize) {
    const auto ownSize = drawnRing();
    root().setWindowSize(1920, 1080);
    const auto sharp = drawnRing();
    for (int y = 0; y < 40; ++y) {
        for (int x = 0; x < 40; ++x) {
            const auto alpha = [&](const BitmapData& frame) {
                return static_cast<int>(frame.getPixel32(x, y) >> 24);
            };
            // Smoothed edges may differ between the two scales, so alpha has some room, but the
            // colour under any alpha above zero has to be exact.
            ASSERT_NEAR(alpha(*sharp), alpha(*ownSize), 32) << x << ", " << y;
            if (alpha(*sharp) > 0) {
                ASSERT_EQ(sharp->getPixel(x, y), kRingColor);
            }
        }
    }
    const std::array points{Point(20, 20), Point(20, 6), Point(3, 3), Point(20, 1.5), Point(45, 20)};
    for (const Point point : points) {
        // Bitmap and point are both shifted by 5, so the two calls ask about the same spot of the
        // ring.
        EXPECT_EQ(sharp->hitTest({5, 0}, 0x80, point + Point(5, 0)), ownSize->hitTest({0, 0}, 0x80, point))
            << point.x << ", " << point.y;
    }
    EXPECT_FALSE(sharp->hitTest({0, 0}, 1, {20, 20})) << "the hole";
    EXPECT_TRUE(sharp->hitTest({0, 0}, 1, {20, 6}));

    // Shown on a stage that is no longer stretched, it is made again at its own size.
    root().setWindowSize(800, 480);
    root().add<Bitmap>(sharp);
    EXPECT_EQ(pixel(20, 6), kGreen);
    EXPECT_EQ(pixel(20, 20), kBlack);
}

TEST_F(BitmapPixels, PictureFilesAreRead) {
    const auto png = BitmapData::decode(make<BitmapData>(3, 2, true, 0x80FF0000)->encodePng());
    EXPECT_EQ(png->rect(), Rect(0, 0, 3, 2));
    EXPECT_EQ(png->getPixel32(2, 1), 0x80FF0000);

    const auto jpeg = BitmapData::decode(smallestJpeg());
    EXPECT_EQ(jpeg->getPixel32(7, 7), 0xFF808080);
    // The file format has no alpha, but the decoded bitmap must still take a clear pixel.
    jpeg->setPixel32(0, 0, 0);
    EXPECT_EQ(jpeg->getPixel32(0, 0), 0U);

    const auto svg = BitmapData::decode(asBytes(
        R"(<?xml version="1.0"?><svg width="20px" height="10"><circle cx="5" cy="5" r="4" fill="#0f0"/></svg>)"));
    EXPECT_EQ(svg->rect(), Rect(0, 0, 20, 10));
    EXPECT_EQ(svg->getPixel32(5, 5), 0xFF00FF00);
    EXPECT_EQ(svg->getPixel32(15, 5), 0U);
}

TEST_F(BitmapPixels, WrittenPngFilesKeepEveryPixel) {
    constexpr int kWidth = 7;
    constexpr int kHeight = 5;
    constexpr std::uint32_t kColours[] = {0xFF000000, 0xFFFFFFFF, 0xFF12AB34,
                                          0x80FF0000, 0x80336699, 0x00000000};
    for (const bool transparent : {true, false}) {
        const auto picture = make<BitmapData>(kWidth, kHeight, transparent, 0xFF808080);
        for (int y = 0; y < kHeight; ++y) {
            for (int x = 0; x < kWidth; ++x) {
                // Seven columns over six colours start each row one colour later than the row
                // above, so neighbours differ both ways.
                picture->setPixel32(x, y,
                                    kColours[static_cast<std::size_t>(x + y * kWidth) % std::size(kColours)]);
            }
        }
        const auto read = BitmapData::decode(picture->encodePng());
        ASSERT_EQ(read->rect(), Rect(0, 0, kWidth, kHeight));
        for (int y = 0; y < kHeight; ++y) {
            for (int x = 0; x < kWidth; ++x) {
                // Compared with what the picture itself returns and not with the table, since an
                // opaque picture need not keep the alpha it was given.
                EXPECT_EQ(read->getPixel32(x, y), picture->getPixel32(x, y))
                    << (transparent ? "transparent" : "opaque") << " at " << x << ", " << y;
            }
        }
    }
}

TEST_F(BitmapPixels, MalformedPictureFilesAreRefused) {
    const Bytes png = make<BitmapData>(30, 20)->encodePng();
    const Bytes jpeg = smallestJpeg();
    // A PNG's width stands after 8 bytes of signature and 8 that open the first chunk.
    constexpr std::size_t kPngSize = 16;
    // The size follows 7 + 64 bytes for the first table and 5 bytes of the next segment.
    constexpr std::size_t kJpegSize = 76;
    const std::vector<std::pair<std::string, Bytes>> cases{
        {"empty", {}},
        {"text", toBytes("404 Not Found")},
        {"other markup", toBytes("<html/>")},
        {"PNG cut in the header", Bytes(png.begin(), png.begin() + 18)},
        {"PNG cut in the data", Bytes(png.begin(), png.end() - 30)},
        {"PNG beyond the limits", patched(png, kPngSize, {0x7F, 0, 0, 0})},
        {"PNG too short for its size", patched(png, kPngSize, {0, 0, 0x1F, 0, 0, 0, 0x1F, 0})},
        {"JPEG cut", Bytes(jpeg.begin(), jpeg.begin() + 90)},
        {"JPEG beyond the limits", patched(jpeg, kJpegSize, {0xFF, 0, 0xFF, 0})},
        {"SVG without a size", toBytes("<svg/>")},
        {"SVG beyond the limits", toBytes(R"(<svg width="1e9" height="5"/>)")},
        {"SVG cut", toBytes(R"(<svg width="5" height="5"><path d=")")},
    };
    for (const auto& [name, file] : cases) {
        EXPECT_THROW(BitmapData::decode(file), FormatError) << name;
    }
}

} // namespace
} // namespace korivan::test
