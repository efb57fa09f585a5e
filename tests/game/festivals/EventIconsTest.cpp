#include "display/MovieClip.hpp"
#include "game/crossserver/ServerGymkManager.hpp"
#include "game/festivals/KaiFuActivityController.hpp"
#include "game/festivals/events.hpp"
#include "game/festivals/records.hpp"
#include "game/festivals/view/ActivityView.hpp"
#include "game/festivals/view/RechargeBlessIcon.hpp"
#include "game/festivals/view/recharge/RechargeBlessView.hpp"
#include "game/session/MainController.hpp"
#include "harness/InWorld.hpp"
#include "harness/WithStandIn.hpp"

namespace korivan::test {
namespace {

// In seconds, the unit of the begin and end times, whereas advance() takes milliseconds.
constexpr int kDay = 86'400;

// The activity state is fixed at 1, so the tests vary just the type and the period.
SCMD30087Node entry(int type, int begin, int end) {
    return {.a_type = type, .b_activityState = 1, .c_beginTime = begin, .d_endTime = end};
}

class EventIcons : public InWorld {
protected:
    // Periods are built around the client's own login time, so no test depends on a calendar date.
    int now() const { return MainController::getInstance().loginTime(); }
    KaiFuActivityController& events() const { return KaiFuActivityController::getInstance(); }

    // The 100 ms let the client handle the list before a test looks at the screen, and are too
    // short to move a countdown by a visible second.
    void pushEvents(std::vector<SCMD30087Node> list) {
        server.push(30087, SCMD30087{.a_activityList = std::move(list)});
        advance(100);
    }
};

TEST_F(EventIcons, TheServerOpeningAndLabourDayGiveOneEventIconAndOneGuessingIcon) {
    pushEvents({entry(SCMD30087Node::kKaiFu, now() - kDay, now() + kDay),
                entry(SCMD30087Node::kLabourDay, now(), now() + kDay)});
    EXPECT_EQ(screen.findAll("eventIcon").size(), 1U);
    EXPECT_EQ(screen.findAll("guessingIcon").size(), 1U);
    screen.shot("festivals-eventIcons");

    player.tap("eventIcon");
    // Asserted rather than expected, because the lines below dereference the view.
    ASSERT_TRUE(events().existingActivityView());
    EXPECT_TRUE(events().existingActivityView()->isPop());
    // The icon's tooltip does not stay over the window that the tap opened.
    EXPECT_FALSE(screen.shows("点我查看活动"));
    // Closing hides the window but keeps the view, so the second tap on the icon pops it up again.
    player.tap("activityView/closeBtn");
    EXPECT_FALSE(events().existingActivityView()->isPop());
    player.tap("eventIcon");
    EXPECT_TRUE(events().existingActivityView()->isPop());
    EXPECT_FALSE(screen.shows("点我查看活动"));
}

TEST_F(EventIcons, ASecondListReplacesTheEventIconButNotTheGuessingIcon) {
    pushEvents({entry(SCMD30087Node::kLabourDay, now(), now() + kDay)});
    // Both references are taken before the second push, because afterwards the controller hands
    // out the replacement event icon.
    const Ref<MovieClip> first = events().eventIcon();
    const Ref<MovieClip> guessing = events().guessingIcon();
    pushEvents({entry(SCMD30087Node::kLabourDay, now(), now() + kDay)});
    EXPECT_NE(events().eventIcon(), first);
    EXPECT_EQ(events().guessingIcon(), guessing);
    EXPECT_EQ(screen.findAll("eventIcon").size(), 1U);
    EXPECT_EQ(screen.findAll("guessingIcon").size(), 1U);
}

TEST_F(EventIcons, AnEmptyListChangesNothing) {
    pushEvents({entry(SCMD30087Node::kMarch, now(), now() + kDay)});
    const Ref<MovieClip> icon = events().eventIcon();
    // An empty list does not mean that the events are over: the same icon object stays, and it
    // takes DISAPPEAR_ACTIVITY_ICON to remove it.
    pushEvents({});
    EXPECT_EQ(events().eventIcon(), icon);
    EXPECT_TRUE(screen.has("eventIcon"));
}

TEST_F(EventIcons, TheCrossServerShieldKeepsTheWindowShut) {
    pushEvents({entry(SCMD30087Node::kMarch, now(), now() + kDay)});
    // Set after the icon has appeared, so it is the tap that meets the shield. The view already
    // exists by then and merely stays unpopped.
    ServerGymkManager::getInstance().state = ServerGymkManager::kInLeague;
    player.tap("eventIcon");
    EXPECT_TRUE(screen.shows("跨服活动不能使用该功能"));
    EXPECT_FALSE(events().existingActivityView()->isPop());
}

TEST_F(EventIcons, TheEndOfTheEventsTakesTheIconAway) {
    pushEvents({entry(SCMD30087Node::kMarch, now(), now() + kDay)});
    GameDispatcher::getInstance().dispatchEvent(EventName::DISAPPEAR_ACTIVITY_ICON);
    EXPECT_FALSE(screen.has("eventIcon"));
    // The controller still holds its icon after taking it off the screen, so holding one does not
    // prove that it is visible.
    EXPECT_TRUE(events().eventIcon());
}

TEST_F(EventIcons, TheRechargeBlessingGetsItsCountdownIconAndNoWindow) {
    // An end 100 seconds away reads 00:01:40. Ten seconds later it reads 00:01:30, and a further
    // 95 seconds pass the end, which removes the icon.
    pushEvents({entry(SCMD30087Node::kRechargeBless, now() - kDay, now() + 100)});
    EXPECT_FALSE(events().existingActivityView());
    EXPECT_FALSE(screen.has("eventIcon"));
    EXPECT_TRUE(screen.shows("离结束仅剩：00:01:40"));
    advance(10'000);
    EXPECT_TRUE(screen.shows("离结束仅剩：00:01:30"));
    screen.shot("festivals-rechargeBlessIcon");

    player.tap("rechargeBlessIcon");
    EXPECT_TRUE(screen.shows("40级以上方可祈福"));
    // The level is checked before anything is sent, so the refused tap leaves no 15098 request
    // behind.
    server.expectNone(15098);
    advance(95'000);
    EXPECT_FALSE(screen.has("rechargeBlessIcon"));
}

TEST_F(EventIcons, ARechargeBlessingThatHasEndedShowsNoTime) {
    pushEvents({entry(SCMD30087Node::kRechargeBless, now() - kDay, now() - 1)});
    EXPECT_FALSE(screen.shows("离结束仅剩"));
}

class EventIconsAtForty : public EventIcons {
protected:
    // A fixture's constructor runs before SetUp and the test body, so the level is in place before
    // any event is pushed.
    EventIconsAtForty() { role.j_level = 40; }
};

TEST_F(EventIconsAtForty, TheRechargeBlessingIconEntersTheBlessingWhoseStateOpensTheWheel) {
    pushEvents({entry(SCMD30087Node::kRechargeBless, now() - kDay, now() + kDay)});
    player.tap("rechargeBlessIcon");
    // Result 2 is a refusal and leaves the wheel closed; the next attempt gets result 1, which
    // opens it.
    server.expect<CCMD15098>().reply(SCMD15098{.a_type = CCMD15098::kEnter, .b_result = 2});
    advance(50);
    EXPECT_FALSE(screen.has("rechargeBlessView")) << "a refusal opens nothing";

    player.tap("rechargeBlessIcon");
    EXPECT_EQ(server.expect<CCMD15098>().a_type, CCMD15098::kEnter);
    // This first entry names the multiple 10 but carries no d_goldNum, and block 10 stays dark
    // with the centre word on frame 1.
    server.push(15098, SCMD15098{.a_type = CCMD15098::kEnter, .b_result = 1, .c_MutipleNum = 10});
    advance(50);
    const RechargeBlessView& wheel = *events().rechargeBlessView();
    ASSERT_TRUE(screen.has("rechargeBlessView"));
    EXPECT_FALSE(wheel.isSpinning());
    EXPECT_EQ(wheel.blockFrame(10), RechargeBlessView::kDark) << "nothing got before the free spin";
    EXPECT_EQ(wheel.centreWordFrame(), 1);

    // A reply of type kSpin sets the wheel turning towards its multiple, here 14. Block 14 becomes
    // the final one when the wheel stops, which has to happen within 4000 ms.
    server.push(15098,
                SCMD15098{.a_type = CCMD15098::kSpin, .b_result = 1, .c_MutipleNum = 14, .d_goldNum = 20});
    advance(50);
    EXPECT_TRUE(wheel.isSpinning());
    ASSERT_TRUE(advanceUntil([&wheel] { return !wheel.isSpinning(); }, 4000));
    EXPECT_EQ(wheel.blockFrame(14), RechargeBlessView::kFinal);
    EXPECT_EQ(wheel.centreWordFrame(), 2);

    // Same multiple and price as the spin, but of type kEnter: the wheel shows the finished result
    // at once instead of turning again.
    server.push(15098,
                SCMD15098{.a_type = CCMD15098::kEnter, .b_result = 1, .c_MutipleNum = 14, .d_goldNum = 20});
    advance(50);
    EXPECT_FALSE(wheel.isSpinning()) << "entering again shows the multiple got";
    EXPECT_EQ(wheel.blockFrame(14), RechargeBlessView::kFinal);
}

TEST_F(EventIcons, TheGuessingIconAsksForTheStateOrClaimsAWaitingReward) {
    pushEvents({entry(SCMD30087Node::kLabourDay, now(), now() + kDay)});
    player.tap("guessingIcon");
    server.expect(30031);
    // The icon's current frame decides what a tap sends: 30031 at first, 30034 once it stands on
    // the reward frame.
    events().guessingIcon()->gotoAndStop(KaiFuActivityController::kGuessingRewardWaiting);
    player.tap("guessingIcon");
    server.expect(30034);
}

class EventIconsAtTwentyNine : public EventIcons {
protected:
    // One below the limit of 30 that the refusal names.
    EventIconsAtTwentyNine() { role.j_level = 29; }
};

TEST_F(EventIconsAtTwentyNine, GuessingNeedsLevelThirty) {
    pushEvents({entry(SCMD30087Node::kLabourDay, now(), now() + kDay)});
    player.tap("guessingIcon");
    EXPECT_TRUE(screen.shows("等级不足30级不能竞猜"));
    server.expectNone(30031);
}

class EventsWithStandIn : public WithStandIn {};

TEST_F(EventsWithStandIn, TheRunningEventsPutTheirIconsOnTheStrip) {
    advance(2000);
    EXPECT_TRUE(screen.has("eventIcon"));
    EXPECT_TRUE(screen.has("guessingIcon"));
    // The blessing lasts three days, or 72 hours; with a few seconds gone, the countdown starts
    // with 71:59.
    EXPECT_TRUE(screen.shows("离结束仅剩：71:59"));
    player.tap("eventIcon");
    EXPECT_TRUE(KaiFuActivityController::getInstance().existingActivityView()->isPop());
}

// The events run on their own dates: entering again later the same day, the countdown has gone on.
TEST_F(EventsWithStandIn, EnteringAgainTheBlessingsCountdownGoesOn) {
    advance(2000);
    ASSERT_TRUE(screen.shows("离结束仅剩：71:59"));
    // Five minutes off 71:59 give 71:54. A countdown restarted for the second client would read
    // 71:59 again.
    advance(5 * 60 * 1000);
    HeadlessClient& again = addPlayer(role);
    again.advance(2000);
    EXPECT_TRUE(again.screen.shows("离结束仅剩：71:54")) << "five minutes of the three days are gone";
    EXPECT_FALSE(again.screen.shows("离结束仅剩：71:59"));
}

class RechargeBlessingWithStandIn : public BeforeStandIn {
protected:
    RechargeBlessingWithStandIn() { role.record.j_level = 40; }
};

TEST_F(RechargeBlessingWithStandIn, TheFreeSpinIsFollowedByPaidOnesAtRisingPrices) {
    enterWorld();
    advance(2000);
    player.tap("rechargeBlessIcon");
    advance(300);
    const RechargeBlessView& wheel = *KaiFuActivityController::getInstance().rechargeBlessView();
    ASSERT_TRUE(screen.has("rechargeBlessView"));
    EXPECT_FALSE(screen.shows("点击进行祈福")) << "the icon's invitation closes once the wheel is open";
    player.tap("__centerBtn");
    advance(300);
    // The wheel has to stand still before the centre button is tapped for the next spin.
    ASSERT_TRUE(advanceUntil([&wheel] { return !wheel.isSpinning(); }, 5000));
    EXPECT_EQ(wheel.centreWordFrame(), 2) << "the next spin costs 20";
    screen.shot("festivals-rechargeBless-played");
    // The first tap spun without a question; this one asks to confirm the 20 yuanbao and names the
    // three chances left.
    player.tap("__centerBtn");
    EXPECT_TRUE(screen.shows("是否花费20元宝重来1次，您还有3次祈福的机会哦～"));
}

} // namespace
} // namespace korivan::test
