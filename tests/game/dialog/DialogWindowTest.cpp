#include "game/dialog/DialogFixture.hpp"
#include "game/dialog/events.hpp"
#include "game/dialog/view/TaskItem.hpp"
#include "game/guide/events.hpp"
#include "game/leisure/events.hpp"
#include "game/map/SceneManager.hpp"
#include "game/map/TileUtil.hpp"
#include "game/quests/TaskController.hpp"
#include "game/quests/events.hpp"
#include "game/quiz/records.hpp"
#include "game/teams/events.hpp"
#include "game/wars/events.hpp"
#include "game/wars/records.hpp"
#include "harness/Heard.hpp"
#include "harness/ground.hpp"
#include "harness/items.hpp"
#include "platform/Input.hpp"
#include "ui/LayerManager.hpp"
#include "ui/StageProxy.hpp"
#include "ui/icons/AwardItem.hpp"
#include "ui/place.hpp"
#include "ui/widgets/CustomButton.hpp"
#include "ui/windows/PopContainer.hpp"
#include "ui/windows/PopManage.hpp"
#include "ui/windows/openInTurn.hpp"

namespace korivan::test {
namespace {

namespace Type = DialogueTypeConst;

constexpr int kKeeper = 78;
constexpr int kQuizQuest = 10005;

class DialogWindowTest : public BesideNpc {
protected:
    DialogWindowTest() { addNpc(kKeeper, 20245); }
};

TEST_F(DialogWindowTest, TapsTurnThePagesUpToTheLastOnesAnswers) {
    raise(EventName::SHOW_NPC_DIALOG, kNpc);
    EXPECT_EQ(server.expect(32000).body(), (Bytes{0, 0, 0, 77}));
    // One page of one line, "hi", and quest 5, "Q", in state 1 and of type 2.
    server.pushBody(32000, Bytes{0, 0, 0, 77, 0, 1, 0, 0, 0, 5, 1, 0,   1,   'Q', 0,
                                 0, 0, 2, 0,  1, 0, 1, 0, 0, 0, 2, 'h', 'i', 0,   0});
    EXPECT_TRUE(window().shows("hi"));
    EXPECT_TRUE(window().shows("可接"));

    talk({{{line("其一")}},
          {{node(Type::ROLE, "其二"), node(Type::YES, "然后呢")}},
          {{line("其三"), node(13, "烈阳", "1"), node(13, "苍穹", "2"), node(Type::TASK_AWARD, "不显示"),
            node(Type::FIGHT, "切磋"), node(Type::BUY, "购买"), node(Type::NO, "告辞")}}});
    EXPECT_TRUE(window().shows("村长"));
    EXPECT_TRUE(window().has("continueHint"));
    player.tapText("其一");
    EXPECT_TRUE(window().shows(role.n_name));
    player.tap("answerStrip").tapText("其三");
    EXPECT_FALSE(window().has("continueHint"));
    EXPECT_FALSE(window().has("answerStrip"));
    EXPECT_TRUE(window().shows("烈阳切磋购买告辞"));
    screen.shot("dialog-answers");
    player.tapText("告辞");
    EXPECT_FALSE(isOpen());
    server.expectNone();
}

TEST_F(DialogWindowTest, TheTrackerPicksTheFirstActionableQuestAndThenItsAction) {
    list({}, {questOf(30)});
    talk({{{line("你好")}}},
         {{10, 1, "日常", 3}, {20, 2, "主线", 1}, {30, 4, "支线", 2}, {40, 3, "帮派", 4}});
    EXPECT_EQ(screen.get<TaskItem>("0")->id, 20);
    screen.shot("dialog-rows");
    player.tap("taskBtn");
    EXPECT_EQ(server.expect<CCMD32001>().b_taskId, 30);
    EXPECT_FALSE(isOpen());

    questPages(30, {{{line("甲")}}, {{line("乙"), node(Type::TALK_EVENT)}}});
    EXPECT_TRUE(window().showsExactly("【任务奖励】"));
    raise(EventName::DIALOG_EVENT);
    EXPECT_TRUE(window().shows("任务对话"));
    raise(EventName::DIALOG_EVENT);
    EXPECT_EQ(server.expect(30007).body(), (Bytes{0, 0, 0, 30, 0, 0, 0, 77}));

    talk({{{line("无事")}}});
    raise(EventName::DIALOG_EVENT);
    EXPECT_FALSE(isOpen());
}

TEST_F(DialogWindowTest, OnlyTheRightAnswerOfAQuizActs) {
    questPages(kQuizQuest, {{{line("没有答话")}}});
    EXPECT_FALSE(window().shows("小还丹"));
    questPages(kQuizQuest, {{{line("听好了"), node(Type::FINISH)}}});
    player.tapText("凝神丹");
    EXPECT_TRUE(screen.shows("答案错误，请您重新选择"));
    server.expectNone();
    player.tapText("小还丹");
    server.expect<CCMD30004>().reply(SCMD30004{202});
    EXPECT_TRUE(screen.shows("背包空间不足！不能完成"));
}

TEST_F(DialogWindowTest, AnEscortIsConfirmedAndOnlyATradeRunTakesACart) {
    questPages(61013, {{{node(Type::TRIGGER)}}});
    player.tapText("接受任务");
    EXPECT_TRUE(screen.shows("现在不是三倍运镖时间"));
    player.tapText("拒绝");
    answer(Type::FIGHT);
    talk({{{node(Type::TRIGGER)}}});
    player.tapText("接受任务");
    raise(EventName::TASK_ACCEPT_IMMEDIATE, {20001, 1});
    server.expectNone();

    raise(EventName::TASK_ACCEPT_IMMEDIATE, {61013});
    player.tapText("确定");
    EXPECT_EQ(server.expect<CCMD30003>().a_taskId, 61013);
    raise(EventName::TASK_ACCEPT_IMMEDIATE, {81003, 18});
    EXPECT_EQ(server.expect<CCMD30003>().b_carColor, 18);
}

TEST_F(DialogWindowTest, HandingInTheDailyGuideQuestAsksForItsGuideAndARefusalIsExplained) {
    Heard guides(bus(), EventName::TASK_GUIDER_INFO);
    Heard effects(bus(), EventName::TASK_SHOW_EFFECT);
    questPages(40186, {{{line("辛苦了"), node(Type::FINISH)}}});
    player.tapText("完成任务");
    EXPECT_EQ(server.expect<CCMD30004>().a_taskId, 40186);
    EXPECT_EQ(guides.all, std::vector{40186});
    EXPECT_FALSE(isOpen());
    server.push(30004, SCMD30004{202});
    EXPECT_TRUE(screen.shows("背包空间不足！不能完成"));
    // The guide's card stays in front of the next dialog until it is answered.
    questPages(7, {{{node(Type::TRIGGER_AND_FINISH)}}});
    ASSERT_TRUE(screen.has("taskGuider"));
    player.tapText("领取并使用");

    questPages(7, {{{node(Type::TRIGGER_AND_FINISH)}}});
    player.tapText("完成任务");
    EXPECT_EQ(server.expect<CCMD30008>().a_taskId, 7);
    server.push(30008, SCMD30008{kQuestSuccess});
    EXPECT_EQ(effects.all, std::vector{QuestEffect::kCompleted});
    questPages(7, {{{node(Type::TALK_EVENT)}}});
    player.tapText("任务对话");
    const CCMD30007 talk = server.expect<CCMD30007>();
    EXPECT_EQ(talk.a_taskId, 7);
    EXPECT_EQ(talk.b_npcId, kNpc);
    EXPECT_EQ(guides.count(), 1);
}

TEST_F(DialogWindowTest, ATradeRunOpensItsOwnWindowUnlessItHasNoTarget) {
    Heard runs(bus(), EventName::SHOW_UI_RUNTRADE);
    TaskList halfway = questOf(81001, {{}}, QuestType::kDaily);
    halfway.c2_smallType = QuestSmallType::kTradeRun;
    TaskList aimless = halfway;
    aimless.a_id = 81002;
    aimless.p_task_tip.clear();
    list({halfway, aimless});
    talk({}, {{81001, 2, "跑商", 2}});
    player.tapText("跑商");
    EXPECT_EQ(runs.last().times, 1);
    talk({}, {{81002, 2, "无目标", 2}});
    player.tapText("无目标");
    EXPECT_EQ(server.expect<CCMD32001>().b_taskId, 81002);
}

TEST_F(DialogWindowTest, ADungeonKeeperTalksOnlyAboutQuestsAndAGuideSilencesAll) {
    Heard dungeons(bus(), EventName::ENTER_DUNGEON);
    const std::vector<SCMDDiolag> pages{{{line("进去吧"), node(13, "", "920#&x")}}};
    talk(pages, {{1, 2, "除魔", 0}}, kKeeper);
    EXPECT_EQ(dungeons.take(), std::vector{920});
    TaskController::getInstance().isSkillStudyGuide = true;
    talk(pages);
    EXPECT_FALSE(isOpen());
    TaskController::getInstance().isSkillStudyGuide = false;
    talk(pages, {{1, 3, "除魔", 0}}, kKeeper);
    EXPECT_TRUE(isOpen());
}

TEST_F(DialogWindowTest, AGuideSilencesTheNpcsWhileItsWindowCanOpenToEndIt) {
    TaskController::getInstance().isArenaMoreRanksGuide = true;
    EXPECT_TRUE(TaskController::getInstance().guideBlocksDialog()) << "the arena opens its lobby";
    talk({{{line("你好")}}});
    EXPECT_FALSE(isOpen());

    TaskController::getInstance().isArenaMoreRanksGuide = false;
    talk({{{line("你好")}}});
    EXPECT_TRUE(isOpen());
}

TEST_F(DialogWindowTest, ItClosesBeyondTwoHundredPixelsAndWithTheScene) {
    constexpr Point kNpcPlace{13 * 60 + 30, 22 * 30 + 15};
    talk({{{line("你好")}}});
    SceneManager::getInstance().setRolePos(kNpcPlace + Point(200, 0));
    EXPECT_TRUE(isOpen());
    SceneManager::getInstance().setRolePos(kNpcPlace + Point(201, 0));
    EXPECT_FALSE(isOpen());

    talk({{{line("你好")}}}, {}, 999);
    SceneManager::getInstance().setRolePos(kNpcPlace + Point(400, 0));
    EXPECT_TRUE(window().shows("温泉传送人"));
    enterScene(102, {5, 22});
    EXPECT_FALSE(isOpen());
}

// The guide walks a young role to an NPC while the player answers a window that came in turn, as the lantern
// riddle: the talk that comes at the end of the walk waits behind it, and the player's taps reach that
// window. A talk that the player's own tap asks for opens over it at once.
TEST_F(DialogWindowTest, ATalkThatComesByItselfWaitsBehindAWindowInUse) {
    const auto inFront = make<PopContainer>();
    inFront->setSize(StageProxy::width(), StageProxy::height());
    std::vector<std::string> heard;
    const auto answerOfTheWindow = addButton(*inFront, "告", {.x = 300, .y = 300});
    answerOfTheWindow->addEventListener(MouseEvent::CLICK, this, [&heard] { heard.emplace_back("告"); });
    openInTurn(inFront);
    ASSERT_TRUE(inFront->isPop());

    raise(EventName::FIND_ELEMENT, FindTarget{FindVo{.type = FindVo::kNpc, .npcId = kNpcType}});
    ASSERT_TRUE(advanceUntil([this] { return server.count(32000) > 0; }, 5000))
        << "the guide walks up to the NPC";
    server.expect(32000).reply(SCMD32000{kNpc, {}, {{{node(Type::NO, "传送主城")}}}});
    advance(50);
    EXPECT_FALSE(isOpen()) << "it came over the window in use";
    player.tap(answerOfTheWindow);
    EXPECT_EQ(heard, std::vector<std::string>{"告"});
    inFront->setIsPop(false);
    advance(PopManage::kReachMilliseconds + 100);
    ASSERT_TRUE(isOpen()) << "its turn has come";
    EXPECT_TRUE(window().shows("传送主城"));
    player.tap("answerStrip");
    EXPECT_FALSE(isOpen());

    // The NPC tapped: its talk is what the player asked for.
    openInTurn(inFront);
    ASSERT_TRUE(inFront->isPop());
    advance(PopManage::kReachMilliseconds + 100);
    const auto npcOnTheGround = addButton(*LayerManager::uiLayer(), "村长", {.x = 10, .y = 10});
    npcOnTheGround->addEventListener(MouseEvent::CLICK, this,
                                     [this] { raise(EventName::SHOW_NPC_DIALOG, kNpc); });
    inFront->addChild(npcOnTheGround);
    player.tap(npcOnTheGround);
    server.expect(32000).reply(SCMD32000{kNpc, {}, {{{line("你好")}}}});
    advance(50);
    EXPECT_TRUE(isOpen());
    EXPECT_TRUE(window().shows("你好"));
}

// A talk that waits its turn is the end of the walk the guide took. Once the player has turned elsewhere
// before its turn came, as by a tap on the ground, it does not come by itself when the window in front
// closes.
TEST_F(DialogWindowTest, ATalkThatWaitsItsTurnIsDroppedOnceThePlayerTurnsElsewhere) {
    const auto inFront = make<PopContainer>();
    inFront->setSize(200, 100);
    openInTurn(inFront);
    ASSERT_TRUE(inFront->isPop());
    raise(EventName::FIND_ELEMENT, FindTarget{FindVo{.type = FindVo::kNpc, .npcId = kNpcType}});
    ASSERT_TRUE(advanceUntil([this] { return server.count(32000) > 0; }, 5000));
    server.expect(32000).reply(SCMD32000{kNpc, {}, {{{line("你好"), node(Type::NO, "告辞")}}}});
    advance(50);
    ASSERT_FALSE(isOpen());

    const std::optional<Point> ground = openGround(screen);
    ASSERT_TRUE(ground);
    player.tap(*ground);
    advance(300);
    inFront->setIsPop(false);
    advance(PopManage::kReachMilliseconds + 100);
    EXPECT_FALSE(isOpen()) << "the talk came after the player had turned elsewhere";
}

class TalkAfterAWalk : public DialogWindowTest {
protected:
    static constexpr int kFarNpc = 79;
    static constexpr int kFarNpcType = 20118;

    TalkAfterAWalk() {
        NPCNode npc = npcAt(kFarNpc, {24, 22});
        npc.b_typeId = kFarNpcType;
        contents.d_npcList.push_back(npc);
    }

    /// The player taps a link that walks the role to the far NPC and opens a window on the way, with a 前往
    /// that is heard; the walk ends with the NPC's answer.
    Ref<PopContainer> walkWithAWindowOpened() {
        const auto link = addButton(*LayerManager::uiLayer(), "去找村长", {.x = 10, .y = 10});
        link->addEventListener(MouseEvent::CLICK, this, [this] {
            raise(EventName::FIND_ELEMENT, FindTarget{FindVo{.type = FindVo::kNpc, .npcId = kFarNpcType}});
        });
        player.tap(link);
        const auto opened = make<PopContainer>();
        opened->setSize(StageProxy::width(), StageProxy::height());
        const auto go = addButton(*opened, "前往", {.x = 300, .y = 300, .name = "go"});
        go->addEventListener(MouseEvent::CLICK, this, [this] { heard.emplace_back("前往"); });
        opened->setIsPop(true);
        EXPECT_TRUE(advanceUntil([this] { return server.count(32000) > 0; }, 5000))
            << "the walk reaches the NPC";
        EXPECT_EQ(server.expect<CCMD32000>().npcId, kFarNpc);
        server.push(32000, SCMD32000{kFarNpc, {}, {{{line("你好"), node(Type::NO, "告辞")}}}});
        advance(50);
        return opened;
    }

    std::vector<std::string> heard;
};

// The player sets off for an NPC by a link and opens a window on the way, as 日常: the talk that the walk
// reaches does not close the window under the player's finger, whose next tap is the window's; it waits and
// opens once the window has closed.
TEST_F(TalkAfterAWalk, TheTalkThatAWalkReachesWaitsBehindTheWindowThePlayerOpened) {
    const Ref<PopContainer> opened = walkWithAWindowOpened();
    EXPECT_TRUE(opened->isPop()) << "the talk closed the window";
    EXPECT_FALSE(isOpen()) << "the talk came over the window";
    player.tap(opened->getChildByName("go"));
    EXPECT_EQ(heard, std::vector<std::string>{"前往"});
    opened->setIsPop(false);
    advance(PopManage::kReachMilliseconds + 100);
    ASSERT_TRUE(isOpen()) << "it opens once the window has closed";
    EXPECT_TRUE(window().shows("你好"));
}

// The player taps the matchmaker across the hall, and as the role walks up to him the hot spring's hour
// comes: the talk that the walk reaches is the one the player asked for, and opens in front of the notice,
// which waits for the talk to close.
TEST_F(TalkAfterAWalk, TheTalkThatThePlayerWalkedUpForComesBeforeAnInvitationOnTheWay) {
    const auto link = addButton(*LayerManager::uiLayer(), "去找月老", {.x = 10, .y = 10});
    link->addEventListener(MouseEvent::CLICK, this, [this] {
        raise(EventName::FIND_ELEMENT, FindTarget{FindVo{.type = FindVo::kNpc, .npcId = kFarNpcType}});
    });
    player.tap(link);
    advance(300);
    const auto notice = make<PopContainer>();
    notice->setSize(StageProxy::width(), StageProxy::height());
    openInTurn(notice, occasionEnding("hotSpring", 1800));
    ASSERT_TRUE(notice->isPop());
    ASSERT_TRUE(advanceUntil([this] { return server.count(32000) > 0; }, 5000)) << "the walk reaches the NPC";
    server.expect(32000).reply(SCMD32000{kFarNpc, {}, {{{line("你好"), node(Type::NO, "告辞")}}}});
    advance(50);
    ASSERT_TRUE(isOpen()) << "the talk waited behind the notice";
    EXPECT_FALSE(notice->isPop());
    player.tap("answerStrip");
    advance(PopManage::kReachMilliseconds + 100);
    EXPECT_TRUE(notice->isPop()) << "the notice did not come back after the talk";
}

// The role walks off while the talk waits, as 日常's 前往 takes it elsewhere: the talk does not come when
// the window closes.
TEST_F(TalkAfterAWalk, AWaitingTalkIsDroppedOnceTheRoleHasWalkedAway) {
    const Ref<PopContainer> opened = walkWithAWindowOpened();
    ASSERT_FALSE(isOpen());
    SceneManager::getInstance().setRolePos(TileUtil::centreOf({5, 22}));
    opened->setIsPop(false);
    advance(PopManage::kReachMilliseconds + 100);
    EXPECT_FALSE(isOpen()) << "the talk came after the role had walked away";
}

// The siege's phase is told while the player hands in at an NPC: its window, which comes by itself, waits for
// the talk to end instead of coming over its answers, and comes as the talk closes. One that the player opens
// while talking still opens at once.
TEST_F(DialogWindowTest, AWindowThatComesByItselfWaitsForTheTalkToClose) {
    role.j_level = 40;
    pushRole();
    talk({{{node(Type::NO, "镖银点清，告辞")}}});
    ASSERT_TRUE(isOpen());
    server.push(47001, SCMD47001{.a_time = 600, .b_type = 1});
    advance(2000);
    EXPECT_FALSE(screen.has("siegeIntroView")) << "it came over the talk";
    EXPECT_TRUE(window().shows("镖银点清"));
    screen.shot("dialog-invitation-waits");
    player.tap("answerStrip");
    ASSERT_FALSE(isOpen());
    advance(100);
    EXPECT_TRUE(screen.has("siegeIntroView")) << "its turn came as the talk closed";

    player.tap("siegeIntroView/closeBtn");
    talk({{{line("你好"), node(Type::NO, "告辞")}}});
    raise(EventName::SIEGEBATTLE_SHOW_ENTRANCE);
    EXPECT_TRUE(screen.has("siegeIntroView")) << "asked for by the player";
}

// The quiz's sign-up opens while the player reads an NPC: its question, which comes by itself, waits for the
// talk to close and is asked then.
TEST_F(DialogWindowTest, AnInvitationThatComesByItselfIsAskedAfterTheTalk) {
    talk({{{line("你好"), node(Type::NO, "告辞")}}});
    ASSERT_TRUE(isOpen());
    server.push(37002, SCMD37002{.a_type = 2, .b_time = 120});
    advance(1000);
    EXPECT_FALSE(screen.shows("是否参加答题活动？")) << "it came over the talk";
    EXPECT_TRUE(window().shows("你好"));
    player.tap("answerStrip");
    ASSERT_FALSE(isOpen());
    advance(100);
    EXPECT_TRUE(screen.shows("是否参加答题活动？")) << "it was not asked after the talk";
}

// The hot spring's notice comes as the player goes up to the matchmaker in the hall: the talk that the player
// asked for opens, and the notice, which came by itself, steps aside for it rather than take the tap meant
// for its answers, and comes back once the talk is over.
TEST_F(DialogWindowTest, AnInvitationInFrontStepsAsideForTheTalkThePlayerOpens) {
    const auto notice = make<PopContainer>();
    notice->setSize(StageProxy::width(), StageProxy::height());
    openInTurn(notice, occasionEnding("hotSpring", 1800));
    ASSERT_TRUE(notice->isPop());
    talk({{{line("你好"), node(Type::NO, "告辞")}}});
    ASSERT_TRUE(isOpen());
    EXPECT_FALSE(notice->isPop()) << "it stayed over the talk";
    player.tap("answerStrip");
    ASSERT_FALSE(isOpen());
    advance(PopManage::kReachMilliseconds + 100);
    EXPECT_TRUE(notice->isPop()) << "it did not come back after the talk";
}

// The guild's envoy: his long speech, a quest and five answers, the farewell last.
TEST_F(DialogWindowTest, EveryAnswerOfALongTalkStandsInsideTheFrameBelowTheQuests) {
    role.j_level = 65;
    pushRole();
    talk({{{line("帮中事务，尽可问我。帮派只收同一阵营的义士：还没有阵营的，十级以后到城主处接「三分天下」"
                 "选定阵营。帮众每日可在我这里领取帮派祝福，长老以上可动用帮派资金召唤帮派首领，"
                 "周一、三、五各一次。"),
            node(96, "帮众今日运势"), node(62, "召唤一级帮派首领"), node(63, "召唤二级帮派首领"),
            node(64, "召唤三级帮派首领"), node(Type::NO, "告辞")}}},
         {{83150, 1, "帮派祝福", 3}});
    screen.shot("dialog-long-talk");
    const Rect frame = screen.get("dialogView")->stageBounds();
    const Rect quests = screen.get<TaskItem>("0")->stageBounds();
    for (const char* answer : {"帮众今日运势", "召唤三级帮派首领", "告辞"}) {
        const std::vector<Ref<DisplayObject>> found = window().findByText(answer);
        ASSERT_FALSE(found.empty()) << answer;
        const Rect answers = found.back()->stageBounds();
        EXPECT_GE(answers.top(), quests.bottom()) << answer;
        EXPECT_LE(answers.bottom(), frame.bottom()) << answer;
        EXPECT_LE(answers.right(), frame.right()) << answer;
    }
    player.tapText("告辞");
    EXPECT_FALSE(isOpen());
}

TEST_F(DialogWindowTest, ARewardsIconShowsItsItemAndLeavesThePageWhereItIs) {
    TaskList quest = questOf(30);
    quest.n_fixed_goods = {{SampleGoods::kIronSword, 1}};
    list({}, {quest});
    questPages(30, {{{line("甲")}}, {{line("乙"), node(Type::TALK_EVENT)}}});
    ASSERT_TRUE(window().shows("甲"));
    const Ref<AwardItem> icon = window().find<AwardItem>();
    ASSERT_TRUE(icon);
    player.tap(icon);
    EXPECT_TRUE(window().shows("甲")) << "the tap on the reward turned the page";
    EXPECT_FALSE(window().shows("乙"));
    player.tapText("甲");
    EXPECT_TRUE(window().shows("乙"));
}

TEST_F(DialogWindowTest, EscapeEndsTheTalkThatHasNoCloseButtonAndAsksNothing) {
    talk({{{line("其一")}}, {{line("其二"), node(Type::NO, "告辞")}}});
    ASSERT_TRUE(isOpen());
    ASSERT_FALSE(window().has("closeBtn"));
    player.key(KeyCode::ESCAPE);
    advance(300);
    EXPECT_FALSE(isOpen());
    EXPECT_FALSE(screen.shows("继续游戏")) << "Escape asked to leave over the dialog";
    server.expectNone();
}

TEST_F(DialogWindowTest, TheCloseButtonAndTheGuideFollowTheLevel) {
    const std::vector<SCMDDiolag> entrance{
        {{line("请进"), node(Type::ENTER_DUNGEON, "点此进入25副本通天观")}}};
    talk(entrance, {{61002, 2, "通天观", 0}});
    advance(200);
    EXPECT_FALSE(window().has("closeBtn"));
    EXPECT_TRUE(window().has("answerArrow"));
    screen.shot("dialog-guide");

    role.j_level = 35;
    pushRole();
    talk(entrance, {{61002, 1, "通天观", 0}});
    EXPECT_FALSE(window().shows("点此进入"));
    player.tap("dialogView/closeBtn");
    EXPECT_FALSE(isOpen());
}

} // namespace
} // namespace korivan::test
