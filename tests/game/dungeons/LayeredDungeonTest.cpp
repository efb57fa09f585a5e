#include "base/SingleGuard.hpp"
#include "core/GameDispatcher.hpp"
#include "core/events.hpp"
#include "game/actors/DungenoLord.hpp"
#include "game/dungeons/DungenoController.hpp"
#include "game/dungeons/events.hpp"
#include "game/dungeons/records.hpp"
#include "game/dungeons/view/DungenoPanel.hpp"
#include "game/hud/records.hpp"
#include "game/map/SceneManager.hpp"
#include "game/role/FigureController.hpp"
#include "game/role/RoleManager.hpp"
#include "game/role/ownRole.hpp"
#include "game/shell/tray/NotificationsManager.hpp"
#include "game/shell/tray/PopNotification.hpp"
#include "harness/InWorld.hpp"
#include "harness/WithStandIn.hpp"
#include "harness/hudCover.hpp"
#include "standin/features/scene.hpp"
#include "ui/LayerManager.hpp"
#include "ui/widgets/CustomButton.hpp"

namespace korivan::test {
namespace {

DungenoController& dungeons() {
    return DungenoController::getInstance();
}

PlayerInfoVo& purse() {
    return *RoleManager::getInstance().roleInfo;
}

// Builds records that differ in level and name: lords(6) runs from 守阵者1 at level 50 to 守阵者6 at
// level 55. The first alone has a guild, and that guild's name contains markup characters.
std::vector<SCMDLordInfo> lords(int count) {
    std::vector<SCMDLordInfo> list;
    for (int i = 0; i < count; ++i) {
        list.push_back({.a_level = static_cast<Int16>(50 + i),
                        .b_realmId = 2,
                        .c_classes = 1,
                        .d_sex = 1,
                        .e_glowType = 41,
                        .f_name = "守阵者" + std::to_string(i + 1),
                        .g_guild = i == 0 ? "<b>青云门</b>" : ""});
    }
    return list;
}

// Keeps the order of the list, so a comparison checks which record took which spot and not just
// which spots are taken.
std::vector<Point> placesOf(const StatueList& statues) {
    std::vector<Point> places;
    for (const Ref<DungenoLord>& statue : statues) {
        places.push_back({statue->x(), statue->y()});
    }
    return places;
}

/// Scene entries as the scene controller announces them, for layers that the sample world has no map of.
class LayeredDungeon : public InWorld {
protected:
    LayeredDungeon() { role.j_level = 40; }

    // Stands in for a scene change without building a map, and answers nothing. The id is set
    // before the event goes out, because the dungeon's code reads the current scene from
    // SceneManager.
    void arrive(int sceneId) {
        SceneManager::getInstance().currentId = sceneId;
        bus().dispatchEvent(EventName::INTOSCENE, {.id = sceneId});
        advance(50);
    }

    /// Arrives and answers the rewards request that a new layer sends.
    void arriveAt(int sceneId, const SCMD35000& rewards = {}) {
        arrive(sceneId);
        // Fails if no rewards request was sent. A second arrival at the layer last visited sends
        // none, so such tests call arrive instead.
        server.expect(35000).reply(rewards);
    }

    bool nextLayerShown() const { return dungeons().panel()->nextLayerButton()->visible(); }
};

/// A newcomer's tracker, which empties its quest page whenever a map is built.
class LayeredDungeonAtLevel30 : public InWorld {};

TEST_F(LayeredDungeonAtLevel30, TheTrackerKeepsTheDungeonsPageWhenTheLayersMapIsBuilt) {
    // A real scene entry is needed here: arrive builds no map, so the tracker would not be emptied
    // and the test would prove nothing.
    enterScene(1002, {6, 22});
    server.expect(35000).reply(SCMD35000{.a_result = 2, .b_honor = 12, .c_exp = 360, .d_sprite = 45});
    server.expect(35002).reply(SCMD35002{});
    settle();
    EXPECT_TRUE(screen.shows("累计经验奖励：360"));
    EXPECT_TRUE(screen.shows("第2层"));
    enterScene(101, {12, 22});
    EXPECT_FALSE(screen.shows("累计经验奖励：360"));
}

/// The dungeon's panel fills the tracker down to where the text pops rest above the chat: a pop that comes
/// meanwhile waits, and shows once the panel has gone.
TEST_F(LayeredDungeonAtLevel30, ATextPopWaitsWhileThePanelTakesItsPlace) {
    // Layer 1046 asks for no statues, so the rewards are the one request to answer before the
    // clock is pushed.
    enterScene(1046, {6, 22});
    server.expect(35000).reply(SCMD35000{.a_result = 1, .b_honor = 12, .c_exp = 360, .d_sprite = 45});
    server.push(35004, SCMD35004{.a_time = 1200, .b_total = 95});
    advance(1500);
    const auto pop = make<PopNotification>("双倍跑商已经开启，请前往跑商吧！");
    NotificationsManager::getInstance().addPopNotify(pop);
    advance(1000);
    screen.shot("dungeons-layered-panel-and-pop", {800, 480});
    const Ref<DisplayObject> panel = dungeons().panel();
    ASSERT_TRUE(panel->isOnStage());
    // Each covering is reported as its own failure without stopping the test, so one run lists all
    // of them.
    for (const Covering& covering : hudPartsOver(screen, panel)) {
        ADD_FAILURE() << describe(covering);
    }
    EXPECT_FALSE(screen.shows("双倍跑商已经开启"));

    // Scene 300 is not a layer, so entering it takes the panel away and frees the place that the
    // pop waits for.
    enterScene(300, {16, 33});
    advance(1000);
    EXPECT_TRUE(screen.shows("双倍跑商已经开启"));
}

TEST_F(LayeredDungeon, MayBeMadeOnlyAsTheOneInstance) {
    EXPECT_THROW(DungenoController{}, TryInstanceASinglableError);
}

TEST_F(LayeredDungeon, AnEvenLayerShowsItsPanelExitAndStatuesOnTheirSpots) {
    enterScene(1002, {6, 22});
    server.expect(35000).reply(SCMD35000{.a_result = 2, .b_honor = 12, .c_exp = 360, .d_sprite = 45});
    // Six records meet five spots. They are placed in order: three down the column at x 240, then
    // two more along the row at y 570.
    server.expect(35002).reply(SCMD35002{lords(6)});
    server.push(35004, SCMD35004{.a_time = 1200, .b_total = 95});
    advance(1500);
    EXPECT_TRUE(screen.has("exitDungenoButton"));
    EXPECT_TRUE(screen.shows("第2层"));
    EXPECT_TRUE(screen.shows("累计经验奖励：360"));
    EXPECT_TRUE(screen.shows("累计灵力奖励：45"));
    EXPECT_TRUE(screen.shows("累计荣誉奖励：12"));
    // Five spots: the sixth record is not shown.
    EXPECT_EQ(placesOf(dungeons().shownStatues()),
              (std::vector<Point>{{240, 570}, {240, 720}, {240, 870}, {390, 570}, {540, 570}}));
    EXPECT_NE(dungeons().shownStatues().front()->guid().find("守阵者1"), std::string::npos);
    screen.shot("dungeons-layered-panel");
}

TEST_F(LayeredDungeon, EachLayerAsksForWhatItHas) {
    struct Case {
        int scene;
        bool asksForStatues;
        bool showsNextLayer;
    };
    // In these cases the even scenes up to 1030 ask for statues, while from 1046 on the odd ones
    // do. 1030 and 1065 offer no step onward. Neighbouring cases are different layers, so arriveAt
    // finds a rewards request each time.
    for (const Case& c : {Case{11005, false, true}, Case{1046, false, true}, Case{1047, true, true},
                          Case{1000, true, true}, Case{1029, false, true}, Case{1030, true, false},
                          Case{1064, false, true}, Case{1065, true, false}}) {
        SCOPED_TRACE(c.scene);
        arriveAt(c.scene);
        if (c.asksForStatues) {
            server.expect(35002).reply(SCMD35002{});
        }
        // Checked on both kinds of layer. Where statues are due, their request has been consumed
        // by now, so a repeated one would fail here.
        server.expectNone(35002);
        EXPECT_TRUE(screen.has("exitDungenoButton"));
        EXPECT_EQ(nextLayerShown(), c.showsNextLayer);
    }
}

TEST_F(LayeredDungeon, SkyStatuesTakeOnlyTheirThreeSpotsAndGoOnTheNextEntry) {
    arriveAt(1047);
    // Four records for three spots: the fourth is dropped, and the first three fill x 210 from top
    // to bottom before x 360.
    server.expect(35002).reply(SCMD35002{lords(4)});
    EXPECT_EQ(placesOf(dungeons().shownStatues()), (std::vector<Point>{{210, 540}, {210, 720}, {360, 540}}));
    // The old statues are gone on entry, without waiting for a new list.
    arriveAt(1048);
    EXPECT_TRUE(dungeons().shownStatues().empty());
    // No spots on scene 1000.
    arriveAt(1000);
    server.expect(35002).reply(SCMD35002{lords(2)});
    EXPECT_TRUE(dungeons().shownStatues().empty());
}

TEST_F(LayeredDungeon, RewardsAreAskedForOnlyWhenTheLayerChanges) {
    arriveAt(1005);
    arriveAt(1006);
    server.expect(35002).reply(SCMD35002{});
    // Leaving takes the button down but does not clear the remembered layer. That is why the
    // return to 1006 below asks for statues again but not for rewards.
    enterScene(300, {16, 33});
    EXPECT_FALSE(screen.has("exitDungenoButton"));
    arrive(1006);
    server.expectNone(35000);
    server.expect(35002).reply(SCMD35002{});
    EXPECT_TRUE(screen.has("exitDungenoButton"));
}

TEST_F(LayeredDungeon, ATeamMemberFightsInTeamModeUnlessAtPeace) {
    ownRole().team = 1;
    ownRole().pkmode = 2;
    arriveAt(1003);
    EXPECT_EQ(server.expect<CCMD13012>().pkmode, 4);
    // The same layer again: unlike the rewards, the team mode is requested on a repeated entry
    // too.
    arrive(1003);
    EXPECT_EQ(server.expect<CCMD13012>().pkmode, 4);
    // Mode 1 is peace. The role is still in a team, so the mode alone holds the request back.
    ownRole().pkmode = 1;
    arrive(1003);
    server.expectNone(13012);
    // The reverse case: the mode that led to a request above, but no team.
    ownRole().team = 0;
    ownRole().pkmode = 2;
    arrive(1003);
    server.expectNone(13012);
}

TEST_F(LayeredDungeon, TheLayerClockCountsUntilTheTimeIsUsedUp) {
    arriveAt(1001);
    server.push(35004, SCMD35004{.a_time = 90, .b_total = 30});
    // The first tick may or may not fall within this second, so the spent time may be 30 or 31 and
    // the time left 90 or 89.
    advance(1000);
    const std::string spent = screen.textOf("dungenoTimeSpent");
    EXPECT_TRUE(spent == "本层累计时间：00:00:30" || spent == "本层累计时间：00:00:31") << spent;
    const std::string left = screen.textOf("dungenoTimeLeft");
    EXPECT_TRUE(left == "本层剩余时间：00:01:29" || left == "本层剩余时间：00:01:30") << left;
    advance(10'000);
    // The length counts UTF-8 bytes: seven characters of three bytes make 21, and 00:00:4 adds 7,
    // which gives 28. Any spent time from 40 to 49 seconds passes.
    EXPECT_EQ(screen.textOf("dungenoTimeSpent").substr(0, 28), "本层累计时间：00:00:4");
    // Now 91 seconds have passed since the push, more than the 90 allowed. The time left stops at
    // zero, and the spent time has to stop with it.
    advance(80'000);
    EXPECT_EQ(screen.textOf("dungenoTimeLeft"), "本层剩余时间：00:00:00");
    const std::string stopped = screen.textOf("dungenoTimeSpent");
    advance(3000);
    EXPECT_EQ(screen.textOf("dungenoTimeSpent"), stopped);
}

TEST_F(LayeredDungeon, LeavingTakesTheButtonDownAndStopsTheClock) {
    arriveAt(1001);
    server.push(35004, SCMD35004{.a_time = 600, .b_total = 0});
    advance(2000);
    enterScene(300, {16, 33});
    EXPECT_FALSE(screen.has("exitDungenoButton"));
    EXPECT_FALSE(screen.shows("本层剩余时间"));
    // The panel keeps its last values, and the clock does not run on.
    arrive(1001);
    // No 35004 is pushed after the return, so this text dates from before leaving. If entering
    // restarted the timer, it would change within the next three seconds.
    const std::string kept = screen.textOf("dungenoTimeLeft");
    EXPECT_FALSE(kept.empty());
    advance(3000);
    EXPECT_EQ(screen.textOf("dungenoTimeLeft"), kept);
}

TEST_F(LayeredDungeon, TheExitButtonAsksAndTellsWhatWentWrong) {
    struct Case {
        int scene;
        std::string question;
        Int8 result;
        std::string toast;
    };
    // Scenes 1001 and 1003 name 辟地阵 in the question and 1050 names 开天阵. Result 1 is the success,
    // which brings no toast.
    for (const Case& c : {Case{1001, "您确定要退出辟地阵吗?", 2, "系统繁忙，请稍后重试"},
                          Case{1050, "您确定要退出开天阵吗?", 0, "错误码未定义，请找GM"},
                          Case{1003, "您确定要退出辟地阵吗?", 1, ""}}) {
        SCOPED_TRACE(c.scene);
        arriveAt(c.scene);
        player.tap("exitDungenoButton");
        EXPECT_TRUE(screen.shows(c.question));
        player.tapText("否");
        // Answering 否 must send nothing, so the later expect can match only the request that 是
        // sends.
        server.expectNone(35001);
        player.tap("exitDungenoButton").tapText("是");
        server.expect(35001).reply(SCMD35001{.a_result = c.result});
        advance(100);
        if (!c.toast.empty()) {
            EXPECT_TRUE(screen.shows(c.toast));
        }
        advance(5000);
        // Leaves the dungeon after the first case only. Layer 1050 is thus entered from outside
        // and 1003 straight from another layer, and the question has to fit the scene both ways.
        if (c.scene == 1001) {
            enterScene(300, {16, 33});
        }
    }
}

TEST_F(LayeredDungeon, AWindowOpenOnTheWayInStaysInFrontOfTheExitButton) {
    if (!screen.has("mapView")) {
        player.key('M');
    }
    ASSERT_TRUE(screen.has("mapView"));
    arriveAt(1001);
    const Ref<Sprite> windows = LayerManager::windowLayer();
    const Ref<DisplayObject> exit = screen.get("exitDungenoButton");
    Ref<DisplayObject> map = screen.get("mapView");
    // Climbs from the map view to its ancestor directly below the window layer, since child
    // indexes can be compared only between children of one parent. If there is no such ancestor,
    // the loop ends at the top and the assertion below fails.
    while (map->parent() && map->parent() != windows) {
        map = map->parent();
    }
    ASSERT_EQ(exit->parent(), windows);
    ASSERT_EQ(map->parent(), windows);
    // Children with a higher index are drawn later, so the map lies in front.
    EXPECT_LT(windows->getChildIndex(exit), windows->getChildIndex(map));
}

TEST_F(LayeredDungeon, TheNextLayerButtonAsksToEnterTheNextScene) {
    enterScene(1001, {6, 22});
    server.expect(35000).reply(SCMD35000{.a_result = 1});
    player.tap("dungenoNextLayer");
    EXPECT_TRUE(screen.shows("确定立刻进入下一层？"));
    player.tapText("是");
    EXPECT_EQ(server.expect<CCMD12005>().a_id, 1002);
    enterScene(1002, {6, 22});
    server.expect(35000).reply(SCMD35000{.a_result = 2});
    server.expect(35002).reply(SCMD35002{});
    // The question reads the scene when it is answered. The second-to-last layers never take the step.
    for (const int scene : {11029, 1064}) {
        player.tap("dungenoNextLayer");
        // The id changes while the question is open and no scene event goes out, so the panel
        // keeps the button it showed for 1002.
        SceneManager::getInstance().currentId = scene;
        player.tapText("是");
        server.expectNone(12005);
    }
}

TEST_F(LayeredDungeon, ThePaidJumpAsksItsPriceAndSettlesTheBalance) {
    bus().dispatchEvent(EventName::DUNGENO_TRANSFER, 1010);
    advance(50);
    EXPECT_TRUE(screen.shows("您确定要花费16元宝进入辟地阵10层？"));
    player.tapText("是");
    // The request carries the layer number and not the scene id: scene 1010 becomes 10.
    EXPECT_EQ(server.expect<CCMD35003>().a_target, 10);
    struct Case {
        Int8 result;
        int balance;
        std::string toast;
    };
    purse().setGlod(100);
    // Results 1 and 2 take b_less as the new balance: 7, then 84. Result 0 also carries 84, but
    // the balance stays at 100.
    for (const Case& c : {Case{0, 100, "无法跳到此层"}, Case{1, 7, ""}, Case{2, 84, ""},
                          Case{3, 84, "辟地阵次数已满，无法进入"}, Case{9, 84, ""}}) {
        SCOPED_TRACE(c.result);
        server.push(35003, SCMD35003{.a_result = c.result, .b_less = c.result == 1 ? 7 : 84});
        advance(100);
        EXPECT_EQ(purse().glod(), c.balance);
        if (!c.toast.empty()) {
            EXPECT_TRUE(screen.shows(c.toast));
        }
        advance(5000);
    }
    bus().dispatchEvent(EventName::DUNGENO_TRANSFER, 1029);
    advance(50);
    EXPECT_TRUE(screen.shows("您确定要花费48元宝进入辟地阵29层？"));
}

TEST_F(LayeredDungeon, PointsWaitForLevel39) {
    arriveAt(1001);
    // Tests both sides of the limit: 38 gets the toast and no window, 39 opens it.
    ownRole().setLev(38);
    player.tap("dungenoPoints");
    EXPECT_TRUE(screen.shows("等级到39级才能使用积分功能"));
    EXPECT_FALSE(FigureController::getInstance().isFigureOpen());
    ownRole().setLev(39);
    player.tap("dungenoPoints");
    advance(200);
    EXPECT_TRUE(FigureController::getInstance().isFigureOpen());
}

TEST_F(LayeredDungeon, TheHonourNoticeReplacesTheTotal) {
    // 70,000 does not fit into 16 bits, so a total narrowed on the way would come out as another
    // number.
    server.push(35005, SCMD35005{.a_honor = 70'000});
    advance(50);
    EXPECT_EQ(purse().rongyu(), 70'000);
}

/// 辟地阵 lets a role in from level 45.
class LayeredDungeonPlay : public WithStandIn {
protected:
    LayeredDungeonPlay() { role.record.j_level = 45; }
};

TEST_F(LayeredDungeonPlay, APlayerClimbsALayerJumpsForIngotsAndLeaves) {
    role.record.z1_jin = 50;
    standin::moveToScene(role, 1001);
    ASSERT_TRUE(advanceUntil([this] { return screen.shows("第1层"); }));
    ASSERT_TRUE(advanceUntil([this] { return !screen.textOf("dungenoTimeLeft").empty(); }, 3000));
    player.tap("dungenoNextLayer").tapText("是");
    ASSERT_TRUE(
        advanceUntil([this] { return screen.shows("第2层") && dungeons().shownStatues().size() == 4; }));
    EXPECT_NE(dungeons().shownStatues().front()->guid().find("剑破九霄"), std::string::npos);
    advance(1500);
    screen.shot("dungeons-layered-statues");

    player.tap("exitDungenoButton").tapText("是");
    ASSERT_TRUE(advanceUntil(
        [this] { return baseSceneId(role.sceneId()) == 300 && !screen.has("exitDungenoButton"); }));

    bus().dispatchEvent(EventName::DUNGENO_TRANSFER, 1002);
    advance(50);
    player.tapText("是");
    ASSERT_TRUE(advanceUntil([this] { return screen.has("exitDungenoButton"); }));
    EXPECT_EQ(role.record.z1_jin, 47);
    EXPECT_EQ(purse().glod(), 47);
}

} // namespace
} // namespace korivan::test
