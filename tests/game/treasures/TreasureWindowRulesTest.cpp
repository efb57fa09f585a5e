/*
 * Drives the treasure page and its raising windows with 46000 records pushed by hand, so each rule
 * is checked against exact numbers instead of a played-out game. A test first gives the role a
 * treasure, then raises the event that opens a window, taps or presses keys, and compares what the
 * screen shows with the commands that reach the server. The order matters: the windows read the
 * record already held, and replies such as 46002 mean something only after the matching request.
 * Time moves only through explicit advances, which lets a test stop between two attempts of an
 * automatic run.
 */
#include "core/GameDispatcher.hpp"
#include "game/items/GoodsListManage.hpp"
#include "game/treasures/SubWeaponController.hpp"
#include "game/treasures/SubweaponModel.hpp"
#include "game/treasures/events.hpp"
#include "game/treasures/records.hpp"
#include "game/treasures/view/SubWeaponView.hpp"
#include "game/treasures/view/UpColorSubweapon.hpp"
#include "game/treasures/view/UpStepSubweapon.hpp"
#include "game/treasures/view/UpTopSubweapon.hpp"
#include "harness/InWorld.hpp"
#include "ui/widgets/CustomButton.hpp"

namespace korivan::test {
namespace {

class TreasureWindowRulesTest : public InWorld {
protected:
    // Level 70 lies below the potential of 75 used in the cost test, which is what makes the raise
    // there refused.
    TreasureWindowRulesTest() { role.j_level = 70; }

    // Takes the record by value, so the owner and a default name can be filled in without touching
    // the caller's. The name matters: a record without one counts as no treasure, as the last test
    // shows, and a test that names only the fields it cares about would otherwise own nothing.
    void own(SCMD46000 treasure) {
        treasure.a_playerId = role.d_id;
        if (treasure.b_subWeaponName.empty()) {
            treasure.b_subWeaponName = "天权剑";
        }
        server.push(46000, treasure);
        advance(100);
    }
    void raise(const Event<>& event) {
        bus().dispatchEvent(event);
        advance(100);
    }
};

TEST_F(TreasureWindowRulesTest, ThePageMayBreakTheBottleneckOnlyWithFullFamiliarityBelowTheLastGrade) {
    const Ref<SubWeaponView> page = SubWeaponController::getInstance().treasurePage().as<SubWeaponView>();
    const struct {
        int familiar;
        int grade;
        bool breakable;
    } cases[] = {{100, 6, true}, {99, 6, false}, {100, 7, false}};
    // The same page object is kept through all three records, so each push has to update both the
    // flag and the button. 99 of 100 fails on familiarity alone, and grade 7 fails although the
    // familiarity is full.
    for (const auto& [familiar, grade, breakable] : cases) {
        own({.e_familiar = familiar, .f_familiarMax = 100, .g_familiarLev = grade});
        EXPECT_EQ(page->isUpTopVis, breakable) << familiar << " at " << grade;
        EXPECT_EQ(page->findChild<CustomButton>("upTopButton")->enabled(), breakable);
    }
    // Grades 1 to 7 have a share; 0 and 8 lie just outside that range and must give 0.
    const std::pair<int, int> shares[] = {{1, 5}, {3, 16}, {7, 45}, {0, 0}, {8, 0}};
    for (const auto& [grade, share] : shares) {
        EXPECT_EQ(SubWeaponView::attackShare(grade), share) << grade;
    }
    page->hideBtn();
    EXPECT_FALSE(page->findChild<CustomButton>("washButton")->enabled());
    EXPECT_TRUE(page->findChild<CustomButton>("viewAllButton")->enabled());
}

TEST_F(TreasureWindowRulesTest, AnAutomaticRunRetriesAfterAFailureAndAnyCloseEndsItWithItsNextAttempt) {
    own({.c_color = 2, .i_upColorLuck = 0, .j_upColorLuckMax = 20});
    raise(EventName::SHOW_UI_SUBWEAPON_UPCOLOR);
    ASSERT_TRUE(screen.has("upColorWindow"));
    EXPECT_TRUE(screen.within("upColorWindow").shows("手动提升"));
    player.tap("upColorWindow/autoBuy");
    player.tap("upColorWindow/autoButton");
    player.tapText("自动提升");
    // Each attempt of the run that buys names its yuanbao first.
    player.tapText("是");
    EXPECT_EQ(server.expect<CCMD46002>().isAuto, 1);
    const Ref<UpColorSubweapon> window = screen.get<UpColorSubweapon>("upColorWindow");
    EXPECT_TRUE(window->autoUpstate());

    // Result code 0 is a failed attempt that only adds luck, 5 of 20 here, so the run goes on. The
    // 1100 ms let the next attempt come up with its own purchase question, which is answered
    // before the second command is expected.
    server.push(46002, SCMD46002{.a_resultCode = 0, .d_colorLuck = 5, .e_colorLuckMax = 20});
    advance(1100);
    player.tapText("是");
    server.expect<CCMD46002>();
    server.expect(46000);
    server.push(46002, SCMD46002{.a_resultCode = 0, .d_colorLuck = 10, .e_colorLuckMax = 20});
    // 300 ms is well short of the 1100 ms allowed for the retry above, so the next attempt is
    // still pending when the window closes.
    advance(300);
    // Closed while its next attempt waits: the run and the attempt end together.
    window->setIsPop(false);
    EXPECT_FALSE(window->autoUpstate());
    advance(2000);
    server.expectNone(46002);

    // A reply that arrives after the close, even a success, must not set the run going again.
    server.push(46002, SCMD46002{.a_resultCode = 1});
    EXPECT_FALSE(window->autoUpstate());
}

TEST_F(TreasureWindowRulesTest, NoToTheAutoBuysQuestionEndsTheAutomaticBreakWithNothingSent) {
    // Grade 4 is the lowest that offers the automatic break, and 800 of 800 meets the familiarity
    // rule, so only the answer to the question can stop this run.
    own({.e_familiar = 800, .f_familiarMax = 800, .g_familiarLev = 4});
    raise(EventName::SHOW_UI_SUBWEAPON_UPTOP);
    ASSERT_TRUE(screen.has("upTopWindow"));
    player.tap("upTopWindow/autoBuy");
    player.tap("upTopWindow/autoButton");
    player.tapText("自动突破");
    ASSERT_TRUE(screen.shows("确定购买10个"));
    player.tapText("否");
    advance(3000);
    server.expectNone(46005);
    EXPECT_FALSE(screen.get<UpTopSubweapon>("upTopWindow")->autoUpstate());
    EXPECT_TRUE(screen.within("upTopWindow").shows("自动突破"));
}

TEST_F(TreasureWindowRulesTest, LuckThatTheNightClearsIsWarnedOfBeforeClosing) {
    // Three separate lucks, one for each window: 150 and 199 are above 0 and under 200 and so
    // bring the warning, while the 0 of the potential closes without one.
    own({.i_upColorLuck = 150, .l_stepLuck = 0, .o_upLuck = 199});
    raise(EventName::SHOW_UI_SUBWEAPON_UPCOLOR);
    player.tap("upColorWindow/closeBtn");
    EXPECT_TRUE(screen.shows("您当前幸运值少于200，凌晨3点时会清0"));
    EXPECT_TRUE(screen.has("upColorWindow"));
    player.tapText("否");
    EXPECT_TRUE(screen.has("upColorWindow"));
    player.tap("upColorWindow/closeBtn");
    player.tapText("是");
    EXPECT_FALSE(screen.has("upColorWindow"));

    raise(EventName::SHOW_UI_SUBWEAPON_UPSTEP);
    player.tap("upStepWindow/closeBtn");
    EXPECT_FALSE(screen.has("upStepWindow")) << "no luck, no warning";

    raise(EventName::SHOW_UI_SUBWEAPON_UPTOP);
    player.tap("upTopWindow/closeBtn");
    EXPECT_TRUE(screen.has("upTopWindow"));
    player.tapText("是");
    EXPECT_FALSE(screen.has("upTopWindow"));
}

TEST_F(TreasureWindowRulesTest, EscapeAnswersTheLuckWarningNoAndTheWindowStays) {
    constexpr std::string_view kWarning = "您当前幸运值少于200，凌晨3点时会清0";
    own({.l_stepLuck = 0});
    SubWeaponController::getInstance().openTreasurePage();
    advance(100);
    raise(EventName::SHOW_UI_SUBWEAPON_UPSTEP);
    // The luck rises from 0 to 150 while the window is already open, so the warning has to follow
    // the current record and not the one the window opened with.
    own({.l_stepLuck = 150});
    // Each press takes the front away: the window asks before it goes, the warning goes as its 否 would.
    for (const bool warned : {true, false, true, false}) {
        player.key(KeyCode::ESCAPE);
        advance(100);
        EXPECT_EQ(screen.shows(kWarning), warned);
        EXPECT_TRUE(screen.has("upStepWindow"));
        EXPECT_TRUE(screen.has("subweaponPage"));
    }
    // The fourth press dismissed the warning, so this fifth one brings it up again for the 是 that
    // finally closes the window. The page beneath stays.
    player.key(KeyCode::ESCAPE);
    advance(100);
    player.tapText("是");
    EXPECT_FALSE(screen.has("upStepWindow"));
    EXPECT_TRUE(screen.has("subweaponPage"));
}

TEST_F(TreasureWindowRulesTest, CostsFollowTheGradeTheColourAndThePotential) {
    // Each window prices by its own field: grade 3 for the break, colour 3 for the quality and
    // potential 75 for the step. The three values differ in effect, so a window reading the wrong
    // one shows up in its material or its copper.
    own({.c_color = 3, .d_step = 4, .g_familiarLev = 3, .q0_upstepLev = 75});
    raise(EventName::SHOW_UI_SUBWEAPON_UPTOP);
    const Ref<UpTopSubweapon> upTop = screen.get<UpTopSubweapon>("upTopWindow");
    EXPECT_EQ(upTop->materialTypeId(), 32028);
    EXPECT_EQ(upTop->pieces(), 5);
    EXPECT_EQ(upTop->copper(), 10000);
    EXPECT_FALSE(player.canReach("upTopWindow/autoButton")) << "a grade below 4 breaks by hand only";
    upTop->setIsPop(false);

    raise(EventName::SHOW_UI_SUBWEAPON_UPCOLOR);
    const Ref<UpColorSubweapon> upColor = screen.get<UpColorSubweapon>("upColorWindow");
    EXPECT_EQ(upColor->materialTypeId(), 32022);
    EXPECT_EQ(upColor->pieces(), 5);
    EXPECT_EQ(upColor->copper(), 30000);
    upColor->setIsPop(false);

    raise(EventName::SHOW_UI_SUBWEAPON_UPSTEP);
    EXPECT_EQ(screen.get<UpStepSubweapon>("upStepWindow")->materialTypeId(), 21023);
    EXPECT_EQ(UpStepSubweapon::costOf(75), std::make_pair(1, 180000));
    EXPECT_EQ(UpStepSubweapon::costOf(49), std::make_pair(1, 10000));
    // At 100 there is nothing left to raise, so both figures are 0.
    EXPECT_EQ(UpStepSubweapon::costOf(100), std::make_pair(0, 0));
    // The role's 70 is below the potential's 75, so the client refuses by itself and 46003 is
    // never sent.
    player.tap("upStepWindow/raiseButton");
    EXPECT_TRUE(screen.shows("您的角色没有达到75级，暂时不能提升法宝潜能"));
    server.expectNone(46003);
}

TEST_F(TreasureWindowRulesTest, TheFirstTreasureOpensThePageOnceTheServerNamesIt) {
    SubWeaponController& controller = SubWeaponController::getInstance();
    controller.openTreasurePage();
    server.expect(46000);
    // A record with no name answers the waiting request and also ends the wait. A treasure that
    // comes later therefore does not throw the page open by surprise; the player has to ask again.
    server.push(46000, SCMD46000{.a_playerId = role.d_id});
    advance(100);
    EXPECT_FALSE(screen.has("subweaponPage")) << "no treasure, no page";
    own({.g_familiarLev = 1});
    EXPECT_FALSE(screen.has("subweaponPage")) << "nothing waits for the page any more";

    controller.openTreasurePage();
    advance(100);
    EXPECT_TRUE(screen.has("subweaponPage"));
}

} // namespace
} // namespace korivan::test
