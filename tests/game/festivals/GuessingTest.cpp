#include "display/MovieClip.hpp"
#include "game/festivals/KaiFuActivityController.hpp"
#include "game/festivals/events.hpp"
#include "game/festivals/records.hpp"
#include "game/festivals/view/labourday/GuessingView.hpp"
#include "harness/InWorld.hpp"
#include "harness/WithStandIn.hpp"
#include "ui/widgets/CustomButton.hpp"

#include <fmt/format.h>

namespace korivan::test {
namespace {

using Digits = std::array<int, 3>;

class Guessing : public InWorld {
protected:
    KaiFuActivityController& events() const { return KaiFuActivityController::getInstance(); }
    GuessingView& view() const { return *events().guessingView(); }

    // Sets the state directly, without a server message, on a window that is already open.
    void open(const SCMD30031& state) {
        view().setIsPop(true);
        view().setData(state);
        advance(50);
    }
};

TEST_F(Guessing, TheGroupShowsAndResetsItsDigits) {
    GuessingNumberGroup& group = *view().numbers();
    // The number is split into hundreds, tens and ones: 357 gives 3, 5, 7. Zero must overwrite the
    // old digits.
    group.init(357);
    EXPECT_EQ(group.digits(), (Digits{3, 5, 7}));
    group.init(0);
    EXPECT_EQ(group.digits(), (Digits{0, 0, 0}));
}

TEST_F(Guessing, AStateBeforeTheDrawHidesTheClaim) {
    // A lucky number of 0 means not drawn yet. The digits then show the player's own number, and
    // having one makes the centre button inactive.
    open({.b_totalMoney = 1'500'000, .c_theLuckyNum = 0, .d_myResultNumb = 248});
    EXPECT_TRUE(screen.shows("尚未公布"));
    EXPECT_TRUE(screen.shows("您的竞猜结果为：248"));
    EXPECT_TRUE(screen.shows("1500000"));
    EXPECT_EQ(view().numbers()->digits(), (Digits{2, 4, 8}));
    EXPECT_FALSE(screen.has("guessingClaim"));
    EXPECT_EQ(view().centreFrame(), GuessingView::kCentreInactive);
}

TEST_F(Guessing, AStateAfterTheDrawShowsTheClaimAndTheMatches) {
    open({.b_totalMoney = 900,
          .c_theLuckyNum = 241,
          .d_myResultNumb = 248,
          .e_lingquState = 5,
          .f_rewardMoney = 50'000,
          .g_lastLuckyPlayerNames = {{"林月如"}, {"青衫客"}}});
    const auto claim = screen.get<CustomButton>("guessingClaim");
    EXPECT_EQ(claim->label(), "已领取");
    EXPECT_FALSE(claim->enabled());
    // Digits are compared place by place: 241 and 248 agree on 2 and 4, so two match. The amount
    // is taken from the state and not worked out by the window.
    EXPECT_TRUE(screen.shows("您共猜中2位数字可获得奖励：50000绑定铜币"));
    EXPECT_TRUE(screen.shows("林月如 青衫客"));
    // Once drawn, the digits show the lucky number and no longer the player's.
    EXPECT_EQ(view().numbers()->digits(), (Digits{2, 4, 1}));
    screen.shot("festivals-guessing");
}

TEST_F(Guessing, TakingPartRollsTheDigitsWhichStopByThemselvesAndAskAgain) {
    open({.b_totalMoney = 500'000});
    // No number of the player's own and no draw: the centre button offers the start.
    EXPECT_EQ(view().centreFrame(), GuessingView::kCentreStart);
    player.tap("centerBtn");
    server.expect(30032).reply(SCMD30032{.a_result = 1, .b_myResultNumb = 736});
    advance(50);
    EXPECT_TRUE(view().numbers()->isPlaying());
    EXPECT_EQ(view().centreFrame(), GuessingView::kCentreStop);
    // Nobody taps to stop. The limit is the 30 seconds after which the digits stop by themselves,
    // plus one.
    ASSERT_TRUE(advanceUntil([this] { return view().numbers()->digits()[0] == 7; }, 31'000));
    // The places stop one after another, from the left; those still rolling read as 0.
    EXPECT_EQ(view().numbers()->digits(), (Digits{7, 0, 0}));
    advance(1100);
    EXPECT_EQ(view().numbers()->digits(), (Digits{7, 3, 6}));
    advance(600);
    // When the last digit has stopped, the window asks for the state afresh.
    server.expect(30031);
    EXPECT_FALSE(view().numbers()->isPlaying());
}

// The centre button's tip tells that the digits stop by themselves: a tap on 开始竞猜 shows it, and it goes
// as the digits stop, by 停止 or by themselves, and does not come again over the spent button.
TEST_F(Guessing, TheAutomaticStopsTipGoesWhenTheDigitsStop) {
    constexpr const char* kTip = "30秒就会自动停止";
    for (const bool byHand : {true, false}) {
        SCOPED_TRACE(byHand ? "停止" : "by themselves");
        open({.b_totalMoney = 500'000});
        player.tap("centerBtn");
        server.expect(30032).reply(SCMD30032{.a_result = 1, .b_myResultNumb = 736});
        advance(50);
        ASSERT_EQ(view().centreFrame(), GuessingView::kCentreStop);
        EXPECT_TRUE(screen.shows(kTip)) << "the tap on 开始竞猜 tells it";
        if (byHand) {
            player.tap("centerBtn");
        } else {
            // Waits on the button's frame and not on the digits, as that is where the tip belongs.
            ASSERT_TRUE(advanceUntil([this] { return view().centreFrame() == GuessingView::kCentreInactive; },
                                     31'000));
        }
        advance(50);
        EXPECT_EQ(view().centreFrame(), GuessingView::kCentreInactive);
        EXPECT_FALSE(screen.shows(kTip));
        player.tap("centerBtn");
        advance(50);
        EXPECT_FALSE(screen.shows(kTip)) << "a tap on the spent button";
        // Lets the stopping digits run out before the messages they caused are dropped, so that
        // the second round starts with none left over.
        advance(2000);
        server.clear();
        view().setIsPop(false);
    }
}

TEST_F(Guessing, TheLuckyNumberStopsRollingDigitsOnItself) {
    open({.b_totalMoney = 500'000});
    player.tap("centerBtn");
    server.expect(30032).reply(SCMD30032{.a_result = 1, .b_myResultNumb = 736});
    advance(50);
    // 519 differs from the player's own 736, so the check shows that the draw decides where the
    // digits end.
    server.push(30033, SCMD30033{.a_systemResult = 519});
    advance(2000);
    EXPECT_EQ(view().numbers()->digits(), (Digits{5, 1, 9}));
}

TEST_F(Guessing, TheIconsStateOpensTheWindowAndLaterStatesOnlyRefreshIt) {
    server.push(30087, SCMD30087{.a_activityList = {{.a_type = SCMD30087Node::kLabourDay}}});
    server.push(30031, SCMD30031{.b_totalMoney = 900});
    advance(50);
    EXPECT_FALSE(screen.has("guessingView")) << "a state nobody asked for opens nothing";
    // The tap sends the request, and its answer is what may open the window; the push above had no
    // request behind it.
    player.tap("guessingIcon");
    server.expect(30031).reply(SCMD30031{.b_totalMoney = 1'500'000, .d_myResultNumb = 248});
    advance(50);
    EXPECT_TRUE(screen.has("guessingView"));
    EXPECT_TRUE(screen.shows("您的竞猜结果为：248"));
    view().setIsPop(false);
    // Reaches a closed window: it stays closed, but keeps the new state, and so shows 您尚未竞猜 and no
    // longer 248 when opened next.
    server.push(30031, SCMD30031{.d_myResultNumb = 0});
    advance(50);
    EXPECT_FALSE(screen.has("guessingView"));
    view().setIsPop(true);
    EXPECT_TRUE(screen.shows("您尚未竞猜"));
}

TEST_F(Guessing, AWaitingRewardIsClaimedFromTheIcon) {
    server.push(30087, SCMD30087{.a_activityList = {{.a_type = SCMD30087Node::kLabourDay}}});
    advance(50);
    // With a reward waiting the icon changes its frame, and its next tap sends the claim 30034 and
    // not the request for the state.
    server.push(30035);
    advance(50);
    EXPECT_EQ(events().guessingIcon()->currentFrame(), KaiFuActivityController::kGuessingRewardWaiting);
    player.tap("guessingIcon");
    server.expect(30034).reply(SCMD30034{.a_result = 1});
    advance(50);
    EXPECT_TRUE(screen.shows("领取成功"));
    // A granted claim asks for the state by itself. 357 and 351 agree in their first two places,
    // hence two matches in the window that opens.
    server.expect(30031).reply(
        SCMD30031{.c_theLuckyNum = 357, .d_myResultNumb = 351, .e_lingquState = 5, .f_rewardMoney = 50'000});
    EXPECT_EQ(events().guessingIcon()->currentFrame(), KaiFuActivityController::kGuessingAsk);
    advance(1500);
    ASSERT_TRUE(screen.has("guessingView")) << "the claim shows what was drawn and won";
    EXPECT_TRUE(screen.shows("您共猜中2位数字可获得奖励：50000绑定铜币"));
    screen.shot("festivals-guessing-claimed-from-icon");

    // A refused claim opens nothing on the next state.
    view().setIsPop(false);
    server.push(30035);
    advance(600); // The window went by itself over the icon; the player sees it go before tapping there.
    player.tap("guessingIcon");
    server.expect(30034).reply(SCMD30034{.a_result = 4});
    advance(50);
    // The refused claim must not leave behind the wish to open the window, or this state would
    // open it.
    server.push(30031, SCMD30031{});
    advance(50);
    EXPECT_FALSE(screen.has("guessingView"));
}

TEST_F(Guessing, RefusalsAreToasts) {
    // Both events go out with the window closed, so the answers have to show as toasts on their
    // own. The result codes count per message: 4 for the start, 2 for the claim.
    GameDispatcher::getInstance().dispatchEvent(EventName::START_GUESSING);
    server.expect(30032).reply(SCMD30032{.a_result = 4});
    GameDispatcher::getInstance().dispatchEvent(EventName::GET_GUESSINGREWARD);
    server.expect(30034).reply(SCMD30034{.a_result = 2});
    advance(50);
    EXPECT_TRUE(screen.shows("活动将18：00～19：00开启，请准时参加！"));
    EXPECT_TRUE(screen.shows("亲，没有参加竞猜是没有奖励的噢！"));
}

class GuessingWithStandIn : public BeforeStandIn {
protected:
    // The level is set on the record before a test enters the world with it.
    GuessingWithStandIn() { role.record.j_level = 30; }
};

TEST_F(GuessingWithStandIn, TheGuessingOpensOnlyInTheEvening) {
    // The clock is not shifted here, so the start falls outside the hours that the toast names.
    enterWorld();
    advance(2000);
    GameDispatcher::getInstance().dispatchEvent(EventName::START_GUESSING);
    advance(300);
    EXPECT_TRUE(screen.shows("活动将18：00～19：00开启，请准时参加！"));
    GameDispatcher::getInstance().dispatchEvent(EventName::GET_GUESSINGREWARD);
    advance(300);
    EXPECT_TRUE(screen.shows("亲，没有参加竞猜是没有奖励的噢！"));
}

TEST(StandInClock, IsSetToATimeOfDayOfTheSameDay) {
    // kStartTime is 10:00 in UTC+8.
    EXPECT_EQ(standin::clockShiftTo("18:30", kStartTime), (8 * 60 + 30) * 60'000LL);
    EXPECT_EQ(standin::clockShiftTo("00:00", kStartTime), -10 * 3'600'000LL);
    // Seconds count too: from one millisecond before 10:01 the way back to 10:00 is 59,999 ms.
    EXPECT_EQ(standin::clockShiftTo("10:00", kStartTime + 59'999), -59'999);
    // Hours end at 23 and minutes at 59, always with two digits for the minutes. A weekday is
    // three letters with a capital, followed by a comma and a time. Other text yields no shift.
    for (const char* wrong :
         {"", "18", "18:5", "24:00", "18:60", "-1:00", "18:30x", "ab:cd", "18:-5", "Wed", "Wed,", "wed,18:30",
          "Wednesday,18:30", ",18:30", "Wed 18:30", "Wed,Fri,18:30"}) {
        EXPECT_FALSE(standin::clockShiftTo(wrong, kStartTime)) << wrong;
    }
}

TEST(StandInClock, IsSetToATimeOfTheFirstDayFromTodayThatIsTheWeekdayNamed) {
    // kStartTime is a Wednesday.
    constexpr std::int64_t kDay = 86'400'000;
    constexpr std::int64_t kHour = 3'600'000;
    EXPECT_EQ(standin::clockShiftTo("Wed,18:30", kStartTime), standin::clockShiftTo("18:30", kStartTime));
    EXPECT_EQ(standin::clockShiftTo("Wed,09:00", kStartTime), -kHour)
        << "today, even where the hour has passed";
    EXPECT_EQ(standin::clockShiftTo("Fri,10:00", kStartTime), 2 * kDay);
    // Wednesday to Monday is five days, and 10:00 to 19:10 adds 9 hours and 10 minutes.
    EXPECT_EQ(standin::clockShiftTo("Mon,19:10", kStartTime), 5 * kDay + 9 * kHour + 10 * 60'000);
    EXPECT_EQ(standin::clockShiftTo("Tue,10:00", kStartTime), 6 * kDay);
    // Fourteen hours after 10:00 a new day begins, and the weekday is counted from that day.
    EXPECT_EQ(standin::clockShiftTo("Thu,00:00", kStartTime + 14 * kHour), 0)
        << "from midnight it is Thursday";
    // Seen from Thursday, Wednesday is six days ahead and not yesterday.
    EXPECT_EQ(standin::clockShiftTo("Wed,23:00", kStartTime + 14 * kHour), 6 * kDay + 23 * kHour);
}

/// The stand-in's clock set to half a minute before the guessing closes, as `--clock` sets it.
class GuessingInTheEvening : public GuessingWithStandIn {
protected:
    GuessingInTheEvening() {
        standIn.settings.clockShift = *standin::clockShiftTo("19:00", kStartTime) - 30'000;
        standIn.advanceTo(kStartTime);
    }
    GuessingView& view() const { return *KaiFuActivityController::getInstance().guessingView(); }
};

TEST_F(GuessingInTheEvening, AGuessTheDrawAndThePrizeMakeARound) {
    enterWorld();
    advance(2000);
    player.tap("guessingIcon");
    ASSERT_TRUE(advanceUntil([this] { return screen.shows("您尚未竞猜"); }));
    EXPECT_TRUE(screen.within("guessingView").shows("剑无痕")) << "上一期双倍卡: the day before's full match";
    player.tap("centerBtn");
    // Leaves the digits to stop by themselves after 30 seconds, with room to spare.
    ASSERT_TRUE(advanceUntil([this] { return screen.shows("您的竞猜结果为："); }, 40'000));
    // Must be read before the draw, as the same digits then turn to the lucky number.
    const Digits mine = view().numbers()->digits();
    EXPECT_TRUE(screen.shows("尚未公布"));

    // The draw comes at 19:01 to the open window.
    ASSERT_TRUE(advanceUntil([this] { return !screen.shows("尚未公布"); }, 120'000));
    ASSERT_TRUE(advanceUntil([this] { return screen.shows("您共猜中"); }, 10'000));
    const Digits lucky = view().numbers()->digits();
    int matched = 0;
    for (std::size_t place = 0; place < 3; ++place) {
        // The player's number is not known beforehand, so the matches are counted here by place,
        // as the window does: 3 5 7 against 3 7 5 is one match, not three.
        matched += mine.at(place) == lucky.at(place) ? 1 : 0;
    }
    // Indexed by the number of matches: none wins nothing, two win 50,000.
    const std::array<int, 4> prizes{0, 5000, 50'000, 100'000};
    EXPECT_TRUE(
        screen.shows(fmt::format("您共猜中{}位数字可获得奖励：{}绑定铜币", matched, prizes.at(matched))));
    const auto claim = screen.get<CustomButton>("guessingClaim");
    // With no match there is nothing to claim, and the steps below are skipped.
    ASSERT_EQ(claim->enabled(), matched > 0);
    if (matched > 0) {
        // Read before the tap, so that the prize is checked as an increase whatever the role
        // owned.
        const int before = role.record.z3a_lockCopper;
        EXPECT_EQ(KaiFuActivityController::getInstance().guessingIcon()->currentFrame(),
                  KaiFuActivityController::kGuessingRewardWaiting);
        player.tap("guessingClaim");
        ASSERT_TRUE(advanceUntil([this] { return screen.shows("领取成功"); }));
        EXPECT_EQ(role.record.z3a_lockCopper, before + prizes.at(matched));
        ASSERT_TRUE(advanceUntil([&] { return claim->label() == "已领取"; }));
    }
    screen.shot("festivals-guessing-round");
}

} // namespace
} // namespace korivan::test
