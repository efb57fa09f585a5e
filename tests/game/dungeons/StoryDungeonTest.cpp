/*
 * Drives the story dungeon's client controller from a scripted server: a test enters the scene,
 * pushes stage numbers as message 31010, then checks the screen, the raised events and the
 * messages sent back. Entering comes first, because the helper also expects the client's own 31010
 * before any stage is pushed. The fade and the leave countdown run on time moved by advance, so
 * the waits are chosen to fall just before or after a tick.
 */
#include "base/SingleGuard.hpp"
#include "core/GameDispatcher.hpp"
#include "game/dungeons/GenmaFBController.hpp"
#include "game/dungeons/records.hpp"
#include "game/hud/records.hpp"
#include "game/map/SceneManager.hpp"
#include "game/map/SceneVos.hpp"
#include "game/role/ownRole.hpp"
#include "game/sync/events.hpp"
#include "game/sync/records.hpp"
#include "harness/Heard.hpp"
#include "harness/InWorld.hpp"
#include "ui/windows/PopContainer.hpp"

namespace korivan::test {
namespace {

constexpr int kStory = 961;

GenmaFBController& story() {
    return GenmaFBController::getInstance();
}

class StoryDungeonTest : public InWorld {
protected:
    // Mode 2 is neither peace (1) nor the team mode (4) an entry asks for, so a request to change
    // it can be observed.
    StoryDungeonTest() { role.zb_pkMode = 2; }

    void enterStory(int sceneId = kStory) {
        enterScene(sceneId, {15, 34});
        server.expect(31010);
    }
    void stage(int value) { server.push(31010, SCMD31010{static_cast<Int8>(value)}); }
};

TEST_F(StoryDungeonTest, MayBeMadeOnlyAsTheOneInstance) {
    // The constructor is accessible, so the single instance is enforced at run time by this throw.
    EXPECT_THROW(GenmaFBController{}, TryInstanceASinglableError);
}

TEST_F(StoryDungeonTest, AnEntryInATeamAsksForTeamModeOnEveryEntryUnlessInPeace) {
    ownRole().team = 1;
    // 20961 must be handled as the same dungeon as 961, exit button included.
    enterStory(20961);
    EXPECT_EQ(server.expect<CCMD13012>().pkmode, 4);
    EXPECT_TRUE(screen.has("exitGenmaButton"));
    enterScene(101, {12, 22});
    EXPECT_FALSE(screen.has("exitGenmaButton"));
    // The team is still set here, so peace alone must hold the request back; the next case drops
    // the team and restores mode 2.
    ownRole().pkmode = 1;
    enterStory();
    server.expectNone(13012);
    ownRole().team = 0;
    ownRole().pkmode = 2;
    enterStory();
    server.expectNone(13012);
}

TEST_F(StoryDungeonTest, TheFirstStageBlacksTheScreenWhichFadesOrGoesAtATapFromItsSecondTick) {
    Heard black(bus(), EventName::GENMA_BLACK);
    enterStory();
    stage(1);
    ASSERT_TRUE(story().blackScreen());
    EXPECT_EQ(black.count(), 1) << "the scene's contents are built";
    screen.shot("dungeons-961-black");
    stage(1);
    EXPECT_EQ(black.count(), 1) << "a screen is up: no second one, and nothing raised";
    advance(1700);
    EXPECT_FALSE(story().blackScreen()) << "gone at the eighth tick";

    stage(1);
    ASSERT_TRUE(story().blackScreen());
    EXPECT_EQ(black.count(), 2);
    EXPECT_FALSE(story().blackScreen()->mouseEnabled()) << "before the second tick a tap passes through";
    // Past the second tick but well before the eighth: with ticks of 200 ms these fall at 400 and
    // 1600.
    advance(450);
    player.tap(story().blackScreen());
    EXPECT_FALSE(story().blackScreen());

    // No black screen is up now, so the three stages take the count from 2 to 5.
    for (const int value : {2, 3, 9}) {
        stage(value);
    }
    EXPECT_EQ(black.count(), 5) << "every other stage raises it too";
}

TEST_F(StoryDungeonTest, TheClearedDungeonLeavesByItselfAfterTwentySecondsUnlessThePlayerStays) {
    enterStory();
    stage(4);
    EXPECT_TRUE(screen.shows("已经完成副本，是否离开？"));
    screen.shot("dungeons-961-leave");
    advance(10'000);
    stage(4);
    // 29.5 seconds after the first notice but 19.5 after the second, so a countdown that had not
    // restarted would already have sent 12030.
    advance(19'500);
    server.expectNone(12030);
    advance(1000);
    EXPECT_EQ(server.expect<CCMD12030>().a_id, kStory) << "restarted at 20 by the second notice";
    EXPECT_FALSE(screen.shows("已经完成副本，是否离开？"));

    stage(4);
    player.tapText("暂不离开");
    // Longer than the full 20 seconds, so a countdown still running would show.
    advance(25'000);
    server.expectNone(12030);
    player.tap("exitGenmaButton");
    EXPECT_TRUE(screen.shows("您确定要退出副本吗？"));
    player.tapText("是");
    EXPECT_EQ(server.expect<CCMD12030>().a_id, kStory);
}

TEST_F(StoryDungeonTest, LeavingTheSceneStopsTheCountdownAndHidesTheLeaveWindow) {
    enterStory();
    stage(4);
    advance(5000);
    enterScene(101, {12, 22});
    EXPECT_FALSE(screen.shows("已经完成副本，是否离开？"));
    // With 5 seconds already spent, 30 more outlast the countdown had it survived the scene
    // change.
    advance(30'000);
    server.expectNone(12030);
}

TEST_F(StoryDungeonTest, TheServersExitsReplaceThoseOfTheScene) {
    enterStory();
    stage(1);
    SCMD12071 exits;
    exits.a_exitList = {{.a_id = 2, .b_sceneId = 300, .c_sceneName = "开天城", .d_x = 15, .e_y = 10},
                        {.a_id = 2, .b_sceneId = 101, .c_sceneName = "桃源村", .d_x = 9, .e_y = 12}};
    server.push(12071, exits);
    const Ref<ExitVo> exit = SceneManager::getInstance().getExit(2);
    ASSERT_TRUE(exit);
    EXPECT_EQ(exit->id, 101) << "a later exit of the same index replaces the earlier";
    EXPECT_EQ(exit->name, "桃源村");
    // An empty list clears the exits too; merging it would leave exit 2 in place.
    server.push(12071, SCMD12071{});
    EXPECT_FALSE(SceneManager::getInstance().getExit(2));
}

} // namespace
} // namespace korivan::test
