/*
 * Drives the client's item store through the calls that fill it and checks what it then holds,
 * which events it sends and which notices it raises. Entries come from item lists and details
 * arrive separately under the same item id, so several tests depend on which of the two came
 * first. The templates come from the fixture, and an item without a template is left out. The last
 * tests follow the notices for used-up medicine and a full bag, which share one place on the
 * screen.
 */
#include "ItemsFixture.hpp"
#include "core/GameDispatcher.hpp"
#include "formats/Xml.hpp"
#include "game/bag/events.hpp"
#include "game/role/FigureManager.hpp"
#include "game/shell/tray/PopNotification.hpp"
#include "harness/EventLog.hpp"

namespace korivan::test {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using Store = GoodsListManage;

class ItemStore : public ItemsFixture {
public:
    EventLog log;
};

TEST_F(ItemStore, ARebuildKeepsWhatStaysAndForgetsWhatLeft) {
    goods.createList({item(1, kSword, 1), item(2, kBelt, 2)});
    // Two holes with a gem in the second give the holds of 2 and the stoneNum of 1 expected after
    // the rebuild.
    goods.addDynamic({.a_id = 1, .b_typeID = kSword, .m_holds = 2, .o_hold2 = kGem});
    goods.addDynamic({.a_id = 2, .b_typeID = kBelt});
    const Ref<GoodsInfo> sword = goods.getGoods(1);
    // A detail that arrives after its entry does not rewrite the entry's text; the rebuild below
    // does.
    EXPECT_THAT(sword->explain, HasSubstr("资料加载中"));

    log.watch(goods, Store::CHANGE_GOODS);
    log.watch(GameDispatcher::getInstance(), EventName::PACK_REFRESH_COMPLETE);
    // The sword moves from cell 1 to 9, the belt is gone and a mount is new.
    goods.createList({item(1, kSword, 9), item(3, kMount, 200)});

    // The entry must stay the same object, so that whoever holds a reference to it sees the new
    // cell.
    EXPECT_EQ(goods.getGoods(1), sword);
    EXPECT_EQ(std::tuple(sword->sitGrid, sword->holds, sword->stoneNum), std::tuple(9, 2, 1));
    EXPECT_THAT(sword->explain, HasSubstr("大剑类"));
    // The stored detail follows the move as well, and the detail of the vanished belt is dropped.
    EXPECT_EQ(goods.getDynamic(1)->c_sit, 9);
    EXPECT_FALSE(goods.getDynamic(2));
    EXPECT_EQ(goods.goodsNumber(), 1) << "the mount takes no cell";
    EXPECT_EQ(goods.getFightHorseGoodsInfo()->id, 3);
    EXPECT_THAT(log.take(), ElementsAre("changeGoods", "refreshComplete"));
}

TEST_F(ItemStore, AnUnknownTemplateSkipsThatItemOnly) {
    const std::vector list{item(1, kUnknown, 1), item(2, kGem, 2)};
    goods.createList(list);
    goods.createTaskGoods(list);
    goods.createWareHouse(list);
    goods.addList(list);
    goods.updateListGoods(list);
    // The gem came in through createList, addList and updateListGoods under one id, and still
    // counts once.
    EXPECT_EQ(goods.goodsList().size(), 1U);
    EXPECT_EQ(goods.taskList().size(), 1U);
    EXPECT_EQ(goods.wareHouseListArr().size(), 1U);
    EXPECT_TRUE(screen.shows("物品未能显示：typeId 99"));
}

TEST_F(ItemStore, ChangesAreAppliedOneByOneAndToldToTheGrid) {
    goods.createList({item(1, kRedPotion, 1, 5), item(2, kGem, 2)});
    log.watch(goods, Store::CELL_REMOVED, Store::CELL_COUNT_CHANGED, Store::PAGE_CHANGED);
    // A count of 0 removes the potion, the gem's count is replaced by 7 rather than raised by it,
    // and the belt is new.
    goods.updateListGoods({item(1, kRedPotion, 1, 0), item(2, kGem, 2, 7), item(3, kBelt, 3)});

    EXPECT_FALSE(goods.getGoods(1));
    EXPECT_EQ(goods.getGoodsNumByTypeId(kGem), 7);
    EXPECT_EQ(goods.goodsNumber(), 2);
    // The removal is told first, and one page change closes the whole batch instead of following
    // each item.
    EXPECT_THAT(log.take(), ElementsAre("bagCellRemoved", "bagCellCountChanged", "bagCellCountChanged",
                                        "bagPageChanged"));

    // Deleting an id that the bag does not hold changes nothing.
    goods.deleteGoods(77);
    EXPECT_EQ(goods.goodsNumber(), 2);
}

TEST_F(ItemStore, AnUpdateTakesTheDetailsValuesOrKeepsTheKnownOnes) {
    // The last three values are the bind state 2, the strengthening 5 and the icon 444.
    goods.createList({{1, kSword, 1, 1, 2, 5, 444}});
    const auto state = [this] {
        const Ref<GoodsInfo> entry = goods.getGoods(1);
        return std::tuple(entry->isBindable, entry->strengthen, entry->icon);
    };
    // Without a stored detail both kinds of update keep the known values, even though the list's
    // record carries a bind state of 0.
    goods.updateGoods(1, kSword, 4);
    goods.updateListGoods({item(1, kSword, 5)});
    EXPECT_EQ(state(), std::tuple(2, 5, 444));

    // Once a detail is stored its values win, including those never set: bind state and icon fall
    // to 0.
    goods.changeDynamic({.a_id = 1, .l0_strengthen = 6});
    goods.updateGoods(1, kSword, 4);
    EXPECT_EQ(state(), std::tuple(0, 6, 0));
}

TEST_F(ItemStore, AMoveExchangesOrTakesTheCell) {
    goods.createList({item(1, kSword, 1), item(2, kBelt, 2)});
    // Cell 2 is taken by the belt, so the two items change places.
    goods.swapGoods(1, 2, 2);
    EXPECT_EQ(goods.getGoodsBySit(1)->id, 2);
    // With 0 for one of the ids, the other item simply takes the cell, whichever side it is named
    // on; the unknown id 77 moves nothing.
    goods.swapGoods(1, 0, 7);
    goods.swapGoods(0, 2, 25);
    goods.swapGoods(77, 2, 3);
    // The first wanted type that the bag holds decides, so 0 and the missing gem are passed over.
    // Cell 25 lies 60 higher than cell 7 because it is counted within its own page.
    EXPECT_EQ(goods.getGoodsPointInBagView({0, kGem, kSword}).point, (Point{47, 164}));
    EXPECT_EQ(goods.getGoodsPointInBagView({kBelt}).point, (Point{47, 104}));
    EXPECT_EQ(goods.getGoodsPointInBagView({kGem}).currentGuideGoodsId, 0);
}

TEST_F(ItemStore, SearchesPickTheRightStacks) {
    goods.getBasicGood(kSword)->max_attack = 9;
    // Three gem stacks of 3, 4 and 1 make the total of 8; the second is both the largest and the
    // only bound one.
    goods.createList({item(1, kGem, 1, 3), item(2, kGem, 2, 4, 2), item(3, kGem, 3), item(4, kSword, 4),
                      item(5, kBelt, 5)});
    EXPECT_EQ(goods.getGoodsByType(kGem)->id, 2);
    EXPECT_EQ(goods.getGoodsNumByType(15, 13), 8);
    EXPECT_EQ(goods.goodsListArr().front()->id, 4);
    EXPECT_EQ(goods.getBestWeaponInMyBag()->id, 4);
    // The sword is listed only once the role has career 1, although the search for the best weapon
    // finds it before that.
    EXPECT_THAT(goods.getWeaponGoodsArr(), IsEmpty());
    role.career = 1;
    EXPECT_EQ(goods.getWeaponGoodsArr().size(), 1U);

    // Each detail after the first fails on one point: the second is bound, the third has
    // f_isBusiness set and the fourth belongs to the sword. None carries a type id, so the type
    // comes from the bag's entry.
    for (const SCMD15000& detail :
         {SCMD15000{.a_id = 1}, {.a_id = 2, .e_isBind = 2}, {.a_id = 3, .f_isBusiness = 1}, {.a_id = 4}}) {
        goods.addDynamic(detail);
    }
    ASSERT_EQ(goods.getHireTaskGoodsList().size(), 1U);
    EXPECT_EQ(goods.getHireTaskGoodsList()[0]->a_id, 1);

    goods.parseBatchUseGood(Xml::parse("<r><goods><good id='21300'/></goods></r>").children());
    EXPECT_TRUE(goods.isBatchUse(kGem));
    EXPECT_FALSE(goods.isBatchUse(kBelt));
}

TEST_F(ItemStore, TheSearchOfAllBagsStopsAtTheFashionAndAsksForDetails) {
    FigureManager::getInstance().createEquipment({item(1, kBelt, 13), item(2, kRing, 14)});
    goods.addDynamic({.a_id = 1});
    log.watch(GameDispatcher::getInstance(), EventName::PACK_CHANGE);
    // A stored detail is returned at once. For item 2, worn in slot 14 and without a detail, the
    // result is null and an event goes out.
    EXPECT_TRUE(goods.getGoodsFromAll(1));
    EXPECT_THAT(log.take(), IsEmpty());
    EXPECT_FALSE(goods.getGoodsFromAll(2));
    EXPECT_THAT(log.take(), ElementsAre("packChange"));
}

TEST_F(ItemStore, AnAppraisalIdentifiesRandomPropertiesOnly) {
    // The first number is the property's kind and the second its id. Just the entry of kind 1 with
    // id 5 matches the appraisal; the others share only one of the two.
    goods.addDynamic({.a_id = 1, .zl_propety = {{1, 5}, {4, 5}, {1, 6}}});
    goods.updateGoodsProp(1, {{5, 1}}, true);
    // Item 2 has no detail, and the call must pass over it without creating one.
    goods.updateGoodsProp(2, {{5, 1}}, true);
    const Ref<GoodsDynamic> detail = goods.getDynamic(1);
    const auto& properties = detail->zl_propety;
    EXPECT_EQ(std::tuple(properties[0].c_isCheck, properties[1].c_isCheck, properties[2].c_isCheck),
              std::tuple(1, 0, 0));
    EXPECT_EQ(detail->e_isBind, 2);
}

TEST_F(ItemStore, NoticesWarnOfMedicineAndAFullBagUntilSilenced) {
    // Uses up a stack as the game does: the entry's count reaches 0 before the update is applied.
    const auto drinkLast = [this](int id, int typeId) {
        goods.getGoods(id)->number = 0;
        goods.updateGoods(id, typeId, 1, 0);
    };
    role.setLev(29);
    goods.createList({item(1, kRedPotion, 1), item(2, kBluePotion, 2)});
    drinkLast(1, kRedPotion);
    // One stack is left for two cells, so the bag is not full, and at level 29 the empty red stack
    // raises no notice either. With one cell, the same stack fills the bag.
    goods.setGridNumber(2);
    EXPECT_FALSE(screen.has<PopNotification>());

    goods.setGridNumber(1);
    EXPECT_TRUE(screen.shows("背包已满"));
    advance(500);
    player.tapText("背包已满");

    // From level 30 the notice names the red potion while a blue one is left, and medicine as a
    // whole once both are gone.
    role.setLev(30);
    goods.addList({item(1, kRedPotion, 1)});
    drinkLast(1, kRedPotion);
    EXPECT_TRUE(screen.shows("红药"));
    drinkLast(2, kBluePotion);
    EXPECT_TRUE(screen.shows("药品"));

    advance(500);
    player.tapText("不再提示");
    // No stack in no cell would count as full; the notice stays away because it was silenced.
    goods.setGridNumber(0);
    EXPECT_FALSE(screen.has<PopNotification>());
}

// The full-bag notice goes once the bag has room again, by a rebuilt list or a used stack; another notice
// that took its place stays.
TEST_F(ItemStore, TheFullBagNoticeGoesWhenACellIsFreed) {
    goods.createList({item(1, kRedPotion, 1), item(2, kBluePotion, 2)});
    goods.setGridNumber(2);
    ASSERT_TRUE(screen.shows("背包已满"));
    goods.createList({item(2, kBluePotion, 2)});
    // The size is set again because this call is what compares the stacks with the cells.
    goods.setGridNumber(2);
    EXPECT_FALSE(screen.has<PopNotification>()) << "one cell of two is free";

    goods.createList({item(1, kRedPotion, 1), item(2, kBluePotion, 2)});
    goods.setGridNumber(2);
    ASSERT_TRUE(screen.shows("背包已满"));
    goods.getGoods(1)->number = 0;
    // Here the update alone takes the notice away, with no new grid size.
    goods.updateGoods(1, kRedPotion, 1, 0);
    EXPECT_FALSE(screen.shows("背包已满")) << "the last potion drunk";

    // At level 30 the same drink also raises the medicine notice, so freeing the cell must close
    // the full-bag notice without closing its successor.
    role.setLev(30);
    goods.createList({item(1, kRedPotion, 1), item(2, kBluePotion, 2)});
    goods.setGridNumber(2);
    goods.getGoods(1)->number = 0;
    goods.updateGoods(1, kRedPotion, 1, 0);
    EXPECT_TRUE(screen.shows("红药")) << "the medicine notice, in the full bag's place, stays";
}

} // namespace
} // namespace korivan::test
