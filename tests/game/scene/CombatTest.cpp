/*
 * Plays out fights on a small scene: the player's own orders, the effect of blows as they are
 * shown, and automatic fighting. Tests place monsters and players on tiles near the role, give an
 * order by tap, key or direct call, and let a controlled clock run. They then look at the requests
 * sent to the server and at the scene itself. Requests and results are separate steps: a strike
 * asks the server, and health changes once a blow has been played back. Many checks sit just
 * before and just after a moment in time, so their waits add up and must be changed together.
 */
#include "SceneFixture.hpp"

#include "game/actors/Effect.hpp"
#include "game/actors/ImageTxt.hpp"
#include "game/autofight/HangManager.hpp"
#include "game/bag/events.hpp"
#include "game/battlefield/events.hpp"
#include "game/hud/events.hpp"
#include "game/items/GoodsCDList.hpp"
#include "game/items/GoodsListManage.hpp"
#include "game/map/SceneCommon.hpp"
#include "game/map/SenceRestrict.hpp"
#include "game/scene/MouseCursor.hpp"
#include "game/skills/events.hpp"

namespace korivan::test {
namespace {

using testing::ElementsAre;

// Kinds of monster, handed to addMonster as its third argument; they decide whether an attack
// order gathers, asks for payment or needs a rope.
constexpr int kHerb = 6;
constexpr int kPaid = 9;
constexpr int kGoddess = 32;

// Skill ids, used for what the role learns as well as for the skill named in a blow.
constexpr int kSlash = 25000;
constexpr int kTripleSlash = 25001;
constexpr int kShield = 25003;
constexpr int kStun = 25004;
constexpr int kHeal = 25303;

// The id is used twice in the call, so items put in together need different ids.
void putInBag(int id, int typeId) {
    GoodsListManage::getInstance().updateGoods(id, typeId, id, 5);
}

class Combat : public OnTheSquare {};

TEST_F(Combat, ATapClosesInAndKeepsStrikingUntilTheMonsterIsGone) {
    RoleManager::getInstance().roleInfo->attackSpeed = 1500;
    const Ref<Monster> wolf = addMonster(kWolf, {16, 22});
    // A new actor needs this time before a tap can hit it.
    advance(kShowTime);
    tap(bodyOf(wolf));
    // The wolf is out of reach, so the role walks first and asks to strike once it rests, two
    // tiles away.
    server.expectNone(20001);
    waitForRest();
    EXPECT_EQ(roleTile(), (TilePoint{14, 22}));
    EXPECT_EQ(server.expect<CCMD20001>().a_id, kWolf);

    ownBlowLands(kWolf, 63);
    // The blow lands between 199 and 399 ms after it is played; until then the wolf keeps its old
    // health.
    advance(199);
    EXPECT_EQ(wolf->hp(), 100);
    advance(200);
    EXPECT_EQ(wolf->hp(), 63);
    screen.shot("scene-fight");
    // This makes 1489 ms in all, just under the attack speed of 1500. The next 20 ms pass that
    // mark and bring the second strike.
    advance(1090);
    server.expectNone(20001);
    advance(20);
    server.expect<CCMD20001>();

    ownBlowLands(kWolf, 0);
    advance(400);
    // The target is given up as soon as the killing blow lands, while the body stays a little
    // longer before it leaves the scene.
    EXPECT_FALSE(scene().clickTarget());
    advance(3000);
    EXPECT_TRUE(scene().MonsterDic().empty());
    server.expectNone(20001);
}

TEST_F(Combat, WalkingAwayHoldsFireUntilASkillIsChosen) {
    const Ref<Monster> wolf = addMonster(kWolf, {14, 22});
    scene().roleAttackMonsterID(kWolf);
    server.expect<CCMD20001>();
    // Walking off stops the strikes but keeps the wolf locked, which is why a skill chosen later
    // needs no new target.
    tap(onStage({13, 24}));
    advance(3000);
    server.expectNone(20001);
    EXPECT_EQ(scene().lockTarget(), wolf);

    learn(kSlash);
    SkillManager::getInstance().setCurrentSkillId(kSlash);
    EXPECT_EQ(server.expect<CCMD20001>().b_skill, kSlash);
    ownBlowLands(kWolf, 50);
    // The landing of the skill's blow releases the lock.
    EXPECT_FALSE(scene().lockTarget());
}

TEST_F(Combat, TheRoleStepsOffAMonsterBeforeItStrikes) {
    // The wolf stands on the role's own tile. No request may go out until the role has moved to
    // another one.
    addMonster(kWolf, kStart);
    scene().roleAttackMonsterID(kWolf);
    server.expectNone(20001);
    waitForRest();
    EXPECT_NE(roleTile(), kStart);
    server.expect<CCMD20001>();
}

TEST_F(Combat, ASwipeCutsFromAnyDistance) {
    const Ref<Monster> wolf = addMonster(kWolf, {15, 22});
    advance(kShowTime);
    // The swipe starts 50 to the left of the body and ends 50 to its right, so it passes through
    // the wolf.
    player.swipe(bodyOf(wolf) - Point(50, 0), {100, 0});
    server.expect(20014);
    scene().playCutMonsterMovie(
        {.attackId = role.d_id, .defenderId = kWolf, .defenderHp = 80, .defenderHurt = 20});
    // A cut takes effect at once, with no time passing, and makes its victim the click target.
    EXPECT_EQ(wolf->hp(), 80);
    EXPECT_EQ(scene().clickTarget(), wolf);
}

TEST_F(Combat, WithoutAWeaponTheBestOneIsOffered) {
    // Takes off whatever is worn. The wolf is within reach, so the missing weapon is the one thing
    // that prevents the strike.
    FigureManager::getInstance().createEquipment({});
    addMonster(kWolf, {14, 22});
    scene().roleAttackMonsterID(kWolf);
    server.expectNone(20001);
    EXPECT_FALSE(scene().clickTarget());
    EXPECT_TRUE(screen.shows("您当前没有穿戴武器不能攻击，是否快速装备最强武器"));
    player.tapText("是");
    // The bag is empty of weapons too, so agreeing leads to the hint on where to buy one.
    EXPECT_TRUE(screen.shows("您背包内没有武器，去开天城南-丁香处购买"));
}

TEST_F(Combat, YesPaysForTheMonsterThatWasNamed) {
    addMonster(kWolf, {14, 22}, kPaid, 40110);
    addMonster(51, {11, 22}, kPaid, 40116);
    scene().roleAttackMonsterID(kWolf);
    EXPECT_TRUE(screen.shows("是否花费225元宝击杀灰狼获得海量宝物?"));
    server.expectNone(20001);
    // Cutting the second monster while the question is open moves the click target to it. The
    // answer must still go to the wolf, which the question named.
    scene().playCutMonsterMovie({.attackId = role.d_id, .defenderId = 51, .defenderHp = 99});
    player.tapText("是");
    EXPECT_EQ(server.expect<CCMD20001>().a_id, kWolf);
}

TEST_F(Combat, GatheringEndsWithATapElsewhereOrWithTheScene) {
    const Ref<Monster> herb = addMonster(kWolf, {14, 22}, kHerb);
    scene().roleAttackMonsterID(kWolf);
    waitForRest();
    // Gathering is done from the next tile, whereas a strike starts two tiles away.
    EXPECT_EQ(roleTile(), (TilePoint{13, 22}));
    EXPECT_EQ(server.expect<CCMD20100>().a_id, kWolf);
    // A tap elsewhere has to tell the server that gathering stopped and also clear the shared
    // flag.
    tap(onStage({11, 22}));
    EXPECT_EQ(server.expect<CCMD20102>().a_monsterId, kWolf);
    EXPECT_FALSE(SceneCommon::getInstance().isPluck);

    waitForRest();
    // Clears what the last tap left behind, so the second order starts afresh.
    scene().cancelClickTarget();
    scene().roleAttackMonsterID(kWolf);
    ASSERT_TRUE(advanceUntil([&herb] { return herb->getIsCollecting(); }));
    EXPECT_TRUE(SceneCommon::getInstance().isPluck);
    // Changing the scene while gathering must reset the flag and the target, which would otherwise
    // refer to a monster of the old scene.
    enterScene(102, {5, 22});
    EXPECT_FALSE(SceneCommon::getInstance().isPluck);
    EXPECT_FALSE(scene().clickTarget());
}

TEST_F(Combat, AGoddessNeedsARope) {
    const Ref<Monster> goddess = addMonster(kWolf, {13, 22}, kGoddess);
    scene().roleAttackMonsterID(kWolf);
    EXPECT_TRUE(screen.shows("没有女神捉捕索"));
    EXPECT_FALSE(goddess->getIsCollecting());
}

TEST_F(Combat, ATapSelectsAPlayerAndOnlyAnOrderAttacksIt) {
    const Ref<PlayerActor> other = addPlayer(kOther, {15, 22});
    Heard panels(bus(), EventName::SHOW_PLAYER_PANEL);
    Heard rage(bus(), EventName::USE_SPORT_SKILL);
    advance(kShowTime);
    tap(bodyOf(other));
    EXPECT_THAT(panels.all, ElementsAre(kOther));
    // The key orders a special attack, but the role has to come close first, so the event follows
    // when it rests. It takes the place of the ordinary request 20002.
    player.key('A');
    EXPECT_EQ(rage.count(), 0);
    waitForRest();
    EXPECT_THAT(rage.all, ElementsAre(kOther));
    server.expectNone(20002);

    // Moves the other player away, so that the attack order involves a walk before its single
    // request.
    scene().playerMovePosition(kOther, {8, 21});
    scene().roleAttackPlayerID(kOther);
    ASSERT_TRUE(advanceUntil([this] { return server.count(20002) > 0; }));
    EXPECT_EQ(server.count(20002), 1);
}

TEST_F(Combat, AssistSkillsReachTheirReceiverAndWaitOutTheInterval) {
    RoleManager::getInstance().roleInfo->attackSpeed = 1000;
    SkillManager& skills = SkillManager::getInstance();
    learn(kHeal);
    skills.setCurrentSkillId(kHeal);
    // With nobody selected the role heals itself.
    EXPECT_EQ(server.expect<CCMD20006>().a_id, role.d_id);

    addPlayer(kOther, {13, 22});
    scene().setSelectPlayer(kOther);
    // After 300 of the 1000 ms the skill is refused with a message but not forgotten: it goes out
    // by itself when the interval ends, to the player selected by then.
    advance(300);
    skills.setCurrentSkillId(kHeal);
    EXPECT_TRUE(screen.shows("您点太快了！"));
    server.expectNone(20006);
    advance(700);
    EXPECT_EQ(server.expect<CCMD20006>().a_id, kOther);

    // Waits out the interval, so that the lack of mana alone stops the skill. The choice is then
    // cleared to 0 and does not linger.
    advance(1000);
    own().setMp(1);
    skills.setCurrentSkillId(kHeal);
    server.expectNone(20006);
    EXPECT_EQ(skills.currentSkillId(), 0);
}

TEST_F(Combat, TheCycleKeyOffersTheNearestFirstAndSkipsWhoHasLeft) {
    const Ref<PlayerActor> other = addPlayer(kOther, {10, 22});
    const Ref<Monster> wolf = addMonster(kWolf, {14, 22});
    const Ref<Monster> farWolf = addMonster(51, {16, 22});
    addMonster(52, {15, 22});
    // The nearest of all, but of kind 100, so the key passes it over.
    addMonster(53, {13, 22}, 100);
    const auto next = [this](int pause) {
        advance(pause);
        player.key(KeyCode::BACKQUOTE);
        return scene().lockTarget();
    };
    EXPECT_EQ(next(0), wolf);
    // A press 150 ms after the last one is ignored; at 300 ms the next target comes.
    EXPECT_EQ(next(150), wolf);
    EXPECT_EQ(next(150), other);
    // This monster would have been next by distance. Once it is gone the key goes on to the
    // farther wolf, then starts again from the nearest.
    model().removeMonster(52);
    EXPECT_EQ(next(300), farWolf);
    EXPECT_EQ(next(300), wolf);
    // With the keyboard off, the press leaves the lock where it was; otherwise the other player
    // would follow.
    scene().setKeyBoardEnable(false);
    EXPECT_EQ(next(300), wolf);
}

TEST_F(Combat, TheCursorTellsWhatATapWillDoUntilTheThingHasGone) {
    const Ref<Monster> wolf = addMonster(kWolf, {14, 22});
    advance(kShowTime);
    player.moveTo(bodyOf(wolf));
    advanceFrames(23);
    EXPECT_EQ(MouseCursor::getInstance().state(), MouseCursor::FIGHT);
    screen.shot("scene-cursor");
    model().removeMonster(kWolf);
    // The cursor changes back on removal, without any movement of the mouse.
    EXPECT_EQ(MouseCursor::getInstance().state(), MouseCursor::NORMAL);
}

class Hits : public OnTheSquare {
public:
    // Wraps a single hit into a blow. The hit starts with 1 for a monster or 2 for a player as the
    // victim, then gives the victim's id and its health and mana after the blow.
    static FightVo blow(int type, int attackerId, HitedVo hit, int skill = 0) {
        return {.type = type, .attackId = attackerId, .skill = skill, .skill_level = 1, .hitedList = {hit}};
    }

    // Counts the floating numbers now shown on this actor, as a measure of what has landed.
    int numbersOn(const Ref<LiveThing>& actor) {
        return static_cast<int>(screen.within(actor).findAll<ImageTxt>().size());
    }
};

TEST_F(Hits, ARangedBlowTakesTwiceAsLongAndAStunHoldsTheRole) {
    // A range of 3 makes the wolf a distant attacker, whose blow lands after 400 ms.
    addMonster(kWolf, {15, 22})->monsterVo->range = 3;
    // The role is set walking first, so that the stun has a movement to interrupt.
    scene().roleMove(TileUtil::centreOf({12, 30}));
    scene().playFightMovie(blow(FightVo::kMonsterAttack, kWolf, {2, role.d_id, 10, 5, 30}, kStun));
    EXPECT_TRUE(model().isFighting());
    advance(399);
    EXPECT_EQ(numbersOn(scene().role()), 0);
    advance(1);
    EXPECT_EQ(numbersOn(scene().role()), 1);
    EXPECT_EQ(own().hp(), 10);
    EXPECT_EQ(own().mp(), 5);
    EXPECT_NE(scene().getRolePose(), PoseState::MOVE);
    EXPECT_FALSE(scene().isRoleCanMove());
    // The stun lasts until 2000 ms after the blow has landed, and the state of being in a fight
    // outlasts it: it is over by 3000 ms.
    advance(2000);
    EXPECT_TRUE(scene().isRoleCanMove());
    advance(600);
    EXPECT_FALSE(model().isFighting());
    // Being struck with a skill must not teach it to the role.
    EXPECT_EQ(SkillManager::getInstance().getSkill(kStun)->level(), 0);
}

TEST_F(Hits, AWalkAskedForDuringABlowStillStopsShort) {
    addMonster(kOther, {11, 22});
    scene().playFightMovie(blow(FightVo::kPlayerOnMonster, role.d_id, {1, kOther, 90, 0, 10}));
    ASSERT_TRUE(model().isFighting());
    scene().roleMoveAndCancel(TileUtil::centreOf({18, 22}), 2);
    // During the blow the role stands still, and waiting for rest could return at once. Leaving
    // the tile shows that the postponed walk has begun.
    ASSERT_TRUE(advanceUntil([] { return roleTile() != TilePoint{12, 22}; }));
    waitForRest();
    advance(1000);
    // The distance of 2 has to be remembered along with the target: 18 - 2 = 16.
    EXPECT_EQ(roleTile(), (TilePoint{16, 22})) << "the walk resumed after the blow ends two tiles short";

    scene().roleMoveAndCancel(TileUtil::centreOf({10, 22}), 2);
    waitForRest();
    EXPECT_EQ(roleTile(), (TilePoint{12, 22}));
    // The earlier walks asked for a gap of two tiles. It must not carry over to this target, which
    // is reached exactly.
    scene().setClickPosition(TileUtil::centreOf({18, 22}));
    scene().playFightMovie(blow(FightVo::kPlayerOnMonster, role.d_id, {1, kOther, 80, 0, 10}));
    advance(3000);
    EXPECT_EQ(roleTile(), (TilePoint{18, 22})) << "a target set by other means walks whole";
}

TEST_F(Hits, AStateBelongsToItsVictimAndNotToWhoeverSharesItsId) {
    useBlockArt("state/xuanyun");
    // The wolf and the player share one id, so states kept by id alone would mix them up.
    const Ref<Monster> wolf = addMonster(kOther, {14, 22});
    const Ref<PlayerActor> other = addPlayer(kOther, {10, 22});
    Heard ends(bus(), Effect::REMOVE_STATE);
    scene().playFightMovie(blow(FightVo::kPlayerOnMonster, role.d_id, {1, kOther, 90, 0, 10}, kStun));
    scene().playFightMovie(blow(FightVo::kPlayerOnPlayer, role.d_id, {2, kOther, 0, 0, 999}, kStun));
    advance(1000);
    EXPECT_EQ(other->pose(), PoseState::DEAD);
    // A stun runs for 2000 ms, so after 1000 the single end comes from the player's death. The
    // wolf's own stun goes on.
    EXPECT_EQ(ends.count(), 1);

    // A second stun renews the first: the old one brings no end of its own, and the new one ends
    // about 2200 ms after this blow, 200 to land and 2000 to last.
    scene().playFightMovie(blow(FightVo::kPlayerOnMonster, role.d_id, {1, kOther, 80, 0, 10}, kStun));
    advance(2190);
    EXPECT_EQ(ends.count(), 1);
    advance(20);
    EXPECT_EQ(ends.count(), 2);
}

TEST_F(Hits, AKillFromOutOfSightRemovesAtOnceAndGatheringShowsNothing) {
    addMonster(kWolf, {14, 22});
    // No actor with id 999 is in the scene, so there is no strike to wait for and the wolf goes
    // without any time passing.
    scene().playFightMovie(blow(FightVo::kPlayerOnMonster, 999, {1, kWolf, 0, 0, 100}));
    EXPECT_TRUE(scene().MonsterDic().empty());

    const Ref<Monster> herb = addMonster(51, {13, 22}, kHerb);
    scene().playFightMovie(blow(FightVo::kPlayerOnMonster, role.d_id, {1, 51, 50, 0, 50}));
    // A blow on something gathered neither moves the role nor changes the health shown.
    EXPECT_EQ(scene().getRolePose(), PoseState::STAND);
    advance(500);
    EXPECT_EQ(herb->hp(), 100);
}

TEST_F(Hits, AnOwnCriticalHitShakesTheScreenBackIntoPlace) {
    addMonster(kWolf, {14, 22});
    const Point rest = scene().position();
    ownBlowLands(kWolf, 50, HitedVo::kCritical);
    advance(210);
    EXPECT_NE(scene().position(), rest);
    advance(500);
    // The scene must return to the exact starting point, or repeated hits would shift it bit by
    // bit.
    EXPECT_EQ(scene().position(), rest);
}

TEST_F(Hits, ChangedNumbersRiseOneAfterAnother) {
    PlayerInfoVo& info = *RoleManager::getInstance().roleInfo;
    // Three values change at the same moment, but their numbers queue up 300 ms apart: none at
    // 299, one at 300, two at 600.
    own().setMaxMp(own().maxMp() + 10);
    info.setMaxAttack(info.maxAttack() + 12);
    info.setAvoid(info.avoid() - 3);
    advance(299);
    EXPECT_EQ(numbersOn(scene().role()), 0);
    advance(1);
    EXPECT_EQ(numbersOn(scene().role()), 1);
    advance(300);
    EXPECT_EQ(numbersOn(scene().role()), 2);
}

class AutoFighting : public OnTheSquare {
public:
    static HangManager& hang() { return HangManager::getInstance(); }

    // Waits for the next attack request, takes it from the queue and returns its target, so that a
    // second call waits for a new one.
    int firstAttacked() {
        EXPECT_TRUE(advanceUntil([this] { return server.count(20001) > 0; }));
        return server.expect<CCMD20001>().a_id;
    }
};

TEST_F(AutoFighting, TheNearestWantedMonsterInTheRangeIsHunted) {
    // Monsters 1 to 3 are nearer but do not qualify: a herb, a type that is not wanted, and a wolf
    // at column 14, where the range that starts at 6 with a width of 8 ends. Of the two left, 4 is
    // closer than 5.
    addMonster(1, {13, 22}, kHerb);
    addMonster(2, {11, 22}, 1, 777);
    addMonster(3, {14, 22});
    addMonster(4, {9, 21});
    addMonster(5, {8, 20});
    hang().selectedMonsterList = {{{.name = "灰狼", .id = 10101, .point = {16, 22}}}};
    hang().hangeRange = Rect(6, 16, 8, 12);
    model().setIsAutoFight(true);
    EXPECT_EQ(firstAttacked(), 4);
    EXPECT_TRUE(scene().role()->isAutoFight());
    ownBlowLands(4, 0);
    EXPECT_EQ(firstAttacked(), 5);

    ownBlowLands(5, 0);
    advance(5000);
    // With nothing left to hunt, the role waits in the middle of the range: 6 + 8 / 2 and 16 + 12
    // / 2.
    EXPECT_EQ(roleTile(), (TilePoint{10, 22}));

    // Without a range, wolf 3 would become prey and has to go first. The role then heads for the
    // point stored with the wanted monster and stops one tile short.
    hang().hangeRange.reset();
    model().removeMonster(3);
    advance(5000);
    EXPECT_EQ(roleTile(), (TilePoint{15, 22}));
}

TEST_F(AutoFighting, OnlyAVipClimbsOnFromAnEmptyTowerFloor) {
    model().sceneInfoVo()->type = SceneKind::kTower;
    addPortal(1, 102, {15, 22});
    model().setIsAutoFight(true);
    advance(3000);
    server.expectNone(12005);
    // The status is looked at again while automatic fighting runs, so it need not be restarted.
    own().setVipType(1);
    advance(3000);
    EXPECT_EQ(server.expect<CCMD12005>().a_id, 102);
}

TEST_F(AutoFighting, AStoryFloorWithoutAnExitIsWaitedInAndLeftOnceOneShows) {
    model().sceneInfoVo()->type = SceneKind::kStoryDungeon;
    model().setIsAutoFight(true);
    advance(3000);
    server.expectNone(12005);
    // The exit appears while the role is already waiting, and unlike in the tower no VIP status is
    // set for leaving.
    addPortal(1, 102, {15, 22});
    advance(3000);
    EXPECT_EQ(server.expect<CCMD12005>().a_id, 102);
}

TEST_F(AutoFighting, TheFirstPotionThatIsReadyIsDrunkBelowTheThreshold) {
    putInBag(1, 23000);
    putInBag(2, 23003);
    // The first potion in the list is not in the bag and the second is cooling down, which leaves
    // the third, item 2.
    hang().initHpList({23001, 23000, 23003});
    hang().hangSetVo().hpEat = 1;
    hang().hangSetVo().hpNum = 74;
    GoodsCDList::getInstance().setGoodsCD(23000);
    own().setMaxHp(1000);
    Heard uses(bus(), EventName::PACK_CHANGE);

    // Health is far below the threshold here, but automatic fighting is still off, so nothing is
    // drunk.
    own().setHp(100);
    advance(1000);
    model().setIsAutoFight(true);
    // 74 percent of 1000 is 740, and health exactly at the threshold is not yet low enough; 739
    // is.
    own().setHp(740);
    advance(1000);
    EXPECT_EQ(uses.count(), 0);
    own().setHp(739);
    ASSERT_TRUE(advanceUntil([&uses] { return uses.count() > 0; }));
    EXPECT_EQ(uses.last().id, 2);
    EXPECT_EQ(uses.last().UseType, 2);
}

TEST_F(AutoFighting, ASlottedSkillIsPickedOnlyIfReadyAndCheaperThanTheMana) {
    for (const int skill : {kSlash, kTripleSlash, kShield}) {
        learn(skill);
    }
    hang().initSkillList({kSlash, kShield, kTripleSlash});
    hang().hangSetVo().aotuSkill = 1;
    // The first slot is blocked by its cooldown for 60 seconds. With 20 mana the shield in the
    // second slot is passed over too, so the third slot is picked.
    GoodsCDList::getInstance().pushSkillCD(GoodsCDList::kSkill, kSlash, 60'000);
    own().setMp(20);
    addMonster(kWolf, {16, 22});
    Heard picks(bus(), EventName::PRESSSKILL);
    model().setIsAutoFight(true);
    firstAttacked();
    EXPECT_THAT(picks.all, ElementsAre(kTripleSlash));
}

} // namespace
} // namespace korivan::test
