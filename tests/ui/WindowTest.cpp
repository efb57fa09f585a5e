/*
 * Opens, drags, stacks and closes pop-up windows, alerts and the wait pop-up through the simulated
 * player, then checks which are still open and who received the input. Windows register with
 * PopManage when they pop, live on the window layer in stacking order, and report back through
 * events or callbacks that the fixture collects in its notes. A recurring subject is the press
 * that follows a closing: whether it reaches what lies below depends on who closed the window,
 * where the pointer was and how much time has passed. Alerts add rules of their own about
 * replacing, queueing and answering.
 */
#include "core/SettingInfo.hpp"
#include "display/Stage.hpp"
#include "display/art/SymbolSpace.hpp"
#include "harness/GameViewTest.hpp"
#include "harness/Heard.hpp"
#include "net/IWaitPopUp.hpp"
#include "ui/StageProxy.hpp"
#include "ui/place.hpp"
#include "ui/scrolling/CustomVScrollPane.hpp"
#include "ui/widgets/CustomButton.hpp"
#include "ui/windows/Alert.hpp"
#include "ui/windows/ExtendSprite.hpp"
#include "ui/windows/Loading.hpp"
#include "ui/windows/PopContainer.hpp"
#include "ui/windows/PopManage.hpp"
#include "ui/windows/PopUpManager.hpp"

#include <fmt/format.h>

namespace korivan::test {
namespace {

using testing::ElementsAre;

// Fixes size and title so that tests can work with known coordinates, and makes setHasCloseBtn
// callable from them.
class PlainWindow : public PopContainer {
public:
    explicit PlainWindow(SparedBy spared = SparedBy::None, bool modal = false)
        : PopContainer(1, true, modal) {
        setSize(400, 300);
        setTextTitle("窗口");
        setSparedBy(spared);
    }
    using PopContainer::setHasCloseBtn;
};

class DefaultSettings : public Object, public ISettingSource {
public:
    // A filled optional means the settings have arrived; an empty one would mean they are still
    // awaited.
    std::optional<SettingInfo> currentSettings() const override { return SettingInfo{}; }
};

class Windows : public GameViewTest {
public:
    // Opens by setIsPop(true). Two windows opened this way have the same size and position until
    // one of them is moved.
    static Ref<PlainWindow> open(SparedBy spared = SparedBy::None, bool modal = false) {
        auto window = make<PlainWindow>(spared, modal);
        window->setIsPop(true);
        return window;
    }
    // The last child is drawn on top. The layer must not be empty when this is called.
    static Ref<DisplayObject> onTop() { return LayerManager::windowLayer()->children().back(); }
    static Ref<CustomButton> hudButton() { return addButton(*LayerManager::uiLayer(), "界面", {}); }
    // Keeps the pointer and not a copy of the text, so pass a string literal or something else
    // that outlives the callback.
    Callback<> note(const char* what) {
        return Callback<>::untied([this, what] { notes.emplace_back(what); });
    }
    std::vector<std::string> alertButtons() const {
        std::vector<std::string> labels;
        for (const auto& button : screen.within<Alert>().findAll<CustomButton>()) {
            labels.push_back(button->label());
        }
        return labels;
    }

    // Shared by the callbacks of a test, in call order; clear it between cases that compare the
    // whole list.
    std::vector<std::string> notes;
};

TEST_F(Windows, OneOpensCentredWithItsSoundAndClosesByItsButton) {
    open()->setIsPop(false); // Before the settings have arrived.
    Instances::provide<ISettingSource>(make<DefaultSettings>());
    // Drops whatever the opening before the settings recorded, so the list below holds one sound
    // for opening and one for closing.
    audio.effects.clear();

    const auto window = open();
    Heard closed(*window, PopContainer::CLOSE_CONTAINER);
    // Centred: a 400-wide window at x = 200 leaves 200 on either side of an 800-wide stage.
    EXPECT_EQ(window->x(), 200);
    player.tap("closeBtn");
    EXPECT_FALSE(window->isPop() || window->parent());
    EXPECT_EQ(closed.take().size(), 1);
    EXPECT_THAT(audio.effects, ElementsAre("sd1", "sd6"));

    window->close();
    EXPECT_EQ(closed.take().size(), 1);
    window->setIsPop(true);
    window->close();
    EXPECT_EQ(closed.take().size(), 2);
}

TEST_F(Windows, ALongTitleStaysOnItsPlateClearOfItsOrnamentedEnds) {
    // Width at each end of the title plate that the text has to keep out of.
    constexpr double kEnd = 30;
    const auto window = open();
    for (const char* title : {"窗口", "Korivan大会负责人", "边界守将", "诛魔功勋诛魔使者"}) {
        for (const double width : {310.0, 400.0}) {
            window->setSize(width, 300);
            window->setTextTitle(title);
            // Both boxes are taken in the window's own coordinates, so its place on the stage does
            // not enter the comparison.
            const Rect text = screen.get("textTitle")->getBounds(*window);
            const Rect plate = screen.get("titlePlate")->getBounds(*window);
            EXPECT_GE(text.left(), plate.left() + kEnd) << title << " on " << width;
            EXPECT_LE(text.right(), plate.right() - kEnd) << title << " on " << width;
        }
    }
    window->setTextTitle("Korivan大会负责人");
    screen.shot("window-long-title");
}

TEST_F(Windows, OneFollowsThePointerOnlyFromItsStripAndStopsAtTheClamps) {
    const auto window = open();
    const Point start = window->position();
    // The pointer starts in the middle of the body, which must not drag the window.
    player.moveTo({10, 10}).dragBy(start + Point(200, 150), {30, 30});
    EXPECT_EQ(window->position(), start);

    // y = -5 is just above the window's origin, where the strip takes hold. The later move without
    // a button held must not carry the window on.
    player.dragBy(start + Point(20, -5), {30, 40}).moveTo({10, 10});
    EXPECT_EQ(window->position(), start + Point(30, 40));
    // Held at (20, -5), the window would go to (770, 6); the clamps stop it at (680, 30).
    player.drag(window->position() + Point(20, -5), {790, 1});
    EXPECT_EQ(window->position(), Point(680, 30));
    window->move(-400, 900);
    // At x = -250, 150 of the 400 width stay on the stage to grab. move() obeys the same limits as
    // a drag.
    EXPECT_EQ(window->position(), Point(-250, 480));
    window->setLeft();
    EXPECT_EQ(window->position(), Point(0, 30));
}

TEST_F(Windows, APressBringsOneToTheFrontUnlessItHasJustClosedIt) {
    const auto back = open();
    // Moved to x = 0, this window sticks out to the left of the centred one, so (20, 200) hits it
    // alone.
    back->setLeft();
    open();
    player.tap({20, 200});
    EXPECT_EQ(onTop(), back);

    // The same press closes the window and would also raise it. Raising must not put a window back
    // that its own handler has just removed.
    addButton(*back, "关", {})->addEventListener(MouseEvent::MOUSE_DOWN, back, &PopContainer::close);
    player.tapText("关");
    EXPECT_FALSE(back->parent());
}

TEST_F(Windows, ItsCloseButtonLeavesTheReleaseToItselfNotToWhatLiesBelow) {
    const auto window = open();
    const Rect box = window->closeBtn->stageBounds();
    const auto below = hudButton();
    // The HUD button lies right under the close button, so it would hear the release if the window
    // were gone before the pointer came up.
    below->move(box.x, box.y);
    below->addEventListener(MouseEvent::MOUSE_UP, this, [this] { notes.emplace_back("released"); });
    player.tap(window->closeBtn);
    EXPECT_FALSE(window->isPop());
    EXPECT_TRUE(notes.empty());
}

TEST_F(Windows, APressWhereOneWentByItselfGoesToNobodyForAMomentButNotWhereThePlayerClosedIt) {
    const auto below = hudButton();
    below->addEventListener(MouseEvent::CLICK, this, [this] { notes.emplace_back("below"); });
    const auto beside = hudButton();
    beside->addEventListener(MouseEvent::CLICK, this, [this] { notes.emplace_back("beside"); });
    const Rect place = open()->stageBounds();
    // The window was opened to learn its place; closing it here lets each case start with none
    // open.
    PopManage::getInstance().removeAllContainer();
    below->move(place.x + 60, place.y + 150);
    // Lies 20 to the right of the window, so tapping it leaves the pointer off the window.
    beside->move(place.right() + 20, place.y + 150);
    const Point inside{place.x + 350, place.y + 250};
    // The ways of going differ in whether the player caused it and whether the pointer was over
    // the window at the time.
    enum class Gone : std::uint8_t { ByItself, ByItsButton, ByAKey, ByItselfUnderNoPointer };
    const struct {
        const char* what;
        Gone gone;
        // Passed to advance() between the closing and the press: at 0 the press is swallowed after
        // a closing by itself, at 600 it gets through.
        std::int64_t wait;
        std::vector<std::string> heard;
    } cases[] = {
        {"by itself, the press at once", Gone::ByItself, 0, {}},
        {"by itself, the press a moment later", Gone::ByItself, 600, {"below"}},
        {"by its close button", Gone::ByItsButton, 0, {"below"}},
        {"by Escape", Gone::ByAKey, 0, {"below"}},
        {"by itself, the pointer elsewhere", Gone::ByItselfUnderNoPointer, 0, {"below"}},
    };
    for (const auto& each : cases) {
        const auto window = open();
        // Puts the pointer where the case needs it before the window goes.
        player.tap(each.gone == Gone::ByItselfUnderNoPointer ? Aim(beside) : Aim(inside));
        // The tap on the neighbouring button has logged a note, which must not count towards the
        // case.
        notes.clear();
        switch (each.gone) {
        case Gone::ByItsButton: player.tap(window->closeBtn); break;
        case Gone::ByAKey: {
            // Serves as the listener's owner, so that one call removes the key handler before the
            // next case.
            const auto listener = make<Sprite>();
            screen.stage().addEventListener(KeyboardEvent::KEY_DOWN, listener.get(),
                                            [&window] { window->setIsPop(false); });
            player.key(KeyCode::ESCAPE);
            screen.stage().removeEventListeners(listener.get());
            break;
        }
        default: window->setIsPop(false); break;
        }
        ASSERT_FALSE(window->isPop()) << each.what;
        advance(each.wait);
        player.tap(below);
        EXPECT_EQ(notes, each.heard) << each.what;
        // Any press ends the moment.
        player.tap(below);
        // Looks at the last note alone, since the first press may or may not have logged one.
        EXPECT_EQ(notes.back(), "below") << each.what;
    }
    // Another window coming by itself takes the one in use away, as an NPC's talk at the end of a walk takes
    // the bag: what it brings takes the press at once, what the one that went uncovered does not.
    const auto next = make<PlainWindow>();
    // Smaller than the window it follows, so part of that window's area stays uncovered, and the
    // HUD button's left edge lies there.
    next->setSize(200, 200);
    addButton(*next, "好", {.x = 40, .y = 40})->addEventListener(MouseEvent::CLICK, this, [this] {
        notes.emplace_back("next");
    });
    // The HUD button in the uncovered area must hear nothing, while the new window's own button
    // must react to the very first press.
    const std::pair<Aim, std::vector<std::string>> presses[] = {{Aim(below), {}},
                                                                {Aim(Aim::Kind::Text, "好"), {"next"}}};
    for (const auto& [aim, heard] : presses) {
        open();
        // Marks the window as the one in use; without this tap its going would not concern the
        // player's pointer.
        player.tap(inside);
        PopManage::getInstance().removeAllContainer();
        next->setIsPop(true);
        next->move(place.x + 100, place.y + 60);
        notes.clear();
        player.tap(aim);
        EXPECT_EQ(notes, heard);
    }
}

// Two windows of one size stand one over the other, as the quiz's over the daily hub: the close button of the
// one behind lies where the front one's was, and the player who has seen the front one go closes the other
// there at once. A HUD button under a close button still takes no second press.
TEST_F(Windows, ATapJustAfterOneWentClosesTheOneBehindWhoseCloseButtonLiesThere) {
    const auto back = open();
    const auto front = open();
    const Point close = player.locate(front->closeBtn);
    // The case means nothing unless the two close buttons overlap at this point, so it is checked
    // first.
    ASSERT_TRUE(back->closeBtn->stageBounds().contains(close));
    player.tap(close);
    ASSERT_FALSE(front->isPop());
    ASSERT_TRUE(back->isPop());
    // Still within the time in which a second press on the same spot is held back; the close
    // button of the window behind is let through even so.
    advance(450);
    player.tap(close);
    EXPECT_FALSE(back->isPop()) << "the tap on the close button of the window behind went to nobody";

    const auto below = hudButton();
    below->addEventListener(MouseEvent::CLICK, this, [this] { notes.emplace_back("below"); });
    const auto alone = open();
    const Point aloneClose = player.locate(alone->closeBtn);
    // Centres the HUD button on the tapped point, so it is what the second press would hit once
    // the window has gone.
    below->move(aloneClose.x - below->width() / 2, aloneClose.y - below->height() / 2);
    player.tap(aloneClose);
    advance(450);
    player.tap(aloneClose);
    EXPECT_TRUE(notes.empty()) << "the HUD button under the close button took the second press";
}

TEST_F(Windows, ABodyAddedOverTheFrameLeavesTheCloseButtonOnTopUnlessItIsTakenAway) {
    const auto window = open();
    const auto body = make<Sprite>();
    // Starts 20 above the window's origin and spans its full width, so it would bury the close
    // button if that did not stay last among the children.
    body->graphics().fillRect({0, -20, 400, 320}, 0x336699);
    window->addChild(body);
    // Inserting at the bottom has to keep the close button on top as well.
    window->addChildAt(make<Sprite>(), 0);
    EXPECT_EQ(window->children().back(), window->closeBtn);
    EXPECT_GT(screen.shownShare(window->closeBtn), 0.7);
    player.tap(window->closeBtn);
    EXPECT_FALSE(window->isPop());

    window->setHasCloseBtn(false);
    // A later addChild must not bring back a close button that was taken away.
    window->addChild(make<Sprite>());
    EXPECT_FALSE(window->closeBtn->parent());
}

TEST_F(Windows, AModalOneShadesAndBlocksWhatIsBelow) {
    const auto button = hudButton();
    const auto window = open(SparedBy::None, true);
    // The shade is a sibling directly below its window, not a child of it, so it has to be removed
    // along with the window for the button to be reachable again.
    EXPECT_THAT(LayerManager::windowLayer()->children(), ElementsAre(window->modeSprite, window));
    EXPECT_FALSE(player.canReach(button));
    window->setIsPop(false);
    EXPECT_TRUE(player.canReach(button));
}

TEST_F(Windows, OneIsRebuiltAfterItsTeardown) {
    const auto window = open();
    window->setIsPop(false);
    window->popdispose();
    // A second teardown must do no harm.
    window->popdispose();
    EXPECT_EQ(window->numChildren(), 0);

    // After a teardown the window has no children, so initPopUI() has to run before it is sized
    // and shown again. The title does not come back by itself.
    window->initPopUI();
    window->setSize(300, 200);
    window->setIsPop(true);
    EXPECT_FALSE(screen.shows("窗口"));
    player.tap("closeBtn");
    EXPECT_FALSE(window->isPop());
}

TEST_F(Windows, EachCloseAllSparesItsPartners) {
    PopManage& panels = PopManage::getInstance();
    // A plain Sprite has no SparedBy value; registered through addContainer, it must outlast each
    // of the four calls.
    const auto festival = make<Sprite>();
    panels.addContainer(festival);
    // Pairs each closing call with the mark it spares. SparedBy::All is spared by the other three
    // too, so the first row has no partner beyond it.
    const std::pair<void (PopManage::*)(), SparedBy> variants[] = {
        {&PopManage::removeAllContainer, SparedBy::All},
        {&PopManage::removeAllLeftBag, SparedBy::LeftBag},
        {&PopManage::removeAllLeftHangSkill, SparedBy::LeftHangSkill},
        {&PopManage::removeAllLeftArenaRanking, SparedBy::LeftArenaRanking}};
    for (const auto& [closeAll, partner] : variants) {
        const std::vector windows{open(), open(SparedBy::All), open(SparedBy::LeftBag),
                                  open(SparedBy::LeftHangSkill), open(SparedBy::LeftArenaRanking)};
        (panels.*closeAll)();
        for (const auto& window : windows) {
            // For removeAllLeftBag, for example, the windows marked All and LeftBag stay, and the
            // other three go.
            EXPECT_EQ(panels.isPop(window),
                      window->sparedBy() == SparedBy::All || window->sparedBy() == partner);
        }
        EXPECT_TRUE(panels.isPop(festival));
    }
}

TEST_F(Windows, AFramedPanelLeavesItsWindowByItsCloseButton) {
    const auto window = open();
    // The panel is a child of the window and has its own close button, which must take away the
    // panel and not its parent.
    const auto panel = place<ExtendSprite>(*window, 40, 60);
    panel->setSize(200, 100);
    player.tap(panel->closeBtn);
    EXPECT_FALSE(panel->parent());
    EXPECT_TRUE(window->isPop());
}

TEST_F(Windows, EveryAlertModeHasItsButtonsAndBlocksTapsBelow) {
    const auto button = hudButton();
    // Labels are listed in the order the buttons are found. Mode 8 has none, so it can just be
    // closed from code, as the loop does.
    const std::pair<int, std::vector<std::string>> modes[] = {
        {0, {"确定"}},     {1, {"是", "否"}}, {2, {"是", "否"}},
        {3, {"是", "否"}}, {5, {"否"}},       {6, {"我已经阅读并同意以上声明", "不同意，退出游戏"}},
        {7, {"是"}},       {8, {}},           {9, {"是", "否", "不再提示"}}};
    for (const auto& [mode, labels] : modes) {
        const auto alert = Alert::show("内容", "", mode);
        EXPECT_EQ(alertButtons(), labels) << mode;
        EXPECT_FALSE(player.canReach(button));
        alert->close();
        EXPECT_TRUE(player.canReach(button));
    }
    // With false as the last argument the alert is not modal, and the HUD below stays reachable.
    Alert::show("内容", "", 0, {}, {}, "", "", false);
    EXPECT_TRUE(player.canReach(button));
}

TEST_F(Windows, ANewAlertReplacesANoticeAndACallbackMayOpenTheNext) {
    const auto first = Alert::show("一");
    // The callback opens the next alert while this one is being answered, so finishing this one
    // must not close the new one with it.
    Alert::show("二", "标题", Alert::kQuestion, Callback<>::untied([this] {
                    Alert::show("三", "", Alert::kYesNoNever, note("ok"), note("no"), "", "", true, "别问",
                                note("never"));
                }));
    EXPECT_FALSE(screen.shows("一")) << "nothing hung on the notice";
    player.tapText("是");
    // The first alert has already been replaced; closing it late must not touch the one now
    // showing.
    first->close();
    EXPECT_TRUE(screen.showsExactly("三"));
    // The given label stands in place of the third button's usual text, and pressing it runs its
    // own callback, not the one for yes or no.
    player.tapText("别问");
    EXPECT_THAT(notes, ElementsAre("never"));
    EXPECT_FALSE(PopUpManager::hasWindow<Alert>());

    Alert::ENABLE() = false;
    // While alerts are switched off, show() returns an empty reference, which callers have to
    // expect.
    EXPECT_FALSE(Alert::show("四"));
}

TEST_F(Windows, AnAlertThatArrivesWaitsUntilTheQuestionBeingAnsweredIsAnswered) {
    Alert::show("确定花费10元宝购买吗？", "", Alert::kQuestion, note("bought"));
    // A question with a callback is open, so this one has to queue instead of replacing it.
    const auto summary = Alert::show("答题结束，答对：1题", "答题结束");
    const auto invitation = Alert::show("是否参加答题活动？", "", Alert::kYesNo, note("joined"));
    EXPECT_TRUE(screen.shows("确定花费10元宝购买吗？"));
    EXPECT_FALSE(screen.shows("答题结束，答对：1题"));
    // Closed while still waiting, the invitation must leave the queue, or it would turn up after
    // the summary.
    invitation->close();
    player.tapText("是");
    EXPECT_THAT(notes, ElementsAre("bought")) << "the purchase goes through";
    EXPECT_TRUE(screen.showsExactly("答题结束，答对：1题"))
        << "then the summary, and not the withdrawn question";
    player.tapText("确定");
    EXPECT_FALSE(PopUpManager::hasWindow<Alert>());
    EXPECT_FALSE(summary->parent());
}

TEST_F(Windows, EscapeAnswersNoOrClosesANoticeButNotAnAnswerThatMatters) {
    Alert::show("确定购买吗？", "", Alert::kQuestion, note("yes"), note("no"));
    // answerNo() returns true when it has closed the alert. For a question it also runs the
    // callback for no.
    ASSERT_TRUE(PopUpManager::getWindow<Alert>()->answerNo());
    EXPECT_THAT(notes, ElementsAre("no"));
    EXPECT_FALSE(PopUpManager::hasWindow<Alert>());
    Alert::show("已领取");
    EXPECT_TRUE(PopUpManager::getWindow<Alert>()->answerNo());
    EXPECT_FALSE(PopUpManager::hasWindow<Alert>());
    // With a callback attached, none of these has a plain "no": answerNo() returns false, leaves
    // the alert open and runs nothing. The notice above could be closed because nothing hung on
    // it.
    for (const int mode : {Alert::kNotice, Alert::kNoButtons, Alert::kAgreement}) {
        const auto alert = Alert::show("与服务器断开连接", "", mode, note("reconnect"));
        EXPECT_FALSE(alert->answerNo()) << mode;
        EXPECT_TRUE(alert->parent()) << mode;
        alert->close();
    }
    EXPECT_THAT(notes, ElementsAre("no"));
}

TEST_F(Windows, RefusingTheAgreementCallsBackOnceAndLeavesItOpen) {
    Alert::show("声明", "", Alert::kAgreement, note("agree"), note("refuse"));
    // The refusal is tapped twice but reported once, and the alert stays open, so the agreement
    // can still be given.
    player.tapText("不同意，退出游戏").tapText("不同意，退出游戏").tapText("我已经阅读并同意以上声明");
    EXPECT_THAT(notes, ElementsAre("refuse", "agree"));
}

TEST_F(Windows, ALongAlertGrowsSoThatItsButtonsStayClearOfTheText) {
    Alert::show("一\n二\n三\n四\n五\n六\n七\n八");
    EXPECT_LE(screen.get("__txt")->stageBounds().bottom(), screen.get<CustomButton>()->stageBounds().top());
}

/// The same on each kind of screen: as designed, with magnified pop-ups, and stretched.
class AlertOnScreens : public GameViewTest, public testing::WithParamInterface<WindowSize> {
public:
    // Hands the screen size to the base fixture, so the view already has it when a test starts.
    AlertOnScreens() : GameViewTest(GetParam()) {}

    // Edges that touch the stage's border count as inside. A failure prints the box and the stage
    // size, which a plain boolean would hide.
    static testing::AssertionResult onStage(const Rect& box) {
        if (box.x >= 0 && box.y >= 0 && box.right() <= StageProxy::width() &&
            box.bottom() <= StageProxy::height()) {
            return testing::AssertionSuccess();
        }
        return testing::AssertionFailure()
               << fmt::format("({:.0f}, {:.0f}) to ({:.0f}, {:.0f}) on {} x {}", box.x, box.y, box.right(),
                              box.bottom(), StageProxy::width(), StageProxy::height());
    }
};

TEST_P(AlertOnScreens, ATextTallerThanTheScreenScrollsToItsEndWithTheButtonOnTheStage) {
    std::string text;
    for (int line = 1; line <= 60; ++line) {
        text += fmt::format("服务器说明第{}行<br/>", line);
    }
    text += "最后一行";
    int pressed = 0;
    // The label argument replaces the usual confirm text, and the callback counts presses so that
    // a double call would show.
    const auto alert =
        Alert::show(text, "", Alert::kNotice, Callback<>::untied([&] { ++pressed; }), {}, "重新连接");
    screen.shot(fmt::format("alert-long-{}", GetParam().width));
    EXPECT_TRUE(onStage(alert->stageBounds()));
    const auto button = screen.within<Alert>().get<CustomButton>();
    EXPECT_TRUE(onStage(button->stageBounds()));
    const auto pane = screen.get<CustomVScrollPane>("alertTextPane");
    const auto message = screen.get("__txt");
    EXPECT_LE(pane->stageBounds().bottom(), button->stageBounds().top());
    // The margin of 100 makes sure there is a real overflow to scroll and not a rounding
    // difference.
    EXPECT_GT(message->stageBounds().bottom(), pane->stageBounds().bottom() + 100) << "it is cut off below";

    const double top = message->stageBounds().top();
    player.dragBy(pane, {0, -60});
    EXPECT_LT(message->stageBounds().top(), top) << "a finger drags it up";
    // The limit of 400 turns ends the loop if the wheel stops moving the text; the checks after it
    // then fail instead of the test hanging.
    for (int turn = 0; turn < 400 && message->stageBounds().bottom() > pane->stageBounds().bottom() + 1;
         ++turn) {
        player.wheel(pane, -1);
    }
    EXPECT_LE(message->stageBounds().bottom(), pane->stageBounds().bottom() + 1)
        << "the wheel reaches the end";
    // Scrolling must stop at the end too: at most 10 of blank space may show under the last line.
    EXPECT_GE(message->stageBounds().bottom(), pane->stageBounds().bottom() - 10);

    player.tap(button);
    EXPECT_EQ(pressed, 1);
    EXPECT_FALSE(PopUpManager::hasWindow<Alert>());
}

TEST_P(AlertOnScreens, ALongTextGivenLaterStillLeavesTheButtonsOnTheStageAndAShortOneShrinksItBack) {
    const auto alert = Alert::show("复活倒计时：10秒", "", Alert::kQuestion, Callback<>::untied([] {}));
    // Taken before the long text, as the height the alert has to return to exactly.
    const double shortHeight = alert->height();
    // Without spaces or breaks, the text can be kept within the alert only by splitting inside the
    // run.
    std::string text(3000, 'W');
    alert->setText(text);
    for (const auto& button : screen.within<Alert>().findAll<CustomButton>()) {
        EXPECT_TRUE(onStage(button->stageBounds())) << button->label();
    }
    EXPECT_TRUE(screen.has("alertTextPane"));
    alert->setText("复活倒计时：9秒");
    // The scrolling pane exists just while the text needs it; a short text must remove it again.
    EXPECT_FALSE(screen.has("alertTextPane"));
    EXPECT_EQ(alert->height(), shortHeight);
    EXPECT_TRUE(onStage(alert->stageBounds()));
}

// The width goes into each test's name, so two sizes of equal width would clash. 1920 x 1080 runs
// on a logical 800 x 480 stage.
INSTANTIATE_TEST_SUITE_P(ThreeScreens, AlertOnScreens,
                         testing::Values(WindowSize{800, 480}, WindowSize{1280, 720}, WindowSize{1920, 1080}),
                         [](const auto& info) { return fmt::format("w{}", info.param.width); });

TEST_F(Windows, AnAlertWorksWithoutItsArt) {
    // Replaces the symbols with an empty set. This has to come before show(), so that the alert is
    // built without its skin.
    Instances::provide<SymbolSpace>(make<SymbolSpace>(nullptr));
    ASSERT_FALSE(SymbolSpace::getInstance().has("alertSkin1"));
    Alert::show("内容", "", Alert::kNotice, note("ok"));
    player.tapText("确定");
    EXPECT_THAT(notes, ElementsAre("ok"));
}

TEST_F(Windows, OverlappingWaitsShareOnePopUp) {
    const auto button = hudButton();
    IWaitPopUp& wait = Instances::require<IWaitPopUp>();
    wait.openWaitPopUp(true, "正在加载");
    EXPECT_FALSE(player.canReach(button));
    // The second request reuses the open pop-up: it lifts the blocking, and its empty text leaves
    // the earlier message in place.
    wait.openWaitPopUp(false, "");
    EXPECT_TRUE(player.canReach(button));
    screen.get<Loading>()->setProgress(1, 3);
    // 1 of 3 is shown as a whole percentage, 33%.
    EXPECT_THAT(screen.within<Loading>().texts(), ElementsAre("正在加载  33%\n如果加载停止请重新登录"));
    // One close ends the pop-up although it was requested twice, so requests are not counted.
    wait.closeWaitPopUp();
    EXPECT_FALSE(screen.has<Loading>());

    PopUpManager::createPopUp<Loading>()->close();
    // Closing has to take away whatever came with the pop-up, leaving nothing behind on the top
    // layer.
    EXPECT_EQ(LayerManager::topLayer()->numChildren(), 0);
}

} // namespace
} // namespace korivan::test
