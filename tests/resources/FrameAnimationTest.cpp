/*
 * Tests lists of animation frames, built from binary records, a bitmap or a vector clip, and the
 * player that shows them. The player counts itself into its list and moves on as the fixture
 * advances time, looping over a range or ending with a callback and an END event. The render tests
 * put frames on the stage directly, where copies scaled for the window are made and must be
 * dropped once a frame is no longer shown.
 */
#include "display/Bitmap.hpp"
#include "display/MovieClip.hpp"
#include "display/Shape.hpp"
#include "display/Stage.hpp"
#include "display/art/ArtPackage.hpp"
#include "display/art/SymbolSpace.hpp"
#include "display/render/Picture.hpp"
#include "resources/BitmapMovieClip.hpp"
#include "resources/MovieClipData.hpp"
#include "resources/ResourceTest.hpp"

namespace korivan::test {
namespace {

using testing::ElementsAre;

Bytes recordOf(std::initializer_list<std::int64_t> words) {
    ByteWriter writer;
    for (const std::int64_t word : words) {
        writer.write32(word);
    }
    return writer.take();
}

class FrameAnimation : public ResourceTest {
public:
    // The result has one entry more than steps, since the frame shown before the first step comes
    // first.
    std::vector<int> framesShown(int steps) {
        std::vector<int> frames{player_->currentFrame()};
        for (int i = 0; i < steps; ++i) {
            advanceFrames();
            frames.push_back(player_->currentFrame());
        }
        return frames;
    }

    Ref<BitmapMovieClip> player_ = make<BitmapMovieClip>();
};

TEST_F(FrameAnimation, RecordsGiveFramesWithTheirOffsetsAndEmptySlots) {
    const Bytes content = {0, 0,    0,    0x62, 0, 0, 0,    0x5A, 0, 0,    0, 2, 0, 0, 0,    1,    0,    0,
                           0, 8,    0xFF, 0xFF, 0, 0, 0x80, 0,    0, 0xFF, 0, 0, 0, 0, 0,    0,    0,    0,
                           0, 0,    0,    0,    0, 0, 0,    0,    0, 0,    0, 0, 0, 0, 0,    0x61, 0,    0,
                           0, 0x58, 0,    0,    0, 1, 0,    0,    0, 1,    0, 0, 0, 4, 0xFF, 0,    0xFF, 0};
    player_->setSource(ByteView(content));
    EXPECT_EQ(player_->totalFrames, 3);
    EXPECT_EQ(player_->bitmapData()->getPixel32(0, 0), 0xFFFF0000);
    EXPECT_EQ(player_->bitmapData()->getPixel32(1, 0), 0x800000FF);
    EXPECT_EQ(player_->bitmap()->position(), Point(-2, -10));
    player_->gotoAndStop(2);
    EXPECT_FALSE(player_->bitmapData());
    // A number past the end lands on the last frame, here 3.
    player_->gotoAndStop(9);
    EXPECT_EQ(player_->bitmapData()->getPixel32(0, 0), 0xFF00FF00);
    EXPECT_EQ(player_->getMaxY(), 12);

    // No bytes at all give an empty list at frame 0, not a FormatError.
    EXPECT_EQ(MovieClipData::fromFrameRecords({})->currentFrame(), 0);
    EXPECT_EQ(MovieClipData::fromFrameRecords(recordOf({0, 0, 1, 1, 8, 1, 2, 0, 0, 0, 0, 0}))->currentFrame(),
              2)
        << "surplus pixel bytes are skipped";
}

TEST_F(FrameAnimation, FramesFromRecordsKeepTheirStretchedCopiesOnlyWhileShown) {
    Stage& stage = Stage::getInstance();
    stage.setWindowSize(1920, 1080);
    const auto list = MovieClipData::fromFrameRecords(animation(3).records());
    const auto shown = stage.add<Bitmap>(list->frame(3)->bitmapData);
    stage.render();
    EXPECT_EQ(Picture::briefPicturesWithCopies(), 1U);
    shown->setBitmapData(list->frame(2)->bitmapData);
    stage.render();
    // The count is taken after a second render with a change in it, when frame 3 is no longer in
    // the scene.
    shown->setY(10);
    stage.render();
    EXPECT_EQ(Picture::briefPicturesWithCopies(), 1U) << "the second frame's alone";
}

TEST_F(FrameAnimation, MalformedRecordsFailBeforeAnythingIsAllocated) {
    // Multiplied in 32 bits, the two 0x7FFFFFFF of the last case would wrap round to 1 and look
    // small, so limits have to be checked on wider numbers.
    const Bytes cases[] = {recordOf({0, 0, 1}),
                           recordOf({0, 0, 1, 1, -4}),
                           recordOf({0, 0, 1, 1, 8, 0}),
                           recordOf({0, 0, 2, 1, 4, 0}),
                           recordOf({0, 0, -1, 1, 0}),
                           recordOf({0, 0, 8000, 8000, 4, 0}),
                           recordOf({0, 0, 0x7FFFFFFF, 0x7FFFFFFF, 4, 0})};
    for (const Bytes& content : cases) {
        EXPECT_THROW(MovieClipData::fromFrameRecords(content), FormatError);
    }
}

TEST_F(FrameAnimation, RangesLoopAndAMovieLeavesItsTailOut) {
    player_->isMovie = true;
    player_->setSource(ByteView(animation(6).records()));
    player_->gotoAndPlay(2);
    // As a movie, six frames loop over the first three: 3 is followed by 1.
    EXPECT_THAT(framesShown(3), ElementsAre(2, 3, 1, 2));
    // 9 is held to the last frame, 6. That lies outside 4 to 5, so the next step goes to 4.
    player_->gotoAndPlay(9, true, 4, 5);
    EXPECT_THAT(framesShown(3), ElementsAre(6, 4, 5, 4));
    // An unknown label keeps the frame and the range, so the run goes from 4 to 5 and, no longer
    // looping, stays there.
    player_->gotoAndPlay("no such label", false);
    EXPECT_THAT(framesShown(3), ElementsAre(4, 5, 5, 5)) << "only the loop flag changes";
}

TEST_F(FrameAnimation, ARunEndsOneStepAfterItsLastFrameWithTheFunctionFirst) {
    player_->setSource(ByteView(animation(3).records()));
    player_->setDelay(100);
    record(*player_, BitmapMovieClip::END, [](NoPayload) { return "end"; });
    player_->gotoAndPlay(1, false, {}, {}, {player_, [this] { heard.emplace_back("function"); }});
    // Steps come at 100 and 200, so frame 3 stands at 250. The end is told by the step at 300, the
    // function before the event.
    advance(250);
    EXPECT_EQ(player_->currentFrame(), 3);
    EXPECT_TRUE(heard.empty());
    advance(1000);
    EXPECT_THAT(heard, ElementsAre("function", "end"));
}

TEST_F(FrameAnimation, PlayersCountThemselvesIntoTheirList) {
    const auto first = MovieClipData::fromFrameRecords(animation(2).records());
    const auto second = MovieClipData::fromBitmap(make<BitmapData>(2, 2));
    player_->setMovieClipData(first);
    // Setting the list it already has must leave the count at 1, neither doubled nor dropped.
    player_->setMovieClipData(player_->movieClipData());
    EXPECT_EQ(first->registered, 1);
    player_->setMovieClipData(second);
    EXPECT_EQ(first->registered, 0);
    player_->dispose();
    EXPECT_EQ(second->registered, 0);

    // After dispose() the player can take a list again, and destroying it without another
    // dispose() also counts it out.
    player_->setMovieClipData(first);
    EXPECT_EQ(player_->numChildren(), 1);
    player_.reset();
    EXPECT_EQ(first->registered, 0);
}

TEST_F(FrameAnimation, AVectorClipIsDrawnRoundItsRegistrationPoint) {
    const auto art = make<ArtPackage>(
        package("<root><frame/><frame label='hit'>" + square(8, "x='96' y='70'") + "</frame></root>"));
    player_->setSource(art->createRoot(SymbolSpace::getInstance()));
    EXPECT_FALSE(player_->bitmapData());
    player_->gotoAndStop("hit");
    // 96 - 100 = -4 and 70 - 100 = -30, so the position is measured from a registration point at
    // 100, 100.
    EXPECT_EQ(player_->bitmap()->position(), Point(-4, -30));
    EXPECT_EQ(player_->bitmapData()->getPixel32(7, 7), 0xFFFF0000);
}

TEST_F(FrameAnimation, ASharpFrameIsDrawnAgainFromItsClipWhenShownAndKeepsOnlyItsOwnPixelsMeanwhile) {
    Stage& stage = Stage::getInstance();
    stage.setWindowSize(1920, 1080);
    const auto halves = [](std::uint32_t left, std::uint32_t right) {
        const auto shape = make<Shape>();
        shape->graphics().fillRect({0, 0, 5, 10}, left);
        shape->graphics().fillRect({5, 0, 5, 10}, right);
        return shape;
    };
    constexpr std::uint32_t kRed = 0xFF0000;
    constexpr std::uint32_t kBlue = 0x0000FF;
    const auto clip = make<MovieClip>();
    clip->setFrames({{.children = {halves(kRed, kBlue)}}, {.children = {halves(kBlue, kRed)}}});
    const auto list = MovieClipData::lazilyFromClip(clip);
    const auto first = stage.add<Bitmap>(list->frame(1)->bitmapData);
    stage.add<Bitmap>(list->frame(2)->bitmapData)->setY(20);
    // Takes window pixels. The colours meet at x 5 on the stage and between pixels 11 and 12 in
    // the window, so the scale is 12 / 5 = 2.4. The second bitmap, at y 20, begins at row 48, and
    // row 55 lies inside it.
    const auto shown = [&](int x, int y) {
        stage.render();
        return stage.frame().pixels()[(y * stage.frame().width()) + x] & 0xFFFFFFU;
    };
    // Each at the window's scale from its own frame of the clip, which has since gone on to the second.
    EXPECT_THAT((std::array{shown(11, 10), shown(12, 10), shown(11, 55), shown(12, 55)}),
                ElementsAre(kRed, kBlue, kBlue, kRed));
    EXPECT_EQ(Picture::briefPicturesWithCopies(), 2U);

    // Nothing is kept for a frame once it is no longer shown.
    const auto elsewhere = stage.add<Shape>();
    elsewhere->graphics().fillRect({0, 0, 10, 10}, kRed);
    elsewhere->move(600, 400);
    first->setVisible(false);
    stage.render();
    // Moving a shape far from both bitmaps gives the further renders something to draw, after
    // which the hidden frame's copy must be gone while the second frame's stays.
    for (const double x : {620, 640}) {
        elsewhere->setX(x);
        stage.render();
    }
    EXPECT_EQ(Picture::briefPicturesWithCopies(), 1U);
    first->setVisible(true);
    EXPECT_THAT((std::array{shown(11, 10), shown(12, 10)}), ElementsAre(kRed, kBlue));
    EXPECT_EQ(Picture::briefPicturesWithCopies(), 2U);
    EXPECT_EQ(list->frame(1)->bitmapData->getPixel32(2, 2), 0xFFFF0000) << "its own pixels take the taps";
}

} // namespace
} // namespace korivan::test
