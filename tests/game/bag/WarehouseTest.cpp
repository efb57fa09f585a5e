#include "BagFixture.hpp"
#include "game/bag/view/WareHouseItem.hpp"
#include "game/guide/NoviceGuideModel.hpp"
#include "game/quests/TaskDataModel.hpp"
#include "game/quests/records.hpp"
#include "harness/WithStandIn.hpp"

namespace korivan::test {
namespace {

class WarehouseTest : public BagFixture {
protected:
    // Whatever the client sent on opening is thrown away before the contents are pushed, so that
    // the expectations that follow see only what the test's own gestures send.
    void open(const std::vector<SampleItem>& items, int cells = 36) {
        bus().dispatchEvent(EventName::SHOW_UI_WAREHOUSE);
        advance(400);
        server.clear();
        server.push(15010, bagWith(items, BagId::kWarehouse, cells));
    }

    const SampleItem fangs{.id = 601, .typeId = SampleGoods::kWolfFang, .count = 20};
    const SampleItem robe{.id = 602, .typeId = SampleGoods::kRobe};
};

TEST_F(WarehouseTest, ItemsArePackedByTemplateOverPagesBesideTheBag) {
    std::vector<SampleItem> items;
    // Gives 20 gems and 19 blue potions in turn, each with its own id and so its own stack. With
    // the robe that makes 40 of 72 cells: 36 on the first page and 4 on the second.
    for (int i = 0; i < 39; ++i) {
        items.push_back({.id = 700 + i,
                         .typeId = i % 2 == 0 ? SampleGoods::kGem : SampleGoods::kBluePotion,
                         .count = i + 1});
    }
    items.push_back(robe);
    open(items, 72);
    advance(200);
    screen.shot("warehouse");
    EXPECT_TRUE(screen.shows("仓库容量：40/72"));
    // The robe was pushed last yet does not sit at the end, which shows the order goes by template
    // and not by arrival.
    EXPECT_EQ(screen.slotOf(robe).object.as<WareHouseItem>()->mySitNum, 1);
    EXPECT_EQ(screen.findAll<WareHouseItem>().size(), 36U);

    player.tap("wareHouse/tab1");
    EXPECT_EQ(screen.findAll<WareHouseItem>().size(), 4U);

    // The same event that opened the window closes it, and the bag goes with it.
    bus().dispatchEvent(EventName::SHOW_UI_WAREHOUSE);
    EXPECT_FALSE(bag().isPop());
}

TEST_F(WarehouseTest, TheButtonADoubleTapAndADragTakeTheWholeStackOut) {
    open({fangs, robe});
    // Nothing is chosen yet, so the button sends no order.
    player.tapText("取出");
    server.expectNone(15042);

    player.tap(screen.slotOf(fangs).object);
    EXPECT_EQ(server.expect<CCMD15000>().b_bagID, BagId::kWarehouse);
    player.tapText("取出");
    advance(1000);
    player.doubleTap(screen.slotOf(fangs).object);
    advance(1000);
    player.drag(screen.slotOf(fangs).object, screen.slotOf(potion).object);
    // One order each from the button, the double tap and the drag, all for 20 pieces. None is
    // answered, so the stack stayed in its slot for the next gesture.
    for (int i = 0; i < 3; ++i) {
        const auto order = server.expect<CCMD15042>();
        EXPECT_EQ(order.a_id, fangs.id);
        EXPECT_EQ(order.b_num, 20);
    }

    player.drag(screen.slotOf(fangs).object, screen.slotOf(robe).object);
    EXPECT_TRUE(screen.shows("仓库不能拖动"));
    // Result 6 means a full bag here, but a full warehouse in the answer to a deposit.
    server.push(15042, SCMD15042{.a_result = 6});
    EXPECT_TRUE(screen.shows("背包满"));
    server.expectNone(15042);
    server.expectNone(15010);
}

TEST_F(WarehouseTest, ADropAnywhereOnTheWindowDeposits) {
    open({fangs});
    // The target slot is taken by the fangs, yet the drop counts as a deposit and no alert asks
    // for an amount.
    player.dragItem(gem, screen.slotOf(fangs).object);
    EXPECT_FALSE(screen.has<Alert>());
    const auto order = server.expect<CCMD15041>();
    EXPECT_EQ(order.a_id, gem.id);
    EXPECT_EQ(order.b_num, 12);
    order.reply(SCMD15041{.a_result = 6});
    EXPECT_TRUE(screen.shows("仓库满"));
}

TEST_F(WarehouseTest, OnlyTheNextLockedPageIsOfferedAndARefusalStillSetsTheGold) {
    open({fangs});
    // With 36 cells only the first page is open. This tab is the third page, so it offers nothing;
    // tab1 is the next one.
    player.tap("wareHouse/tab2");
    EXPECT_FALSE(screen.has<Alert>());
    player.tap("wareHouse/tab1");
    EXPECT_TRUE(screen.shows("是否要花费 80元宝 扩展仓库?"));
    player.tapText("是");
    const auto order = server.expect<CCMD15022>();
    // Pages count from 1 in the order but from 0 in the tab names, so tab1 asks for 2.
    EXPECT_EQ(order.a_pos, 2);
    order.reply(SCMD15022{2, 2, 7, 36});
    EXPECT_TRUE(screen.shows("元宝不足"));
    EXPECT_EQ(money().glod(), 7);
    EXPECT_TRUE(screen.hasItem(fangs));
}

TEST_F(WarehouseTest, TheGuideQuestHearsOfEveryToggle) {
    TaskList quest;
    quest.a_id = 83200;
    TaskDataModel::getInstance().setReceivedTaskList({quest});
    NoviceGuideModel::getInstance().WareHouseSprite = make<Sprite>();
    // The first pass opens the window and the second closes it; both report window 6.
    for (int i = 0; i < 2; ++i) {
        bus().dispatchEvent(EventName::SHOW_UI_WAREHOUSE);
        EXPECT_EQ(server.expect<CCMD30010>().a_windowId, 6);
    }
    EXPECT_FALSE(NoviceGuideModel::getInstance().WareHouseSprite);
}

class WarehouseOnStandIn : public WithStandIn {};

TEST_F(WarehouseOnStandIn, AStackGoesInAndComesBack) {
    auto& store = GoodsListManage::getInstance();
    GameDispatcher::getInstance().dispatchEvent(EventName::SHOW_UI_WAREHOUSE);
    advance(500);
    const SampleItem potions{.id = store.getGoodsByType(SampleGoods::kRedPotion)->id};

    player.dragItem(potions, byText("取出"));
    advance(500);
    EXPECT_EQ(store.getGoodsNumByTypeId(SampleGoods::kRedPotion), 0);
    EXPECT_TRUE(screen.shows("仓库容量：1/36"));

    // The stack keeps its id in the warehouse, so the same sample finds its slot there.
    player.doubleTap(screen.slotOf(potions).object);
    advance(500);
    EXPECT_EQ(store.getGoodsNumByTypeId(SampleGoods::kRedPotion), 20);
    EXPECT_TRUE(screen.shows("仓库容量：0/36"));
}

} // namespace
} // namespace korivan::test
