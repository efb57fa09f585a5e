/*
 * Takes the solo story from its chapter window to the result screen by pushing packets and tapping
 * named widgets. Opening the window requests a chapter page (35011), and the page decides which
 * chapters and rewards are open. Inside an instance, cues (35016) play dialogues, while a score
 * (35013) is merely stored until a closing cue turns it into the result. The score therefore has
 * to come before that cue. Controller, result screen and tray are single instances, so later steps
 * of a test build on what earlier ones left there. The model test needs no world and parses a
 * small chapter file of its own.
 */
#include "base/SingleGuard.hpp"
#include "core/GameDispatcher.hpp"
#include "display/Bitmap.hpp"
#include "display/Stage.hpp"
#include "display/events.hpp"
#include "formats/Xml.hpp"
#include "game/dungeons/SingleCopyController.hpp"
#include "game/dungeons/SingleCopyModel.hpp"
#include "game/dungeons/events.hpp"
#include "game/dungeons/records.hpp"
#include "game/dungeons/view/CopyButton.hpp"
#include "game/dungeons/view/ScoreButton.hpp"
#include "game/dungeons/view/SingleCopyCount.hpp"
#include "game/dungeons/view/SingleCopyDialog.hpp"
#include "game/dungeons/view/SingleCopyHelper.hpp"
#include "game/dungeons/view/SingleCopyView.hpp"
#include "game/dungeons/view/SingleNotice.hpp"
#include "game/guide/NoviceGuideModel.hpp"
#include "game/guide/TaskArrowStatic.hpp"
#include "game/role/ownRole.hpp"
#include "game/shell/tips/TipHelps.hpp"
#include "game/shell/tray/NotificationsManager.hpp"
#include "game/shell/tray/PopNotification.hpp"
#include "game/sync/records.hpp"
#include "harness/Heard.hpp"
#include "harness/InWorld.hpp"
#include "resources/PicLoadingContent.hpp"
#include "ui/LayerManager.hpp"
#include "ui/StageProxy.hpp"
#include "ui/widgets/CustomButton.hpp"
#include "ui/widgets/CustomLabel.hpp"
#include "ui/widgets/CustomTextfield.hpp"

namespace korivan::test {
namespace {

SingleCopyController& solo() {
    return SingleCopyController::getInstance();
}

SingleCopyView& chapters() {
    return solo().singleCopyView();
}

// Builds a page for chapter key with maxKey as the furthest chapter reached. The three grade
// fields cover the states of a reward: 2 is already claimed, 1 can be claimed and 0 is not yet
// attained. The best player's name contains markup, which has to appear as plain text.
SCMD35011 pageOf(int key, int maxKey) {
    SCMD35011 page{.a_id = ownRole().id,
                   .b_num = static_cast<Int8>(key),
                   .c_maxNum = static_cast<Int8>(maxKey),
                   .d_currentRole = 900,
                   .g_time = 90,
                   .h_recommendRole = 1500,
                   .k_maxGrade = 3,
                   .l_selfTime = 75,
                   .m_maxGradeName = "<b>剑破九霄</b>",
                   .n_maxGradeTime = 3700,
                   .o_grade_c = 2,
                   .p_grade_b = 1,
                   .q_grade_a = 0};
    // The grades end at 6, SSS, so the seventh entry checks that a page with one too many does no
    // harm. Grade 3 is the one with goods.
    for (int grade = 1; grade <= 7; ++grade) {
        page.u_array.push_back({.a_grade = static_cast<Int8>(grade),
                                .b_exp = 1000 * grade,
                                .f_goodsId = grade == 3 ? 23100 : 0,
                                .g_goodsNum = 1});
    }
    page.v_attack = 40;
    return page;
}

class SoloStoryTest : public InWorld {
protected:
    // Opens the window and consumes the request for chapter 30, the first one. No page is sent
    // back, so the window stays unfilled until a test pushes one.
    void openChapters() {
        bus().dispatchEvent(EventName::SHOW_UI_SINGLECOPY);
        EXPECT_EQ(server.expect<CCMD35011>().b_num, 30);
    }
    void enterChapter(int sceneId) {
        enterScene(sceneId, {6, 22});
        settle();
    }
    // State 1 plays the opening dialogue, 2 plays the closing one and then shows the result, and 4
    // goes to the result with no dialogue.
    void cue(int key, int state) {
        server.push(35016, SCMD35016{static_cast<Int8>(key), static_cast<Int8>(state)});
    }
    // Shows nothing by itself: a cue with state 2 or 4 has to follow. The health points are 0, so
    // the total equals timePoints.
    void score(int grade, int timePoints = 5) {
        server.push(35013, SCMD35013{.a_num = 30,
                                     .b_time = 95,
                                     .c_timePoint = timePoints,
                                     .d_hp = 300,
                                     .e_hpPoint = 0,
                                     .f_totalPoint = timePoints,
                                     .g_grade = static_cast<Int8>(grade)});
    }
    std::string noticeText() const { return solo().singleNotice().text()->text(); }
};

TEST(SoloStoryModel, ReadsTheChaptersWithTheirDialoguesAndNamesTheGrades) {
    SingleCopyModel model;
    // The text holds a level given twice, a CDATA story that begins with a space, start lines
    // whose steps run against their order in the file, and an item without children.
    model.parseXML(Xml::parse(R"(<root>
        <item level="30" num="0" chapter="第一章" title="旧题"><story>旧</story></item>
        <item level="30" num="0" chapter="第一章" title="青石镇">
          <story><![CDATA[ 故事]]></story><victory>胜利</victory>
          <start id="0" npcName="" step="2"><text>二</text></start>
          <start id="7" npcName="捕快" step="1"><text>一</text></start>
          <end id="7" npcName="捕快" step="1"><text>终</text></end>
        </item>
        <item level="35" num="1" chapter="第二章" title="古井"/>
      </root>)"));
    const SingleCopyVo* first = model.chapterOf(30);
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->title, "青石镇") << "the later item of a level wins";
    // The leading space inside the CDATA is kept.
    EXPECT_EQ(first->story, " 故事");
    // An element that the item lacks reads as empty text.
    EXPECT_EQ(first->tips, "");
    ASSERT_EQ(first->startList.size(), 2U);
    EXPECT_EQ(first->startList[0].saying, "二") << "file order, whatever the steps say";
    EXPECT_EQ(first->endList.at(0).npcName, "捕快");
    EXPECT_TRUE(model.chapterOf(35)->startList.empty());
    EXPECT_EQ(model.chapterOf(40), nullptr);

    EXPECT_EQ(SingleCopyModel::changeGrade(1), "C级");
    EXPECT_EQ(SingleCopyModel::changeGrade(6), "SSS级");
    // Grades run from 1 to 6, and a number on either side of that range counts as not passed.
    EXPECT_EQ(SingleCopyModel::changeGrade(0), "未通关");
    EXPECT_EQ(SingleCopyModel::changeGrade(7), "未通关");
    // Chapter keys rise by 5 and scenes by 1, starting from key 30 at scene 1101. Key 100 is 14
    // steps on, which gives 1115.
    EXPECT_EQ(SingleCopyModel::sceneOfChapter(100), 1115);
    // A five-digit id counts as its last four digits: 21101 is scene 1101 and so chapter 30.
    EXPECT_EQ(SingleCopyModel::chapterOfScene(21101), 30);
    EXPECT_TRUE(SingleCopyModel::isInstance(31115));
    // The instances run from 1101 to 1115; these two checks stand just outside each end.
    EXPECT_FALSE(SingleCopyModel::isInstance(1100));
    EXPECT_FALSE(SingleCopyModel::isInstance(1116));
}

TEST_F(SoloStoryTest, MayBeMadeOnlyAsTheOneInstance) {
    EXPECT_THROW(SingleCopyController{}, TryInstanceASinglableError);
}

TEST_F(SoloStoryTest, AChapterPageFillsTheWindowAndOpensTheChaptersUpToTheFurthest) {
    openChapters();
    server.push(35011, pageOf(30, 45));
    SingleCopyView& view = chapters();
    EXPECT_TRUE(screen.within("singleCopyView").shows("青石镇之劫"));
    const std::string page = view.text()->text();
    // The page's times are in seconds: the limit of 90 reads 1.5分, the own 75 reads 1分15秒, and the
    // record of 3700 is 3600 + 60 + 40, so 1小时1分40秒.
    EXPECT_NE(page.find("通关时限：1.5分"), std::string::npos) << page;
    EXPECT_NE(page.find("您最高战斗评价：A级  (1分15秒)"), std::string::npos) << page;
    EXPECT_NE(page.find("<b>剑破九霄</b>  (1小时1分40秒)"), std::string::npos) << "the name stays text";
    // Keys 30, 35, 40 and 45 are the first four buttons. With 45 as the furthest chapter, the lock
    // begins at index 4, key 50.
    for (std::size_t i = 0; i < view.copyList().size(); ++i) {
        EXPECT_EQ(view.copyList()[i]->lock(), i > 3) << "key " << view.copyList()[i]->index;
    }
    const auto& rewards = view.scoreList();
    EXPECT_TRUE(rewards[0]->hasHad());
    EXPECT_FALSE(rewards[0]->enabled());
    EXPECT_EQ(rewards[1]->skin(), ScoreButton::kAttained);
    EXPECT_EQ(rewards[2]->skin(), ScoreButton::kNotAttained);
    EXPECT_EQ(rewards[2]->goodsID(), 23100);
    EXPECT_NE(solo().singleCopyView().medalTips(), nullptr);
    screen.shot("dungeons-solo-window");

    // This page would open chapters up to 80, but chapter 30 is still selected, so index 4 has to
    // stay locked.
    server.push(35011, pageOf(35, 80));
    EXPECT_TRUE(view.copyList()[4]->lock()) << "a page of a chapter not selected is ignored";

    // A page can also narrow the range: 40 was open under the first page and is shut again now
    // that the furthest is 35.
    server.push(35011, pageOf(30, 35));
    player.tap("copyButton40");
    EXPECT_TRUE(screen.shows("该关卡未达到开启条件！需要上一关达到B评价以上"));
    server.expectNone(35011);
    player.tap("copyButton35");
    EXPECT_EQ(server.expect<CCMD35011>().b_num, 35);
    // The choice moves with the tap, before a page for 35 has arrived.
    EXPECT_TRUE(view.copyList()[1]->choose());
    EXPECT_FALSE(view.copyList()[0]->choose());
}

TEST_F(SoloStoryTest, TheCloseButtonStandsWholeOnTheSmallestStageAndClosesTheWindow) {
    openChapters();
    const Ref<InteractiveObject> close = chapters().closeBtn;
    ASSERT_NE(close, nullptr);
    const Rect box = close->stageBounds();
    EXPECT_LE(box.right(), StageProxy::width());
    // Allows one pixel of rounding. Together with the check above, this keeps the button inside
    // the stage without letting it drift from the window's right edge.
    EXPECT_GE(box.x, chapters().stageBounds().right() - box.width - 1) << "still at the frame's corner";
    player.tap(close);
    EXPECT_FALSE(chapters().isPop());
}

TEST_F(SoloStoryTest, TheColumnScrollsOnceAtATimeAndTheLastChaptersStayShut) {
    openChapters();
    server.push(35011, pageOf(30, 100));
    SingleCopyView& view = chapters();
    // Index 11 is key 85. It stays locked although the page gives 100 as the furthest chapter.
    EXPECT_TRUE(view.copyList()[11]->lock()) << "keys 85 to 100 are never opened";
    player.within("singleCopyView").tap("__sgup");
    EXPECT_EQ(view.copyContainer()->numChildren(), 4) << "the first chapter is at the top";
    // There are fifteen chapters and four are visible at rest, so eleven steps lead to the end.
    // During a move the container holds a fifth button, and a tap made then must not start another
    // move.
    for (int i = 0; i < 11; ++i) {
        player.within("singleCopyView").tap("__sgdown");
        player.within("singleCopyView").tap("__sgdown");
        EXPECT_EQ(view.copyContainer()->numChildren(), 5) << "the second tap finds five buttons";
        // Lets the move finish, so that the next round's first tap counts.
        advance(600);
    }
    EXPECT_EQ(view.copyContainer()->getChildAt(3), view.copyList().back());
    player.tap("copyButton100");
    // A chapter that is not released has its own text, different from the one for a chapter not
    // yet reached.
    EXPECT_TRUE(screen.shows("该关卡还未开放"));
}

TEST_F(SoloStoryTest, StartNeedsLevelTwentyFiveAndNoTeam) {
    openChapters();
    ownRole().team = 1;
    player.within("singleCopyView").tap("__sgstart");
    EXPECT_TRUE(screen.shows("您不能组队进入Korivan传说！"));
    ownRole().team = 0;
    // No page was pushed, so scene 1101 follows from the selected chapter 30 alone. Sending the
    // request also closes the window.
    player.within("singleCopyView").tap("__sgstart");
    EXPECT_EQ(server.expect<CCMD12005>().a_id, 1101);
    EXPECT_FALSE(chapters().isPop());
}

TEST_F(SoloStoryTest, ClaimsAnswerWithTheirTextsAndAGradeCClaimAsksForTheStanding) {
    openChapters();
    server.push(35011, pageOf(30, 45));
    // Grade 3 is marked 0 in the page, so the claim is refused on the client and no request goes
    // out. Grade 2 is marked 1 and is sent.
    player.tap("scoreButton3");
    EXPECT_TRUE(screen.shows("您未达到相应战斗评价，不能领取"));
    server.expectNone(35014);
    player.tap("scoreButton2");
    const auto claim = server.expect<CCMD35014>();
    EXPECT_EQ(claim.a_num, 30);
    EXPECT_EQ(claim.b_grade, 2);
    // The codes that refuse a claim. Code 1 is the success and is checked separately below.
    for (const auto& [code, text] : std::vector<std::pair<int, std::string>>{{0, "失败"},
                                                                             {2, "关卡还没通过"},
                                                                             {3, "级别还没达到"},
                                                                             {4, "奖励已经领取"},
                                                                             {5, "跨服活动专服不能领取"},
                                                                             {6, "该奖励到30级才能领取"}}) {
        server.push(35014, SCMD35014{30, 2, static_cast<Int16>(code)});
        EXPECT_TRUE(screen.shows(text)) << code;
    }
    server.push(35014, SCMD35014{35, 3, 1});
    server.push(35014, SCMD35014{30, 7, 1});
    EXPECT_TRUE(chapters().scoreList()[2]->enabled())
        << "another chapter, or a grade past SSS, changes nothing";
    server.push(35014, SCMD35014{30, 2, 1});
    EXPECT_TRUE(chapters().scoreList()[1]->hasHad());
    // A claimed grade 1 also makes the client ask for the role's standing again; the other claims
    // here are not followed by that request.
    server.push(35014, SCMD35014{30, 1, 1});
    EXPECT_EQ(server.expect<CCMD35010>().a_id, ownRole().id);
}

TEST_F(SoloStoryTest, TheStandingTooltipShowsTheOwnFurthestChapterAndItsMedal) {
    solo().singleBtn();
    // Held by reference, so every check below reads the text as the latest push left it.
    const std::string& tips = solo().singleTips()->toolTips();
    EXPECT_NE(tips.find("您尚未成功通关"), std::string::npos);
    server.push(35010, SCMD35010{.a_id = ownRole().id + 1, .b_num = 35, .c_grade = 4});
    EXPECT_NE(tips.find("您尚未成功通关"), std::string::npos) << "another role's standing";
    // Grade 9 lies past SSS, and the tooltip names it C. The second chapter comes from key 35.
    server.push(35010, SCMD35010{.a_id = ownRole().id, .b_num = 35, .c_grade = 9, .d_attack = 120});
    EXPECT_NE(tips.find("成功挑战到：C级，第二章"), std::string::npos) << tips;
    EXPECT_NE(tips.find("攻击力+120"), std::string::npos);
    server.push(35010, SCMD35010{.a_id = ownRole().id, .b_num = 99, .c_grade = 2});
    EXPECT_NE(tips.find("C级，第二章"), std::string::npos) << "a chapter the file lacks changes nothing";
    // Grade 0 brings back the text for a role that has not passed any chapter.
    server.push(35010, SCMD35010{.a_id = ownRole().id, .b_num = 35, .c_grade = 0});
    EXPECT_NE(tips.find("您尚未成功通关"), std::string::npos);
}

TEST_F(SoloStoryTest, TheButtonFliesInToTheStripAsksForTheStandingAndIsPointedAt) {
    advance(2500);
    // Consuming this request matters: otherwise the expect after the flight could match it and
    // hide a missing one.
    server.expect(35010); // a player past the introduction has the button from the start
    // Set before the flight starts, since the arrow checked at the end depends on the guide.
    NoviceGuideModel::getInstance().singleCopyHelper = true;
    solo().toFlyIcon();
    EXPECT_EQ(solo().singleBtn()->parent(), LayerManager::uiLayer()) << "in the middle of the screen first";
    advance(1100);
    EXPECT_EQ(server.expect<CCMD35010>().a_id, ownRole().id);
    EXPECT_NE(solo().singleBtn()->parent(), LayerManager::uiLayer()) << "on the activity strip";
    advance(2000);
    EXPECT_TRUE(TaskArrowStatic::getInstance().arrowHolder());
    screen.shot("dungeons-solo-button");
    player.tap("singleCopyButton");
    EXPECT_EQ(server.expect<CCMD35011>().b_num, 30);
    EXPECT_TRUE(chapters().isPop());
}

TEST_F(SoloStoryTest, AnInstanceShowsTheNoticeWithItsCountdownAndLeavingTakesItDown) {
    enterChapter(21102);
    ASSERT_TRUE(screen.has("singleNotice"));
    EXPECT_EQ(solo().singleNotice().title()->text(), "第二章  古井疑云");
    EXPECT_TRUE(screen.has("exitSingleCopyButton"));
    server.push(35012, SCMD35012{65});
    advance(1000);
    // One second after the push the notice still reads the full 65 seconds.
    EXPECT_NE(noticeText().find("剩余时间：1分5秒"), std::string::npos) << noticeText();
    // The countdown has to rest at zero and not run below it.
    server.push(35012, SCMD35012{0});
    advance(3000);
    EXPECT_NE(noticeText().find("剩余时间：0分0秒"), std::string::npos) << noticeText();
    server.push(35012, SCMD35012{30});
    advance(2000);
    // A negative time stops the clock and leaves the last text standing.
    server.push(35012, SCMD35012{-1});
    const std::string frozen = noticeText();
    advance(3000);
    EXPECT_EQ(noticeText(), frozen);
    screen.shot("dungeons-solo-notice");

    // Goes straight from one instance to another without leaving, so the existing notice has to
    // take the new title.
    enterChapter(1103);
    EXPECT_EQ(solo().singleNotice().title()->text(), "第三章  荒山鬼宅") << "one notice, renamed";
    player.tap("singleNoticeHide");
    EXPECT_FALSE(screen.has("singleNotice"));
    EXPECT_TRUE(screen.has("singleNoticeShow"));
    EXPECT_TRUE(solo().containSingleNotice() == false);

    player.tap("exitSingleCopyButton");
    EXPECT_TRUE(screen.shows("您确定要离开Korivan传说吗？"));
    player.tapText("是");
    // The leave request carries 1101, although the role stands in 1103.
    EXPECT_EQ(server.expect<CCMD12030>().a_id, 1101);
    // The notice is hidden at this point, so leaving has to remove the small button that took its
    // place.
    enterScene(101, {12, 22});
    EXPECT_FALSE(screen.has("singleNoticeShow"));
    EXPECT_FALSE(screen.has("exitSingleCopyButton"));
}

TEST_F(SoloStoryTest, CombosShowTheirDigitsForFiveSecondsAfterTheLastAndTheWindTakesTheFixedLine) {
    enterChapter(1101);
    server.push(35015, SCMD35015{120});
    ASSERT_TRUE(screen.has("singleCopyCount"));
    EXPECT_EQ(solo().singleCopyCount().digits()->numChildren(), 3);
    screen.shot("dungeons-solo-combo");
    advance(3000);
    // Replaces the digits, three becoming one, and restarts the five seconds. At the next check
    // 7.5 seconds have passed since the first combo but 4.5 since this one, so the counter is
    // still there.
    server.push(35015, SCMD35015{7});
    EXPECT_EQ(solo().singleCopyCount().digits()->numChildren(), 1);
    advance(4500);
    EXPECT_TRUE(screen.has("singleCopyCount"));
    advance(1000);
    EXPECT_FALSE(screen.has("singleCopyCount"));

    server.push(35017, SCMD35017{3});
    EXPECT_TRUE(screen.shows("正在吹西风"));
    // An unknown wind changes nothing, while 0 takes the line away.
    server.push(35017, SCMD35017{9});
    EXPECT_TRUE(screen.shows("正在吹西风"));
    server.push(35017, SCMD35017{0});
    EXPECT_FALSE(screen.shows("正在吹西风"));
}

TEST_F(SoloStoryTest, TheDialoguesTypeTheirLinesAndTheClosingOneLeadsToTheResult) {
    enterChapter(1101);
    cue(30, 1);
    ASSERT_TRUE(screen.has("singleCopyDialog"));
    SingleCopyDialog& dialog = solo().singleCopyDialog();
    // Short enough that the first line is still being typed, so the tap below completes it instead
    // of moving on.
    advance(200);
    const std::string typing = dialog.text()->text();
    player.tap("singleCopyDialogButton");
    EXPECT_NE(dialog.text()->text(), typing) << "a tap shows the whole line";
    EXPECT_NE(dialog.text()->text().find("已经没人敢出门了。"), std::string::npos);
    EXPECT_EQ(dialog.button()->label(), "继续");
    player.tap("singleCopyDialogButton");
    EXPECT_NE(dialog.portrait()->url().find("taskDialog/"), std::string::npos);
    // The first of these taps completes the second line and the next one moves to the last, whose
    // button reads 完成.
    player.tap("singleCopyDialogButton").tap("singleCopyDialogButton");
    EXPECT_EQ(dialog.button()->label(), "完成");
    advance(3000);
    player.tap("singleCopyDialogButton");
    EXPECT_FALSE(screen.has("singleCopyDialog"));
    EXPECT_FALSE(SingleCopyHelper::getInstance().isShown()) << "the opening leads to no result";

    // A closing cue without a stored score is dropped. The later cue shows the result because
    // score ran first.
    cue(30, 4);
    EXPECT_FALSE(SingleCopyHelper::getInstance().isShown()) << "no score yet";
    score(3);
    cue(30, 2);
    // Waiting lets the line type itself out, so each of the two closing lines takes a single tap.
    advance(3000);
    player.tap("singleCopyDialogButton");
    advance(3000);
    player.tap("singleCopyDialogButton");
    ASSERT_TRUE(SingleCopyHelper::getInstance().isShown());
    EXPECT_FALSE(screen.has("singleCopyDialog"));
}

/// The client started on each of the three kinds of screen.
class SoloStoryOnEachScreen : public BeforeWorld, public testing::WithParamInterface<WindowSize> {
protected:
    void SetUp() override {
        // The window gets its size before the client starts, so the layout is built for that
        // screen and not adjusted later.
        deviceWindow.resize(GetParam());
        enterWorld();
    }
};

TEST_P(SoloStoryOnEachScreen, ATapJustAfterTheLastLineGoesToNothingThatTheDialogueCovered) {
    // On the larger screens the button stands over a slot of the bottom bar, where a potion may be. A player
    // taps on through the lines at a pace of her own, which the last line's tap does not stop at once.
    enterScene(1101, {6, 22});
    settle();
    server.push(35016, SCMD35016{30, 1});
    SingleCopyDialog& dialog = solo().singleCopyDialog();
    // The limit of eight taps keeps the test from hanging if the last line is not reached.
    for (int tap = 0; tap < 8 && dialog.button()->label() != "完成"; ++tap) {
        player.tap("singleCopyDialogButton");
    }
    advance(3000);
    // Located while the button exists. It goes with the dialogue, and the later taps need the bare
    // point.
    const Point button = player.locate(screen.get("singleCopyDialogButton"));
    int taken = 0;
    const auto counter = make<Sprite>();
    Stage::getInstance().addEventListener(MouseEvent::MOUSE_DOWN, counter, [&taken] { ++taken; });
    player.tap(button);
    ASSERT_FALSE(screen.has("singleCopyDialog"));
    // The closing tap may have been counted itself, so the count starts again here.
    taken = 0;
    advance(700);
    player.tap(button);
    EXPECT_EQ(taken, 0) << "the next tap of the player's pace reached what lay beneath";
    // The second tap, 0.7 seconds after the close, is swallowed; this one, about 1.7 seconds after
    // it, must get through.
    advance(1000);
    player.tap(button);
    EXPECT_EQ(taken, 1) << "a later tap goes where it lands";
}

INSTANTIATE_TEST_SUITE_P(Screens, SoloStoryOnEachScreen,
                         testing::Values(WindowSize{800, 480}, WindowSize{1280, 720}, WindowSize{1920, 1080}),
                         [](const auto& size) { return std::to_string(size.param.width); });

TEST_F(SoloStoryTest, TheTrayComesBackAfterAGradeZeroEndAndAfterLeavingByTheExitButton) {
    NotificationsManager::getInstance().addPopNotify(make<PopNotification>("好友邀请"));
    enterChapter(1101);
    ASSERT_TRUE(screen.shows("好友邀请"));
    // Plays the opening dialogue to its end. Five seconds are given to the tray to hide, and at
    // most eight taps to the lines.
    const auto throughDialogue = [&] {
        cue(30, 1);
        advance(5000);
        EXPECT_FALSE(screen.shows("好友邀请")) << "the dialogue hides the tray";
        for (int tap = 0; tap < 8 && screen.has("singleCopyDialog"); ++tap) {
            player.tap("singleCopyDialogButton");
        }
    };
    throughDialogue();
    EXPECT_FALSE(screen.shows("好友邀请")) << "and leaves it hidden";
    // Grade 0 shows no result screen, so the tray has to come back from the cue itself.
    score(0);
    cue(30, 4);
    EXPECT_TRUE(screen.shows("好友邀请"));

    // The scene has not changed in between, so the dialogue can hide the tray a second time, and
    // this time the exit button has to restore it.
    throughDialogue();
    player.tap("exitSingleCopyButton").tapText("是");
    EXPECT_TRUE(screen.shows("好友邀请"));
}

TEST_F(SoloStoryTest, TheResultCountsUpShowsTheGradeAndClosingLeaves) {
    // Listens from before the first cue, so the count covers every reopening of the window in this
    // test.
    Heard reopened(bus(), EventName::SHOW_UI_SINGLECOPY);
    enterChapter(1101);
    score(0);
    cue(30, 4);
    EXPECT_EQ(server.expect<CCMD12030>().a_id, 1101) << "grade 0 leaves at once";
    EXPECT_FALSE(SingleCopyHelper::getInstance().isShown());

    score(4, 5);
    cue(30, 4);
    SingleCopyHelper& result = SingleCopyHelper::getInstance();
    ASSERT_TRUE(result.isShown());
    player.tap("singleCopyResult");
    EXPECT_EQ(result.timeText()->text(), "") << "taps wait for the bars";
    advance(1000);
    std::vector<std::string> counted;
    for (int tick = 0; tick < 6; ++tick) {
        advance(100);
        // Takes what follows the last plus sign. Without one, rfind returns npos, adding 1 wraps
        // to 0, and the whole text is compared.
        counted.push_back(result.timeText()->text().substr(result.timeText()->text().rfind('+') + 1));
    }
    // The count rises by one every 100 milliseconds and stops at the five time points that the
    // score gave.
    EXPECT_EQ(counted, (std::vector<std::string>{"0", "1", "2", "3", "4", "5"}));
    player.tap("singleCopyResult");
    player.tap("singleCopyResult");
    EXPECT_TRUE(result.gradePicture()->parent());
    advance(1000);
    screen.shot("dungeons-solo-grade");
    player.tap("singleCopyResult");
    EXPECT_FALSE(result.isShown());
    EXPECT_EQ(server.expect<CCMD12030>().a_id, 1101);
    EXPECT_EQ(reopened.count(), 1) << "level 30 sees the chapters again";

    // Level 29 is just below the level at which closing the result opens the chapters again, so
    // the count has to stay at 1.
    ownRole().setLev(29);
    score(2, 0);
    cue(30, 4);
    advance(1100);
    player.tap("singleCopyResult").tap("singleCopyResult").tap("singleCopyResult");
    // No further tap is made: after this wait the result has to be gone and the leave request
    // sent.
    advance(8100);
    EXPECT_FALSE(result.isShown()) << "it closes by itself";
    EXPECT_EQ(server.expect<CCMD12030>().a_id, 1101);
    EXPECT_EQ(reopened.count(), 1);
}

} // namespace
} // namespace korivan::test
