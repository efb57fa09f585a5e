// Taking gems out of equipment from the gem window, against a scripted server and against the stand-in.

#include "core/GameDispatcher.hpp"
#include "game/items/GoodsListManage.hpp"
#include "game/workshop/BuildController.hpp"
#include "game/workshop/events.hpp"
#include "game/workshop/records.hpp"
#include "game/workshop/view/BaseBuild.hpp"
#include "game/workshop/view/StoneBuildView.hpp"
#include "game/workshop/view/StoneRemove.hpp"
#include "harness/InWorld.hpp"
#include "harness/WithStandIn.hpp"
#include "harness/items.hpp"
#include "standin/features/inventory.hpp"
#include "ui/widgets/CustomButton.hpp"

namespace korivan::test {
namespace {

constexpr int kAttackGem1 = 21303;
constexpr int kAttackGem5 = 21343;
constexpr int kSmallCharm = 20000;
constexpr int kMiddleCharm = 20001;
constexpr int kTopCharm = 20002;

GameDispatcher& bus() {
    return GameDispatcher::getInstance();
}

// The cost depends on how many gems sit in the piece, not on which one leaves. The charm depends
// on the level of the chosen gem, changing between levels 3 and 4 and again between 5 and 6.
TEST(GemRemoveRulesTest, TheCostFollowsTheGemsAndTheCharmTheChosenGem) {
    const std::pair<int, int> costs[] = {{0, 0}, {1, 10000}, {2, 30000}, {3, 50000}};
    for (const auto& [gems, cost] : costs) {
        EXPECT_EQ(StoneRemove::checkCost(gems), cost) << gems;
    }
    const std::pair<int, int> charms[] = {{1, kSmallCharm},  {3, kSmallCharm}, {4, kMiddleCharm},
                                          {5, kMiddleCharm}, {6, kTopCharm},   {7, kTopCharm}};
    for (const auto& [level, charm] : charms) {
        EXPECT_EQ(StoneRemove::charmForLevel(level), charm) << level;
    }
}

class GemRemoveWithStandIn : public BeforeStandIn {
protected:
    void SetUp() override {
        role.record.j_level = 45;
        role.record.z3_tong = 100000;
        role.record.z3a_lockCopper = 0;
        // Without the attack gems that a new role brings.
        standin::takeItems(role, kAttackGem1, standin::countItems(role, kAttackGem1));
        standin::giveItems(role, SampleGoods::kIronSword);
        standin::giveItems(role, kSmallCharm, 3);
        // Two holes, both filled, so the panel quotes 30,000 at first and 10,000 once one gem is
        // out.
        piece().holds = 2;
        piece().gems = {kAttackGem1, kAttackGem5, 0};
        enterWorld();
    }
    // Looks the sword up anew at each call, so a check made after a removal reads the present
    // record. A sword must lie in the backpack; SetUp gives one before the first call.
    standin::ItemStack& piece() {
        standin::ItemStack* found = nullptr;
        for (standin::ItemStack* stack : role.state<standin::Inventory>().in(BagId::kBackpack)) {
            if (stack->typeId == SampleGoods::kIronSword) {
                found = stack;
            }
        }
        return *found;
    }
};

TEST_F(GemRemoveWithStandIn, TheChosenGemComesOutAndThePieceStaysWithTheRest) {
    player.tap("UI_people");
    advance(400);
    player.tap("__btn_buildView");
    advance(300);
    player.tap("buildWindow/p_1");
    advance(300);
    player.tapText("拆 除").tapText("背包");
    advance(300);
    EXPECT_TRUE(screen.shows("宝石数： 2"));
    player.tap("candidates/" + std::to_string(piece().id));
    advance(300);
    EXPECT_TRUE(screen.showsExactly("30,000"));
    // No gem is chosen yet, so this is the base rate. Choosing the first gem lays in the three
    // small charms at 25% apiece: 25 + 3 × 25 = 100.
    EXPECT_TRUE(screen.showsExactly("25%"));
    player.tap("removePanel/stone1");
    EXPECT_TRUE(screen.showsExactly("100%"));
    screen.shot("workshop-gem-remove", {800, 480});
    screen.shot("workshop-gem-remove-large", {1920, 1080});

    player.tapText("拆除");
    advance(500);
    EXPECT_TRUE(screen.shows("成功！"));
    EXPECT_EQ(piece().gems[0], 0);
    // Exactly one, because SetUp took away the gems of this type that the role started with.
    EXPECT_EQ(standin::countItems(role, kAttackGem1), 1);
    EXPECT_EQ(standin::countItems(role, kSmallCharm), 0);
    EXPECT_FALSE(screen.has("removePanel/stone1"));
    EXPECT_TRUE(screen.has("removePanel/stone2"));
    EXPECT_TRUE(screen.showsExactly("10,000"));

    role.record.z3_tong = 0;
    player.tap("removePanel/stone2").tapText("拆除");
    advance(500);
    EXPECT_TRUE(screen.shows("玩家铜钱不足！"));
    EXPECT_EQ(piece().gems[1], kAttackGem5);
    EXPECT_TRUE(screen.has("removePanel/stone2"));
}

class GemRemoveTest : public InWorld {
protected:
    void SetUp() override {
        role.j_level = 45;
        InWorld::SetUp();
        stockBag(server, {sword, smallCharms, boundMiddleCharm, topCharm});
        // The second hole gets no gem, so the panel must keep the hole numbers and show stone1 and
        // stone3.
        SCMD15000 gems = sword.detail();
        gems.m_holds = 3;
        gems.n_hold1 = kAttackGem1;
        gems.p_hold3 = kAttackGem5;
        server.push(15000, gems);
        bus().dispatchEvent(EventName::SHOW_UI_STONEBUILD, StoneBuildView::kRemove);
        server.expect(15015);
        // The hole list must agree with the detail pushed above: three holes, two gems.
        server.expect<CCMD15014>().reply(SCMD15014{{{.a_id = sword.id, .b_holds = 3, .f_embedStoneNum = 2}}});
        player.tapText("背包");
        server.clear();
    }
    void tap(const SampleItem& item) { player.tap("removePanel/" + std::to_string(item.id)); }
    // Finds the button on whichever panel is shown, so the window must already be open. Its
    // enabled state tells whether an order is waiting for its answer.
    static CustomButton& removeButton() {
        return *BuildController::getInstance().existingStoneBuildView()->shownPanel()->child<CustomButton>(
            "btnSynthesis");
    }

    const SampleItem sword{.id = 501, .typeId = SampleGoods::kIronSword};
    const SampleItem smallCharms{.id = 502, .typeId = kSmallCharm, .count = 2};
    // Bound while the sword is not, which is what brings up the bind question.
    const SampleItem boundMiddleCharm{.id = 503, .typeId = kMiddleCharm, .count = 1, .bind = 2};
    const SampleItem topCharm{.id = 504, .typeId = kTopCharm, .count = 1};
};

TEST_F(GemRemoveTest, TheCharmsFollowTheChosenGemAndABoundCharmAsksFirst) {
    player.tapText("拆除");
    EXPECT_TRUE(screen.shows("没有宝石可拆除！"));
    tap(sword);
    EXPECT_TRUE(screen.has("removePanel/stone1"));
    EXPECT_FALSE(screen.has("removePanel/stone2"));
    EXPECT_TRUE(screen.has("removePanel/stone3"));
    tap(smallCharms);
    EXPECT_TRUE(screen.shows("请先选定要拆除的宝石。"));
    player.tapText("拆除");
    EXPECT_TRUE(screen.shows("没有选定宝石"));

    // Both small charms are laid in, 25 + 2 × 25 = 75. Tapping one on the panel takes it off and
    // leaves 50.
    player.tap("removePanel/stone1");
    EXPECT_TRUE(screen.showsExactly("75%"));
    player.tap("removePanel/buildgoodImage5");
    EXPECT_TRUE(screen.showsExactly("50%"));
    // The new gem needs middle charms, so the small one gives way. The bag has a single middle
    // charm: 25 + 25 = 50, and place 5 stays empty.
    player.tap("removePanel/stone3");
    EXPECT_TRUE(screen.showsExactly("50%"));
    EXPECT_FALSE(screen.has("removePanel/buildgoodImage5"));
    tap(topCharm);
    EXPECT_TRUE(screen.shows("要拆除的宝石等级不匹配拆除符。"));

    player.tapText("拆除");
    EXPECT_TRUE(screen.shows("当前物品未被绑定"));
    player.tapText("否");
    server.expectNone(15066);
    EXPECT_TRUE(removeButton().enabled());
    player.tapText("拆除").tapText("是");
    const auto order = server.expect<CCMD15066>();
    EXPECT_EQ(order.a_equipId, sword.id);
    EXPECT_EQ(order.b0_stoneId, kAttackGem5);
    // The charm is named twice: here by its type, and in the array by the id of the stack laid in.
    EXPECT_EQ(order.b1_RuneTypeId, kMiddleCharm);
    EXPECT_EQ(int{order.b2_isAuto}, 0);
    ASSERT_EQ(order.c_luckycharmArray.size(), 1U);
    EXPECT_EQ(order.c_luckycharmArray[0].a_goodId, boundMiddleCharm.id);
    EXPECT_FALSE(removeButton().enabled());

    // The reply brings the state, the piece and the money, but no bag or gem data. The client has
    // to take the charm off its own bag and ask for the piece's details again with 15000.
    order.reply(SCMD15066{.a_state = 1, .b_id = sword.id, .c0_newMoney = 100});
    EXPECT_TRUE(screen.shows("成功！"));
    EXPECT_FALSE(screen.has("removePanel/stone1"));
    EXPECT_EQ(GoodsListManage::getInstance().getGoodsNumByTypeId(kMiddleCharm), 0);
    EXPECT_EQ(server.expect<CCMD15000>().a_id, sword.id);
}

TEST_F(GemRemoveTest, WithAutoBuyTheCharmOfTheChosenGemIsBought) {
    tap(sword);
    player.tapText("材料不足时自动购买");
    EXPECT_TRUE(screen.shows("请先选定要拆除的宝石。"));
    player.tap("removePanel/stone3");
    // The owned charm alone would give 50%; the charms still to be bought count as well.
    EXPECT_TRUE(screen.showsExactly("100%"));
    EXPECT_TRUE(screen.has("removePanel/BuildImageAuto2"));
    // Two questions come in turn: first the bind question for the owned charm, then the price of
    // the purchase. The order goes out after the second yes.
    player.tapText("拆除").tapText("是");
    EXPECT_TRUE(screen.shows("共消费"));
    player.tapText("是");
    const auto order = server.expect<CCMD15066>();
    EXPECT_EQ(order.b1_RuneTypeId, kMiddleCharm);
    EXPECT_EQ(int{order.b2_isAuto}, 1);
    // A refusal keeps the gem on the panel, so the player can try again.
    order.reply(SCMD15066{.a_state = 7, .b_id = sword.id});
    EXPECT_TRUE(screen.shows("背包空间不足！"));
    EXPECT_TRUE(screen.has("removePanel/stone3"));
}

} // namespace
} // namespace korivan::test
