/*
 * Drives the own role across the square with taps, walk orders, keys and pushed server records,
 * then checks the tile it rests on, the requests it sent and the events that were heard. Most
 * tests act, let waitForRest run the clock until the role stands, and only then compare. Requests
 * queue up on the server side and takeMoves empties that queue, so a check for no moves covers
 * everything since the last call. The flight tests share the same square but arm a skill first and
 * play the server's landing answer themselves.
 */
#include "SceneFixture.hpp"

#include "core/KeyController.hpp"
#include "game/actors/Treasure.hpp"
#include "game/daily/events.hpp"
#include "game/map/SenceRestrict.hpp"
#include "game/quests/events.hpp"
#include "game/quests/records.hpp"
#include "game/scene/FlyGuide.hpp"
#include "game/scene/MouseCursor.hpp"
#include "game/wars/events.hpp"
#include "ui/events.hpp"

namespace korivan::test {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class Walking : public OnTheSquare {};

TEST_F(Walking, ATapWalksEverySecondTileUnderAMark) {
    // The role starts at {12, 22}, so the route has five steps. Every second tile is reported, 14
    // and 16, and the end tile 17 follows although it is only one step further.
    tap(onStage({17, 22}));
    EXPECT_TRUE(screen.has("ClickEffectMc"));
    advance(400);
    screen.shot("scene-walking");
    waitForRest();
    EXPECT_THAT(takeMoves(), ElementsAre(TilePoint{14, 22}, TilePoint{16, 22}, TilePoint{17, 22}));
    EXPECT_FALSE(screen.has("ClickEffectMc"));
    EXPECT_EQ(model().roleTilePos(), (TilePoint{17, 22}));
}

TEST_F(Walking, TheCameraEasesAndStopsJustShort) {
    const double start = scene().x();
    const Point focus = *model().focusPos();
    model().setFocusPos(focus + Point(15, 0));
    advanceFrames(10);
    // A focus shift of 15 pixels moves the scene by a single pixel even after ten frames, so small
    // shifts hardly stir the camera.
    EXPECT_EQ(scene().x(), start - 1);

    model().setFocusPos(focus + Point(300, 0));
    advanceFrames(60);
    // The 300 pixels count from the first focus, not from the shifted one. The scene goes left but
    // rests about 19 pixels short, so it has moved by roughly 281.
    EXPECT_NEAR(scene().x(), start - 300 + 19, 2);
}

TEST_F(Walking, AWallRefusesATapButAWalkOrderStopsBeforeIt) {
    const TilePoint well{7, 22};
    ASSERT_EQ(model().checkTilePoint(well), TileValue::kBlocked);
    screen.get("newTaskFollow")->setVisible(false); // It lies over the well.
    tap(onStage(well));
    EXPECT_TRUE(screen.has("NoClickEffectMc"));
    EXPECT_THAT(takeMoves(), IsEmpty());

    // Unlike a tap, a walk order to a blocked tile is accepted and returns the point where the
    // walk will really end, which the resting tile is compared with.
    const std::optional<Point> end = scene().roleMove(TileUtil::centreOf(well));
    ASSERT_TRUE(end);
    waitForRest();
    EXPECT_EQ(roleTile(), TileUtil::tileOf(*end));
    // The role came from the right, so a blocked tile directly to its left shows that it went as
    // far as it could.
    EXPECT_EQ(model().checkTilePoint(roleTile() + TilePoint{-1, 0}), TileValue::kBlocked);
}

TEST_F(Walking, AQuickSecondTapCountsOnlyFarFromTheFirst) {
    Heard taps(bus(), MapEvent::CLICK_SCENE);
    const Point first = onStage({14, 21});
    tap(first);
    advance(200);
    // Only 50 pixels away and 200 ms after the first tap, so it is taken as a repeat and the count
    // stays at one.
    player.tap(first + Point(50, 0));
    EXPECT_EQ(taps.count(), 1);
    player.tap(first + Point(0, 105));
    EXPECT_EQ(taps.count(), 2);
    advance(120);
    // This tap is 120 ms and 50 pixels from the one before, closer than the pair refused above. It
    // still counts, being about 320 ms and 116 pixels from the first tap.
    player.tap(first + Point(50, 105));
    EXPECT_EQ(taps.count(), 3);
}

TEST_F(Walking, AStunnedOrPractisingRoleIsToldWhyItStays) {
    Heard toasts(bus(), EventName::SYSTEM_MESSAGE);
    model().pushiRestrict(SenceRestrict::RESTRICT_XUANYUN);
    tap(onStage({14, 22}));
    EXPECT_EQ(toasts.last().content, "现在不能移动！");

    // The stun has to go first, or the second refusal could still come from it and not from the
    // practice state.
    model().clearRestrict();
    model().setIsXiuLian(true);
    tap(onStage({14, 22}));
    EXPECT_TRUE(screen.shows("修炼状态不能移动"));
    // Covers both taps, since no request has been taken from the queue before.
    EXPECT_THAT(takeMoves(), IsEmpty());
}

TEST_F(Walking, ASittingRoleStandsUpAndThenWalks) {
    scene().roleSit(role.d_id);
    tap(onStage({14, 22}));
    // The tap on a sitting role only asks to stand up. The move waits until the sitting ends, and
    // then goes to the tapped tile without another tap.
    server.expect(13015);
    EXPECT_THAT(takeMoves(), IsEmpty());
    scene().roleSitEnd(role.d_id);
    waitForRest();
    EXPECT_EQ(roleTile(), (TilePoint{14, 22}));

    tap(onStage({10, 22}));
    advance(200);
    // Sitting down in the middle of a walk takes effect at once, with no wait for the end of the
    // segment.
    scene().roleSit(role.d_id);
    EXPECT_EQ(scene().getRolePose(), PoseState::SIT);
}

TEST_F(Walking, ACorrectionEndsTheRunningSegment) {
    const Ref<Monster> wolf = addMonster(kWolf, {14, 20});
    const Ref<PlayerActor> other = addPlayer(kOther, {10, 20});
    scene().monsterMove(kWolf, 100, {16, 20});
    scene().playerMove(kOther, {14, 20});
    scene().roleMove(TileUtil::centreOf({16, 22}));
    // Long enough for all three actors to be under way when the corrections arrive.
    advance(200);

    scene().playerPositionGlide(kWolf, 11, 19, 1);
    scene().playerPositionChange(kOther, 10, 24);
    scene().playerPositionChange(role.d_id, 12, 24);
    // The glide names {7, 22}, the blocked well tile, and the player is still expected at {10,
    // 24}, so the correction before it must stand.
    scene().playerPositionGlide(kOther, 7, 22, 2);
    // An old walk that had survived its correction would have carried its actor elsewhere by now,
    // so the tiles below also show that the walks were dropped.
    advance(3000);
    EXPECT_EQ(tileUnder(wolf), (TilePoint{11, 19}));
    EXPECT_EQ(tileUnder(other), (TilePoint{10, 24}));
    EXPECT_EQ(model().roleTilePos(), (TilePoint{12, 24}));
    EXPECT_EQ(scene().getRolePose(), PoseState::STAND);
}

TEST_F(Walking, APortalActsAtTheEndOfAWalkAndNotTwiceInFiveSeconds) {
    addPortal(1, 102, {15, 22});
    Heard exits(scene(), MapEvent::TRIGGER_EXIT);
    // This call takes the id of the scene behind the portal, 102, while roleToExitID below takes
    // the portal's own index, 1.
    scene().roleToExitById(102);
    waitForRest();
    EXPECT_EQ(server.expect<CCMD12005>().a_id, 102);
    exits.take();

    // The role already rests at the portal, so no walk lies between call and event. The second
    // call falls within the five seconds and adds nothing.
    scene().roleToExitID(1);
    scene().roleToExitID(1);
    EXPECT_EQ(exits.count(), 1);
    advance(5000);
    scene().roleToExitID(1);
    EXPECT_EQ(exits.count(), 2);
}

TEST_F(Walking, TheRoleWalksUpToAnNpcAndTalksOnArrival) {
    addNpc(30, {18, 23});
    addNpc(20920, {13, 24});
    Heard talks(scene(), MapEvent::TRIGGER_NPC);
    Heard escorts(bus(), EventName::TALK_TO_SPECIAL_NPC);
    scene().roleTalkToNPCID(30);
    EXPECT_EQ(talks.count(), 0);
    waitForRest();
    ASSERT_EQ(talks.count(), 1);
    EXPECT_EQ(talks.last().clickId, 30);
    // The target is dropped on arrival, so a finished talk leaves nothing to act on later.
    EXPECT_FALSE(scene().clickTarget());

    scene().roleTalkToNPCID(20920);
    // This NPC is announced on the bus at once, without waiting for the walk, and the scene's own
    // talk event stays at one.
    EXPECT_THAT(escorts.all, ElementsAre(20920));
    EXPECT_EQ(talks.count(), 1);
}

TEST_F(Walking, AWalkThatStopsShortOfAnNpcGoesOnPastAPortalThere) {
    constexpr TilePoint kNpcTile{20, 22};
    const std::optional<TileRoute> route = model().findPath(kStart, kNpcTile);
    // With more than four tiles the index size - 4 is at least 1, so the portal cannot land on the
    // route's first tile.
    ASSERT_TRUE(route && route->size() > 4);
    // The tile where the approach would stop, three steps short of the NPC.
    const TilePoint shortOfNpc = (*route)[route->size() - 4];
    addPortal(1, 1001, shortOfNpc);
    addNpc(30, kNpcTile);
    advance(500); // The portal's art arrives.
    Heard exits(scene(), MapEvent::TRIGGER_EXIT);
    Heard talks(scene(), MapEvent::TRIGGER_NPC);

    scene().roleTalkToNPCID(30);
    waitForRest();
    EXPECT_EQ(talks.count(), 1);
    EXPECT_EQ(exits.count(), 0);
    // Checked besides the event because passing the portal must not ask the server for a change of
    // scene either.
    EXPECT_EQ(server.count(12005), 0);
    EXPECT_NE(roleTile(), shortOfNpc);

    // A walk that goes to the portal itself still goes through it.
    scene().roleToExitById(1001);
    waitForRest();
    EXPECT_EQ(exits.count(), 1);
}

TEST_F(Walking, TheTreasureIsDugOnArrival) {
    const auto treasure = make<Treasure>();
    treasure->move(TileUtil::centreOf({16, 22}));
    scene().setTreasure(treasure);
    scene().roleMove(treasure->position(), 2);
    scene().setTreasureClick(treasure);
    waitForRest();
    EXPECT_EQ(server.expect<CCMD30010>().a_windowId, 9);
    advance(1000);
    EXPECT_TRUE(treasure->isShown());
    scene().removeTreasure();
    EXPECT_FALSE(treasure->parent());
    // Removal only takes the treasure off the display; the test made it and disposes of it.
    treasure->dispose();
}

TEST_F(Walking, AStrongholdIsHandedFlagsOrOccupiedByItsHolder) {
    own().setBangName("青云");
    Heard turnIns(bus(), EventName::BATTLEGROUND_TURN_IN);
    Heard occupations(bus(), EventName::BATTLEGROUND_OCCUPY);
    // The first three cases share colour 1, so the holder alone decides: the public name and the
    // own guild's name lead to a turn-in, a foreign guild to an occupation.
    const struct {
        int color;
        const char* holder;
        bool isTurnIn;
    } cases[] = {{1, "公用据点", true}, {1, "青云", true}, {1, "血刀", false}, {2, "空据点", false}};
    for (const auto& each : cases) {
        model().addBattlegroundFlagReceiver(each.color, each.holder, 16, 27);
        bus().dispatchEvent(EventName::BATTLEGROUND_AUTO_TURN_IN, 1);
        waitForRest();
        // take empties the list, so each round counts only its own events.
        EXPECT_EQ(turnIns.take().size(), each.isTurnIn ? 1 : 0) << each.holder;
        EXPECT_EQ(occupations.take().size(), each.isTurnIn ? 0 : 1) << each.holder;
    }
}

TEST_F(Walking, AFollowerKeepsUpUntilThePlayerTaps) {
    addPlayer(kOther, {15, 21});
    scene().setplayerFollow(kOther);
    advance(3000);
    EXPECT_EQ(roleTile(), (TilePoint{15, 21}));
    tap(onStage({12, 22}));
    advance(4000);
    // The other player still stands on {15, 21}. Had the tap not ended the following, the role
    // would have walked back there within the four seconds.
    EXPECT_EQ(roleTile(), kStart);
}

TEST_F(Walking, OnlyVipsEnterTheirPool) {
    model().currentId = 525;
    own().setHotspringStat(1);
    tap(onStage({14, 22}));
    EXPECT_TRUE(screen.shows("您不是VIP，不能进入！"));
    EXPECT_THAT(takeMoves(), IsEmpty());
    own().setVipType(1);
    tap(onStage({14, 22}));
    // Two steps from {12, 22} make one request. The refused tap has left none behind.
    EXPECT_THAT(takeMoves(), ElementsAre(TilePoint{14, 22}));
}

TEST_F(Walking, AHeldArrowKeyKeepsWalking) {
    player.keyDown(KeyCode::DOWN);
    advance(1500);
    player.keyUp(KeyCode::DOWN);
    waitForRest();
    EXPECT_EQ(roleTile().x, kStart.x);
    // Only a lower bound, while the column must stay exact: the key alone steers the walk.
    EXPECT_GE(roleTile().y, kStart.y + 6);
}

class Flying : public OnTheSquare {
protected:
    void SetUp() override {
        OnTheSquare::SetUp();
        SkillManager::getInstance().setFlySkill({.level = 1, .range = 6, .cd = 10});
    }

    // Plays the server's part: it lands the role on the tile the client asked for, so a flight
    // without a request fails here. The pose must turn to flying at once and end by itself.
    void grantFlight() {
        const auto request = server.expect<CCMD12062>();
        scene().playerFly(role.d_id, {request.a_x, request.b_y});
        EXPECT_EQ(scene().getRolePose(), PoseState::FLY);
        waitForRest();
    }
};

TEST_F(Flying, AnArmedTapFliesOnceAndThenCoolsDown) {
    bus().dispatchEvent(EventName::ROLE_ACTION_FLY);
    EXPECT_EQ(MouseCursor::getInstance().state(), MouseCursor::Fly);
    tap(onStage({15, 21}));
    grantFlight();
    EXPECT_EQ(roleTile(), (TilePoint{15, 21}));

    bus().dispatchEvent(EventName::ROLE_ACTION_FLY);
    // The cooldown of the first flight is still running, so arming again leaves the cursor as it
    // was.
    EXPECT_EQ(MouseCursor::getInstance().state(), MouseCursor::NORMAL);
}

TEST_F(Flying, TheTutorialIgnoresTapsUntilASwipeHasFlown) {
    Heard walks(bus(), EventName::FIND_ELEMENT);
    FlyGuide::getInstance().show(true);
    // The target the tutorial is meant to lead to. Once the flight has landed it is handed on as
    // one walk event, which the last check counts.
    FlyGuide::getInstance().findVO = FindVo{.type = FindVo::kExactTile, .x = 15, .y = 22};
    tap(onStage({10, 22}));
    EXPECT_THAT(takeMoves(), IsEmpty());
    advance(400);
    screen.shot("scene-flight-tutorial");

    // Somebody else's landing is not the own role's.
    constexpr int kOther = 7;
    addPlayer(kOther, {10, 24});
    scene().playerFly(kOther, {14, 24});
    advance(3000);
    ASSERT_EQ(tileUnder(scene().getPlayerById(kOther)), (TilePoint{14, 24}));
    EXPECT_TRUE(FlyGuide::isRunning());

    // The swipe starts one tile to the right of the role and goes 120 pixels to the right.
    // grantFlight accepts whatever tile it asks for.
    player.swipe(onStage({13, 22}), {120, 0});
    grantFlight();
    EXPECT_FALSE(FlyGuide::isRunning());
    EXPECT_EQ(walks.count(), 1);
}

} // namespace
} // namespace korivan::test
