/*
 * Plays the server's part of the hot spring by hand: a test pushes messages, taps what they put on
 * the screen, and checks toasts, widgets and outgoing requests. The usual path runs from the
 * notice 12053 through the entry request and its answer 12054 to a bathing stage by 12065; then
 * 12055 fills the action bar and 12056 reports an action carried out. Lotuses follow a similar
 * path: 12060 lays them out, 12063 both asks for one and answers, and 12059 takes one away. The
 * tests write the replies themselves, refusals included, so the order of the pushes decides what
 * the client knows at each check.
 */
#include "game/actors/HotSpringLotus.hpp"
#include "game/actors/Player.hpp"
#include "game/chat/ChatController.hpp"
#include "game/friends/records.hpp"
#include "game/hud/events.hpp"
#include "game/leisure/HotSpringActions.hpp"
#include "game/leisure/HotSpringController.hpp"
#include "game/leisure/records.hpp"
#include "game/role/ownRole.hpp"
#include "game/sync/SceneController.hpp"
#include "harness/InWorld.hpp"
#include "harness/sceneActors.hpp"
#include "ui/navigation/CustomDownMenu.hpp"

#include <fmt/format.h>

namespace korivan::test {
namespace {

constexpr int kBather = 501;
constexpr int kOtherBather = 502;

class HotSpringTest : public InWorld {
protected:
    // Both others are put into the scene's player list before a test body runs. They start on the
    // bank: a test has to call swim for whoever should be in the water.
    HotSpringTest() {
        SCMD12003 woman = playerAt(kBather, {13, 22}, "小莲");
        woman.o_sex = 2;
        contents.b_playerList = {playerAt(kOtherBather, {12, 23}, "阿牛"), woman};
    }

    HotSpringController& spring() { return HotSpringController::getInstance(); }

    // Needs a role that is neither below the level nor shape-shifted. The notice has to come first
    // because the tap needs the page it opens, and the answer with result 1 is what makes the role
    // a bather.
    void enterSpring() {
        server.push(12053, SCMD12053{.a_countDownStat = 1, .b_springCountDownSec = 600});
        player.tap("hotspringEnterPage/enterButton");
        server.expect<CCMD12054>();
        server.push(12054, SCMD12054{.a_result = 1});
        advance(1100);
    }

    // Stage 4 is the default for swimming and stage 1 puts someone back on the bank; stages 2 and
    // 3 matter to the VIP rule.
    void swim(int id, int stage = 4) { server.push(12065, SCMD12065{.a_id = id, .b_stat = stage}); }
};

TEST_F(HotSpringTest, TheOpeningNoticeCountsDownOnTheStripAndOpensTheEntryPage) {
    server.push(12053, SCMD12053{.a_countDownStat = 1, .b_springCountDownSec = 125});
    ASSERT_TRUE(screen.has("hotspringEnterPage"));
    EXPECT_TRUE(screen.within("hotspringEnterPage")
                    .shows("2.每天可进入三次，每次30分钟：分别为每天的13:00；18:00；23:00；"));
    screen.shot("leisure-spring-entry");
    advance(1000);
    // 125 seconds less the one that has passed leaves 124, shown as 02:04.
    EXPECT_TRUE(screen.within("hotSpringIcon").shows("02:04"));
    // A second notice does not double the pace.
    server.push(12053, SCMD12053{.a_countDownStat = 1, .b_springCountDownSec = 3});
    // With a second timer beside the first, 3 would run out in half the time and the icon would be
    // gone by now. At the right pace it shows 00:00 here and goes one second later.
    advance(3000);
    EXPECT_TRUE(screen.within("hotSpringIcon").shows("00:00"));
    EXPECT_TRUE(screen.has("hotSpringIcon"));
    advance(1000);
    EXPECT_FALSE(screen.has("hotSpringIcon"));
}

TEST_F(HotSpringTest, ALowRoleSeesTheButtonButNoPageAndEnteringMakesTheButtonInert) {
    // One below the 30 that the refusal names.
    role.j_level = 29;
    pushRole();
    server.push(12053, SCMD12053{.a_countDownStat = 1, .b_springCountDownSec = 600});
    EXPECT_FALSE(screen.has("hotspringEnterPage"));
    player.tap("hotSpringIcon");
    ASSERT_TRUE(screen.has("hotspringEnterPage"));
    player.tap("hotspringEnterPage/enterButton");
    EXPECT_FALSE(screen.has("hotspringEnterPage"));
    // The level does not stop the request on the client: it goes out at level 29, and the refusal
    // comes with result 3.
    server.expect<CCMD12054>();
    server.push(12054, SCMD12054{.a_result = 3});
    EXPECT_TRUE(screen.shows("等级不足30，不能进入温泉"));
    server.push(12054, SCMD12054{.a_result = 1});
    EXPECT_TRUE(screen.shows("欢迎来到温泉"));
    EXPECT_EQ(ownRole().HotspringStat(), 1);
    player.tap("hotSpringIcon");
    EXPECT_FALSE(screen.has("hotspringEnterPage"));
    // A leave answer with result 0 is a refusal and must keep the stage; result 1 sets it back to
    // 0, after which the icon opens the page again.
    server.push(12057, SCMD12057{.a_result = 0});
    EXPECT_EQ(ownRole().HotspringStat(), 1);
    server.push(12057, SCMD12057{.a_result = 1});
    EXPECT_EQ(ownRole().HotspringStat(), 0);
    player.tap("hotSpringIcon");
    EXPECT_TRUE(screen.has("hotspringEnterPage"));
}

// A role that comes back into the game inside the spring is not invited into it: the opening notice puts the
// button on the strip and opens no page, as for a role that has entered.
TEST_F(HotSpringTest, ARoleAlreadyInTheSpringIsNotInvitedIn) {
    role.zs_isInHotSpring = 1;
    pushRole();
    server.push(12053, SCMD12053{.a_countDownStat = 1, .b_springCountDownSec = 600});
    advance(100);
    EXPECT_TRUE(screen.has("hotSpringIcon"));
    EXPECT_FALSE(screen.has("hotspringEnterPage"));
    // Once the leave is confirmed the same kind of notice does open the page, so it was the
    // bathing stage that held it back before.
    server.push(12057, SCMD12057{.a_result = 1});
    server.push(12053, SCMD12053{.a_countDownStat = 1, .b_springCountDownSec = 500});
    advance(100);
    EXPECT_TRUE(screen.has("hotspringEnterPage"));
}

TEST_F(HotSpringTest, AShapeShiftedRoleIsAskedFirst) {
    server.push(12053, SCMD12053{.a_countDownStat = 1, .b_springCountDownSec = 600});
    // Set after the page is open, so the question must come from the state at the moment of the
    // tap and not from that at the notice.
    ownRole().setDeform(3);
    player.tap("hotspringEnterPage/enterButton");
    EXPECT_TRUE(screen.shows("幻化状态下进入温泉会取消幻化状态，确定要进入吗？"));
    player.tapText("取消");
    server.expectNone(12054);
    // Having declined does not bar a second try: the icon leads to the page again, and this time
    // the request goes out.
    player.tap("hotSpringIcon");
    player.tap("hotspringEnterPage/enterButton");
    player.tapText("确定");
    server.expect<CCMD12054>();
}

TEST_F(HotSpringTest, TheWaterFollowsTheVipRule) {
    enterSpring();
    // Rows are VIP type, stage, and whether the stage is taken: stage 3 is refused to type 0 and
    // open to type 2, while stage 2 is refused to type 2 and open to type 3.
    for (const auto& [vip, stage, swims] :
         {std::tuple(0, 3, false), std::tuple(2, 3, true), std::tuple(2, 2, false), std::tuple(3, 2, true)}) {
        SCMD12003 bather = playerAt(kOtherBather, {13, 23}, "阿牛");
        bather.wg_vipType = vip;
        // Announces the same id again, now with this row's VIP type, before the stage is pushed.
        server.push(12003, bather);
        advance(200);
        swim(kOtherBather, stage);
        const auto players = SceneController::getInstance().GetPlayerDic();
        EXPECT_EQ(players.at(kOtherBather)->playerVo->HotspringStat() == stage, swims) << vip << " " << stage;
        // Back to the bank, so that a stage taken in one row does not carry over into the next.
        swim(kOtherBather, 1);
    }
}

TEST_F(HotSpringTest, TheBarAimsAtTheOppositeSexAndCoolsDownForFifteenSeconds) {
    enterSpring();
    swim(kBather);
    swim(kOtherBather);
    swim(role.d_id);
    ASSERT_TRUE(screen.has("hotSpringActions"));
    // Pairs of action and uses left: 1 is massageButton, 2 rubbingButton, 3 waterPlayButton.
    // Action 2 is absent and gets no button. Action 1 comes twice, and the first pair counts: the
    // button shows 2, not 7.
    server.push(12055, SCMD12055{.a_cdCount = 0, .b_actions = {{1, 2}, {3, 1}, {1, 7}}});
    EXPECT_TRUE(screen.has("hotSpringActions/massageButton"));
    EXPECT_FALSE(screen.has("hotSpringActions/rubbingButton"));
    EXPECT_TRUE(screen.within("hotSpringActions/waterPlayButton").shows("1次"));
    EXPECT_TRUE(screen.within("hotSpringActions/massageButton").shows("2次"));
    screen.shot("leisure-spring-actions");
    player.tap("hotSpringActions/massageButton");
    // Both others are swimming, yet the request names the woman.
    const auto hug = server.expect<CCMD12052>();
    EXPECT_EQ(std::tuple(hug.a_receiverID.value, hug.b_action.value), std::tuple(kBather, 1));
    // The accepted hug starts a cool-down that the actions share, so the tap on another button
    // sends nothing.
    server.push(12052, SCMD12052{.a_result = 1});
    player.tap("hotSpringActions/waterPlayButton");
    server.expectNone(12052);
    // The broadcast is what spends a use, taking the hug from 2 to 1. The angle brackets in the
    // name must reach the toast as plain characters.
    server.push(12056, SCMD12056{.a_launcherID = role.d_id,
                                 .b_launcherName = role.n_name,
                                 .c_receiverID = kBather,
                                 .d_receiverName = "小<莲>",
                                 .e_action = 1});
    EXPECT_TRUE(screen.shows("您寂寞难耐,偷偷的把小<莲>拥入怀中"));
    EXPECT_TRUE(screen.within("hotSpringActions/massageButton").shows("1次"));
    // A little over the fifteen seconds, so that the cool-down has surely run out.
    advance(15200);
    player.tap("hotSpringActions/waterPlayButton");
    EXPECT_EQ(server.expect<CCMD12052>().b_action.value, 3);
    server.push(12052, SCMD12052{.a_result = 7});
    EXPECT_TRUE(screen.shows("不在同一温泉，不能YY"));
    // Leaving the water hides the bar.
    swim(role.d_id, 1);
    EXPECT_FALSE(screen.has("hotSpringActions"));
}

TEST_F(HotSpringTest, TheHeadOfAMinimisedChatStandsAsideWhileTheActionsTakeTheBottom) {
    enterSpring();
    swim(kBather);
    // A private line from a stranger leaves a head on the bar of minimised chats.
    server.push(14013, SCMD14013{9, 20, 2, 3, "白鹿书生"});
    advance(20);
    ASSERT_TRUE(screen.has("head9"));
    swim(role.d_id);
    server.push(12055, SCMD12055{.a_cdCount = 0, .b_actions = {{1, 2}, {3, 1}}});
    ASSERT_TRUE(screen.has("hotSpringActions/massageButton"));
    // The head gives way while the buttons are up, and the tap below shows that the button under
    // its place really gets the touch.
    EXPECT_FALSE(screen.has("head9")) << "the chat's head stands over the actions";
    player.tap("hotSpringActions/massageButton");
    EXPECT_EQ(server.expect<CCMD12052>().b_action.value, 1);
    swim(role.d_id, 1);
    EXPECT_TRUE(screen.has("head9")) << "the head comes back on the bank";
}

TEST_F(HotSpringTest, TheActionCountsStayAboveTheChatWithTheBottomBarFoldedOrRaised) {
    enterSpring();
    swim(kBather);
    swim(role.d_id);
    server.push(12055, SCMD12055{.a_cdCount = 0, .b_actions = {{1, 3}, {2, 3}, {3, 3}}});
    ASSERT_TRUE(screen.has("hotSpringActions/massageButton"));
    // Folded has to come first: the handle is tapped once and the bar stays raised afterwards.
    for (const bool raised : {false, true}) {
        if (raised) {
            ASSERT_TRUE(screen.has("barHandle"));
            player.tap("barHandle");
            advance(400);
        }
        const Rect bar = screen.find("hotSpringActions")->stageBounds();
        const double chatTop = ChatController::getInstance().stripFloor();
        // Stage y grows downwards, so a bottom edge no greater than the chat's top means that the
        // action bar lies wholly above the chat.
        EXPECT_LE(bar.bottom(), chatTop) << (raised ? "raised" : "folded") << ": bar " << bar.top() << ".."
                                         << bar.bottom() << ", chat from " << chatTop;
    }
    screen.shot("leisure-spring-actions-over-raised-chat");
}

TEST_F(HotSpringTest, AFarTargetIsWalkedToAndARefusedActionStaysArmed) {
    enterSpring();
    // Seven columns further off than in the fixture. The record is a fresh one, so the sex has to
    // be set again.
    SCMD12003 far = playerAt(kBather, {20, 22}, "小莲");
    far.o_sex = 2;
    server.push(12003, far);
    advance(200);
    swim(kBather);
    swim(role.d_id);
    server.push(12055, SCMD12055{.a_cdCount = 0, .b_actions = {{2, 3}}});
    player.tap("hotSpringActions/rubbingButton");
    // The tap only arms the action and sets the role walking; the request goes out by itself once
    // she is within reach.
    server.expectNone(12052);
    EXPECT_TRUE(spring().hotSpringActions->isRunningToDoAction());
    ASSERT_TRUE(advanceUntil([this] { return server.count(12052) > 0; }, 10000));
    EXPECT_EQ(server.expect<CCMD12052>().b_action.value, 2);
    server.push(12052, SCMD12052{.a_result = 2});
    EXPECT_TRUE(screen.shows("还在冷却时间"));
    // A refusal for the cool-down must not drop the armed action.
    EXPECT_TRUE(spring().hotSpringActions->isRunningToDoAction());
}

TEST_F(HotSpringTest, ABathersMenuOverTheBarTakesTheTapsMeantForIt) {
    enterSpring();
    swim(kBather);
    swim(role.d_id);
    server.push(12055, SCMD12055{.a_cdCount = 0, .b_actions = {{1, 3}, {2, 2}, {3, 3}}});
    for (const WindowSize size : {WindowSize{800, 480}, WindowSize{1280, 720}, WindowSize{1920, 1080}}) {
        deviceWindow.resize(size);
        advance(500);
        player.useTouch(false);
        // The menu is tried at once and after standing open for a while, since a menu that moved
        // or closed meanwhile would let the click through to the bar.
        for (const int wait : {0, 2000, 5500}) {
            const std::string where = fmt::format("{} after {} ms", size.width, wait);
            bus().dispatchEvent(EventName::SHOW_PLAYER_PANEL, kBather);
            player.tap("__listBtn");
            ASSERT_TRUE(screen.has<CustomDownMenu>()) << where;
            advance(wait);
            // Forgets earlier requests, so the counts below speak of this one click: no action and
            // exactly one friend request.
            server.clear();
            player.jumpAndClick(byText("加为好友"));
            advance(500);
            EXPECT_EQ(server.count(12052), 0) << where << ": the tap on the menu went to the bar beneath";
            EXPECT_EQ(server.count(14001), 1) << where;
            EXPECT_FALSE(screen.has<CustomDownMenu>()) << where;
            // The menu ends above the chat's lines and so stands clear of 拥抱, which a tap meant for the
            // menu cannot reach.
            bus().dispatchEvent(EventName::SHOW_PLAYER_PANEL, kBather);
            player.tap("__listBtn");
            advance(300);
            EXPECT_FALSE(screen.get<CustomDownMenu>()->stageBounds().intersects(
                screen.get("hotSpringActions/massageButton")->stageBounds()))
                << where << ": the menu lies over 拥抱";
            // Closes the menu without choosing, so the next round opens a new one.
            player.key(KeyCode::ESCAPE);
            advance(300);
            EXPECT_FALSE(screen.has<CustomDownMenu>()) << where;
        }
    }
}

TEST_F(HotSpringTest, NobodyInTheWaterMeansNothingToAimAt) {
    enterSpring();
    // The two others are in the scene but on the bank, and those out of the water are no targets.
    swim(role.d_id);
    server.push(12055, SCMD12055{.a_cdCount = 0, .b_actions = {{1, 1}}});
    player.tap("hotSpringActions/massageButton");
    EXPECT_TRUE(screen.shows("您身边没有其他玩家"));
    server.expectNone(12052);
    // An empty list takes the buttons off again.
    server.push(12055, SCMD12055{.a_cdCount = 0, .b_actions = {}});
    EXPECT_FALSE(screen.has("hotSpringActions/massageButton"));
}

TEST_F(HotSpringTest, ALotusWithinReachIsGathered) {
    enterSpring();
    server.push(12060, SCMD12060{.a_reflashLotuse = {{13, 21}, {25, 10}}});
    const auto lotuses = screen.findAll<HotSpringLotus>();
    ASSERT_EQ(lotuses.size(), 2U);
    screen.shot("leisure-spring-lotus");
    // Picks the near lotus by its column, so the test does not rest on the order in which findAll
    // returns them.
    const Ref<HotSpringLotus> near = lotuses[0]->xx == 13 ? lotuses[0] : lotuses[1];
    player.tap(near);
    const auto gather = server.expect<CCMD12063>();
    EXPECT_EQ(std::tuple(gather.a_coordinateX.value, gather.b_coordinateY.value), std::tuple(13, 21));
    server.push(12063, SCMD12063{.a_result = 1});
    EXPECT_TRUE(screen.shows("成功,开始采集"));
    EXPECT_TRUE(near->isGettingLotus);
    server.push(12064);
    EXPECT_TRUE(screen.shows("您打断了莲花采集"));
    // Removal goes by tile: the lotus at 13, 21 goes and the one at 25, 10 stays.
    server.push(12059, SCMD12059{13, 21});
    EXPECT_EQ(screen.findAll<HotSpringLotus>().size(), 1U);
    server.push(12058, SCMD12058{.a_lotusBroadcast = 1});
    EXPECT_TRUE(screen.shows("莲花刷新了哦，亲"));
}

TEST_F(HotSpringTest, AFarLotusIsWalkedToBeforeItIsAskedFor) {
    enterSpring();
    server.push(12060, SCMD12060{.a_reflashLotuse = {{16, 24}}});
    const auto lotuses = screen.findAll<HotSpringLotus>();
    ASSERT_EQ(lotuses.size(), 1U);
    player.tap(lotuses[0]);
    // Out of reach, so the tap starts a walk and the request waits for the arrival. It then
    // carries the tile of the lotus, not that of the role.
    server.expectNone(12063);
    ASSERT_TRUE(advanceUntil([this] { return server.count(12063) > 0; }, 20000));
    const auto gather = server.expect<CCMD12063>();
    EXPECT_EQ(std::tuple(gather.a_coordinateX.value, gather.b_coordinateY.value), std::tuple(16, 24));
}

TEST_F(HotSpringTest, ALaunchBeyondTheLastUseKeepsTheButtonOffTheBar) {
    enterSpring();
    swim(role.d_id);
    server.push(12055, SCMD12055{.a_cdCount = 0, .b_actions = {{2, 1}}});
    const auto kiss = SCMD12056{.a_launcherID = role.d_id,
                                .b_launcherName = role.n_name,
                                .c_receiverID = kBather,
                                .d_receiverName = "小莲",
                                .e_action = 2};
    server.push(12056, kiss);
    EXPECT_FALSE(screen.has("hotSpringActions/rubbingButton")) << "the last use takes the button off";
    // Takes the count from 0 to -1, which must neither bring the button back nor break the bar.
    server.push(12056, kiss);
    EXPECT_FALSE(screen.has("hotSpringActions/rubbingButton")) << "a count below 0 is no count to show";
    // A new list replaces the count instead of adding to it: 1 is shown, with nothing left of the
    // -1.
    server.push(12055, SCMD12055{.a_cdCount = 0, .b_actions = {{2, 1}}});
    EXPECT_TRUE(screen.within("hotSpringActions/rubbingButton").shows("1次"));
}

TEST_F(HotSpringTest, ABroadcastNamesTheOwnRoleYouAndShowsServerNamesAsTheyCame) {
    enterSpring();
    // The receiver is the own role, so the line says 您 in place of its name, while the tags in the
    // launcher's name are shown as text and not read as markup.
    server.push(12056, SCMD12056{.a_launcherID = kBather,
                                 .b_launcherName = "<b>小莲</b>",
                                 .c_receiverID = role.d_id,
                                 .d_receiverName = role.n_name,
                                 .e_action = 2});
    EXPECT_TRUE(screen.shows("<b>小莲</b>魅力杀招飞吻一出，您被电得六神无主"));
}

TEST_F(HotSpringTest, AGatheringStartedWithNoLotusAskedForOnlyShowsItsToast) {
    enterSpring();
    // The same answer marks the tapped lotus as being gathered in the test above; here no lotus
    // was tapped, and the client has to cope with having none to mark.
    server.push(12063, SCMD12063{.a_result = 1});
    EXPECT_TRUE(screen.shows("成功,开始采集"));
}

TEST_F(HotSpringTest, ABroadcastWhileOutsideShowsNothing) {
    // Without enterSpring the role is no bather, so a broadcast that would give a toast inside
    // must pass unseen.
    server.push(12056, SCMD12056{.a_launcherID = kBather,
                                 .b_launcherName = "小莲",
                                 .c_receiverID = role.d_id,
                                 .d_receiverName = role.n_name,
                                 .e_action = 2});
    EXPECT_FALSE(screen.shows("魅力杀招飞吻一出"));
}

} // namespace
} // namespace korivan::test
