/*
 * Plays the server's side of scene changes and checks what the client sends, shows and keeps in
 * its model. An ordinary change runs in steps that the tests stop between: a 12005 reply names the
 * scene, its map loads behind SceneLoading, the client asks for 12002, and that reply fills the
 * scene and takes the loading view away. The dungeon tests start inside scene 10920 and follow the
 * leave prompt's countdown to the 12030 request. Taking a request with expect uses it up, so a
 * later expectNone proves that no second one was sent.
 */
#include "SyncFixture.hpp"

#include "core/events.hpp"
#include "game/quiz/records.hpp"
#include "game/scene/events.hpp"
#include "game/session/events.hpp"
#include "game/sync/view/FBLeaveView.hpp"
#include "game/sync/view/SceneLoading.hpp"
#include "harness/EventLog.hpp"
#include "harness/hex.hpp"
#include "platform/AppFolder.hpp"
#include "ui/events.hpp"
#include "ui/windows/damagedAppFile.hpp"

namespace korivan::test {
namespace {

using testing::Contains;
using testing::ElementsAre;

using FirstScene = BeforeWorld;
using SceneChanges = InScene;

TEST_F(FirstScene, ARefusalStillStartsTheGame) {
    startClient();
    answerLineList();
    answerLogin();
    EventLog log;
    // Watching starts before the refusal is sent, since ElementsAre needs the exact order:
    // gameStart comes first, and INTOSCENE must not appear at all.
    log.watch(bus(), EventName::GAME_START, EventName::INTOSCENE_FAILED, EventName::INTOSCENE);
    // Only d_name is filled in, and a refusal carries its reason there: the same text must reach
    // the screen.
    server.expect<CCMD12005>().reply(SCMD12005{.d_name = "场景已满"});
    EXPECT_THAT(log.take(), ElementsAre("gameStart", "INTOSCENE_FAILED"));
    EXPECT_TRUE(screen.shows("场景已满"));
    EXPECT_FALSE(model().sceneInfoVo());
}

TEST_F(FirstScene, OnlyTheFirstArrivalAsksForTheBattlefieldAndPreloads) {
    enterWorld();
    EXPECT_THAT(startUpRequests, Contains(23003));
    EXPECT_TRUE(http.requests("scene/300/map.xx").empty());
    // The second arrival gives a repeated request its chance: after ten more seconds the preload
    // of scene 300 has run once, and 23003 was not sent again.
    enterScene(102, {5, 22});
    advance(10'000);
    EXPECT_EQ(http.requests("scene/300/map.xx").size(), 1U);
    server.expectNone(23003);
}

TEST_F(SceneChanges, AnotherSceneLoadsBehindTheLastPictureAndHearsNothingMeanwhile) {
    Heard toasts(bus(), EventName::SYSTEM_MESSAGE);
    // Holding the map back keeps the change half done, so that the loading view and the dropped
    // broadcast can be checked.
    http.hold("scene/102/map.xx");
    // The body reads as scene 0x66 = 102, tile 5 and 0x16 = 22, a name of 9 bytes (three
    // characters of UTF-8), and 102 again. The last bytes 02 05 07 give the toast its second entry
    // of five and the player PKgroup 7.
    server.pushBody(12005, hex("00000066 0005 0016 0009 e890bde99c9ee5b2ad 00000066 02 05 07"));
    EXPECT_TRUE(screen.shows("第一次进图请等待，落霞岭1%"));
    EXPECT_EQ(toasts.last().content, "您今天第2次进入副本，每日最高可进入副本5次");
    EXPECT_EQ(own().PKgroup(), 7);
    screen.shot("sync_loading");
    server.push(12007, monsterAt(60, {6, 22}));
    EXPECT_TRUE(model().monsterDic().empty());

    http.release("scene/102/map.xx");
    // The contents are asked for only once the map has arrived, and the loading view stays until
    // they are answered.
    ASSERT_TRUE(advanceUntil([&] { return server.count(12002) > 0; }));
    EXPECT_TRUE(screen.has<SceneLoading>());
    server.expect(12002).reply(SCMD12002{.a_exitList = {{1, 101, "桃源村", 2, 22}},
                                         .d_npcList = {npcAt(9, {7, 18})},
                                         .e_jewelList = {{3, 8, 22, 1}}});
    EXPECT_FALSE(screen.has<SceneLoading>());
    EXPECT_EQ(tileUnder(scene().role()), (TilePoint{5, 22}));
    EXPECT_TRUE(model().getExit(1) && model().getNPC(9) && model().getJewelElement(3));

    // A rename heard now shows that broadcasts, ignored during the load, are listened to again.
    Heard renamings(bus(), EventName::CHANGE_NAME);
    server.push(12044, SCMD12044{99, "无名"});
    EXPECT_EQ(renamings.count(), 1);
}

TEST_F(SceneChanges, TheSameSceneIsOnlyEmptiedAndFilledAgain) {
    const std::size_t downloads = http.requests("scene/101/").size();
    loadScene(101, {14, 24});
    EXPECT_TRUE(screen.shows("第一次进图请等待，桃源村100%"));
    // The old monsters go before the new contents arrive; the wolf checked below comes from the
    // 12002 reply.
    EXPECT_TRUE(scene().MonsterDic().empty());
    server.expect(12002).reply(contents);
    EXPECT_EQ(tileUnder(scene().role()), (TilePoint{14, 24}));
    EXPECT_TRUE(model().getMonster(kWolf));
    EXPECT_EQ(http.requests("scene/101/").size(), downloads);
}

TEST_F(SceneChanges, ASceneWhoseMapFailedIsNamedAndLoadedAfreshWhenEnteredAgain) {
    bool isDamaged = true;
    const Bytes map = *Instances::require<AppFolder>().read("assets/mapAssets/scene/102/map.xx");
    // Status 200 with two bytes of body makes the download succeed and the reading fail. The flag
    // is captured by reference, so clearing it later lets the same handler serve the real map.
    http.on("scene/102/map.xx", [&](const HttpRequest&) {
        return HttpResponse{.status = 200, .body = isDamaged ? hex("0102") : map};
    });
    server.push(12005, SCMD12005{102, 5, 22, "落霞岭", 102});
    advance(1000);
    EXPECT_FALSE(screen.has<SceneLoading>());
    // The file is the app folder's own: no network is at fault.
    EXPECT_TRUE(
        screen.shows("游戏文件缺失或已损坏：\n" + appFolderPathOf("assets/mapAssets/scene/102/map.xx")));
    EXPECT_FALSE(screen.shows("您当前网络状况不佳"));
    server.expectNone(12002);

    isDamaged = false;
    enterScene(102, {5, 22});
    EXPECT_EQ(model().sceneInfoVo()->id, "102");
    EXPECT_TRUE(model().getMonster(kWolf));
}

TEST_F(SceneChanges, AStagedDungeonGetsItsContentsOnceAfterTheStageNotice) {
    model().sceneInfoVo()->type = SceneKind::kStoryDungeon;
    enterScene(101, kStart);
    server.expect(31010);
    EXPECT_FALSE(model().getMonster(kWolf));
    bus().dispatchEvent(EventName::GENMA_BLACK);
    EXPECT_FALSE(screen.has<SceneLoading>());
    ASSERT_TRUE(model().getMonster(kWolf));
    // With the wolf taken out by hand, a second filling would show by bringing it back.
    model().removeMonster(kWolf);
    bus().dispatchEvent(EventName::GENMA_BLACK);
    EXPECT_FALSE(model().getMonster(kWolf));
}

TEST_F(SceneChanges, APortalAsksOnceUntilItIsAnswered) {
    const auto stepIn = [] { scene().dispatchEvent(MapEvent::TRIGGER_EXIT, {.clickId = 102}); };
    stepIn();
    stepIn();
    const auto entry = server.expect<CCMD12005>();
    EXPECT_EQ(entry.body(), hex("00000066"));
    server.expectNone(12005);
    // A refusal counts as an answer too, so the next step into the portal may ask again.
    entry.reply(SCMD12005{.d_name = "等级不足"});
    stepIn();
    server.expect<CCMD12005>();
}

class InDungeon : public InScene {
protected:
    void SetUp() override {
        enterWorld();
        enterScene(10920, {8, 22});
        advance(500);
    }

    // Killing the wolf brings up the prompt. The 1.5 seconds spent here count towards the wait: 18
    // more make 19.5 since the kill, still too early to leave, and 20 more make 21.5.
    void clearIt() {
        server.push(20011, SCMD20011{kWolf});
        advance(1500);
    }
};

TEST_F(InDungeon, OnceClearedItIsLeftAfterTwentySeconds) {
    clearIt();
    EXPECT_TRUE(screen.shows("已经完成副本，是否离开？"));
    screen.shot("sync_dungeon_cleared");
    advance(18'000);
    server.expectNone(12030);
    advance(2000);
    EXPECT_EQ(server.expect<CCMD12030>().a_id, 920);
    EXPECT_FALSE(screen.has<FBLeaveView>());
}

TEST_F(InDungeon, EitherButtonOfThePromptEndsTheCountdown) {
    clearIt();
    player.tapText("暂不离开");
    advance(21'000);
    server.expectNone(12030);

    // Dispatching the event directly opens the prompt without clearIt's wait, so its button still
    // reads the full 20.
    bus().dispatchEvent(EventName::MONSTER_CLEAN);
    player.tapText("离开(20)");
    advance(21'000);
    EXPECT_EQ(server.expect<CCMD12030>().a_id, 920);
    server.expectNone(12030);
}

// A question that comes by itself, as the quiz's invitation, waits while the prompt counts to the leave: the
// prompt stays in front and takes its taps, and the question comes once the prompt is answered or its time is
// up.
TEST_F(InDungeon, AnInvitationWaitsBehindThePromptThatCountsToTheLeave) {
    // One turn stays and the other leaves by the button; the countdown that runs out by itself
    // follows after the loop.
    for (const bool staying : {true, false}) {
        SCOPED_TRACE(staying ? "暂不离开" : "the time runs out");
        bus().dispatchEvent(EventName::MONSTER_CLEAN);
        advance(5000);
        server.push(37002, SCMD37002{.a_type = 2, .b_time = 120});
        advance(1000);
        EXPECT_FALSE(screen.shows("是否参加答题活动？")) << "it came over the prompt";
        EXPECT_TRUE(screen.shows("已经完成副本，是否离开？"));
        if (staying) {
            player.tapText("暂不离开");
            advance(20);
            server.expectNone(12030);
        } else {
            // 5 and 1 seconds have passed since the prompt opened, which leaves 14 of the 20.
            player.tapText("离开(14)");
            EXPECT_EQ(server.expect<CCMD12030>().a_id, 920);
        }
        EXPECT_FALSE(screen.has<FBLeaveView>());
        advance(20);
        EXPECT_TRUE(screen.shows("是否参加答题活动？")) << "the invitation was lost";
        // The question has to be closed here, or the next turn would find it on the screen before
        // its own invitation.
        player.tapText("否");
        advance(20);
    }
    bus().dispatchEvent(EventName::MONSTER_CLEAN);
    server.push(37002, SCMD37002{.a_type = 2, .b_time = 120});
    advance(20'500);
    EXPECT_EQ(server.expect<CCMD12030>().a_id, 920);
    advance(20);
    EXPECT_TRUE(screen.shows("是否参加答题活动？")) << "after the countdown's own leave";
}

TEST_F(InDungeon, TheLeaveButtonAsksFirstAndStaysInTheDungeon) {
    player.tap("__exitFBbtn").tapText("否");
    server.expectNone(12030);
    advance(1000);
    player.tap("__exitFBbtn").tapText("是");
    // Leaving by this button sends id 0, whereas the prompt sends 920 for the same dungeon.
    EXPECT_EQ(server.expect<CCMD12030>().a_id, 0);
    enterScene(102, {5, 22});
    EXPECT_FALSE(screen.has("__exitFBbtn"));
}

TEST_F(InDungeon, AreaChangesLeaveItsMonstersAlone) {
    // One broadcast removes both a player and a monster, so the player's going proves that it was
    // handled and that the wolf was spared on purpose.
    server.push(12011, SCMD12011{.b_removeList = {{kOther}}, .d_removeMonsterList = {kWolf}});
    EXPECT_FALSE(model().getPlayer(kOther));
    EXPECT_TRUE(model().getMonster(kWolf));
}

} // namespace
} // namespace korivan::test
