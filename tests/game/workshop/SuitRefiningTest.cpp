// Refining a piece of the 60-level demon-suppressing suit into its 70-level piece, in the workshop's refining
// panel, which no tab offers: the tests put it on the screen themselves.

#include "game/items/GoodTypes.hpp"
#include "game/items/GoodsListManage.hpp"
#include "game/role/RoleManager.hpp"
#include "game/workshop/BuildController.hpp"
#include "game/workshop/BuildModel.hpp"
#include "game/workshop/view/EquipLianhua.hpp"
#include "harness/WithStandIn.hpp"
#include "standin/features/inventory.hpp"
#include "ui/LayerManager.hpp"

namespace korivan::test {
namespace {

constexpr int kHelmet = 11239;
constexpr int kRefinedHelmet = 11245;
constexpr int kSoul = 21900;
constexpr int kSilver = 21901;
constexpr int kCharm = 20600;

// Fixture that puts the refining panel straight onto the UI layer. With no window around it, the
// fixture does the loading, showing and clearing away itself.
class RefiningWithStandIn : public BeforeStandIn {
protected:
    // Give stones and charms before calling this, since the world is entered here. The helmet and
    // its level 5 are stored first, then the workshop's mirror of the bag is loaded, and only then
    // is the panel made and reset to show it.
    void start() {
        role.record.z3_tong = 2000000;
        role.record.z3a_lockCopper = 0;
        standin::giveItems(role, kHelmet);
        stackOf(kHelmet).strengthen = 5;
        enterWorld();
        BuildController::getInstance().loadBackpackData();
        panel = make<EquipLianhua>();
        panel->move(40, 40);
        LayerManager::uiLayer()->addChild(panel);
        panel->resetView();
        advance(300);
    }
    void TearDown() override {
        // A test may end before start has made the panel, hence the check. The panel goes before
        // the base class takes the world down.
        if (panel) {
            panel->removeFromParent();
            panel->destroy();
        }
        BeforeStandIn::TearDown();
    }
    // Bound and unbound items of one template lie in separate stacks, so a test holding both says
    // which it means. Without bind the first match is returned.
    standin::ItemStack& stackOf(int typeId, std::optional<int> bind = std::nullopt) {
        for (standin::ItemStack* stack : role.state<standin::Inventory>().in(BagId::kBackpack)) {
            if (stack->typeId == typeId && (!bind || stack->bind == *bind)) {
                return *stack;
            }
        }
        throw std::runtime_error("no such stack");
    }
    std::string cell(const std::string& list, int typeId, std::optional<int> bind = std::nullopt) {
        return list + "/" + std::to_string(stackOf(typeId, bind).id);
    }
    void tapTimes(const std::string& path, int times) {
        for (int tap = 0; tap < times; ++tap) {
            player.tap(path);
        }
    }

    Ref<EquipLianhua> panel;
};

TEST_F(RefiningWithStandIn, FourOfEachStoneAndTheCharmMakeTheRefinedPieceWithItsStrengthenKept) {
    standin::giveItems(role, kSoul, 5);
    standin::giveItems(role, kSilver, 4);
    standin::giveItems(role, kCharm, 2);
    start();
    // Refining changes the template of the piece but keeps its item id. The id is noted now
    // because a later search for kHelmet would find nothing.
    const int helmetId = stackOf(kHelmet).id;

    player.tap(cell("materials", kSoul));
    EXPECT_TRUE(screen.shows("请先放入待炼化的装备。"));
    player.tap(cell("materials", kCharm));
    EXPECT_TRUE(screen.shows("请先放入待炼化的武器。"));
    player.tapText("炼化");
    EXPECT_TRUE(screen.shows("放装备"));

    player.tap(cell("candidates", kHelmet));
    advance(300);
    EXPECT_TRUE(screen.has("lianhuaPanel/equipPreview"));
    EXPECT_TRUE(screen.shows("1,500,000"));
    tapTimes(cell("materials", kSoul), 4);
    // One silver short of the four needed, so the press is refused for want of silver although the
    // souls are complete.
    tapTimes(cell("materials", kSilver), 3);
    player.tapText("炼化");
    EXPECT_TRUE(screen.shows("秘银不足"));
    player.tap(cell("materials", kSilver));
    // A fifth soul is in the bag, so the refusal comes from the full slots and not from an empty
    // stack.
    player.tap(cell("materials", kSoul));
    EXPECT_TRUE(screen.shows("灵压已经放满"));
    player.tap(cell("materials", kCharm));
    player.tap(cell("materials", kCharm));
    EXPECT_TRUE(screen.shows("已经有保护符"));
    // The list counts what is left over: 5 - 4 = 1 soul and 2 - 1 = 1 charm.
    EXPECT_TRUE(screen.within("materials").shows("数量：1"));
    screen.shot("workshop-refine", {800, 480});

    player.tapText("炼化");
    advance(500);
    EXPECT_TRUE(screen.shows("成功"));
    const standin::ItemStack* const helmet = role.state<standin::Inventory>().find(helmetId);
    ASSERT_NE(helmet, nullptr);
    EXPECT_EQ(helmet->typeId, kRefinedHelmet);
    EXPECT_EQ(helmet->strengthen, 5);
    EXPECT_EQ(standin::countItems(role, kSoul), 1);
    EXPECT_EQ(standin::countItems(role, kSilver), 0);
    EXPECT_EQ(standin::countItems(role, kCharm), 1);
    // 2,000,000 copper less the fee of 1,500,000.
    EXPECT_EQ(RoleManager::getInstance().roleInfo->copper(), 500000);
    EXPECT_FALSE(screen.has("lianhuaPanel/buildgoodImage0"));
    EXPECT_EQ(panel->soulNum(), 0);
}

TEST_F(RefiningWithStandIn, ARefusalKeepsThePlacedItemsAndAReplacedPieceReturnsThem) {
    standin::giveItems(role, kSoul, 4);
    standin::giveItems(role, kSilver, 3);
    standin::giveItems(role, kSilver, 1, BindState::kBound);
    standin::giveItems(role, 11240);
    start();
    // Must follow start, which sets the copper to 2,000,000. The fee can no longer be paid, so the
    // order is turned down after the question has been answered.
    role.record.z3_tong = 1000;

    player.tap(cell("candidates", kHelmet));
    advance(300);
    tapTimes(cell("materials", kSoul), 4);
    // Three unbound silver and one bound make up the four. The mixture brings up the question
    // about binding.
    tapTimes(cell("materials", kSilver, 0), 3);
    player.tap(cell("materials", kSilver, BindState::kBound));
    player.tapText("炼化");
    EXPECT_TRUE(screen.shows("绑定"));
    player.tapText("是");
    advance(500);
    EXPECT_TRUE(screen.shows("铜币不足"));
    // The search is the real check here: it throws if the helmet has become another piece.
    EXPECT_EQ(stackOf(kHelmet).typeId, kHelmet);
    EXPECT_TRUE(screen.has("lianhuaPanel/buildgoodImage9"));
    // Both silver stacks count together, 3 + 1 = 4, and the refusal has not emptied the slots.
    EXPECT_EQ(panel->silverNum(), 4);

    // Another piece in the slot sends the placed stones back to the list, where the stack of 4
    // souls is whole again.
    player.tap(cell("candidates", 11240));
    advance(300);
    EXPECT_EQ(panel->soulNum(), 0);
    EXPECT_FALSE(screen.has("lianhuaPanel/buildgoodImage2"));
    EXPECT_TRUE(screen.within("materials").shows("数量：4"));
}

} // namespace
} // namespace korivan::test
