/*
 * Checks the bag window itself: its cells and pages, the menu and tooltip of an item, drags,
 * locked pages and the windows that stand beside it. The fixture opens the window on a filled bag
 * before a test begins; from there taps and drags produce requests, and scripted answers change
 * the stored items that the cells show. Places are worked out from BagGeometry and the window's
 * present position, so a point has to be computed after the window was moved. A menu left open
 * would lie in the way of the next tap, which is why the loops close it before going on.
 */
#include "BagFixture.hpp"
#include "game/bag/BagNeighbours.hpp"
#include "game/bag/bagGeometry.hpp"
#include "game/bag/view/BagGoods.hpp"
#include "game/bag/view/BagTabBar.hpp"
#include "game/guide/NoviceGuideModel.hpp"
#include "game/guide/events.hpp"
#include "game/items/events.hpp"
#include "game/shops/events.hpp"
#include "game/shops/records.hpp"
#include "game/workshop/BuildController.hpp"
#include "game/workshop/events.hpp"
#include "ui/StageProxy.hpp"
#include "ui/navigation/CustomBtnMenu.hpp"

namespace korivan::test {
namespace {

using testing::ElementsAre;
using testing::IsSupersetOf;
using testing::UnorderedElementsAreArray;

class BagWindowTest : public BagFixture {
protected:
    void SetUp() override {
        BagFixture::SetUp();
        openBag();
    }
    // Cells count from 1. The offset is added inside the window, before the conversion to the
    // stage, to aim beside the centre of a cell.
    static Point cell(int sitGrid, Point offset = {}) {
        return bag().localToGlobal(BagGeometry::centreInWindow(sitGrid) + offset);
    }
    /// Closes an open menu and its tooltip.
    void tapAway() { player.tap(bag().localToGlobal({8, 372})); }
};

TEST_F(BagWindowTest, ShowsItemsAndMoneyAndComparesEquipment) {
    // These requests went out while the client entered the world; the server's own record of them
    // was already cleared when the bag was stocked.
    EXPECT_THAT(startUpRequests, IsSupersetOf({15010, 15017, 15016}));
    // With a weapon worn, the tooltip of the sword has something to compare it with, so both names
    // must appear.
    wear(server, {{.id = 600, .typeId = SampleGoods::kWoodenSword}});
    money().setGlod(4321);
    advance(500);
    EXPECT_TRUE(screen.slotOf(potion).showsExactly("5"));
    EXPECT_TRUE(screen.slotOf(sword).showsExactly("+3"));
    // A single piece without strengthening carries neither a count nor a plus sign.
    EXPECT_THAT(screen.slotOf(ring).texts(), ElementsAre());
    EXPECT_EQ(screen.textOf("__txtGold"), "4321");
    screen.shot("bag");

    player.tapItem(sword);
    EXPECT_TRUE(screen.shows("寒铁大剑"));
    EXPECT_TRUE(screen.shows("青木大剑"));
    player.tapText("穿上装备");
    EXPECT_EQ(server.expect<CCMD15030>().a_id, sword.id);
    // The answer describes an exchange: the sword leaves the bag and the weapon worn until now,
    // 600, takes cell 6.
    server.push(15030, SCMD15030{.a_result = 1,
                                 .b_id = sword.id,
                                 .c_oldID = 600,
                                 .d_oldType = SampleGoods::kWoodenSword,
                                 .e_oldSit = 6});
    EXPECT_FALSE(store().getGoods(sword.id));
    EXPECT_EQ(store().getGoods(600)->sitGrid, 6);
}

TEST_F(BagWindowTest, NoBoxOfTheTooltipCoversTheMenu) {
    const SampleItem robe{.id = 507, .typeId = SampleGoods::kRobe};
    wear(server,
         {{.id = 600, .typeId = SampleGoods::kWoodenSword}, {.id = 601, .typeId = SampleGoods::kRobe}});
    const SampleItem fang{.id = 508, .typeId = SampleGoods::kWolfFang, .cell = 5};
    // Wherever the window stands: at the right edge the tooltip fills the room right of the item, and the
    // menu that the edge pushes back would come over it.
    std::vector<std::pair<SampleItem, double>> cases;
    // Robe and sword have a worn counterpart and so show a comparison; the fang has none.
    for (const SampleItem& item : {robe, sword, fang}) {
        for (double x = 0; x < StageProxy::width(); x += 40) {
            cases.emplace_back(item, x);
        }
    }
    for (const auto& [item, x] : cases) {
        stock({item});
        // The last positions are held at the right edge, so the window is never pushed off the
        // stage and the edge itself is tested.
        bag().setX(std::min(x, StageProxy::width() - bag().width()));
        player.tapItem(item);
        screen.shot("bag_compare_" + std::to_string(item.id) + "_" + std::to_string(static_cast<int>(x)));
        // Shrunk by 4 on each side, so borders that merely touch do not count as covering.
        const Rect menu = screen.get<CustomBtnMenu>()->background()->stageBounds().inflated(-4, -4);
        for (const char* name : {"firstBg", "secondBg", "suitBg"}) {
            const Ref<DisplayObject> box = screen.find(name);
            // Not every item has all three boxes; one that is not found passes.
            EXPECT_FALSE(box && box->stageBounds().intersects(menu))
                << name << " at " << x << " of " << item.id;
        }
        tapAway();
    }
}

/// The menu comes a moment after the tap, so a finger still tapping the item would land on an entry that came
/// under it, 删除道具 among them: it stands clear of the item, wherever the window and the item lie.
TEST_F(BagWindowTest, TheMenuLeavesTheTappedItemUncovered) {
    // A narrow and a wide stage leave different room beside the window. Time passes after the
    // change of size, so the layout can follow before anything is measured.
    for (const WindowSize size : {WindowSize{800, 480}, WindowSize{1280, 720}}) {
        deviceWindow.resize(size);
        advance(300);
        for (const int at : {6, 12, 18, 24, 1, 19}) {
            const SampleItem item{.id = 700, .typeId = SampleGoods::kRedPouch, .count = 8, .cell = at};
            for (double x = 0; x < StageProxy::width(); x += 80) {
                stock({item});
                bag().setX(std::min(x, StageProxy::width() - bag().width()));
                player.tapItem(item);
                // Worked out anew for each position of the window. The cell and the menu are then
                // both in stage coordinates and can be compared directly.
                const Point corner =
                    bag().localToGlobal(BagGeometry::kGridInWindow + BagGeometry::placeOf(at));
                const Rect own{corner.x, corner.y, BagGeometry::kCellSide, BagGeometry::kCellSide};
                const Rect menu = screen.get<CustomBtnMenu>()->background()->stageBounds().inflated(-4, -4);
                EXPECT_FALSE(menu.intersects(own))
                    << "the menu covers cell " << at << " with the window at " << x << " of " << size.width;
                // On the window's title, where no menu goes.
                player.tap(bag().localToGlobal({bag().width() / 2 - 60, 12}));
            }
        }
    }
}

TEST_F(BagWindowTest, TheMenuSuitsTheItem) {
    const SampleItem robe{.id = 507, .typeId = SampleGoods::kRobe};
    const SampleItem fang{.id = 508, .typeId = SampleGoods::kWolfFang};
    stock({sword, robe, ring, horse, fang, pouch, gem});
    // The entries follow from the kind of item and its count: only the weapon can be cultivated,
    // the ring cannot be rated, and the single fang has neither split nor batch use, unlike the 8
    // pouches. The gem has two workshop entries in place of the one for using it.
    const std::pair<SampleItem, std::vector<std::string>> cases[] = {
        {sword, {"穿上装备", "展示装备", "删除装备", "评价装备", "修炼武器"}},
        {robe, {"穿上装备", "展示装备", "删除装备", "评价装备"}},
        {ring, {"穿上装备", "展示装备", "删除装备"}},
        {horse, {"使用坐骑", "展示坐骑", "删除坐骑"}},
        {gem, {"宝石合成", "宝石镶嵌", "展示道具", "拆分道具", "删除道具"}},
        {fang, {"使用道具", "展示道具", "删除道具"}},
        {pouch, {"使用道具", "展示道具", "拆分道具", "删除道具", "批量使用"}},
    };
    for (const auto& [item, entries] : cases) {
        player.tapItem(item);
        // The order of the entries is left open, but an extra or absent one fails.
        EXPECT_THAT(screen.within<CustomBtnMenu>().texts(), UnorderedElementsAreArray(entries))
            << item.typeId;
        // The cell glows only while its item is selected; after the last menu has closed, the
        // sword's glow must be gone as well.
        EXPECT_TRUE(screen.slotOf(item).object.as<ItemCell>()->isGlowing());
        screen.shot("bag_menu");
        tapAway();
        EXPECT_FALSE(screen.has<CustomBtnMenu>());
    }
    EXPECT_FALSE(screen.slotOf(sword).object.as<ItemCell>()->isGlowing());

    Heard workshop(bus(), EventName::SHOW_UI_STONEBUILD);
    Heard links(bus(), EventName::SEND_GOOD);
    player.tapItem(gem).tapText("宝石镶嵌");
    EXPECT_TRUE(screen.shows("42级开启宝石镶嵌功能！"));
    // One tap was refused for the level, and at 42 the same entry works. The list of heard events
    // has a single element in the end, so the refused tap opened nothing.
    self().setLev(42);
    player.tapItem(gem).tap("mosaicGood");
    // The workshop opens over the bag and would catch the next tap.
    BuildController::getInstance().hideShownWindow();
    advance(600); // The player sees the workshop go before tapping where it stood.
    player.tapItem(gem).tap("showGood");
    EXPECT_THAT(workshop.all, ElementsAre(2));
    EXPECT_EQ(links.last().name, "一级气血宝石");
}

TEST_F(BagWindowTest, ANewerSelectionEndsTheWaitForAnEarlierMenu) {
    // The list entry alone is not enough for a menu. The client first asks for the detail of this
    // item, and until that comes no menu may open.
    const SampleItem unknown{.id = 700, .typeId = SampleGoods::kWolfFang, .count = 9, .cell = 24};
    server.push(15005, SCMD15005{{unknown.entry()}});
    player.tapItem(unknown);
    EXPECT_EQ(server.expect<CCMD15000>().a_id, unknown.id);
    EXPECT_FALSE(screen.has<CustomBtnMenu>());

    player.tapItem(potion);
    // The late detail belongs to an item no longer selected. Were the wait still running, its menu
    // would replace that of the potion and 删除道具 would hit the wrong item.
    server.push(15000, unknown.detail());
    advance(1000);
    player.tapText("删除道具").tapText("是");
    const auto discard = server.expect<CCMD15051>();
    // Discarding covers the whole stack, here 5.
    EXPECT_EQ(std::pair(discard.a_id, int{discard.b_num}), std::pair(potion.id, 5));
    discard.reply(SCMD15051{1, potion.id, 5});
    EXPECT_FALSE(screen.hasItem(potion));
}

TEST_F(BagWindowTest, TheMenuOpensOnceTheDetailHasArrived) {
    const SampleItem map{.id = 700, .typeId = 28010, .cell = 9};
    server.push(15005, SCMD15005{{map.entry()}});
    player.tapItem(map);
    // This item needs two answers: one for the place named in its tip and one for its detail. The
    // requests are checked in the order in which they leave.
    EXPECT_THAT(server.commands(), ElementsAre(15150, 15000));
    server.push(15000, map.detail());
    server.push(15150, SCMD15150{99999, 12, 34});
    advance(500);
    EXPECT_TRUE(screen.shows("使用道具"));
    // The opening bracket is full-width and the closing one is not; the text has to match just as
    // it is shown.
    EXPECT_TRUE(screen.shows("坐标（12,34)"));
}

TEST_F(BagWindowTest, ADraggedItemGoesToTheCellUnderTheFinger) {
    // A point 26 to either side of the centre still belongs to cell 12. The moves are left
    // unanswered, so the potion is back in cell 1 for each round.
    for (const double dx : {-26, 0, 26}) {
        player.dragItem(potion, cell(12, {dx, 0}));
        const auto move = server.expect<CCMD15040>();
        EXPECT_EQ(std::pair(int{move.b_oldGrid}, int{move.c_newGrid}), std::pair(1, 12)) << dx;
    }
    server.push(15040, SCMD15040{.a_result = 1, .b_oldID = potion.id, .g_newSit = 12});
    EXPECT_EQ(screen.slotOf(potion).object->position(), BagGeometry::placeOf(12));

    player.dragItem(potion, cell(2));
    // With a second item in the answer the two change places: the potion goes to cell 2 and the
    // sword to cell 12, where the potion was.
    server.expect<CCMD15040>().reply(
        SCMD15040{.a_result = 1, .b_oldID = potion.id, .e_newID = sword.id, .g_newSit = 2});
    EXPECT_EQ(screen.slotOf(potion).object->position(), BagGeometry::placeOf(2));
    EXPECT_EQ(screen.slotOf(sword).object->position(), BagGeometry::placeOf(12));

    // The potion lies in this cell since the swap. Held but not moved, it must open its menu and
    // not start a drag.
    player.hold(cell(2), 600);
    advance(50);
    EXPECT_TRUE(screen.has<CustomBtnMenu>()) << "a hold without a move is a tap";
    tapAway();
    // This point lies outside the window, which is taken as a wish to throw the item away, so a
    // question comes first.
    player.dragItem(gem, Point(100, 240));
    EXPECT_TRUE(screen.shows("是否要丢弃该物品"));
}

TEST_F(BagWindowTest, APotionCanBeDraggedToTheShortcutBar) {
    player.dragItem(potion, screen.get("__shortCut")->localToGlobal({340, 240}));
    server.expect(13008);
    // The shortcut bar lies outside the bag too, but a drop there must not ask about discarding.
    EXPECT_FALSE(screen.has<Alert>());
}

TEST_F(BagWindowTest, TheRiddenMountAndSpiritPowerCannotBeDiscarded) {
    // The mount in use is known by the id of its item, not by its type.
    self().horseId = horse.id;
    player.tapItem(horse).tap("delGood");
    EXPECT_TRUE(screen.shows("坐骑正在使用，不能丢弃。"));
    player.tapText("确定");

    SCMD15000 charged = sword.detail();
    // The spirit power arrives as text within the detail, so a new detail for the sword is pushed
    // to charge it.
    charged.v0_lingli = "30";
    server.push(15000, charged);
    player.tapItem(sword).tap("delGood");
    EXPECT_TRUE(screen.shows("武器中有灵力不能丢弃"));
    // Even confirming must not send the discard, which the check below proves for both the horse
    // and the sword.
    player.tapText("是");
    server.expectNone(15051);
}

TEST_F(BagWindowTest, OnlyTheFirstLockedPageIsOffered) {
    // A null price means that tapping the tab must bring no offer.
    struct Case {
        int cells;
        const char* tab;
        const char* price;
    };
    // A page has 24 cells. With 24 only the first page is open, so tab1 is offered and tab2 is
    // not; 30 cells reach into the second page, which makes tab2 the next; 72 fill three pages and
    // leave tab3.
    for (const Case& row : {Case{24, "tab1", "10元宝"},
                            {24, "tab2", nullptr},
                            {30, "tab2", "100元宝"},
                            {48, "tab3", nullptr},
                            {72, "tab3", "300元宝"}}) {
        stock({potion}, row.cells);
        player.within("OverBag").tap(row.tab);
        // A locked page is never turned to; the first one stays in view whether or not an offer
        // appears.
        EXPECT_EQ(bag().bagTarBar->getIndex(), 0);
        ASSERT_EQ(screen.has<Alert>(), row.price != nullptr) << row.cells << row.tab;
        if (row.price != nullptr) {
            EXPECT_TRUE(screen.shows(row.price));
            player.tapText("是");
            EXPECT_EQ(server.expect<CCMD15022>().a_pos, 1);
        }
    }
    server.push(15022, SCMD15022{2, 1, 111});
    // This purchase was for the warehouse, so its contents are asked for again.
    EXPECT_EQ(server.expect<CCMD15010>().a_bagId, BagId::kWarehouse);
    // A refusal also carries the balance, so the amount is corrected to 7 along with the message.
    server.push(15022, SCMD15022{1, 2, 7});
    EXPECT_EQ(money().glod(), 7);
    EXPECT_TRUE(screen.shows("元宝不足"));
}

TEST_F(BagWindowTest, PagesHoldTheirOwnCellsAndDisabledItemsStayDisabled) {
    // Cell 25 is the first of the second page and is drawn at that page's own beginning, not below
    // the cells of the first.
    const SampleItem far{.id = 700, .typeId = SampleGoods::kWolfFang, .cell = 25};
    stock({potion, far});
    // The item is on a page not in view, so the state has to be remembered until its cell is made.
    bus().dispatchEvent(EventName::PACK_DISABLED_ITEM, far.id);
    EXPECT_FALSE(screen.hasItem(far));
    player.within("OverBag").tap("tab1");
    EXPECT_FALSE(screen.hasItem(potion));
    EXPECT_EQ(screen.slotOf(far).object->position(), Point(18, 0));
    EXPECT_FALSE(screen.get<BagGoods>()->enabled());
    bus().dispatchEvent(EventName::PACK_ENABLED_ITEM, far.id);
    EXPECT_TRUE(screen.get<BagGoods>()->enabled());

    // Show on an open window does not close it: it goes back to the first page and asks for the
    // task bag.
    bus().dispatchEvent(EventName::SHOW_UI_BAG, BagOpening::Show);
    EXPECT_EQ(server.expect<CCMD15010>().a_bagId, BagId::kTask);
    EXPECT_TRUE(screen.hasItem(potion));
    bus().dispatchEvent(EventName::SHOW_UI_BAG, BagOpening::Toggle);
    EXPECT_FALSE(screen.has("OverBag"));
}

TEST_F(BagWindowTest, TheRemoteButtonsAreForMembers) {
    Heard shops(bus(), EventName::SHOW_UI_SHOP);
    // Both buttons are refused, and no shop event may come from either.
    player.tap("remoteWarehouse").tap("remotePharmacy");
    EXPECT_TRUE(screen.shows("成为VIP就能使用哦！亲～"));
    EXPECT_EQ(shops.count(), 0);
    self().setVipType(1);
    player.tap("remotePharmacy");
    EXPECT_EQ(shops.last().id, 20117);
}

TEST_F(BagWindowTest, MakesRoomForItsNeighbours) {
    // Takes the place of the figure window, with just the properties that the layout reads, size,
    // position and whether it is open.
    const auto neighbour = make<PopContainer>();
    neighbour->setSize(380, 430);
    neighbour->setIsPop(true);
    BagNeighbours::getInstance().figure = neighbour;
    openBag();
    advance(400);
    EXPECT_EQ(bag().x(), 400);
    EXPECT_LE(neighbour->x(), 0);
    bag().setIsPop(false);
    advance(400);
    // Once the bag closes, the neighbour returns to the middle: a stage 800 wide less its 380,
    // halved, is 210. The move ends only roughly on that number, so 2 either way is allowed.
    EXPECT_NEAR(neighbour->x(), 210, 2);

    // The same container now counts as the warehouse. The figure stayed open when the bag closed,
    // but the warehouse closes with it.
    std::swap(BagNeighbours::getInstance().figure, BagNeighbours::getInstance().warehouse);
    openBag();
    bag().setIsPop(false);
    EXPECT_FALSE(neighbour->isPop());
}

TEST_F(BagWindowTest, TheGuideMarkerPointsAtTheItemWhoseUseClosesTheWindows) {
    auto& guide = NoviceGuideModel::getInstance();
    guide.bagGuideSprite = make<Sprite>();
    // Marker and item types must be in place before the event, which is when the marker is put on
    // the item's cell.
    guide.bagViewGoodsTypeIdArr = {{std::to_string(pouch.typeId)}};
    bus().dispatchEvent(EventName::GUIDE_SHOW, 2);
    EXPECT_TRUE(screen.slotOf(pouch).object->stageBounds().contains(guide.bagGuideSprite->localToGlobal()));
    // Using another item leaves the bag open; only the one that the guide points at closes it.
    server.push(15050, used(potion));
    EXPECT_TRUE(bag().isPop());
    server.push(15050, used(pouch));
    EXPECT_FALSE(bag().isPop());
}

TEST_F(BagWindowTest, FollowsTheWarehouseAndTheShops) {
    // Two of the 12 gems leave for the warehouse. Taking the other 10 empties the stack, and its
    // cell must go instead of showing a zero.
    server.push(15041, SCMD15041{1, gem.id, 2});
    EXPECT_TRUE(screen.slotOf(gem).showsExactly("10"));
    server.push(15041, SCMD15041{1, gem.id, 10});
    EXPECT_FALSE(screen.hasItem(gem));
    // Coming back, the gem is a new entry with its own cell and count, although the id is the old
    // one.
    server.push(15042, SCMD15042{1, gem.id, {{gem.id, gem.typeId, 20, 4}}});
    EXPECT_TRUE(screen.slotOf(gem).showsExactly("4"));

    SCMD15020 purchase{.a_result = 1,
                       .b_type = SampleGoods::kBluePotion,
                       .c_num = 2,
                       .d_shopID = SCMD15020::kMall,
                       .e0_copper = 77,
                       .h_goodsList = {{800, SampleGoods::kBluePotion, 21, 2}}};
    server.push(15020, purchase);
    EXPECT_FALSE(screen.shows("成功购买了"));
    purchase.d_shopID = 20117;
    server.push(15020, purchase);
    EXPECT_TRUE(screen.hasItem({.id = 800}));
    EXPECT_TRUE(screen.shows("成功购买了2个凝神丹"));
    EXPECT_EQ(screen.textOf("__txtCopper"), "77");
}

} // namespace
} // namespace korivan::test
