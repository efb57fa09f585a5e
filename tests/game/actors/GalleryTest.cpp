/*
 * Builds two crowded scenes and saves a picture of each. Unlike the other actor tests it sets no
 * plain blocks as replies, so the figures come in their own art. Each scene places its actors in
 * two rows on a filled ground of 800 x 480, puts them into different states and lets time run
 * until these are visible. The few expectations only confirm that a passing speech or number is
 * still on the screen when the shot is taken; the rest is left to the eye.
 */
#include "game/actors/ActorsTest.hpp"
#include "game/actors/BattlegroundDropableElement.hpp"
#include "game/actors/BattlegroundFlag.hpp"
#include "game/actors/BattlegroundFlagReceiver.hpp"
#include "game/actors/DungenoLord.hpp"
#include "game/actors/Effect.hpp"
#include "game/actors/Exit.hpp"
#include "game/actors/Item.hpp"
#include "game/actors/NPC.hpp"
#include "game/actors/OreBody.hpp"
#include "game/actors/Table.hpp"
#include "game/actors/Treasure.hpp"

namespace korivan::test {
namespace {

/// Shots of the actors in the sample world's art, for a person to look at.
class ActorGallery : public ActorStage {
public:
    // Drawn on the ground itself, so it lies beneath every actor added later.
    ActorGallery() { ground->graphics().fillRect({0, 0, 800, 480}, 0x6F8F55); }

    Ref<NPC> putNpc(const std::string& name, int resId, Point at) {
        const auto record = make<NPCVo>();
        record->name = name;
        record->resId = resId;
        return put(make<NPC>(record), at);
    }

    // Kind 6 gets a health of 5, which its gathering bar counts down in seconds. With 1200 ms of
    // waiting the bar is caught partly run, where 100 would hardly have moved.
    Ref<Monster> putMonster(const std::string& name, int bigType, int resId, Point at) {
        const auto record = monsterRecord(bigType, bigType == 6 ? 5 : 100);
        record->setName(name);
        record->resId = resId;
        return put(make<Monster>(record), at);
    }
};

TEST_F(ActorGallery, Players) {
    role->setIsLeader(1);
    role->setVipType(1);
    role->setBangName("青云门");
    role->setBangCareerName("长老");
    // 70 of 100, so that the health bar is not full in the picture.
    role->setHp(70);
    // The states of an actor, such as fighting by itself, being selected or sitting, are set on
    // the actor after it is put; looks that come from the record are set before.
    putPlayer(role, {110, 220})->setIsAutoFight(true);

    const auto rider = otherRecord("骑士");
    rider->setSex(PlayerBaseVo::kFemale);
    rider->realm = 2;
    rider->setHorseTypeId(16000);
    rider->setStrap(1);
    rider->setPeachState(3);
    putPlayer(rider, {300, 230});

    const auto carter = otherRecord("镖师");
    carter->realm = 3;
    carter->career = 1;
    carter->isDart = 21;
    putPlayer(carter, {480, 230})->setSelect(true);
    putPlayer(otherRecord("话痨"), {670, 230})->say("有人一起去打副本吗？就差一个了");

    // Piles glows, a secondary weapon, two titles and a strap on one player, to show how the
    // layers overlap.
    const auto champion = otherRecord("盟主");
    champion->setIsPurpleSuitEquip(26);
    champion->setFullStrengthenLv(10);
    champion->setSubweaponFamiliarLev(3);
    champion->setCharmTitle({{905}, {912}});
    champion->setStrap(1);
    putPlayer(champion, {110, 455});

    const auto pet = make<FollowerSceneVo>();
    pet->name = "小狐仙";
    pet->colorType = 6;
    pet->urlId = 24618;
    pet->petGrow = 62;
    pet->petQuality = 40;
    put(make<Follower>(pet), {300, 455});

    const auto sitter = putPlayer(otherRecord("隐士"), {440, 455});
    sitter->toSit();
    putPlayer(otherRecord("矿工"), {570, 455})->setIsDiggingMine(true);
    const auto fallen = otherRecord("败者");
    putPlayer(fallen, {710, 455});
    // Lowered only after the actor stands on the ground, so it falls there by way of the record's
    // change.
    fallen->setHp(0);
    // Long enough for the poses and the art to settle, and short enough for the speech to be still
    // up.
    advance(1000);
    EXPECT_TRUE(screen.shows("就差一个了"));
    screen.shot("actors-players");
}

TEST_F(ActorGallery, CreaturesAndObjects) {
    putNpc("村长", 2001, {60, 245})->setTaskState(40);
    putNpc("药师", 2002, {160, 245})->setTaskState(60);
    const auto wolf = putMonster("灰狼", 1, 1001, {300, 245});
    wolf->setSelect(true);
    wolf->setHp(60);
    const auto boss = putMonster("★山魈王", 3, 1005, {480, 255});
    boss->setHp(80);
    boss->say("求您给我来个华丽丽的技能吧");
    const auto herb = putMonster("灵芝", 6, 1006, {660, 245});
    herb->setCollectBar(true);
    // Needs the bar from the line before; the countdown then runs during the wait below.
    herb->collect(1);

    const auto portal = make<ExitVo>();
    portal->name = "桃源村";
    put(make<Exit>(portal), {70, 440});
    put(make<Item>(make<ItemVo>()), {170, 320});
    put(make<OreBody>(make<OreVo>()), {190, 440});
    // Started before the wait, like the stronghold's countdown further down, so both are caught
    // while running.
    put(make<Treasure>(), {250, 310})->collect();
    put(make<Table>(), {310, 430});
    put(make<BattlegroundDropableElement>(2), {370, 280});
    put(make<BattlegroundFlag>(1), {450, 455});
    put(make<BattlegroundFlagReceiver>(1, "公用据点"), {560, 455})->startCountdown();
    put(make<DungenoLord>(80, "剑圣", "青云门", 2, 1, 1, 41), {710, 460});
    // Comes before the numbers are made, because those are gone within 600 ms while the countdowns
    // need more than a second to show progress.
    advance(1200);
    make<Effect>()->showDamage(1280, 0, -20, wolf, DamageKind::kCritical);
    make<Effect>()->showDamage(37, 0, 40, wolf);
    // A third of a number's 600 ms, so both are caught in flight.
    advance(200);
    EXPECT_TRUE(screen.shows("暴击"));
    screen.shot("actors-creatures");
}

} // namespace
} // namespace korivan::test
