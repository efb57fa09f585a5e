#include "game/festivals/KaiFuActivityController.hpp"
#include "game/festivals/events.hpp"
#include "game/festivals/records.hpp"
#include "game/festivals/view/recharge/RechargeBlessView.hpp"
#include "game/mail/events.hpp"
#include "harness/InWorld.hpp"
#include "harness/WithStandIn.hpp"

namespace korivan::test {
namespace {

class RechargeBless : public InWorld {
protected:
    RechargeBlessView& wheel() const { return *KaiFuActivityController::getInstance().rechargeBlessView(); }

    // A settled value of 1 shows the wheel at rest on step, 0 sets it spinning towards it. The
    // price is that of the next spin, 0 for a free one.
    void show(int settled, int step, int price) {
        wheel().setIsPop(true);
        wheel().initState(settled, step, price);
    }
};

TEST_F(RechargeBless, ASpinRunsTwoSecondsAtLeastAndRestsOnItsBlock) {
    show(0, 16, 20);
    // The centre word follows the price: frame 2 goes with 20, frame 3 with 50.
    EXPECT_EQ(wheel().centreWordFrame(), 2);
    // Just short of the two seconds that a spin lasts at least. A tap during the spin must not
    // bring up the question about the price.
    advance(1900);
    EXPECT_TRUE(wheel().isSpinning());
    player.tap("__centerBtn");
    EXPECT_FALSE(screen.shows("是否花费"));
    ASSERT_TRUE(advanceUntil([this] { return !wheel().isSpinning(); }, 3000));
    EXPECT_EQ(wheel().blockFrame(16), RechargeBlessView::kFinal);
    EXPECT_EQ(wheel().blockFrame(20), RechargeBlessView::kDark);
    screen.shot("festivals-rechargeBless");

    player.tap("__centerBtn");
    EXPECT_TRUE(screen.shows("是否花费20元宝重来1次，您还有3次祈福的机会哦～"));
    player.tapText("是");
    EXPECT_EQ(server.expect<CCMD15098>().a_type, CCMD15098::kSpin);
}

TEST_F(RechargeBless, ASettledBlessingShowsItsBlockAndNoSpinIsLeft) {
    // The price field also carries the mark that no spin is left, and the tap then tells so
    // without asking the server.
    show(1, 20, RechargeBlessView::kNoMoreSpins);
    EXPECT_FALSE(wheel().isSpinning());
    EXPECT_EQ(wheel().blockFrame(20), RechargeBlessView::kFinal);
    player.tap("__centerBtn");
    EXPECT_TRUE(screen.shows("祈福次数已用完"));
    server.expectNone(15098);
}

TEST_F(RechargeBless, TheFreeSpinIsAskedForAndAStepOffTheWheelRunsUntilHidden) {
    show(1, 0, 0);
    player.tap("__centerBtn");
    EXPECT_EQ(server.expect<CCMD15098>().a_type, CCMD15098::kSpin);
    // There is no block 13 to rest on, so the light keeps running well past the usual time until
    // the window is hidden.
    wheel().initState(0, 13, 0);
    advance(5000);
    EXPECT_TRUE(wheel().isSpinning());
    wheel().setIsPop(false);
    EXPECT_FALSE(wheel().isSpinning());
    wheel().setIsPop(true);
    // Time for a leftover spin to show itself after the window returns.
    advance(500);
    EXPECT_FALSE(wheel().isSpinning());
}

TEST_F(RechargeBless, TheRulesOpenAndCloseFromTheirButton) {
    show(1, 12, 50);
    player.tap("__infoBtn");
    EXPECT_TRUE(screen.shows("40级以上的玩家在活动期间可免费祈福一次"));
    screen.shot("festivals-rechargeRules");
    EXPECT_TRUE(wheel().introView()->isPop());
}

TEST_F(RechargeBless, AWindowThatClosesTheOthersTakesTheWheelWithThem) {
    show(1, 12, 50);
    ASSERT_TRUE(screen.has("rechargeBlessView"));
    bus().dispatchEvent(EventName::SHOW_UI_EMAIL);
    advance(300);
    EXPECT_FALSE(screen.has("rechargeBlessView")) << "the mailbox came up under the wheel";
    // The view's own flag has to agree with what is on the stage.
    EXPECT_FALSE(wheel().isPop());
}

class RechargeBlessWithStandIn : public BeforeStandIn {
protected:
    // Set before the role enters the world, so the client starts with them. Level 45 is above the
    // 40 that the rules ask for, and 60 gold pays the 20 spin but leaves 40, too little for the 50
    // one.
    RechargeBlessWithStandIn() {
        role.record.j_level = 45;
        role.record.z1_jin = 60;
    }

    RechargeBlessView& wheel() const { return *KaiFuActivityController::getInstance().rechargeBlessView(); }

    void spinAndWait() {
        player.tap("__centerBtn");
        // Gives the answer time to start the spin; a wheel still at rest would satisfy the wait
        // below at once.
        advance(300);
        ASSERT_TRUE(advanceUntil([this] { return !wheel().isSpinning(); }, 10'000));
    }
};

TEST_F(RechargeBlessWithStandIn, APaidSpinTakesItsGoldAndOneThatCannotBePaidIsRefusedAndTold) {
    enterWorld();
    advance(2000);
    GameDispatcher::getInstance().dispatchEvent(EventName::ENTRANCE_RECHARGEBLESS);
    advance(300);
    ASSERT_TRUE(wheel().isPop());
    spinAndWait();
    EXPECT_EQ(role.record.z1_jin, 60) << "the first spin is free";

    player.tap("__centerBtn");
    ASSERT_TRUE(screen.shows("是否花费20元宝重来1次，您还有3次祈福的机会哦～"));
    player.tapText("是");
    advance(300);
    ASSERT_TRUE(advanceUntil([this] { return !wheel().isSpinning(); }, 10'000));
    EXPECT_EQ(role.record.z1_jin, 40);

    player.tap("__centerBtn");
    ASSERT_TRUE(screen.shows("50元宝"));
    player.tapText("是");
    advance(300);
    EXPECT_TRUE(screen.shows("元宝不足"));
    EXPECT_EQ(role.record.z1_jin, 40);
    EXPECT_FALSE(wheel().isSpinning()) << "a refused spin turns nothing";
    // The refusal must not move the price on to a later step.
    EXPECT_EQ(wheel().centreWordFrame(), 3) << "the 50 spin is still the next one";
}

} // namespace
} // namespace korivan::test
