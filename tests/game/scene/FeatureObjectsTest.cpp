// What the game's events and features put into a scene, reached in the running client.
#include "game/actors/ArtClip.hpp"
#include "game/actors/BattlegroundDropableElement.hpp"
#include "game/actors/BattlegroundFlag.hpp"
#include "game/actors/DungenoLord.hpp"
#include "game/actors/Follower.hpp"
#include "game/actors/JewelElement.hpp"
#include "game/actors/OreBody.hpp"
#include "game/actors/Table.hpp"
#include "game/marriage/TableVo.hpp"
#include "game/pets/PetFightSkillVo.hpp"
#include "game/scene/SceneFixture.hpp"
#include "game/scene/SceneParts.hpp"
#include "game/scene/world/SceneFollowers.hpp"
#include "game/scene/world/SceneObjects.hpp"
#include "game/wars/events.hpp"

#include <gmock/gmock.h>

namespace korivan::test {
namespace {

using testing::ElementsAre;

// Each test here pushes server records or calls the model or scene directly, lets time run with
// advance(), then reads the result from the screen, the actors or the messages sent back. The
// helpers serve the two ends: bringPet and fullyDressed make input, showsLayer reads output.
class FeatureObjects : public OnTheSquare {
public:
    void bringPet(int ownerId) {
        // The pet id is derived from the owner's, so pets of different owners never share one:
        // owner 10 gets pet 910. State 1 brings the pet; the last test sends state 0 with the same
        // message to recall it.
        server.push(12031, SCMD12031{.a_petState = 1,
                                     .b_playerId = ownerId,
                                     .c_petId = 900 + ownerId,
                                     .d_petName = "小仙",
                                     .e_colorType = 4,
                                     .f_petUrlId = 24618,
                                     .g_petGrow = 40,
                                     .g_petQuality = 3});
    }

    static bool showsLayer(const Ref<PlayerActor>& actor, const std::string& name) {
        const auto layer = actor->bodyLayer->findChild<ArtClip>(name);
        // A layer that exists and is visible still counts as not shown until it has a picture, so
        // callers must let time pass before asking.
        return layer && layer->visible() && layer->bitmapData();
    }

    static SCMD12003 fullyDressed(int id, TilePoint tile) {
        SCMD12003 record = playerAt(id, tile);
        record.m3_Strap = 10971;
        record.t3_purpleEqipt = 3;
        record.yf_fullLv = 10;
        record.yb_subweaponFamiliarLev = 7;
        return record;
    }
};

TEST_F(FeatureObjects, OresCrystalsTablesAndFlagsAreWalkedUpToAndUsed) {
    useBlockArt("battleground/e01");
    // The listeners have to stand before the first tap, since they record only what is dispatched
    // while they exist.
    Heard ores(bus(), EventName::SHOW_UI_DIGMINEVIEW);
    Heard flags(bus(), EventName::BATTLEGROUND_TAKE);
    Heard droppedFlags(bus(), EventName::BATTLEGROUND_PICKUP);
    server.push(12200, SCMD12200{5, 16, 22});
    server.push(12301, SCMD12301{6, 10, 19, 1});
    model().addBattlegroundFlag(1, 12, 25);
    model().addBattlegroundFlagDrop(2, 15, 27);
    model().addBattlegroundFlagReceiver(1, "公用据点", 8, 25);
    const auto table = make<TableVo>();
    table->id = 1;
    table->x = 10;
    table->y = 22;
    model().addMarryTable(table);
    model().addDungenoLord({[] {
        const auto statue = make<DungenoLord>(80, "天下第一", "青云", 2, 3, 1, 41);
        statue->move(TileUtil::centreOf({14, 20}));
        return statue;
    }()});
    advance(kShowTime);
    const SceneObjects& objects = *scene().parts().objects;
    // Started only after kShowTime has passed; the label is then read 2000 ms into the countdown,
    // when 3 is left.
    objects.flags().begin()->second->startCountdown();
    advance(2000);
    screen.shot("scene-objects");
    EXPECT_TRUE(screen.shows("天下第一"));
    EXPECT_TRUE(screen.shows("获取中(3)"));

    // The jewel's request is expected straight after the tap, with no walk awaited, and must carry
    // the id 6 pushed above.
    tap(bodyOf(objects.jewels().at(6)));
    EXPECT_EQ(server.expect<CCMD12302>().a_id, 6);

    tap(onStage({16, 22}) + Point(0, -10));
    // The ore lies away from the role, so its event may come only once the walk has ended: none
    // right after the tap, then exactly one with id 5.
    EXPECT_EQ(ores.count(), 0);
    waitForRest();
    EXPECT_THAT(ores.all, ElementsAre(5));

    advance(1000);
    tap(bodyOf(objects.flags().begin()->second));
    waitForRest();
    EXPECT_EQ(flags.count(), 1);

    advance(1000);
    // A dropped flag lies below and right of its corner.
    tap(objects.droppedFlags().begin()->second->localToGlobal({30, 30}));
    waitForRest();
    EXPECT_EQ(droppedFlags.count(), 1);

    scene().roleWalkToTable(objects.tables().at(1));
    waitForRest();
    EXPECT_EQ(server.count(48010), 1);
    // Arriving at the table must also clear the click target, or the scene would still hold an
    // errand already done.
    EXPECT_FALSE(scene().clickTarget());
}

TEST_F(FeatureObjects, MountsDeformsAndTheSpringChangeWhatAPlayerShows) {
    int column = 7;
    for (const int mount : {0, 16000, 16009, 16010}) {
        // The column doubles as the player id, so the four riders are 7, 10, 13 and 16, and player
        // 10, examined below, is the one on mount 16000.
        SCMD12003 rider = fullyDressed(column, {column, 19});
        rider.n_horse = mount;
        rider.p_isTeamLeader = 1;
        server.push(12003, rider);
        column += 3;
    }
    column = 6;
    for (const int carried : {1, 2, 8, 16, 19, 26}) {
        // Ids start at 100 to keep clear of the riders' ids: the carriers are 101, 102, 108, 116,
        // 119 and 126, two columns apart.
        SCMD12003 carrier = playerAt(100 + carried, {column, 27});
        carrier.h_lev = 45;
        carrier.u_isDart = carried;
        carrier.wi_peachState = carried == 16 ? 3 : 1;
        server.push(12003, carrier);
        column += 2;
    }
    // The own role gets its mount through a change message, the others through their player
    // record, so both ways are covered.
    server.push(12010, SCMD12010{role.d_id, 260, 16000, 1, 1});
    advance(kShowTime);
    screen.shot("scene-riders");
    EXPECT_TRUE(showsLayer(scene().role(), "mount"));

    const Ref<PlayerActor> rider = scene().getPlayerById(10);
    // Time runs before each check so that the change just made can take effect. The body's height
    // is tied to the mount: 40 pixels up while one shows, back at 0 otherwise.
    const auto expectShown = [&](bool mount, bool strap, bool weapon) {
        advance(300);
        EXPECT_EQ(showsLayer(rider, "mount"), mount);
        EXPECT_EQ(showsLayer(rider, "strap"), strap);
        EXPECT_EQ(showsLayer(rider, "magicWeapon"), weapon);
        EXPECT_EQ(rider->bodyLayer->findChild("body")->y(), mount ? -40 : 0);
    };
    expectShown(true, true, false);
    server.push(12066, SCMD12066{10, 10921});
    expectShown(false, false, false);
    server.push(12066, SCMD12066{10, 10945});
    expectShown(true, true, false);
    server.push(12066, SCMD12066{10, 0});
    expectShown(true, true, false);
    // The steps build on one another: with the mount gone the magic weapon appears, and leaving
    // the spring later restores strap and weapon but no mount.
    server.push(12010, SCMD12010{10, 200, 0, 0, 0});
    expectShown(false, true, true);
    rider->EnterSpringWater(2);
    expectShown(false, false, false);
    rider->EnterSpringWater(0);
    expectShown(false, true, true);
}

TEST_F(FeatureObjects, PetAndTreasureSkillsShowTheirNamesAndAPetsStunHoldsTheRole) {
    const Ref<Monster> wolf = addMonster(kWolf, {16, 22});
    addPlayer(kOther, {8, 24});
    bringPet(kOther);
    advance(kShowTime);
    // The 60 in the hit is the health the wolf must have left, as checked below.
    server.push(20013, SCMD20013{kOther, 24244, {{1, kWolf, 60, 40}}});
    server.push(46009, SCMD46009{90001, 1, role.d_id, 0, kWolf});
    server.push(46009, SCMD46009{90002, 1, role.d_id, 0, kWolf});
    // The stun lasts 1000 ms. The first checks fall at 400 ms, while the role is held; the second
    // at 400 + 700 = 1100 ms, just after it ends.
    scene().petShowSkillStateEffect({.skillId = 24244, .effectType = 1, .effectTime = 1000}, role.d_id, 2);
    advance(400);
    screen.shot("scene-pet-skills");
    EXPECT_TRUE(screen.has("s24244"));
    EXPECT_TRUE(screen.has("s90001"));
    EXPECT_TRUE(screen.has("s90002"));
    EXPECT_EQ(wolf->hp(), 60);
    EXPECT_FALSE(scene().isRoleCanMove());
    advance(700);
    EXPECT_FALSE(screen.has("s24244"));
    EXPECT_TRUE(scene().isRoleCanMove());
}

TEST_F(FeatureObjects, APetThatCameWithAReliveStaysAwayOnceRecalled) {
    server.push(20003, blowBy(kWolf, 0));
    advance(1000);
    SCMD12003 revived = playerAt(role.d_id, kStart);
    revived.wa_petState = 1;
    revived.wc_petId = 9;
    // Here the pet arrives inside the role's own record, not by the pet message that bringPet
    // uses.
    server.push(12003, revived);
    EXPECT_TRUE(scene().parts().followers->petOf(role.d_id));
    server.push(12031, SCMD12031{.a_petState = 0, .b_playerId = role.d_id, .c_petId = 9});
    // Entering another scene is the real check: a recall that removed only the follower on show,
    // and not the state kept for the role, would let the pet come back here.
    enterScene(102, {5, 22});
    EXPECT_FALSE(scene().parts().followers->petOf(role.d_id));
}

} // namespace
} // namespace korivan::test
