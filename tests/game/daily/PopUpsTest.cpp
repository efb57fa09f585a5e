/*
 * Raises the quick-buy window and the option chooser, from a direct call or from a pushed server
 * reply, and drives them by taps. The buying tests share one offer of a single item at 68, so an
 * expected cost is the amount times 68. A purchase is checked as the event on the bus, a choice as
 * the index handed to the callback.
 */
#include "core/GameDispatcher.hpp"
#include "game/daily/quickBuy.hpp"
#include "game/daily/view/BuyAlert.hpp"
#include "game/daily/view/BuyAlertItemView.hpp"
#include "game/shops/events.hpp"
#include "game/shops/records.hpp"
#include "harness/Heard.hpp"
#include "harness/InWorld.hpp"
#include "ui/windows/ChooseAlert.hpp"

namespace korivan::test {
namespace {

class QuickBuy : public InWorld {
protected:
    void offer() {
        quickBuy({.info = "请您购买时装制作图：",
                  .buyArr = {{.goodsId = 28404, .goodsName = "时装制作图", .goodsPrice = 68}}});
    }
};

TEST_F(QuickBuy, TheAmountStaysWithinItsRangeAndPricesTheCostLine) {
    offer();
    EXPECT_TRUE(screen.showsExactly("1个时装制作图花费68元宝"));
    // The amount starts at 1, its lower bound, so this tap must change nothing.
    player.tap("buyAlert/less");
    EXPECT_TRUE(screen.showsExactly("1个时装制作图花费68元宝"));
    player.tap("buyAlert/more").tap("buyAlert/more");
    EXPECT_TRUE(screen.showsExactly("3个时装制作图花费204元宝"));
    screen.shot("daily-quickbuy");
    screen.shot("daily-quickbuy-large", {1920, 1080});

    // The result is cut after the tap, not before it: 5000 less one is 4999, which becomes 999,
    // and 999 x 68 = 67932. Cutting first would leave 998.
    player.fill("buyAlert/amount", "5000");
    player.tap("buyAlert/less");
    EXPECT_TRUE(screen.showsExactly("999个时装制作图花费67932元宝"));
}

TEST_F(QuickBuy, ABuyIsConfirmedFirstAndThenClosesTheWindow) {
    Heard purchases(bus(), EventName::BUY_GOOD);
    offer();
    player.tap("buyAlert/more").tap("buyAlert/buy");
    EXPECT_TRUE(screen.shows("您确定购买2个时装制作图花费136元宝?"));
    player.tapText("取消");
    EXPECT_EQ(purchases.count(), 0);
    EXPECT_TRUE(screen.has("buyAlert"));

    // No further tap on more: the amount of 2 has to survive the cancelled confirmation.
    player.tap("buyAlert/buy").tapText("确定");
    ASSERT_EQ(purchases.count(), 1);
    EXPECT_EQ(purchases.last().id, 28404);
    EXPECT_EQ(purchases.last().num, 2);
    EXPECT_EQ(purchases.last().mallType, 1);
    EXPECT_FALSE(BuyAlert::getInstance().isPop());
}

TEST_F(QuickBuy, AMallPurchaseThatLacksFashionDrawingsOffersThem) {
    // The reply alone must raise the offer; no tap precedes it.
    server.push(15020, SCMD15020{.a_result = 11, .d_shopID = SCMD15020::kMall});
    EXPECT_TRUE(screen.shows("时装制作图数量不足，无法购买此物品。"));
    EXPECT_TRUE(screen.showsExactly("1个时装制作图花费68元宝"));
}

TEST_F(QuickBuy, TwoOffersStandOneUnderTheOtherInAWindowOfOneSize) {
    quickBuy({.info = "请购买：",
              .buyArr = {{.goodsId = 28836, .goodsName = "甲", .goodsPrice = 29},
                         {.goodsId = 28837, .goodsName = "乙", .goodsPrice = 49, .mallSmallType = 1}}});
    const auto& rows = BuyAlert::getInstance().rows();
    ASSERT_EQ(rows.size(), 2U);
    EXPECT_EQ(rows[1]->y() - rows[0]->y(), 55);
}

class Choice : public InWorld {};

TEST_F(Choice, ThreeOptionsStartWithTheThirdTickedAndATapMovesTheTick) {
    std::vector<int> answers;
    const auto answer = make<Object>();
    ChooseAlert::show({.info = "选一个", .chooseArr = {{"甲", 1}, {"乙", 2}, {"丙", 3}}}, "提示",
                      {answer, [&answers](int index) { answers.push_back(index); }});
    screen.shot("daily-choice");
    // Confirms the initial tick. The callback gets the zero-based position, 2 for 丙, not the 3
    // paired with its label.
    player.tapText("确 定");
    ChooseAlert::show({.info = "选一个", .chooseArr = {{"甲", 1}, {"乙", 2}}}, "提示",
                      {answer, [&answers](int index) { answers.push_back(index); }});
    // With two options nothing is ticked at first, so confirming reports -1.
    player.tapText("确 定");
    ChooseAlert::show({.info = "选一个", .chooseArr = {{"甲", 1}, {"乙", 2}}}, "提示",
                      {answer, [&answers](int index) { answers.push_back(index); }});
    // The second tap takes the tick from 乙, and one answer comes back: 0.
    player.tapText("乙").tapText("甲").tapText("确 定");
    EXPECT_EQ(answers, (std::vector<int>{2, -1, 0}));
}

} // namespace
} // namespace korivan::test
