#include "core/GameDispatcher.hpp"
#include "game/bag/events.hpp"
#include "game/items/GoodsListManage.hpp"
#include "game/role/RoleManager.hpp"
#include "game/shops/VIPSystemController.hpp"
#include "game/shops/events.hpp"
#include "game/shops/view/BattlegroundShopView.hpp"
#include "harness/Heard.hpp"
#include "harness/WithStandIn.hpp"
#include "harness/items.hpp"
#include "standin/features/inventory.hpp"
#include "standin/features/role.hpp"
#include "ui/AssetManagement.hpp"
#include "ui/windows/PopManage.hpp"

#include <limits>

namespace korivan::test {
namespace {

/// A role of level 36 with ingots, in the city.
class VipTest : public WithStandIn {
protected:
    VipTest() {
        role.record.j_level = 36;
        role.record.z1_jin = 500;
        role.record.a_mapId = 300;
        role.record.b_x = 16;
        role.record.c_y = 33;
    }

    void becomeVip(int level, int seconds) {
        role.record.zp1_vipLevel = level;
        role.record.zp2_vipRemainTime = standIn.seconds() + seconds;
        standin::sendRecord(role);
        settle();
    }
};

TEST_F(VipTest, APlayerWithoutVipIsGreetedAsNoMemberAndBuysAMonthCardThatIsUsedAtOnce) {
    advance(600);
    bus().dispatchEvent(EventName::SHOW_UI_VIPDETAIL);
    settle();
    EXPECT_TRUE(screen.within("vipWindow/welcome")
                    .shows("欢迎您！云无涯\n您还不是会员\n开服后前三天成为VIP可获得精美VIP礼包奖励"));
    player.tapText("VIP周卡");
    EXPECT_TRUE(screen.within("vipWindow/details").shows("VIP周卡"));
    player.tap("vipWindow/vipButton");
    settle();
    ASSERT_TRUE(screen.has("vipFastBuyWindow"));
    screen.shot("vip-fast-buy", {800, 480});
    player.within("vipFastBuyWindow/good28600").tap("buy");
    EXPECT_TRUE(screen.shows("确定购买 1个 VIP月卡，共消费300元宝"));
    player.tapText("是");
    settle();
    EXPECT_TRUE(screen.shows("购买成功！"));
    EXPECT_EQ(role.record.z1_jin, 200);
    // The first yes paid 300 of the 500 yuanbao; this second one agrees to use the card, and rank
    // 1 follows from it.
    player.tapText("是");
    settle();
    EXPECT_EQ(role.record.zp1_vipLevel, 1);
}

TEST_F(VipTest, AMonthCardShowsTheTeleportsLeftAndTheHalfYearCardNeedsNone) {
    becomeVip(1, 3600);
    bus().dispatchEvent(EventName::SHOW_UI_VIPDETAIL);
    settle();
    EXPECT_TRUE(screen.within("vipWindow/welcome")
                    .shows("欢迎您！云无涯\n您当前是VIP会员\n您今天的免费传送剩余20次"));
    EXPECT_TRUE(screen.within("vipWindow/vipButton").shows("更换VIP"));
    screen.shot("vip", {800, 480});

    // Clears the first window, so that the next greeting is read from one opened under the new
    // rank.
    PopManage::getInstance().removeAllContainer();
    becomeVip(3, 3600);
    bus().dispatchEvent(EventName::SHOW_UI_VIPDETAIL);
    settle();
    EXPECT_TRUE(screen.within("vipWindow/welcome")
                    .shows("欢迎您！云无涯\n您当前是VIP会员\n您可以无限次使用免费传送。"));
}

TEST_F(VipTest, AnExpiredStatusOffersTheCardsAgain) {
    becomeVip(1, 2);
    advance(3000);
    settle();
    ASSERT_TRUE(screen.has("vipOverWindow"));
    EXPECT_TRUE(screen.shows("尊敬的VIP会员云无涯"));
    screen.shot("vip-over", {800, 480});
    player.tapText("成为周卡VIP");
    EXPECT_TRUE(screen.shows("确定购买 1 个 VIP周卡，共消费100元宝"));
    player.tapText("是");
    settle();
    // The card may still be in the bag or may have been used already. Each case adds up to 1, so
    // the check fails when the card is lost or counted twice.
    EXPECT_EQ(standin::countItems(role, 28603) + (role.record.zp1_vipLevel > 0 ? 1 : 0), 1);
    EXPECT_EQ(role.record.z1_jin, 400);
    EXPECT_TRUE(screen.has("vipOverWindow"));
}

TEST_F(VipTest, TheCardsOfADayAndAWeekMakeAVipOfTheirOwnRankFromTheBag) {
    struct Case {
        int card;
        int level;
        const char* question;
    };
    // The order of the rows matters: the week card comes last, for the refusal after the loop
    // needs its rank in force. Within the loop the rank is cleared first, so the card before it
    // cannot stand in the way.
    for (const Case& each : {Case{28604, 5, "确定使用VIP1天卡?"}, Case{28603, 4, "确定使用VIP周卡?"}}) {
        SCOPED_TRACE(each.card);
        becomeVip(0, 0);
        standin::giveItems(role, each.card);
        advance(600);
        bus().dispatchEvent(EventName::SHOW_UI_BAG, BagOpening::Show);
        settle();
        // An item in the bag is tapped by its own id, not its type, so the id is looked up after
        // the gift has reached the client.
        const SampleItem card{.id = GoodsListManage::getInstance().getGoodsByType(each.card)->id};
        player.tapItem(card).tapText("使用道具");
        EXPECT_TRUE(screen.shows(each.question));
        player.tapText("是");
        settle();
        EXPECT_FALSE(screen.shows("物品不可直接使用"));
        EXPECT_EQ(role.record.zp1_vipLevel, each.level);
        EXPECT_EQ(standin::countItems(role, each.card), 0);
        EXPECT_EQ(RoleManager::getInstance().roleInfo->vipVo().vipLevel, each.level);
        PopManage::getInstance().removeAllContainer();
        advance(5000);
    }
    // A week's VIP is above the day card.
    standin::giveItems(role, 28604);
    advance(600);
    bus().dispatchEvent(EventName::SHOW_UI_BAG, BagOpening::Show);
    settle();
    // The week's rank is 4 and the day's is 5, yet the week stands higher: ranks cannot be
    // compared by size.
    player.tapItem({.id = GoodsListManage::getInstance().getGoodsByType(28604)->id}).tapText("使用道具");
    EXPECT_TRUE(screen.shows("您已经是更高级的VIP，不用更换！"));
}

TEST_F(VipTest, TheTrialCountsDownAndClosesWhenItEnds) {
    // 3725 seconds are 1 hour, 2 minutes and 5 seconds.
    becomeVip(6, 3725);
    VIPSystemController::getInstance().toggleTrialWindow();
    settle();
    EXPECT_TRUE(screen.within("vipTrialWindow/timeLeft")
                    .shows("尊贵的黄金VIP会员：云无涯\n您的VIP剩余时间为：01:02:05"));
    screen.shot("vip-trial", {800, 480});
    advance(1000);
    EXPECT_TRUE(screen.within("vipTrialWindow/timeLeft")
                    .shows("尊贵的黄金VIP会员：云无涯\n您的VIP剩余时间为：01:02:04"));
    becomeVip(0, 0);
    EXPECT_FALSE(screen.has("vipTrialWindow"));
}

TEST_F(VipTest, ATrialWhoseEndLiesFarInThePastShowsNoTimeLeft) {
    role.record.zp1_vipLevel = 6;
    // Written without becomeVip, which would add the clock. Taking a positive clock time from the
    // smallest Int32 does not fit 32 bits, and a wrapped result would read as a long time left.
    role.record.zp2_vipRemainTime = std::numeric_limits<Int32>::min();
    standin::sendRecord(role);
    settle();
    VIPSystemController::getInstance().toggleTrialWindow();
    settle();
    EXPECT_TRUE(screen.within("vipTrialWindow/timeLeft").shows("您的VIP剩余时间为：00:00:00"));
}

TEST_F(VipTest, TheSealStonesAreSoldSideBySide) {
    advance(600);
    VIPSystemController::getInstance().showSealFastBuy();
    settle();
    ASSERT_TRUE(screen.has("sealFastBuyWindow"));
    player.within("sealFastBuyWindow/good24121").tap("buy");
    EXPECT_TRUE(screen.shows("确定购买 1个 二级封印石，共消费20元宝"));
    player.tapText("是");
    settle();
    EXPECT_EQ(standin::countItems(role, 24121), 1);
    screen.shot("seal-fast-buy", {800, 480});
}

TEST_F(VipTest, TheMeritShopShowsTheMeritAtOnceAndBuysTheChosenCount) {
    // Set before the view exists, so no later change event can tell it the merit; it has to read
    // the value itself.
    RoleManager::getInstance().roleInfo->setGongxun(120);
    Heard<PointPurchase> bought(bus(), EventName::BATTLEGROUND_BUY);
    const auto shop = makeScaled<BattlegroundShopView>();
    const auto& store = GoodsListManage::getInstance();
    shop->updateItems({store.getBasicGood(23001), store.getBasicGood(21102)});
    shop->setIsPop(true);
    settle();
    EXPECT_TRUE(screen.within("battlegroundShopWindow/points").shows("120"));
    player.within("battlegroundShopWindow/大还丹").tap("plus").tap("buy");
    ASSERT_EQ(bought.count(), 1);
    EXPECT_EQ(bought.last().id, 23001);
    EXPECT_EQ(bought.last().total, 2);
    screen.shot("merit-shop", {800, 480});
}

} // namespace
} // namespace korivan::test
