/*
 * Checks the display tree without looking at pixels: the order and parents of children, sizes and
 * coordinates, arrival and departure events, and clips that change their children by frame. Trees
 * are built from named sprites, so a container's order can be compared as one string. Tests that
 * need a stage add their branch to the shared root, and frames are moved on by hand, so a clip or
 * a frame listener advances only when the test says so.
 */
#include "display/DisplayTest.hpp"

#include "display/MovieClip.hpp"

#include <cmath>

namespace korivan::test {
namespace {

using testing::ElementsAre;
using DisplayTree = DisplayTest;
using ClipTimeline = DisplayTest;

// Names are joined without a separator, so the strings below are clear only while each name is a
// single letter.
std::string names(const DisplayObjectContainer& container) {
    std::string joined;
    for (const auto& child : container.children()) {
        joined += child->name();
    }
    return joined;
}

Ref<Sprite> named(const std::string& name) {
    auto sprite = make<Sprite>();
    sprite->setName(name);
    return sprite;
}

TEST_F(DisplayTree, ChildrenAreReorderedAndMovedBetweenParents) {
    const auto parent = make<Sprite>();
    for (const char* name : {"a", "b", "c", "d"}) {
        parent->addChild(named(name));
    }
    // Adding a child again moves it to the end: abcd becomes bcda.
    parent->addChild(parent->child("a"));
    EXPECT_EQ(names(*parent), "bcda");
    parent->setChildIndex(parent->child("d"), 0);
    // With d put first the order is dbca; swapping places 1 and 3 gives dacb.
    parent->swapChildrenAt(1, 3);
    EXPECT_EQ(names(*parent), "dacb");

    parent->child<Sprite>("a")->addChild(parent->child("b"));
    EXPECT_EQ(names(*parent), "dac");
    // The search by child name stops at direct children; b now lies one level deeper.
    EXPECT_FALSE(parent->getChildByName("b"));
    EXPECT_TRUE(parent->contains(parent->getDescendantByName("b")));

    EXPECT_THROW(parent->getChildAt(3), std::out_of_range);
    EXPECT_THROW(parent->addChildAt(named("e"), -1), std::out_of_range);
    EXPECT_THROW(parent->child<Bitmap>("a"), std::invalid_argument);
    // The parent would become its own descendant.
    EXPECT_THROW(parent->child<Sprite>("a")->addChild(parent), std::invalid_argument);
}

TEST_F(DisplayTree, SizeIsReadFromContentAndWrittenAsScale) {
    const auto group = make<Sprite>();
    group->setWidth(50);
    EXPECT_EQ(group->scaleX(), 1) << "nothing to scale yet";

    box(*group, {10, 10, 20, 10});
    const auto hidden = box(*group, {40, 10, 10, 30});
    hidden->setVisible(false);
    EXPECT_EQ(group->localBounds(), Rect(10, 10, 40, 30));
    hidden->setX(80);
    // Hidden children count: the content now runs from 10 to 90.
    EXPECT_EQ(group->width(), 80);

    group->setScaleX(-1);
    group->setWidth(0);
    group->setWidth(160);
    // A width of 0 makes the scale 0, yet the mirroring is remembered: 160 / 80 gives 2, and the
    // sign comes back.
    EXPECT_EQ(group->scaleX(), -2);
    group->setX(NAN);
    EXPECT_EQ(group->x(), 0);

    group->setRotation(450);
    EXPECT_EQ(group->rotation(), 90);
    EXPECT_EQ(group->height(), 160);
    // Turned by 90 degrees, the width on screen is the content's height of 30, so 60 is reached
    // through scaleY.
    group->setWidth(60);
    EXPECT_EQ(group->scaleY(), 2);
}

TEST_F(DisplayTree, PointsAndBoundsConvertThroughEveryAncestor) {
    const auto outer = root().add<Sprite>();
    outer->move(100, 50);
    outer->setScale(2);
    const auto inner = box(*outer, {10, 0, 20, 10});
    inner->setRotation(90);
    const auto other = box(root(), {100, 0, 5, 5});

    // (20, 0) turns to (0, 20), moves to (10, 20), doubles to (20, 40) and ends at (120, 90).
    EXPECT_EQ(inner->localToGlobal({20, 0}), Point(120, 90));
    EXPECT_EQ(inner->globalToLocal({120, 90}), Point(20, 0));
    EXPECT_EQ(inner->getBounds(*outer), Rect(0, 0, 10, 20));
    EXPECT_EQ(inner->getBounds(*other), Rect(0, 50, 20, 40));

    outer->setScrollRect(Rect(0, 5, 30, 30));
    // Scrolling by 5 lifts the content by 10 at scale 2, while the object's own place stays.
    EXPECT_EQ(inner->localToGlobal(), Point(120, 40));
    EXPECT_EQ(outer->stageBounds(), Rect(100, 50, 60, 60));
}

TEST_F(DisplayTree, ABranchIsToldOnceOfEachArrivalAndDeparture) {
    std::vector<std::string> heard;
    const auto window = named("window");
    const auto button = window->add<Sprite>();
    button->addEventListener(DisplayObject::ADDED_TO_STAGE, button, [&] { heard.emplace_back("button on"); });
    // A branch must still see its stage while it is told of leaving it.
    button->addEventListener(DisplayObject::REMOVED_FROM_STAGE, button,
                             [&] { heard.emplace_back(button->stage() ? "button off" : "too late"); });
    // The window removes itself again in the midst of its removal, which must not repeat the
    // departure.
    window->addEventListener(DisplayObject::REMOVED_FROM_STAGE, window, [&] { window->removeFromParent(); });
    root().addEventListener(DisplayObject::REMOVED, window, [&](const HierarchyEvent& event) {
        heard.push_back(event.targetAs<Sprite>()->name());
    });

    for (int round = 0; round < 2; ++round) {
        heard.clear();
        root().addChild(window);
        // Adding it where it already is must announce nothing.
        root().addChild(window);
        root().removeChild(window);
        EXPECT_THAT(heard, ElementsAre("button on", "window", "button off"));
        EXPECT_FALSE(button->isOnStage());
    }
}

TEST_F(DisplayTree, FramesReachListenersOffTheStageWithoutOwningThem) {
    int frames = 0;
    auto sprite = make<Sprite>();
    const auto count = [&] { ++frames; };
    const auto handle = sprite->addEventListener(DisplayObject::ENTER_FRAME, sprite, count);
    advanceFrames(2);
    sprite->removeEventListener(DisplayObject::ENTER_FRAME, handle);
    advanceFrames(2);
    sprite->addEventListener(DisplayObject::ENTER_FRAME, sprite, count);
    advanceFrames(1);
    sprite.reset();
    advanceFrames(1);
    // Two frames heard before the listener was removed and one after it was added again; the
    // sprite's end stops the rest.
    EXPECT_EQ(frames, 3);
}

TEST_F(ClipTimeline, PlaysLoopsAndStopsAtLabels) {
    const auto plate = named("p");
    const auto clip = make<MovieClip>();
    clip->setFrames({{.label = "idle", .children = {plate, named("1")}},
                     {.children = {named("2"), plate}},
                     {.label = "done"}});
    clip->addChild(named("x"));
    // The child added by hand stays above those that the frames bring.
    EXPECT_EQ(names(*clip), "p1x");

    advanceFrames(1);
    EXPECT_EQ(names(*clip), "2px");
    EXPECT_EQ(clip->currentLabel(), "idle");
    EXPECT_EQ(clip->currentFrameLabel(), std::nullopt);
    advanceFrames(2);
    // From frame 2 the clip goes to 3 and round to 1.
    EXPECT_EQ(clip->currentFrame(), 1);

    clip->gotoAndStop("done");
    advanceFrames(2);
    EXPECT_EQ(names(*clip), "x");
    clip->gotoAndStop("unknown");
    EXPECT_EQ(clip->currentFrame(), 3);
    clip->gotoAndStop(-4);
    EXPECT_EQ(clip->currentFrame(), 1);
}

TEST_F(ClipTimeline, AScriptMayStopItsClipAndDropIt) {
    const Weak<MovieClip> clip = root().add<MovieClip>();
    clip->setFrames(std::vector<MovieClip::Frame>(3));
    // Frames are numbered from 1, so this is the last one. Its script drops the stage's hold on
    // the clip while the clip is still advancing, which must be survived.
    clip->setFrameScript(3, {clip.get(), [&] { clip->removeFromParent(); }});
    advanceFrames(1);
    EXPECT_TRUE(clip);
    advanceFrames(2);
    EXPECT_FALSE(clip);
}

} // namespace
} // namespace korivan::test
