/*
 * Plays the trial dungeon's client side against a scripted server that sends only what a test
 * pushes or replies. A test enters the scene or raises an event, then checks the message that
 * leaves the client and the pieces left on the screen. The controller is a single instance, so the
 * helpers reach its state through it instead of making one. Time moves only by advance, which
 * makes the countdown exact.
 */
#include "base/SingleGuard.hpp"
#include "core/GameDispatcher.hpp"
#include "game/dungeons/TrainPracticeController.hpp"
#include "game/dungeons/events.hpp"
#include "game/dungeons/records.hpp"
#include "game/hud/records.hpp"
#include "game/role/ownRole.hpp"
#include "game/sync/events.hpp"
#include "game/sync/records.hpp"
#include "game/teams/TeamModel.hpp"
#include "harness/InWorld.hpp"
#include "ui/widgets/CustomTextfield.hpp"

namespace korivan::test {
namespace {

constexpr int kTrial = 901;

TrainPracticeController& trial() {
    return TrainPracticeController::getInstance();
}

class TrialTest : public InWorld {
protected:
    // With this starting mode and no team, entering sends no 13012, while a team's entry must send
    // mode 4.
    TrialTest() { role.zb_pkMode = 2; }

    void enterTrial(int sceneId = kTrial) { enterScene(sceneId, {16, 34}); }
    // The notice carries a 16-bit signed number, so seconds must stay within -32768 to 32767.
    void timeLeft(int seconds) { server.push(12050, SCMD12050{static_cast<Int16>(seconds)}); }
    std::string shownTime() const { return trial().timeText()->text(); }

    // Sets the team on the own role and stores a user under the own id, which lets a test look him
    // up again and change his state.
    void joinTeam(int state) {
        ownRole().team = 1;
        const auto own = make<TeamUserVO>();
        own->id = ownRole().id;
        own->state = state;
        TeamModel::getInstance().addUser(own);
    }
};

TEST_F(TrialTest, MayBeMadeOnlyAsTheOneInstance) {
    EXPECT_THROW(TrainPracticeController{}, TryInstanceASinglableError);
}

TEST_F(TrialTest, TheBoardEntersAndTheSceneShowsItsPiecesUntilAnotherSceneIsEntered) {
    bus().dispatchEvent(EventName::ENTER_TRAIN_PRACTICE);
    EXPECT_EQ(server.expect<CCMD12005>().a_id, kTrial);
    enterTrial(30901);
    EXPECT_TRUE(trial()._isClean);
    ASSERT_TRUE(screen.has("trialTime"));
    EXPECT_TRUE(screen.has("trialNextWave"));
    EXPECT_TRUE(screen.has("exitTrialButton"));
    EXPECT_EQ(shownTime(), "") << "empty until the first notice";
    server.expectNone(13012);

    enterScene(101, {12, 22});
    EXPECT_FALSE(trial()._isClean);
    EXPECT_FALSE(screen.has("trialTime"));
    EXPECT_FALSE(screen.has("trialNextWave"));
    EXPECT_FALSE(screen.has("exitTrialButton"));
}

TEST_F(TrialTest, TheTimeCountsDownFromEachNoticeAndAZeroTakesTheClockAway) {
    enterTrial();
    timeLeft(3600);
    EXPECT_EQ(shownTime(), "01:00:00");
    advance(1000);
    EXPECT_EQ(shownTime(), "00:59:59");
    screen.shot("dungeons-901-time");
    // A new notice replaces the running countdown: 5 less 2 seconds is 3. A leftover first timer
    // would take off more.
    timeLeft(5);
    advance(2000);
    EXPECT_EQ(shownTime(), "00:00:03") << "restarted, one timer only";
    advance(10'000);
    EXPECT_EQ(shownTime(), "00:00:00");
    EXPECT_TRUE(screen.has("trialTime")) << "it rests at zero";

    // The failed entry stops the ticking but leaves the text, so 60 stays after three seconds.
    timeLeft(60);
    bus().dispatchEvent(EventName::INTOSCENE_FAILED);
    advance(3000);
    EXPECT_EQ(shownTime(), "00:01:00") << "a refused entry freezes it";

    timeLeft(-30);
    advance(2000);
    EXPECT_EQ(shownTime(), "00:00:00") << "a negative time counts nothing";

    // A notice of zero differs from a countdown that reaches zero: it removes the clock and the
    // wave button, and only the exit stays.
    timeLeft(0);
    EXPECT_FALSE(screen.has("trialTime"));
    EXPECT_FALSE(screen.has("trialNextWave"));
    EXPECT_TRUE(screen.has("exitTrialButton"));
}

TEST_F(TrialTest, OnlyTheLeaderOrAPlayerAloneCallsTheNextWave) {
    enterTrial();
    player.tap("trialNextWave");
    ASSERT_TRUE(screen.shows("刷新下一个波怪，上一波怪将消失，您是否确定刷新？"));
    player.tapText("是");
    server.expect(12060);

    joinTeam(TeamMemberStates::MEMBER);
    player.tap("trialNextWave");
    EXPECT_TRUE(screen.shows("只有队长才能进行此操作。"));
    player.tapText("确定");
    server.expectNone(12060);

    // Promotes the stored user in place; the leader is asked again, and a no sends nothing.
    TeamModel::getInstance().getUserById(ownRole().id)->state = TeamMemberStates::TEAMLEADER;
    player.tap("trialNextWave").tapText("否");
    server.expectNone(12060);
}

TEST_F(TrialTest, LeavingAsksOnlyWhileTheBossStands) {
    enterTrial();
    player.tap("exitTrialButton");
    // The exit first asks 12049: an answer of 0 leaves at once, while 1 puts the question to the
    // player.
    server.expect(12049).reply(SCMD12049{0});
    EXPECT_EQ(server.expect<CCMD12030>().a_id, kTrial);

    bus().dispatchEvent(EventName::EXIT_TRAIN_PRACTICE);
    server.expect(12049).reply(SCMD12049{1});
    EXPECT_TRUE(screen.shows("您尚未击杀试炼最终BOSS，是否确定现在离开试炼副本？"));
    player.tapText("否");
    server.expectNone(12030);
    server.push(12049, SCMD12049{7});
    server.expectNone(12030);
    server.push(12049, SCMD12049{1});
    player.tapText("是");
    EXPECT_EQ(server.expect<CCMD12030>().a_id, kTrial);
}

TEST_F(TrialTest, ATeamOutsidePeaceModeSwitchesToTeamMode) {
    // The team is joined before the entry, since entering is what triggers the switch.
    joinTeam(TeamMemberStates::TEAMLEADER);
    enterTrial();
    EXPECT_EQ(server.expect<CCMD13012>().pkmode, 4);
}

} // namespace
} // namespace korivan::test
