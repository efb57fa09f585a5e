/*
 * Plays the server's side of a quiz against the real client: numbered records are pushed, the
 * clock is moved on, and the tests look at the window, the icon and the answers sent back.
 * QuizWindow starts with the window open on a question, QuizOutside with nothing but the role in
 * the world. A push is followed by a short advance before its effect is read. The later tests are
 * about time: what goes when a countdown ends, and who gets a press on the place it left.
 */
#include "display/Stage.hpp"
#include "game/quiz/AnswerController.hpp"
#include "game/quiz/records.hpp"
#include "game/quiz/view/AnswerButton.hpp"
#include "game/quiz/view/AnswerLogo.hpp"
#include "game/quiz/view/AnswerView.hpp"
#include "harness/InWorld.hpp"
#include "platform/Input.hpp"
#include "ui/LayerManager.hpp"
#include "ui/messages/MessageItem.hpp"
#include "ui/widgets/CustomRadioButton.hpp"
#include "ui/widgets/CustomTextfield.hpp"
#include "ui/windows/Alert.hpp"

#include <fmt/format.h>

namespace korivan::test {
namespace {

// Phase codes of record 37002. The tests also push 2 for an open sign-up, 7 for a time in which
// tools are refused, and 8 for a running quiz seen from outside.
constexpr int kReading = 5;
constexpr int kAnswering = 6;

/// A signed-up role in a running quiz, its window open on question 3.
class QuizWindow : public InWorld {
protected:
    // Record 37005 with type 1 opens the window without a sign-up, so it goes before the question
    // and the phase that the window is to show.
    void SetUp() override {
        InWorld::SetUp();
        server.push(37005, SCMD37005{.a_type = 1});
        question(3);
        phase(kReading, 5);
    }
    // The id is 100 plus the number, so question 3 has id 103 and a mix-up of the two shows in the
    // sent answer. Three options are filled in and the fourth stays empty, which is what shuts D.
    void question(int number) {
        server.push(37003, SCMD37003{.a_num = number,
                                     .b_id = 100 + number,
                                     .c_question = "几个技能？",
                                     .d_one = "四个",
                                     .e_two = "六个",
                                     .f_three = "八个"});
        advance(20);
    }
    void phase(int type, int seconds) {
        server.push(37002, SCMD37002{.a_type = type, .b_time = seconds});
        advance(20);
    }
    void topList(std::vector<SCMDAnswerRankInfo> rows) {
        server.push(37007, SCMD37007{.g_rank = std::move(rows), .h_roleScore = 30, .i_roleRank = 2});
        advance(20);
    }
    // Tool 1 is the star and tool 2 the eye. The button's able is the number of uses left,
    // starting from 3.
    AnswerButton& tool(int type) {
        return *screen.get<AnswerButton>("answerView/answerTool" + std::to_string(type));
    }
};

TEST_F(QuizWindow, AnAnswerGoesOnceWithTheStarAndAnEmptyOptionStaysShut) {
    // Chosen during the reading time, the star sends nothing yet; it travels as c_tool with the
    // answer given later.
    player.tap("answerView/answerTool1");
    phase(kAnswering, 10);
    EXPECT_FALSE(screen.get<CustomRadioButton>("answerView/answerD")->enabled());
    player.tap("answerView/answerB");
    const auto sent = server.expect<CCMD37004>();
    EXPECT_EQ(sent.a_num, 3);
    EXPECT_EQ(sent.b_id, 103);
    EXPECT_EQ(sent.c_tool, 1);
    EXPECT_EQ(sent.e_answer, "B");
    EXPECT_EQ(tool(1).able, 2) << "the star is spent with the answer";
    player.tap("answerView/answerA");
    // The first answer was already taken by expect above, so another 37004 would be a second
    // answer to the same question.
    server.expectNone(37004);
    player.tap("answerView/answerTool3");
    EXPECT_TRUE(screen.shows("您已使用道具或已作答，请不要重复操作！"));
}

TEST_F(QuizWindow, TheEyeSkipsTheOwnRowAndWaitsForTheAnsweringTime) {
    // The own row comes first and a rival second, whose name looks like markup and must appear
    // letter for letter.
    topList({{role.d_id, role.n_name, 1, 30}, {77, "<i>对手</i>", 3, 20}});
    EXPECT_TRUE(screen.within("answerView/answerRankList").shows("<i>对手</i>")) << "names are not markup";
    player.within("answerView/answerRankList").tapText(role.n_name);
    player.tap("answerView/answerTool2");
    EXPECT_TRUE(screen.shows("请不要对自己使用八卦阵功能！"));
    // A refused use costs nothing: the eye still has all 3.
    EXPECT_EQ(tool(2).able, 3);
    player.within("answerView/answerRankList").tapText("<i>对手</i>");
    player.tap("answerView/answerTool2");
    // The use is counted at once, but the request waits, since the phase is still reading. It goes
    // out by itself when answering begins, with the rival's id and an empty answer, and the
    // options then shut because the eye has answered for the player.
    server.expectNone(37004);
    EXPECT_EQ(tool(2).able, 2);
    phase(kAnswering, 10);
    const auto sent = server.expect<CCMD37004>();
    EXPECT_EQ(sent.c_tool, 2);
    EXPECT_EQ(sent.d_otherId, 77);
    EXPECT_EQ(sent.e_answer, "");
    EXPECT_FALSE(screen.get<CustomRadioButton>("answerView/answerA")->enabled());
}

TEST_F(QuizWindow, ToolsAreRefusedOutOfTimeAndOnTheFirstQuestion) {
    phase(7, 3);
    player.tap("answerView/answerTool3");
    EXPECT_TRUE(screen.shows("现在不是答题时间！"));
    // The phase goes back to reading as well, so that the refusal is due to the first question and
    // not to the time.
    question(1);
    phase(kReading, 5);
    player.tap("answerView/answerTool2");
    EXPECT_TRUE(screen.shows("第一题无法使用该功能，请玩家自行答题！"));
    // The record tells uses already made: 3 stars leave 0 and shut the button, an eye count left
    // out leaves 3, and 1 glass leaves 2.
    server.push(37005, SCMD37005{.a_type = 1, .b_star = 3, .d_glass = 1});
    advance(20);
    EXPECT_EQ(tool(1).able, 0);
    EXPECT_FALSE(tool(1).enabled());
    EXPECT_EQ(tool(2).able, 3);
    EXPECT_EQ(tool(3).able, 2);
}

TEST_F(QuizWindow, ResultsAndTheSummaryAreTold) {
    for (const auto& [code, text] : {std::pair{2, "您已经答题，请等待下一题！"}, {12, "没有此种道具！"}}) {
        server.push(37004, SCMD37004{code});
        advance(20);
        EXPECT_TRUE(screen.shows(text)) << code;
    }
    // Toasts from the codes above may still be on screen, so the number before and after is
    // compared instead of expecting none.
    const std::size_t toasts = screen.findAll<MessageItem>().size();
    server.push(37004, SCMD37004{40});
    advance(20);
    EXPECT_EQ(screen.findAll<MessageItem>().size(), toasts) << "a code without a text, no empty toast";
    server.push(37006, SCMD37006{2});
    advance(20);
    EXPECT_TRUE(screen.shows("您不在答题状态"));
    server.push(37009, SCMD37009{.a_num = 12, .b_score = 150, .c_exp = 7500, .d_spirit = 300});
    advance(20);
    EXPECT_TRUE(screen.shows("答题结束，答对：12题；得分：150；\n获得经验：7500；获得灵力：300。"));
    player.tapText("确定");
    EXPECT_FALSE(screen.has("answerView"));
}

// The summary's only way out is its 确定, which also puts the window away: Escape presses it, and the next
// Escape asks to leave.
TEST_F(QuizWindow, EscapeTakesTheSummaryAndTheWindowWithIt) {
    server.push(37009, SCMD37009{.a_num = 12, .b_score = 150, .c_exp = 7500, .d_spirit = 300});
    advance(20);
    ASSERT_TRUE(screen.shows("答题结束，答对：12题"));
    player.key(KeyCode::ESCAPE);
    advance(300);
    EXPECT_FALSE(screen.shows("答题结束，答对：12题"));
    EXPECT_FALSE(screen.has("answerView"));
    // One press must not do two things: the Escape that closes the summary may not also bring up
    // the prompt to leave.
    EXPECT_FALSE(screen.shows("继续游戏"));
    player.key(KeyCode::ESCAPE);
    advance(300);
    EXPECT_TRUE(screen.shows("继续游戏"));
}

/// The same window on each kind of screen.
class QuizWindowOnScreens : public QuizWindow, public testing::WithParamInterface<WindowSize> {
protected:
    void SetUp() override {
        // The size is set before the client starts, so the window is laid out for it from the
        // beginning.
        deviceWindow.resize(GetParam());
        QuizWindow::SetUp();
    }
};

TEST_P(QuizWindowOnScreens, TheRightAndWrongStampsStandInTheQuestionAreaUnderTheTitle) {
    phase(kAnswering, 5);
    const Ref<DisplayObject> window = screen.get("answerView");
    // Both areas are measured before a stamp appears, so the stamp can't widen the bounds it is
    // checked against.
    const Rect frame = window->stageBounds();
    const Rect question = screen.get("answerQuestion")->stageBounds();
    for (const auto& [right, name] : {std::pair{0, "answerWrong"}, {1, "answerRight"}}) {
        server.push(37007, SCMD37007{.a_num = 3, .j_isRight = static_cast<Int8>(right)});
        advance(200);
        // The stamp may take longer than the fixed advance to appear, so the test waits for it by
        // name before measuring.
        ASSERT_TRUE(advanceUntil([&] { return screen.has(name); })) << name;
        const Rect stamp = screen.get(name)->stageBounds();
        screen.shot(fmt::format("quiz-{}-{}", name, GetParam().width));
        // One pixel of slack is allowed at the top edge.
        EXPECT_GE(stamp.top(), question.top() - 1) << name << " crosses the title, at " << stamp.top();
        EXPECT_TRUE(stamp.left() >= frame.left() && stamp.right() <= frame.right()) << name;
        // Starts a fresh round, so that the second result also arrives in an answering time.
        phase(kReading, 5);
        phase(kAnswering, 5);
    }
}

// The width names both the test and its screenshot, so two sizes with the same width would clash.
INSTANTIATE_TEST_SUITE_P(Screens, QuizWindowOnScreens,
                         testing::Values(WindowSize{800, 480}, WindowSize{1280, 720}, WindowSize{1920, 1080}),
                         [](const auto& info) { return std::to_string(info.param.width); });

class QuizOutside : public InWorld {};

TEST_F(QuizOutside, SignUpRefusalsAreAlertsAndPhasesReachAHiddenWindow) {
    // Code 2 has a text of its own, while 9 gets the general 错误. Each alert is dismissed before
    // the next push.
    for (const auto& [code, text] : {std::pair{2, "等级未到30级"}, {9, "错误"}}) {
        server.push(37001, SCMD37001{code});
        advance(20);
        EXPECT_TRUE(screen.shows(text)) << code;
        player.tapText("确定");
    }
    // A phase that arrives while the window is hidden must be taken in without opening it.
    server.push(37002, SCMD37002{.a_type = kAnswering, .b_time = 8});
    advance(20);
    EXPECT_FALSE(screen.has("answerView"));
    EXPECT_FALSE(AnswerController::getInstance().isAnswerViewPop());
    server.push(37002, SCMD37002{.a_type = 2, .b_time = 60});
    advance(20);
    ASSERT_TRUE(screen.shows("是否参加答题活动？"));
    player.tapText("是");
    server.expect(37001);
    // The request alone doesn't open the window; the server's reply 1 does, and it also marks the
    // icon as signed up.
    server.push(37001, SCMD37001{1});
    advance(20);
    EXPECT_TRUE(screen.has("answerView"));
    EXPECT_TRUE(AnswerController::getInstance().answerLogo()->isSignUp());
    server.push(37002, SCMD37002{.a_type = 2, .b_time = 60});
    advance(20);
    EXPECT_FALSE(screen.shows("是否参加答题活动？")) << "the signed-up are not asked again";
}

// The invitation lasts while the sign-up it asks for is open: it goes with the sign-up's end, whether the
// running quiz is told, the countdown runs out or the icon is taken away, and when the role has signed up by
// another way; one that waits its turn behind another question leaves the queue.
TEST_F(QuizOutside, TheInvitationGoesWhenTheSignUpItAsksForCloses) {
    // Each ending is run twice, once with the invitation on screen and once with it queued. The
    // countdown's 5000 ms match the b_time of 5 pushed below and, after the 20 ms already passed,
    // overrun it.
    const std::vector<std::pair<std::string, std::function<void()>>> endings = {
        {"the quiz runs", [&] { server.push(37002, SCMD37002{.a_type = 8, .b_time = 300}); }},
        {"the sign-up's countdown ends", [&] { advance(5'000); }},
        {"the summary takes the icon", [&] { server.push(37009, SCMD37009{}); }},
        {"the server opens the window", [&] { server.push(37005, SCMD37005{.a_type = 1}); }},
    };
    for (const bool behindAnother : {false, true}) {
        for (const auto& [ending, happen] : endings) {
            SCOPED_TRACE(ending + (behindAnother ? ", behind another question" : ""));
            int left = 0;
            if (behindAnother) {
                // Shown first, this question holds the screen and the invitation has to queue. Its
                // counter proves that the later 是 reached this box.
                Alert::show("确定要离开吗？", "", Alert::kQuestion, Callback<>::untied([&left] { ++left; }));
            }
            server.push(37002, SCMD37002{.a_type = 2, .b_time = 5});
            advance(20);
            EXPECT_EQ(screen.shows("是否参加答题活动？"), !behindAnother);
            happen();
            advance(20);
            EXPECT_FALSE(screen.shows("是否参加答题活动？"));
            if (behindAnother) {
                // Answering the first question frees the screen, so an invitation still in the
                // queue would come up now.
                player.tapText("是");
                advance(20);
                EXPECT_EQ(left, 1);
                EXPECT_FALSE(screen.shows("是否参加答题活动？")) << "the question came after the sign-up";
            }
            server.expectNone(37001);
            // The endings leave different things behind, such as a summary, the window or the
            // icon. All of it is cleared so that the next ending starts from the same state.
            for (const Ref<Alert>& box : screen.findAll<Alert>()) {
                box->close();
            }
            if (screen.has("answerView")) {
                AnswerController::getInstance().answerView()->closeWindow();
            }
            if (const Ref<AnswerLogo> logo = AnswerController::getInstance().answerLogo()) {
                logo->removeLogo();
            }
            advance(20);
        }
    }
    // While the sign-up is open the question stays, and its 是 signs up.
    server.push(37002, SCMD37002{.a_type = 2, .b_time = 60});
    // Half of the 60 seconds have passed, and the invitation must still be there to be answered.
    advance(30'000);
    player.tapText("是");
    server.expect(37001);
}

// The question goes by itself as the sign-up closes, maybe as a finger or the mouse comes down on its 是,
// from over it or from anywhere else a moment later: that press was meant for the question, and neither the
// NPC nor the ground beneath it takes it.
TEST_F(QuizOutside, APressOnTheQuestionAsItGoesWithTheSignUpGoesToNobody) {
    for (const bool overIt : {true, false}) {
        SCOPED_TRACE(overIt ? "the pointer on 是 as it goes" : "the pointer elsewhere as it goes");
        server.push(37002, SCMD37002{.a_type = 2, .b_time = 2});
        advance(20);
        ASSERT_TRUE(screen.shows("是否参加答题活动？"));
        // Measured while the question is up, as the button can't be found by its text once it has
        // gone.
        const Point yes = player.locate(byText("是"));
        player.moveTo(overIt ? yes : Point{20, 20});
        const auto owner = make<Sprite>();
        int presses = 0;
        // Counts presses that get through to the stage. The listener holds a reference to a local,
        // so it is removed at the end of each round.
        Stage::getInstance().addEventListener(MouseEvent::MOUSE_DOWN, owner, [&presses] { ++presses; });
        // With 2 seconds of sign-up, 20 + 1700 ms is still inside and 300 more is past the end.
        // The press comes about 300 ms after that and is swallowed; the one a second later counts.
        advance(1700);
        ASSERT_TRUE(screen.shows("是否参加答题活动？"));
        advance(300);
        ASSERT_FALSE(screen.shows("是否参加答题活动？"));
        advance(300);
        player.tap(yes);
        EXPECT_EQ(presses, 0) << "the press meant for 是 went to what lay beneath the question";
        server.expectNone(37001);
        advance(1000);
        player.tap(yes);
        EXPECT_EQ(presses, 1) << "a later press there is the player's own";
        Stage::getInstance().removeEventListeners(owner.get());
        if (const Ref<AnswerLogo> logo = AnswerController::getInstance().answerLogo()) {
            logo->removeLogo();
        }
        advance(20);
    }
}

TEST_F(QuizOutside, TheRunningIconGoesWhenItsCountdownEnds) {
    // 125 seconds read as 02:05. After 20 + 124100 ms, 0.88 seconds remain and are shown as 00:01,
    // so the clock rounds up; one more second takes the icon away.
    server.push(37002, SCMD37002{.a_type = 8, .b_time = 125});
    advance(20);
    EXPECT_TRUE(screen.within("answerLogo").shows("02:05"));
    advance(124 * 1000 + 100);
    EXPECT_TRUE(screen.within("answerLogo").shows("00:01")) << "a second a second, as the server counts";
    advance(1000);
    EXPECT_FALSE(screen.has("answerLogo"));
    // The controller has to let go of the icon too, not just the screen.
    EXPECT_FALSE(AnswerController::getInstance().answerLogo());
}

TEST_F(QuizOutside, APressOnThePlaceTheIconLeftAsItsTimeRanOutGoesToNobody) {
    server.push(37002, SCMD37002{.a_type = 8, .b_time = 2});
    advance(20);
    // Located while the icon still stands, since afterwards there is nothing to find.
    const Point place = player.locate("answerLogo/answerLogoPicture");
    const auto owner = make<Sprite>();
    int presses = 0;
    Stage::getInstance().addEventListener(MouseEvent::MOUSE_DOWN, owner, [&presses] { ++presses; });
    advance(2000);
    ASSERT_FALSE(screen.has("answerLogo"));
    player.tap(place);
    EXPECT_EQ(presses, 0) << "the press meant for the icon went to the ground beneath it";
    advance(1000);
    player.tap(place);
    EXPECT_EQ(presses, 1) << "a later press there is the player's own";
    Stage::getInstance().removeEventListeners(owner.get());
}

TEST_F(QuizOutside, AWindowOverTheIconKeepsTheTapOnItsPlaceAsTheIconGoesBeneathIt) {
    server.push(37002, SCMD37002{.a_type = 8, .b_time = 2});
    advance(20);
    const Point place = player.locate("answerLogo/answerLogoPicture");
    // A window that the player has opened over the strip, with a button just where the icon lies beneath.
    const Ref<Sprite> layer = LayerManager::windowLayer();
    const auto window = layer->add<Sprite>();
    // The drawing uses the layer's coordinates, so the stage point is converted first. The 60 by
    // 60 square then has the icon's place at its centre.
    const Point at = layer->globalToLocal(place);
    window->graphics().fillRect({at.x - 30, at.y - 30, 60, 60}, 0x333333);
    int taps = 0;
    window->addEventListener(MouseEvent::CLICK, window, [&taps] { ++taps; });
    advance(2000);
    ASSERT_FALSE(screen.has("answerLogo"));
    player.tap(place);
    // The swallowing of late presses is meant for the bare place the icon left. Here the player
    // was aiming at the window on top, so the tap must arrive.
    EXPECT_EQ(taps, 1) << "the tap on the window went to nobody as the icon beneath it went";
    window->removeFromParent();
}

} // namespace
} // namespace korivan::test
