/*
 * Drives a player actor through walking, flying, fighting, dying and sitting, and checks its
 * position, pose, clip frame and announced events over simulated time. The fixture places the own
 * role at (100, 100) and records its walk and death events in a log that take() hands out.
 * Movement tests start an action, advance the clock by part of its duration, check the middle,
 * then check the end. The last test leaves the actor out and checks the table of pose changes on
 * PoseState alone.
 */
#include "game/actors/ActorsTest.hpp"

namespace korivan::test {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using Path = PlayerActor::Path;

class PlayerMotionTest : public ActorsTest {
public:
    // Both members are initialised before this body runs, so the actor can already be watched.
    // Events from placing the actor itself are therefore not in the log.
    PlayerMotionTest() {
        log.watch(*actor, PlayerActor::WALK_START, PlayerActor::WALK_START_NODE,
                  PlayerActor::WALK_COMPLETE_NODE, PlayerActor::WALK_COMPLETE, PlayerActor::DEAD);
    }

    int frame() const { return bodyOf(actor)->currentFrame(); }

    // Declared before the log, so it is created first and destroyed last; the log never outlives
    // the actor it watches.
    const Ref<PlayerActor> actor = putPlayer(role, {100, 100});
    EventLog log;
};

TEST_F(PlayerMotionTest, AWalkAnnouncesEachNodeAndTheArrival) {
    Heard nodes(*actor, PlayerActor::WALK_START_NODE);
    Heard steps(*ground, PlayerActor::CHANGE_POSITION);
    actor->setIsDiggingMine(true);
    actor->movePath(Path{{300, 100}, {300, 200}});
    // The walk covers about 200 pixels per second: after half a second it is halfway along the
    // first segment of 200. The whole path of 300 needs about 1.5 seconds, which the later 1200 ms
    // complete.
    advance(500);
    EXPECT_NEAR(actor->x(), 200, 9);
    EXPECT_EQ(actor->bodyLayer->scaleX(), -1);
    EXPECT_TRUE(frame() >= 27 && frame() <= 34) << frame();
    EXPECT_FALSE(actor->isDiggingMine());

    advance(1200);
    EXPECT_THAT(log.take(), ElementsAre("walkStart", "walkStartNode", "walkCompleteNode", "walkStartNode",
                                        "walkStartNode", "walkComplete"));
    // Arrival announces the last node a second time as a start node and then walkComplete, without
    // a walkCompleteNode for it. Hence three nodes for a path of two.
    EXPECT_EQ(nodes.all, (Path{{300, 100}, {300, 200}, {300, 200}}));
    EXPECT_GT(steps.count(), 30);
    EXPECT_EQ(frame(), 51);
}

TEST_F(PlayerMotionTest, AChangedPathWaitsForTheSegmentAndAStopArrivesOnTheSpot) {
    Heard nodes(*actor, PlayerActor::WALK_START_NODE);
    actor->changePath(Path{{200, 100}, {900, 900}});
    advance(200);
    // The segment under way is finished first: (200, 100) is still reached, while (900, 900) is
    // dropped without having been announced.
    actor->changePath(Path{{200, 500}});
    advance(800);
    actor->stopMove();
    const Point stoppedAt = actor->position();
    advance(500);
    // stopMove() announces the spot where the actor halts as a final node, so listeners learn the
    // true end and not the abandoned target.
    EXPECT_EQ(nodes.all, (Path{{200, 100}, {200, 500}, stoppedAt}));
    EXPECT_EQ(actor->position(), stoppedAt);
    EXPECT_EQ(actor->pose(), PoseState::STAND);
}

TEST_F(PlayerMotionTest, ARefusedSegmentIsStillAnnouncedAndNobodyWalksWhileTheRoleIsDead) {
    actor->toSit();
    actor->movePath(Path{{300, 100}});
    advance(2000);
    // Sitting refuses the move, but the start events go out all the same. No walkComplete follows,
    // so a listener can't count on one for each walkStart.
    EXPECT_THAT(log.take(), ElementsAre("walkStart", "walkStartNode"));
    EXPECT_EQ(actor->x(), 100);

    const auto other = putPlayer(otherRecord());
    // It is the own role's death that holds the other player in place; that player's own record is
    // unchanged.
    role->setHp(0);
    other->movePath(Path{{0, 0}});
    advance(1000);
    EXPECT_EQ(other->position(), Point(400, 300));
}

TEST_F(PlayerMotionTest, AFlightLiftsTheBodyAndLandsOnItsTarget) {
    const double nameY = actor->nameLayer->y();
    actor->movePath(Path{{100, 400}});
    // The flight replaces the walk just begun: the actor lands on (500, 100) and never heads for
    // (100, 400).
    actor->fly({500, 100});
    advance(490);
    // A health change in mid-air must not reset the lift. The name keeps its distance to the
    // raised body, while the shadow stays on the ground at 0.
    role->setHp(50);
    advanceFrames();
    EXPECT_NEAR(actor->bodyLayer->y(), -150, 13);
    EXPECT_EQ(actor->nameLayer->y() - actor->bodyLayer->y(), nameY);
    EXPECT_EQ(actor->shadowLayer->y(), 0);
    EXPECT_EQ(frame(), 143);

    advance(2000);
    EXPECT_EQ(actor->position(), Point(500, 100));
    EXPECT_EQ(actor->bodyLayer->y(), 0);
    EXPECT_EQ(actor->nameLayer->y(), nameY);
    EXPECT_EQ(actor->pose(), PoseState::STAND);
    EXPECT_EQ(ground->landings, 1);

    const auto other = putPlayer(otherRecord());
    // A flight to the place where the actor already stands has no distance to cover, and must
    // still leave canFly() false after a frame.
    other->fly(other->position());
    advanceFrames();
    EXPECT_FALSE(other->canFly());
    EXPECT_EQ(ground->landings, 1) << "only the own role's landing counts";
}

TEST_F(PlayerMotionTest, AnAttackEndsTheWalkSilentlyAndAHitLastsFromTheLastBlow) {
    actor->movePath(Path{{100, 400}, {0, 0}});
    // Empties the log of the walk's start events, so the later IsEmpty covers only what the attack
    // causes.
    log.take();
    actor->toAttack();
    advance(250);
    // A second blow during the first does not put the clip back to frame 52, and the pose still
    // ends within the next 300 ms.
    actor->toAttack();
    EXPECT_GT(frame(), 52);
    advance(300);
    EXPECT_EQ(actor->pose(), PoseState::STAND);
    EXPECT_EQ(actor->position(), Point(100, 100));
    EXPECT_THAT(log.take(), IsEmpty());

    actor->toHited();
    EXPECT_EQ(frame(), 91);
    advance(300);
    // The hit pose lasts 400 ms from the latest hit. The second hit comes at 300 ms, so the pose
    // holds until 699 and ends at 700.
    actor->toHited();
    advance(399);
    EXPECT_EQ(actor->pose(), PoseState::HITED);
    advance(1);
    EXPECT_EQ(actor->pose(), PoseState::STAND);
}

TEST_F(PlayerMotionTest, ARiderDiesOnceAndLiesOnTheGround) {
    actor->changeHorse(16001, 1, 200);
    actor->toAttack();
    // A rider can't attack, so the pose stays STAND. Death does take effect, and the art list
    // below shows that only the player's own clip is left.
    EXPECT_EQ(actor->pose(), PoseState::STAND);
    role->setHp(0);
    EXPECT_EQ(actor->pose(), PoseState::TODEAD);
    advance(600);
    // Sitting or stopping during the fall must not interrupt the death, repeat its event or add a
    // walkComplete.
    actor->toSit();
    actor->stopMove();
    advance(600);
    EXPECT_THAT(log.take(), ElementsAre("dead"));
    EXPECT_THAT(artIn(actor), ElementsAre("player/1/3"));
    EXPECT_EQ(frame(), 114);
    EXPECT_EQ(bodyOf(actor)->y(), 0);
    EXPECT_FALSE(actor->isInteractive());
    // An actor created for a record that is already dead starts in DEAD and skips the fall.
    EXPECT_EQ(putPlayer(role)->pose(), PoseState::DEAD);
}

TEST_F(PlayerMotionTest, CultivatingPartnersFaceEachOtherAndBob) {
    const auto partner = putPlayer(otherRecord(), {150, 100});
    actor->toDoubleCultivation();
    partner->toDoubleCultivation();
    actor->isCanCultivation = true;
    actor->cultivationBobY = 100;
    // A quarter turn in radians, where a sine peaks. The bob then adds its full 5 to
    // cultivationBobY, giving 105.
    ground->angle = 1.5707963;
    advanceFrames(2);
    EXPECT_EQ(actor->dirState->state(), DirState::kLeft);
    EXPECT_EQ(partner->dirState->state(), DirState::kRight);
    EXPECT_EQ(frame(), 148);
    EXPECT_NEAR(actor->y(), 105, 0.01);
    actor->doubleCultivationEnd();
    EXPECT_EQ(actor->pose(), PoseState::SIT);

    actor->toMarry(2);
    EXPECT_EQ(frame(), 74);
    actor->toMarry(0);
    EXPECT_EQ(actor->pose(), PoseState::STAND);
    EXPECT_EQ(actor->dirState->state(), DirState::kDownRight);
}

TEST_F(PlayerMotionTest, AWellKnownSubweaponCirclesBehindAndBeforeTheBody) {
    role->setSubweaponFamiliarLev(7);
    advanceFrames(15);
    const auto layer = screen.get("subweapon")->parent();
    // The last child is drawn on top, so the subweapon is in front after 15 frames. At index 0,
    // after 50, it is behind the body.
    EXPECT_EQ(actor->getChildIndex(layer), actor->numChildren() - 1);
    advanceFrames(35);
    EXPECT_EQ(actor->getChildIndex(layer), 0);
    actor->movePath(Path{{700, 100}});
    advanceFrames();
    EXPECT_EQ(screen.get("subweapon")->y(), 13);
}

TEST(PoseRules, SomeChangesAreRefused) {
    using P = PoseState;
    const std::tuple<P::Pose, P::Pose, bool> cases[]{
        {P::DEAD, P::STAND, false},  {P::MOVE, P::HITED, false},  {P::MOVE, P::ATTACK, true},
        {P::ATTACK, P::MOVE, false}, {P::FLY, P::DEAD, false},    {P::FLY, P::STAND, true},
        {P::TODEAD, P::SIT, true},   {P::SIT, P::SITDOWN, false},
    };
    // Each pair gets a fresh PoseState, so no case depends on the one before. A refused change
    // must report isChanged() false and keep the old pose.
    for (const auto& [from, to, changes] : cases) {
        const auto pose = make<PoseState>();
        pose->setState(from);
        pose->setState(to);
        EXPECT_EQ(pose->isChanged(), changes) << from << " to " << to;
        EXPECT_EQ(pose->state(), changes ? to : from);
    }
}

} // namespace
} // namespace korivan::test
