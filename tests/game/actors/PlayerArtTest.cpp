/*
 * Checks which art a player wears for a given record, in which order the layers lie, and what
 * happens when art comes late or not at all. Tests dress a record and put an actor for it, or
 * change the record under a standing actor, then compare the packages shown from the bottom up.
 * Replies can be held back and released later, which lets a newer choice overtake an older one.
 * The later tests turn to what a player carries and to the faces and actions that share a place
 * above it.
 */
#include "game/actors/ActorsTest.hpp"

namespace korivan::test {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::Not;

class PlayerArtTest : public ActorsTest {};

TEST_F(PlayerArtTest, TheRecordChoosesEveryLayer) {
    struct Case {
        std::function<void(PlayerBaseVo&)> dress;
        std::vector<std::string> layers;
    };
    const std::string body = "player/1/3";
    const std::string weapon = "magicWeapon/1/3";
    // Each row starts from a fresh record of level 45 and career 3, so a layer missing from the
    // list was left out because of that row's settings. At level 3 the novice's body hides the
    // chosen cloth, strap and weapon.
    const Case cases[]{
        {[](auto&) {}, {body, weapon}},
        {[](auto& vo) { vo.setLev(3), vo.setCloth(9), vo.setStrap(2); }, {"player/1/0"}},
        {[](auto& vo) { vo.setCloth(9), vo.setStrap(2), vo.setMagicWeaponId(5); },
         {"player/1/9", "strap/1/3/2", "magicWeapon/1/5"}},
        {[](auto& vo) {
             // On a mount the strap becomes a horseStrap and the hand weapon is left out. One glow
             // lies beneath the mount and the other on top of everything.
             vo.setHorseTypeId(16001), vo.setStrap(2), vo.setIsPurpleSuitEquip(26), vo.setFullStrengthenLv(9);
         },
         {"weapon/suitequip60", "horse/16001", body, "horseStrap/1/3/2", "weapon/weapon15"}},
        {[](auto& vo) { vo.setHorseTypeId(16009), vo.setStrap(2); }, {"horse/16009", body}},
        {[](auto& vo) { vo.setHorseTypeId(16001), vo.setDeform(10945); }, {"horse/16001", "deform/10945"}},
        {[](auto& vo) { vo.setHorseTypeId(16001), vo.setStrap(2), vo.setDeform(10940); }, {"deform/10940"}},
        {[](auto& vo) {
             // These values add no layer at all, in contrast to 26 and 9 in the mounted row and 2
             // in the row with the shield.
             vo.setIsPurpleSuitEquip(20), vo.setFullStrengthenLv(6), vo.setSubweaponFamiliarLev(8);
         },
         {body, weapon}},
        {[](auto& vo) { vo.setShieldSkillState(true), vo.setSubweaponFamiliarLev(2); },
         {body, weapon, "skill/25305", "subweapon/playerSubweapon/2"}},
        {[](auto& vo) {
             // Swimming replaces the whole figure: strap, glow and secondary weapon are set and
             // none of them shows.
             vo.setHotspringStat(2), vo.setStrap(2), vo.setSubweaponFamiliarLev(2),
                 vo.setIsPurpleSuitEquip(3);
         },
         {"hotspringPlayer/1/swimming"}},
    };
    for (const Case& test : cases) {
        const auto record = otherRecord();
        test.dress(*record);
        const auto actor = putPlayer(record);
        EXPECT_EQ(artIn(actor), test.layers);
        // A rider is raised by 40. hasHorse is asked of the actor and not of the record, because a
        // deform can take the mount away while the record still names it.
        EXPECT_EQ(bodyOf(actor)->y(), actor->hasHorse() ? -40 : 0);
        actor->dispose();
    }
}

TEST_F(PlayerArtTest, LateArtShowsOnlyWhileItIsStillWanted) {
    // Holding the first body keeps its request open, so the default art shows in the meantime.
    http.hold("player/1/3");
    const auto record = otherRecord();
    const auto actor = putPlayer(record);
    EXPECT_EQ(artOf(bodyOf(actor)), "DefautAsset");
    record->setCloth(9);
    settle();
    // The old body arrives after cloth 9 is already worn, and must not replace it.
    http.release("player/1/3");
    settle();
    EXPECT_EQ(artOf(bodyOf(actor)), "player/1/9");

    http.fail("player/1/11", 404);
    record->setCloth(11);
    // Gives the loader time to give up. Art that cannot be had leaves the last good body in place.
    advance(10'000);
    EXPECT_EQ(artOf(bodyOf(actor)), "player/1/9");
}

TEST_F(PlayerArtTest, MountingFollowsTheServerAndADeformTakesTheMountOnlyForItsTime) {
    role->setStrap(2);
    const auto actor = putPlayer(role);
    role->setSpeed(300);
    actor->changeHorse(16001, 88, 300, 4);
    // New looks are built on a later frame, so each change is followed by frames before the layers
    // are read.
    advanceFrames();
    EXPECT_THAT(artIn(actor), ElementsAre("horse/16001", "player/1/3", "horseStrap/1/3/2"));
    EXPECT_EQ(role->horseId, 88);
    EXPECT_EQ(actor->speed(), 300);
    // The block is 80 high and a rider sits 40 higher, so the health layer ends at -120, less its
    // own height.
    EXPECT_EQ(actor->hpLayer->y(), -120 - actor->hpLayer->height());

    role->setDeform(5);
    advanceFrames();
    EXPECT_THAT(artIn(actor), ElementsAre("deform/5"));
    // The mount was covered and not lost: ending the deform brings it back without another
    // changeHorse.
    role->setDeform(0);
    advanceFrames();
    EXPECT_THAT(artIn(actor), ElementsAre("horse/16001", "player/1/3", "horseStrap/1/3/2"));

    // A horse type of 0 means dismounting. The id 88 passed with it is not kept, and horseId
    // becomes 0.
    actor->changeHorse(0, 88, 200);
    advanceFrames();
    EXPECT_THAT(artIn(actor), ElementsAre("player/1/3", "strap/1/3/2", "magicWeapon/1/3"));
    EXPECT_EQ(role->horseId, 0);
    EXPECT_EQ(bodyOf(actor)->y(), 0);
}

TEST_F(PlayerArtTest, GlowsAreLeftOutInTheHotSpringAndFrozenInTheBattlefield) {
    const auto record = otherRecord();
    record->setIsPurpleSuitEquip(3);
    record->setShieldSkillState(true);
    // Set on the own role, not on the player shown: being in the hot spring oneself strips the
    // glow and shield from others too.
    role->setHotspringStat(1);
    EXPECT_THAT(artIn(putPlayer(record)), ElementsAre("player/1/3", "magicWeapon/1/3"));

    role->setHotspringStat(0);
    const auto actor = putPlayer(record);
    actor->setSelect(true);
    EXPECT_FALSE(actor->selectLayer->parent());

    role->setLev(50);
    enterBattlefield();
    // In the battlefield the glow already worn stays although the record no longer asks for it.
    record->setIsPurpleSuitEquip(0);
    EXPECT_THAT(artIn(actor), Contains("weapon/suitequip50"));
}

TEST_F(PlayerArtTest, CarriedObjectsShowTheirPictureAndLabel) {
    struct Case {
        int value;
        std::vector<std::string> art;
        std::vector<std::string> texts;
    };
    const Case cases[]{
        {1, {"dartsAsset1"}, {"40"}},       {2, {"dartsAsset1"}, {"国"}}, {24, {"dartsAsset21"}, {"国"}},
        {26, {"dartsAsset26red"}, {}},      {16, {}, {"拾取中...."}},     {17, {}, {"占据中...."}},
        {27, {"godEvilFighting/soul"}, {}}, {28, {"marry/Eating"}, {}},
    };
    // Listens across all rows. take() empties what was heard, so each row must bring exactly one
    // event of its own.
    Heard dropped(SceneManager::getInstance(), SceneManager::REMOVEFLOWER);
    for (const Case& test : cases) {
        const auto actor = putPlayer(otherRecord());
        actor->changeDart(test.value);
        EXPECT_EQ(artIn(actor->stateLayer), test.art) << test.value;
        EXPECT_EQ(screen.within(actor->stateLayer).texts(), test.texts) << test.value;
        // Value 28, the meal, is the one that makes the player sit; dropping it has to bring the
        // standing pose back.
        EXPECT_EQ(actor->pose() == PoseState::SIT, test.value == 28);
        actor->changeDart(0);
        EXPECT_EQ(actor->stateLayer->numChildren(), 0);
        EXPECT_EQ(actor->pose(), PoseState::STAND);
        EXPECT_EQ(dropped.take().size(), 1U);
    }
}

TEST_F(PlayerArtTest, ASoulOrAMealThatArrivesLateDoesNotReplaceWhatCameAfterIt) {
    http.hold("soul");
    http.hold("Eating");
    const auto first = putPlayer(otherRecord());
    const auto second = putPlayer(otherRecord());
    first->changeDart(27);
    // Dropped while the soul's art is still on its way. The second player swaps the meal for
    // another object instead, so both ways of outdating a request are covered.
    first->changeDart(0);
    second->changeDart(28);
    second->changeDart(1);
    settle();
    // Released after both changes, so art that no longer belongs to the carried value has to be
    // thrown away on arrival.
    http.release("soul");
    http.release("Eating");
    EXPECT_THAT(artIn(first->stateLayer), IsEmpty());
    EXPECT_THAT(artIn(second->stateLayer), ElementsAre("dartsAsset1"));
}

TEST_F(PlayerArtTest, FacesActionsAndLotusPickingShareOnePlaceForAWhile) {
    const auto own = putPlayer(role);
    const auto other = putPlayer(otherRecord());
    // The same value reads differently by player: the own role sees a countdown, others see a
    // plain note.
    own->changeDart(19);
    other->changeDart(19);
    EXPECT_TRUE(screen.within(own).shows("正在采集(5)"));
    EXPECT_TRUE(screen.within(other).shows("采集莲花中"));

    // The face takes the place of the gathering text, and is itself gone after five seconds.
    own->showBigFace(5);
    EXPECT_THAT(artIn(own), Contains("sceneFace/5"));
    EXPECT_FALSE(screen.within(own).shows("正在采集"));
    advance(5001);
    EXPECT_THAT(artIn(own), Not(Contains("sceneFace/5")));

    // The art name joins both numbers, 2 and 1 to "21". This pair shows nothing for the role,
    // while 3 and 1 do show "31".
    own->ShowHotSpringActions(2, 1);
    EXPECT_THAT(artIn(own), Not(Contains("hotSpringAction/21")));
    own->ShowHotSpringActions(3, 1);
    EXPECT_THAT(artIn(own), Contains("hotSpringAction/31"));
}

TEST_F(PlayerArtTest, TheGoldEffectPlaysOnceItsArtIsThere) {
    http.reply("eatGold", figure(3));
    const auto actor = putPlayer(role);
    // The first call finds no art yet and only causes it to be loaded; it is not played late. The
    // second call finds it ready.
    actor->whenEatGoldEffect();
    EXPECT_THAT(artIn(actor), Not(Contains("godEvilFighting/eatGold")));
    actor->whenEatGoldEffect();
    EXPECT_THAT(artIn(actor), Contains("godEvilFighting/eatGold"));
    // The art has three frames, so six are enough for it to play through once and be taken away.
    advanceFrames(6);
    EXPECT_THAT(artIn(actor), Not(Contains("godEvilFighting/eatGold")));
}

} // namespace
} // namespace korivan::test
