// Subliming two purple suit pieces and a gold piece into the purple piece of the gold piece's place, in the
// workshop's sublimation panel, which no tab offers: the tests put it on the screen themselves.

#include "game/items/GoodTypes.hpp"
#include "game/role/RoleManager.hpp"
#include "game/workshop/BuildController.hpp"
#include "game/workshop/BuildModel.hpp"
#include "game/workshop/view/BuildIconSlot.hpp"
#include "game/workshop/view/SuitEquipCompose.hpp"
#include "harness/WithStandIn.hpp"
#include "standin/features/inventory.hpp"
#include "ui/LayerManager.hpp"

namespace korivan::test {
namespace {

constexpr int kBoots = 11239;
constexpr int kRobe = 11240;
constexpr int kGloves = 11241;
constexpr int kGoldGloves = 11906;
constexpr int kOtherCareer = 12906;
constexpr int kStageSeven = 11246;

// Fixture for the sublimation panel, which it loads, shows and removes by itself as no window
// holds it.
class SublimationWithStandIn : public BeforeStandIn {
protected:
    // The pieces have to be given beforehand, because the world is entered here and the bag is
    // mirrored right after. A test that wants less copper must change it after this call.
    void start() {
        role.record.z3_tong = 200000;
        role.record.z3a_lockCopper = 0;
        enterWorld();
        BuildController::getInstance().loadBackpackData();
        panel = make<SuitEquipCompose>();
        panel->move(40, 40);
        LayerManager::uiLayer()->addChild(panel);
        panel->resetView();
        advance(300);
    }
    // Takes down the panel, if start got as far as making one, before the base class ends the
    // world.
    void TearDown() override {
        if (panel) {
            panel->removeFromParent();
            panel->destroy();
        }
        BeforeStandIn::TearDown();
    }
    // Returns the server's own stack, so changes made through it before start reach the client on
    // entering. It throws when the template is absent, which makes a lookup a check in itself.
    standin::ItemStack& stackOf(int typeId) {
        for (standin::ItemStack* stack : role.state<standin::Inventory>().in(BagId::kBackpack)) {
            if (stack->typeId == typeId) {
                return *stack;
            }
        }
        throw std::runtime_error("no such stack");
    }
    std::string cell(const std::string& list, int typeId) {
        return list + "/" + std::to_string(stackOf(typeId).id);
    }
    // The order matters: the gold piece is refused until purple ones lie in their places. The wait
    // gives the preview time to appear.
    void placeSuit() {
        player.tap(cell("candidates", kBoots));
        player.tap(cell("candidates", kRobe));
        player.tap(cell("materials", kGoldGloves));
        advance(300);
    }
    // The preview slot exists throughout; whether it holds an icon tells if a result is offered.
    bool previewShown() const { return panel->preView()->icon() != nullptr; }

    Ref<SuitEquipCompose> panel;
};

TEST_F(SublimationWithStandIn, TwoPurplePiecesAndAGoldPieceOfOneStageBecomeThePurplePieceOfItsPlace) {
    for (const int piece : {kBoots, kRobe, kGoldGloves}) {
        standin::giveItems(role, piece);
    }
    start();
    // On the empty panel the gold piece is turned away, and the button asks for equipment instead
    // of sending anything that could succeed.
    player.tap(cell("materials", kGoldGloves));
    EXPECT_TRUE(screen.shows("请先放入紫装"));
    player.tapText("升华");
    EXPECT_TRUE(screen.shows("请选择装备！"));

    placeSuit();
    EXPECT_TRUE(screen.shows("110,000"));
    EXPECT_TRUE(previewShown());
    EXPECT_EQ(panel->placed(SuitEquipCompose::kGold)->typeId, kGoldGloves);
    screen.shot("workshop-sublimate", {800, 480});
    screen.shot("workshop-sublimate-large", {1920, 1080});

    player.tapText("升华");
    advance(500);
    EXPECT_TRUE(screen.shows("成功合成"));
    EXPECT_EQ(standin::countItems(role, kGloves), 1);
    // The three pieces are used up for the one made, and the fee of 110,000 leaves 200,000 -
    // 110,000 = 90,000 copper.
    for (const int piece : {kBoots, kRobe, kGoldGloves}) {
        EXPECT_EQ(standin::countItems(role, piece), 0);
    }
    EXPECT_EQ(RoleManager::getInstance().roleInfo->copper(), 90000);
    EXPECT_FALSE(screen.has("suitComposePanel/buildgoodImage0"));
    EXPECT_FALSE(previewShown());
    EXPECT_FALSE(screen.within("candidates").has(std::to_string(kBoots)));
}

TEST_F(SublimationWithStandIn,
       PiecesOfAnotherCareerOrStageAreRefusedAndAReplacedFirstPieceIsCaughtAtThePreview) {
    for (const int piece : {kBoots, kRobe, kGoldGloves, kOtherCareer, kStageSeven}) {
        standin::giveItems(role, piece);
    }
    start();
    player.tap(cell("candidates", kBoots));
    // With the boots in the first place, a piece of another career and then one of another stage
    // are refused as they are tapped. Neither may slip into the second place, which is still empty
    // afterwards.
    player.tap(cell("candidates", kOtherCareer));
    EXPECT_TRUE(screen.shows("装备职业不同"));
    player.tap(cell("candidates", kStageSeven));
    EXPECT_TRUE(screen.shows("等级不同"));
    EXPECT_EQ(panel->placed(SuitEquipCompose::kSecondSuit), nullptr);

    player.tap(cell("candidates", kRobe));
    player.tap(cell("materials", kGoldGloves));
    advance(300);
    EXPECT_TRUE(previewShown());
    // Both purple places are full: a third piece takes the first place unchecked.
    player.tap(cell("candidates", kStageSeven));
    EXPECT_TRUE(screen.shows("装备不在同一级别，不能融合。"));
    EXPECT_FALSE(previewShown());
    // The preview reports the mismatch but does not undo the placement: the wrong piece keeps the
    // first place while the preview is gone.
    EXPECT_EQ(panel->placed(SuitEquipCompose::kFirstSuit)->typeId, kStageSeven);
}

TEST_F(SublimationWithStandIn, OnlyTheFirstQuestionIsAskedAndARefusalKeepsThePieces) {
    standin::giveItems(role, kBoots);
    standin::giveItems(role, kRobe, 1, BindState::kBound);
    standin::giveItems(role, kGoldGloves);
    // Gives grounds for two questions at once, a strengthened piece and a bound one among unbound.
    // The test shows that the strengthen question comes up and the binding one does not.
    stackOf(kBoots).strengthen = 3;
    start();
    // Lowered after start has set it to 200,000, so that the order is refused for want of copper.
    role.record.z3_tong = 1000;

    placeSuit();
    player.tapText("升华");
    EXPECT_TRUE(screen.shows("强化等级"));
    EXPECT_FALSE(screen.shows("绑定</font>物品"));
    // One yes sends the order. After the refusal the boots are still in the inventory and the
    // third slot is still filled.
    player.tapText("是");
    advance(500);
    EXPECT_TRUE(screen.shows("铜币不足。"));
    EXPECT_EQ(standin::countItems(role, kBoots), 1);
    EXPECT_TRUE(screen.has("suitComposePanel/buildgoodImage2"));
}

TEST_F(SublimationWithStandIn, AMixOfBoundAndUnboundPiecesIsAskedAboutAndGivesABoundPiece) {
    standin::giveItems(role, kBoots);
    // The robe is the one bound piece and none is strengthened, so this time the binding question
    // is the one asked.
    standin::giveItems(role, kRobe, 1, BindState::kBound);
    standin::giveItems(role, kGoldGloves);
    start();

    placeSuit();
    player.tapText("升华");
    EXPECT_TRUE(screen.shows("融合后所得物品为"));
    player.tapText("是");
    advance(500);
    EXPECT_TRUE(screen.shows("成功合成"));
    const standin::ItemStack& made = stackOf(kGloves);
    // A single bound piece among the three is enough to bind the result.
    EXPECT_EQ(made.bind, BindState::kBound);
}

} // namespace
} // namespace korivan::test
