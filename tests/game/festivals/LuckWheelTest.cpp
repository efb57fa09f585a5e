#include "display/MovieClip.hpp"
#include "game/bag/records.hpp"
#include "game/festivals/KaiFuActivityController.hpp"
#include "game/festivals/events.hpp"
#include "game/festivals/records.hpp"
#include "game/festivals/view/anniversary/LuckWheelView.hpp"
#include "game/shops/events.hpp"
#include "harness/InWorld.hpp"
#include "harness/WithStandIn.hpp"
#include "standin/features/inventory.hpp"

#include <algorithm>

namespace korivan::test {
namespace {

constexpr int kWheelItem = 7001;

class LuckWheel : public InWorld {
protected:
    // Dereferenced unchecked, so the controller must already hold a view when this is called.
    LuckWheelView& wheel() const { return *KaiFuActivityController::getInstance().luckWheel(); }

    // Sends the event alone and expects no request, so that a test can also check that none goes
    // out.
    void use(int typeId) {
        GameDispatcher::getInstance().dispatchEvent(EventName::USE_LUCKWHELL,
                                                    {.goodId = kWheelItem, .goodTypeId = typeId});
    }

    // The result picks the state the wheel opens in. A fresh category wheel has no prize yet,
    // hence the 0, while the anniversary wheel is told its prize on opening, before any spin.
    void open(int typeId, int result, int prize = 0) {
        use(typeId);
        const auto request = server.expect<CCMD30018>();
        EXPECT_EQ(request.a_goodId, kWheelItem);
        EXPECT_EQ(request.b_goodTypeId, typeId);
        request.reply(SCMD30018{
            .a1_goodId = kWheelItem, .a2_goodTypeId = typeId, .b_result = result, .c_goodId = prize});
        advance(50);
    }

    /// Spins, has the server name the prize at once, and waits until the disc rests.
    void spinTo(int prize, int expectedType) {
        player.tap("_centerBtn");
        const auto spin = server.expect<CCMD30019>();
        EXPECT_EQ(spin.c_type, expectedType);
        spin.reply(SCMD30019{.a_goodId = kWheelItem, .d_result = 1, .e_goodId = prize});
        // A fatal failure here returns from this helper only; the calling test runs on.
        ASSERT_TRUE(advanceUntil([this] { return wheel().wheelState() == LuckWheelView::kIdle; }, 20'000));
    }

    // Works on its own copy, so the caller's list keeps its order.
    std::vector<int> sorted(std::vector<int> goods) const {
        std::ranges::sort(goods);
        return goods;
    }
};

TEST_F(LuckWheel, TheCategoryWheelRestsOnTheDrawnPrizeAndTakingItUsesTheItem) {
    open(LuckWheelView::kCategoryWheel, SCMD30018::kFresh);
    EXPECT_TRUE(screen.has("_lingshouBtn"));
    screen.shot("festivals-luckWheelKinds");
    player.tap("_lingshouBtn");
    // Order counts here: 24800 stands at index 3, which is why its stop angle is looked up at
    // index 3 below.
    EXPECT_EQ(wheel().shownGoods(), (std::vector<int>{24401, 24104, 24400, 24800, 24105}));

    spinTo(24800, 4);
    EXPECT_LT(std::abs(wheel().rotationTenths() - LuckWheelView::STOP_ANGLE_LIST[3]), 200);
    screen.shot("festivals-luckWheel");
    player.tap("_centerBtn");
    // The window closes on the tap without waiting for an answer. No reply to 15050 is given, so
    // the success text must stay away.
    EXPECT_FALSE(wheel().isPop());
    EXPECT_EQ(server.expect<CCMD15050>().a_id, kWheelItem);
    EXPECT_FALSE(screen.shows("领取成功"));
}

TEST_F(LuckWheel, TheDiscCruisesOnOddTensAndBrakesOntoItsCell) {
    open(LuckWheelView::kCategoryWheel, SCMD30018::kFresh);
    player.tap("_shenqiBtn");
    player.tap("_centerBtn");
    server.expect<CCMD30019>().reply(SCMD30019{.d_result = 1, .e_goodId = 32028});
    ASSERT_TRUE(advanceUntil([this] { return wheel().wheelState() == LuckWheelView::kCruising; }, 5000));
    // Cruising angles are 100, 300, 500 and so on: 1700 - 100 = 1600, which is 8 times 200. The
    // brake relies on meeting 1700 exactly.
    EXPECT_EQ((wheel().rotationTenths() - 100) % 200, 0);
    ASSERT_TRUE(advanceUntil([this] { return wheel().wheelState() == LuckWheelView::kBraking; }, 5000));
    // Read before more time passes, so this is the angle at which braking is first seen; from
    // there the disc runs on to 0.
    EXPECT_EQ(wheel().rotationTenths(), 1700);
    ASSERT_TRUE(advanceUntil([this] { return wheel().wheelState() == LuckWheelView::kIdle; }, 5000));
    EXPECT_EQ(wheel().rotationTenths(), 0);
}

TEST_F(LuckWheel, TheAnniversaryWheelHidesItsPrizeAmongTheFirstFourOthers) {
    // The other goods are the first four of a list without the prize. 23303 is not among them, so
    // 24000, 21021, 21022 and 21500 stay; when the prize is 21021 itself, it is skipped and 23007
    // moves up.
    struct Case {
        int prize;
        std::vector<int> others;
        std::string name;
    };
    for (const auto& [prize, others, name] :
         std::vector<Case>{{23303, {24000, 21021, 21022, 21500}, "中灵力符"},
                           {21021, {24000, 21022, 21500, 23007}, "蓝色附魔石"}}) {
        open(LuckWheelView::kKorivanWheel, SCMD30018::kFresh, prize);
        std::vector<int> expected = others;
        expected.push_back(prize);
        // Both sides are sorted because the prize's place on the disc is not fixed by this test.
        EXPECT_EQ(sorted(wheel().shownGoods()), sorted(expected));
        spinTo(prize, 6);
        player.tap("_centerBtn");
        // Both rounds get the same reply, yet the toast names different goods, so the name comes
        // from the drawn prize and not from c_typeID. Taking the prize also closes the window,
        // without which the next round's open would get no request.
        server.expect<CCMD15050>().reply(SCMD15050{.a_result = 1, .b_id = kWheelItem, .c_typeID = 28750});
        advance(50);
        EXPECT_TRUE(screen.shows("领取成功"));
        EXPECT_TRUE(screen.shows(name + "   x 1"));
    }
}

TEST_F(LuckWheel, AReopenedWheelOffersItsPrizeAtOnce) {
    open(LuckWheelView::kCategoryWheel, SCMD30018::kSpunNotTaken, 24800);
    EXPECT_TRUE(wheel().isPop());
    // The disc is turned to the prize without a spin, and the first tap on the centre button
    // already takes it.
    EXPECT_EQ(wheel().rotationTenths(), -1440);
    player.tap("_centerBtn");
    server.expect<CCMD15050>();

    open(LuckWheelView::kKorivanWheel, SCMD30018::kSpunNotTaken, 23303);
    player.tap("_centerBtn");
    server.expect<CCMD15050>().reply(SCMD15050{.a_result = 1, .b_id = kWheelItem, .c_typeID = 28750});
    advance(50);
    EXPECT_TRUE(screen.shows("领取成功"));
    EXPECT_FALSE(screen.shows("恭喜您获得"));
}

TEST_F(LuckWheel, AWheelThatCannotEndIsGivenUp) {
    // No cell holds 99999, so there is nothing to rest on and the window does not stay up.
    open(LuckWheelView::kCategoryWheel, SCMD30018::kSpunNotTaken, 99999);
    EXPECT_FALSE(wheel().isPop());

    open(LuckWheelView::kCategoryWheel, SCMD30018::kFresh);
    player.tap("_jingmaiBtn").tap("_centerBtn");
    server.expect<CCMD30019>().reply(SCMD30019{.d_result = 5});
    advance(50);
    EXPECT_TRUE(screen.shows("丫的，乱发数据"));
    EXPECT_FALSE(wheel().isPop());
    EXPECT_EQ(wheel().wheelState(), LuckWheelView::kIdle);

    open(LuckWheelView::kCategoryWheel, SCMD30018::kFresh);
    // The category buttons are back, so the failed spin left nothing behind that blocks a new
    // round.
    EXPECT_TRUE(screen.has("_jingmaiBtn"));
    player.tap("_jingmaiBtn").tap("_centerBtn");
    // 24800 is one of the goods behind _lingshouBtn, but this spin was started from _jingmaiBtn.
    // The wheel closes and no prize is claimed.
    server.expect<CCMD30019>().reply(SCMD30019{.d_result = 1, .e_goodId = 24800});
    advance(1500);
    EXPECT_FALSE(wheel().isPop());
    server.expectNone(15050);
}

TEST_F(LuckWheel, AWheelItemUsedWhileTheWheelIsShownSendsNothing) {
    open(LuckWheelView::kCategoryWheel, SCMD30018::kFresh);
    // Calls use instead of open, since open would insist on a 30018 request.
    use(LuckWheelView::kKorivanWheel);
    server.expectNone(30018);
}

TEST_F(LuckWheel, RefusedOpeningsAreToldAndShowNoWheel) {
    for (const auto& [code, text] : std::vector<std::pair<int, std::string>>{
             {0, "系统错误"}, {2, "物品不存在"}, {4, "点的太快了，先歇会呗"}}) {
        open(LuckWheelView::kCategoryWheel, code);
        EXPECT_TRUE(screen.shows(text));
        EXPECT_FALSE(wheel().isPop());
    }
}

class LuckWheelWithStandIn : public WithStandIn {
protected:
    LuckWheelView& wheel() const { return *KaiFuActivityController::getInstance().luckWheel(); }

    /// The wheel is bought in the mall's hot tab, as a player comes by it.
    void spinAndTake(int typeId, int price) {
        const int gold = role.record.z1_jin;
        GameDispatcher::getInstance().dispatchEvent(
            EventName::BUY_GOOD, {.id = typeId, .num = 1, .mallType = 1, .mallSubType = 1});
        advance(300);
        // Holds only if the role owned none of this type before the purchase.
        ASSERT_EQ(standin::countItems(role, typeId), 1) << "the mall sells it";
        EXPECT_EQ(role.record.z1_jin, gold - price);
        // Takes the last stack in the backpack to be the one just bought. The event needs the id
        // of that stack as well as its type.
        const standin::ItemStack& stack = *role.state<standin::Inventory>().in(BagId::kBackpack).back();
        GameDispatcher::getInstance().dispatchEvent(EventName::USE_LUCKWHELL,
                                                    {.goodId = stack.id, .goodTypeId = typeId});
        advance(300);
        // Only the category wheel asks for a kind of goods before it can be spun.
        if (typeId == LuckWheelView::kCategoryWheel) {
            player.tap("_zhuangbeiBtn");
        }
        player.tap("_centerBtn");
        ASSERT_TRUE(advanceUntil([this] { return wheel().wheelState() == LuckWheelView::kIdle; }, 20'000));
        player.tap("_centerBtn");
        advance(300);
    }
};

TEST_F(LuckWheelWithStandIn, BothWheelsAreSpunToTheirPrizeWhichReachesTheBag) {
    const int before = standin::countItems(role, 21023) + standin::countItems(role, 21801) +
                       standin::countItems(role, 20315) + standin::countItems(role, 28801) +
                       standin::countItems(role, 21617);
    spinAndTake(LuckWheelView::kCategoryWheel, 20);
    EXPECT_EQ(standin::countItems(role, LuckWheelView::kCategoryWheel), 0);
    EXPECT_EQ(standin::countItems(role, 21023) + standin::countItems(role, 21801) +
                  standin::countItems(role, 20315) + standin::countItems(role, 28801) +
                  standin::countItems(role, 21617),
              before + 1);

    spinAndTake(LuckWheelView::kKorivanWheel, 30);
    EXPECT_EQ(standin::countItems(role, LuckWheelView::kKorivanWheel), 0);
    // The prize is not known here, so just the tail that follows any name is checked.
    EXPECT_TRUE(screen.shows("   x 1"));
}

} // namespace
} // namespace korivan::test
