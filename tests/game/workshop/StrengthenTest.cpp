// Strengthening a piece in the forging window, against a scripted server and against the stand-in.

#include "core/GameDispatcher.hpp"
#include "game/items/GoodsListManage.hpp"
#include "game/role/RoleManager.hpp"
#include "game/role/ownRole.hpp"
#include "game/shops/events.hpp"
#include "game/workshop/BuildController.hpp"
#include "game/workshop/BuildModel.hpp"
#include "game/workshop/events.hpp"
#include "game/workshop/records.hpp"
#include "game/workshop/view/BaseBuild.hpp"
#include "game/workshop/view/BuildView.hpp"
#include "harness/Heard.hpp"
#include "harness/InWorld.hpp"
#include "harness/WithStandIn.hpp"
#include "harness/items.hpp"
#include "standin/features/inventory.hpp"
#include "ui/widgets/CustomButton.hpp"

#include <algorithm>

namespace korivan::test {
namespace {

// Fixture in which the test plays the server. Requests are read back with expect, and the answers
// are written out by hand, so level, copper and result state are whatever the test puts into the
// reply.
class StrengthenTest : public InWorld {
protected:
    void SetUp() override {
        InWorld::SetUp();
        stockBag(server, {sword, stones, luckyCharms, smallCharm, protection});
        // Drops the traffic of entering the world and stocking the bag, so that a later expect or
        // expectNone speaks of the test's own taps.
        server.clear();
    }

    // Leaves the forging window open with the bag as the source of candidates. The closing clear
    // also discards the requests sent by opening the window, so a test that wants to check those
    // cannot use this helper.
    void openOnTheBag() {
        player.tap("UI_people");
        advance(400);
        player.tap("__btn_buildView");
        player.tapText("背包");
        server.clear();
    }
    // Placing a piece sends a 15006 query for it. The check sits in the helper, so each test that
    // places the sword also proves that the query names the right item.
    void placeSword() {
        player.tap("candidates/" + std::to_string(sword.id));
        EXPECT_EQ(server.expect<CCMD15006>().a_goodsId, sword.id);
    }
    // Looks the button up afresh through the window's shown panel. Both pointers are followed
    // unchecked, so call it only once the window is open and a panel is showing.
    static CustomButton& strengthenButton() {
        return *BuildController::getInstance().existingBuildView()->shownPanel()->child<CustomButton>(
            "btnSynthesis");
    }

    const SampleItem sword{.id = 801, .typeId = SampleGoods::kIronSword, .strengthen = 4};
    // Has a bind value that the other samples leave at their default. The first press of the
    // button in the test below meets a question about binding before any request goes out.
    const SampleItem stones{.id = 802, .typeId = 21101, .count = 3, .bind = 2};
    const SampleItem luckyCharms{.id = 803, .typeId = 20306, .count = 2};
    const SampleItem smallCharm{.id = 804, .typeId = 20300, .count = 1};
    const SampleItem protection{.id = 805, .typeId = 20500, .count = 1};
};

TEST_F(StrengthenTest, APiecePicksItsStoneAndCharmsRaiseTheRateOfTheRequest) {
    openOnTheBag();
    placeSword();
    // No stone has been tapped, yet fee and rate are already there: placing the sword at level 4
    // puts the matching stone from the bag beside it.
    EXPECT_TRUE(screen.showsExactly("25,000"));
    EXPECT_TRUE(screen.showsExactly("40%"));
    // Each tap places one charm of the stack. Two of them lift the rate from 40% to 76%, and the
    // single small charm then adds 5 points to make 81%.
    player.tap("materials/" + std::to_string(luckyCharms.id))
        .tap("materials/" + std::to_string(luckyCharms.id));
    EXPECT_TRUE(screen.showsExactly("76%"));
    player.tap("materials/" + std::to_string(smallCharm.id));
    EXPECT_TRUE(screen.showsExactly("81%"));
    player.tap("materials/" + std::to_string(protection.id));
    // Answers the query of placeSword only now, so the rates above are reached without any details
    // from the server.
    server.push(15006, SCMD15006{.a_id = sword.id, .b_typeID = sword.typeId, .l0_strengthen = 10});
    screen.shot("workshop-strengthen", {800, 480});
    screen.shot("workshop-strengthen-large", {1920, 1080});

    player.tapText("强化");
    EXPECT_TRUE(screen.shows("当前物品未被绑定"));
    // Declining must have no effect: no 15062 leaves the client, and the button stays enabled for
    // another try.
    player.tapText("否");
    server.expectNone(15062);
    EXPECT_TRUE(strengthenButton().enabled());
    player.tapText("强化").tapText("是");
    const auto order = server.expect<CCMD15062>();
    EXPECT_EQ(order.a_gId, sword.id);
    EXPECT_EQ(order.b_strengthenStoneId, stones.id);
    // Charms travel as pairs of item id and count, in the order in which they were placed. The
    // third pair stays at zero because two kinds were used.
    EXPECT_EQ(std::pair(order.c0_luckyStoneId1, int{order.c1_luckyStoneNum1}), std::pair(luckyCharms.id, 2));
    EXPECT_EQ(std::pair(order.d0_luckyStoneId2, int{order.d1_luckyStoneNum2}), std::pair(smallCharm.id, 1));
    EXPECT_EQ(std::pair(order.e0_luckyStoneId3, int{order.f1_luckyStoneNum4}), std::pair(0, 0));
    EXPECT_EQ(order.g_luckyCharm, protection.id);
    // The stone's template goes along even when a stone from the bag is used. What tells this case
    // from automatic buying is the item id above together with the zero flag below.
    EXPECT_EQ(order.h0_typeId, 21101);
    EXPECT_EQ(int{order.h1_isAuto}, 0);
    // The button is locked while the answer is outstanding, which keeps a second press from
    // sending the order twice. Either kind of answer below must unlock it.
    EXPECT_FALSE(strengthenButton().enabled());

    // A refusal still carries the purse, and the role takes its copper from it. The placed charms
    // stay, so the rate is still 81%, and the piece is not queried again.
    order.reply(SCMD15062{.a_state = 7, .b_id = sword.id, .d0_newMoney = 12, .d1_newBindMoney = 34});
    EXPECT_TRUE(screen.shows("玩家铜钱不足"));
    EXPECT_EQ(RoleManager::getInstance().roleInfo->copper(), 12);
    EXPECT_TRUE(strengthenButton().enabled());
    EXPECT_TRUE(screen.showsExactly("81%"));
    server.expectNone(15000);

    // Nothing has to be placed again after the refusal, but the question about binding is asked
    // anew.
    player.tapText("强化").tapText("是");
    server.expect<CCMD15062>().reply(
        SCMD15062{.a_state = 1, .b_id = sword.id, .c_newLevel = 5, .d0_newMoney = 5});
    EXPECT_TRUE(screen.shows("成功"));
    // After a success the client asks for the piece again, which the refusal above did not make it
    // do.
    EXPECT_EQ(server.expect<CCMD15000>().a_id, sword.id);
    // The test sends no bag update, so the client itself takes off what the order used: 3 - 1 = 2
    // stones, 2 - 2 = 0 lucky charms and 1 - 1 = 0 protections.
    EXPECT_EQ(GoodsListManage::getInstance().getGoodsNumByTypeId(21101), 2);
    EXPECT_EQ(GoodsListManage::getInstance().getGoodsNumByTypeId(20306), 0);
    EXPECT_EQ(GoodsListManage::getInstance().getGoodsNumByTypeId(20500), 0);
    EXPECT_TRUE(screen.shows("+5"));
}

// Walks through the refusals from an empty panel to one with a piece but no stone. They are
// settled in the client, so the one expectNone at the end covers both presses of the button.
TEST_F(StrengthenTest, CharmsAreRefusedWithoutAStoneOrBeyondTheirStage) {
    openOnTheBag();
    player.tap("materials/" + std::to_string(luckyCharms.id));
    EXPECT_TRUE(screen.shows("先放入装备及强化石"));
    player.tap("materials/" + std::to_string(stones.id));
    EXPECT_TRUE(screen.shows("请先选择装备"));
    player.tapText("强化");
    EXPECT_TRUE(screen.shows("请选择装备！"));
    placeSword();
    // Placing the sword has brought its stone along; tapping the stone's slot takes it out again.
    // The rate drops to 0%, and charms are refused with the same words as on the empty panel.
    player.tap("buildgoodImage1");
    EXPECT_TRUE(screen.showsExactly("0%"));
    player.tap("materials/" + std::to_string(luckyCharms.id));
    EXPECT_TRUE(screen.shows("先放入装备及强化石"));
    player.tapText("强化");
    EXPECT_TRUE(screen.shows("请选择石头！"));
    server.expectNone(15062);
}

TEST_F(StrengthenTest, WithAutoBuyTheRequestNamesTheStoneToBuy) {
    // Replaces the bag of the setup with the sword alone, so that no stone can be found for it.
    stockBag(server, {sword});
    openOnTheBag();
    player.tapText("材料不足时自动购买");
    placeSword();
    // With no stone in the bag, the slot shows a picture of the one to be bought, and the fee is
    // the same 25,000 as with a stone at hand.
    EXPECT_TRUE(screen.has("BuildImageAuto1"));
    EXPECT_TRUE(screen.showsExactly("25,000"));
    player.tapText("强化");
    EXPECT_TRUE(screen.shows("确定购买 1个 中级武器灵石，共消费10元宝"));
    // 否 buys nothing and leaves the button to press again.
    player.tapText("否");
    server.expectNone(15062);
    player.tapText("强化");
    EXPECT_TRUE(screen.shows("确定购买 1个 中级武器灵石，共消费10元宝"));
    player.tapText("是");
    const auto order = server.expect<CCMD15062>();
    // A stone that is yet to be bought has no item id. The request sends 0 for it, names the
    // template instead and sets the automatic flag.
    EXPECT_EQ(order.b_strengthenStoneId, 0);
    EXPECT_EQ(order.h0_typeId, 21101);
    EXPECT_EQ(int{order.h1_isAuto}, 1);
    // The model is a singleton that outlives this window, so the tick is taken back here.
    BuildModel::getInstance().setAutoBuyRune(false);
}

class StrengthenWithStandIn : public BeforeStandIn {
protected:
    void SetUp() override {
        role.record.j_level = 30;
        role.record.z3_tong = 100'000;
        role.record.z1_jin = 1000;
        standin::giveItems(role, SampleGoods::kIronSword);
        standin::giveItems(role, 21100, 2);
        enterWorld();
    }
    // Searches the server's own inventory on each call, so checks made through it see what was
    // really stored and not what the client displays. A missing sword throws and so fails the
    // test.
    standin::ItemStack& piece() {
        for (standin::ItemStack* stack : role.state<standin::Inventory>().in(BagId::kBackpack)) {
            if (stack->typeId == SampleGoods::kIronSword) {
                return *stack;
            }
        }
        throw std::runtime_error("no sword");
    }
};

TEST_F(StrengthenWithStandIn, ASureFirstStepStrengthensAndThenCopperRunsOut) {
    player.tap("UI_people");
    advance(400);
    player.tap("__btn_buildView");
    advance(300);
    player.tapText("背包");
    player.tap("candidates/" + std::to_string(piece().id));
    advance(300);
    EXPECT_TRUE(screen.showsExactly("4,000"));
    // At 100% the outcome does not hang on chance, which lets the test demand a success.
    EXPECT_TRUE(screen.showsExactly("100%"));
    player.tapText("强化");
    advance(500);
    EXPECT_TRUE(screen.shows("成功"));
    EXPECT_EQ(piece().strengthen, 1);
    EXPECT_EQ(standin::countItems(role, 21100), 1);
    EXPECT_TRUE(screen.shows("+1"));
    // The piece stays in place after the success, and the panel already shows the higher fee of
    // the second step.
    EXPECT_TRUE(screen.showsExactly("6,000"));
    screen.shot("workshop-strengthen-standin");

    // Both copper fields are emptied, since either could otherwise pay. The refusal that follows
    // must use up nothing: level 1 and one stone remain.
    role.record.z3_tong = 0;
    role.record.z3a_lockCopper = 0;
    player.tapText("强化");
    advance(500);
    EXPECT_TRUE(screen.shows("玩家铜钱不足"));
    EXPECT_EQ(piece().strengthen, 1);
    EXPECT_EQ(standin::countItems(role, 21100), 1);

    player.tapText("购买道具");
    advance(300);
    screen.shot("workshop-strengthen-buy");
    // The listener has to exist before the purchase is confirmed, or the event would pass unheard.
    Heard purchases(GameDispatcher::getInstance(), EventName::BUY_GOOD);
    player.tapLink("buy");
    EXPECT_TRUE(screen.shows("确定购买 1个"));
    EXPECT_TRUE(screen.shows("共消费10元宝"));
    player.tapText("是");
    // Stops the test when nothing was heard, because the next line reads the last event.
    ASSERT_EQ(purchases.count(), 1);
    EXPECT_EQ(purchases.last().num, 1);
}

/// The mounts of the mount list stay among the player's items, so the workshop's bag lists them and
/// strengthens one that the role does not ride.
class MountStrengthenWithStandIn : public BeforeStandIn {};

TEST_F(MountStrengthenWithStandIn, AMountOfTheMountListIsStrengthenedLikeABagPiece) {
    role.record.j_level = 30;
    role.record.z3_tong = 100'000;
    standin::giveItems(role, SampleGoods::kHorse);
    standin::giveItems(role, 21100);
    const auto stacks = role.state<standin::Inventory>().in(BagId::kBackpack);
    // The projection compares the typeId of the pointed-to stacks. The first star gives the
    // pointer and the second the stack itself, so the reference changes the stored mount and not a
    // copy.
    standin::ItemStack& mount = **std::ranges::find(stacks, SampleGoods::kHorse, &standin::ItemStack::typeId);
    // Items are given into the backpack, so the mount is moved to the stable afterwards, and
    // before enterWorld so that the client loads it from there.
    mount.bag = standin::kStable;
    enterWorld();
    player.tap("UI_people");
    advance(400);
    player.tap("__btn_buildView");
    advance(300);
    player.tapText("背包");
    player.tap("candidates/" + std::to_string(mount.id));
    advance(300);
    player.tapText("强化");
    advance(500);
    EXPECT_TRUE(screen.shows("成功"));
    EXPECT_EQ(mount.strengthen, 1);
}

} // namespace
} // namespace korivan::test
