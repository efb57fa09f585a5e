/*
 * Builds the activity window from hand-made activity lists and checks its tabs, its opening and
 * closing, and its countdowns. A test first calls window(), which creates a fresh view and gives
 * it the list, and then open() where the window has to be on screen. Entry times are set relative
 * to the login time, so the seconds left are known exactly, and advance() lets them tick down.
 * `asked` records which states the opened panel requests.
 */
#include "core/ConfigManager.hpp"
#include "core/GameDispatcher.hpp"
#include "display/text/TextField.hpp"
#include "formats/Xml.hpp"
#include "game/festivals/HuoDongConfigManager.hpp"
#include "game/festivals/events.hpp"
#include "game/festivals/records.hpp"
#include "game/festivals/view/ActivityView.hpp"
#include "game/festivals/view/KaifuPanel.hpp"
#include "game/festivals/view/LabourDayPanel.hpp"
#include "game/session/MainController.hpp"
#include "harness/Heard.hpp"
#include "harness/InWorld.hpp"
#include "ui/navigation/CustomTabBar.hpp"
#include "ui/navigation/NewPage.hpp"
#include "ui/widgets/CustomButton.hpp"
#include "ui/widgets/CustomTextfield.hpp"

namespace korivan::test {
namespace {

constexpr int kDay = 86'400;

// The activity state is 1 throughout, so type and times alone tell the entries apart.
SCMD30087Node entry(int type, int begin, int end) {
    SCMD30087Node node;
    node.a_type = type;
    node.b_activityState = 1;
    node.c_beginTime = begin;
    node.d_endTime = end;
    return node;
}

class FestivalWindowTest : public InWorld {
protected:
    int now() const { return MainController::getInstance().loginTime(); }

    // Makes a view apart from the controller's and keeps it in `view_`, which the other helpers
    // and the checks use.
    Ref<ActivityView> window(const std::vector<SCMD30087Node>& list) {
        view_ = make<ActivityView>();
        view_->setViewState(list);
        return view_;
    }

    // Needs window() first, as `view_` is empty until then.
    void open() {
        view_->setIsPop(true);
        settle();
    }

    Ref<ActivityView> view_;
    Heard<int> asked{bus(), EventName::CHECK_HUODONG_STATE};
};

TEST_F(FestivalWindowTest, OneLabourDayEntryOpensOnItsFirstPageAtEveryOpeningAndClearsItsPagerOnClosing) {
    window({entry(13, now() - kDay, now() + kDay)});
    EXPECT_EQ(view_->tabBar()->getLength(), 1);
    EXPECT_EQ(view_->festivalCaption(), "五一活动");
    open();
    EXPECT_TRUE(screen.within("activityView").shows("五一活动"));
    EXPECT_EQ(asked.take(), (std::vector<int>{1}));
    EXPECT_EQ(view_->labourDayPanel()->pager()->currentIndex(), 1);
    EXPECT_EQ(view_->labourDayPanel()->pager()->max(), 13);
    screen.shot("festival-labour-day");
    view_->setIsPop(false);
    // Closing puts the pager at 0, outside its pages from 1 to 13, so the next opening is again a
    // change to page 1 and asks for type 1 anew.
    EXPECT_EQ(view_->labourDayPanel()->pager()->currentIndex(), 0);
    open();
    EXPECT_EQ(asked.take(), (std::vector<int>{1}));
}

TEST_F(FestivalWindowTest, ServerOpeningAndLabourDayGiveTwoTabsThatOpenOnTheServerOpeningOne) {
    // The server opening entry ends at this very second and still gets its tab.
    window({entry(1, now() - kDay, now()), entry(13, now() - kDay, now() + kDay)});
    open();
    EXPECT_EQ(view_->tabBar()->getLength(), 2);
    EXPECT_EQ(view_->tabBar()->getIndex(), 0);
    EXPECT_TRUE(screen.within("activityView").shows("劳动活动"));
    EXPECT_TRUE(screen.has("activityView/kaifuPanel"));
    // The server opening panel requests no state, so the 1 taken after the tap comes from the
    // Labour Day tab.
    EXPECT_TRUE(asked.all.empty());
    screen.shot("festival-server-opening");
    player.tapText("劳动活动");
    EXPECT_TRUE(screen.has("activityView/labourDayPanel"));
    EXPECT_FALSE(screen.has("activityView/kaifuPanel"));
    EXPECT_EQ(asked.take(), (std::vector<int>{1}));
}

TEST_F(FestivalWindowTest, EachTabsLabelStandsClearOfItsTabsEdges) {
    // The tabs' framed art takes a few pixels of each side, so the label keeps well inside it.
    constexpr double kClearance = 10;
    window({entry(1, now() - kDay, now()), entry(13, now() - kDay, now() + kDay)});
    open();
    for (int index = 0; index < view_->tabBar()->getLength(); ++index) {
        const Ref<CustomButton> tab = view_->tabBar()->tabAt(index);
        const Ref<TextField> label = screen.within(tab).get<TextField>();
        // The clearance counts on both sides, so a label may be at most 20 pixels narrower than
        // its tab.
        EXPECT_LE(label->textWidth() + 2 * kClearance, tab->width()) << "tab " << index;
    }
    player.tapText("劳动活动");
    const Ref<CustomButton> chosen = view_->tabBar()->tabAt(1);
    // The second tab was measured unselected in the loop; it is measured again now that it is
    // chosen.
    EXPECT_LE(screen.within(chosen).get<TextField>()->textWidth() + 2 * kClearance, chosen->width())
        << "chosen";
    screen.shot("festival-tabs", {800, 480});
}

TEST_F(FestivalWindowTest, TheDayIsCountedUpAndTheServerOpeningCountdownFromTheEntry) {
    const int begin = now() - 3 * kDay;
    window({entry(1, begin, begin + 2 * kDay + 1), entry(12, 0, now() + 100)});
    // A begun day counts as a whole one: two days and one second make day 3, exactly two days make
    // day 2.
    EXPECT_EQ(ActivityView::calculateDay(begin, begin + 2 * kDay + 1), 3);
    EXPECT_EQ(ActivityView::calculateDay(begin, begin + 2 * kDay), 2);
    // The entry's span is the time already used of seven days: 604800 - 172801 = 431999 seconds
    // left. The festival's countdown instead runs from now to the end of its entry.
    EXPECT_EQ(view_->kaifuSecondsLeft(), 7 * kDay - (2 * kDay + 1));
    EXPECT_EQ(view_->festivalSecondsLeft(), 100);
}

TEST_F(FestivalWindowTest, TheWindowClosesAndTheIconGoesWhenBothCountdownsHaveRunOut) {
    Heard<NoPayload> over{bus(), EventName::DISAPPEAR_ACTIVITY_ICON};
    window({entry(10, 0, now() + 10)});
    open();
    // After ten seconds the countdown stands at 0 and the window is still open; it takes the next
    // tick to close it.
    advance(10'000);
    EXPECT_TRUE(view_->isPop());
    EXPECT_EQ(over.count(), 0);
    advance(1'000);
    EXPECT_FALSE(view_->isPop());
    EXPECT_EQ(over.count(), 1);
    advance(5'000);
    // The event goes out once, not again with every later tick.
    EXPECT_EQ(over.count(), 1);
}

TEST_F(FestivalWindowTest, ASecondListDoesNotDoubleTheTick) {
    window({entry(1, now() - kDay, now() - kDay + 7 * kDay - 5)});
    EXPECT_EQ(view_->kaifuSecondsLeft(), 5);
    view_->setViewState({entry(1, now() - kDay, now() - kDay + 7 * kDay - 5)});
    // Three seconds take 5 down to 2. Were a second tick registered by the second list, it would
    // be 5 - 6 = -1.
    advance(3'000);
    EXPECT_EQ(view_->kaifuSecondsLeft(), 2);
}

TEST_F(FestivalWindowTest, HostileTimesNeitherOverflowNorStopTheCountdown) {
    window({entry(1, INT32_MIN, INT32_MAX), entry(13, INT32_MIN, INT32_MIN)});
    // The span is 4294967295 seconds, more than an int holds, and seven days minus it lies below
    // the int range, so the result is held at INT32_MIN.
    EXPECT_EQ(view_->kaifuSecondsLeft(), INT32_MIN);
    // The countdown is already at the lowest int here, so the ticks must not subtract from it in a
    // way that wraps.
    advance(2'000);
    EXPECT_FALSE(view_->isPop());
}

} // namespace
} // namespace korivan::test
