/*
 * Drives item tips through the shared dispatcher: a test dispatches a view event, takes the
 * request the client sends, replies with a chosen record and reads the resulting tip. The link's
 * type picks the request: 1 for an item, 2 a pet, 1120 a mount, 1121 a soul and 1122 a battle
 * report. Ranked items and comparisons arrive by events of their own.
 */
#include "core/GameDispatcher.hpp"
#include "game/items/events.hpp"
#include "game/items/view/DoubleGoodsView.hpp"
#include "game/items/view/InfoGoodsView.hpp"
#include "game/mounts/records.hpp"
#include "game/pets/records.hpp"
#include "game/rankings/events.hpp"
#include "harness/Heard.hpp"
#include "harness/InWorld.hpp"
#include "harness/items.hpp"

namespace korivan::test {
namespace {

class FloatingTipTest : public InWorld {
protected:
    static GameDispatcher& bus() { return GameDispatcher::getInstance(); }
    static void follow(const ViewGood& link) { bus().dispatchEvent(EventName::VIEW_GOOD, link); }
    Screen tip() { return screen.within<InfoGoodsView>(); }

    const SampleItem sword{.id = 601, .typeId = SampleGoods::kIronSword, .cell = 1, .strengthen = 2};
    // The point is 60 short of the right edge and 40 short of the bottom of the 800 x 480 area
    // checked below, so a larger tip has to be moved to fit.
    const ViewGood swordLink{.goodsID = sword.id, .playerID = 77, .type = 1, .sitPoint = {740, 440}};
};

TEST_F(FloatingTipTest, AnItemWithoutOwnerShowsAtOnce) {
    // Without a playerID the tip is built from the item's kind alone, so it is up before any
    // reply.
    follow({.goodsID = SampleGoods::kRedPotion, .type = 1, .sitPoint = {200, 100}});
    EXPECT_FALSE(tip().texts().empty());
    EXPECT_EQ(screen.get<InfoGoodsView>()->position(), Point(200, 100));
    server.expectNone();
    player.within(screen.get<InfoGoodsView>()).tap("closeBtn");
    EXPECT_FALSE(screen.has<InfoGoodsView>());
}

TEST_F(FloatingTipTest, AnotherPlayersItemShowsOnScreenAndOnlyWhileItIsAwaited) {
    follow(swordLink);
    const auto query = server.expect<CCMD15001>();
    EXPECT_EQ(std::pair(query.a_playID, query.b_id), std::pair(77, sword.id));
    query.reply(sword.detail());
    advance(300);
    screen.shot("items_floating_tip");
    EXPECT_TRUE(tip().has("goodsIcon"));
    const Rect bounds = screen.get<InfoGoodsView>()->stageBounds();
    EXPECT_LE(bounds.right(), 800);
    EXPECT_LE(bounds.bottom(), 480);

    player.tap(screen.get<InfoGoodsView>());
    // The tap has closed the tip, so the same answer arriving again must not reopen it.
    query.reply(sword.detail());
    EXPECT_FALSE(screen.has<InfoGoodsView>());

    follow(swordLink);
    // An empty record stands for an item that is gone: the player gets the expiry notice instead
    // of a tip.
    query.reply(SCMD15000{});
    EXPECT_TRUE(screen.shows("物品信息已过期"));
    EXPECT_FALSE(screen.has<InfoGoodsView>());
}

TEST_F(FloatingTipTest, ARankedItemHasNoCloseButtonAndIsAnnounced) {
    // The listener has to exist before the dispatch, or the announcement would be missed.
    Heard shown(bus(), RankEvent::EQUIP_INFO);
    bus().dispatchEvent(EventName::VIEW_RANK_GOOD, swordLink);
    server.expect<CCMD15003>().reply(sword.detail());
    EXPECT_FALSE(tip().has("closeBtn"));
    EXPECT_EQ(shown.last().id, sword.id);
}

TEST_F(FloatingTipTest, MountsSoulsPetsAndReportsHaveTheirOwnRequests) {
    follow({.goodsID = 5, .type = 1120, .sitPoint = {200, 100}});
    server.expect<CCMD16037>().reply(SCMD16037{
        .c_typeId = SampleGoods::kHorse, .d_horseName = "<斩龙>", .f04_lader = 3, .f07_quality = 2});
    EXPECT_TRUE(tip().shows("<斩龙>(3)阶"));
    EXPECT_TRUE(tip().shows("品质：绿色 称号：无"));
    advance(300);
    screen.shot("items_mount_tip");

    follow({.type = 1121, .soulID = 6});
    const auto soul = server.expect<CCMD16040>();
    EXPECT_EQ(soul.a_horseSoulId, 6);
    soul.reply(SCMD16040{6, 1002, 10, 50, 1, 2, 3, 15});
    // The empty reply raises the notice but leaves the tip from the reply before it on screen.
    soul.reply(SCMD16040{});
    EXPECT_TRUE(screen.shows("信息已过期"));
    EXPECT_TRUE(tip().shows("血海 Lv2 经验10/50 攻击+15"));

    follow({.goodsID = 7, .type = 2});
    // An a_error of 1 accompanies a normal answer here; the pet's tip still appears.
    server.expect<CCMD41023>().reply(
        SCMD41023{.a_error = 1, .c_name = "小仙", .d_level = 9, .j_aptitude = 50});
    EXPECT_TRUE(tip().shows("小仙 等级：9 内涵：50"));

    follow({.type = 1122, .id = 8});
    EXPECT_TRUE(screen.shows("您等级未到35，不能看斗兽战报"));
    server.expectNone(16047);
    // Level 35 itself is enough, but the client must receive the changed role before the same link
    // sends its request.
    role.j_level = 35;
    pushRole();
    follow({.type = 1122, .id = 8});
    EXPECT_EQ(server.expect<CCMD16047>().a_recordID, 8);
}

TEST_F(FloatingTipTest, AKindOfItemIsComparedWithTheWeaponOnceItsDetailComes) {
    const SampleItem offered{.typeId = 11014};
    bus().dispatchEvent(EventName::VIEW_DOUBLE_GOOD, {offered.typeId, {600, 100}});
    EXPECT_FALSE(screen.has("goodsIcon2"));
    // The sword is put on after the tip was asked for, so the comparison cannot depend on what was
    // worn at that moment.
    wear(server, {sword});
    server.expect<CCMD15004>().reply(offered.detail());
    EXPECT_TRUE(screen.has("goodsIcon2"));
    advance(300);
    screen.shot("items_double_tip");

    player.tap("goodsIcon1");
    // The view must survive the tap on its icon, since its own button is what closes it.
    player.within(screen.get<DoubleGoodsView>()).tap("closeBtn");
    EXPECT_FALSE(screen.has<DoubleGoodsView>());
}

} // namespace
} // namespace korivan::test
