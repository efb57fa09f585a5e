// Purifying gold equipment to purple in the gem window, against a scripted server and against the stand-in.

#include "core/GameDispatcher.hpp"
#include "game/items/GoodsListManage.hpp"
#include "game/role/RoleManager.hpp"
#include "game/workshop/BuildController.hpp"
#include "game/workshop/events.hpp"
#include "game/workshop/records.hpp"
#include "game/workshop/view/BaseBuild.hpp"
#include "game/workshop/view/EquipToPurple.hpp"
#include "game/workshop/view/StoneBuildView.hpp"
#include "harness/InWorld.hpp"
#include "harness/WithStandIn.hpp"
#include "harness/items.hpp"
#include "standin/features/inventory.hpp"
#include "ui/widgets/CustomButton.hpp"

namespace korivan::test {
namespace {

constexpr int kGoldSword = 11045;
constexpr int kPurpleSword = 11046;
constexpr int kCrystal = 21510;
constexpr int kJade = 21520;

GameDispatcher& bus() {
    return GameDispatcher::getInstance();
}

class PurifyWithStandIn : public BeforeStandIn {
protected:
    void SetUp() override {
        role.record.j_level = 45;
        role.record.z3_tong = 600000;
        role.record.z3a_lockCopper = 0;
        standin::giveItems(role, kGoldSword);
        standin::giveItems(role, kCrystal, 8);
        enterWorld();
    }
    // Returns the first stack of the type in the backpack, or null if there is none. The tests use
    // the null to show that an item is gone.
    standin::ItemStack* stackOf(int typeId) {
        for (standin::ItemStack* stack : role.state<standin::Inventory>().in(BagId::kBackpack)) {
            if (stack->typeId == typeId) {
                return stack;
            }
        }
        return nullptr;
    }
};

TEST_F(PurifyWithStandIn, EightCrystalsOfItsStepTurnAGoldSwordPurple) {
    // Only the id is kept, as it is needed to tap the sword in the list.
    const int sword = stackOf(kGoldSword)->id;
    bus().dispatchEvent(EventName::SHOW_UI_STONEBUILD, StoneBuildView::kToPurple);
    advance(500);
    ASSERT_TRUE(screen.has("purplePanel"));
    player.tap("candidates/" + std::to_string(sword));
    EXPECT_TRUE(screen.showsExactly("560,000"));
    player.tapText("提纯");
    EXPECT_TRUE(screen.shows("请放8个紫水晶"));
    for (int crystal = 0; crystal < 8; ++crystal) {
        player.tap("materials/" + std::to_string(stackOf(kCrystal)->id));
    }
    EXPECT_TRUE(screen.has("purplePanel/buildgoodImage8"));
    screen.shot("workshop-purify", {800, 480});
    screen.shot("workshop-purify-large", {1920, 1080});

    player.tapText("提纯");
    advance(500);
    EXPECT_TRUE(screen.shows("提纯成功"));
    EXPECT_NE(stackOf(kPurpleSword), nullptr);
    EXPECT_EQ(stackOf(kCrystal), nullptr);
    // 600,000 - 560,000 = 40,000.
    EXPECT_EQ(role.record.z3_tong, 40000);
    EXPECT_FALSE(screen.has("purplePanel/buildgoodImage0"));
}

class PurifyTest : public InWorld {
protected:
    void SetUp() override {
        role.j_level = 45;
        InWorld::SetUp();
        stockBag(server, {sword, crystals, jade});
        bus().dispatchEvent(EventName::SHOW_UI_STONEBUILD, StoneBuildView::kToPurple);
        server.clear();
    }
    void tap(const SampleItem& item) { player.tap("purplePanel/" + std::to_string(item.id)); }
    // Takes the button from the panel shown, so the window must be open first.
    static CustomButton& purifyButton() {
        return *BuildController::getInstance().existingStoneBuildView()->shownPanel()->child<CustomButton>(
            "btnSynthesis");
    }

    const SampleItem sword{.id = 401, .typeId = kGoldSword};
    // One more than needed, so that the ninth tap meets a full panel and one crystal is left at
    // the end. Bound, so that the unbound sword raises the bind question.
    const SampleItem crystals{.id = 402, .typeId = kCrystal, .count = 9, .bind = 2};
    const SampleItem jade{.id = 403, .typeId = kJade};
};

// The sword costs twice as much as piece 11902 and four times as much as the iron sword. An
// unknown type, here 0, costs nothing.
TEST_F(PurifyTest, TheCostFollowsTheLevelAndTheKindOfPiece) {
    EXPECT_EQ(EquipToPurple::checkNeedMoney(kGoldSword), 560000);
    EXPECT_EQ(EquipToPurple::checkNeedMoney(11902), 280000);
    EXPECT_EQ(EquipToPurple::checkNeedMoney(SampleGoods::kIronSword), 140000);
    EXPECT_EQ(EquipToPurple::checkNeedMoney(0), 0);
}

TEST_F(PurifyTest, AWeaponTakesEightCrystalsAndARefusalLetsThePlayerSendAgain) {
    // The order of taps matters: crystals are turned away until a piece lies on the panel.
    tap(crystals);
    EXPECT_TRUE(screen.shows("请先放入待提纯的装备。"));
    tap(sword);
    tap(jade);
    EXPECT_TRUE(screen.shows("需要放入紫水晶"));
    for (int crystal = 0; crystal < 8; ++crystal) {
        tap(crystals);
    }
    tap(crystals);
    EXPECT_TRUE(screen.shows("水晶已经放满。"));

    player.tapText("提纯");
    EXPECT_TRUE(screen.shows("当前物品未被绑定"));
    player.tapText("否");
    server.expectNone(15057);
    player.tapText("提纯").tapText("是");
    auto order = server.expect<CCMD15057>();
    EXPECT_EQ(order.a_equipId, sword.id);
    // Eight taps on one stack must be sent as a single entry with count 8, not as eight entries.
    ASSERT_EQ(order.b_stoneArr.size(), 1U);
    EXPECT_EQ(std::pair(order.b_stoneArr[0].a_goodId, int{order.b_stoneArr[0].b_count}),
              std::pair(crystals.id, 8));
    EXPECT_FALSE(purifyButton().enabled());

    // The refusal carries a copper value of 1. The client must ignore it, so the amount before the
    // reply is kept for comparison.
    const double copper = RoleManager::getInstance().roleInfo->copper();
    order.reply(SCMD15057{.a_resultCode = 10, .b_copper = 1});
    EXPECT_TRUE(screen.shows("铜币不足"));
    EXPECT_EQ(RoleManager::getInstance().roleInfo->copper(), copper);
    EXPECT_TRUE(screen.has("purplePanel/buildgoodImage8"));
    // The crystals are still in place, so sending again needs no new taps, but the bind question
    // is asked once more.
    player.tapText("提纯").tapText("是");
    // Replaces the first order, so that the success reply answers the second one.
    order = server.expect<CCMD15057>();
    order.reply(SCMD15057{.a_resultCode = 1, .b_copper = 77});
    EXPECT_TRUE(screen.shows("提纯成功"));
    EXPECT_EQ(RoleManager::getInstance().roleInfo->copper(), 77);
    EXPECT_FALSE(screen.has("purplePanel/buildgoodImage0"));
    // 9 - 8 = 1. The client takes the crystals off its bag when it gets the success code, not when
    // it sends the order.
    EXPECT_EQ(GoodsListManage::getInstance().getGoodsNumByTypeId(kCrystal), 1);
}

} // namespace
} // namespace korivan::test
