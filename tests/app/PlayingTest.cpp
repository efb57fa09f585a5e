/*
 * Builds small scenes of named boxes and text fields on the stage and drives them with the
 * simulated player, who taps, fills fields and presses keys. Boxes from addBox() append their name
 * to the shared clicked list, so its contents show which objects a tap reached and in what order.
 * Other tests watch the headless window to see when a frame is presented and which areas it
 * reports as changed. The last group turns to the harness itself and checks that a contained
 * exception, an undrawn symbol or a leaked object makes a test fail.
 */
#include "display/Bitmap.hpp"
#include "display/BitmapData.hpp"
#include "display/Sprite.hpp"
#include "display/Stage.hpp"
#include "display/art/SymbolSpace.hpp"
#include "display/text/TextField.hpp"
#include "harness/ClientTest.hpp"
#include "platform/Loop.hpp"

#include <gtest/gtest-spi.h>

namespace korivan::test {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

class PlayingTest : public ClientTest {
protected:
    // The box is moved to the area's corner and filled from 0,0, because drawing uses its own
    // coordinates. Its listener also hears clicks that bubble up from children, so one tap can add
    // several names, the innermost first.
    Ref<Sprite> addBox(DisplayObjectContainer& parent, const std::string& name, const Rect& area) {
        Ref<Sprite> box = parent.add<Sprite>();
        box->setName(name);
        box->move(area.topLeft());
        box->graphics().fillRect({0, 0, area.width, area.height}, 0x336699);
        box->addEventListener(MouseEvent::CLICK, box, [this, name] { clicked.push_back(name); });
        return box;
    }

    static Ref<TextField> addText(DisplayObjectContainer& parent, std::string_view markup) {
        Ref<TextField> field = parent.add<TextField>();
        field->setHtmlText(markup);
        return field;
    }

    // The tap has to throw, with the reason as part of its message. Nothing may be clicked on the
    // way, which the calling test checks at its end.
    void expectRefusal(const Aim& aim, const std::string& reason) {
        EXPECT_THAT([&] { player.tap(aim); }, testing::ThrowsMessage<std::runtime_error>(HasSubstr(reason)));
    }

    Stage& stage = Stage::getInstance();
    std::vector<std::string> clicked;
};

TEST_F(PlayingTest, TapsFindTheirWayByNameAndByTextOnAStretchedWindow) {
    deviceWindow.resize({1920, 1080});
    // Two boxes are called "close", so the path "bag/close" is needed to pick this one. It lies at
    // 250,100 on the stage, which the tap has to convert for the 1920x1080 window.
    addBox(*addBox(stage, "bag", {100, 100, 200, 200}), "close", {150, 0, 40, 40});
    const auto shop = addBox(stage, "shop", {400, 100, 200, 200});
    // The label ignores the mouse, so a tap on its words lands on the box behind it. The words are
    // found although the markup has a space between them.
    addText(*addBox(*shop, "close", {0, 0, 100, 40}), "关 闭")->setMouseEnabled(false);

    player.tap("bag/close").tapText("关闭");
    EXPECT_THAT(clicked, ElementsAre("close", "bag", "close", "shop"));
    EXPECT_FALSE(screen.within("bag").shows("关闭"));
}

TEST_F(PlayingTest, APictureOfWordsReadsAsThem) {
    const auto caption = make<BitmapData>(60, 20);
    caption->setWords("发送");
    addBox(stage, "send", {10, 10, 80, 30})->add<Bitmap>(caption);
    player.tapText("发送");
    EXPECT_THAT(clicked, ElementsAre("send"));
}

TEST_F(PlayingTest, WhatAFingerCannotReachIsRefusedWithTheReason) {
    const auto panel = addBox(stage, "panel", {0, 0, 300, 100});
    addBox(*panel, "near", {0, 0, 100, 100});
    addBox(*panel, "far", {400, 0, 100, 100});
    panel->setScrollRect(Rect(0, 0, 300, 100));
    addBox(stage, "hidden", {0, 200, 50, 50})->setVisible(false);
    addBox(stage, "outside", {900, 0, 50, 50});
    // The shade covers x 0 to 80 of "near", which reaches to 100. The free strip of 20 is enough
    // to reach it, until the shade is widened to 100 and nothing is left to tap.
    const auto shade = addBox(stage, "shade", {0, 0, 80, 100});
    EXPECT_TRUE(player.canReach("near"));

    shade->setWidth(100);
    expectRefusal("near", "covered by Stage > Sprite#shade");
    expectRefusal("far", "clipped");
    expectRefusal("hidden", "not shown");
    expectRefusal("outside", "off the stage");
    EXPECT_TRUE(clicked.empty());
}

TEST_F(PlayingTest, ALinkIsTappedWhereItIsAfterScrolling) {
    const auto field = addText(stage, "一<br>二<br>三<br>四<br>去<a href='event:npc,7'>找他</a>吧");
    // Five lines do not fit into a height of 40, so scrolling to the end brings the link into view
    // and takes the first line out of it.
    field->setHeight(40);
    field->setScrollV(field->maxScrollV());
    field->addEventListener(TextEvent::LINK, field,
                            [this](const TextEvent& link) { clicked.push_back(link.text); });
    player.tapLink("npc").tapText("找他");
    // Both taps hit the same link, once found by part of its target and once by its words. The
    // event carries the target without the "event:" prefix.
    EXPECT_THAT(clicked, ElementsAre("npc,7", "npc,7"));
    EXPECT_FALSE(player.canReach(byText("一")));
}

TEST_F(PlayingTest, TheInputMethodAndTheCursorFollowAnEditableField) {
    const auto field = addText(stage, "old");
    field->setType(TextFieldType::INPUT);
    player.fill(field, "新名字");
    EXPECT_EQ(field->text(), "新名字");
    EXPECT_TRUE(inputMethod.caret);
    EXPECT_EQ(cursor.shape, CursorShape::IBeam);

    // A tap on an empty part of the stage takes the focus from the field, so the caret goes and
    // the cursor returns to the arrow.
    player.tap({700, 400});
    EXPECT_FALSE(inputMethod.caret);
    EXPECT_EQ(cursor.shape, CursorShape::Arrow);
}

TEST_F(PlayingTest, AFrameIsPresentedOnlyWhenItChangedOrWasLost) {
    deviceWindow.isWatched = true;
    const auto box = addBox(stage, "box", {0, 0, 50, 50});
    advanceFrames(5);
    // Five frames pass but one is presented, as nothing changes after the first. An empty list of
    // changed areas stands for the whole frame.
    EXPECT_EQ(deviceWindow.presentedFrames, 1);
    EXPECT_THAT(deviceWindow.lastChanged, IsEmpty());
    box->setX(100);
    advanceFrames(5);
    EXPECT_EQ(deviceWindow.presentedFrames, 2);
    // Only round where the box was and where it is now.
    int changedPixels = 0;
    for (const WindowArea& area : deviceWindow.lastChanged) {
        // The box covered x 0 to 50 and now covers 100 to 150, so the limits of 160 and 60 leave a
        // margin of 10. The areas together must hold at least both places, 2 * 50 * 50 = 5000
        // pixels.
        EXPECT_LE(area.x + area.width, 160);
        EXPECT_LE(area.y + area.height, 60);
        changedPixels += area.width * area.height;
    }
    EXPECT_GE(changedPixels, 2 * 50 * 50);
    // Nothing in the scene has changed here, yet the window has lost its contents and needs the
    // whole frame once more.
    deviceWindow.dispatchEvent(DeviceWindow::EXPOSED);
    advanceFrames(5);
    EXPECT_EQ(deviceWindow.presentedFrames, 3);
    EXPECT_THAT(deviceWindow.lastChanged, IsEmpty());
    EXPECT_EQ(screen.colorAt({120, 20}), 0x336699U);
}

TEST_F(PlayingTest, AFrameIsDrawnWhereTheWindowShowsItAndWholeIntoPixelsLentAnew) {
    constexpr std::size_t kPixels = 800 * 480;
    deviceWindow.isWatched = true;
    deviceWindow.ownPixels.resize(kPixels);
    // Rows are 800 pixels wide, so x 20, y 20 is element 16020. The mask drops the top byte and
    // leaves the colour.
    const auto shown = [&](int x, int y) { return deviceWindow.ownPixels[(y * 800) + x] & 0xFFFFFFU; };
    const auto box = addBox(stage, "box", {0, 0, 50, 50});
    advanceFrames(5);
    EXPECT_TRUE(deviceWindow.wasInPlace);
    EXPECT_EQ(shown(20, 20), 0x336699U);
    const std::uint32_t ground = shown(120, 20);
    // If the background had the box's colour, the later checks could not tell whether the old
    // place was cleared.
    ASSERT_NE(ground, 0x336699U);

    box->setX(100);
    advanceFrames(5);
    EXPECT_EQ(deviceWindow.presentedFrames, 2);
    EXPECT_THAT(deviceWindow.lastChanged, testing::Not(IsEmpty()));
    EXPECT_EQ(shown(120, 20), 0x336699U);
    EXPECT_EQ(shown(20, 20), ground);

    // After a change of size the pixels may be new even where they lie; and elsewhere they are new anyway.
    deviceWindow.ownPixels.assign(kPixels, 0xFF00FF);
    // The size stays the same and so does the memory, since assign() refills the vector within its
    // capacity. The resize alone must make the frame be drawn whole over the magenta.
    deviceWindow.resize({800, 480});
    advanceFrames(5);
    EXPECT_EQ(deviceWindow.presentedFrames, 3);
    EXPECT_THAT(deviceWindow.lastChanged, IsEmpty());
    EXPECT_EQ(shown(120, 20), 0x336699U);
    EXPECT_EQ(shown(20, 20), ground);
    // The swap hands the window another buffer without any resize, so the new location alone has
    // to bring a whole frame.
    std::vector<std::uint32_t>(kPixels, 0xFF00FF).swap(deviceWindow.ownPixels);
    advanceFrames(5);
    EXPECT_EQ(deviceWindow.presentedFrames, 4);
    EXPECT_TRUE(deviceWindow.wasInPlace);
    EXPECT_EQ(shown(120, 20), 0x336699U);
    EXPECT_EQ(shown(20, 20), ground);

    // A window that lends nothing is given frames of the stage's own again.
    deviceWindow.ownPixels.clear();
    box->setX(200);
    advanceFrames(5);
    EXPECT_EQ(deviceWindow.presentedFrames, 5);
    EXPECT_FALSE(deviceWindow.wasInPlace);
    EXPECT_EQ(screen.colorAt({220, 20}), 0x336699U);
}

TEST_F(PlayingTest, TheBackKeyQuitsUnlessAListenerClaimsIt) {
    // The listener is registered under the stage as its owner, which is what lets
    // removeEventListeners(&stage) take it away again before the second press.
    stage.addEventListener(KeyboardEvent::KEY_DOWN, &stage,
                           [](const KeyboardEvent& key) { key.preventDefault(); });
    player.key(KeyCode::BACK);
    EXPECT_FALSE(Loop::getInstance().isQuitting());
    stage.removeEventListeners(&stage);
    player.key(KeyCode::BACK);
    EXPECT_TRUE(Loop::getInstance().isQuitting());
}

TEST(HarnessTest, AContainedFailureFailsTheTest) {
    // The client is created inside the lambda so that it is also destroyed there, and a failure
    // reported by its destructor still falls within EXPECT_NONFATAL_FAILURE.
    const auto runClient = [] {
        HeadlessClient client;
        Loop::getInstance().delay(1, Callback<>::untied([] { throw std::runtime_error("broken"); }));
        client.advance(1);
    };
    EXPECT_NONFATAL_FAILURE(runClient(), "broken");
}

TEST(HarnessTest, AnUndrawnSymbolFailsTheTest) {
    const auto runClient = [] {
        const HeadlessClient client;
        SymbolSpace::getInstance().noteUndrawn("missingArt");
    };
    EXPECT_NONFATAL_FAILURE(runClient(), "missingArt");
}

TEST(HarnessTest, ALeakFailsTheTest) {
    // Declared outside the lambda, this reference keeps the sprite alive when the check inside
    // goes out of scope, which makes it a leak in the check's eyes.
    Ref<Object> survivor;
    const auto leak = [&] {
        const LeakCheck check;
        survivor = make<Sprite>();
    };
    EXPECT_NONFATAL_FAILURE(leak(), "Sprite");
}

} // namespace
} // namespace korivan::test
