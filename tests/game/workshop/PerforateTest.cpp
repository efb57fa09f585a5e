// Opening gem holes in equipment from the gem window, against a scripted server and against the stand-in.

#include "core/GameDispatcher.hpp"
#include "game/items/GoodsListManage.hpp"
#include "game/workshop/BuildController.hpp"
#include "game/workshop/BuildModel.hpp"
#include "game/workshop/events.hpp"
#include "game/workshop/records.hpp"
#include "game/workshop/view/BaseBuild.hpp"
#include "game/workshop/view/EquipmentPerforated.hpp"
#include "game/workshop/view/StoneBuildView.hpp"
#include "harness/InWorld.hpp"
#include "harness/WithStandIn.hpp"
#include "harness/items.hpp"
#include "standin/features/inventory.hpp"
#include "ui/widgets/CustomButton.hpp"

namespace korivan::test {
namespace {

constexpr int kLowStone = 21400;
constexpr int kGoldStone = 21401;
constexpr int kPurpleStone = 21402;
constexpr int kGoldBelt = 11902;
constexpr int kPurpleBlade = 19002;

GameDispatcher& bus() {
    return GameDispatcher::getInstance();
}

// Colours 0 to 2 share the low stone, while 3 and 4 have their own. Colour 5 gives 0, meaning that
// no stone fits.
TEST(PerforateStonesTest, TheStoneFollowsTheColourOfThePiece) {
    const std::pair<int, int> cases[] = {{0, kLowStone},  {1, kLowStone},    {2, kLowStone},
                                         {3, kGoldStone}, {4, kPurpleStone}, {5, 0}};
    for (const auto& [colour, stone] : cases) {
        EXPECT_EQ(EquipmentPerforated::stoneForColour(colour), stone) << colour;
    }
}

class PerforateWithStandIn : public BeforeStandIn {
protected:
    void SetUp() override {
        role.record.j_level = 45;
        // Enough for the first hole at 10,000 but not for the second at 30,000, since 25,000
        // remain.
        role.record.z3_tong = 35000;
        role.record.z3a_lockCopper = 0;
        standin::giveItems(role, SampleGoods::kIronSword);
        standin::giveItems(role, kLowStone, 3);
        enterWorld();
    }
    // Searches the bag at each call, so the hole count read after an order is the present one. A
    // missing sword ends the test with an exception.
    standin::ItemStack& piece() {
        for (standin::ItemStack* stack : role.state<standin::Inventory>().in(BagId::kBackpack)) {
            if (stack->typeId == SampleGoods::kIronSword) {
                return *stack;
            }
        }
        throw std::runtime_error("no sword");
    }
    // Counts the lit marks for holes 1 to 3. A total alone does not tell which are lit, so the
    // test also asks for the first by name.
    int litHoles() const {
        int lit = 0;
        for (int hole = 1; hole <= 3; ++hole) {
            lit += screen.has("perforatePanel/litHole" + std::to_string(hole)) ? 1 : 0;
        }
        return lit;
    }
};

TEST_F(PerforateWithStandIn, EachHoleCostsMoreUntilTheCopperRunsOut) {
    player.tap("UI_people");
    advance(400);
    player.tap("__btn_buildView");
    advance(300);
    player.tap("buildWindow/p_1");
    advance(300);
    player.tapText("打 孔").tapText("背包");
    advance(300);
    EXPECT_TRUE(screen.shows("孔数: "));
    player.tap("candidates/" + std::to_string(piece().id));
    // The stone was not tapped; choosing the piece laid it in.
    EXPECT_TRUE(screen.has("perforatePanel/buildgoodImage1"));
    EXPECT_TRUE(screen.showsExactly("10,000"));
    EXPECT_TRUE(screen.showsExactly("3"));
    EXPECT_EQ(litHoles(), 0);
    screen.shot("workshop-perforate", {800, 480});
    screen.shot("workshop-perforate-large", {1920, 1080});

    player.tapText("开孔");
    advance(500);
    EXPECT_TRUE(screen.shows("开孔成功"));
    EXPECT_EQ(piece().holds, 1);
    EXPECT_EQ(standin::countItems(role, kLowStone), 2);
    // The panel stays ready for the next hole: the piece is still there, the price has moved to
    // that of the second hole, and another stone is laid in.
    EXPECT_TRUE(screen.showsExactly("30,000"));
    EXPECT_TRUE(screen.showsExactly("2"));
    EXPECT_TRUE(screen.has("perforatePanel/buildgoodImage1"));
    EXPECT_EQ(litHoles(), 1);
    EXPECT_TRUE(screen.has("perforatePanel/litHole1"));
    screen.shot("workshop-perforated-once", {800, 480});
    screen.shot("workshop-perforated-once-large", {1920, 1080});

    player.tapText("开孔");
    advance(500);
    EXPECT_TRUE(screen.shows("玩家铜钱不足"));
    // The refusal costs nothing: the hole count, the two stones and the stone on the panel are as
    // before.
    EXPECT_EQ(piece().holds, 1);
    EXPECT_EQ(standin::countItems(role, kLowStone), 2);
    EXPECT_TRUE(screen.has("perforatePanel/buildgoodImage1"));

    // Switches the material list from the bag to the goods for sale. The role owns no stone of
    // this kind, so its name can come only from there.
    player.tapText("购买道具");
    advance(300);
    EXPECT_TRUE(screen.within("materials").shows("高级打孔石"));
}

class PerforateTest : public InWorld {
protected:
    void SetUp() override {
        role.j_level = 45;
        InWorld::SetUp();
        stockBag(server, {gold, purple, lowStone, boundGoldStone});
        bus().dispatchEvent(EventName::SHOW_UI_STONEBUILD, StoneBuildView::kPerforate);
        server.expect(15015);
        // The belt starts with two holes, so the test meets the price of the third, 50,000, and
        // sees what happens when a piece is full.
        server.expect<CCMD15014>().reply(SCMD15014{{{.a_id = gold.id, .b_holds = 2}}});
        player.tapText("背包");
        server.clear();
    }
    // The window has to be open when this is called, because the panel is taken from the existing
    // view.
    static CustomButton& perforateButton() {
        return *BuildController::getInstance().existingStoneBuildView()->shownPanel()->child<CustomButton>(
            "btnSynthesis");
    }

    const SampleItem gold{.id = 901, .typeId = kGoldBelt};
    const SampleItem purple{.id = 902, .typeId = kPurpleBlade};
    const SampleItem lowStone{.id = 903, .typeId = kLowStone, .count = 2};
    // The binding matters: with an unbound belt it triggers the bind question before the order
    // goes out.
    const SampleItem boundGoldStone{.id = 904, .typeId = kGoldStone, .count = 1, .bind = 2};
};

TEST_F(PerforateTest, AStoneOfAnotherColourIsRefusedUnlessItIsBoughtOnTheSpot) {
    player.tap("candidates/" + std::to_string(gold.id));
    EXPECT_TRUE(screen.has("perforatePanel/buildgoodImage1"));
    EXPECT_TRUE(screen.showsExactly("50,000"));
    // A low stone on a gold piece. It is refused, and the order below still carries the gold stone
    // that was laid in with the belt.
    player.tap("materials/" + std::to_string(lowStone.id));
    EXPECT_TRUE(screen.shows("打孔石等级不匹配装备等级"));

    player.tapText("开孔");
    EXPECT_TRUE(screen.shows("当前物品未被绑定"));
    // No order may leave on a no, and the button must stay usable for the next try.
    player.tapText("否");
    server.expectNone(15063);
    EXPECT_TRUE(perforateButton().enabled());
    player.tapText("开孔").tapText("是");
    const auto order = server.expect<CCMD15063>();
    EXPECT_EQ(order.a_id, gold.id);
    // The stone is sent by stack id and by type. The purchase test below shows the other form,
    // with stack id 0.
    EXPECT_EQ(order.b_perforatedStoneId, boundGoldStone.id);
    EXPECT_EQ(order.c_stoneTypeId, kGoldStone);
    EXPECT_EQ(int{order.d_isAuto}, 0);
    // Disabled while the order is on its way, which keeps a second tap from sending it twice. The
    // answer enables it again.
    EXPECT_FALSE(perforateButton().enabled());

    // The third hole: the piece leaves the panel and the list, and the last stone its list.
    order.reply(SCMD15063{.a_state = 1, .b_id = gold.id, .e0_newMoney = 1234, .e1_lockCopper = 56});
    EXPECT_TRUE(screen.shows("开孔成功"));
    EXPECT_TRUE(perforateButton().enabled());
    EXPECT_FALSE(screen.has("perforatePanel/buildgoodImage0"));
    EXPECT_FALSE(screen.has("candidates/" + std::to_string(gold.id)));
    // The stack held one stone. The reply has no bag data, so the client itself must remove it
    // from the list and from its goods.
    EXPECT_FALSE(screen.has("materials/" + std::to_string(boundGoldStone.id)));
    EXPECT_EQ(GoodsListManage::getInstance().getGoodsNumByTypeId(kGoldStone), 0);
}

// The bag has no purple stone, so the panel shows the place of one to be bought instead of an
// owned one.
TEST_F(PerforateTest, WithAutoBuyAPurplePieceWithoutItsStoneAsksToBuyIt) {
    player.tapText("材料不足时自动购买");
    player.tap("candidates/" + std::to_string(purple.id));
    EXPECT_FALSE(screen.has("perforatePanel/buildgoodImage1"));
    EXPECT_TRUE(screen.has("perforatePanel/BuildImageAuto1"));
    player.tapText("开孔");
    EXPECT_TRUE(screen.shows("确定购买 1个 高级打孔石，共消费10元宝"));
    player.tapText("否");
    server.expectNone(15063);
    // One yes is enough here: nothing bound is used, so the price is the only question.
    player.tapText("开孔").tapText("是");
    const auto order = server.expect<CCMD15063>();
    EXPECT_EQ(order.a_id, purple.id);
    EXPECT_EQ(order.b_perforatedStoneId, 0);
    EXPECT_EQ(order.c_stoneTypeId, kPurpleStone);
    EXPECT_EQ(int{order.d_isAuto}, 1);
    // After the refusal the piece stays on the panel.
    order.reply(SCMD15063{.a_state = 7, .b_id = purple.id, .e0_newMoney = 77});
    EXPECT_TRUE(screen.shows("玩家铜钱不足"));
    EXPECT_TRUE(screen.has("perforatePanel/buildgoodImage0"));
}

} // namespace
} // namespace korivan::test
