/*
 * Drives the trade-run feature from both ends: events, taps and pushed server messages go in, and
 * screen text and outgoing commands are checked. Tests that need the window open it through
 * openWindow, which consumes the 30700 request, and then push a reply themselves if they need run
 * counts or a caravan colour. The other tests cover the reward table, the double-reward countdown,
 * and how walking off or changing scene closes the window.
 */
#include "core/GameDispatcher.hpp"
#include "formats/Xml.hpp"
#include "game/dialog/events.hpp"
#include "game/leisure/RunTradeController.hpp"
#include "game/leisure/events.hpp"
#include "game/leisure/records.hpp"
#include "game/leisure/view/RunTradeView.hpp"
#include "game/map/SceneManager.hpp"
#include "game/map/TileUtil.hpp"
#include "game/quests/TaskType.hpp"
#include "game/quests/TaskVO.hpp"
#include "game/quests/records.hpp"
#include "game/scene/Scene.hpp"
#include "game/shell/tray/NotificationsManager.hpp"
#include "game/sync/SceneController.hpp"
#include "harness/InWorld.hpp"
#include "harness/sceneActors.hpp"

namespace korivan::test {
namespace {

constexpr int kTradeRun = 81000;

class TradeRunTest : public InWorld {
protected:
    // Returns once the client has asked for 30700, with no reply pushed yet. A times above 0 is
    // used for a run already under way. The npcId 7 is what a later talk command carries back.
    void openWindow(int times = 0) {
        const auto quest = make<TaskVO>();
        quest->id = kTradeRun;
        quest->type = QuestType::kDaily;
        quest->smallType = QuestSmallType::kTradeRun;
        bus().dispatchEvent(EventName::SHOW_UI_RUNTRADE, {.vo = quest, .times = times, .npcId = 7});
        server.expect(30700);
    }
    RunTradeController& trade() { return RunTradeController::getInstance(); }
};

TEST_F(TradeRunTest, TheBandsComeFromTheRewardTable) {
    // A band covers ten levels and is found by its lowest, so 39 gives 30 and 99 gives 90. The 0
    // stands for no band: 29 is below the first and 100 is past the last.
    for (const auto& [level, band] :
         {std::pair(29, 0), std::pair(30, 30), std::pair(39, 30), std::pair(99, 90), std::pair(100, 0)}) {
        const std::optional<RuntradeVO> found = trade().getRuntradeVO(level);
        EXPECT_EQ(found ? found->lev : 0, band) << level;
    }
    // Must be read before parseXml, which replaces the row for band 40 that level 45 falls in.
    EXPECT_EQ(trade().getRuntradeVO(45)->blueExp, 643846);
    trade().parseXml(Xml::parse(
        R"(<runTrades><runTrade lev="40"><white exp="1" spt="2"/><blue exp="3"/></runTrade></runTrades>)"));
    const RuntradeVO replaced = *trade().getRuntradeVO(45);
    // Left-out values read as 0: blue has no spt, and green is missing altogether.
    EXPECT_EQ(std::tuple(replaced.whiteExp, replaced.whiteSpt, replaced.blueExp, replaced.blueSpt,
                         replaced.greenExp),
              std::tuple(1, 2, 3, 0, 0));
}

TEST_F(TradeRunTest, TheWindowShowsTodaysRunsAndStartsWithTheChosenCaravan) {
    openWindow();
    server.push(30700, SCMD30700{.a_runtradeTimes = 2, .b_carColor = 18});
    ASSERT_TRUE(screen.has("runTradeView"));
    EXPECT_TRUE(screen.within("runTradeView").shows("2/3 次"));
    EXPECT_TRUE(screen.within("runTradeView").shows("需要：白色经商令"));
    EXPECT_FALSE(trade().runTradeView()->isBlinking());
    // This tap leaves auto match off, so with no caravan chosen the start is refused and the
    // window stays open.
    player.tap("runTradeView/autoMatch");
    player.tap("runTradeView/startButton");
    EXPECT_TRUE(screen.shows("请先选择商车或者自动匹配再跑商"));
    EXPECT_TRUE(screen.has("runTradeView"));
    player.tap("runTradeView/caravan3");
    EXPECT_EQ(trade().runTradeView()->currentChoose(), 6);
    EXPECT_TRUE(trade().runTradeView()->isBlinking());
    screen.shot("leisure-trade-window");
    player.tap("runTradeView/startButton");
    // The window closes before the player confirms; the accept command goes out only after the
    // answer 是.
    EXPECT_FALSE(screen.has("runTradeView"));
    EXPECT_TRUE(screen.shows("开始跑商后将自动切换到全体模式，您可能遭受到其他玩家攻击，是否开始跑商？"));
    player.tapText("是");
    const auto accept = server.expect<CCMD30003>();
    EXPECT_EQ(std::tuple(accept.a_taskId, accept.b_carColor.value), std::tuple(kTradeRun, 6));
    // Result 1 names the caravan's colour for 6 but leaves the colour out for 18. Results 206 and
    // 211 show their own refusal text.
    for (const auto& [result, colour, text] :
         {std::tuple(1, 6, "您选择了蓝色商车"), std::tuple(1, 18, "您选择了商车"),
          std::tuple(206, 4, "当天跑商次数已满"), std::tuple(211, 4, "没有相应颜色的令牌")}) {
        advance(4000);
        server.push(30701, SCMD30701{.a_result = result, .b_carColor = colour});
        EXPECT_TRUE(screen.shows(text)) << text;
    }
}

TEST_F(TradeRunTest, ContinuingTalksToTheNpcAndTheCaravansIgnoreTaps) {
    openWindow(1);
    server.push(30700, SCMD30700{.a_runtradeTimes = 1, .b_carColor = 5});
    EXPECT_TRUE(screen.within("runTradeView").shows("您现在运送的是：绿色商车"));
    EXPECT_TRUE(screen.within("runTradeView").shows("继续跑商"));
    EXPECT_FALSE(screen.has("runTradeView/autoMatch"));
    player.tap("runTradeView/token4");
    EXPECT_EQ(trade().runTradeView()->currentChoose(), 7);
    player.tap("runTradeView/startButton");
    const auto talk = server.expect<CCMD30007>();
    // The 7 here is the NPC id given by openWindow, not the choice of 7 checked above, which
    // happens to be equal.
    EXPECT_EQ(std::tuple(talk.a_taskId, talk.b_npcId), std::tuple(kTradeRun, 7));
    EXPECT_FALSE(screen.has("runTradeView"));
}

TEST_F(TradeRunTest, TheDoubleRewardTipCountsDownAndLeadsToTheMerchant) {
    server.push(30702, SCMD30702{.a_result = 1, .b_time = 3});
    server.expect(30000);
    ASSERT_TRUE(screen.has("runTradeIcon"));
    EXPECT_TRUE(screen.within("runTradeIcon").shows("00:03"));
    EXPECT_TRUE(screen.shows("双倍跑商已经开启，请前往跑商吧！"));
    screen.shot("leisure-trade-tip");
    player.tap("runTradeIcon");
    ASSERT_TRUE(screen.has("runTradeRemindView"));
    screen.shot("leisure-trade-remind");
    // A second push while the icon is up starts the count again at 3. The icon still stands after
    // 1000 + 2000 ms and is gone at 4000, as the first second still reads 00:03.
    server.push(30702, SCMD30702{.a_result = 1, .b_time = 3});
    server.expect(30000);
    advance(1000);
    EXPECT_TRUE(screen.within("runTradeIcon").shows("00:03"));
    advance(2000);
    EXPECT_TRUE(screen.has("runTradeIcon"));
    advance(1000);
    EXPECT_FALSE(screen.has("runTradeIcon"));
    // Its notice goes with it, and so does a later one once its period is called off.
    EXPECT_FALSE(screen.shows("双倍跑商已经开启，请前往跑商吧！"));
    EXPECT_TRUE(NotificationsManager::getInstance().notifyList().empty());
    // With 600 seconds the period cannot run out here, so only the push with result 0 can remove
    // the icon and notice.
    server.push(30702, SCMD30702{.a_result = 1, .b_time = 600});
    server.expect(30000);
    ASSERT_TRUE(screen.shows("双倍跑商已经开启，请前往跑商吧！"));
    server.push(30702, SCMD30702{.a_result = 0, .b_time = 0});
    settle();
    EXPECT_FALSE(screen.has("runTradeIcon"));
    EXPECT_FALSE(screen.shows("双倍跑商已经开启，请前往跑商吧！"));
}

TEST_F(TradeRunTest, WalkingAwayFromTheNpcClosesTheWindow) {
    contents.d_npcList = {npcAt(7, {12, 21})};
    // The scene is entered before the window opens, because entering one closes it. The NPC is
    // listed before that, under the same id 7 that the event and openWindow use.
    enterScene(101, {12, 22});
    bus().dispatchEvent(EventName::CUR_NPC_ID, 7);
    openWindow();
    // A failed ASSERT_TRUE in here leaves only the lambda, so the test would still go on to its
    // next check.
    const auto walkTo = [this](TilePoint tile) {
        // The window covers the ground, so the role is walked as a quest's walk would.
        SceneController::getInstance().SceneView().roleMove(TileUtil::centreOf(tile));
        ASSERT_TRUE(
            advanceUntil([tile] { return SceneManager::getInstance().roleTilePos() == tile; }, 10'000));
        advance(500);
    };
    // 180 pixels from the NPC's tile.
    walkTo({15, 21});
    EXPECT_TRUE(screen.has("runTradeView"));
    // 240 pixels.
    walkTo({16, 21});
    EXPECT_FALSE(screen.has("runTradeView"));
}

TEST_F(TradeRunTest, EnteringASceneClosesTheWindow) {
    // No NPC is placed and no 30700 reply is pushed: the window shows without either, and the
    // scene change alone closes it.
    openWindow();
    EXPECT_TRUE(screen.has("runTradeView"));
    enterScene(102, {5, 22});
    EXPECT_FALSE(screen.has("runTradeView"));
}

} // namespace
} // namespace korivan::test
