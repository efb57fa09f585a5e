#include "core/GameDispatcher.hpp"
#include "game/chat/records.hpp"
#include "game/role/RoleManager.hpp"
#include "game/role/ownRole.hpp"
#include "game/sealing/SealController.hpp"
#include "game/sealing/events.hpp"
#include "game/sealing/records.hpp"
#include "game/sealing/view/SealItemNotify.hpp"
#include "game/sealing/view/SealView.hpp"
#include "harness/InWorld.hpp"
#include "harness/WithStandIn.hpp"
#include "standin/features/inventory.hpp"
#include "ui/icons/MultipleIconSlot.hpp"
#include "ui/icons/icons.hpp"
#include "ui/navigation/CustomTabBar.hpp"
#include "ui/widgets/CustomButton.hpp"
#include "ui/widgets/CustomTextfield.hpp"

namespace korivan::test {
namespace {

constexpr int kWeaponStone = 21100;

class SealingTest : public BeforeStandIn {
protected:
    // The record has to be filled before enterWorld, which is why tests that need another level or
    // purse overwrite it first and enter afterwards.
    SealingTest() {
        role.record.j_level = 60;
        role.record.z1_jin = 1000;
    }

    // The event toggles the window: a second call closes it, and two calls on an open window open
    // it afresh.
    void open() {
        bus().dispatchEvent(EventName::SHOW_SEAL_VIEW);
        advance(300);
    }

    int icons(std::string_view grid) {
        return static_cast<int>(screen.find<MultipleIconSlot>(grid)->items().size());
    }

    // One button stands for all of them. It is asked even after a press on draw2, because a draw
    // locks them together.
    bool drawButtonsEnabled() { return screen.get<CustomButton>("sealWindow/draw1")->enabled(); }
};

TEST_F(SealingTest, TheWindowShowsTheTiersOfTheLevelTheirPreviewsAndTheWarehousePlaces) {
    // One level below the second tier, so there is a single tab and the prices 4 and 166 are those
    // of the first tier.
    role.record.j_level = 57;
    enterWorld();
    open();
    ASSERT_TRUE(screen.has("sealWindow"));
    EXPECT_EQ(screen.find<CustomTabBar>("sealWindow/tierTabs")->getLength(), 1);
    EXPECT_TRUE(screen.within("sealWindow").shows("0/750"));
    EXPECT_TRUE(screen.within("sealWindow").shows("1000"));
    EXPECT_TRUE(screen.within("sealWindow").shows("花费：4元宝"));
    EXPECT_TRUE(screen.within("sealWindow").shows("花费：166元宝"));
    EXPECT_EQ(icons("sealWindow/sealPreviewItems"), 9);
    screen.shot("sealing-window");
}

TEST_F(SealingTest, TabsFollowTheLevelAtEachOpening) {
    const struct {
        int level;
        int tabs;
    } cases[] = {{57, 1}, {58, 2}, {70, 2}, {71, 3}, {80, 3}, {81, 4}};
    enterWorld();
    for (const auto& [level, tabs] : cases) {
        // The world is already entered, so the level is changed on the live role and no longer in
        // the record.
        ownRole().setLev(level);
        open();
        EXPECT_EQ(screen.find<CustomTabBar>("sealWindow/tierTabs")->getLength(), tabs) << level;
        // Closes the window again. Without it the next round's open would shut the window instead
        // of building the tabs for the new level.
        open();
        EXPECT_FALSE(screen.has("sealWindow"));
    }
}

TEST_F(SealingTest, ReachingTheLastTiersLevelShowsFourTabsUntilTheNextOpening) {
    enterWorld();
    open();
    player.tapText("嗜血妖王");
    // The role is still at level 60, which gives two tabs. The call adds the others without moving
    // the chosen tab, so index 1 and its price of 8 remain.
    SealController::getInstance().changeTabBar();
    const Ref<CustomTabBar> tabs = screen.get<CustomTabBar>("sealWindow/tierTabs");
    EXPECT_EQ(tabs->getLength(), 4);
    EXPECT_EQ(tabs->getIndex(), 1);
    EXPECT_TRUE(screen.within("sealWindow").shows("花费：8元宝"));
    open();
    // The first call closes, this one reopens, and the tabs are counted from the level again,
    // which gives two.
    open();
    EXPECT_EQ(screen.get<CustomTabBar>("sealWindow/tierTabs")->getLength(), 2);
}

TEST_F(SealingTest, ADrawChargesGoldOpensTheWinningsAndListsThem) {
    enterWorld();
    open();
    player.tap("sealWindow/draw2");
    // Locked from the press until the answer, so a second press cannot start another draw in
    // between.
    EXPECT_FALSE(drawButtonsEnabled());
    advance(200);
    // Read from the server's record, so this is the real charge: 36 for draw2, which leaves 964.
    EXPECT_EQ(role.record.z1_jin, 1000 - 36);
    ASSERT_TRUE(screen.has("sealItemsWindow"));
    EXPECT_TRUE(drawButtonsEnabled());
    // The checks on the winnings are lower bounds, so they hold whichever prizes are drawn.
    EXPECT_GE(icons("sealItemsWindow/sealItems"), 1);
    EXPECT_GE(screen.find<SealItemNotify>("sealWindow/ownWinnings")->lineCount(), 1);
    EXPECT_TRUE(screen.within("sealWindow").shows(" x "));
    // The list speaks in the size of the window's other texts.
    const auto lines = screen.within("sealWindow/ownWinnings").findAll<CustomTextfield>();
    ASSERT_FALSE(lines.empty());
    EXPECT_EQ(lines.front()->getTextFormat().size,
              screen.get<CustomTextfield>("sealWindow/gold")->getTextFormat().size);
    screen.shot("sealing-result");
    expectClosesByItsButton("sealItemsWindow");
    screen.shot("sealing-window-after-draw");

    // The warehouse lists what was won, and a double press moves a stack to the bag.
    player.tap("sealWindow/warehouseButton");
    advance(200);
    ASSERT_TRUE(screen.has("sealWarehouseWindow"));
    const int stacks = icons("sealWarehouseWindow/sealWarehouse");
    // The first icon is taken by index below, which needs at least one stack.
    ASSERT_GE(stacks, 1);
    screen.shot("sealing-warehouse");
    const Ref<IIcon> first = screen.find<MultipleIconSlot>("sealWarehouseWindow/sealWarehouse")->items()[0];
    player.tap(first);
    advance(300);
    // 300 ms after the first press still makes a double press.
    player.tap(first);
    advance(300);
    EXPECT_TRUE(screen.shows("物品已经放入背包"));
    EXPECT_EQ(icons("sealWarehouseWindow/sealWarehouse"), stacks - 1);

    player.tap("sealWarehouseWindow/pickUpAll");
    advance(300);
    EXPECT_EQ(icons("sealWarehouseWindow/sealWarehouse"), 0);
    // The sealing window's counter follows the warehouse even though the other window did the
    // emptying.
    EXPECT_TRUE(screen.within("sealWindow").shows("0/750"));
    player.tap("sealWarehouseWindow/pickUpAll");
    EXPECT_TRUE(screen.shows("您的仓库中没有物品"));
}

TEST_F(SealingTest, TooLittleGoldIsRefusedBeforeAndByTheServer) {
    // One short of the 36 that draw2 costs, yet enough for draw1 at 4.
    role.record.z1_jin = 35;
    enterWorld();
    open();
    player.tap("sealWindow/draw2");
    EXPECT_TRUE(screen.shows("元宝不足"));
    EXPECT_TRUE(drawButtonsEnabled());
    // The refusal leaves a dialog open, which has to go before the next button can be pressed.
    player.tapText("取消");
    // The tier that the level does not allow is the server's to refuse.
    player.tap("sealWindow/draw1");
    advance(200);
    // 35 - 4 = 31, so the refused draw2 has cost nothing.
    EXPECT_EQ(role.record.z1_jin, 31);
    // 31 would pay for another draw, so the refusal can only be about the short time since the
    // last one.
    player.tap("sealWindow/draw1");
    advance(100);
    EXPECT_TRUE(screen.shows("您的操作太快了，请稍后重试！"));
    EXPECT_TRUE(drawButtonsEnabled());
}

TEST(SealBroadcastTest, AWinOfTwoPrizesMakesTwoRecordLinesAndOtherLinesNone) {
    const std::string line = "恭喜[<a href='event:1,7,甲'><u>甲</u></a>]在镇妖中成功击杀精怪小妖，获得"
                             "<a href='event:2,9,7,1'><font color='#F070FF'> <u> 乙 </u> </font></a>"
                             "<a href='event:2,10,7,1'><font color='#F070FF'> <u> 丙 </u> </font></a>！";
    // Every prize link yields its own line, and each line repeats the winner's link. The names
    // lose their underline and the blanks round them and get brackets inside the link instead.
    const std::vector<std::string> lines = SealController::recordLinesOf(line);
    ASSERT_EQ(lines.size(), 2U);
    EXPECT_EQ(lines[0], "<a href='event:1,7,甲'>[甲]</a>击败了精怪小妖，获得"
                        "<a href='event:2,9,7,1'><font color='#F070FF'>[乙]</font></a>");
    EXPECT_EQ(lines[1], "<a href='event:1,7,甲'>[甲]</a>击败了精怪小妖，获得"
                        "<a href='event:2,10,7,1'><font color='#F070FF'>[丙]</font></a>");
    // Neither line may yield a record: this one lacks the wording of a win, and the next has it
    // but names the winner without a link.
    EXPECT_TRUE(SealController::recordLinesOf("有侠士在山野间寻得宝物").empty());
    EXPECT_TRUE(
        SealController::recordLinesOf("[甲]在镇妖中成功击杀精怪小妖，获得<a href='event:2,9'>x</a>").empty());
}

class SealReplyTest : public InWorld {
protected:
    // Enough for the client's own check of the price, so each draw reaches the server and the
    // refusal under test comes from the reply.
    SealReplyTest() { role.z1_jin = 100; }

    // Fits the first opening of a test only. A later one asks for the free places again but not
    // for the records, so tests dispatch the event themselves then.
    void open() {
        bus().dispatchEvent(EventName::SHOW_SEAL_VIEW);
        server.expect(28001).reply(SCMD28001{{{.a_aid = 7, .d_playerName = "七"},
                                              {.a_aid = 3, .d_playerName = "三"},
                                              {.a_aid = 5, .d_playerName = "<i>五</i>"}}});
        server.expect(28008).reply(SCMD28008{.a_last = 700});
    }

    std::vector<Ref<IIcon>> warehouseIcons() {
        return screen.find<MultipleIconSlot>("sealWarehouseWindow/sealWarehouse")->items();
    }
};

TEST_F(SealReplyTest, RecordsComeInTheirOrderAndOnlyOnce) {
    open();
    // The reply gives the free places: 750 - 700 = 50 are taken.
    EXPECT_TRUE(screen.within("sealWindow").shows("50/750"));
    // A smaller y lies higher. The records were sent as 7, 3, 5 and have to appear as 7, 5, 3 from
    // top to bottom.
    const auto top = [this](std::string_view text) { return screen.findByText(text).at(0)->stageBounds().y; };
    // The newest is on top, and a player's name stays as it was written.
    EXPECT_LT(top("[七]击败了，获得[]"), top("[<i>五</i>]击败了，获得[]"));
    EXPECT_LT(top("[<i>五</i>]击败了，获得[]"), top("[三]击败了，获得[]"));
    screen.shot("sealing-records");
    // Closes the window, and the next dispatch opens it again.
    bus().dispatchEvent(EventName::SHOW_SEAL_VIEW);
    bus().dispatchEvent(EventName::SHOW_SEAL_VIEW);
    server.expect(28008);
    server.expectNone(28001);
}

TEST_F(SealReplyTest, DrawRefusalsUnlockTheButtonsAtOnceOrLater) {
    open();
    const struct {
        int code;
        const char* text;
        double unlockMs;
    } cases[] = {{0, "操作失败", 2000},
                 {2, "元宝不足", 2000},
                 {3, "您的背包容量不足", 2000},
                 {4, "您的操作太快了，请稍后重试！", 0},
                 {5, "您的等级不足60级，不能进入仙帝巨妖镇妖！", 0},
                 {6, "Korivan大会不能镇妖", 0}};
    for (const auto& [code, text, unlockMs] : cases) {
        player.tap("sealWindow/draw1");
        const auto draw = server.expect<CCMD28002>();
        EXPECT_EQ(draw.a_sealType, 1);
        EXPECT_EQ(draw.b_total, 1);
        draw.reply(SCMD28002{.a_result = code});
        EXPECT_TRUE(screen.shows(text)) << code;
        const auto button = screen.get<CustomButton>("sealWindow/draw1");
        EXPECT_EQ(button->enabled(), unlockMs == 0) << code;
        advance(2000);
        EXPECT_TRUE(button->enabled()) << code;
        // This refusal opens a dialog, which would otherwise lie in the way of the next round's
        // press.
        if (code == 2) {
            player.tapText("取消");
        }
    }
}

TEST_F(SealReplyTest, AMoveReplyActsOnTheStackOfItsOwnRequest) {
    open();
    bus().dispatchEvent(EventName::SEAL_RISE_WAREHOUSE_VIEW);
    server.expect(28003).reply(
        SCMD28003{{{.a_itemId = 31, .b_total = 7, .c_typeId = 21101, .d_name = "中级武器灵石"},
                   {.a_itemId = 30, .b_total = 1, .c_typeId = 21100, .d_name = "初级武器灵石"},
                   {.a_itemId = 32, .b_total = 2, .c_typeId = 23000, .d_name = "小还丹"}}});
    // Stacks are counted, not pieces: 7 + 1 + 2 pieces lie in three places. The count also
    // replaces the 50 from the opening.
    EXPECT_TRUE(screen.within("sealWindow").shows("3/750"));
    // A copy, so icons[1] and icons[2] keep naming the same stacks after the first one has left
    // the grid.
    std::vector<Ref<IIcon>> icons = warehouseIcons();
    ASSERT_EQ(icons.size(), 3U);
    // Sorted by template: 21100 first.
    EXPECT_EQ(icons[0].as<IItemIcon>()->itemId(), 30);
    // Both moves are requested before either is answered, so two of them are pending at once.
    for (const int at : {0, 1}) {
        player.tap(icons[at]);
        advance(200);
        player.tap(icons[at]);
    }
    const auto first = server.expect<CCMD28004>();
    EXPECT_EQ(first.a_itemId, 30);
    EXPECT_EQ(first.b_total, 1);
    const auto second = server.expect<CCMD28004>();
    EXPECT_EQ(second.a_itemId, 31);
    EXPECT_EQ(second.b_total, 7);
    // The place at the time of the request, which the reply will quote.
    EXPECT_EQ(second.c_index, 1);
    server.push(28004, SCMD28004{.a_result = 1, .b_index = 0});
    server.expect(28008);
    EXPECT_EQ(warehouseIcons().size(), 2U);
    // The second request's place was 1; the reply finds its stack though the first has gone.
    server.push(28004, SCMD28004{.a_result = 2, .b_index = 1});
    EXPECT_TRUE(screen.shows("您的背包容量不足"));
    // After the first stack left, place 1 holds icons[2]. A search by present place would hit that
    // one, but the refusal belongs to icons[1], which must be fully opaque again.
    EXPECT_EQ(icons[1]->alpha(), 1);
    EXPECT_EQ(icons[2]->alpha(), 1);
    // A reply that answers no move changes nothing.
    server.push(28004, SCMD28004{.a_result = 1, .b_index = 1});
    // Both moves have been answered, so even a success for an occupied place must not remove a
    // stack or ask for the free places.
    server.expectNone(28008);
    EXPECT_EQ(warehouseIcons().size(), 2U);

    // Two presses far apart do not move.
    player.tap(icons[2]);
    // 600 ms is too long for a double press, while the 200 ms above was short enough.
    advance(600);
    player.tap(icons[2]);
    server.expectNone(28004);
}

TEST_F(SealReplyTest, ChatLinesJoinTheRecordsOnlyAfterTheFirstOpening) {
    const SCMD11080 win{3, "恭喜[<a href='event:1,7,甲'><u>甲</u></a>]在镇妖中成功击杀精怪小妖，获得"
                           "<a href='event:2,9,7,1'><font color='#F070FF'> <u> 灵石 </u> </font></a>！"};
    server.push(11080, win);
    open();
    // Just the three records of the reply: the line pushed before the first opening was not kept.
    EXPECT_EQ(screen.find<SealItemNotify>("serverRecords")->lineCount(), 3);
    // Closes the window, so the next line arrives while it is shut and must still be there on
    // reopening.
    bus().dispatchEvent(EventName::SHOW_SEAL_VIEW);
    server.push(11080, win);
    bus().dispatchEvent(EventName::SHOW_SEAL_VIEW);
    server.expect(28008);
    EXPECT_EQ(screen.find<SealItemNotify>("serverRecords")->lineCount(), 4);
    EXPECT_TRUE(screen.within("serverRecords").shows("[甲]击败了精怪小妖，获得[灵石]"));
}

} // namespace
} // namespace korivan::test
