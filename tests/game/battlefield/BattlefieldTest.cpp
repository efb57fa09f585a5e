/*
 * Plays the battlefield's client side from sign-up to shop against a scripted server and a
 * simulated player. A typical test pushes a numbered server message or dispatches a bus event,
 * moves the clock on where something is delayed, then checks what the screen shows and which
 * request went out. The fixtures add the messages and taps that several tests share, and the state
 * behind them is kept in the GymkhanaManager singleton, which some tests also read directly. Order
 * matters within a test: a battle state is announced before the call to enter, and a question on
 * screen is answered before the next one is looked for.
 */
#include "core/GameDispatcher.hpp"
#include "display/text/TextField.hpp"
#include "game/battlefield/GymkhanaController.hpp"
#include "game/battlefield/GymkhanaManager.hpp"
#include "game/battlefield/events.hpp"
#include "game/battlefield/records.hpp"
#include "game/battlefield/view/ScoreboardNewView.hpp"
#include "game/battlefield/view/ScoreboardView.hpp"
#include "game/battlefield/view/SportSkillView.hpp"
#include "game/dialog/DialogueTypeConst.hpp"
#include "game/dialog/records.hpp"
#include "game/festivals/KaiFuActivityController.hpp"
#include "game/festivals/records.hpp"
#include "game/festivals/view/yuanxiao/CaiDengMiView.hpp"
#include "game/role/PlayerInfoVo.hpp"
#include "game/role/RoleManager.hpp"
#include "game/role/ownRole.hpp"
#include "game/scene/events.hpp"
#include "game/shops/records.hpp"
#include "harness/InWorld.hpp"
#include "harness/sceneActors.hpp"

namespace korivan::test {
namespace {

// The shop list and the purchase replies both carry this id; a reply with another id must leave
// the open window alone.
constexpr int kShop = 10219;

class BattlefieldTest : public InWorld {
protected:
    static GymkhanaManager& battle() { return GymkhanaManager::getInstance(); }

    // The states used below are 0 for sign-up, 1 for signed up, 3 for a battle running without the
    // player and 4 for a player inside the field. The seconds feed the icon's countdown.
    void announce(int state, int seconds = 600) {
        server.push(23001, SCMD23001{.a_lastTime = seconds, .b_state = state});
    }

    /// Two fighters besides the own role, whose kills come out 7, 5 and 3.
    void pushKillList() {
        // The rows go out in ascending order of kills, 3, 5, 7, so a list that was merely stored
        // and not sorted would fail the comparison with ranks().
        server.push(
            23005,
            SCMD23005{.a_tianlong = 4,
                      .b_dihu = 2,
                      .d_list = {{.a_id = 501, .b_name = "甲", .c_career = 1, .d_killNum = 3},
                                 {.a_id = role.d_id, .b_name = role.n_name, .c_career = 2, .d_killNum = 5},
                                 {.a_id = 502, .b_name = "乙", .c_career = 3, .d_killNum = 7}},
                      .e_zhanqu = 3});
    }

    /// The icon's picture, not its countdown, takes the tap.
    void tapIcon() { player.tap(screen.get("battlefieldIcon")->localToGlobal({28, 28})); }

    // Reduces the list to pairs of id and kills in list order, so one comparison covers both the
    // counts and the sorting.
    static std::vector<std::pair<int, int>> ranks() {
        std::vector<std::pair<int, int>> all;
        for (const SportRankEntry& entry : battle().rankList()) {
            all.emplace_back(entry.id, entry.kill);
        }
        return all;
    }
};

// At level 29 the state is still stored in curState but nothing is shown, so the level gates the
// display and not the message. The same state has to be announced again after the level rises for
// the icon and window to come.
TEST_F(BattlefieldTest, APhaseReachesTheIconAndTheSignUpOnlyFromLevelThirtyAndOnlyOnce) {
    role.j_level = 29;
    pushRole();
    announce(0);
    EXPECT_EQ(battle().curState, 0);
    EXPECT_FALSE(screen.has("battlefieldIcon"));
    EXPECT_FALSE(screen.has("sportEnterWindow"));

    role.j_level = 30;
    pushRole();
    // 75 minutes are 4500 seconds; one second later 4499 are left, which is 1 hour, 14 minutes and
    // 59 seconds. The check looks for the minutes and seconds past the hour.
    announce(0, 75 * 60);
    ASSERT_TRUE(screen.has("sportEnterWindow"));
    advance(1000);
    EXPECT_TRUE(screen.within("battlefieldIcon").shows("14:59"));
    player.tap("sportEnterWindow/notNow");
    announce(0);
    EXPECT_FALSE(screen.has("sportEnterWindow")) << "the icon is up already";

    // With the icon up, a repeated announcement no longer opens the window, so the tap on the icon
    // is the way back to it.
    tapIcon();
    EXPECT_GT(screen.shownShare(screen.get("sportEnterWindow/closeBtn")), 0.7);
    player.tap("sportEnterWindow/closeBtn");
    EXPECT_FALSE(screen.has("sportEnterWindow"));
    tapIcon();
    // Both taps send a request, because the window stays open and its button stays live until the
    // server answers.
    player.tap("sportEnterWindow/signUp");
    player.tap("sportEnterWindow/signUp");
    EXPECT_EQ(server.count(23002), 2);
    server.clear();
    // Code 8 is a refusal whose message has to be confirmed, and the sign-up is still pending
    // afterwards. Code 1 is the success: it closes the window and moves curState from 0 to 1.
    server.push(23002, SCMD23002{.a_error = 8});
    EXPECT_TRUE(screen.shows("铜币不足"));
    player.tapText("确定");
    server.push(23002, SCMD23002{.a_error = 1});
    EXPECT_TRUE(screen.shows("报名成功"));
    EXPECT_FALSE(screen.has("sportEnterWindow"));
    EXPECT_EQ(battle().curState, 1);
}

TEST_F(BattlefieldTest, TheOpenedPromptCanWaitAndTheIconThenEntersTheSameFieldAndZone) {
    announce(1);
    // With c_error at 1 the question warns about leaving meditation; the tests that leave it out
    // get the wording in kOpened.
    server.push(23003, SCMD23003{.a_fightSceneId = 12, .b_fightAreaId = 4, .c_error = 1});
    EXPECT_TRUE(screen.shows("进入战场则会脱离打坐状态停止获得经验"));
    player.tapText("暂不进入");
    EXPECT_EQ(battle().curState, 1);
    // Putting the question off sends nothing, but the scene 12 and area 4 from the call are kept.
    // The icon's tap then enters with them directly instead of opening the sign-up window.
    server.expectNone(23004);
    tapIcon();
    const auto entry = server.expect<CCMD23004>();
    EXPECT_EQ(entry.a_fightSceneId.value, 12);
    EXPECT_EQ(entry.b_fightAreaId.value, 4);

    server.push(23004, SCMD23004{.a_error = 3});
    EXPECT_TRUE(screen.shows("您已推出竞技场"));
}

/// Beside an NPC in the city, whose talk the player may be reading as the battlefield calls.
class BattlefieldBesideNpc : public BattlefieldTest {
protected:
    static constexpr int kNpc = 77;
    static constexpr int kDungeon = 10920;
    // The question's wording when the call leaves c_error unset, used to tell whether it is on
    // screen.
    static constexpr const char* kOpened = "战场已经开启，您是否现在进入？";

    // GoogleTest constructs the fixture before it runs SetUp and the test body, so the NPC is
    // already in the scene contents by then.
    BattlefieldBesideNpc() { contents.d_npcList.push_back(npcAt(kNpc, {13, 22})); }

    // The talk offers a single answer of type NO, which closeTalk() taps. A failed ASSERT ends
    // just this helper and not the calling test, so a test whose talk did not open runs on and
    // fails further down as well.
    void openTalk() {
        server.push(32000, SCMD32000{kNpc, {}, {{{{DialogueTypeConst::NO, "告辞", ""}}}}});
        advance(500);
        ASSERT_TRUE(screen.has("dialogView"));
    }

    // The dialog must be gone right after the tap; the 100 ms that follow give whatever waited
    // behind the talk time to appear, so callers can check for it at once.
    void closeTalk() {
        player.tap("answerStrip");
        ASSERT_FALSE(screen.has("dialogView"));
        advance(100);
    }
};

// The battlefield opens while the player reads an NPC's talk or a cleared dungeon's leave prompt counts down:
// the player is signed up for that field at once, and the question, which comes by itself, waits behind the
// talk or the prompt and is asked once it has closed.
TEST_F(BattlefieldBesideNpc, TheOpenedQuestionWaitsBehindATalkAndTheLeavePrompt) {
    announce(1);
    openTalk();
    // The call arrives with the talk still open. The state must be 1 and the field remembered
    // straight away, although the question itself is held back.
    server.push(23003, SCMD23003{.a_fightSceneId = 12, .b_fightAreaId = 4});
    advance(1000);
    EXPECT_EQ(battle().curState, 1);
    EXPECT_FALSE(screen.shows(kOpened)) << "it came over the talk";
    closeTalk();
    EXPECT_TRUE(screen.shows(kOpened)) << "it was not asked after the talk";
    player.tapText("进入战场");
    const auto entry = server.expect<CCMD23004>();
    EXPECT_EQ(entry.a_fightSceneId.value, 12);
    EXPECT_EQ(entry.b_fightAreaId.value, 4);

    // The second half repeats the wait with another blocker: clearing the monsters in the dungeon
    // raises the leave prompt. The call now names scene 13 and area 5.
    enterScene(kDungeon, {8, 22});
    advance(500);
    bus().dispatchEvent(EventName::MONSTER_CLEAN);
    advance(1000);
    ASSERT_TRUE(screen.shows("已经完成副本，是否离开？"));
    server.push(23003, SCMD23003{.a_fightSceneId = 13, .b_fightAreaId = 5});
    advance(1000);
    EXPECT_FALSE(screen.shows(kOpened)) << "it came over the leave prompt";
    // Choosing to stay is enough to release the question, so it depends on the prompt closing and
    // not on the role leaving the dungeon.
    player.tapText("暂不离开");
    advance(100);
    EXPECT_TRUE(screen.shows(kOpened)) << "it was not asked after the prompt";
}

// A riddle that came by itself during the talk waits behind it with the question; as the talk closes the
// question is asked alone, not over the riddle's title, and the riddle comes once it is answered.
TEST_F(BattlefieldBesideNpc, ARiddleThatWaitedBehindTheTalkComesAfterTheOpenedQuestion) {
    KaiFuActivityController& riddles = KaiFuActivityController::getInstance();
    announce(1);
    openTalk();
    // The riddle is requested and answered before the battlefield calls, so it has been waiting
    // longer. The question still comes first, which shows that arrival order does not decide.
    riddles.onClickCaiDengMiHandler();
    advance(500);
    server.expect(30020).reply(SCMD30020{.a_result = 1, .b_dengmiId = 3, .c_remainNum = 1, .d_current = 3});
    server.push(23003, SCMD23003{.a_fightSceneId = 12, .b_fightAreaId = 4});
    advance(500);
    ASSERT_FALSE(riddles.caidengmiView()->isPop()) << "the riddle came over the talk";
    closeTalk();
    ASSERT_TRUE(screen.shows(kOpened));
    screen.shot("battlefield-opened-after-the-talk");
    EXPECT_FALSE(riddles.caidengmiView()->isPop()) << "the question lies over the riddle's title";
    // Declining matters here: going in would keep the riddle waiting through the field, as the
    // next test shows. The 3 in d_current is the number in the riddle's heading.
    player.tapText("暂不进入");
    advance(100);
    EXPECT_TRUE(riddles.caidengmiView()->isPop()) << "the riddle did not come after the question";
    EXPECT_TRUE(screen.shows("第3题："));
}

// A riddle that comes while the question is asked waits behind it; the player goes in, and it keeps waiting
// through the field rather than lying over its arrival and its fighters, and comes once the role is out.
TEST_F(BattlefieldBesideNpc, ARiddleThatWaitedBehindTheQuestionWaitsThroughTheField) {
    KaiFuActivityController& riddles = KaiFuActivityController::getInstance();
    announce(1);
    server.push(23003, SCMD23003{.a_fightSceneId = 12, .b_fightAreaId = 4});
    ASSERT_TRUE(screen.shows(kOpened));
    // The riddle is pushed without a request this time, with the question already on screen, so it
    // has to queue behind it.
    server.push(30020, SCMD30020{.a_result = 1, .b_dengmiId = 3, .c_remainNum = 1, .d_current = 3});
    advance(500);
    ASSERT_FALSE(riddles.caidengmiView()->isPop()) << "the riddle came over the question";
    player.tapText("进入战场");
    // From here the entry is under way but the scene has not changed. Closing the question must
    // not release the riddle in this gap.
    server.expect<CCMD23004>();
    advance(500);
    EXPECT_FALSE(riddles.caidengmiView()->isPop()) << "the riddle came as the role set out";
    // Scene 610 is the field and 101 a scene outside it. The wait is checked again 2 seconds after
    // arrival, since a release tied to the scene change itself would show up by then.
    enterScene(610, {6, 20});
    advance(2000);
    screen.shot("battlefield-arrival-without-the-riddle");
    EXPECT_FALSE(riddles.caidengmiView()->isPop()) << "the riddle lies over the field's arrival";
    enterScene(101, {12, 22});
    advance(1000);
    EXPECT_TRUE(riddles.caidengmiView()->isPop()) << "the riddle did not come once the role was out";
}

// A refused entry leaves the role where it was: what waited comes.
TEST_F(BattlefieldTest, ARiddleThatWaitedComesWhenTheEntryIsRefused) {
    KaiFuActivityController& riddles = KaiFuActivityController::getInstance();
    announce(1);
    server.push(23003, SCMD23003{.a_fightSceneId = 12, .b_fightAreaId = 4});
    server.push(30020, SCMD30020{.a_result = 1, .b_dengmiId = 3, .c_remainNum = 1, .d_current = 3});
    player.tapText("进入战场");
    // The entry request is still unanswered, so the riddle keeps waiting. No scene change will
    // follow a refusal, which is why the reply with code 2 has to release it by itself.
    server.expect<CCMD23004>();
    advance(500);
    EXPECT_FALSE(riddles.caidengmiView()->isPop());
    server.push(23004, SCMD23004{.a_error = 2});
    advance(500);
    EXPECT_TRUE(riddles.caidengmiView()->isPop()) << "the riddle stayed away after the refusal";
}

// What the player has done meanwhile, or a later call, leaves the question that waited behind the talk
// unasked; the last call is asked once.
TEST_F(BattlefieldBesideNpc, AQuestionThatWaitedIsAskedOnlyIfItStillHolds) {
    announce(1);
    openTalk();
    server.push(23003, SCMD23003{.a_fightSceneId = 12, .b_fightAreaId = 4});
    // The second call replaces the first while both are held back: the wording follows its c_error
    // and the request carries scene 13, not 12. The later check for kOpened makes sure the first
    // call was not queued too.
    server.push(23003, SCMD23003{.a_fightSceneId = 13, .b_fightAreaId = 5, .c_error = 1});
    advance(500);
    closeTalk();
    EXPECT_TRUE(screen.shows("进入战场则会脱离打坐状态停止获得经验")) << "the last call";
    player.tapText("进入战场");
    EXPECT_EQ(server.expect<CCMD23004>().a_fightSceneId.value, 13);
    advance(100);
    EXPECT_FALSE(screen.shows(kOpened)) << "asked twice";

    openTalk();
    server.push(23003, SCMD23003{.a_fightSceneId = 12, .b_fightAreaId = 4});
    // State 4 arrives while the question is held back and makes it pointless, so closing the talk
    // must not bring it up.
    announce(4);
    advance(500);
    closeTalk();
    EXPECT_FALSE(screen.shows(kOpened)) << "asked of a player inside the field";

    // The running battle's own question, with the icon's first showing, waits in the same way.
    bus().dispatchEvent(EventName::SPORT_LEAVE_AREA);
    // State 4 had put the player inside the field, so the test leaves first, which is reported
    // with 23010.
    server.expect(23010);
    openTalk();
    announce(3);
    advance(500);
    EXPECT_FALSE(screen.shows("请选择进入战场或离开战场")) << "it came over the talk";
    closeTalk();
    EXPECT_TRUE(screen.shows("请选择进入战场或离开战场"));
}

// In state 3 entering sends 23001, not the 23004 that answers an opening call. The enter event
// does the same in state 3, while in state 0 it sends nothing checked here and shows that the
// player has not signed up.
TEST_F(BattlefieldTest, RunningWithoutThePlayerOffersToEnterOnlyWithTheIconsFirstShowing) {
    announce(3);
    EXPECT_TRUE(screen.shows("请选择进入战场或离开战场"));
    player.tapText("进入战场");
    server.expect(23001);
    announce(3);
    EXPECT_FALSE(screen.shows("请选择进入战场或离开战场"));
    bus().dispatchEvent(EventName::REQUEST_ENTER_JINGJICHANG);
    server.expect(23001);
    announce(0);
    bus().dispatchEvent(EventName::REQUEST_ENTER_JINGJICHANG);
    EXPECT_TRUE(screen.shows("您还没有报名"));
}

// Entering the field makes the client ask for the kill list with 23005. The own fighter is kept
// twice, as a ranked row and as a separate copy in personalList whose rank stays -1, and both must
// count the same kills.
TEST_F(BattlefieldTest, KillsReorderTheListRaiseTheOwnCopyAndStampTheNewsWithoutLeadingZeros) {
    enterScene(610, {6, 20});
    server.expect(23005);
    ASSERT_TRUE(screen.has("sportsList"));
    ASSERT_TRUE(screen.has("scoreboard"));
    pushKillList();
    EXPECT_EQ(screen.textOf("scoreboard/_leftTxt"), "4");
    EXPECT_TRUE(screen.within("scoreboard").shows("第3区"));
    EXPECT_EQ(ranks(), (std::vector<std::pair<int, int>>{{502, 7}, {role.d_id, 5}, {501, 3}}));
    ASSERT_EQ(battle().personalList.size(), 1U);
    EXPECT_EQ(battle().personalList.front().rank, -1);

    // Moving five minutes on gives the news a one-digit minute, so the stamp reads [10:5] and not
    // [10:05].
    advance(5 * 60 * 1000);
    // Each message adds one kill to the killer's row: 5 becomes 6, then 7, level with fighter 502,
    // then 8, which puts the own role first.
    for (int kill = 0; kill < 3; ++kill) {
        server.push(23006, SCMD23006{.a_killId = role.d_id,
                                     .b_killName = "<b>我</b>",
                                     .d_beKillName = "甲",
                                     .e_tianlong = 5 + kill});
    }
    EXPECT_EQ(ranks(), (std::vector<std::pair<int, int>>{{role.d_id, 8}, {502, 7}, {501, 3}}));
    EXPECT_EQ(battle().rankList().front().rank, 1);
    EXPECT_EQ(battle().personalList.front().kill, 8);
    EXPECT_EQ(battle().personalList.front().rank, -1);

    server.push(23006, SCMD23006{.a_killId = 0, .e_tianlong = 20});
    EXPECT_EQ(ranks().front().second, 8) << "a killer of 0 only brings the scores";
    player.tapText("竞技信息");
    const std::string news = screen.textOf("newsPane");
    EXPECT_NE(news.find("[10:5]"), std::string::npos) << news;
    // The killer's name was sent with markup in it; finding the tags in the pane's text shows that
    // they were not interpreted.
    EXPECT_NE(news.find("<b>我</b>"), std::string::npos) << "the name is shown as written: " << news;
}

// Negative counts are codes here and are stored as they come: -3 warns after three seconds, -2 at
// once. The first warning is confirmed before the second is pushed, so that each is seen on its
// own.
TEST_F(BattlefieldTest, UsedUpRevivesWarnThreeSecondsLaterAndAMissedEntryAtOnce) {
    server.push(23009, SCMD23009{.a_reliveTimes = -3});
    EXPECT_FALSE(screen.shows("复活次数已用完"));
    advance(3000);
    EXPECT_TRUE(screen.shows("由于您的复活次数已用完，现在进入将是观战模式，无法参战！"));
    player.tapText("确定");
    server.push(23009, SCMD23009{.a_reliveTimes = -2});
    EXPECT_TRUE(screen.shows("由于您错过了战场进入时间，现在进入将是观战模式!"));
    EXPECT_EQ(battle().reliveTimes, -2);
}

TEST_F(BattlefieldTest, HeroRankingsAskAgainForZoneZeroAndPageTheZoneStripFiveAtATime) {
    bus().dispatchEvent(EventName::SELECT_HERO_RANK_PREV, {.level = 1, .area = 100});
    const auto asked = server.expect<CCMD23020>();
    EXPECT_EQ(asked.b_area.value, 100);
    // An empty reply for area 100 shows the message and asks once more with the same level and
    // area 0. The identical second reply must not ask again, or client and server would go round
    // in a loop.
    server.push(23020, SCMD23020{.a_sportLevel = 1, .b_currentArea = 100});
    EXPECT_TRUE(screen.shows("您今天还没有参加过战场"));
    const auto again = server.expect<CCMD23020>();
    EXPECT_EQ(again.a_hlevel.value, 1);
    EXPECT_EQ(again.b_area.value, 0);
    server.push(23020, SCMD23020{.a_sportLevel = 1, .b_currentArea = 100});
    server.expectNone(23020);

    // With twelve zones in pages of five, zone 7 lies on the second page, zones 6 to 10. The next
    // page holds 11 and 12, so the twelfth appears and the tenth goes.
    server.push(
        23020,
        SCMD23020{.a_sportLevel = 1,
                  .b_currentArea = 7,
                  .c_areanum = 12,
                  .d_winner = 2,
                  .f_array = {{.a_name = "甲", .b_realm = 3, .c_career = 1, .d_level = 55, .e_camp = 0}}});
    ASSERT_TRUE(screen.has("sportHeroWindow"));
    EXPECT_GT(screen.shownShare(screen.get("sportHeroWindow/closeBtn")), 0.7);
    EXPECT_TRUE(screen.within("sportHeroWindow").shows("获胜方：寒冰"));
    for (const std::string_view zone : {"第六战区", "第十战区", "所有方"}) {
        EXPECT_TRUE(screen.within("sportHeroWindow").shows(zone)) << zone;
    }
    screen.shot("battlefield-heroes");
    player.tap("zonesNext");
    EXPECT_TRUE(screen.within("sportHeroWindow").shows("第十二战区"));
    EXPECT_FALSE(screen.within("sportHeroWindow").shows("第十战区"));
    // Paging back puts zone 9 on the strip again for the tap below. Turning pages sends no
    // request; choosing a zone does, and it keeps the level that was shown.
    player.tap("zonesPrev");
    EXPECT_TRUE(screen.within("sportHeroWindow").shows("第六战区"));
    server.expectNone(23020);

    player.tap("zone9");
    const auto zone = server.expect<CCMD23020>();
    EXPECT_EQ(zone.a_hlevel.value, 1);
    EXPECT_EQ(zone.b_area.value, 9);
}

// The reply is the same message as in the rankings test, but with e_hasBtn set it brings up the
// blocker. The other level's tab then sends nothing, and closing the window removes the blocker
// and sends 23010 to leave the battle.
TEST_F(BattlefieldTest, TheEndOfABattleCoversTheScreenAndAnyClosingLeaves) {
    server.push(
        23020,
        SCMD23020{.a_sportLevel = 0, .b_currentArea = 2, .c_areanum = 3, .d_winner = 1, .e_hasBtn = 1});
    ASSERT_TRUE(screen.has("heroBlocker"));
    EXPECT_TRUE(screen.within("sportHeroWindow").shows("第三战区"));
    EXPECT_FALSE(screen.within("sportHeroWindow").shows("第一战区"));
    player.tapText("中级战场(50-69级)");
    server.expectNone(23020);
    player.tap("sportHeroWindow/closeBtn");
    EXPECT_FALSE(screen.has("heroBlocker"));
    server.expect(23010);
}

TEST_F(BattlefieldTest, TheRecordRankingAsksForItsOwnTabAndShowsTheChampionOnTheWeeklyOne) {
    bus().dispatchEvent(EventName::SELECT_HERO_RANK_TOTAL, {.selectedIndex = 0, .page = 1});
    // The first request goes out with page 0 although the event names page 1. Once the window
    // opens it sends its own request for page 1, so one opening costs two requests.
    EXPECT_EQ(server.expect<CCMD23021>().c_currentPage.value, 0);
    server.push(
        23021,
        SCMD23021{.b_currentPage = 1,
                  .c_totalPage = 3,
                  .d_hero = "战神",
                  .e_array = {{.a_rank = 1, .b_name = "甲", .c_realm = 1, .d_career = 2, .e_level = 60}}});
    ASSERT_TRUE(screen.has("sportTotalWindow"));
    EXPECT_GT(screen.shownShare(screen.get("sportTotalWindow/closeBtn")), 0.7);
    const auto own = server.expect<CCMD23021>();
    EXPECT_EQ(own.b_page.value, 1);
    EXPECT_EQ(own.c_currentPage.value, 1);
    EXPECT_FALSE(screen.shows("上周战神"));
    screen.shot("battlefield-records");

    player.tapText("周战绩排行");
    EXPECT_EQ(server.expect<CCMD23021>().a_rank.value, 1);
    // The champion's name comes with both replies, so what hides it is the selected tab. Going
    // back to the total ranking removes it without waiting for a new reply.
    server.push(23021, SCMD23021{.b_currentPage = 1, .c_totalPage = 3, .d_hero = "战神"});
    EXPECT_TRUE(screen.shows("上周战神：战神"));
    player.tapText("总战绩排行");
    EXPECT_FALSE(screen.shows("上周战神"));
}

TEST_F(BattlefieldTest, ThePointsShopTogglesSortsItsGoodsAndReportsOnlyItsOwnPurchases) {
    RoleManager::getInstance().roleInfo->setJingjiScore(35);
    bus().dispatchEvent(EventName::SHOW_UI_SPORT_SHOP, {.type = kShop, .subType = 1});
    const auto asked = server.expect<CCMD15013>();
    EXPECT_EQ(asked.a_shopSort.value, kShop);
    // Of the three goods, 99999 gets no entry in the window while 23000 does, so one id that
    // cannot be shown must not spoil the rest of the list.
    const SCMD15013 list{.a_shopSort = kShop,
                         .b_shopType = 1,
                         .c_shopGoods = {{.a_typeID = 31301}, {.a_typeID = 99999}, {.a_typeID = 23000}}};
    server.push(15013, list);
    ASSERT_TRUE(screen.has("sportShopWindow"));
    EXPECT_GT(screen.shownShare(screen.get("sportShopWindow/closeBtn")), 0.7);
    EXPECT_EQ(screen.textOf("sportShopWindow/remain"), "35");
    EXPECT_TRUE(screen.has("sportShopWindow/good23000"));
    EXPECT_FALSE(screen.has("sportShopWindow/good99999"));
    screen.shot("battlefield-shop");

    player.tap("good23000/buy");
    const auto order = server.expect<CCMD15020>();
    EXPECT_EQ(order.a_id, 23000);
    EXPECT_EQ(order.c_shopID.value, kShop);
    server.push(15020, SCMD15020{.a_result = 8, .d_shopID = kShop});
    EXPECT_TRUE(screen.shows("积分不足！"));
    // A successful purchase in shop 10102 carries a score of 1, which must not reach this window:
    // it stays at 35. The same result for kShop takes the new 90 into both the window and the
    // role.
    server.push(15020, SCMD15020{.a_result = 1, .d_shopID = 10102, .g1_jifen = 1, .h_goodsList = {{}}});
    EXPECT_EQ(screen.textOf("sportShopWindow/remain"), "35");
    server.push(15020, SCMD15020{.a_result = 1, .d_shopID = kShop, .g1_jifen = 90, .h_goodsList = {{}}});
    EXPECT_EQ(screen.textOf("sportShopWindow/remain"), "90");
    EXPECT_EQ(RoleManager::getInstance().roleInfo->jingjiScore(), 90);

    // The list message works as a toggle: it opened the window above, and arriving while the
    // window is open it closes it.
    server.push(15013, list);
    EXPECT_FALSE(screen.has("sportShopWindow")) << "a second list closes it";
}

TEST_F(BattlefieldTest, TheBoardsAndTheRageBarShowWhatTheyAreGiven) {
    const auto board = make<ScoreboardView>();
    const auto skin = board->getChildAt(0).as<Sprite>();
    const auto left = skin->child<TextField>("_leftTxt");
    const auto right = skin->child<TextField>("_rightTxt");
    EXPECT_EQ(left->textColor(), 0xFF0000U) << "not the own camp before anything is set";
    // Being on the left turns the left score white and the right one red; before this call the
    // left one is red. The zero score must be written out as "0" and not left blank.
    board->setIsLeft(true);
    board->setScore(0, 0);
    EXPECT_EQ(left->text(), "0");
    EXPECT_EQ(left->textColor(), 0xFFFFFFU);
    EXPECT_EQ(right->textColor(), 0xFF0000U);

    const auto camps = make<ScoreboardNewView>();
    const auto flag = camps->getChildAt(0).as<Sprite>()->child<DisplayObject>("flag");
    const double top = flag->y();
    // Groups 8, 9 and 10 move the flag to rows 0, 1 and 2, and group 0 falls to the last row too.
    // Positions are measured from the flag's starting y, so it has to start on row 0.
    for (const auto& [group, row] : {std::pair{8, 0}, {9, 1}, {10, 2}, {0, 2}}) {
        camps->setFlag(group);
        EXPECT_EQ(flag->y(), top + row * ScoreboardNewView::kRowStep) << group;
    }

    const auto rage = make<SportSkillView>();
    // The bar fills by value over 1000 and stops at full: 500 gives 0.5 and 1500 still gives 1.0.
    // The closing 200 checks that it also goes down again after being full.
    for (const auto& [value, share] :
         {std::pair{0, 0.0}, {500, 0.5}, {999, 0.999}, {1000, 1.0}, {1500, 1.0}, {200, 0.2}}) {
        rage->setProgress(value);
        EXPECT_NEAR(rage->filled(), share, 0.001) << value;
    }
}

TEST_F(BattlefieldTest, TheLastBattleKeepsTenRowsAndFindsTheOwnPlaceAmongAll) {
    std::vector<SCMDSportHeroRankInfo> rows(25);
    for (std::size_t index = 0; index < rows.size(); ++index) {
        rows.at(index).a_name = "人" + std::to_string(index);
        rows.at(index).b_realm = static_cast<int>(index % 5);
        rows.at(index).e_camp = 0;
    }
    // The own name goes to index 16, place 17, beyond the ten rows that are kept. The place can be
    // found only if the search covers all 25 rows and not the shortened list.
    rows.at(16).a_name = role.n_name;
    battle().setLastBattleList(rows);
    EXPECT_EQ(battle().lastBattleList().size(), 10U);
    EXPECT_EQ(battle().playerRank, 17);
    // Realms were set to index modulo 5, so row 3 has realm 3, whose name ends in a no-break
    // space, and row 4 has realm 4, which yields an empty name.
    EXPECT_EQ(battle().lastBattleList().at(3).realm, "妖尊\u00A0");
    EXPECT_EQ(battle().lastBattleList().at(4).realm, "");
    EXPECT_EQ(battle().lastBattleList().front().camp, "") << "camp 0 has no name here";
    // The previous list names camp 0 where the last battle's list leaves it empty, and it keeps
    // all 25 rows. Passing null leaves the stored rows as they were instead of clearing them.
    battle().setPrevList(&rows);
    EXPECT_EQ(battle().prevList().front().camp, "所有方");
    battle().setPrevList(nullptr);
    EXPECT_EQ(battle().prevList().size(), 25U);
    // Without the own name among the rows the place must fall back to 0, not keep the 17 from the
    // earlier call.
    rows.at(16).a_name = "别人";
    battle().setLastBattleList(rows);
    EXPECT_EQ(battle().playerRank, 0);
}

} // namespace
} // namespace korivan::test
