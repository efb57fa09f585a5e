/*
 * Takes the role through the championship: the rest area with its score display, the arena with
 * the duel bar, and the way back. Entering a scene sets the manager's state, and that state
 * decides what later messages may show. Selection and knockout messages fill the display, which
 * then counts down by itself between them. In the arena the opponent comes from the scene's player
 * list, his attacks keep the bar current, and a result message ends the bout.
 */
#include "core/GameDispatcher.hpp"
#include "game/arena/BattleCommonValueBar.hpp"
#include "game/crossserver/ChampionshipArena.hpp"
#include "game/crossserver/SerGymkSingleController.hpp"
#include "game/crossserver/SerGymkSingleManager.hpp"
#include "game/crossserver/events.hpp"
#include "game/crossserver/records.hpp"
#include "game/crossserver/view/MacthOverView.hpp"
#include "game/mounts/HorseManager.hpp"
#include "game/mounts/events.hpp"
#include "game/quiz/records.hpp"
#include "game/sync/fightRecords.hpp"
#include "harness/Heard.hpp"
#include "harness/InWorld.hpp"
#include "harness/sceneActors.hpp"
#include "ui/widgets/CustomButton.hpp"

namespace korivan::test {
namespace {

// Scene ids: entering 730 sets the state to kRestArea and 740 to kInBoutArena, while scene 101,
// used below, lies outside both.
constexpr int kRestArea = 730;
constexpr int kArena = 740;

class ChampionshipBoutTest : public InWorld {
protected:
    SerGymkSingleManager& model() { return SerGymkSingleManager::getInstance(); }
    std::string hud(std::string_view line) {
        return screen.textOf(fmt::format("singleFightingView/{}", line));
    }
};

TEST_F(ChampionshipBoutTest, TheRestAreaShowsTheSelectionAndTheMatchButtonAsksForAnOpponent) {
    enterScene(kRestArea, {12, 15});
    EXPECT_EQ(model().state, SerGymkSingleManager::kRestArea);
    EXPECT_TRUE(screen.has("serGymkLeave"));
    // Set before the message, since the notice is expected to appear with it.
    model().canReadRegist1 = true;
    // 65 seconds become 00:01:05, d_winScreen becomes the 3场 and f_hadLevelUp the 5 of 8 places
    // already taken.
    server.push(45112, SCMD45112{.a_state = 1,
                                 .b_space = 2,
                                 .c_lessTime = 65,
                                 .d_winScreen = 3,
                                 .e_needScreen = 10,
                                 .f_hadLevelUp = 5,
                                 .g_isStart = 1});
    EXPECT_EQ(hud("title"), "选拔赛（天罡二区）");
    EXPECT_EQ(hud("countdown"), "离比赛结束还有：00:01:05");
    EXPECT_EQ(hud("line3"), "胜利场数：3场");
    EXPECT_EQ(hud("line5"), "已晋级人数：5  / 8 人");
    EXPECT_TRUE(screen.within("registSGView").shows("欢迎参加Korivan争霸选拔赛")) << "the notice, once";
    screen.shot("championship-notice");
    player.tap("registSGView/gotIt");
    advance(1000);
    // The second is counted off by the client; no new message came in between.
    EXPECT_EQ(hud("countdown"), "离比赛结束还有：00:01:04");
    screen.shot("championship-hud-selection");

    player.tap("singleFightingView/matchBtn");
    server.expect(45103);
    // A successful match leaves the button in place but changes its label, so the role can see
    // that the search goes on.
    server.push(45103, SCMD45103{1});
    EXPECT_TRUE(screen.shows("配对成功，等待战斗"));
    EXPECT_EQ(screen.find<CustomButton>("singleFightingView/matchBtn")->label(), "正在匹配");

    // All eight places are taken now. The notice must not come back either, although this message
    // is of the same kind as the one that raised it.
    server.push(45112, SCMD45112{.a_state = 2, .b_space = 1, .f_hadLevelUp = 8, .g_isStart = 1});
    EXPECT_FALSE(screen.has("singleFightingView/matchBtn")) << "a full zone offers no more matching";
    EXPECT_FALSE(screen.has("registSGView"));

    enterScene(101, {12, 22});
    EXPECT_EQ(model().state, SerGymkSingleManager::kOutside);
    EXPECT_FALSE(screen.has("singleFightingView"));
    EXPECT_FALSE(screen.has("serGymkLeave"));
}

// The main window's 进入 leads into the championship, where the window would hide the court: it goes as the
// role comes in, into the rest area or, as a bout begins while the role is let in, straight into its court.
TEST_F(ChampionshipBoutTest, TheMainWindowGoesAsTheRoleComesIntoEitherArea) {
    for (const int area : {kRestArea, kArena}) {
        SCOPED_TRACE(area);
        // The window is opened outside and closed by the scene change alone; nothing here taps it
        // away.
        bus().dispatchEvent(EventName::OPEN_VIEW_SERGYMKSINGLE);
        ASSERT_TRUE(screen.has("serGymkSingleView"));
        enterScene(area, {14, 15});
        EXPECT_FALSE(screen.has("serGymkSingleView"));
        screen.shot(fmt::format("championship-entered-{}", area));
        // Back outside, so that the second round also starts from there.
        enterScene(101, {12, 22});
    }
}

TEST_F(ChampionshipBoutTest, AnArenaBoutEndsInItsResultAndTheWayBack) {
    enterScene(kRestArea, {12, 15});
    SCMD12003 opponent = playerAt(77, {11, 15}, "拜月");
    opponent.e_mp = 400;
    opponent.g_mp_lim = 500;
    // The player list is delivered with the scene, so it must be filled before the arena is
    // entered.
    contents.b_playerList = {opponent};
    enterScene(kArena, {14, 15});
    EXPECT_EQ(model().state, SerGymkSingleManager::kInBoutArena);
    // The opponent stands in column 11 and the role in column 14, on either side of column 12.
    EXPECT_EQ(model().mySide, 1) << "an opponent left of column 12 puts the own role on the right";
    EXPECT_TRUE(screen.has("readyToFighting"));
    const Ref<BattleCommonValueBar> bar = SerGymkSingleController::getInstance().arena().duelBar();
    ASSERT_TRUE(bar && bar->isPop());
    // The bar is up at once but stands at its full 99 until the ready countdown has gone.
    EXPECT_EQ(bar->shownSeconds(), 99) << "stopped during the ready countdown";
    screen.shot("championship-arena-ready");
    // Long enough for the ready countdown to end; the further second below lets the bar lose time.
    advance(6000);
    EXPECT_FALSE(screen.has("readyToFighting"));
    advance(1000);
    EXPECT_LT(bar->shownSeconds(), 99) << "the bout's countdown runs after the ready one";
    EXPECT_EQ(screen.textOf("duelBar/__playerNameTxt"), "拜月") << "the opponent holds the left half";
    EXPECT_EQ(screen.textOf("duelBar/_leftFaliValueTxt"), "400/500");
    // The attacker's id tells whose MP the message reports: 77 is the opponent, so his half falls
    // from 400 to 320 of 500.
    server.push(20001, SCMD20001{.a_attackId = 77, .c_mp = 320});
    EXPECT_EQ(screen.textOf("duelBar/_leftFaliValueTxt"), "320/500")
        << "the opponent's MP follows its attacks";
    server.push(20001, SCMD20001{.a_attackId = role.d_id, .c_mp = 10});
    EXPECT_EQ(screen.textOf("duelBar/_leftFaliValueTxt"), "320/500")
        << "an own attack leaves the opponent's MP bar";
    screen.shot("championship-arena-duel");

    // The message gives the winner's score first, but the sentence puts the own score first: a
    // lost 2 to 1 reads 1：2.
    server.push(
        45106,
        SCMD45106{
            .a_result = 2, .b_winnerName = "拜月", .c_winScore = 2, .d_loserName = "我", .e_loseScore = 1});
    EXPECT_FALSE(screen.has("macthOverView")) << "it shows two seconds later";
    advance(2000);
    ASSERT_TRUE(screen.has("macthOverView"));
    EXPECT_EQ(screen.textOf("macthOverView/sentence"), "您在本场比赛输给了拜月，当前比分为 1：2");
    EXPECT_EQ(screen.textOf("macthOverView/otherName"), "拜月");
    EXPECT_TRUE(screen.has("macthOverView/leftWin")) << "the opponent stands on the left";
    EXPECT_FALSE(screen.has("macthOverView/rightWin"));
    screen.shot("championship-bout-result");
    // The result closes without a tap, and 45105 goes out once for the bout.
    advance(10000);
    EXPECT_FALSE(screen.has("macthOverView"));
    EXPECT_EQ(server.count(45105), 1);

    enterScene(kRestArea, {12, 15});
    EXPECT_FALSE(bar->isPop()) << "leaving the arena takes the bar away";
    EXPECT_FALSE(SerGymkSingleController::getInstance().arena().opponent()) << "and forgets the opponent";
    // A result that arrives after the arena was left is dropped, even once the two seconds of
    // delay have passed.
    server.push(45104, SCMD45104{.a_result = 1, .b_againstName = "拜月", .b_victories = 4});
    advance(2000);
    EXPECT_FALSE(screen.has("macthOverView")) << "a result in the rest area shows nothing";
}

// The quiz's sign-up, told on the event server while the role fights a bout, leaves the fight clear: its
// question is asked once the role is back in the rest area, while the sign-up is still open.
TEST_F(ChampionshipBoutTest, TheQuizsQuestionWaitsForTheBoutToBeOver) {
    enterScene(kRestArea, {12, 15});
    // Playing a bout takes an opponent, so one is placed in the arena's player list.
    contents.b_playerList = {playerAt(77, {11, 15}, "拜月")};
    enterScene(kArena, {14, 15});
    server.push(37002, SCMD37002{.a_type = 2, .b_time = 120});
    advance(1000);
    // The second of waiting shows that the question is held back and not merely slow.
    EXPECT_FALSE(screen.shows("是否参加答题活动？")) << "the question lies over the bout";
    screen.shot("championship-arena-quiz-waits");
    // The opponent stays behind; the rest area is entered with an empty list. No second sign-up
    // message is sent, so the question asked now must have been kept.
    contents.b_playerList = {};
    enterScene(kRestArea, {12, 15});
    advance(1000);
    EXPECT_TRUE(screen.shows("是否参加答题活动？")) << "asked once the bout is over";
}

TEST_F(ChampionshipBoutTest, TheRideKeyMountsEverywhereButInTheArena) {
    const Ref<HorseDataVO> horse = make<HorseDataVO>();
    horse->id = 12;
    horse->typeId = 160001;
    // The key needs a horse to ride: the event below must carry the id and type of the one set
    // here.
    HorseManager::getInstance().setFightHorseVO(horse);
    Heard<MountLook> rides(bus(), EventName::HORSE_CHANGEBODY_OP);
    enterScene(kRestArea, {12, 15});
    player.key('Z');
    ASSERT_EQ(rides.count(), 1);
    EXPECT_EQ(rides.last().id, 12);
    EXPECT_EQ(rides.last().typeId, 160001);
    enterScene(kArena, {14, 15});
    player.key('Z');
    // The count stays at the one ride from the rest area, so the key raised no event in the arena.
    EXPECT_EQ(rides.count(), 1) << "a bout is fought on foot";
}

TEST_F(ChampionshipBoutTest, TheKnockoutFaceNamesTheOutcome) {
    enterScene(kRestArea, {12, 15});
    struct Case {
        SCMD45113 state;
        const char* outcome;
        const char* note;
    };
    // The wins decide the final rounds: with 2 on the own side progress 8 gives the title, and
    // with 2 on the other side progress 7 gives a defeat, although a game is left in both. In
    // earlier rounds f_isUp counts: progress 5 is won with three games still open, while progress
    // 4 without it and with none left is lost.
    const Case kCases[] = {
        {{.a_progress = 8, .c_myWinScreen = 2, .e_lessScreen = 1}, "获得冠军", "（可离开比赛场景）"},
        {{.a_progress = 7, .d_otherWinScreen = 2, .e_lessScreen = 1},
         "获得殿军",
         "（请决赛选手耐心等待决赛开始）"},
        {{.a_progress = 4, .e_lessScreen = 0}, "已淘汰", "（可离开比赛场景）"},
        {{.a_progress = 5, .e_lessScreen = 3, .f_isUp = 1}, "已晋级", "（可离开比赛场景）"},
    };
    for (const Case& c : kCases) {
        // Each state replaces the one before without the scene being entered again, so nothing of
        // the former outcome may linger.
        server.push(45113, c.state);
        EXPECT_EQ(hud("outcome"), c.outcome) << c.outcome;
        EXPECT_EQ(hud("note"), c.note) << c.outcome;
    }
    screen.shot("championship-hud-knockout");

    // The first text has a blank before the time and the ticking one a colon, so both forms are
    // checked.
    server.push(45113, SCMD45113{.a_progress = 3, .b_nextTime = 2, .e_lessScreen = 3});
    EXPECT_EQ(hud("countdown"), "离下一场还有 00:00:02");
    advance(1000);
    EXPECT_EQ(hud("countdown"), "离下一场还有：00:00:01");
    // Of the two seconds one is left; with the four that follow, the outcome is due after five,
    // and six are waited.
    advance(6000);
    EXPECT_EQ(hud("outcome"), "已晋级") << "outside the arena four seconds after the countdown";

    // Progress 0 with time left offers the other bouts for watching.
    server.push(45113, SCMD45113{.a_progress = 0, .b_nextTime = 30});
    EXPECT_TRUE(screen.has("singleFightingView/watchGroup"));
    player.tap("singleFightingView/watchBtn");
    EXPECT_EQ(server.expect<CCMD45102>().a_state, 1);
    EXPECT_TRUE(screen.has("serGymkSingleView"));
    // The two records share j_space 1 and l_state 4, and k_turn 1 and 2 make them first and second
    // player of the bout behind watch400. The week value 3 becomes 周三.
    SCMD45102 overview{.b_week = 3};
    overview.r_playerSingleSerList = {{.a_id = 5,
                                       .b_name = "林月如",
                                       .d_career = 2,
                                       .e_sex = 2,
                                       .h_plat = "pelto",
                                       .i_ser = 4,
                                       .j_space = 1,
                                       .k_turn = 1,
                                       .l_state = 4},
                                      {.a_id = 6,
                                       .b_name = "拜月",
                                       .d_career = 3,
                                       .e_sex = 1,
                                       .h_plat = "KVB",
                                       .i_ser = 9,
                                       .j_space = 1,
                                       .k_turn = 2,
                                       .l_state = 4}};
    server.push(45102, overview);
    EXPECT_FALSE(screen.has("serGymkSingleView/bet400")) << "no bets inside the championship";
    player.tap("serGymkSingleView/watch400");
    ASSERT_TRUE(screen.has("watchGameView"));
    EXPECT_EQ(screen.textOf("watchGameView/watchRound"), "Korivan争霸十六强赛");
    EXPECT_EQ(screen.textOf("watchGameView/watchTime"), "比赛时间：      周三  16:00-16:15");
    // Built from the second record's h_plat and i_ser.
    EXPECT_EQ(screen.textOf("watchGameView/player2Server"), "KVB - 9");
    screen.shot("championship-watch");
    player.tap("watchGameView/chooseWatch");
    EXPECT_EQ(server.expect<CCMD45120>().a_id, 5) << "only the first player's id";
}

} // namespace
} // namespace korivan::test
