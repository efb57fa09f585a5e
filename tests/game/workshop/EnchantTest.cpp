// Enchanting a piece in the forging window against the stand-in: a roll, the choice, and the refusals.

#include "core/GameDispatcher.hpp"
#include "game/items/GoodTypes.hpp"
#include "game/items/GoodsListManage.hpp"
#include "game/role/RoleManager.hpp"
#include "game/workshop/events.hpp"
#include "game/workshop/records.hpp"
#include "game/workshop/view/EquipAttachMagic.hpp"
#include "harness/WithStandIn.hpp"
#include "harness/items.hpp"
#include "standin/features/inventory.hpp"

namespace korivan::test {
namespace {

constexpr int kGreenStone = 21020;
constexpr int kBlueStone = 21021;

TEST(EnchantStonesTest, EachColourHasItsStoneAndCost) {
    // Each row is colour, stone type and copper cost. Colour 2, for example, takes stone 21021 and
    // costs 100, while colour 0 gives stone 0 and cost -1.
    const std::tuple<int, int, int> cases[] = {
        {0, 0, -1}, {1, 21020, 50}, {2, 21021, 100}, {3, 21022, 200}, {4, 21023, 500}};
    for (const auto& [colour, stone, cost] : cases) {
        EXPECT_EQ(EquipAttachMagic::stoneForColour(colour), stone) << colour;
        EXPECT_EQ(EquipAttachMagic::costOfColour(colour), cost) << colour;
    }
}

class EnchantWithStandIn : public BeforeStandIn {
protected:
    void SetUp() override {
        role.record.j_level = 40;
        role.record.z3_tong = 1000;
        // With no locked copper, the whole cost has to come out of z3_tong, which keeps the sums
        // in the tests simple.
        role.record.z3a_lockCopper = 0;
        standin::giveItems(role, SampleGoods::kIronSword);
        standin::giveItems(role, kGreenStone, 2);
        standin::giveItems(role, kBlueStone, 1);
        enterWorld();
        GameDispatcher::getInstance().dispatchEvent(EventName::SHOW_UI_BUILD, 1);
        advance(300);
        player.tapText("背包");
        advance(300);
    }
    standin::ItemStack& piece() {
        for (standin::ItemStack* stack : role.state<standin::Inventory>().in(BagId::kBackpack)) {
            if (stack->typeId == SampleGoods::kIronSword) {
                return *stack;
            }
        }
        throw std::runtime_error("no sword");
    }
    int enchantments() {
        return static_cast<int>(std::ranges::count_if(piece().properties, [](const SCMDPropety& property) {
            return property.a_propType == PropertyKind::kEnchantment;
        }));
    }
    static int itemOf(int typeId) { return GoodsListManage::getInstance().getGoodsByType(typeId)->id; }
};

TEST_F(EnchantWithStandIn, ARollIsShownAndReplacesTheEnchantmentsWhenTheyAreChosen) {
    player.tap("candidates/" + std::to_string(piece().id));
    advance(300);
    // No stone has been tapped: choosing the piece is enough to fill this slot with a matching
    // one.
    EXPECT_TRUE(screen.has("enchantPanel/buildgoodImage1"));
    EXPECT_TRUE(screen.showsExactly("50"));
    player.tapText("附魔");
    advance(300);
    EXPECT_TRUE(screen.shows("成功"));
    // One of the two stones and 50 of the 1000 copper are gone before the player has chosen
    // anything.
    EXPECT_EQ(standin::countItems(role, kGreenStone), 1);
    EXPECT_EQ(role.record.z3_tong, 950);
    EXPECT_TRUE(screen.shows("星)"));
    // While a roll waits for the choice, the button for keeping the current enchantments is there
    // and the one for rolling is not.
    EXPECT_TRUE(screen.has("keepCurBtn"));
    EXPECT_FALSE(screen.within("enchantPanel").has("btnSynthesis"));
    screen.shot("workshop-enchant", {800, 480});
    screen.shot("workshop-enchant-large", {1920, 1080});

    player.tapText("替换属性");
    advance(500);
    EXPECT_GT(enchantments(), 0);
    EXPECT_FALSE(screen.has("keepCurBtn"));
    EXPECT_TRUE(screen.within("enchantPanel").has("btnSynthesis"));
    // The second green stone has taken the place of the spent one, so another roll can follow.
    EXPECT_TRUE(screen.has("enchantPanel/buildgoodImage1"));
    EXPECT_TRUE(screen.shows("锁定"));
    screen.shot("workshop-enchant-rows");
}

TEST_F(EnchantWithStandIn, AStoneOfAnotherColourAndTooLittleCopperAreRefused) {
    player.tap("materials/" + std::to_string(itemOf(kGreenStone)));
    EXPECT_TRUE(screen.shows("先放入装备"));
    player.tap("candidates/" + std::to_string(piece().id));
    advance(300);
    player.tap("materials/" + std::to_string(itemOf(kBlueStone)));
    EXPECT_TRUE(screen.shows("颜色不匹配"));
    // The copper is taken away after the piece is in place, so the refusal concerns the roll
    // itself.
    role.record.z3_tong = 0;
    role.record.z3a_lockCopper = 0;
    player.tapText("附魔");
    advance(300);
    EXPECT_TRUE(screen.shows("铜币不足"));
    // A refused roll uses nothing up: both stones are still there and the slot stays filled.
    EXPECT_EQ(standin::countItems(role, kGreenStone), 2);
    EXPECT_TRUE(screen.has("enchantPanel/buildgoodImage1"));
    EXPECT_EQ(enchantments(), 0);
}

TEST_F(EnchantWithStandIn, ThePurseFollowsASuccessForAPieceTakenBack) {
    player.tap("candidates/" + std::to_string(piece().id));
    advance(300);
    // Takes the piece back out, so the success pushed next is for a piece the panel no longer
    // holds.
    player.tap("enchantPanel/buildgoodImage0");
    // The amounts 777 and 5 differ from the 1000 and 0 of the fixture, so the purse can only have
    // them from this message.
    role.push(15133,
              SCMD15133{.a_resultCode = 1, .b_equipId = piece().id, .e_copper = 777, .f_lockCopper = 5});
    advance(300);
    EXPECT_TRUE(screen.shows("成功"));
    EXPECT_EQ(RoleManager::getInstance().roleInfo->copper(), 777);
    EXPECT_EQ(RoleManager::getInstance().roleInfo->lockCopper(), 5);
    // Without the piece in the panel there is nothing to choose between, although the purse was
    // updated.
    EXPECT_FALSE(screen.has("keepCurBtn"));
}

} // namespace
} // namespace korivan::test
