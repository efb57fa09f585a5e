/*
 * Feeds pointer, key and text input straight into the stage and checks which object is hit and
 * which events follow. Boxes get names, targetAt() is read back by name, and watch() writes each
 * event a listener receives into `heard`, which is compared as a whole list, so order and silence
 * count too. Tests that depend on time call advance(); moving the Clock alone lets time pass
 * without a frame, which the press guard tells apart.
 */
#include "display/DisplayTest.hpp"

#include "display/SimpleButton.hpp"
#include "platform/Clock.hpp"

namespace korivan::test {
namespace {

using testing::ElementsAre;
using Kind = PointerInput::Kind;

// Takes the focus and keeps what reaches it in `typed`. A key code is cast to a char, so only
// codes that are plain characters, such as 'A', read back sensibly.
class Editor : public Sprite {
public:
    std::string typed;

    bool takesFocus() const override { return true; }
    void handleKey(const KeyInput& input) override { typed += static_cast<char>(input.keyCode); }
    void handleText(const TypedText& input) override { typed += input.text; }
};

class StageInput : public DisplayTest {
protected:
    std::vector<std::string> heard;

    // The position is in window pixels, not stage units; the two differ once a test sets another
    // window size.
    static void send(Kind kind, Point at, bool isTouch = false) {
        root().onPointer({.kind = kind, .position = at, .isTouch = isTouch});
    }
    // No time passes and no frame runs between press and release.
    static void tapAt(Point at, bool isTouch = false) {
        send(Kind::Press, at, isTouch);
        send(Kind::Release, at, isTouch);
    }
    // An empty name stands for the stage itself, which is the target where nothing else is hit.
    static std::string nameAt(Point at) { return root().targetAt(at)->name(); }

    /// Notes each event as "listener:type".
    template <class... Events>
    void watch(const Ref<DisplayObject>& object, Events... events) {
        // Notes the object whose listener runs, not the one pressed, so a click on a button that
        // bubbles to its panel reads "panel:click".
        const auto note = [this](const EventFlow& event) {
            heard.push_back(event.currentTargetAs<DisplayObject>()->name() + ":" + std::string(event.type()));
        };
        (object->addEventListener(events, object, note), ...);
    }
};

TEST_F(StageInput, TheInputSwitchesChooseTheTarget) {
    box(root(), {0, 0, 100, 100}, kRed, "scene");
    const auto panel = box(root(), {0, 0, 50, 50}, kRed, "panel");
    const auto button = box(*panel, {10, 10, 20, 20}, kRed, "button");
    box<Shape>(*panel, {0, 0, 50, 50});
    EXPECT_EQ(nameAt({15, 15}), "button") << "a picture on top does not hide it";
    EXPECT_EQ(nameAt({40, 40}), "panel");

    button->setMouseEnabled(false);
    EXPECT_EQ(nameAt({15, 15}), "panel");
    button->setMouseEnabled(true);
    // Switching the panel off leaves its children live: the button still answers, while the
    // panel's own area lets the pointer through to the scene.
    panel->setMouseEnabled(false);
    EXPECT_EQ(nameAt({15, 15}), "button");
    EXPECT_EQ(nameAt({40, 40}), "scene");
    // With its children off as well, the whole branch lets the pointer through.
    panel->setMouseChildren(false);
    EXPECT_EQ(nameAt({15, 15}), "scene");
    // Enabled again but with its children still off, the panel takes the hit in the button's
    // place.
    panel->setMouseEnabled(true);
    EXPECT_EQ(nameAt({15, 15}), "panel");
    panel->setVisible(false);
    EXPECT_EQ(nameAt({15, 15}), "scene");
    EXPECT_EQ(root().targetAt({200, 200}).get(), &root());
}

TEST_F(StageInput, HitsFollowFillsMasksAndScrollRectangles) {
    const auto ring = root().add<Sprite>();
    ring->setName("ring");
    // The fill has an alpha of 0 and still counts for hits. The second circle cuts a hole: (50,
    // 20) is 30 from the centre, between the radii 10 and 40, while the centre itself falls
    // through to the stage.
    ring->graphics().beginFill(kRed, 0).drawCircle(50, 50, 40).drawCircle(50, 50, 10);
    EXPECT_EQ(nameAt({50, 20}), "ring");
    EXPECT_EQ(nameAt({50, 50}), "");
    // (12, 12) is about 54 from the centre, outside the circle but inside its box, which runs from
    // 10 to 90. Only the call that asks for the shape tells them apart.
    EXPECT_FALSE(ring->hitTestPoint(12, 12, true));
    EXPECT_TRUE(ring->hitTestPoint(12, 12));

    const auto list = box(root(), {200, 0, 50, 400}, kRed, "list");
    // The list is hit only where both overlap, x 200 to 250 and y 100 to 150. At (280, 120) there
    // is only the mask, which takes no hits itself.
    list->setMask(box(root(), {200, 100, 100, 50}, kRed, "mask"));
    EXPECT_EQ(nameAt({210, 120}), "list");
    EXPECT_EQ(nameAt({210, 160}), "");
    EXPECT_EQ(nameAt({280, 120}), "");

    const auto pane = root().add<Sprite>();
    pane->setX(400);
    box(*pane, {0, 100, 50, 100}, kRed, "row");
    // Scrolling by 100 brings the row's top to the pane's top, so (410, 10) meets the row. It
    // would reach down to 100, but the rectangle cuts it off at 30.
    pane->setScrollRect(Rect(0, 100, 50, 30));
    EXPECT_EQ(nameAt({410, 10}), "row");
    EXPECT_EQ(nameAt({410, 40}), "");
}

TEST_F(StageInput, ATapBubblesInStageCoordinatesUntilItIsStopped) {
    // The stage is stretched 2 times across and 3 times down, so a press at (230, 360) means (115,
    // 120) on the stage and (5, 10) in the button, which stands at (110, 110).
    root().setWindowSize(1600, 1440);
    const auto panel = box(root(), {100, 100, 50, 50}, kRed, "panel");
    const auto button = box(*panel, {10, 10, 20, 20}, kRed, "button");
    watch(button, MouseEvent::MOUSE_DOWN, MouseEvent::CLICK, MouseEvent::RELEASE_OUTSIDE);
    watch(panel, MouseEvent::MOUSE_DOWN, MouseEvent::CLICK);
    button->addEventListener(MouseEvent::MOUSE_DOWN, button, [](const MouseEvent& event) {
        EXPECT_EQ(event.stagePoint(), Point(115, 120));
        EXPECT_EQ(Point(event.localX, event.localY), Point(5, 10));
        // Stops this mouseDown only. The click that follows is an event of its own and still
        // bubbles to the panel.
        event.stopPropagation();
    });

    tapAt({230, 360});
    EXPECT_THAT(heard, ElementsAre("button:mouseDown", "button:click", "panel:click"));

    heard.clear();
    send(Kind::Press, {230, 360});
    // On the stage this is about (145, 147), outside the button but still inside the panel. The
    // panel gets no click, because the press began on the button.
    send(Kind::Release, {290, 440});
    EXPECT_THAT(heard, ElementsAre("button:mouseDown", "button:releaseOutside"));
}

TEST_F(StageInput, AWindowMayCloseItselfInTheMiddleOfATap) {
    // Held weakly, so that the stage is the window's only owner and taking it off the tree
    // destroys it, here while an event from its own child is being handled.
    const Weak<Sprite> window = box(root(), {0, 0, 50, 50});
    box(*window.lock(), {0, 0, 20, 20})->addEventListener(MouseEvent::MOUSE_DOWN, window.get(), [&] {
        window->removeFromParent();
    });
    watch(box(root(), {100, 0, 5, 5}), MouseEvent::CLICK);
    watch(&root(), MouseEvent::CLICK);
    // The release finds the pressed object gone, so neither the stage nor anything else hears a
    // click.
    tapAt({5, 5});
    EXPECT_FALSE(window);
    EXPECT_THAT(heard, ElementsAre());
}

// A long piece of work, as a window that builds its pictures, may keep the frame that shows the piece gone
// waiting: the player still sees it there and presses it, and the press goes to nobody however long the wait.
// The time to reach for it counts from that frame on.
TEST_F(StageInput, APressOnAPieceThatTheScreenStillShowsGoesToNobodyAfterALongWait) {
    advance(2000);
    const auto ground = box(root(), {0, 0, 200, 100}, kGreen, "ground");
    watch(ground, MouseEvent::MOUSE_DOWN);
    const auto close = box(root(), {10, 10, 30, 30}, kRed, "close");
    // The guard is set while the piece still stands on the stage; removing it comes after.
    root().guardPresses(*close, 500);
    close->removeFromParent();
    // Moves the clock by three times the guarded 500 ms without a frame, so the screen has not
    // changed.
    Clock::getInstance().advance(1500);
    tapAt({15, 15});
    EXPECT_THAT(heard, ElementsAre()) << "the screen had not yet shown it gone";

    // A press that goes to nobody uses up the guard, so each part puts the piece back and guards
    // it anew.
    root().addChild(close);
    root().guardPresses(*close, 500);
    close->removeFromParent();
    Clock::getInstance().advance(1500);
    advance(300);
    tapAt({15, 15});
    EXPECT_THAT(heard, ElementsAre()) << "300 ms after the frame that showed it gone";
    root().addChild(close);
    root().guardPresses(*close, 500);
    close->removeFromParent();
    // 800 ms after the piece went is beyond the 500 ms, so the ground hears the press.
    advance(800);
    tapAt({15, 15});
    EXPECT_THAT(heard, ElementsAre("ground:mouseDown"));
}

TEST_F(StageInput, APressOnThePlaceAPieceHasJustLeftGoesToNobodyUnlessSomethingNewStandsThere) {
    // An icon whose time runs out goes from under a finger already on its way. The ground beneath, and the
    // neighbour that its row moves into its place, were not what the press was aimed at; a notice or a dialog
    // that has come there since is what the player now sees, and takes it.
    enum class There { Nothing, Neighbour, Dialog, InOldLayer, WindowInFront, WindowBehind };
    // `pressAfter` is in milliseconds, to be read against the 500 ms guard: 100 falls within it,
    // 800 after it.
    struct Case {
        const char* name;
        int pressAfter;
        Point at;
        There there;
        std::vector<std::string> expected;
    };
    // The ground is watched for the release as well, so it gives two entries where the other
    // objects give one.
    const std::vector<std::string> ground{"ground:mouseDown", "ground:mouseUp"};
    for (const Case& c : {
             Case{"at once", 100, {15, 15}, There::Nothing, {}},
             Case{"a while later", 800, {15, 15}, There::Nothing, ground},
             Case{"beside its place", 100, {150, 15}, There::Nothing, ground},
             Case{"its row closes up over its place", 100, {15, 15}, There::Neighbour, {}},
             Case{"a dialog has come there", 100, {15, 15}, There::Dialog, {"dialog:mouseDown"}},
             Case{"a notice has come into a layer that was there",
                  100,
                  {15, 15},
                  There::InOldLayer,
                  {"notice:mouseDown"}},
             // A window opened over the icon was what the player saw and aimed at; one that it stood over
             // was not.
             Case{"a window stood in front of it", 100, {15, 15}, There::WindowInFront, {"window:mouseDown"}},
             Case{"a window lay under it", 100, {15, 15}, There::WindowBehind, {}},
         }) {
        SCOPED_TRACE(c.name);
        advance(2000);
        const auto ground = box(root(), {0, 0, 200, 100}, kGreen, "ground");
        const auto row = root().add<Sprite>();
        const auto icon = box(*row, {10, 10, 30, 30}, kRed, "icon");
        const auto neighbour = box(*row, {50, 10, 30, 30}, kRed, "neighbour");
        const auto layer = root().add<Sprite>();
        // The layer must not take hits itself. It is there before the icon goes, but a notice put
        // into it afterwards still counts as new.
        layer->setMouseEnabled(false);
        watch(ground, MouseEvent::MOUSE_DOWN, MouseEvent::MOUSE_UP);
        watch(neighbour, MouseEvent::MOUSE_DOWN);
        Ref<Sprite> window;
        if (c.there == There::WindowInFront || c.there == There::WindowBehind) {
            window = box(root(), {0, 0, 60, 60}, kBlue, "window");
            if (c.there == There::WindowBehind) {
                // Taking the row's index pushes the row up by one, so the window ends up above the
                // ground and below the icon.
                root().setChildIndex(window, root().getChildIndex(row));
            }
            watch(window, MouseEvent::MOUSE_DOWN);
        }
        root().guardPresses(*icon, 500);
        // Everything that is to count as new is added only after this; the windows already stand
        // there.
        icon->removeFromParent();
        Ref<Sprite> dialog;
        if (c.there == There::Neighbour) {
            neighbour->move({10, 10});
        } else if (c.there == There::Dialog) {
            dialog = box(root(), {0, 0, 50, 50}, kBlue, "dialog");
            watch(dialog, MouseEvent::MOUSE_DOWN);
        } else if (c.there == There::InOldLayer) {
            watch(box(*layer, {0, 0, 50, 50}, kBlue, "notice"), MouseEvent::MOUSE_DOWN);
        }
        advance(c.pressAfter);
        heard.clear();
        tapAt(c.at);
        EXPECT_EQ(heard, c.expected);
        heard.clear();
        // One press uses up the guard, so a second at the same moment and place must reach
        // something.
        tapAt(c.at);
        EXPECT_FALSE(heard.empty()) << "the next press is the player's own";
        // Clears the stage for the next case. The dialog and the window are null in the cases that
        // have none.
        for (const Ref<Sprite>& gone : {ground, row, layer, dialog, window}) {
            if (gone) {
                gone->removeFromParent();
            }
        }
    }
}

TEST_F(StageInput, OnlyQuickTapsOnAWillingObjectAreDouble) {
    const auto icon = box(root(), {0, 0, 50, 50}, kRed, "i");
    watch(icon, MouseEvent::CLICK, MouseEvent::DOUBLE_CLICK);
    tapAt({5, 5});
    tapAt({5, 5});
    icon->setDoubleClickEnabled(true);
    // Keeps the next tap from pairing with the two made before double clicks were allowed.
    advance(1000);
    for (int tap = 0; tap < 3; ++tap) {
        tapAt({5, 5});
        advance(100);
    }
    // Two plain clicks come from before the switch. Of the three later taps, 100 ms apart, the
    // second gives a doubleClick instead of a click, and the third starts a new pair.
    EXPECT_THAT(heard, ElementsAre("i:click", "i:click", "i:click", "i:doubleClick", "i:click"));
}

TEST_F(StageInput, OverAndOutFollowThePointerAndTheTree) {
    const auto panel = box(root(), {0, 0, 50, 50}, kRed, "panel");
    const auto button = box(*panel, {10, 10, 20, 20}, kRed, "button");
    button->setButtonMode(true);
    watch(panel, MouseEvent::ROLL_OVER, MouseEvent::ROLL_OUT, MouseEvent::MOUSE_OVER);

    send(Kind::Move, {5, 5});
    send(Kind::Move, {15, 15});
    // Moving onto the button stays within the panel, so there is no second rollOver, but the
    // button's mouseOver bubbles up and is heard as well.
    EXPECT_THAT(heard, ElementsAre("panel:rollOver", "panel:mouseOver", "panel:mouseOver"));
    EXPECT_EQ(root().cursor(), CursorShape::Hand);

    heard.clear();
    // The pointer stays still while the panel leaves it; the next frame has to notice.
    panel->setX(300);
    advanceFrames(1);
    EXPECT_THAT(heard, ElementsAre("panel:rollOut"));
    EXPECT_EQ(root().cursor(), CursorShape::Arrow);
}

TEST_F(StageInput, KeysGoToTheFocusAndBubbleToTheStage) {
    const auto editor = box<Editor>(root(), {0, 0, 50, 50}, kRed, "e");
    watch(editor, FocusEvent::FOCUS_IN, FocusEvent::FOCUS_OUT);
    root().addEventListener(KeyboardEvent::KEY_DOWN, editor, [](const KeyboardEvent& event) {
        if (event.keyCode == KeyCode::BACK) {
            // Makes onKey() return false for BACK and keeps the key from the editor, whose text
            // stays "A好".
            event.preventDefault();
        }
    });

    // Nothing has the focus yet, so this text reaches nobody.
    root().onText({"lost"});
    tapAt({5, 5});
    EXPECT_TRUE(root().onKey({.keyCode = 'A'}));
    EXPECT_FALSE(root().onKey({.keyCode = KeyCode::BACK}));
    root().onText({"好"});
    EXPECT_EQ(editor->typed, "A好");

    // A tap on the bare stage takes the focus away. The editor then gets it back by code and loses
    // it by leaving the tree, which makes the four events below.
    tapAt({200, 200});
    root().setFocus(editor);
    editor->removeFromParent();
    EXPECT_FALSE(root().focus());
    EXPECT_THAT(heard, ElementsAre("e:focusIn", "e:focusOut", "e:focusIn", "e:focusOut"));
}

TEST_F(StageInput, ADraggedSpriteKeepsItsGripAndItsBounds) {
    const auto slot = box(root(), {100, 0, 50, 50});
    const auto icon = box(root(), {10, 10, 20, 20});
    send(Kind::Press, {15, 15});
    // The press was 5 right of and 5 below the icon's corner, and that grip is kept. The bounds
    // allow x from 0 to 300 and only y 10, so the pointer at (120, 25) puts the icon at (115, 10).
    icon->startDrag(false, Rect(0, 10, 300, 0));
    send(Kind::Move, {120, 25});
    EXPECT_EQ(icon->position(), Point(115, 10));
    // The pointer is over the dragged icon too, yet the target is what lies beneath it.
    EXPECT_EQ(icon->dropTarget(), slot);
    icon->stopDrag();
    send(Kind::Move, {200, 25});
    EXPECT_EQ(icon->x(), 115);
}

TEST_F(StageInput, AButtonShowsTheStateOfThePointer) {
    const auto looks = make<Sprite>();
    const auto button =
        root().add<SimpleButton>(box(*looks, {0, 0, 40, 20}, kRed), box(*looks, {0, 0, 40, 20}, kGreen),
                                 box(*looks, {0, 0, 20, 20}, kBlue));
    watch(button, MouseEvent::CLICK);
    EXPECT_EQ(pixel(5, 5), kRed);
    // x 30 lies outside the pressed picture, which is only 20 wide. The click still arrives, so
    // the button's hit area does not shrink with the picture shown.
    send(Kind::Move, {30, 5});
    EXPECT_EQ(pixel(5, 5), kGreen);
    send(Kind::Press, {30, 5}, true);
    EXPECT_EQ(pixel(5, 5), kBlue);
    send(Kind::Release, {30, 5}, true);
    EXPECT_EQ(pixel(5, 5), kRed) << "a lifted finger does not hover";
    EXPECT_THAT(heard, ElementsAre(":click"));
}

} // namespace
} // namespace korivan::test
