/*
 * Renders the stage into its frame and reads pixels back, to check both what is shown and how
 * little work it takes. Counters in test objects and picture sources tell how often something was
 * painted, rasterised or decoded, which keeps the caches honest: right pixels alone would not show
 * that work was repeated. Reading a pixel renders first, so it can itself begin a frame and move
 * those counts. Many tests use a window of 1920 x 1080 over the stage of 800 x 480, scaled by 2.4
 * across and 2.25 down, because edges then fall between device pixels.
 */
#include "display/DisplayTest.hpp"

#include "display/render/Picture.hpp"
#include "display/render/RasterCache.hpp"
#include "display/render/Renderer.hpp"
#include "display/render/pictureFiles.hpp"
#include "display/text/TextField.hpp"
#include "harness/paths.hpp"
#include "platform/AppFolder.hpp"

#include <atomic>

#include <cmath>

namespace korivan::test {
namespace {

using Rendering = DisplayTest;

constexpr std::uint32_t kOpaque = 0xFF000000;

/// Counts how often its drawing is rasterised.
class CountedDrawing : public DisplayObject {
public:
    explicit CountedDrawing(const Rect& area) : area_(area) {}
    int rasterised = 0;
    int released = 0;

protected:
    Rect contentBounds() const override { return area_; }
    void paintContent(Painter& painter) override {
        // The cache calls this when it lacks pixels for a part it has to paint, so a large area
        // counts once for each tile and one already held counts nothing.
        cache_.paint(painter, area_, [this](cairo_t* /*cairo*/) { ++rasterised; });
    }
    // Once a layer holds the drawing, its own pixels are dropped. Painting it later without that
    // layer therefore has to rasterise it again.
    void paintedIntoLayer() override {
        ++released;
        cache_.clear();
    }

private:
    Rect area_;
    RasterCache cache_;
};

TEST_F(Rendering, AFrameIsDrawnOnlyAfterAVisibleChange) {
    const auto pixels = make<BitmapData>(4, 4);
    const auto group = root().add<Sprite>();
    group->add<Bitmap>(pixels);
    // The mask's parent goes at the end of this statement, so the mask is held by this reference
    // alone and never stands on the stage.
    const auto mask = box<Shape>(*make<Sprite>(), {0, 0, 2, 2});
    const auto hidden = box(*group, {0, 0, 5, 5});
    hidden->setVisible(false);
    EXPECT_TRUE(root().render());

    // Moving to the same place and changing a hidden child show nothing new, so no frame may be
    // drawn.
    group->move(0, 0);
    hidden->setX(7);
    hidden->graphics().clear();
    EXPECT_FALSE(root().render());

    // The order matters: the mask is changed only after it has been set, and the group is hidden
    // last, since changes inside it would show nothing after that.
    const std::vector<std::function<void()>> changes{[&] { pixels->setPixel32(0, 0, 0); },
                                                     [&] { group->setMask(mask); },
                                                     [&] { mask->setX(1); },
                                                     [&] { mask->graphics().clear(); },
                                                     [&] { group->setAlpha(0.5); },
                                                     [&] { group->swapChildrenAt(0, 1); },
                                                     [&] { pixels->dispose(); },
                                                     [&] { group->setVisible(false); }};
    for (std::size_t index = 0; index < changes.size(); ++index) {
        changes[index]();
        EXPECT_TRUE(root().render()) << index;
        // A second render without a change must find nothing to do, or the stage would never come
        // to rest.
        EXPECT_FALSE(root().render()) << index;
    }
}

TEST_F(Rendering, DrawingsAreRasterisedOncePerScaleAndLargeOnesOnlyInView) {
    const auto small = root().add<CountedDrawing>(Rect(0, 0, 40, 40));
    const auto huge = root().add<CountedDrawing>(Rect(0, 0, 50'000, 50'000));
    root().render();
    // Tiles are 256 pixels wide and high, so a view of 800 x 480 touches four columns and two
    // rows.
    EXPECT_EQ(huge->rasterised, 4 * 2);
    small->move(10.3, 7.7);
    huge->move(-5, -5);
    root().render();
    // Neither a shift by a fraction of a pixel nor one that stays within the same tiles may
    // rasterise anything anew.
    EXPECT_EQ(small->rasterised, 1);
    EXPECT_EQ(huge->rasterised, 4 * 2);

    // Scrolled across, it keeps what is in view and a row of tiles round it, and lets go of the rest.
    huge->move(-4000, -5);
    root().render();
    // The view now runs from 4000 to 4800 and touches columns 15 to 18, none of which were held:
    // eight more tiles.
    EXPECT_EQ(huge->rasterised, 4 * 2 * 2);
    huge->move(-4000 + 256, -5);
    root().render();
    // From 3744 to 4544 the view touches columns 14 to 17, and only column 14 with its two tiles
    // is new.
    EXPECT_EQ(huge->rasterised, (4 * 2 * 2) + 2) << "a column that came into view";
    huge->move(-5, -5);
    root().render();
    EXPECT_EQ(huge->rasterised, (4 * 2 * 3) + 2) << "those let go, made again";

    root().setWindowSize(1920, 1080);
    root().render();
    // Pixels are kept for one scale, and the larger window has changed it.
    EXPECT_EQ(small->rasterised, 2);
}

// A window that stands upright under a stage that lies across shows the whole stage at one scale, between
// bars above and below that nothing of the stage reaches, and a tap finds there what it shows; a window that
// lies across as the stage does is filled each way.
TEST_F(Rendering, AnUprightWindowShowsTheStageWholeBetweenBars) {
    root().setStageSize(900, 700);
    root().setWindowSize(700, 900);
    const Point scale = root().deviceScale();
    EXPECT_DOUBLE_EQ(scale.x, 700.0 / 900);
    EXPECT_DOUBLE_EQ(scale.y, scale.x) << "squeezed";
    const Point offset = root().windowOffset();
    EXPECT_EQ(offset.x, 0);
    // The stage is 700 x 7/9, about 544.4 pixels high, which leaves 177.7 on either side. Rounding
    // down to 177 keeps the stage on a whole device pixel.
    EXPECT_EQ(offset.y, std::floor((900 - 700 * scale.y) / 2));
    // Beyond the stage's top and bottom edges, where a scene runs on.
    const auto world = box(root(), {0, -100, 900, 900}, kGreen, "world");
    box(root(), {400, 300, 100, 100}, kRed, "middle");
    EXPECT_EQ(pixel(350, 10), kBlack) << "the world runs into the bar above";
    EXPECT_EQ(pixel(350, 890), kBlack) << "the world runs into the bar below";
    EXPECT_EQ(pixel(5, static_cast<int>(offset.y) + 5), kGreen);
    EXPECT_EQ(pixel(350, 450), kRed) << "the stage's middle in the window's";
    EXPECT_EQ(root().stageToWindow({450, 350}), Point(350, offset.y + 350 * scale.y));
    root().onPointer({.kind = PointerInput::Kind::Move, .position = {350, 450}});
    EXPECT_NEAR(root().pointer().x, 450, 1e-9);
    // The offset was rounded, so the window's middle is stage height 351 and not quite 350.
    EXPECT_NEAR(root().pointer().y, (450 - offset.y) / scale.y, 1e-9);
    EXPECT_EQ(root().targetAt(root().pointer())->name(), "middle");
    root().onPointer({.kind = PointerInput::Kind::Move, .position = {350, 10}});
    EXPECT_EQ(root().targetAt(root().pointer()).get(), &root()) << "the world took a press in the bar";

    root().setStageSize(800, 480);
    root().setWindowSize(1920, 1080);
    // Both lie across, so each axis gets its own scale, 1920 / 800 and 1080 / 480, and no bars are
    // left.
    EXPECT_EQ(root().deviceScale(), Point(2.4, 2.25)) << "a window across is filled";
    EXPECT_EQ(root().windowOffset(), Point(0, 0));
    world->removeFromParent();
}

TEST_F(Rendering, AGroupFadesAsOnePicture) {
    const auto group = root().add<Sprite>();
    box(*group, {0, 0, 20, 20}, kRed);
    box(*group, {10, 0, 20, 20}, kBlue);
    group->setAlpha(0.2);
    EXPECT_EQ(pixel(5, 5), 0x330000U);
    // Where the boxes overlap, the red one must not shine through, as it would if each box faded
    // by itself. A fifth of 255 is 51, or 0x33.
    EXPECT_EQ(pixel(15, 5), 0x000033U);
}

/// Counts how often it is painted.
class CountedPaints : public DisplayObject {
public:
    explicit CountedPaints(const Rect& area) : area_(area) {}
    int paints = 0;

protected:
    Rect contentBounds() const override { return area_; }
    void paintContent(Painter& /*painter*/) override { ++paints; }

private:
    Rect area_;
};

TEST_F(Rendering, ABranchIsKeptAsALayerOnlyOnceItHasStayedTheSameForFrames) {
    const auto window = root().add<Sprite>();
    window->setCacheAsBitmap(true);
    const auto content = window->add<CountedPaints>(Rect(0, 0, 400, 400));
    // Two spots far apart over it: each frame paints the window again in two parts.
    const auto left = box(root(), {0, 0, 4, 4}, kRed);
    const auto right = box(root(), {396, 396, 4, 4}, kRed);
    root().render();
    // The first frame is painted in one piece.
    EXPECT_EQ(content->paints, 1);
    int frame = 0;
    const auto nextFrame = [&] {
        // The two spots step to and fro by one pixel in opposite corners, so each frame has two
        // separate parts to paint while the content beneath stays the same.
        ++frame;
        left->setX(frame % 2);
        right->setX(396 - (frame % 2));
        root().render();
    };
    nextFrame();
    nextFrame();
    // Painted in both parts of both frames, though it stayed the same four times.
    EXPECT_EQ(content->paints, 5);
    // The third frame in a row puts it in a layer, and from then on the layer is shown.
    nextFrame();
    EXPECT_EQ(content->paints, 6);
    nextFrame();
    nextFrame();
    // Two more frames leave the count alone, though the spots above the layer still moved.
    EXPECT_EQ(content->paints, 6);
}

TEST_F(Rendering, MasksAndScrollRectanglesCutOffAndACachedBranchStillChanges) {
    const auto window = root().add<Sprite>();
    window->setCacheAsBitmap(true);
    const auto list = box(*window, {0, 0, 100, 100}, kRed);
    const auto mask = window->add<Shape>();
    mask->graphics().beginFill(kGreen).drawCircle(50, 50, 20);
    list->setMask(mask);
    // Moving the window changes its place but not its content, and ten frames are more than the
    // three after which a branch is put in a layer.
    for (int x = 1; x <= 10; ++x) {
        window->setX(x);
        root().render();
    }
    EXPECT_EQ(pixel(60, 50), kRed);
    // The window stands at 10, so this is its pixel (32, 32), about 25 from the mask's centre and
    // outside the radius of 20.
    EXPECT_EQ(pixel(42, 32), kBlack);
    mask->setY(-18);
    // Raised by 18, the mask has its centre on this row, 18 pixels away. A layer kept from before
    // the change would still show black here.
    EXPECT_EQ(pixel(42, 32), kRed);

    const auto pane = box(root(), {200, 0, 50, 500}, kBlue);
    box(*pane, {0, 300, 50, 10}, kWhite);
    pane->setScrollRect(Rect(0, 300, 50, 30));
    // Row 300 of the content is now the pane's top: ten white rows, then blue up to row 29, where
    // the rectangle ends.
    EXPECT_EQ(pixel(210, 5), kWhite);
    EXPECT_EQ(pixel(210, 29), kBlue);
    EXPECT_EQ(pixel(210, 30), kBlack);
}

TEST_F(Rendering, GlowsStackAndShadowsFall) {
    const auto glowing = box(root(), {20, 20, 20, 20}, kWhite);
    glowing->setFilters({GlowFilter{.color = kRed, .blurX = 4, .blurY = 4, .strength = 20},
                         GlowFilter{.color = kGreen, .blurX = 4, .blurY = 4, .strength = 20}});
    // A blur of 4 reaches two pixels out. The second glow surrounds the box together with its
    // first glow, so red takes columns 18 and 19 and green 16 and 17.
    EXPECT_THAT((std::array{pixel(20, 30), pixel(18, 30), pixel(16, 30), pixel(15, 30)}),
                testing::ElementsAre(kWhite, kRed, kGreen, kBlack));

    glowing->setFilters({GlowFilter{.color = kRed, .blurX = 4, .blurY = 4, .strength = 20, .inner = true}});
    // An inner glow colours the box from its edge inwards and leaves column 19, outside it,
    // untouched.
    EXPECT_THAT((std::array{pixel(30, 30), pixel(20, 30), pixel(19, 30)}),
                testing::ElementsAre(kWhite, kRed, kBlack));

    glowing->setFilters(
        {DropShadowFilter{.distance = 6, .angle = 90, .color = kBlue, .blurX = 0, .blurY = 0}});
    // At 90 degrees the shadow falls straight down: the box ends at row 39, its shadow at row 45.
    EXPECT_THAT((std::array{pixel(30, 19), pixel(30, 45), pixel(30, 46)}),
                testing::ElementsAre(kBlack, kBlue, kBlack));
}

TEST_F(Rendering, ColourMatricesReachWhateverScrollsIntoView) {
    const auto scene = box(root(), {0, 0, 5000, 5000}, kRed);
    box(*scene, {3000, 0, 10, 10}, kGreen);
    scene->setFilters({ColorMatrixFilter::grey()});
    // Red turns into a grey of 79 and green into one of 155, so the two boxes stay apart after the
    // filter.
    EXPECT_EQ(pixel(799, 479), 0x4F4F4FU);
    // The green box was far outside the view when the filter first ran, so a filtered copy of the
    // earlier view alone would not have it.
    scene->setX(-3000);
    EXPECT_EQ(pixel(5, 5), 0x9B9B9BU);

    // Four rows of five numbers: red takes the green channel, green becomes 0, blue a constant
    // 255, and alpha a fifth. Over black, the green box therefore shows 51 in both red and blue.
    scene->setFilters({ColorMatrixFilter{{0, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 255, 0, 0, 0, 0.2, 0}}});
    EXPECT_EQ(pixel(5, 5), 0x330033U);
    scene->setFilters({});
    scene->setColorTransform(ColorTransform::solid(0x123456));
    EXPECT_EQ(pixel(5, 5), 0x123456U);
}

TEST_F(Rendering, PicturesMirrorAndLieSideBySideWithoutSeams) {
    root().setWindowSize(1920, 1080);
    const auto tile = make<BitmapData>(7, 7, false, kWhite);
    for (int index = 0; index < 20; ++index) {
        root().add<Bitmap>(tile)->setX(index * 7);
    }
    // Twenty tiles of 7 pixels are 336 device pixels wide, with edges at multiples of 16.8.
    // Smoothing each edge by itself would let the black stage through.
    for (int x = 0; x < 336; ++x) {
        ASSERT_EQ(pixel(x, 5), kWhite) << x;
    }

    const auto halves = make<BitmapData>(20, 10, false, kRed);
    halves->fillRect({10, 0, 10, 10}, kBlue);
    const auto mirrored = root().add<Bitmap>(halves);
    mirrored->move(100, 100);
    mirrored->setScaleX(-1);
    // Mirrored about x = 100, the picture covers 80 to 100, or 192 to 240 in the window. Column
    // 235 is about two pixels into the source, and column 195 close to its far end.
    EXPECT_EQ(pixel(235, 230), kRed);
    EXPECT_EQ(pixel(195, 230), kBlue);
}

TEST_F(Rendering, AMirroredPictureShowsTheSamePixelsTheOtherWayRound) {
    root().setWindowSize(1920, 1080);
    const auto squares = make<Sprite>();
    for (int x = 0; x < 30; x += 3) {
        for (int y = 0; y < 20; y += 4) {
            // At most 27 x 8 and 16 x 12 fit in a byte, so the shifted parts do not run into each
            // other and every square has its own colour.
            box(*squares, {static_cast<double>(x), static_cast<double>(y), 3, 4},
                static_cast<std::uint32_t>(x * 8 << 16 | y * 12 << 8 | 0x40));
        }
    }
    // Drawn into a bitmap, as the frames of a figure are, and so kept at the window's scale.
    const auto frame = make<BitmapData>(30, 20, true, 0);
    frame->draw(*squares);
    const auto upright = root().add<Bitmap>(frame);
    upright->move(10, 4);
    const auto mirrored = root().add<Bitmap>(frame);
    mirrored->move(80, 4);
    mirrored->setScaleX(-1);
    const auto upsideDown = root().add<Bitmap>(frame);
    upsideDown->move(100, 40);
    upsideDown->setScaleY(-1);
    // 30 x 20 stage pixels are 72 x 45 device pixels, from (24, 9); the others end at 192 and at 90.
    for (int x = 0; x < 72; ++x) {
        for (int y = 9; y < 54; ++y) {
            const std::uint32_t shown = pixel(24 + x, y);
            // The mirrored copy ends at column 191 and the one upside down at row 89, hence 191 -
            // x and 98 - y with y starting at 9.
            ASSERT_EQ(pixel(191 - x, y), shown) << x << ", " << y;
            ASSERT_EQ(pixel(240 + x, 98 - y), shown) << x << ", " << y;
        }
    }
    // The columns just outside the mirrored picture show that it did not slip by a pixel.
    EXPECT_EQ(pixel(192, 30), kBlack);
    EXPECT_EQ(pixel(119, 30), kBlack);
}

TEST_F(Rendering, DrawingIntoABitmapLetsGoOfThePicturesThatItDecoded) {
    root().setWindowSize(1920, 1080);
    int decoded = 0;
    const auto art = make<BitmapData>(Picture::deferred(10, 10, [&](int width, int height) {
        ++decoded;
        Surface pixels(width, height, Surface::Kind::Opaque);
        std::ranges::fill(pixels.pixels(), 0xFF000000 | kRed);
        pixels.markDirty();
        return pixels;
    }));
    const auto figure = make<Sprite>();
    figure->add<Bitmap>(art);
    const auto frame = make<BitmapData>(10, 10, true, 0);
    frame->draw(*figure);
    EXPECT_EQ(decoded, 1);
    make<BitmapData>(10, 10, true, 0)->draw(*figure);
    // The first drawing kept no decoded pixels, so a second one has to decode again.
    EXPECT_EQ(decoded, 2);

    root().add<Bitmap>(frame);
    root().add<Bitmap>(art)->setX(20);
    EXPECT_EQ(pixel(12, 12), kRed);
    EXPECT_EQ(pixel(60, 12), kRed);
    frame->draw(*figure);
    // The third decoding was for the stage, which shows the picture itself, and drawing now uses
    // the pixels that the stage holds.
    EXPECT_EQ(decoded, 3);
}

TEST_F(Rendering, AFilteredObjectHeldWholeByItsLayerKeepsNoPixelsOfItsOwn) {
    root().setWindowSize(1920, 1080);
    const auto label = root().add<CountedDrawing>(Rect(0, 0, 40, 10));
    label->setFilters({GlowFilter{.blurX = 2, .blurY = 2}});
    root().render();
    label->move(100, 50);
    root().render();
    EXPECT_EQ(label->rasterised, 1);
    // The move needed neither a new drawing nor a new layer. Because the layer holds the whole
    // object, the object was told once and dropped its own pixels.
    EXPECT_EQ(label->released, 1);
    label->setFilters({});
    root().render();
    EXPECT_EQ(label->rasterised, 2) << "painted without its layer";

    // A layer too large to hold whole keeps only what is in view, and is made again as that changes.
    const auto banner = root().add<CountedDrawing>(Rect(0, 0, 4000, 400));
    banner->setFilters({GlowFilter{.blurX = 2, .blurY = 2}});
    root().render();
    // Its own pixels are still needed to refill the layer as it scrolls, so it must not be told to
    // drop them.
    EXPECT_EQ(banner->released, 0);
}

TEST_F(Rendering, ANineSliceKeepsItsCorners) {
    const auto skin = make<BitmapData>(12, 12, false, kRed);
    skin->fillRect({4, 4, 4, 4}, kBlue);
    const auto holder = root().add<Sprite>();
    holder->add<Bitmap>(skin)->setScale9Grid(Rect(4, 4, 4, 4));
    // The size is set on the parent, so the bitmap is stretched through its ancestor, and still
    // its corners have to stay 4 pixels wide.
    holder->setWidth(200);
    holder->setHeight(100);
    EXPECT_THAT((std::array{pixel(3, 50), pixel(4, 4), pixel(195, 95), pixel(196, 95), pixel(199, 99),
                            pixel(200, 99)}),
                testing::ElementsAre(kRed, kBlue, kBlue, kRed, kRed, kBlack));
}

/// 12 x 12 opaque pixels of one colour round a middle of 4 x 4 of another.
std::shared_ptr<Picture> framedPicture(std::uint32_t edge, std::uint32_t middle) {
    Surface pixels(12, 12, Surface::Kind::Opaque);
    for (int y = 0; y < 12; ++y) {
        for (int x = 0; x < 12; ++x) {
            const bool isMiddle = x >= 4 && x < 8 && y >= 4 && y < 8;
            pixels.pixels()[static_cast<std::size_t>((y * 12) + x)] = kOpaque | (isMiddle ? middle : edge);
        }
    }
    pixels.markDirty();
    return Picture::holding(pixels);
}

TEST_F(Rendering, NineSlicesOfOnePictureAtOneSizeShareOneCut) {
    const auto picture = framedPicture(kRed, kBlue);
    const auto skin = make<BitmapData>(picture);
    const auto row = [&](int y, double width) {
        const auto holder = root().add<Sprite>();
        // Each row has bitmap data of its own, but the clones share one picture, and the cuts are
        // counted on that picture.
        holder->add<Bitmap>(skin->clone())->setScale9Grid(Rect(4, 4, 4, 4));
        holder->setWidth(width);
        holder->setHeight(40);
        holder->setY(y);
        return holder;
    };
    // Across the middle of a row: a corner of 4 pixels on either side.
    const auto isRow = [&](int left, int y, int width) {
        // Samples both sides of each inner border and the first column beyond the picture, so a
        // shift by a single pixel is noticed.
        const int middle = y + 20;
        const int right = left + width;
        return std::array{pixel(left + 3, middle), pixel(left + 4, middle), pixel(right - 5, middle),
                          pixel(right - 4, middle),
                          pixel(right, middle)} == std::array{kRed, kBlue, kBlue, kRed, kBlack};
    };
    const auto first = row(0, 200);
    const auto second = row(50, 200);
    const auto third = row(100, 100);
    EXPECT_TRUE(isRow(0, 0, 200));
    EXPECT_TRUE(isRow(0, 50, 200));
    EXPECT_TRUE(isRow(0, 100, 100));
    // Three rows but two sizes, 200 x 40 and 100 x 40.
    EXPECT_EQ(picture->cutsInUse(), 2);

    third->setWidth(200);
    EXPECT_TRUE(isRow(0, 100, 200));
    // Now all three rows have one size, and the cut that nobody uses any more is let go.
    EXPECT_EQ(picture->cutsInUse(), 1);

    root().removeChild(first);
    second->setX(30);
    third->setX(60);
    EXPECT_TRUE(isRow(30, 50, 200));
    EXPECT_TRUE(isRow(60, 100, 200));
    // The cut outlives the row that first asked for it, and does not depend on where a row stands.
    EXPECT_EQ(picture->cutsInUse(), 1);

    // Written pixels are a picture of their own.
    third->getChildAt(0).as<Bitmap>()->bitmapData()->fillRect({0, 0, 12, 12}, kOpaque | kGreen);
    EXPECT_EQ(pixel(70, 120), kGreen);
    // Had the clones still shared pixels after the writing, this row would be green as well.
    EXPECT_TRUE(isRow(30, 50, 200));
}

TEST_F(Rendering, ANineSliceAtItsOwnSizeIsThePictureAsItIsWithoutACut) {
    const auto picture = framedPicture(kRed, kBlue);
    const auto skin = make<BitmapData>(picture);
    const auto holder = root().add<Sprite>();
    holder->setX(10);
    holder->add<Bitmap>(skin)->setScale9Grid(Rect(4, 4, 4, 4));
    EXPECT_THAT((std::array{pixel(9, 5), pixel(10, 3), pixel(14, 4), pixel(17, 7), pixel(18, 8),
                            pixel(21, 11), pixel(22, 11)}),
                testing::ElementsAre(kBlack, kRed, kBlue, kBlue, kRed, kRed, kBlack));
    // At 12 x 12 there is nothing to stretch, so the picture serves as it is.
    EXPECT_EQ(picture->cutsInUse(), 0);

    holder->setWidth(24);
    // At 24 pixels wide, the corners keep columns 10 to 13 and 30 to 33, and the middle fills 14
    // to 29.
    EXPECT_THAT(
        (std::array{pixel(13, 5), pixel(14, 5), pixel(29, 5), pixel(30, 5), pixel(33, 5), pixel(34, 5)}),
        testing::ElementsAre(kRed, kBlue, kBlue, kRed, kRed, kBlack));
    EXPECT_EQ(picture->cutsInUse(), 1);
}

TEST_F(Rendering, NewPicturesAreRasterisedAheadOnceEachAsPaintingWillAskForThem) {
    root().setWindowSize(1920, 1080);
    // Atomic, so the count stays right even if sources that may draw anywhere are called on other
    // threads.
    std::atomic<int> drawn = 0;
    const auto picture = [&](std::uint32_t color, bool drawsAnywhere) {
        auto made = std::make_shared<Picture>(10, 10, [&drawn, color](int width, int height) {
            ++drawn;
            Surface pixels(width, height, Surface::Kind::Opaque);
            std::ranges::fill(pixels.pixels(), kOpaque | color);
            pixels.markDirty();
            return pixels;
        });
        if (drawsAnywhere) {
            made->setDrawsAnywhere();
        }
        return make<BitmapData>(made);
    };
    // Shown as they are, as a nine-slice stretched, hidden, off the window, scrolled out of view, and with a
    // source that must draw where the client runs.
    root().add<Bitmap>(picture(kRed, true));
    const auto holder = root().add<Sprite>();
    holder->setY(20);
    holder->add<Bitmap>(picture(kGreen, true))->setScale9Grid(Rect(3, 3, 4, 4));
    holder->setWidth(60);
    root().add<Bitmap>(picture(kBlue, true))->setVisible(false);
    root().add<Bitmap>(picture(kBlue, true))->setX(5000);
    const auto list = root().add<Sprite>();
    list->setScrollRect(Rect(0, 0, 20, 20));
    list->add<Bitmap>(picture(kBlue, true))->setY(30);
    root().add<Bitmap>(picture(kWhite, false))->setY(40);
    const Point scale = root().deviceScale();
    const PixelBox window{0, 0, 1920, 1080};
    Bitmap::rasteriseNewAhead(root(), scale, window);
    // Only the plain red picture and the stretched green one qualify: one blue picture is hidden,
    // one is off the window, one lies at 30 in a list cut off at 20, and the white one may not be
    // drawn ahead.
    EXPECT_EQ(drawn, 2);

    // Painting finds what was drawn ahead, and draws only the rest.
    const auto at = [&](double x, double y) {
        return pixel(static_cast<int>(x * scale.x), static_cast<int>(y * scale.y));
    };
    EXPECT_THAT((std::array{at(5, 5), at(50, 25), at(5, 45)}), testing::ElementsAre(kRed, kGreen, kWhite));
    // Just the white picture was left to draw. Had the others been made ahead at a size that
    // painting does not ask for, they would be drawn here a second time.
    EXPECT_EQ(drawn, 3);
    Bitmap::rasteriseNewAhead(root(), scale, window);
    // Running it again must not repeat pictures already made.
    EXPECT_EQ(drawn, 3);
}

TEST_F(Rendering, PicturesGivenAfterThousandsThatHaveGoneAreStillRasterisedAhead) {
    root().setWindowSize(800, 480);
    // Bitmaps that were given pixels and went before any frame was drawn, as a run's earlier windows may:
    // each at once, or all together after the waiting list had long been full of them.
    for (const bool wentTogether : {false, true}) {
        SCOPED_TRACE(wentTogether ? "together" : "each at once");
        std::vector<Ref<Bitmap>> held;
        for (int i = 0; i < 5000; ++i) {
            // Unless it is held below, the bitmap goes at the end of this round, before any frame
            // is drawn.
            const auto made = make<Bitmap>(make<BitmapData>(2, 2, false, kOpaque));
            if (wentTogether) {
                held.push_back(made);
            }
        }
        held.clear();
        std::atomic<int> drawn = 0;
        const auto picture = [&drawn] {
            auto made = std::make_shared<Picture>(10, 10, [&drawn](int width, int height) {
                ++drawn;
                Surface pixels(width, height, Surface::Kind::Opaque);
                pixels.markDirty();
                return pixels;
            });
            made->setDrawsAnywhere();
            return make<BitmapData>(made);
        };
        root().add<Bitmap>(picture());
        root().add<Bitmap>(picture())->setY(20);
        Bitmap::rasteriseNewAhead(root(), root().deviceScale(), PixelBox{0, 0, 800, 480});
        // The two pictures that are shown must both be reached; a waiting list still filled with
        // bitmaps that have gone would leave them out.
        EXPECT_EQ(drawn, 2);
    }
}

TEST_F(Rendering, ANineSliceStretchedOneWayOrBothMixesNeighbouringPixelsAsABilinearFilter) {
    // Red and blue edges round a middle that goes from black to white.
    const auto skin = make<BitmapData>(4, 4, false, kOpaque);
    skin->fillRect({0, 0, 1, 4}, kRed);
    skin->fillRect({2, 0, 1, 4}, kWhite);
    skin->fillRect({3, 0, 1, 4}, kBlue);
    for (const double height : {4.0, 12.0}) {
        const auto holder = root().add<Sprite>();
        holder->setX(10);
        // The middle is columns 1 and 2, black and white. The grid covers the full height, so no
        // row is a corner.
        holder->add<Bitmap>(skin)->setScale9Grid(Rect(1, 0, 2, 4));
        holder->setWidth(10);
        holder->setHeight(height);
        const int row = static_cast<int>(height) - 1;
        EXPECT_EQ(pixel(10, row), kRed) << height;
        EXPECT_EQ(pixel(19, row), kBlue) << height;
        // Eight pixels show two source pixels. Pixel x reads the source at (x + 0.5) x 2 / 8 -
        // 0.5: for x = 3 that is 0.375, or 96 of 255, and beyond the centres of the two pixels the
        // value stays at 0 or 255.
        const int expected[] = {0, 0, 32, 96, 159, 223, 255, 255};
        for (int x = 0; x < 8; ++x) {
            EXPECT_NEAR(static_cast<int>(pixel(11 + x, row) & 0xFF), expected[x], 2) << height << " at " << x;
            // The columns do not vary downwards, so the first row has to match the last one,
            // whether the height was stretched or not.
            EXPECT_EQ(pixel(11 + x, row) & 0xFF, pixel(11 + x, 0) & 0xFF) << height << " at " << x;
        }
        root().removeChild(holder);
    }
    // So large that it is cut in tiles, which meet without a seam.
    const auto holder = root().add<Sprite>();
    holder->setX(10);
    holder->add<Bitmap>(skin)->setScale9Grid(Rect(1, 0, 2, 4));
    holder->setWidth(3000);
    holder->setHeight(1200);
    // With the slice starting at 10, tiles of 256 pixels meet at 266 and 522, and the samples are
    // densest there.
    for (const int x : {11, 200, 265, 266, 267, 268, 500, 521, 522, 523, 524, 700}) {
        // The same formula as above for a middle of 2998 pixels that starts at column 11.
        const double at = ((x - 11 + 0.5) * 2 / 2998) - 0.5;
        EXPECT_NEAR(static_cast<int>(pixel(x, 300) & 0xFF), 255 * std::clamp(at, 0.0, 1.0), 2) << x;
    }
}

TEST_F(Rendering, APictureShrunkFarShowsTheMeanOfItsPixelsInTheirPlaces) {
    const auto channels = [](std::uint32_t color) {
        return std::array{color >> 16 & 0xFF, color >> 8 & 0xFF, color & 0xFF};
    };
    // The odd size is shrunk by slightly more than eight, so device pixels do not cover whole
    // source pixels.
    for (const auto& [width, height] : {std::pair{800, 400}, std::pair{801, 401}}) {
        // Fine stripes on the left, red on the right.
        const auto picture = make<BitmapData>(width, height, false, kRed);
        for (int x = 0; x < 400; x += 2) {
            picture->fillRect({static_cast<double>(x), 0, 1, static_cast<double>(height)}, kOpaque | kWhite);
            picture->fillRect({static_cast<double>(x) + 1, 0, 1, static_cast<double>(height)},
                              kOpaque | kBlack);
        }
        const auto shown = root().add<Bitmap>(picture);
        shown->setWidth(100);
        shown->setHeight(50);
        for (const int x : {0, 20, 48}) {
            for (const std::uint32_t channel : channels(pixel(x, 25))) {
                // White and black stripes of equal width have a mean of half. Picking single
                // source pixels would give pure white or pure black.
                EXPECT_NEAR(channel, 0x80, 2) << width << " " << x;
            }
        }
        // Column 400 of the source lands at 50, so this is just past the stripes and must have
        // none of them mixed in.
        EXPECT_EQ(pixel(51, 25), kRed) << width;
        EXPECT_EQ(pixel(99, 49), kRed) << width;
        EXPECT_EQ(pixel(100, 25), kBlack) << width;
        root().removeChild(shown);
    }
}

TEST_F(Rendering, ASourceAPixelOffTheSizeAskedKeepsItsPixelsSharp) {
    // Stripes of one pixel, which any stretching would blend.
    const auto stripes = [](int width, int height) {
        Surface pixels(width, height, Surface::Kind::Opaque);
        for (int y = 0; y < height; ++y) {
            for (int x = 0; x < width; ++x) {
                pixels.pixels()[static_cast<std::size_t>((y * width) + x)] =
                    kOpaque | (x % 2 == 0 ? kRed : kBlue);
            }
        }
        pixels.markDirty();
        return pixels;
    };
    for (const int off : {-1, 1}) {
        const auto picture = Picture::deferred(
            20, 10, [&](int width, int height) { return stripes(width + off, height - off); });
        const auto pixels = picture->pixels().pixels();
        // Whatever size the source returns, the picture has the size that was asked for.
        ASSERT_EQ(pixels.size(), 200);
        EXPECT_EQ(pixels[0] & kWhite, kRed) << off;
        // An even column far from the start is still pure red; spreading 19 or 21 columns over 20
        // would have blended it by now.
        EXPECT_EQ(pixels[18] & kWhite, kRed) << off;
        EXPECT_EQ(pixels[(9 * 20) + 17] & kWhite, kBlue) << off;
        // The last column, and for a source a row short the last row, repeat what the source drew last.
        EXPECT_EQ(pixels[(9 * 20) + 19] & kWhite, off < 0 ? kRed : kBlue) << off;
    }
}

TEST_F(Rendering, VectorPicturesAndWhatIsDrawnFromThemStaySharp) {
    root().setWindowSize(3200, 1920);
    const auto picture = BitmapData::decode(asBytes(
        R"(<svg viewBox="0 0 10 10"><path fill="#f00" d="M0 0h5v10H0z"/><path fill="#00f" d="M5 0h5v10H5z"/></svg>)"));
    const auto copy = make<BitmapData>(10, 10, true, 0);
    copy->draw(*picture);
    root().add<Bitmap>(picture);
    root().add<Bitmap>(copy)->setY(20);
    for (const int y : {20, 100}) {
        // The window is four times the stage, so the border at 5 falls exactly between columns 19
        // and 20. A copy held at 10 x 10 pixels and then enlarged would be blurred there.
        EXPECT_EQ(pixel(19, y), kRed);
        EXPECT_EQ(pixel(20, y), kBlue);
    }
    // Reading a pixel still uses the bitmap's own 10 x 10 grid, whatever scale it is kept at.
    EXPECT_EQ(copy->getPixel32(5, 5), kOpaque | kBlue);
}

/// 10 x 8 pixels round a clear edge, as a figure's are, each of a colour a little apart from the one before,
/// so that every way of stretching them shows.
/// Shaded all over but for a clear border of one pixel.
Surface shadedPixels(int width, int height) {
    Surface pixels(width, height);
    const auto all = pixels.pixels();
    for (int y = 1; y < height - 1; ++y) {
        for (int x = 1; x < width - 1; ++x) {
            // The largest factor for 10 x 8 pixels is 68, and 68 x 0x020507 still fits in 24 bits,
            // so the alpha above it stays full.
            all[(y * width) + x] = kOpaque | static_cast<std::uint32_t>(((y * width) + x) * 0x020507);
        }
    }
    pixels.markDirty();
    return pixels;
}

Ref<BitmapData> shadedPicture() {
    return make<BitmapData>(Picture::holding(shadedPixels(10, 8)));
}

TEST_F(Rendering, AStretchedPictureMirroredIsTheMirrorOfTheOneThatIsNotAndSharesItsCopy) {
    root().setWindowSize(1920, 1080);
    // Stretched 2.4 times across, 9 pixels end within a pixel of the window, which a mirror must leave as
    // it is; 8 pixels stretched 2.25 times down end on one.
    const std::shared_ptr<Picture> picture = Picture::holding(shadedPixels(9, 8));
    const auto facing = root().add<Bitmap>(make<BitmapData>(picture));
    facing->move(10, 8);
    const auto mirrored = root().add<Bitmap>(make<BitmapData>(picture));
    struct Way {
        const char* name;
        bool acrossX;
        bool acrossY;
    };
    for (const auto& [name, acrossX, acrossY] :
         {Way{"across", true, false}, Way{"upside down", false, true}, Way{"both", true, true}}) {
        mirrored->setScaleX(acrossX ? -1 : 1);
        mirrored->setScaleY(acrossY ? -1 : 1);
        // A mirrored bitmap extends the other way from its position. Moving it by its own size, 9
        // across and 8 down, keeps it over the same area from (40, 8).
        mirrored->move(acrossX ? 49 : 40, acrossY ? 16 : 8);
        root().render();
        // The upright bitmap and the mirrored one are drawn from a single stretched copy,
        // whichever way the second one faces.
        EXPECT_EQ(picture->copiesKept(), 1U) << name;
        int differing = 0;
        for (int y = 0; y < 18; ++y) {
            for (int x = 0; x < 22; ++x) {
                // The area is 21.6 pixels wide and so touches 22 columns, 96 to 117; mirroring
                // swaps x with 21 - x within them.
                const int mirroredX = acrossX ? 96 + 21 - x : 96 + x;
                const int mirroredY = acrossY ? 18 + 17 - y : 18 + y;
                differing += pixel(24 + x, 18 + y) != pixel(mirroredX, mirroredY) ? 1 : 0;
            }
        }
        EXPECT_EQ(differing, 0) << name;
    }
}

TEST_F(Rendering, WhetherABranchShowsMoreWhenDrawnLarger) {
    const auto svg = asBytes(R"(<svg viewBox="0 0 10 10"><path fill="#f00" d="M0 0h5v10H0z"/></svg>)");
    const std::vector<std::pair<const char*, std::function<void(Sprite&)>>> cases{
        {"", [](Sprite& figure) { figure.add<Bitmap>(shadedPicture())->move(2, 3); }},
        {"", [](Sprite& figure) { figure.add<Bitmap>(shadedPicture())->setScale(2); }},
        {"", [](Sprite& figure) { box<Shape>(figure, {0, 0, 5, 5})->setVisible(false); }},
        {"between pixels", [](Sprite& figure) { figure.add<Bitmap>(shadedPicture())->move(2.5, 3); }},
        {"shrunk", [](Sprite& figure) { figure.add<Bitmap>(shadedPicture())->setScaleY(0.5); }},
        {"turned", [](Sprite& figure) { figure.add<Bitmap>(shadedPicture())->setRotation(30); }},
        {"a nine-slice",
         [](Sprite& figure) { figure.add<Bitmap>(shadedPicture())->setScale9Grid(Rect(2, 2, 6, 6)); }},
        {"filtered", [](Sprite& figure) { figure.add<Bitmap>(shadedPicture())->setFilters({GlowFilter{}}); }},
        {"a vector", [](Sprite& figure) { box<Shape>(figure, {0, 0, 5, 5}); }},
        {"a finer source", [&](Sprite& figure) { figure.add<Bitmap>(BitmapData::decode(svg)); }},
        {"words", [](Sprite& figure) { figure.add<TextField>()->setText("字"); }},
    };
    for (const auto& [reason, build] : cases) {
        const auto figure = make<Sprite>();
        build(*figure->add<Sprite>());
        // An empty reason marks the cases that gain nothing from a larger drawing; otherwise its
        // text says why they do. The translation is by whole pixels, so it gives no reason of its
        // own.
        EXPECT_EQ(Renderer::showsMoreWhenLarger(*figure, Matrix::translation(1, 1)), *reason != 0) << reason;
    }
    const auto figure = make<Sprite>();
    figure->add<Bitmap>(shadedPicture());
    // The same plain picture gains from a larger drawing once the matrix itself puts it between
    // pixels.
    EXPECT_TRUE(Renderer::showsMoreWhenLarger(*figure, Matrix::translation(0.5, 0))) << "between pixels";
}

TEST_F(Rendering, AnAnimationFrameOfPlainPicturesShowsWhatASharpOneShowsAndLetsGoOfItsCopy) {
    root().setWindowSize(1920, 1080);
    const auto figure = make<Sprite>();
    figure->add<Bitmap>(shadedPicture())->move(5, 4);
    const auto sharp = make<BitmapData>(16, 16, true, 0);
    // The sharp drawing is the yardstick that the animation frames are compared with below.
    sharp->draw(*figure);
    std::vector<Ref<Bitmap>> frames;
    for (int index = 0; index < 3; ++index) {
        const auto frame = make<BitmapData>(16, 16, true, 0);
        frame->drawAnimationFrame(*figure, {});
        frames.push_back(root().add<Bitmap>(frame));
        // A step of 40 is 96 device pixels, a whole number, so each frame meets the pixel grid
        // just as the sharp one does at 0.
        frames.back()->move(40 * (index + 1), 0);
    }
    root().add<Bitmap>(sharp);
    int farthest = 0;
    for (int y = 0; y < 36; ++y) {
        for (int x = 0; x < 38; ++x) {
            for (const int shift : {0, 8, 16}) {
                const auto channel = [&](std::uint32_t color) {
                    return static_cast<int>((color >> shift) & 0xFF);
                };
                farthest = std::max(farthest, std::abs(channel(pixel(96 + x, y)) - channel(pixel(x, y))));
            }
        }
    }
    EXPECT_LE(farthest, 2) << "levels of 255";
    // The three frames have a stretched copy each, and the sharp bitmap is not counted among them.
    EXPECT_EQ(Picture::briefPicturesWithCopies(), 3U);

    frames[0]->setVisible(false);
    frames[1]->setX(300);
    root().render();
    EXPECT_EQ(Picture::briefPicturesWithCopies(), 3U) << "kept for one frame unpainted";
    frames[2]->setX(400);
    root().render();
    // The hidden frame has now gone unpainted for a second time and has lost its copy, while the
    // two that are shown keep theirs.
    EXPECT_EQ(Picture::briefPicturesWithCopies(), 2U);

    // Drawn from vectors, a frame stays sharp.
    const auto vectors = make<Sprite>();
    box<Shape>(*vectors, {0, 0, 5, 10}, kRed);
    box<Shape>(*vectors, {5, 0, 5, 10}, kBlue);
    const auto frame = make<BitmapData>(10, 10, true, 0);
    frame->drawAnimationFrame(*vectors, {});
    root().add<Bitmap>(frame)->move(0, 100);
    // The border at 5 is exactly 12 device pixels from the left, so a blend at either column would
    // mean that the frame was stretched.
    EXPECT_EQ(pixel(11, 240), kRed);
    EXPECT_EQ(pixel(12, 240), kBlue);
}

TEST_F(Rendering, APictureKeptForClonesLetsGoOfItsScaledCopyOnceNoCloneIsLeft) {
    root().setWindowSize(1920, 1080);
    int drawn = 0;
    const auto source = [&](int width, int height) {
        // Counts each time the source has to draw, and so each time that the scaled copy had been
        // let go.
        ++drawn;
        return make<BitmapData>(width, height, false, kBlue);
    };
    auto store = BitmapData::fromSource(10, 10, source);
    store->setKeptForClones();
    // Over the pictures, so that every frame paints them again.
    const auto ticker = box(root(), {0, 0, 1, 1});
    const auto frames = [&](int count) {
        for (int index = 0; index < count; ++index) {
            ticker->setX(index % 2);
            root().render();
        }
    };
    auto shown = root().add<Bitmap>(store->clone());
    frames(1);
    EXPECT_EQ(drawn, 1);

    // Kept aside, as a closed window keeps its parts, and put together again at once, as a list is.
    root().removeChild(shown);
    frames(60);
    root().addChild(shown);
    shown->removeFromParent();
    shown = root().add<Bitmap>(store->clone());
    frames(60);
    // Neither sixty frames off the stage nor changing one clone for another between two frames
    // lost the copy, since the earlier clone still existed when the next was made.
    EXPECT_EQ(drawn, 1);

    shown->removeFromParent();
    // The variable holds the bitmap and through it the last clone, so taking it off the stage is
    // not enough.
    shown = nullptr;
    frames(60);
    shown = root().add<Bitmap>(store->clone());
    frames(1);
    // With no clone left for sixty frames the copy went, though the store itself was still there,
    // and the new clone needed a fresh one.
    EXPECT_EQ(drawn, 2);
    EXPECT_EQ(pixel(20, 20), kBlue);

    // Clones that outlive their store hold the picture as their own.
    store = nullptr;
    frames(60);
    EXPECT_EQ(drawn, 2);
}

/// How far apart two pictures of the same size are, in levels of 255 of any channel.
struct Apart {
    int farthest = 0;
    double mean = 0;
};

Apart howFarApart(std::span<const std::uint32_t> one, std::span<const std::uint32_t> other) {
    Apart apart;
    double sum = 0;
    // Both spans must have the same length and not be empty: the second is read at each index of
    // the first, and the mean divides by the number of pixels.
    for (std::size_t index = 0; index < one.size(); ++index) {
        // The three shifts take blue, green and red; alpha is left out.
        for (const int shift : {0, 8, 16}) {
            const auto channel = [&](std::uint32_t color) {
                return static_cast<int>((color >> shift) & 0xFF);
            };
            const int distance = std::abs(channel(one[index]) - channel(other[index]));
            apart.farthest = std::max(apart.farthest, distance);
            sum += distance;
        }
    }
    apart.mean = sum / (3.0 * static_cast<double>(one.size()));
    return apart;
}

/// Frames begun until a picture in parts has let go of the pixels that it held whole.
void letGoOfWholePixels() {
    // Stands for fifty frames passing. A single call does not drop the pixels, as the test below
    // checks.
    for (int frame = 0; frame < 50; ++frame) {
        Picture::letGoOfWholePictures();
    }
}

TEST_F(Rendering, ALargeJpegPictureIsDecodedAPartAtATimeAsItIsShown) {
    const Bytes file =
        AppFolder(appFolder()).read("assets/mapAssets/scene/101/frontBG0.jpg").value_or(Bytes());
    const std::shared_ptr<Picture> inParts = decodePictureFile(file);
    const int width = inParts->width();
    const int height = inParts->height();
    // Guards the rest of the test: the picture has to be a large one, or it would not be decoded
    // in parts.
    ASSERT_GT(width * height, 1'000'000);
    // Decoded whole, so that a damaged file fails at once, and held so for a while.
    const Bytes wholeFile = encodePngFile(inParts->pixels());
    Picture::letGoOfWholePictures();
    EXPECT_TRUE(inParts->holdsAllPixels());
    letGoOfWholePixels();
    EXPECT_FALSE(inParts->holdsAllPixels());
    // Every pixel as the file decoded whole gives it.
    const Ref<BitmapData> whole = BitmapData::decode(wholeFile);
    const auto inPartsData = make<BitmapData>(inParts);
    // Steps of 13 and 11 share no factor with parts of 256 x 64, so the samples fall at ever
    // different places within them.
    for (int y = 0; y < height; y += 13) {
        for (int x = 0; x < width; x += 11) {
            ASSERT_EQ(inPartsData->getPixel32(x, y), whole->getPixel32(x, y)) << x << ", " << y;
        }
    }
    // The last pixel of the picture, and pixels on both sides of a corner where parts meet: 255
    // and 63 end the first part, 256 and 64 begin the one diagonally next to it.
    for (const auto& [x, y] : {std::pair(width - 1, height - 1), {255, 63}, {256, 64}, {1279, 1087}}) {
        EXPECT_EQ(inPartsData->getPixel32(x, y), whole->getPixel32(x, y)) << x << ", " << y;
    }
    // Reading thousands of single pixels must not have brought the whole picture back.
    EXPECT_FALSE(inParts->holdsAllPixels());

    // Stretched for a large window, it shows what the whole picture shows, and keeps only what is in view.
    const std::shared_ptr<Picture> inView = decodePictureFile(file);
    letGoOfWholePixels();
    const auto inViewData = make<BitmapData>(inView);
    root().setWindowSize(1920, 1080);
    const auto shown = root().add<Bitmap>(inViewData);
    shown->move(-300, -200);
    root().render();
    // Copied out, because the next render draws into the frame again.
    const std::vector<std::uint32_t> fromParts(root().frame().pixels().begin(),
                                               root().frame().pixels().end());
    // The product is taken in 64 bits. With less than a quarter decoded, the parts out of view
    // cannot have been kept.
    EXPECT_LT(inView->pixelsInParts(), std::int64_t{width} * height / 4);
    EXPECT_FALSE(inView->holdsAllPixels());
    shown->setBitmapData(whole);
    root().render();
    // The filter's rounding depends a little on where its source begins.
    EXPECT_LE(howFarApart(root().frame().pixels(), fromParts).farthest, 2) << "levels of 255";

    // At the stage's own size, it is copied from its parts.
    root().setWindowSize(800, 480);
    shown->setBitmapData(inViewData);
    root().render();
    const std::vector<std::uint32_t> atOwnSize(root().frame().pixels().begin(),
                                               root().frame().pixels().end());
    shown->setBitmapData(whole);
    root().render();
    // Without stretching no filter is involved, so the two frames have to agree exactly.
    EXPECT_TRUE(std::ranges::equal(root().frame().pixels(), atOwnSize));

    // Shown shrunk, it is decoded smaller, never whole, and looks much as the whole picture shrunk does.
    shown->setBitmapData(inViewData);
    shown->move(0, 0);
    shown->setScale(0.2);
    root().render();
    EXPECT_FALSE(inView->holdsAllPixels());
    const std::vector<std::uint32_t> shrunk(root().frame().pixels().begin(), root().frame().pixels().end());
    shown->setBitmapData(whole);
    root().render();
    const int shownWidth = width / 5;
    std::vector<std::uint32_t> wholeRows;
    std::vector<std::uint32_t> shrunkRows;
    for (int y = 0; y < height / 5; ++y) {
        // Takes just the columns that the shrunk picture covers, from rows 800 pixels wide; the
        // black stage beside it would pull the mean down.
        const auto row = root().frame().pixels().subspan(static_cast<std::size_t>(y) * 800, shownWidth);
        wholeRows.insert(wholeRows.end(), row.begin(), row.end());
        shrunkRows.insert(shrunkRows.end(), shrunk.begin() + (y * 800),
                          shrunk.begin() + (y * 800) + shownWidth);
    }
    // The mean is judged here and not the farthest pixel, since two ways of shrinking may differ
    // clearly at a sharp edge and still look alike.
    EXPECT_LE(howFarApart(wholeRows, shrunkRows).mean, 4) << "levels of 255";
    shown->setScale(1);

    // Parts not painted from for a while are let go, and what asks for all the pixels has them for a while.
    shown->setBitmapData(inViewData);
    shown->move(-300, -200);
    const auto moving = box(root(), {0, 0, 4, 4});
    for (int frame = 0; frame < 60; ++frame) {
        moving->setX(frame % 2);
        root().render();
    }
    // The moving box touches about (300, 200) in the picture, which lies in one part, columns 256
    // to 511 and rows 192 to 255. The parts that were no longer painted from have gone.
    EXPECT_EQ(inView->pixelsInParts(), 256 * 64) << "the part under what moves";
    // Encoding needs all the pixels at once, so it decodes the picture whole, and those pixels go
    // again after a while.
    EXPECT_EQ(inViewData->encodePng(), wholeFile);
    EXPECT_TRUE(inView->holdsAllPixels());
    letGoOfWholePixels();
    EXPECT_FALSE(inView->holdsAllPixels());
}

TEST_F(Rendering, AbsurdValuesLeaveTheRestOfTheFrameAlone) {
    // Zero, almost nothing, a large negative and a number beyond any pixel range go into line
    // widths, grids, scales, filters and sizes alike.
    for (const double value : {0.0, 1e-300, -1e5, 1e300}) {
        const auto odd = root().add<Sprite>();
        odd->graphics().lineStyle(value, kRed).beginFill(kRed).drawCircle(0, 0, 10);
        odd->add<Bitmap>(make<BitmapData>(3, 3))->setRotation(30);
        odd->add<Bitmap>(make<BitmapData>(3, 3))->setScale9Grid(Rect(value, 1, value, 1));
        odd->add<Bitmap>(make<BitmapData>(0, 0))->setScale9Grid(Rect());
        odd->setScale(value);
        odd->setFilters({GlowFilter{.blurX = value, .strength = value}});
        box(root(), {value, 0, value, 10})->setRotation(10);
    }
    // Added last, so it lies above the odd ones and is painted after them. A cairo context that
    // has met an error draws nothing more, so one bad value that reached it could lose this box
    // too.
    box(root(), {0, 0, 10, 10}, kGreen);
    EXPECT_EQ(pixel(5, 5), kGreen);
}

TEST_F(Rendering, VectorsFillAndOutline) {
    root().setWindowSize(1920, 1080);
    root().setColor(0x203040);
    const auto plate = root().add<Shape>();
    plate->graphics()
        .beginGradientFill(GradientType::LINEAR, {{kRed, 1, 64}, {kBlue, 1, 192}}, {0, 0, 200, 100})
        .lineStyle(2, kWhite)
        .drawRoundRect(0, 0, 200, 100, 40)
        .endFill()
        .moveTo(0, 120)
        .curveTo(100, 200, 200, 120);
    plate->move(100, 100);
    // The outline of width 2 adds one pixel on each side. The curve's control point is at 200, but
    // its lowest point is 160, so the bounds end at 161 and not at 201.
    EXPECT_EQ(plate->localBounds(), Rect(-1, -1, 202, 162));
    // The colours run between stops 64 and 192 of 255, about 50 and 151 of the 200 pixels. This
    // sample is at about 17 and the next at about 192, where the end colours are still pure.
    EXPECT_EQ(pixel(280, 330), kRed);
    EXPECT_EQ(pixel(700, 330), kBlue);
    EXPECT_EQ(pixel(480, 225), kWhite);
    // Stage point (200, 260), the curve's lowest point in the middle of the plate.
    EXPECT_EQ(pixel(480, 585), kWhite);
    EXPECT_EQ(pixel(242, 227), 0x203040U) << "the corner is round";
}

} // namespace
} // namespace korivan::test
