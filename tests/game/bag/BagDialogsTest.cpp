#include "BagFixture.hpp"
#include "game/bag/view/BagGoods.hpp"
#include "game/bag/view/ChangeNameView.hpp"
#include "game/bag/view/EquipUpgradeNotification.hpp"
#include "game/bag/view/JudgeGoodView.hpp"
#include "game/bag/view/SellView.hpp"
#include "game/hud/ShortListManage.hpp"
#include "game/workshop/events.hpp"
#include "harness/WithStandIn.hpp"
#include "standin/features/inventory.hpp"

namespace korivan::test {
namespace {

using testing::ElementsAre;

class BagDialogsTest : public BagFixture {
protected:
    // A piece that a dialog holds has its cell in the bag disabled, so this tells whether the
    // dialog has let it go.
    bool isEnabled(const SampleItem& item) { return screen.slotOf(item).object.as<BagGoods>()->enabled(); }
};

TEST_F(BagDialogsTest, TheSplitCountIsSentAsTypedButNeverWraps) {
    openBag();
    // The field accepts a trailing letter and reads 4x as 4. In 16 bits 65537 would wrap round to
    // 1, and the longest number does not even fit an int; both are sent as 32767.
    for (const auto& [typed, sent] : {std::pair("4x", 4), {"65537", 32767}, {"99999999999999", 32767}}) {
        player.tapItem(gem).tapText("拆分道具");
        // The dialog proposes the whole stack of 12.
        EXPECT_EQ(screen.textOf("countInput"), "12");
        screen.shot("bag_split");
        player.fill("countInput", typed).tapText("拆分");
        const auto split = server.expect<CCMD15023>();
        EXPECT_EQ(std::pair(split.a_goodsId, int{split.b_goodsNum}), std::pair(gem.id, sent));
    }
    // The client does not hold the split to the size of the stack; a count that is too large is
    // refused by the server, and the player is told.
    server.push(15023, SCMD15023{6});
    EXPECT_TRUE(screen.shows("数量不足"));
}

TEST_F(BagDialogsTest, BatchUseKeepsToItsStack) {
    openBag();
    // Unlike the split, batch use keeps between 1 and the stack: 70000 becomes the 8 pouches held,
    // and 0 becomes 1.
    for (const auto& [typed, sent] : {std::pair("3", 3), {"70000", 8}, {"0", 1}}) {
        player.tapItem(pouch).tapText("批量使用");
        screen.shot("bag_batch");
        player.fill("countInput", typed).tapText("使用");
        EXPECT_EQ(server.expect<CCMD15050>().b_num, sent);
    }
    // No item has this id, so confirming must send nothing.
    bus().dispatchEvent(EventName::SHOW_BATCH_USE_VIEW, 999);
    player.tapText("使用");
    server.expectNone(15050);
}

TEST_F(BagDialogsTest, AStackThatGrewIsCountedAnewByItsDialogAndItsShortcut) {
    // Shortcut places count from 0 but their names on screen from 1, so place 0 is looked up below
    // as __short_1.
    ShortListManage::getInstance().addItem(0, ShortInfoVo::kItem, pouch.id);
    SampleItem grown = pouch;
    grown.cell = 4;
    grown.count = 11;
    // The new count reaches the shortcut while the bag window has not been opened yet, so it must
    // come from the stored item and not from the window.
    server.push(15005, SCMD15005{{grown.entry()}});
    EXPECT_TRUE(screen.within("__short_1").showsExactly("11"));

    grown.count = 20;
    // The stack grows once more, this time through a different message. The dialog opened
    // afterwards has to offer 20, not the 8 or 11 known earlier.
    server.push(15042, SCMD15042{.a_result = 1, .b_id = 900, .c_goodList = {grown.entry()}});
    openBag();
    player.tapItem(pouch).tapText("批量使用");
    EXPECT_TRUE(screen.shows("最大数量：20"));
}

TEST_F(BagDialogsTest, AStackDroppedOnTheSellPanelIsSold) {
    openBag();
    // Time for the bag to settle before its place is compared with that of the panel.
    advance(400);
    bag().dispatchEvent(BagView::OPEN_SELL);
    const auto panel = screen.get<SellView>();
    // The panel stands wholly to the left of the bag, so the item can be dragged across without
    // either covering the other.
    EXPECT_LE(panel->x() + panel->width(), bag().x());
    screen.shot("bag_sell");
    player.dragItem(gem, panel);
    const auto sale = server.expect<CCMD15021>();
    EXPECT_EQ(sale.b_num, 12);
    // The drop ends outside the bag, where an item would otherwise bring up the question about
    // discarding it.
    EXPECT_FALSE(screen.has<Alert>());
    sale.reply(SCMD15021{});
    // After the answer the client asks for the contents of the bag again.
    server.expect(15010);
}

TEST_F(BagDialogsTest, TheRatingDialogHoldsOnePieceAndReleasesItsCell) {
    const SampleItem robe{.id = 507, .typeId = SampleGoods::kRobe};
    stock({sword, robe, ring, potion});
    openBag();
    player.tapItem(sword).tapText("评价装备");
    EXPECT_FALSE(isEnabled(sword));
    // The two windows are put side by side, so that neither hides the cells or the slot used by
    // the drags below.
    bag().setX(400);
    screen.get<JudgeGoodView>()->setX(50);
    advance(200);
    screen.shot("bag_rating");
    const Ref<DisplayObject> slot = screen.find("judgeEquipIcon");
    // The slot keeps its size of 35 by 35 with the sword in it.
    EXPECT_EQ(std::pair(slot->width(), slot->height()), std::pair(35.0, 35.0));

    // A potion cannot be rated, so the drop is ignored and the sword stays where it is.
    player.dragItem(potion, "judgeEquipIcon");
    EXPECT_FALSE(isEnabled(sword));
    // A ring is not taken either, but this drop does release the sword. The dialog is then empty,
    // which is why the next tap on 评分 sends nothing.
    player.dragItem(ring, "judgeEquipIcon");
    EXPECT_TRUE(isEnabled(sword) && isEnabled(ring));
    player.tapText("评分");
    server.expectNone(15080);
    player.dragItem(robe, "judgeEquipIcon");
    EXPECT_FALSE(isEnabled(robe));
    EXPECT_FALSE(screen.has<Alert>());

    player.tapText("评分");
    // A refusal still brings the balance, 40 copper, and keeps the robe in the dialog for another
    // try. Only the successful answer below frees its cell and closes the dialog.
    server.expect<CCMD15080>().reply(SCMD15080{2, robe.id, 0, 40, 50});
    EXPECT_EQ(money().copper(), 40);
    EXPECT_FALSE(isEnabled(robe));
    server.push(15080, SCMD15080{1, robe.id, 860});
    EXPECT_TRUE(screen.shows("评价成功，赤焰战袍评价后分数为：860"));
    EXPECT_TRUE(isEnabled(robe));
    EXPECT_FALSE(screen.has<JudgeGoodView>());
}

TEST_F(BagDialogsTest, TheRepairGridFollowsTheList) {
    bus().dispatchEvent(EventName::SHOW_UI_EQUIPFIX);
    server.expect(15012);
    // Rows hold five cells: 21 entries need 5 rows and 41 need 9. With 20 entries the grid shows 8
    // rows and not 4, so the number of rows does not simply follow from the division.
    for (const auto& [entries, rows] : {std::pair(21, 5U), {41, 9U}, {20, 8U}}) {
        // Entries have no fields, so the body is only their count.
        server.pushBody(15012, Bytes{0, static_cast<std::uint8_t>(entries)});
        EXPECT_EQ(screen.findAll("repairCell").size(), rows * 5);
    }
    screen.shot("bag_repair");
}

TEST_F(BagDialogsTest, ANewNameIsCheckedBeforeItIsSent) {
    bus().dispatchEvent(EventName::SHOW_UI_CHANGENAME, RenameRequest::kRole);
    screen.shot("bag_rename");
    // Covers blanks alone, full-width letters in mixed case, a sign between Chinese characters, a
    // word caught whatever its case, and names too short or too long. The text of the message
    // tells which check refused the name.
    const std::pair<const char*, const char*> refusals[] = {
        {"  ", "请输入名字"},        {"Ｇｍ大人", "含有非法字符"}, {"一<二", "只能填入中文"},
        {"kORIVAN", "含有敏感词！"}, {"abc", "名字长度不正确！"},  {"一二三四五六", "名字长度不正确！"},
    };
    for (const auto& [name, refusal] : refusals) {
        // Lets the previous notice go first. The last two names get the same message, so the
        // second could otherwise pass on the notice left by the first.
        advance(5000);
        player.fill("nameInput", name).tapText("改名");
        EXPECT_TRUE(screen.shows(refusal)) << name;
    }
    server.expectNone(13028);
    // Blanks at both ends are cut off, the one inside the name is kept.
    player.fill("nameInput", " 逍 遥 ").tapText("改名");
    EXPECT_EQ(server.expect<CCMD13028>().a_roleName, "逍 遥");
    EXPECT_FALSE(screen.has<ChangeNameView>());
}

TEST_F(BagDialogsTest, EachRenameReplyAppliesItsOwnName) {
    // The first name is the one the role already has and sends nothing, so three events make two
    // requests.
    for (const std::string& name : std::vector<std::string>{self().name(), "甲甲", "乙乙"}) {
        bus().dispatchEvent(EventName::USER_CHANGENAME, {RenameRequest::kRole, name});
    }
    EXPECT_EQ(server.count(13028), 2);
    // Two renames are waiting, and answers are matched to them in order. The success belongs to 甲甲
    // and the refusal to 乙乙; if only the latest name were remembered, the first answer would apply
    // 乙乙.
    server.push(13028, SCMD13028{1});
    server.push(13028, SCMD13028{0});
    EXPECT_EQ(self().name(), "甲甲");

    // A guild's name travels in a message of its own and changes bangName(), not the role's name.
    bus().dispatchEvent(EventName::USER_CHANGENAME, {RenameRequest::kGuild, "青云门"});
    server.expect<CCMD40056>().reply(SCMD40056{1});
    EXPECT_EQ(self().bangName(), "青云门");
}

TEST_F(BagDialogsTest, AFireworkGoesToTheNamedPlayer) {
    const SampleItem firework{.id = 700, .typeId = 28014, .count = 2};
    stock({firework});
    openBag();
    // The name typed before cancelling must not come back: confirming the second dialog straight
    // away has to ask for a name.
    player.tapItem(firework).tapText("使用道具").fill("nameInput", "别人").tapText("取消");
    player.tapItem(firework).tapText("使用道具");
    screen.shot("bag_firework");
    player.tapText("确定");
    EXPECT_TRUE(screen.shows("请输入玩家名"));
    player.fill("nameInput", "林月如").tapText("确定");
    const auto gift = server.expect<CCMD15054>();
    EXPECT_EQ(gift.c_targetPlayerName, "林月如");
    // The answer carries the number left, which becomes the number of the stored stack.
    gift.reply(SCMD15054{.a_result = 1, .c_goodId = firework.id, .d_goodLeft = 1});
    EXPECT_EQ(store().getGoods(firework.id)->number, 1);
    server.expect(15010);
}

TEST_F(BagDialogsTest, AWeaponThatCanBeCultivatedIsAnnouncedOnce) {
    const SampleItem weapon{.id = 600, .typeId = SampleGoods::kWoodenSword};
    // Sets the spirit power before putting the weapon on, then waits for the notice to appear. The
    // notices on screen are counted, so a repeated call shows whether a second one was added.
    const auto noticesWith = [&](double spiritPower) {
        money().setLingli(spiritPower);
        wear(server, {weapon});
        advance(3000);
        return screen.findAll<EquipUpgradeNotification>().size();
    };
    // The limit lies between these two values: 100 is not enough, 101 is. At 200 the notice
    // already on screen stays the only one.
    EXPECT_EQ(noticesWith(100), 0U);
    EXPECT_EQ(noticesWith(101), 1U);
    EXPECT_EQ(noticesWith(200), 1U);

    Heard upgrades(bus(), EventName::SHOW_UI_EQUIPUPGRADE);
    player.tap(screen.get<EquipUpgradeNotification>());
    EXPECT_THAT(upgrades.all, ElementsAre(weapon.id));
    EXPECT_FALSE(screen.has<EquipUpgradeNotification>());
    // The tap removed the notice, so putting the weapon on again brings one new notice.
    EXPECT_EQ(noticesWith(200), 1U);
}

class BagWithStandInTest : public WithStandIn {
protected:
    // Only the id is filled in, which is enough to find the item on screen. At least one item of
    // the type must be in the client's bag, as the result is dereferenced at once.
    SampleItem held(int typeId) { return {.id = GoodsListManage::getInstance().getGoodsByType(typeId)->id}; }

    // The sizes are compared first, because the loop runs over the server's stacks and would not
    // notice an extra one on the client. After that, number and cell are checked stack by stack.
    void expectSameBackpack() {
        const auto& shown = GoodsListManage::getInstance().goodsList();
        const std::vector<SCMDGoodsList> kept = standin::listOf(role, BagId::kBackpack);
        ASSERT_EQ(shown.size(), kept.size());
        for (const SCMDGoodsList& stack : kept) {
            EXPECT_EQ(shown.at(stack.a_id)->number, stack.d_number);
            EXPECT_EQ(shown.at(stack.a_id)->sitGrid, stack.c_sitGrid);
        }
    }
};

// The stone pays for the transfers that the quests, the daily hub and the map offer; the server does not
// take it from the bag by itself, so its tip names where it is used.
TEST_F(BagWithStandInTest, TheTransferStonesTipSaysWhereItIsUsedForTheBagCannotUseIt) {
    constexpr int kTransferStone = 28201;
    const int stones = standin::countItems(role, kTransferStone);
    // Without a stone at the start, the equal counts at the end would prove nothing.
    ASSERT_GT(stones, 0);
    GameDispatcher::getInstance().dispatchEvent(EventName::SHOW_UI_BAG, BagOpening::Show);
    advance(500);
    player.tapItem(held(kTransferStone));
    settle();
    EXPECT_TRUE(screen.shows("任务、日常和地图中的传送都用它"));
    screen.shot("bag-transfer-stone-tip");
    player.tapText("使用道具");
    settle();
    EXPECT_TRUE(screen.shows("物品不可直接使用"));
    // The refusal must also cost nothing on the server's side.
    EXPECT_EQ(standin::countItems(role, kTransferStone), stones);
}

TEST_F(BagWithStandInTest, ClientAndServerAgreeAfterEveryOperation) {
    constexpr int kShirt = 10106;
    constexpr int kGift = 31043;
    GameDispatcher::getInstance().dispatchEvent(EventName::SHOW_UI_BAG, BagOpening::Show);
    advance(500);
    screen.shot("bag_first_items");
    screen.shot("bag_first_items_large", {1920, 1080});

    player.tapItem(held(SampleGoods::kRedPotion)).tapText("使用道具");
    expectSameBackpack();
    player.tapItem(held(SampleGoods::kGem)).tapText("拆分道具").fill("countInput", "2").tapText("拆分");
    const auto gems = GoodsListManage::getInstance().getTypeGoods(SampleGoods::kGem);
    ASSERT_EQ(gems.size(), 2U);
    // Taken from the server after the split, as the sum that the rejoined stack has to show.
    const int allGems = standin::countItems(role, SampleGoods::kGem);
    // A stack dropped on another of the same item joins it.
    player.dragItem({.id = gems.back()->id}, screen.slotOf({.id = gems.front()->id}).object);
    settle();
    ASSERT_EQ(GoodsListManage::getInstance().getTypeGoods(SampleGoods::kGem).size(), 1U);
    EXPECT_EQ(GoodsListManage::getInstance().getTypeGoods(SampleGoods::kGem).front()->number, allGems);
    expectSameBackpack();
    // Split again so that the sort further down has two stacks of gems to join.
    player.tapItem(held(SampleGoods::kGem)).tapText("拆分道具").fill("countInput", "2").tapText("拆分");
    EXPECT_EQ(GoodsListManage::getInstance().getTypeGoods(SampleGoods::kGem).size(), 2U);
    player.tapItem(held(kShirt)).tapText("穿上装备");
    expectSameBackpack();
    player.tapItem(held(kGift)).tapText("批量使用").tapText("使用");
    expectSameBackpack();
    player.tap("sortBtn");
    EXPECT_EQ(GoodsListManage::getInstance().getTypeGoods(SampleGoods::kGem).size(), 1U);
    EXPECT_TRUE(standin::giveItems(role, SampleGoods::kWolfFang, 150));
    EXPECT_TRUE(standin::takeItems(role, SampleGoods::kWolfFang, 100));
    // So many rings find no room beside what the bag already holds, so giving them fails. The
    // comparison that follows shows that both sides still agree after the refusal.
    EXPECT_FALSE(standin::giveItems(role, SampleGoods::kRing, 48));
    settle();
    expectSameBackpack();

    // Read just before the purchase, whose price of 100 is then checked against the amount on
    // screen.
    const int gold = role.record.z1_jin;
    player.within("OverBag").tap("tab2");
    player.within(screen.get<Alert>()).tapText("是");
    EXPECT_EQ(GoodsListManage::getInstance().gridNumber(), 72);
    EXPECT_EQ(screen.textOf("__txtGold"), std::to_string(gold - 100));

    // Changed on the server only, so the client still believes it can pay. The purchase is
    // therefore sent and refused, and the answer corrects the amount shown.
    role.record.z1_jin = 7;
    player.within("OverBag").tap("tab3");
    player.within(screen.get<Alert>()).tapText("是");
    EXPECT_TRUE(screen.shows("元宝不足"));
    EXPECT_EQ(screen.textOf("__txtGold"), "7") << "a refusal brings the true balance";
    EXPECT_EQ(GoodsListManage::getInstance().gridNumber(), 72);
}

} // namespace
} // namespace korivan::test
