// Re-rolling the re-roll properties of fashion in the workshop's re-roll panel, which no tab offers: the
// tests put it on the screen themselves.

#include "game/items/GoodTypes.hpp"
#include "game/items/GoodsListManage.hpp"
#include "game/workshop/BuildController.hpp"
#include "game/workshop/BuildModel.hpp"
#include "game/workshop/view/XiLianPanel.hpp"
#include "harness/WithStandIn.hpp"
#include "standin/features/inventory.hpp"
#include "ui/LayerManager.hpp"

namespace korivan::test {
namespace {

constexpr int kFashion = 10961;
constexpr int kBasic = XiLianPanel::kBasicStone;
constexpr int kGolden = XiLianPanel::kGoldenStone;

// Builds one re-roll property. The value type decides how it is displayed: reroll(21, 3, 1)
// appears as 3%. The casts are needed because braces do not allow an int to be narrowed silently.
SCMDPropety reroll(int id, int value, int valueType = 0) {
    return {.a_propType = PropertyKind::kReroll,
            .b_propID = static_cast<Int16>(id),
            .c_isCheck = 1,
            .d_propValue = static_cast<Int16>(value),
            .h_valueType = static_cast<Int8>(valueType)};
}

class RerollWithStandIn : public BeforeStandIn {
protected:
    void start(std::vector<SCMDPropety> properties) {
        role.record.z3_tong = 10000;
        role.record.z3a_lockCopper = 0;
        standin::giveItems(role, kFashion);
        // Replaces whatever properties the piece was given with, so rerolls() starts from the
        // number the test passed in. It happens before the world is entered, so the client meets
        // the piece in this state.
        piece().properties = std::move(properties);
        enterWorld();
        // The panel is not opened through the workshop window here, so the fixture loads the
        // backpack data itself before making it.
        BuildController::getInstance().loadBackpackData();
        panel = make<XiLianPanel>();
        panel->move(40, 40);
        LayerManager::uiLayer()->addChild(panel);
        panel->resetView();
        player.within("xilianPanel").tapText("背包");
        advance(300);
    }
    void TearDown() override {
        // The panel is null if start() did not get as far as making it. Otherwise it leaves its
        // layer before the base class takes the rest down.
        if (panel) {
            panel->removeFromParent();
            panel->destroy();
        }
        BeforeStandIn::TearDown();
    }
    standin::ItemStack& piece() { return stackOf(kFashion); }
    standin::ItemStack& stackOf(int typeId) {
        for (standin::ItemStack* stack : role.state<standin::Inventory>().in(BagId::kBackpack)) {
            if (stack->typeId == typeId) {
                return *stack;
            }
        }
        throw std::runtime_error("no such stack");
    }
    // Turns a type into the path of its cell by way of the stack's id. It throws once the last
    // stack of that type is used up.
    std::string cell(const std::string& list, int typeId) {
        return list + "/" + std::to_string(stackOf(typeId).id);
    }
    int rerolls() {
        return static_cast<int>(std::ranges::count_if(piece().properties, [](const SCMDPropety& property) {
            return property.a_propType == PropertyKind::kReroll;
        }));
    }

    Ref<XiLianPanel> panel;
};

TEST_F(RerollWithStandIn, TheGoldenStoneRollsThreeAndTakingThemKeepsTheBasicStoneOut) {
    standin::giveItems(role, kBasic, 2);
    standin::giveItems(role, kGolden, 1);
    start({reroll(1, 12), reroll(21, 3, 1)});
    const int basicId = stackOf(kBasic).id;

    player.tap(cell("materials", kBasic));
    EXPECT_TRUE(screen.shows("请先选择装备"));
    player.tap(cell("candidates", kFashion));
    advance(300);
    EXPECT_TRUE(screen.within("xilianPanel/curProperties").shows("百分比: 3%"));
    // Both stones are in the bag and the golden one is placed without a tap. The next test has
    // only the basic one, and that is placed for a piece with two properties as well.
    EXPECT_EQ(panel->placedStone()->typeId, kGolden);
    EXPECT_TRUE(screen.shows("3,000"));

    player.tap("xilianPanel/btnSynthesis");
    advance(500);
    EXPECT_TRUE(screen.shows("洗练成功"));
    EXPECT_TRUE(panel->isUsed());
    EXPECT_EQ(standin::countItems(role, kGolden), 0);
    // 10000 less the 3,000 shown above. The fee is taken by the roll, before the choice.
    EXPECT_EQ(role.record.z3_tong, 7000);
    EXPECT_TRUE(screen.shows("维持原属性"));
    EXPECT_TRUE(screen.shows("替换新属性"));
    EXPECT_TRUE(screen.has("xilianPanel/changedProperties"));
    screen.shot("workshop-reroll", {800, 480});
    // A stone cannot be changed while the roll still waits for its choice.
    player.tap(cell("materials", kBasic));
    EXPECT_TRUE(screen.shows("请选择维持原有属性或替换装备属性"));

    player.tapText("替换新属性");
    advance(500);
    EXPECT_TRUE(screen.shows("操作成功"));
    // The piece went in with two properties and comes out with three, which is why the basic stone
    // no longer suits it below.
    EXPECT_EQ(rerolls(), 3);
    EXPECT_FALSE(panel->isUsed());
    EXPECT_TRUE(screen.shows("洗炼"));
    EXPECT_FALSE(panel->placedStone());
    player.tap("materials/" + std::to_string(basicId));
    EXPECT_TRUE(screen.shows("洗炼石不合适"));
}

TEST_F(RerollWithStandIn, KeepingTheOldPropertiesStillSpendsTheStone) {
    standin::giveItems(role, kBasic, 1);
    start({reroll(1, 12), reroll(2, 8)});
    player.tap(cell("candidates", kFashion));
    advance(300);
    EXPECT_EQ(panel->placedStone()->typeId, kBasic);
    EXPECT_TRUE(screen.shows("1,500"));
    player.tap("xilianPanel/btnSynthesis");
    advance(500);
    // The same button has another meaning now: with a roll waiting, it keeps the old properties.
    player.tap("xilianPanel/btnSynthesis");
    advance(500);
    EXPECT_TRUE(screen.shows("操作成功"));
    EXPECT_EQ(rerolls(), 2);
    // The first property still has id 1, so the count of two is not that of a new roll.
    EXPECT_EQ(piece().properties.at(0).b_propID, 1);
    EXPECT_EQ(standin::countItems(role, kBasic), 0);
    // The only stone went with the first roll, so there is nothing left to roll with.
    player.tap("xilianPanel/btnSynthesis");
    EXPECT_TRUE(screen.shows("请先选择合适的洗炼材料"));
}

TEST_F(RerollWithStandIn, BuyingOnTheSpotNamesTheStoneThatSuitsThePieceAndTooLittleCopperRefuses) {
    role.record.z1_jin = 100;
    start({reroll(1, 12), reroll(2, 8), reroll(3, 5)});
    player.tap(cell("candidates", kFashion));
    advance(300);
    player.tapText("材料不足时自动购买");
    player.tap("xilianPanel/btnSynthesis");
    advance(500);
    EXPECT_TRUE(screen.shows("洗练成功"));
    EXPECT_TRUE(panel->isUsed());
    // No stone was handed out, so one was bought during the roll. With three properties it must be
    // the golden one, at the price in the goods table.
    EXPECT_EQ(role.record.z1_jin, 100 - GoodsListManage::getInstance().getBasicGood(kGolden)->price);

    // Settles the waiting roll by keeping the old properties, so that the next tap starts a new
    // one.
    player.tap("xilianPanel/btnSynthesis");
    advance(500);
    // Far below the 3,000 that a roll with the golden stone costs.
    role.record.z3_tong = 100;
    player.tap("xilianPanel/btnSynthesis");
    advance(500);
    EXPECT_TRUE(screen.shows("铜币不足"));
    EXPECT_FALSE(panel->isUsed());
    // A second tap switches the automatic buying off again.
    player.tapText("材料不足时自动购买");
}

} // namespace
} // namespace korivan::test
