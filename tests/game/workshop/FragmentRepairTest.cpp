// Repairing dragon-scale and phoenix-feather fragments with the materials chosen for them, against the
// stand-in.

#include "core/GameDispatcher.hpp"
#include "game/workshop/BuildController.hpp"
#include "game/workshop/events.hpp"
#include "game/workshop/view/GoodsSmeltView.hpp"
#include "harness/WithStandIn.hpp"
#include "standin/features/inventory.hpp"

namespace korivan::test {
namespace {

constexpr int kDragonScale = 21600;
constexpr int kPhoenixFeather = 21602;
constexpr int kSpiritSource = 21611;
constexpr int kBlade = 11014;
constexpr int kDaggers = 12014;
constexpr int kPurpleSword = 19002;

class FragmentRepairWithStandIn : public BeforeStandIn {
protected:
    void start(int copper = 100000) {
        role.record.j_level = 40;
        role.record.z3_tong = copper;
        role.record.z3a_lockCopper = 0;
        enterWorld();
        GameDispatcher::getInstance().dispatchEvent(EventName::SHOW_UI_GOODSSMELT);
        advance(500);
    }
    standin::ItemStack& give(int typeId, int spirit = 0, int bind = BindState::kUnbound) {
        standin::giveItems(role, typeId, 1, bind);
        standin::ItemStack& stack = role.state<standin::Inventory>().stacks.back();
        stack.spirit = spirit;
        return stack;
    }
    std::string fragment(const standin::ItemStack& stack) const {
        return "fragments/" + std::to_string(stack.id);
    }
    std::string material(const standin::ItemStack& stack) const {
        return "materialList/" + std::to_string(stack.id);
    }
    // Narrows the search to the repair window, so that a short text such as 0 is not matched
    // elsewhere on the screen.
    Screen window() const { return screen.within("goodsSmeltWindow"); }
};

TEST_F(FragmentRepairWithStandIn, EquipmentOfTheRightLevelsCompletesTheDragonScale) {
    // The id alone is kept, because the stack is looked up again after the repair has changed its
    // type.
    const int scale = give(kDragonScale, 990).id;
    const standin::ItemStack blade = give(kBlade);
    const standin::ItemStack daggers = give(kDaggers);
    start();
    ASSERT_TRUE(screen.has("goodsSmeltWindow"));
    // With no fragment placed, both the repair button and a tap on a material are refused, each
    // with its own message.
    player.tapText("淬 炼");
    EXPECT_TRUE(screen.shows("请先放入鳞羽"));
    player.tap(material(blade));
    EXPECT_TRUE(screen.shows("先放入凤羽或龙鳞"));

    player.tap("fragments/" + std::to_string(scale));
    advance(300);
    EXPECT_TRUE(window().within("__repairProgressTxt").shows("990/1000"));
    player.tapText("淬 炼");
    EXPECT_TRUE(screen.shows("请从右下角的物品中选择材料"));
    player.tap(material(blade)).tap(material(daggers));
    // Each piece of equipment adds 50: two make 100 here, and three make 150 in the last test.
    EXPECT_TRUE(window().within("__costTxt").shows("100"));
    EXPECT_TRUE(window().within("chosen").shows("流光大剑"));
    screen.shot("workshop-fragment-repair", {800, 480});
    screen.shot("workshop-fragment-repair-large", {1920, 1080});

    player.tapText("淬 炼");
    advance(500);
    EXPECT_TRUE(screen.shows("恭喜龙鳞碎片已经粹取成完美的龙鳞！"));
    // The completed scale keeps its stack id, and its type goes from 21600 to 21601.
    EXPECT_EQ(role.state<standin::Inventory>().find(scale)->typeId, 21601);
    EXPECT_EQ(standin::countItems(role, kBlade), 0);
    // A completed fragment leaves the slot, and the cost falls back to 0.
    EXPECT_FALSE(BuildController::getInstance().goodsSmeltView()->placedFragment());
    EXPECT_TRUE(window().within("__costTxt").shows("0"));
}

TEST_F(FragmentRepairWithStandIn, ThePhoenixFeatherTakesOnlySpiritSourcesAndNoMoreThanItsDegreeAllows) {
    const standin::ItemStack feather = give(kPhoenixFeather, 150);
    const standin::ItemStack source = give(kSpiritSource);
    const standin::ItemStack bound = give(kSpiritSource, 0, BindState::kBound);
    const standin::ItemStack blade = give(kBlade);
    start(10);
    player.tap(fragment(feather));
    advance(300);
    EXPECT_TRUE(window().within("__repairProgressTxt").shows("150/300"));
    player.tap(material(blade));
    EXPECT_TRUE(screen.shows("只能放入灵源"));
    // One source adds 100, so the first would bring the feather from 150 to 250. A second would
    // reach 350, above its 300, and is turned away.
    player.tap(material(source)).tap(material(bound));
    EXPECT_TRUE(screen.shows("放进灵源太多，可能会导致浪费"));
    EXPECT_EQ(BuildController::getInstance().goodsSmeltView()->chosenMaterials(), std::vector{source.id});

    player.tapText("淬 炼");
    advance(500);
    EXPECT_TRUE(screen.shows("铜币不足"));
    // The refusal for want of copper leaves the chosen source in place, so the next attempt needs
    // no new choice.
    EXPECT_EQ(BuildController::getInstance().goodsSmeltView()->chosenMaterials(), std::vector{source.id});
    role.record.z3_tong = 1000;
    player.tapText("淬 炼");
    advance(500);
    // 150 + 100 is still short of 300, so the feather stays a fragment and the window goes on
    // showing its progress.
    EXPECT_EQ(role.state<standin::Inventory>().find(feather.id)->spirit, 250);
    EXPECT_TRUE(window().within("__repairProgressTxt").shows("250/300"));
}

TEST_F(FragmentRepairWithStandIn, ARemovedRowTakesItsCostAwayAndPurpleEquipmentIsAskedAbout) {
    const standin::ItemStack scale = give(kDragonScale);
    const standin::ItemStack blade = give(kBlade);
    const standin::ItemStack daggers = give(kDaggers);
    const standin::ItemStack purple = give(kPurpleSword);
    start();
    player.tap(fragment(scale));
    player.tap(material(blade)).tap(material(daggers)).tap(material(purple));
    EXPECT_TRUE(window().within("__costTxt").shows("150"));
    player.tap("chosen/" + std::to_string(daggers.id) + "/removeMaterial");
    advance(600);
    // Removing the daggers takes off their 50, and the other two rows keep their order.
    EXPECT_TRUE(window().within("__costTxt").shows("100"));
    EXPECT_EQ(BuildController::getInstance().goodsSmeltView()->chosenMaterials(),
              (std::vector{blade.id, purple.id}));

    // The purple sword among the materials brings up a question first. Answering 否 must leave it
    // in the bag.
    player.tapText("淬 炼");
    EXPECT_TRUE(screen.shows("紫色"));
    player.tapText("否");
    advance(300);
    EXPECT_EQ(standin::countItems(role, kPurpleSword), 1);
    player.tap(material(daggers));
    // The removed daggers can be chosen again, and 100 + 50 shows that the other two were still
    // chosen after 否.
    EXPECT_TRUE(window().within("__costTxt").shows("150"));
}

} // namespace
} // namespace korivan::test
