#include "core/GameDispatcher.hpp"
#include "game/crossserver/events.hpp"
#include "game/daily/DailyTaskController.hpp"
#include "game/map/SceneCommon.hpp"
#include "game/map/SceneManager.hpp"
#include "game/quiz/AnswerController.hpp"
#include "game/quiz/events.hpp"
#include "game/quiz/records.hpp"
#include "game/quiz/view/AnswerLogo.hpp"
#include "harness/WithStandIn.hpp"
#include "harness/veterans.hpp"
#include "net/CustomSocket.hpp"
#include "platform/Input.hpp"
#include "ui/widgets/CustomTextfield.hpp"

#include <fmt/format.h>

#include <set>
#include <string>

namespace korivan::test {
namespace {

constexpr int kRestArea = 730;

class QuizAgainstStandIn : public WithStandIn {
protected:
    QuizAgainstStandIn() {
        role.record.j_level = 40;
        standIn.settings.quizMinutes = 10;
    }

    /// Steps the time until the quiz window shows the text, for at most that long.
    bool waitFor(std::string_view text, int milliseconds) {
        for (int waited = 0; waited < milliseconds; waited += 100) {
            if (screen.has("answerView") && screen.within("answerView").shows(text)) {
                return true;
            }
            advance(100);
        }
        return false;
    }
};

TEST_F(QuizAgainstStandIn, SignsUpAnswersEveryQuestionAndHearsTheSummary) {
    std::vector<std::string> asked;
    const Ref<Object> ear = make<Object>();
    CustomSocket::getInstance().addCmdListener(
        37003, ear, [&asked](const SCMD37003& question) { asked.push_back(question.c_question); });
    advance(8'000);
    ASSERT_TRUE(screen.has("answerLogo"));
    EXPECT_TRUE(screen.within("answerLogo").shows("报名中"));
    ASSERT_TRUE(screen.shows("是否参加答题活动？"));
    player.tapText("是");
    advance(300);
    ASSERT_TRUE(screen.has("answerView"));

    ASSERT_TRUE(waitFor("阅题倒计时：", 150'000));
    EXPECT_TRUE(screen.within("answerLogo").shows("答题中"));
    EXPECT_TRUE(screen.within("answerView").shows("1.  人皇、仙帝、妖尊三界中，以剑术见长的是哪一界？"));
    EXPECT_EQ(screen.textOf("answerView/answerLeft"), "29题");
    ASSERT_TRUE(waitFor("答题倒计时：", 4'000));
    player.tap("answerView/answerA");
    ASSERT_TRUE(waitFor("出题倒计时：", 12'000));
    EXPECT_EQ(screen.textOf("answerView/answerCounts"),
              "（选择人数：1）\n（选择人数：0）\n（选择人数：0）\n（选择人数：0）");
    EXPECT_EQ(screen.textOf("answerView/answerScore"), "10\n1");
    EXPECT_TRUE(screen.within("answerView/answerRankList").shows(role.record.n_name));
    screen.shot("quiz-window");

    ASSERT_TRUE(waitFor("结束倒计时：", 500'000));
    EXPECT_EQ(asked.size(), 30U);
    EXPECT_EQ(std::set<std::string>(asked.begin(), asked.end()).size(), asked.size()) << "each question once";
    advance(5'500);
    EXPECT_TRUE(screen.shows("答题结束，答对：1题；得分：10；\n获得经验：500；获得灵力：20。"));
    screen.shot("quiz-summary");
    player.tapText("确定");
    advance(300);
    EXPECT_FALSE(screen.has("answerView"));
    EXPECT_FALSE(screen.has("answerLogo"));
}

// Through the rest of the sign-up the window that a sign-up opens counts down to the quiz's start, the
// sign-up's seconds and the countdown after it, with no question and no option to choose yet.
TEST_F(QuizAgainstStandIn, TheWindowCountsDownTheSignUpToTheQuiz) {
    advance(8'000);
    ASSERT_TRUE(screen.shows("是否参加答题活动？"));
    player.tapText("是");
    advance(300);
    ASSERT_TRUE(screen.has("answerView"));
    EXPECT_EQ(screen.textOf("answerView/answerState"), "活动倒计时：");
    const std::string atSignUp = screen.textOf("answerView/answerTime");
    ASSERT_FALSE(atSignUp.empty()) << "no countdown in the sign-up";
    const int seconds = std::stoi(atSignUp);
    EXPECT_GE(seconds, 115);
    EXPECT_LE(seconds, 123);
    EXPECT_EQ(screen.textOf("answerView/answerQuestion"), "");
    screen.shot("quiz-window-sign-up");
    advance(60'000);
    EXPECT_EQ(screen.textOf("answerView/answerTime"), std::to_string(seconds - 60) + "秒");
    EXPECT_TRUE(waitFor("阅题倒计时：", 70'000));
}

TEST_F(QuizAgainstStandIn, ASignUpThatNobodyTookEndsWithItsLogo) {
    advance(8'000);
    ASSERT_TRUE(screen.shows("是否参加答题活动？"));
    player.tapText("否");
    advance(130'000);
    EXPECT_FALSE(screen.has("answerLogo"));
}

// The icon counts the sign-up down with the server's seconds. The invitation stays as long as the sign-up is
// open, and a 是 in its last seconds signs up; once it has closed the question goes with it, and a sign-up
// asked for later hears that the quiz is over.
TEST_F(QuizAgainstStandIn, TheInvitationSignsUpUntilTheSignUpClosesAndThenGoesWithIt) {
    advance(8'000);
    ASSERT_TRUE(screen.shows("是否参加答题活动？"));
    advance(116'000);
    EXPECT_TRUE(screen.within("answerLogo").shows("报名中"));
    EXPECT_FALSE(screen.within("answerLogo").shows("00:00")) << "the sign-up is still open";
    EXPECT_TRUE(screen.shows("是否参加答题活动？"));
    screen.shot("quiz-logo-late-sign-up");
    advance(5'000);
    EXPECT_FALSE(screen.shows("是否参加答题活动？")) << "the question outlived the sign-up";
    bus().dispatchEvent(EventName::SHOW_UI_ANSWER);
    advance(300);
    EXPECT_TRUE(screen.shows("答题活动已经结束"));
    EXPECT_FALSE(screen.shows("报名时间未到"));
}

TEST_F(QuizAgainstStandIn, AYesInTheLastSecondsOfTheSignUpSignsUp) {
    advance(8'000 + 116'000);
    ASSERT_TRUE(screen.shows("是否参加答题活动？"));
    player.tapText("是");
    advance(300);
    EXPECT_TRUE(screen.has("answerView"));
    EXPECT_FALSE(screen.shows("答题活动已经结束"));
}

// A question asked in the last seconds of the sign-up goes when the sign-up closes, rather than waiting for a
// 是 that would be refused.
TEST_F(QuizAgainstStandIn, AQuestionAskedAsTheSignUpClosesGoesWithIt) {
    advance(8'000);
    ASSERT_TRUE(screen.shows("是否参加答题活动？"));
    player.tapText("否");
    advance(114'000);
    player.tap("answerLogo/answerLogoPicture");
    advance(300);
    ASSERT_TRUE(screen.shows("是否参加答题活动？")) << "a tap in 报名中 asks";
    advance(10'000);
    EXPECT_FALSE(screen.shows("是否参加答题活动？"));
    EXPECT_FALSE(screen.shows("答题活动已经结束"));
}

// A role that comes into the game while the sign-up is open hears of it at entry, as those online did when it
// opened: the icon counts down what is left and the invitation signs it up.
TEST_F(QuizAgainstStandIn, ARoleThatEntersDuringTheSignUpIsAskedAndSignsUp) {
    advance(8'000 + 60'000);
    ASSERT_TRUE(screen.has("answerLogo"));
    standin::Role& late = addRole({.name = "赵灵儿", .career = 3, .sex = 2});
    late.record.j_level = 45;
    HeadlessClient& her = addPlayer(late);
    // She taps the icon once the strip has taken in the icons that her entry brings.
    advance(5'000);
    ASSERT_TRUE(her.screen.has("answerLogo"));
    EXPECT_TRUE(her.screen.within("answerLogo").shows("报名中"));
    EXPECT_FALSE(her.screen.within("answerLogo").shows("00:00"));
    ASSERT_TRUE(her.screen.shows("是否参加答题活动？"));
    her.screen.shot("quiz-late-entry-invitation");
    her.player.tapText("是");
    advance(300);
    EXPECT_TRUE(her.screen.has("answerView"));
    EXPECT_FALSE(her.screen.shows("答题活动已经开始"));
}

// A player who closed the window after signing up is still in the quiz: the questions run on in it unseen,
// and a tap on the running icon brings it back at the question being asked.
TEST_F(QuizAgainstStandIn, AClosedWindowComesBackAtTheRunningQuestionOnATapOnTheIcon) {
    advance(8'000);
    player.tapText("是");
    advance(300);
    ASSERT_TRUE(screen.has("answerView"));
    player.tap("answerView/closeBtn");
    advance(300);
    ASSERT_FALSE(screen.has("answerView"));
    for (int waited = 0; waited < 150'000 && !screen.within("answerLogo").shows("答题中"); waited += 100) {
        advance(100);
    }
    advance(2'000);
    EXPECT_FALSE(screen.has("answerView")) << "the questions open no window by themselves";
    player.tap("answerLogo/answerLogoPicture");
    advance(300);
    ASSERT_TRUE(screen.has("answerView"));
    EXPECT_FALSE(screen.shows("答题活动已经开始"));
    ASSERT_TRUE(waitFor("阅题倒计时：", 12'000));
    EXPECT_TRUE(screen.within("answerView").shows("题"));
}

// Once the questions run, a role that comes in hears so, as those online did: its tap is told the quiz began.
TEST_F(QuizAgainstStandIn, ARoleThatEntersWhileTheQuestionsRunSeesTheQuizRunning) {
    advance(8'000);
    player.tapText("是");
    ASSERT_TRUE(waitFor("阅题倒计时：", 150'000));
    standin::Role& late = addRole({.name = "赵灵儿", .career = 3, .sex = 2});
    late.record.j_level = 45;
    HeadlessClient& her = addPlayer(late);
    // She taps the icon once the strip has taken in the icons that her entry brings.
    advance(5'000);
    ASSERT_TRUE(her.screen.has("answerLogo"));
    EXPECT_TRUE(her.screen.within("answerLogo").shows("答题中"));
    EXPECT_FALSE(her.screen.within("answerLogo").shows("00:00"));
    her.player.tap("answerLogo/answerLogoPicture");
    advance(300);
    EXPECT_TRUE(her.screen.shows("答题活动已经开始"));
}

/// A knock-out day of the championship, whose rest area on the event server anyone may enter from 16:00 to
/// watch the bouts, and the quiz every ten minutes.
class QuizAwayOnTheEventServer : public WithStandIn {
protected:
    QuizAwayOnTheEventServer() : WithStandIn(*standin::clockShiftTo("Tue,16:02", kStartTime)) {
        role.record.j_level = 40;
        standIn.settings.quizMinutes = 10;
    }
};

// A role that goes to the event server while the sign-up is open, without signing up, is not asked there,
// but its icon hears that the sign-up is over: nobody joined, the quiz is over and the icon goes.
TEST_F(QuizAwayOnTheEventServer, TheIconOfARoleAwayHearsThatTheSignUpIsOver) {
    advance(8'000);
    ASSERT_TRUE(screen.has("answerLogo"));
    ASSERT_TRUE(screen.shows("是否参加答题活动？"));
    player.tapText("否");
    bus().dispatchEvent(EventName::ENTER_SERGYMKSINGLE);
    ASSERT_TRUE(
        advanceUntil([] { return baseSceneId(SceneManager::getInstance().currentId) == kRestArea; }, 20'000));
    settle();
    EXPECT_TRUE(screen.within("answerLogo").shows("报名中"));
    advance(120'000);
    EXPECT_FALSE(screen.has("answerLogo")) << "it read 00:00 报名中 long after the sign-up closed";
    EXPECT_FALSE(screen.shows("是否参加答题活动？"));
    screen.shot("quiz-away-sign-up-over");
}

/// A role that fights an arena duel as the sign-up opens is asked once it is out of the court, not over the
/// fight.
class QuizDuringADuel : public QuizAgainstStandIn {
protected:
    QuizDuringADuel() {
        role.record.a_mapId = 300;
        role.record.b_x = 16;
        role.record.c_y = 33;
    }
};

TEST_F(QuizDuringADuel, IsAskedAfterTheDuelAndCannotSignUpInIt) {
    player.tap("ArenaEntranceIcon");
    settle();
    player.tap("arenaLobby/card4");
    advance(3'000);
    ASSERT_TRUE(screen.has("duelBar"));
    // The sign-up opens seven seconds after the entry, while the duel is fought.
    int waited = 3'000;
    for (; waited < 60'000 && !screen.has("arenaResult"); waited += 100) {
        advance(100);
        ASSERT_FALSE(screen.shows("是否参加答题活动？")) << "after " << waited << " ms";
    }
    ASSERT_TRUE(screen.has("arenaResult"));
    ASSERT_GT(waited, 8'000);
    bus().dispatchEvent(EventName::SHOW_UI_ANSWER);
    advance(300);
    EXPECT_TRUE(screen.shows("处于任意副本、密境、辟地阵、帮派领地等场景中，不能报名"));
    player.tapText("确定");
    player.tap("arenaResult/leaveButton");
    advance(2'000);
    EXPECT_FALSE(screen.has("duelBar"));
    ASSERT_TRUE(screen.shows("是否参加答题活动？"));
    player.tapText("是");
    advance(300);
    EXPECT_TRUE(screen.has("answerView"));
}

/// The stand-in as it runs by default: the quiz at the hours of the activity table, from a clock at 10:00.
class QuizOnSchedule : public WithStandIn {
protected:
    QuizOnSchedule() {
        role.record.j_level = 40;
        standIn.settings.quizzes = true;
    }
};

TEST_F(QuizOnSchedule, IsAskedAtElevenAsTheDailyHubSaysAndNotEveryTenMinutes) {
    advance(59 * 60'000);
    EXPECT_FALSE(screen.has("answerLogo")) << "nothing before 11:00";
    EXPECT_FALSE(screen.shows("是否参加答题活动？"));
    advance(60'000 + 8'000);
    ASSERT_TRUE(screen.has("answerLogo"));
    EXPECT_TRUE(screen.within("answerLogo").shows("报名中"));
    EXPECT_TRUE(screen.shows("是否参加答题活动？"));
    screen.shot("quiz-invitation");
    EXPECT_TRUE(player.canReach("ChatAutoButton")) << "the question leaves the game playable";
    player.key(KeyCode::ESCAPE);
    EXPECT_FALSE(screen.shows("是否参加答题活动？")) << "Escape answers no";
    // Nobody signs up, and none follows ten minutes later: the next is the one of 16:00.
    advance(15 * 60'000);
    EXPECT_FALSE(screen.has("answerLogo"));
    EXPECT_FALSE(screen.shows("是否参加答题活动？"));
}

/// A veteran in the city, who finds the daily hub open at entry and the quiz's question over it, on a screen
/// of each size.
class QuizOverTheDailyHub : public BeforeStandIn, public testing::WithParamInterface<WindowSize> {
protected:
    QuizOverTheDailyHub() {
        makeVeteranInTheCity(role);
        standIn.settings.quizMinutes = 3;
    }
};

// The quiz's window, opened by 是, stands over the hub, its close button where the hub's is: once it has
// gone by its button, the player who sees the hub there closes it with one tap.
TEST_P(QuizOverTheDailyHub, TheHubClosesAtTheFirstTapOnceTheQuizWindowHasGone) {
    deviceWindow.resize(GetParam());
    enterWorld();
    DailyTaskController::getInstance().openAtEntry(1);
    ASSERT_TRUE(advanceUntil([this] { return screen.shows("是否参加答题活动？"); }));
    ASSERT_TRUE(screen.has("dailyTaskWindow"));
    player.tapText("是");
    ASSERT_TRUE(advanceUntil([this] { return screen.has("answerView"); }));
    const Point close = player.locate("answerView/closeBtn");
    ASSERT_TRUE(screen.get("dailyTaskWindow/closeBtn")->stageBounds().contains(close));
    player.tap(close);
    ASSERT_FALSE(screen.has("answerView"));
    advance(450);
    screen.shot(fmt::format("quiz-gone-over-the-hub-{}", GetParam().width));
    player.tap("dailyTaskWindow/closeBtn");
    advance(300);
    EXPECT_FALSE(screen.has("dailyTaskWindow")) << "the first tap on the hub's close button went to nobody";
}

INSTANTIATE_TEST_SUITE_P(Screens, QuizOverTheDailyHub,
                         testing::Values(WindowSize{800, 480}, WindowSize{1280, 720}, WindowSize{1920, 1080}),
                         [](const auto& info) { return std::to_string(info.param.width); });

} // namespace
} // namespace korivan::test
