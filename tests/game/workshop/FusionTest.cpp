// Fusing a lower weapon into a higher one from the fusion window and the weapon list beside it, against the
// stand-in, and the worn weapon that the window takes off and wears again, against a scripted server.

#include "core/CustomSoundManager.hpp"
#include "core/GameDispatcher.hpp"
#include "game/bag/records.hpp"
#include "game/items/GoodsListManage.hpp"
#include "game/quests/TaskDataModel.hpp"
#include "game/quests/events.hpp"
#include "game/role/FigureManager.hpp"
#include "game/workshop/BuildController.hpp"
#include "game/workshop/events.hpp"
#include "game/workshop/view/BuildIconSlot.hpp"
#include "game/workshop/view/EquipBagGridItem.hpp"
#include "game/workshop/view/EquipBagPage.hpp"
#include "game/workshop/view/EquipBagView.hpp"
#include "game/workshop/view/EquipComposeView.hpp"
#include "harness/Heard.hpp"
#include "harness/InWorld.hpp"
#include "harness/WithStandIn.hpp"
#include "harness/items.hpp"
#include "standin/features/inventory.hpp"
#include "ui/icons/icons.hpp"

namespace korivan::test {
namespace {

// These are template ids, not stack ids: the tests find a stack by its template and then use the
// stack's own id to name list cells and compare slots. kWornSword is the lower weapon that a
// fusion uses up, kIronSword the higher one that survives it, and kGreatSword ranks above both.
constexpr int kWornSword = 17001;
constexpr int kIronSword = 11006;
constexpr int kGreatSword = 11014;

// The same event opens the window when it is closed and closes it when it is open, so a caller
// must know which state it starts from.
void toggleFusion() {
    GameDispatcher::getInstance().dispatchEvent(EventName::SHOW_UI_EQUIPCOMPOSE);
}

class FusionWithStandIn : public BeforeStandIn {
protected:
    void SetUp() override {
        role.record.j_level = 30;
        role.record.z5_lingli = "0";
        worn().spirit = 300;
        worn().cultivation = 3;
        enterWorld();
    }
    // Searches the stacks of every bag and returns the first match, or null. The pointer leads
    // into the live inventory, so the tests look a stack up again after a change instead of
    // keeping it.
    standin::ItemStack* find(int typeId) {
        for (standin::ItemStack& stack : role.state<standin::Inventory>().stacks) {
            if (stack.typeId == typeId) {
                return &stack;
            }
        }
        return nullptr;
    }
    // Found by template and not by bag, so it still answers while the window holds the sword in
    // the backpack. It dereferences without a check and must not be called once a fusion has used
    // the sword up.
    standin::ItemStack& worn() { return *find(kWornSword); }
    const Ref<EquipComposeView>& fusion() { return BuildController::getInstance().equipComposeView(); }
    void open() {
        toggleFusion();
        advance(500);
    }
    // A cell of the weapon list is named after the stack's id, so the stack must exist when this
    // is called.
    std::string listed(int typeId) { return "EquipBagGrid/" + std::to_string(find(typeId)->id); }
    // Gives 0 for an empty slot, so comparing with a real id also checks that the slot is filled.
    int held(const Ref<BuildIconSlot>& slot) const {
        const auto icon = slot->icon<IItemIcon>();
        return icon ? icon->itemId() : 0;
    }
};

TEST_F(FusionWithStandIn, TheWornWeaponGoesIntoTheHigherOneWhichIsWornAgainAfterwards) {
    const int higher = find(kIronSword)->id;
    open();
    ASSERT_TRUE(screen.has("equipComposeWindow"));
    ASSERT_TRUE(screen.has("equipBagWindow"));
    // Opening is enough to take the weapon off and place it in the lower slot; no tap came before
    // this.
    EXPECT_EQ(worn().bag, BagId::kBackpack);
    EXPECT_EQ(held(fusion()->equip1()), worn().id);

    player.tap(listed(kIronSword));
    advance(500);
    EXPECT_EQ(held(fusion()->equip2()), higher);
    EXPECT_TRUE(fusion()->equipPreview()->icon());
    EXPECT_EQ(BuildController::getInstance().fusionHigherWeapon(), higher);
    screen.shot("workshop-fusion", {800, 480});
    screen.shot("workshop-fusion-large", {1920, 1080});

    // The worn sword is bound and the iron sword is not.
    player.tapText("熔合");
    // Mixing a bound and an unbound weapon brings up a question, and the fusion goes on after 是.
    EXPECT_TRUE(screen.shows("融合后新武器会变成"));
    player.tapText("是");
    advance(800);
    EXPECT_TRUE(screen.shows("成功"));
    // The lower weapon is gone. The result keeps the iron sword's template and takes spirit 300,
    // cultivation 3 and the binding from the sword that went into it.
    EXPECT_EQ(find(kWornSword), nullptr);
    const standin::ItemStack* const fused = find(kIronSword);
    ASSERT_NE(fused, nullptr);
    EXPECT_EQ(fused->spirit, 300);
    EXPECT_EQ(fused->cultivation, 3);
    EXPECT_EQ(fused->bind, BindState::kBound);
    // The test doesn't put the fused weapon on: it ends up worn in place of the one that the
    // window had taken off.
    EXPECT_EQ(fused->bag, BagId::kWorn);
    EXPECT_FALSE(screen.has("equipComposeWindow"));
    EXPECT_FALSE(screen.has("equipBagWindow"));
}

TEST_F(FusionWithStandIn, TheForgingWindowListsTheFusedWeaponAsWornAfterTheFusionTab) {
    player.tap("UI_people");
    advance(400);
    player.tap("__btn_buildView");
    advance(500);
    EXPECT_TRUE(screen.within("candidates").shows("青木大剑"));
    // The spaced 熔 合 is the tab of the forging window, while 熔合 without the space, tapped below,
    // is the button that starts the fusion.
    player.tapText("熔 合");
    advance(500);
    player.tap(listed(kIronSword));
    advance(500);
    player.tapText("熔合");
    player.tapText("是");
    // One longer wait covers the fusion, the wearing of the result and the refresh of the
    // candidates.
    advance(1500);
    ASSERT_EQ(find(kIronSword)->bag, BagId::kWorn);
    EXPECT_TRUE(screen.within("candidates").shows("寒铁大剑"));
    screen.shot("workshop-fused-weapon-worn", {800, 480});
}

TEST_F(FusionWithStandIn, AHigherRankBelowIsNotPreviewedAndARefusalEmptiesTheWindow) {
    standin::giveItems(role, kGreatSword);
    open();
    const Ref<GoodsInfo> great = GoodsListManage::getInstance().getGoods(find(kGreatSword)->id);
    ASSERT_TRUE(great);
    // Dropped from the bag onto the slots.
    fusion()->equip1()->putIn(EquipComposeView::iconOf(great));
    fusion()->equip2()->putIn(
        EquipComposeView::iconOf(GoodsListManage::getInstance().getGoods(find(kIronSword)->id)));
    advance(500);
    // The great sword lies in the lower slot and the iron sword in the higher one. That order
    // gives no preview, and the button answers with a refusal.
    EXPECT_FALSE(fusion()->equipPreview()->icon());
    player.tapText("熔合");
    EXPECT_TRUE(screen.shows("类型不对无法融合。"));

    // The list puts the lowest weapon of its kind into the lower slot, and a higher one into the higher.
    player.tap(listed(kWornSword));
    player.tap(listed(kGreatSword));
    advance(500);
    // The taps rearrange slots that were already filled: the great sword moves from the lower slot
    // to the higher, and the worn sword takes its place below.
    EXPECT_EQ(held(fusion()->equip1()), worn().id);
    EXPECT_EQ(held(fusion()->equip2()), find(kGreatSword)->id);
    ASSERT_TRUE(fusion()->equipPreview()->icon());

    role.state<standin::Inventory>().lower(worn(), 1);
    player.tapText("熔合");
    player.tapText("是");
    advance(500);
    EXPECT_TRUE(screen.shows("物品不存在"));
    EXPECT_TRUE(screen.has("equipComposeWindow"));
    EXPECT_FALSE(fusion()->equip1()->icon());
    EXPECT_FALSE(fusion()->equip2()->icon());
}

TEST_F(FusionWithStandIn, ThePlacedWeaponStaysGreyedOnEveryPageAndABagChangeReturnsToTheFirst) {
    // With the iron sword that the role already has, these 26 make the 27 swords that push the
    // worn one onto page two.
    for (int each = 0; each < 26; ++each) {
        standin::giveItems(role, kGreatSword);
    }
    open();
    const Ref<EquipBagView>& list = BuildController::getInstance().equipBagView();
    EXPECT_TRUE(screen.within("equipBagWindow").shows("1 / 2"));
    // The worn sword sorts after the 27 swords of lower templates, onto the second page.
    const auto placed = [&] { return list->grid()->getIconbyId(worn().id); };
    EXPECT_FALSE(placed());
    player.within("equipBagWindow").tap("btn_pageNext");
    EXPECT_TRUE(screen.within("equipBagWindow").shows("2 / 2"));
    ASSERT_TRUE(placed());
    EXPECT_FALSE(placed()->enabled());
    // Leaving the page and coming back must not lose the greying.
    player.within("equipBagWindow").tap("btn_pagePrev");
    player.within("equipBagWindow").tap("btn_pageNext");
    ASSERT_TRUE(placed());
    EXPECT_FALSE(placed()->enabled());

    // One more item is enough of a bag change to send the list back to its first page, where the
    // placed sword has no icon.
    standin::giveItems(role, kIronSword);
    advance(300);
    EXPECT_TRUE(screen.within("equipBagWindow").shows("1 / 2"));
    EXPECT_FALSE(placed());

    // Taking the weapon out of its slot lifts the greying.
    player.tap("equipComposeWindow/composeItem1");
    EXPECT_FALSE(fusion()->equip1()->icon());
    // The sword's page is not showing, so the lock list is checked instead of an icon.
    EXPECT_TRUE(list->lockList().empty());
}

TEST_F(FusionWithStandIn, TheFusionQuestOffersTheGreenRankTwoWeaponAndClosingEndsIt) {
    Heard closedForQuest(GameDispatcher::getInstance(), EventName::CLOSE_UI_EQUIPCOMPOSE_FOR_TASK);
    // Raised before the window opens: with it, both slots are filled without a tap on the list,
    // and closing lowers it again.
    TaskDataModel::getInstance().isNeedJudgeCompose = true;
    open();
    EXPECT_EQ(held(fusion()->equip1()), worn().id);
    EXPECT_EQ(held(fusion()->equip2()), find(kIronSword)->id);
    EXPECT_TRUE(fusion()->equipPreview()->icon());
    toggleFusion();
    advance(300);
    EXPECT_EQ(closedForQuest.count(), 1);
    EXPECT_FALSE(TaskDataModel::getInstance().isNeedJudgeCompose);
    // The weapon taken off is worn again.
    EXPECT_EQ(worn().bag, BagId::kWorn);
}

TEST_F(FusionWithStandIn, ClosingTheForgingWindowOverCultivationAndFusionWearsTheWeaponOnce) {
    // Both windows hold the worn weapon, and the fusion window has taken it off; each puts it back on as it
    // closes.
    GameDispatcher::getInstance().dispatchEvent(EventName::SHOW_UI_BUILD, std::nullopt);
    advance(400);
    player.tapText("修 炼");
    advance(300);
    player.tapText("熔 合");
    advance(500);
    // The fusion tab leaves the cultivation window open, so two windows now hold the weapon.
    // Without that the test would prove nothing.
    ASSERT_TRUE(screen.has("equipUpgradeWindow"));
    ASSERT_EQ(worn().bag, BagId::kBackpack);
    player.tap("buildWindow/closeBtn");
    advance(500);
    EXPECT_EQ(worn().bag, BagId::kWorn);
    // A second request to wear the sword would find it no longer in the backpack and bring up this
    // message.
    EXPECT_FALSE(screen.shows("物品不在背包"));
}

class FusionTest : public InWorld {};

TEST_F(FusionTest, ClosingWearsTheWeaponTakenOffEvenIfItsDetailsNeverCame) {
    const SampleItem sword{.id = 401, .typeId = SampleGoods::kIronSword};
    server.push(15010, bagWith({sword}, BagId::kWorn));
    // Drops what was sent so far, so the next expect sees the request that opening the window
    // causes.
    server.clear();
    toggleFusion();
    EXPECT_EQ(server.expect<CCMD15031>().a_id, sword.id);
    server.push(15031, SCMD15031{.a_result = 1, .b_id = sword.id, .c_typeID = sword.typeId, .d_sit = 5});
    // The worn bag is now empty and no details of the sword were pushed. The window must therefore
    // remember the id it took off, as the figure can no longer supply it.
    server.push(15010, bagWith({}, BagId::kWorn));
    ASSERT_FALSE(FigureManager::getInstance().getFigureEquip(EquipmentVo::kWeapon));
    server.clear();

    toggleFusion();
    EXPECT_EQ(server.expect<CCMD15030>().a_id, sword.id);
}

TEST_F(FusionTest, TheWorkshopSoundPlaysAsTheWindowOpensAndAsItCloses) {
    // Gives the sound manager a volume above zero before listening for effects.
    CustomSoundManager::getInstance().setVolume(50);
    // The first pass opens the window and the second closes it. Clearing the effects in between
    // keeps the opening sound from passing for the closing one.
    for (const bool opening : {true, false}) {
        audio.effects.clear();
        toggleFusion();
        EXPECT_EQ(BuildController::getInstance().isFusionShown(), opening);
        EXPECT_THAT(audio.effects, testing::Contains(testing::HasSubstr("sd7"))) << opening;
    }
}

} // namespace
} // namespace korivan::test
