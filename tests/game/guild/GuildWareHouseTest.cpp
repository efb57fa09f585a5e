/*
 * Drives the guild warehouse window through a scripted server and a simulated player, checking
 * what is asked, what is shown and which icons remain. Tests start from open(), which raises the
 * event, answers the list request and lets time pass, so the grid can be queried afterwards.
 * Taking out, putting in and fetching tips then run as request and reply pairs, with the grid
 * checked before and after the answer.
 */
#include "core/GameDispatcher.hpp"
#include "game/bag/events.hpp"
#include "game/guild/events.hpp"
#include "game/guild/records.hpp"
#include "game/guild/view/GuildWareHouseItems.hpp"
#include "game/guild/view/GuildWareHousePager.hpp"
#include "harness/InWorld.hpp"
#include "harness/items.hpp"
#include "ui/icons/icons.hpp"

namespace korivan::test {
namespace {

constexpr int kGuild = 900;

class GuildWareHouseTest : public InWorld {
protected:
    // Set before the test body runs, because open() compares the guild id in the list request with
    // it.
    GuildWareHouseTest() { role.x_bangID = kGuild; }

    void open(const SCMD40051& list) {
        bus().dispatchEvent(EventName::GUILD_RISE_WAREHOUSE);
        const auto asked = server.expect<CCMD40051>();
        EXPECT_EQ(asked.a_guildId, kGuild);
        asked.reply(list);
        advance(100);
    }

    std::vector<Ref<IIcon>> icons() {
        return screen.find<GuildWareHouseItems>("guildWareHouseView/__guildWareHouse_grids")->items();
    }

    // Searches just the icons the grid currently holds, and returns an empty Ref when the id is
    // absent, which the tests read as false.
    Ref<IItemIcon> iconOf(int itemId) {
        for (const Ref<IIcon>& icon : icons()) {
            if (const auto item = icon.as<IItemIcon>(); item->itemId() == itemId) {
                return item;
            }
        }
        return {};
    }

    // total is the warehouse size and count the records in it, set independently. Ids run from 100
    // and the types alternate: stocked(25, 2) gives 100 as a blue potion and 101 as a red one.
    static SCMD40051 stocked(int total, int count) {
        SCMD40051 list{.a_total = static_cast<Int16>(total)};
        for (int i = 0; i < count; ++i) {
            list.b_records.push_back({.a_itemId = 100 + i,
                                      .b_typeId = static_cast<Int16>(i % 2 == 0 ? SampleGoods::kBluePotion
                                                                                : SampleGoods::kRedPotion),
                                      .c_number = 3});
        }
        return list;
    }
};

TEST_F(GuildWareHouseTest, AGuildWithoutAWarehouseIsToldSoAndTheWindowStaysHidden) {
    open({.a_total = 0});
    EXPECT_TRUE(screen.shows("您的帮派还没有仓库"));
    EXPECT_FALSE(screen.has("guildWareHouseView"));
}

TEST_F(GuildWareHouseTest, TheSizeGivesThePagesAndTheListIsShownByTemplate) {
    // A page holds 25 places and a part page counts as a whole one, so 26 needs 2 pages.
    for (const auto& [total, pages] : {std::pair{25, 1}, {26, 2}, {100, 4}}) {
        open(stocked(total, 3));
        EXPECT_EQ(screen.find<GuildWareHousePager>()->max(), pages) << total;
    }
    open(stocked(50, 30));
    ASSERT_EQ(icons().size(), 25U);
    // The reply lists blue 100 first, so finding red 101 in front shows that the grid reorders by
    // type instead of keeping the reply's order.
    EXPECT_EQ(icons().front().as<IItemIcon>()->itemId(), 101);
    screen.shot("guild-warehouse");
}

TEST_F(GuildWareHouseTest, TwoQuickTapsTakeAnItemOutWhichComesBackIfRefused) {
    open(stocked(25, 2));
    const Ref<IItemIcon> icon = iconOf(100);
    player.tap(icon);
    advance(400);
    player.tap(icon);
    const auto asked = server.expect<CCMD40052>();
    EXPECT_EQ(asked.b_itemId, 100);
    // The icon stays in the grid, half transparent, while the answer is pending; a refusal
    // restores this same icon.
    EXPECT_DOUBLE_EQ(icon->alpha(), 0.5);
    asked.reply(SCMD40052{.a_result = 5, .b_itemId = 100});
    advance(100);
    EXPECT_TRUE(screen.shows("您的背包容量不足"));
    EXPECT_DOUBLE_EQ(icon->alpha(), 1);

    player.tap(icon);
    // A gap of 600 is too long for the two taps to count as a pair, where 400 was short enough.
    advance(600);
    player.tap(icon);
    server.expectNone(40052);

    player.tap(icon);
    advance(100);
    player.tap(icon);
    server.expect<CCMD40052>().reply(SCMD40052{.a_result = 1, .b_itemId = 100});
    advance(100);
    EXPECT_TRUE(screen.shows("成功将物品放入背包"));
    EXPECT_FALSE(iconOf(100));
    EXPECT_EQ(icons().size(), 1U);
}

TEST_F(GuildWareHouseTest, ABagItemDroppedOnTheGridIsPutInUnlessItIsBound) {
    const SampleItem potions{.id = 501, .typeId = SampleGoods::kRedPotion, .count = 5};
    const SampleItem bound{.id = 502, .typeId = SampleGoods::kBluePotion, .count = 2, .bind = 2};
    stockBag(server, {potions, bound});
    open(stocked(25, 1));
    advance(500);

    player.dragItem(bound, "__guildWareHouse_grids");
    EXPECT_TRUE(screen.shows("绑定的物品无法放入仓库"));
    // The bound item is refused before any request is sent.
    server.expectNone(40053);

    player.dragItem(potions, "__guildWareHouse_grids");
    const auto put = server.expect<CCMD40053>();
    EXPECT_EQ(put.b_itemId, 501);
    EXPECT_EQ(put.c_typeId, SampleGoods::kRedPotion);
    EXPECT_EQ(put.d_number, 5);
    // The item enters the grid on the server's success reply, not on the drop.
    EXPECT_FALSE(iconOf(501));
    put.reply(SCMD40053{.a_result = 1, .b_itemId = 501, .c_typeId = SampleGoods::kRedPotion, .d_number = 5});
    advance(100);
    EXPECT_TRUE(screen.shows("成功将物品放入帮派仓库"));
    EXPECT_TRUE(iconOf(501));
}

TEST_F(GuildWareHouseTest, AnItemsTipIsFetchedOnceAndEachDetailGoesToTheIconItNames) {
    open(stocked(25, 2));
    player.moveTo(iconOf(100));
    server.expect<CCMD40054>();
    player.moveTo(iconOf(101));
    server.expect<CCMD40054>();

    SCMD40054 second;
    // Fills the SCMD15000 base part of the reply; the result code is set separately. This detail,
    // for the icon hovered second, is pushed first, so matching replies by order would put it on
    // the wrong icon.
    static_cast<SCMD15000&>(second) = SampleItem{.id = 101, .typeId = SampleGoods::kRedPotion}.detail();
    second.a01_result = 1;
    server.push(40054, second);
    SCMD40054 removed;
    removed.a_id = 100;
    removed.a01_result = 2;
    server.push(40054, removed);
    advance(100);
    EXPECT_TRUE(screen.shows("您需要查看的物品已经被移除"));
    EXPECT_NE(iconOf(101)->tips(), GuildWareHouseItems::kLoadingTips);
    EXPECT_EQ(iconOf(100)->tips(), GuildWareHouseItems::kLoadingTips);

    // Passing over both again asks only for the one whose detail was refused.
    player.moveTo(iconOf(100));
    EXPECT_EQ(server.expect<CCMD40054>().b_itemId, 100);
    player.moveTo(iconOf(101));
    server.expectNone(40054);
}

} // namespace
} // namespace korivan::test
