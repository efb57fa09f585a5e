/*
 * Packets are pushed into a scene the role already stands in, and the tests read back what the
 * model, the scene and the screen made of them. Walks, drops and delayed removals need time, so
 * they are checked after advance, while plain record changes are read straight after the push.
 * Some tests also go the other way: an event or a tap makes the client send, and the body it sent
 * is compared. Many cases hinge on whose id a packet carries, as the own role's record is kept
 * apart from those of the scene's players.
 */
#include "SyncFixture.hpp"

#include "game/actors/Item.hpp"
#include "game/autofight/events.hpp"
#include "game/daily/records.hpp"
#include "game/dialog/events.hpp"
#include "game/pets/events.hpp"
#include "harness/hex.hpp"

namespace korivan::test {
namespace {

using testing::ElementsAre;

using SceneBroadcasts = InScene;

TEST_F(SceneBroadcasts, APlayerIsReadFieldByField) {
    // Numbers are big-endian and a string is a two-byte length before its text: 00000064 is the
    // health 100, 00a0 the speed 160 and 000141 the name A. A field read at the wrong width shifts
    // what follows it, which the later expectations show.
    server.pushBody(12003, hex("000b 0015 00000009 00000064 00000032 000000c8 0000003c 001e 02 000141 00a0"
                               "00000001 00000000 00000000 00000000 00000000 02 01 03 000142 00000005"
                               "0000 00 00 00 00000000 0000"
                               "0000 0000000c 000143 0002 0000000d 000e"
                               "01 04 01 0000 0a 000144 00000000 00 000145 0f 0007 00 00 00"));
    const Ref<PlayerBaseVo> seen = model().getPlayer(9);
    ASSERT_TRUE(seen);
    EXPECT_THAT((std::array{seen->hp(), seen->mp(), seen->maxHp(), seen->maxMp(), seen->lev(), seen->career,
                            seen->speed(), seen->sex(), seen->isLeader(), seen->realm, seen->evil(),
                            seen->vipType(), seen->hoserLevel()}),
                ElementsAre(100, 50, 200, 60, 30, 2, 160, 2, 1, 3, 5, 1, 4));
    // The id 9 stands once in the body, among the player's own fields, so the pet has to take its
    // playerId from there.
    const FollowerSceneVo& pet = *seen->petSceneVo;
    EXPECT_THAT((std::array{pet.playerId, pet.id, pet.colorType, pet.urlId, pet.petGrow, pet.petQuality}),
                ElementsAre(9, 12, 2, 13, 14, 15));
    // The strings were sent as A to E in this order, so one comparison tells a swapped or skipped
    // one.
    EXPECT_EQ(seen->name() + seen->bangName() + pet.name + seen->bangCareerName() + seen->peiou(), "ABCDE");
    EXPECT_TRUE(seen->shieldSkillState());
    EXPECT_EQ(seen->HotspringStat(), 0);
}

TEST_F(SceneBroadcasts, AnAreaChangeRemovesBeforeItAddsAndSparesTheOwnRole) {
    // Both ids stand in the add list and in the remove list. Adding first would leave kOther gone,
    // whereas it must end on tile (11, 24). The own id must neither make a player record nor touch
    // the role's health.
    server.push(12011, SCMD12011{.a_addList = {playerAt(kOther, {11, 24}), playerAt(role.d_id, {1, 1})},
                                 .b_removeList = {{kOther}, {role.d_id}},
                                 .c_addMonsterList = {monsterAt(51, {13, 24})},
                                 .d_removeMonsterList = {kWolf}});
    advance(500);
    EXPECT_EQ(tileUnder(scene().getPlayerById(kOther)), (TilePoint{11, 24}));
    EXPECT_FALSE(model().getPlayer(role.d_id));
    EXPECT_EQ(own().hp(), role.e_hp);
    EXPECT_FALSE(model().getMonster(kWolf));
    EXPECT_TRUE(scene().MonsterDic().contains(51));
}

TEST_F(SceneBroadcasts, AWalkTellsEachTileOnce) {
    player.tap(onStage({12, 26}));
    advance(3000);
    std::vector<Bytes> nodes;
    // expect takes a packet off the queue, so the loop ends once the walk's reports are read, and
    // the last one names the tapped tile: 000c 001a is (12, 26).
    while (server.count(12001) > 0) {
        nodes.push_back(server.expect(12001).body());
    }
    ASSERT_FALSE(nodes.empty());
    EXPECT_EQ(nodes.back(), hex("000c 001a 00000065"));
    // adjacent_find compares neighbours: it catches a tile told twice running, not a walk that
    // comes back to an earlier tile.
    EXPECT_EQ(std::ranges::adjacent_find(nodes), nodes.end());
}

TEST_F(SceneBroadcasts, OthersWalkFlyAndAreCorrectedButTheOwnEchoIsIgnored) {
    server.push(12001, SCMD12001{11, 24, kOther});
    server.push(12001, SCMD12001{11, 24, role.d_id});
    server.push(12008, SCMD12008{14, 24, 120, kWolf});
    // The number after the id tells a player (2) from a monster (1). With the own id, neither this
    // nor 12001 may move the role, which still stands on kStart after 1500 ms.
    server.push(20010, SCMD20010{role.d_id, 2, 11, 24});
    advance(1500);
    EXPECT_EQ(tileUnder(scene().getPlayerById(kOther)), (TilePoint{11, 24}));
    EXPECT_EQ(tileUnder(scene().MonsterDic().at(kWolf)), (TilePoint{14, 24}));
    EXPECT_EQ(tileUnder(scene().role()), kStart);

    server.push(12062, SCMD12062{kOther, 1, 14, 21});
    server.push(20010, SCMD20010{kWolf, 1, 13, 23});
    // Unlike the two above, this packet does move the own role.
    server.push(12110, SCMD12110{2, role.d_id, 12, 24, 1});
    advance(3000);
    EXPECT_EQ(tileUnder(scene().getPlayerById(kOther)), (TilePoint{14, 21}));
    EXPECT_EQ(tileUnder(scene().MonsterDic().at(kWolf)), (TilePoint{13, 23}));
    EXPECT_EQ(tileUnder(scene().role()), (TilePoint{12, 24}));

    server.push(12062, SCMD12062{role.d_id, 16});
    EXPECT_TRUE(screen.shows("双修不能使用轻功"));
}

TEST_F(SceneBroadcasts, AHigherLimitIsSetBeforeTheHealth) {
    // The health has to arrive whole, 900 and not a figure cut to the old limit, which is why the
    // limit goes first.
    server.push(12083, SCMD12083{kWolf, 900, 1000, "狼王"});
    EXPECT_EQ(model().getMonster(kWolf)->hp(), 900);
    server.push(12012, SCMD12012{.a_id = role.d_id, .d_hp = 900, .e_hplim = 1000});
    EXPECT_EQ(own().hp(), 900);
    server.push(12009, SCMD12009{kOther, 1500, 2000});
    EXPECT_EQ(model().getPlayer(kOther)->hp(), 1500);
}

TEST_F(SceneBroadcasts, LooksGoToTheOwnOrTheScenesRecordAndStrangersAreIgnored) {
    // 404 has no record in the scene. Nothing is expected of it but that its packets pass without
    // harm to the rest.
    for (const int id : {role.d_id, kOther, 404}) {
        server.push(12021, SCMD12021{id, 300});
        // Key 3 comes twice and the later entry wins, so vipType ends as 2.
        server.push(12042, SCMD12042{id, {{3, 1}, {6, 9}, {3, 2}}});
        server.push(12075, SCMD12075{id, "阿离"});
        server.push(20009, SCMD20009{id, 222});
        server.push(13016, SCMD13016{id, 77, 0});
    }
    for (const PlayerBaseVo* record : {&own(), model().getPlayer(kOther).get()}) {
        EXPECT_THAT((std::array{record->evil(), record->vipType(), record->speed(), record->hp()}),
                    ElementsAre(300, 2, 222, 77));
        EXPECT_EQ(record->peiou(), "阿离");
    }
    Heard pets(bus(), EventName::PET_LEFT_STATE_BAR);
    // Another player's pet leaves the bar unheard; the one event counted is for the own pet, 5.
    server.push(12031, SCMD12031{.a_petState = 0, .b_playerId = kOther, .c_petId = 4});
    server.push(12031, SCMD12031{.a_petState = 0, .b_playerId = role.d_id, .c_petId = 5});
    ASSERT_EQ(pets.count(), 1);
    EXPECT_EQ(pets.last().petId, 5);
}

TEST_F(SceneBroadcasts, ADelayedRemovalEndsWithItsScene) {
    server.push(20011, SCMD20011{kWolf});
    advance(1400);
    EXPECT_TRUE(model().getMonster(kWolf));
    // The new scene has a monster of the same id, so a removal still pending from the old scene
    // would take the wrong one.
    enterScene(101, kStart);
    advance(2000);
    EXPECT_TRUE(model().getMonster(kWolf));
}

TEST_F(SceneBroadcasts, SittingFollowsTheServer) {
    bus().dispatchEvent(EventName::ROLE_ACTION_SIT_DOWN, 1);
    server.expect(13015).reply(SCMD13015{role.d_id, 6});
    EXPECT_TRUE(model().isRoleSit());
    EXPECT_EQ(scene().getRolePose(), PoseState::SIT);

    // A refusal that carries another player's id must not toast here.
    server.push(13015, SCMD13015{kOther, 2});
    EXPECT_FALSE(screen.shows("战斗中,不能打坐!"));
    server.push(13047, SCMD13047{role.d_id, 10});
    server.push(13047, SCMD13047{role.d_id, 6});
    EXPECT_EQ(own().cultivationState(), PlayerBaseVo::kCultivatingAlone);

    server.push(12090, SCMD12090{role.d_id, 7});
    EXPECT_TRUE(model().isXiuLian());
    own().setPeachState(2);
    // This 0 ends the xiuLian but leaves the role sitting; it takes 13015 with 0 to stand it up.
    server.push(12090, SCMD12090{role.d_id, 0});
    EXPECT_TRUE(own().isSit() && !model().isXiuLian());

    server.push(13015, SCMD13015{role.d_id, 0});
    EXPECT_FALSE(model().isRoleSit());
    EXPECT_EQ(scene().getRolePose(), PoseState::STAND);
}

TEST_F(SceneBroadcasts, OnlyFloorDropsStay) {
    server.push(12117, SCMD12117{1, {{70, 23000, 11, 24}}});
    // The leading 2, where the drop above has 1, is what makes this one vanish: after 3000 ms a
    // single Item is left.
    server.push(12117, SCMD12117{2, {{71, 23100, 13, 24}}});
    advance(3000);
    EXPECT_TRUE(screen.shows("小还丹"));
    EXPECT_EQ(screen.findAll<Item>().size(), 1U);
    server.push(12019, SCMD12019{70});
    EXPECT_FALSE(screen.has<Item>());
}

TEST_F(SceneBroadcasts, ACrystalStaysUnlessItIsPickedOrTaken) {
    server.push(12301, SCMD12301{3, 11, 24, 1});
    bus().dispatchEvent(EventName::PICKER_JEWEL, 3);
    const auto pickUp = server.expect(12302);
    EXPECT_EQ(pickUp.body(), hex("0003"));
    // The leading 2 is a refusal that leaves the crystal in place; the 1 pushed below names the
    // item and removes it.
    pickUp.reply(SCMD12302{2, 0, 3});
    EXPECT_TRUE(screen.shows("背包已满"));
    EXPECT_TRUE(model().getJewelElement(3));
    server.push(12302, SCMD12302{1, 23000, 3});
    EXPECT_TRUE(screen.shows("恭喜您获得 小还丹"));
    EXPECT_FALSE(model().getJewelElement(3));
}

TEST_F(SceneBroadcasts, TheHangAreaOffersItsTeleport) {
    Heard icon(bus(), EventName::SHOW_HANGTIME_ICON);
    server.push(12401, SCMD12401{1});
    // Three pushes raise just two events, true and then false. The question is still there to be
    // answered after the 0.
    server.push(12401, SCMD12401{9});
    server.push(12401, SCMD12401{0});
    EXPECT_THAT(icon.all, ElementsAre(true, false));
    player.tapText("是");
    EXPECT_EQ(server.expect(30091).body(), hex("0001 000051a6 0003"));
}

TEST_F(SceneBroadcasts, ATapOnAnNpcOpensItsDialog) {
    // Set before the scene is entered, and replaced as a whole: lists not named here go back to
    // their defaults.
    contents = {.d_npcList = {npcAt(9, {13, 22})}};
    enterScene(101, kStart);
    advance(500);
    Heard dialogs(bus(), EventName::SHOW_NPC_DIALOG);
    // 30 pixels above the tile's point, so that the tap meets the figure rather than the ground at
    // its feet.
    player.tap(onStage({13, 22}) - Point{0, 30});
    advance(1000);
    EXPECT_THAT(dialogs.all, ElementsAre(9));
}

} // namespace
} // namespace korivan::test
