#include "BagFixture.hpp"
#include "game/actors/ArtPicture.hpp"
#include "game/actors/Item.hpp"
#include "game/actors/Player.hpp"
#include "game/bag/lootRecords.hpp"
#include "game/bag/view/DropItem.hpp"
#include "game/items/GoodsBasic.hpp"
#include "game/scene/Scene.hpp"
#include "harness/WithStandIn.hpp"
#include "standin/features/combat.hpp"
#include "standin/features/inventory.hpp"
#include "standin/world/World.hpp"
#include "ui/StageProxy.hpp"

namespace korivan::test {
namespace {

using namespace SampleGoods;

class LootTest : public BagFixture {
protected:
    static constexpr int kPack = 77;

    // The event only makes the client ask for the list; the rows come with the reply. The query is
    // read here, so a test's next expectation meets the picks alone.
    void openPack(std::vector<DropNode> contents) {
        bus().dispatchEvent(EventName::SHOW_DROPPACK, kPack);
        const auto query = server.expect<CCMD15002>();
        EXPECT_EQ(query.a_id, kPack);
        query.reply(SCMD15002{SCMD15002::kListed, kPack, std::move(contents)});
    }
    // The server's word that a type was taken. Rows go on this result and not on the tap, and it
    // works without a tap before it.
    void picked(int typeId) { server.push(15053, SCMD15053{SCMD15053::kPicked, kPack, typeId}); }
};

TEST_F(LootTest, APackShrinksWithEachPickAndClosesWhenEmpty) {
    openPack({{kRedPotion, 3}, {kIronSword, 1}, {kGem, 2}, {kRing, 1}, {kRedPotion, 1}});
    advance(200);
    screen.shot("loot_pack");

    player.tapText("寒铁大剑");
    const auto pick = server.expect<CCMD15053>();
    EXPECT_EQ(pick.a_packId, kPack);
    EXPECT_EQ(pick.b_itemId, kIronSword);
    // Five rows become four without the sword, then two, as the single result for the red potion
    // removes both of its rows. The gem and the ring remain.
    picked(kIronSword);
    picked(kRedPotion);
    EXPECT_EQ(screen.findAll<DropItem>().size(), 2U);

    // Taking all sends one request per remaining row, in list order, and the window stays until
    // the last of them is confirmed.
    player.tapText("全部拾取");
    EXPECT_EQ(server.expect<CCMD15053>().b_itemId, kGem);
    EXPECT_EQ(server.expect<CCMD15053>().b_itemId, kRing);
    picked(kGem);
    EXPECT_TRUE(screen.has("dropPack"));
    picked(kRing);
    EXPECT_FALSE(screen.has("dropPack"));
}

TEST_F(LootTest, AnEmptyPackClosesOnTakeAll) {
    openPack({});
    // With no rows there is no request to send and so no result to wait for: the tap itself has to
    // close the window.
    player.tapText("全部拾取");
    EXPECT_FALSE(screen.has("dropPack"));
    server.expectNone(15053);
}

TEST_F(LootTest, RefusalsAreExplained) {
    server.push(15002, SCMD15002{.a_state = SCMD15002::kGone});
    EXPECT_TRUE(screen.shows("物品已经不存在"));
    EXPECT_FALSE(screen.has("dropPack"));
    server.push(15053, SCMD15053{.a_state = SCMD15053::kBagFull});
    EXPECT_TRUE(screen.shows("背包已满！请清理背包"));
    server.push(15053, SCMD15053{.a_state = SCMD15053::kFailed});
    // Looked for inside the alert, while the two refusals before it may show anywhere on the
    // screen.
    EXPECT_TRUE(screen.within<Alert>().shows("拾取失败"));
}

TEST_F(LootTest, OnlyTheOwnPickUpsAndTheFirstThreeGainsAreAnnounced) {
    server.push(15110, SCMD15110{kIronSword, "路人"});
    EXPECT_FALSE(screen.shows("拾取成功"));
    // The second entry uses up one of the three announcements although its text is not checked.
    // Were it skipped, the ring would be third and "x 7" would show.
    server.push(15018, SCMD15018{{{kIronSword, 2}, {1, 5}, {kGem, 6}, {kRing, 7}}});
    advance(1000);
    EXPECT_TRUE(screen.shows("恭喜您获得寒铁大剑 x 2"));
    EXPECT_TRUE(screen.shows("x 6"));
    EXPECT_FALSE(screen.shows("x 7"));
}

TEST_F(LootTest, APickFliesFromTheWindowOrTheMiddleAndTakesEveryEntryOfItsKind) {
    // The start is read before the clock moves, since the sprite travels. The 2500 ms then let
    // this flight end before the next one is looked for.
    const auto flightStart = [this] {
        const Point start = screen.get<Sprite>("lootFlight")->position();
        advance(2500);
        return start;
    };
    bus().dispatchEvent(EventName::PICK_UP_DROPPACK, {.dropItemId = 90, .goodId = kGem});
    const auto pick = server.expect<CCMD15053>();
    EXPECT_EQ(std::pair(pick.a_packId, pick.b_itemId), std::pair(90, kGem));
    pick.reply(SCMD15053{SCMD15053::kPicked, 90, kGem});
    // No window is open for pack 90, so the flight starts from the middle of the stage.
    EXPECT_EQ(flightStart(), Point(StageProxy::width() / 2, StageProxy::height() / 2));

    openPack({{kGem, 1}, {kRing, 1}, {kGem, 2}});
    // Neither state may touch the open list, hence still three rows afterwards.
    for (const int ignored : {2, 3}) {
        server.push(15002, SCMD15002{.a_state = static_cast<Int16>(ignored), .b_itemId = 5});
    }
    EXPECT_EQ(screen.findAll<DropItem>().size(), 3U);
    picked(kGem);
    EXPECT_EQ(flightStart(), screen.get("dropPack")->position());
    // Both gem rows go with one result, whatever their counts, and the ring's row is left.
    const auto rows = screen.findAll<DropItem>();
    ASSERT_EQ(rows.size(), 1U);
    EXPECT_EQ(rows.front()->id(), kRing);
}

class LootOnStandIn : public WithStandIn {};

TEST_F(LootOnStandIn, TheSpaceKeyPicksUpWhatAMonsterDropped) {
    standin::Zone& zone = standin::zoneOf(role);
    // A copy, so that the new drop list does not reach other monsters of the kind. The mob keeps a
    // pointer to it, so it has to stay in scope while the mob is in use.
    standin::MonsterKind generous = *zone.mobs.begin()->second.kind;
    generous.drops = {{kWolfFang, 100}};
    standin::Mob& wolf = zone.mobs.begin()->second;
    wolf.kind = &generous;
    wolf.record.a_x = 13;
    wolf.record.b_y = 23;
    // The mob was moved by writing its record, so the role's sight is brought up to date before
    // the kill.
    standin::refreshSight(role);
    standin::killMonster(role, wolf.id());
    advance(2000);
    ASSERT_TRUE(screen.has<Item>());

    player.key(KeyCode::SPACE);
    advance(100);
    EXPECT_FALSE(screen.has<Item>());
    EXPECT_EQ(GoodsListManage::getInstance().getGoodsNumByTypeId(kWolfFang), 1);
    EXPECT_TRUE(screen.shows("拾取成功，您获得："));
}

// A monster struck down where the role stands drops around it where each name reads: clear of the role's
// figure, health bar and name, which are drawn over what lies on the floor, and with no name over another
// drop's chest.
TEST_F(LootOnStandIn, WhatFallsBesideTheRoleLiesClearOfItsFigureAndName) {
    standin::Zone& zone = standin::zoneOf(role);
    standin::MonsterKind generous = *zone.mobs.begin()->second.kind;
    generous.drops = {{kWolfFang, 100}, {kGem, 100}, {kRedPotion, 100}, {kBluePotion, 100}, {kRing, 100}};
    for (int round = 0; round < 4; ++round) {
        SCOPED_TRACE(round);
        // Looked up and given the drop list afresh each round, since the last kill may have
        // changed which mob comes first.
        standin::Mob& wolf = zone.mobs.begin()->second;
        wolf.kind = &generous;
        // The mob goes onto the role's own tile, the tightest case for the drops. The two records
        // name their tile fields differently.
        wolf.record.a_x = role.record.b_x;
        wolf.record.b_y = role.record.c_y;
        standin::refreshSight(role);
        standin::killMonster(role, wolf.id());
        advance(2000);
        const Ref<korivan::Player> own = Scene::getInstance().role();
        const Rect figure = own->stageBounds();
        const auto items = screen.findAll<Item>();
        ASSERT_EQ(items.size(), generous.drops.size());
        for (const Ref<Item>& item : items) {
            EXPECT_FALSE(item->stageBounds().intersects(figure)) << item->goodId() << " lies under the role";
            // Goes through all 25 ordered pairs, so each name is held against each chest; an
            // item's name may lie over its own chest.
            for (const Ref<Item>& other : items) {
                const auto chest = screen.within(other).findAll<ArtPicture>();
                ASSERT_FALSE(chest.empty());
                EXPECT_TRUE(item == other ||
                            !item->nameLabel()->stageBounds().intersects(chest.front()->stageBounds()))
                    << item->goodId() << "'s name lies over the chest of " << other->goodId();
            }
        }
        screen.shot("drops-beside-the-role");
        // Clears the floor, as leftovers would break the next round's count of five and crowd its
        // drops.
        for (const Ref<Item>& item : items) {
            standin::removeDrop(role, item->id());
        }
        advance(500);
    }
}

/// Role creation offers 烈阳 (1), 乾坤 (3) and 皓月 (4); nothing drops gear that no role can wear.
TEST_F(LootOnStandIn, MonstersDropOnlyGearOfTheCareersThatARoleCanTake) {
    // Reads the drop lists straight from the world's plan, so even the rarest drop is checked
    // without a kill.
    for (const auto& [type, monster] : standIn.state<standin::World>().plan.monsters) {
        for (const standin::DropChance& drop : monster.drops) {
            const Ref<GoodsBasic> basic = standIn.files.goods(drop.goodsId);
            ASSERT_TRUE(basic) << drop.goodsId;
            // Career 0 passes beside the three; an item of career 2, for one, fails with the
            // monster's and the item's name.
            EXPECT_TRUE(basic->career == 0 || basic->career == 1 || basic->career == 3 || basic->career == 4)
                << monster.record.i_name << " drops " << basic->goods_name;
        }
    }
}

} // namespace
} // namespace korivan::test
