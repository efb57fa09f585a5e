/*
 * Presses the transfer and walk buttons of the dungeon page and plays the server's part by hand. A
 * transfer sends order 30091 with a means of payment, and the result code pushed back decides
 * which notice appears and whether the payment choice opens. A walk sends no such order here: it
 * is heard as an event on the bus, once the role's level allows it.
 */
#include "core/GameDispatcher.hpp"
#include "game/daily/DailyModel.hpp"
#include "game/daily/DailyTaskController.hpp"
#include "game/daily/events.hpp"
#include "game/daily/records.hpp"
#include "game/daily/view/DailyTaskView.hpp"
#include "game/map/events.hpp"
#include "game/quests/events.hpp"
#include "harness/Heard.hpp"
#include "harness/InWorld.hpp"
#include "harness/items.hpp"

namespace korivan::test {
namespace {

// The NPC that catalogue entry 11001 leads to; the first row's transfer and walk must both carry
// this id.
constexpr int kCaveKeeper = 20108;

/// The dungeon page of the hub, opened by the HUD's button as a player does.
class DailyTransfers : public InWorld {
protected:
    // The request 12100 that opening the hub sends is consumed here, so the tests' own
    // expectations begin after it.
    void openDungeons() {
        player.tap("TaskDailyBtn");
        server.expect(12100);
        server.clear();
        player.tap("dailyTaskWindow/page3");
    }
    void transferToTheCave() { player.within("dungeonPageList/0").tapText("传送"); }
};

TEST_F(DailyTransfers, AStoneOrLifelongVipPaysAtOnce) {
    stockBag(server, {{.id = 1, .typeId = DailyModel::kTransferStone, .count = 2}});
    openDungeons();
    transferToTheCave();
    const auto order = server.expect<CCMD30091>();
    EXPECT_EQ(order.a_type, 1);
    EXPECT_EQ(order.b_id, kCaveKeeper);
    EXPECT_EQ(order.c_moneyType, MoneyType::kStone);
    server.push(30091, SCMD30091{1});
    EXPECT_FALSE(screen.has("chooseAlert"));
}

TEST_F(DailyTransfers, WithoutStoneOrVipThePlayerChoosesToPayAndCopperIsSent) {
    openDungeons();
    transferToTheCave();
    server.expectNone(30091);
    EXPECT_TRUE(screen.shows("您是否愿意花费3元宝或者5000铜钱直接传送？"));
    screen.shot("daily-transfer-choice");
    player.tapText("花费5000铜钱").tapText("确 定");
    EXPECT_EQ(server.expect<CCMD30091>().c_moneyType, MoneyType::kCopper);

    // Nothing ticked is a failure, and nothing is sent.
    transferToTheCave();
    // The copper chosen a moment ago is not remembered: the reopened choice starts with nothing
    // ticked.
    player.tapText("确 定");
    EXPECT_TRUE(screen.shows("传送失败"));
    server.expectNone(30091);
}

TEST_F(DailyTransfers, AVipWithoutStoneIsOfferedTheCostWhenTheServerFindsNone) {
    role.zp1_vipLevel = 1;
    pushRole();
    openDungeons();
    transferToTheCave();
    // The bag was not stocked, yet the order names a stone: for a VIP the client leaves that check
    // to the server, and only result 7 opens the choice.
    EXPECT_EQ(server.expect<CCMD30091>().c_moneyType, MoneyType::kStone);
    server.push(30091, SCMD30091{7});
    EXPECT_TRUE(screen.shows("无传送石"));
    EXPECT_TRUE(screen.shows("您是否愿意花费3元宝或者5000铜钱直接传送？"));
}

TEST_F(DailyTransfers, AResultIsToldWhoeverAskedAndAMapTransferOffersNoChoice) {
    // Dispatched straight on the bus, not from a row of the hub, so result 7 gives its notice
    // without the payment choice that follows it in the test above.
    bus().dispatchEvent(EventName::TASK_DAILY_TRANSMIT,
                        {.type = 3, .id = 102, .moneyType = MoneyType::kStone});
    server.expect(30091);
    for (const auto& [code, text] :
         {std::pair{7, "无传送石"}, {13, "战斗状态不能传送"}, {10, "战斗状态不能传送"}}) {
        server.push(30091, SCMD30091{code});
        EXPECT_TRUE(screen.shows(text)) << code;
        // Codes 13 and 10 share one text, so a notice still showing from 13 would satisfy the
        // check for 10.
        advance(3500);
    }
    EXPECT_FALSE(screen.shows("您是否愿意花费3元宝或者5000铜钱直接传送？"));
}

TEST_F(DailyTransfers, AWalkIsRefusedBelowTheLevelAndOtherwiseWalksToTheNpc) {
    Heard walks(bus(), EventName::FIND_ELEMENT);
    role.j_level = 5;
    pushRole();
    openDungeons();
    player.within("dungeonPageList/0").tapText("前往");
    EXPECT_TRUE(screen.shows("您等级不足10级"));
    EXPECT_EQ(walks.count(), 0);

    // The page stays open while the level changes, so the button must judge the role's current
    // level, not the one it had when the page was built.
    role.j_level = 30;
    pushRole();
    player.within("dungeonPageList/0").tapText("前往");
    // One walk in total, counted since before the refused tap. The assertion stops the test before
    // last() is read with nothing heard.
    ASSERT_EQ(walks.count(), 1);
    EXPECT_EQ(std::get<FindVo>(walks.last()).npcId, kCaveKeeper);
}

} // namespace
} // namespace korivan::test
