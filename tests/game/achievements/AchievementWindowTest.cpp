/*
 * Plays the achievement window against scripted server messages: a test taps a control or pushes a
 * command, checks the request with server.expect, answers it, and then reads the screen or the
 * model. The usual start is open(), which leaves the window showing sampleProgress() unless a test
 * passes other data. Time is moved by hand with advance(), which lets the notices and the
 * completion strip appear and expire at known moments.
 */
#include "core/GameDispatcher.hpp"
#include "game/achievements/AchievementController.hpp"
#include "game/achievements/AchievementModel.hpp"
#include "game/achievements/events.hpp"
#include "game/achievements/records.hpp"
#include "game/achievements/view/AchievePearlPanel.hpp"
#include "game/achievements/view/AchieveTotalPanel.hpp"
#include "game/achievements/view/AchievementFrame.hpp"
#include "game/achievements/view/AchievementView.hpp"
#include "game/achievements/view/PearlIcon.hpp"
#include "game/crossserver/ServerGymkManager.hpp"
#include "game/role/ownRole.hpp"
#include "harness/Heard.hpp"
#include "harness/InWorld.hpp"
#include "ui/StageProxy.hpp"
#include "ui/icons/icons.hpp"
#include "ui/navigation/PagingListComponent.hpp"
#include "ui/widgets/CustomList.hpp"
#include "ui/widgets/CustomTextfield.hpp"
#include "ui/windows/Loading.hpp"
#include "ui/windows/PopContainer.hpp"
#include "ui/windows/PopManage.hpp"
#include "ui/windows/PopUpManager.hpp"
#include "ui/windows/TakesTurns.hpp"

#include <gmock/gmock.h>

namespace korivan::test {
namespace {

using testing::ElementsAre;

// Compared exactly by the overview test, so it has to match the gap between the two labels of
// summaryText.
constexpr char kBlanks[] = "               ";

class AchievementWindowTest : public InWorld {
protected:
    static GameDispatcher& bus() { return GameDispatcher::getInstance(); }
    static AchievementModel& model() { return AchievementModel::getInstance(); }
    Ref<AchievementView> window() { return AchievementController::getInstance().existingView(); }

    /// Opens the window from the HUD and answers its two requests.
    void open(const SCMD38000& progress = sampleProgress(),
              const SCMD38001& recent = {{{111}, {211}, {999}}}) {
        // Both replies are in before settle(), so a test that goes on from here finds the window
        // filled and these two requests answered.
        player.tap("AchievementBtn");
        server.expect(38000).reply(progress);
        server.expect(38001).reply(recent);
        settle();
    }

    static SCMD38000 sampleProgress() {
        // An entry holds the id, the amount reached, the goal and a state, where 1 is complete.
        // The lists for the fourth and fifth categories stay empty, and 999 has no definition.
        return {.a_taskArray = {{113, 30, 60, 0}, {111, 10, 10, 1}, {112, 30, 30, 1}, {999, 1, 1, 1}},
                .b_equipArray = {{212, 30, 45, 2}, {211, 15, 15, 1}},
                .c_testArray = {{311, 20, 20, 1}, {312, 30, 40, 0}},
                .f_activeArray = {{611, 12, 12, 1}}};
    }
};

TEST_F(AchievementWindowTest, TheOverviewSumsTheCategoriesAndListsTheRecentAchievements) {
    open();
    const std::vector<AchieveSummary>& six = model().sixAchieve;
    ASSERT_EQ(six.size(), 6U);
    // 999 has no definition and is left out; 212 reports 2, which is not complete.
    EXPECT_EQ(six[0].current, 2);
    EXPECT_EQ(six[0].total, 3);
    EXPECT_EQ(six[0].point, 15);
    EXPECT_EQ(six[1].current, 1);
    EXPECT_EQ(six[1].total, 2);
    EXPECT_EQ(six[3].total, 0);
    EXPECT_EQ(model().taskList.front().id, 111);
    EXPECT_EQ(screen.textOf("summaryText"), std::string("当前成就点：30") + kBlanks + "已获得成就：");
    // Complete are 2 + 1 + 1 + 1 and listed 3 + 2 + 2 + 1, with 999 left out.
    EXPECT_TRUE(screen.within("totalBar").showsExactly("5/8"));
    // The recent list keeps an id without a definition.
    ASSERT_EQ(model().recenetList.size(), 3U);
    EXPECT_TRUE(screen.within("recentList").shows("初出茅庐"));
    EXPECT_TRUE(screen.within("recentList").shows("小试锋芒"));
    screen.shot("achievement_overview");

    player.tap("b_1");
    EXPECT_TRUE(screen.within("detailList").shows("名动四方"));
    EXPECT_TRUE(screen.within("detailList").shows("30/60"));
    EXPECT_TRUE(screen.within("detailList").shows("已完成"));
    screen.shot("achievement_category");

    player.tap("b_0");
    EXPECT_TRUE(screen.has("summaryPage"));
    EXPECT_FALSE(screen.has("listPage"));
}

TEST_F(AchievementWindowTest, OpeningAgainClosesTheWindowAndStillAsks) {
    open();
    player.tap("b_2");
    // The event works as a toggle: it shuts the shown window, yet both requests still go out.
    bus().dispatchEvent(EventName::SHOW_UI_ACHIEVEMENT, "open_achievement");
    EXPECT_FALSE(window()->isPop());
    server.expect(38000).reply(sampleProgress());
    server.expect(38001);
    player.tap("AchievementBtn");
    server.clear();
    // Showing it again resets the overview to its summary page.
    EXPECT_EQ(window()->totalPanel()->chosenButton(), 0);
    EXPECT_TRUE(screen.has("summaryPage"));
}

TEST_F(AchievementWindowTest, FindingAnAchievementTurnsToItsPageAndChoosesItsRow) {
    for (int index = 0; index < 35; ++index) {
        // Ranks rise with the ids, so the achievement 1000 + n stands at place n of its list.
        model().achieveDic[1000 + index] = {
            .rank = index, .name = "成就" + std::to_string(index), .id = 1000 + index};
    }
    SCMD38000 progress;
    for (int index = 0; index < 35; ++index) {
        progress.a_taskArray.push_back({1000 + index, 0, 1, 0});
    }
    open(progress);
    const Ref<AchieveTotalPanel> panel = window()->totalPanel();
    panel->findSpecialAchieve(1023);
    const auto pager = screen.get<PagingListComponent>("detailPager");
    const auto list = screen.get<CustomList>("detailList");
    // Ten rows fill a page: place 23 is row 3, counted from 0, of page 3, counted from 1, and 35
    // places need 4 pages.
    EXPECT_EQ(pager->current(), 3);
    EXPECT_EQ(pager->max(), 4);
    EXPECT_EQ(list->selectedIndex(), 3);

    panel->findSpecialAchieve(1000);
    EXPECT_EQ(pager->current(), 1);
    EXPECT_EQ(list->selectedIndex(), 0);

    // 113 is defined but absent from this progress, so the pager stands at page 1 with no row
    // chosen.
    panel->findSpecialAchieve(113);
    EXPECT_EQ(pager->current(), 1);
    EXPECT_EQ(list->selectedIndex(), -1);

    // 711 lies outside the six categories, so no button is chosen.
    panel->findSpecialAchieve(711);
    EXPECT_EQ(panel->chosenButton(), -1);
}

TEST_F(AchievementWindowTest, ARewardIsClaimedAndItsListAskedForAgain) {
    open();
    player.tapText("成就奖励");
    // The fields after the id say whether the reward is earned and whether it is taken, so 711 can
    // be claimed and 712 cannot. 999 gets no row for want of a definition.
    server.expect(38002).reply(SCMD38002{{{711, 1, 0}, {712, 0, 0}, {999, 1, 0}}});
    player.tapText("成就奖励");
    server.expectNone(38002);
    EXPECT_TRUE(screen.has("treasure711"));
    EXPECT_FALSE(screen.has("treasure999"));
    EXPECT_TRUE(screen.within("treasure712").shows("未完成"));
    screen.shot("achievement_rewards");

    player.within("treasure711").tapText("领取奖励");
    const auto claim = server.expect<CCMD38003>();
    EXPECT_EQ(claim.a_type, 0);
    EXPECT_EQ(claim.b_id, 711);
    // Result 4 means a full bag: the player is told, and the list is not asked for, as nothing in
    // it changed.
    server.push(38003, SCMD38003{.a_type = 0, .b_result = 4});
    EXPECT_TRUE(screen.shows("背包空间不足，请整理后再领取！"));
    server.expectNone(38002);
    // Result 1 is success, and the list is fetched anew to bring the taken mark.
    server.push(38003, SCMD38003{.a_type = 0, .b_result = 1});
    server.expect(38002).reply(SCMD38002{{{711, 1, 1}}});
    EXPECT_TRUE(screen.within("treasure711").shows("已领取"));

    // The button switches between the two reward lists. The second one is asked for with 38014 and
    // claimed from with type 1 instead of 0, so the type has to follow the list on show.
    player.tap("otherRewards");
    server.expect(38014).reply(SCMD38014{{{811, 1, 0}}});
    EXPECT_FALSE(screen.has("treasure711"));
    EXPECT_TRUE(screen.within("achieveTreasurePanel").shows("奇珍异宝"));
    player.within("treasure811").tapText("领取奖励");
    EXPECT_EQ(server.expect<CCMD38003>().a_type, 1);
    server.push(38003, SCMD38003{.a_type = 1, .b_result = 1});
    server.expect(38014).reply(SCMD38014{{{811, 1, 1}}});
    EXPECT_TRUE(screen.within("treasure811").shows("已领取"));
    player.tap("otherRewards");

    // A related achievement opens the overview on its category's page.
    server.expect(38002).reply(SCMD38002{{{711, 1, 1}}});
    player.within("treasure711").tap(byLink("311"));
    EXPECT_EQ(window()->selectedTab(), AchievementView::kOverviewTab);
    EXPECT_EQ(window()->totalPanel()->chosenButton(), 3);
    EXPECT_EQ(screen.get<CustomList>("detailList")->selectedIndex(), 0);
}

TEST_F(AchievementWindowTest, PearlsArePutOnAndTakenOff) {
    open();
    player.tapText("八神珠");
    // An entry gives the pearl's own id, its item type and its slot; the unworn pearls of 38005
    // have no slot.
    server.expect(38004).reply(SCMD38004{{{71, 30007, 2}, {72, 30022, 5}}});
    server.expect(38005).reply(SCMD38005{{{81, 30031}, {82, 30000}, {83, 30016}, {84, 30001}, {85, 30025}}});
    const auto pearls = window()->achievePearlPanel();
    EXPECT_EQ(pearls->slotIcon(2)->itemId(), 71);
    EXPECT_EQ(pearls->slotIcon(5)->itemId(), 72);
    // An empty slot shows an item type, 30012 here, where a filled one carries the pearl's own id.
    EXPECT_EQ(pearls->slotIcon(3)->itemId(), 30012);
    ASSERT_EQ(pearls->ownedIcons().size(), 5U);
    // Owned pearls are ordered by item type, not as sent: 82 with 30000 comes first and 81 with
    // 30031 last. The fifth icon starts a new row.
    EXPECT_EQ(pearls->ownedIcons()[0]->itemId(), 82);
    EXPECT_EQ(pearls->ownedIcons()[4]->itemId(), 81);
    EXPECT_GT(pearls->ownedIcons()[1]->x(), 0);
    EXPECT_EQ(pearls->ownedIcons()[4]->x(), 0);
    EXPECT_GT(pearls->ownedIcons()[4]->y(), pearls->ownedIcons()[2]->y());
    EXPECT_FALSE(pearls->showsHelp());
    EXPECT_EQ(AchievePearlPanel::getTips(30007), "\n<font color='#FFCC00'>佩戴效果：法力增加8%</font>");
    EXPECT_EQ(AchievePearlPanel::getTips(17001), "");
    screen.shot("achievement_pearls");

    player.tap("ownedPearl83");
    const auto on = server.expect<CCMD38006>();
    EXPECT_EQ(on.a_id, 83);
    EXPECT_EQ(on.b_equip, 1);
    server.push(38006,
                SCMD38006{.a_result = 1, .b_equip = 1, .c_id = 83, .d_typeId = 30016, .e_position = 4});
    // The slot is filled from the reply's id and position, before the new list of owned pearls
    // arrives.
    EXPECT_EQ(pearls->slotIcon(4)->itemId(), 83);
    server.expect(38005).reply(SCMD38005{{{81, 30031}, {82, 30000}, {84, 30001}, {85, 30025}}});
    EXPECT_EQ(pearls->ownedIcons().size(), 4U);

    player.tap("pearlSlot2");
    const auto off = server.expect<CCMD38006>();
    EXPECT_EQ(off.a_id, 71);
    EXPECT_EQ(off.b_equip, 0);
    // Result 2 is a refusal, after which the owned list is not asked for. The same message with
    // result 1 then turns the slot back to its item type.
    server.push(38006,
                SCMD38006{.a_result = 2, .b_equip = 0, .c_id = 71, .d_typeId = 30007, .e_position = 2});
    server.expectNone(38005);
    server.push(38006,
                SCMD38006{.a_result = 1, .b_equip = 0, .c_id = 71, .d_typeId = 30007, .e_position = 2});
    EXPECT_EQ(pearls->slotIcon(2)->itemId(), 30007);
    server.expect(38005).reply(SCMD38005{});
    EXPECT_TRUE(pearls->showsHelp());

    player.tap("pearlSlot2");
    server.expectNone(38006);
}

TEST_F(AchievementWindowTest, RepliesWithoutBodiesShowEmptyListsAndEndTheWait) {
    // Fills the model first, so that the bodiless replies have old progress to wipe out.
    model().updateAchievement(sampleProgress());
    player.tap("AchievementBtn");
    // A reply without a body counts as an empty record; the loading window must close on it just
    // as on a full one.
    server.expect(38000).reply();
    server.expect(38001).reply();
    settle();
    EXPECT_FALSE(PopUpManager::hasWindow<Loading>());
    ASSERT_EQ(model().sixAchieve.size(), 6U);
    EXPECT_EQ(model().sixAchieve[0].total, 0) << "the earlier progress is gone";
    EXPECT_TRUE(model().recenetList.empty());
    EXPECT_TRUE(screen.within("totalBar").showsExactly("0/0"));
    screen.shot("achievement_empty");

    player.tapText("八神珠");
    server.expect(38004).reply(SCMD38004{{{71, 30007, 2}}});
    server.expect(38005).reply(SCMD38005{{{81, 30031}}});
    const auto pearls = window()->achievePearlPanel();
    ASSERT_EQ(pearls->ownedIcons().size(), 1U);
    server.push(38005);
    EXPECT_TRUE(pearls->ownedIcons().empty());
    EXPECT_TRUE(pearls->showsHelp());
}

TEST_F(AchievementWindowTest, RewardNoticesOpenTheRewardTab) {
    // Only the kinds 7 and 10 with an item in the catalogue make a notice.
    server.push(38016, SCMD38016{{{711}, {811}, {111}, {999}}});
    advance(2000);
    // The notices share one place: the newest stands in front, the other waits behind it for its turn.
    EXPECT_TRUE(screen.shows("下品气血珠"));
    EXPECT_FALSE(screen.shows("上品气血珠"));
    screen.shot("achievement_reward_notices");
    // Tapping the notice opens the window at the reward tab, which adds 38002 to the usual two
    // requests.
    player.tapText("下品气血珠");
    server.expect(38000).reply(SCMD38000{});
    server.expect(38001);
    server.expect(38002).reply(SCMD38002{});
    EXPECT_TRUE(window()->isPop());
    EXPECT_EQ(window()->selectedTab(), AchievementView::kRewardTab);
    // Choosing the reward tab clears the mark.
    EXPECT_FALSE(model().treaRect);

    // While the window shows, the award page is chosen again without asking for the progress.
    player.tapText("成就总览");
    bus().dispatchEvent(EventName::SHOW_UI_ACHIEVEMENT, "open_achievement_award");
    server.expectNone(38000);
    // The event shuts the shown window as the HUD button does, though the reward list is still
    // requested.
    EXPECT_FALSE(window()->isPop());
    server.expect(38002);
}

TEST_F(AchievementWindowTest, ATitleTakenNoticeReplacesTheLastAndCanBeSilenced) {
    server.push(38015, SCMD38015{112});
    advance(2000);
    EXPECT_TRUE(screen.shows("您的称号：江湖少侠已经易主了！"));
    // A new notice takes the place of the last: 113 replaces 112, while 999, which grants no
    // title, leaves 113 standing.
    server.push(38015, SCMD38015{113});
    advance(2000);
    EXPECT_FALSE(screen.shows("您的称号：江湖少侠已经易主了！"));
    EXPECT_TRUE(screen.shows("您的称号：一代宗师已经易主了！"));
    server.push(38015, SCMD38015{999});
    advance(2000);
    EXPECT_TRUE(screen.shows("一代宗师"));
    player.tapText("不再提示");
    server.push(38015, SCMD38015{112});
    advance(2000);
    EXPECT_FALSE(screen.shows("易主"));
}

/// A plain container that shows itself on the window layer, as the lantern riddle does.
class PanelThatTakesTurns : public Sprite, public TakesTurns {
public:
    // Painted over the full stage, so that it covers whatever lies beneath.
    PanelThatTakesTurns() {
        graphics().beginFill(0x000000);
        graphics().drawRect(0, 0, StageProxy::width(), StageProxy::height());
        graphics().endFill();
    }
    // Read from the parent, so it stays right even when other code removes the container.
    bool isPop() const override { return parent() != nullptr; }
    void setIsPop(bool shown) override {
        if (shown) {
            PopManage::getInstance().addContainer(this);
        } else {
            PopManage::getInstance().removeContainer(this);
        }
    }
};

/// A strip that comes while a window stands over it, as an NPC's talk at the level-up that a hand-in brings,
/// or the lantern riddle that opens in turn after it, is not drawn beneath with its words hidden: it waits
/// unseen and has its whole five seconds in sight once nothing stands over it, even if it was in sight for
/// a while before something came over it.
TEST_F(AchievementWindowTest, AStripThatComesUnderAWindowHasItsFiveSecondsOnceTheWindowGoes) {
    const auto talk = make<PopContainer>();
    talk->setSize(StageProxy::width(), StageProxy::height());
    const Ref<PanelThatTakesTurns> riddle = make<PanelThatTakesTurns>();
    const auto inSight = [&] { return screen.has("achievementFrame"); };
    int achievement = 112;
    // Both casts are needed: the list must hold one pointer type, and the two classes meet in
    // TakesTurns.
    for (TakesTurns* const window :
         {static_cast<TakesTurns*>(talk.get()), static_cast<TakesTurns*>(riddle.get())}) {
        const std::string what = window == talk.get() ? "under an NPC's talk" : "under the riddle";
        window->setIsPop(true);
        server.push(38007, SCMD38007{achievement++});
        EXPECT_FALSE(inSight()) << what << ": it is drawn under the window";
        // Longer than the strip's five seconds, so a clock that ran while it was hidden would have
        // used them up by the time the window goes.
        advance(8000);
        EXPECT_FALSE(inSight()) << what;

        window->setIsPop(false);
        advance(4000);
        EXPECT_TRUE(inSight()) << what;
        advance(1500);
        EXPECT_FALSE(inSight()) << what;
    }

    // The talk goes, the strip is in sight for three seconds, and the riddle comes over it.
    talk->setIsPop(true);
    server.push(38007, SCMD38007{112});
    advance(1000);
    talk->setIsPop(false);
    advance(3000);
    ASSERT_TRUE(inSight());
    riddle->setIsPop(true);
    advance(500);
    EXPECT_FALSE(inSight()) << "it is drawn under the riddle";
    advance(7500);
    riddle->setIsPop(false);
    // Three seconds were spent in sight before the riddle came, so a clock that merely resumed
    // would end after two. At 4.5 seconds the strip still shows and at 5.5 it is gone, so the five
    // start anew.
    advance(4500);
    EXPECT_TRUE(inSight()) << "the riddle took part of its five seconds";
    advance(1000);
    EXPECT_FALSE(inSight());
}

TEST_F(AchievementWindowTest, ACompletionShowsItsStripAndRefreshesTheShownWindowOnly) {
    server.push(38007, SCMD38007{112});
    EXPECT_EQ(model().completeId, 112);
    ASSERT_TRUE(screen.has("achievementFrame"));
    EXPECT_EQ(screen.textOf("achievementFrame/name"), "小有名气");
    EXPECT_TRUE(screen.has("achievementFrame/useTitle"));
    // With the window shut a completion only shows its strip; the lists are fetched when the
    // window opens.
    server.expectNone();
    advance(5000);
    EXPECT_FALSE(screen.has("achievementFrame"));
    server.clear();
    server.push(38007, SCMD38007{4242});
    EXPECT_FALSE(screen.has("achievementFrame")) << "an achievement that the data file lacks";
    open();
    server.push(38007, SCMD38007{101});
    server.expectNone();
    server.push(38007, SCMD38007{113});
    EXPECT_EQ(model().completeId, 113);
    // With the window shown, a completion asks for the progress, the recent list and the rewards
    // again.
    EXPECT_THAT(server.commands(), ElementsAre(38000, 38001, 38002));
    server.clear();
    // At level 11 the push of 111, whose goal in sampleProgress() is 10, is passed over: the last
    // id stays 113 and nothing is requested.
    role.j_level = 11;
    pushRole();
    server.push(38007, SCMD38007{111});
    EXPECT_EQ(model().completeId, 113);
    server.expectNone();
}

TEST_F(AchievementWindowTest, TheContestKeepsTheWindowShut) {
    ServerGymkManager::getInstance().state = ServerGymkManager::kInLeague;
    player.tap("AchievementBtn");
    EXPECT_TRUE(screen.shows("跨服活动不能使用该功能"));
    server.expectNone();
    // 711 would bring this notice outside the contest, so its absence shows that notices are held
    // back too.
    server.push(38016, SCMD38016{{{711}}});
    advance(2000);
    EXPECT_FALSE(screen.shows("上品气血珠"));
}

TEST_F(AchievementWindowTest, TheCompletionStripShowsTheAchievementAndOffersItsTitle) {
    Heard uses(bus(), EventName::ACHIEVEMENT_USE_TITLE);
    const auto frame = make<AchievementFrame>();
    frame->setIsPop(true);
    frame->updateInfo(311);
    EXPECT_EQ(frame->id(), 311);
    EXPECT_EQ(screen.textOf("achievementFrame/goal"), "成就目标：人物等级达到20级");
    EXPECT_EQ(screen.textOf("achievementFrame/points"), "奖励成就点：+5");
    EXPECT_FALSE(screen.has("achievementFrame/useTitle"));
    // An unknown id changes nothing, so the strip keeps showing 311.
    frame->updateInfo(4242);
    EXPECT_EQ(frame->id(), 311);

    frame->updateInfo(112);
    EXPECT_EQ(screen.textOf("achievementFrame/goal"), "成就目标：人物等级达到30级\n称号奖励：江湖少侠");
    screen.shot("achievement_completion");
    // Using the title sends the achievement's id over the bus, shuts the strip and resets its id
    // to 0.
    player.tap("achievementFrame/useTitle");
    EXPECT_THAT(uses.all, ElementsAre(112));
    EXPECT_FALSE(frame->isPop());
    EXPECT_EQ(frame->id(), 0);

    frame->setIsPop(true);
    advance(4000);
    // Showing a strip that is already up does not restart its five seconds: 4 + 1 and it is gone.
    frame->setIsPop(true);
    EXPECT_TRUE(frame->isOnStage());
    advance(1000);
    EXPECT_FALSE(frame->isOnStage());
}

} // namespace
} // namespace korivan::test
