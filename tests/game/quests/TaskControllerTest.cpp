/*
 * Drives the quest controller from outside: server replies and bus events go in, and the checks
 * read the requests sent, the events heard, the guide flags and the screen. A test hands over
 * quests with list, the received ones first and the acceptable ones second, pushes a reply by its
 * command number, or raises an event. The controller, the data model and the managers are
 * singletons, so flags and lists carry over from one step to the next within a test, and the order
 * of the steps is part of what is checked.
 */
#include "game/quests/TaskController.hpp"

#include "game/actors/Treasure.hpp"
#include "game/bag/events.hpp"
#include "game/chat/view/FacePanel.hpp"
#include "game/chat/view/ReplyPanel.hpp"
#include "game/daily/events.hpp"
#include "game/guide/NoviceGuideModel.hpp"
#include "game/guide/events.hpp"
#include "game/guild/events.hpp"
#include "game/hud/ShortInfoVo.hpp"
#include "game/hud/ShortListManage.hpp"
#include "game/hud/records.hpp"
#include "game/map/SceneManager.hpp"
#include "game/mounts/events.hpp"
#include "game/pets/events.hpp"
#include "game/quests/TaskDataModel.hpp"
#include "game/quests/events.hpp"
#include "game/quests/questFixtures.hpp"
#include "game/role/RoleManager.hpp"
#include "game/role/ownRole.hpp"
#include "game/scene/Scene.hpp"
#include "game/session/events.hpp"
#include "game/shell/tray/PopNotification.hpp"
#include "game/shops/events.hpp"
#include "game/shops/records.hpp"
#include "game/workshop/events.hpp"
#include "harness/Heard.hpp"
#include "harness/hex.hpp"
#include "harness/items.hpp"
#include "ui/LayerManager.hpp"
#include "ui/events.hpp"

#include <algorithm>

namespace korivan::test {
namespace {

class TaskControllerTest : public WithQuestLists {
protected:
    // Keeps the order of the list, so that comparing the ids checks the order as well.
    static std::vector<int> idsOf(const TaskVOList& quests) {
        std::vector<int> ids;
        for (const Ref<TaskVO>& quest : quests) {
            ids.push_back(quest->id);
        }
        return ids;
    }
};

TEST_F(TaskControllerTest, TheListsAreAskedForAtTheFirstStartAndWhenTheServerSaysSo) {
    EXPECT_EQ(std::ranges::count(startUpRequests, 30000), 1);
    EXPECT_EQ(std::ranges::count(startUpRequests, 30002), 1);
    // The number in 30006 picks the request: 1 asks for 30000, 2 for 30001 and 7 for nothing,
    // which comparing the whole list of commands proves.
    server.pushBody(30006, hex("0001 00000000"));
    server.pushBody(30006, hex("0002 00000000"));
    server.pushBody(30006, hex("0007 00000000"));
    EXPECT_EQ(server.commands(), (std::vector{30000, 30001}));
    // Without this, the 30000 caused by the push above would be taken for one caused by the second
    // start.
    server.clear();
    raise(EventName::GAME_START);
    server.expectNone(30000);
}

// Starts before the entry into the world, so that the level is set by the time the start-up
// requests are made.
class FirstStart : public BeforeWorld, public testing::WithParamInterface<int> {};

TEST_P(FirstStart, FromLevelTwoTheDailyHubOpensOnItsFirstPage) {
    role.j_level = GetParam();
    enterWorld();
    // The hub asks for its first page's announcements as it opens; the harness closes it after the entry.
    EXPECT_EQ(std::ranges::count(startUpRequests, 12100), GetParam() >= 2 ? 1 : 0);
}

// The two levels lie on either side of the limit: 12100 is not asked for at 1 and is asked for
// once at 2.
INSTANTIATE_TEST_SUITE_P(Levels, FirstStart, testing::Values(1, 2));

TEST_F(TaskControllerTest, EachListReplyIsAnnouncedInItsOwnOrder) {
    Heard announced(bus(), EventName::INIT_TASK_FOLLOW);
    Heard entrustable(TaskDataModel::getInstance(), TaskDataModel::ENTRUST_TASK_LIST_INIT);
    Heard byTokens(TaskDataModel::getInstance(), TaskDataModel::FUBEN_TASK_LIST_INIT);
    // Set together, the received quest is announced ahead of the acceptable one.
    list({questOf(1)}, {questOf(2, {{}}, QuestType::kLoop)});
    EXPECT_EQ(idsOf(announced.last()), (std::vector{1, 2}));

    // This reply replaces the received quests alone: 1 is gone, while 2 stays and now stands in
    // front of 3 and 83150.
    server.push(30001, SCMD30001{{questOf(3, {}, QuestType::kGuild), questOf(83150, {}, QuestType::kGuild)}});
    EXPECT_EQ(idsOf(announced.last()), (std::vector{2, 3, 83150}));
    // The acceptable loop quest can be entrusted. Of the two guild quests just 3 is in the token
    // list, 83150 being left out.
    EXPECT_EQ(entrustable.last().at(0).quests, (std::vector<TaskTreeLeaf>{{2, "任务2"}}));
    EXPECT_EQ(byTokens.last().at(0).quests, (std::vector<TaskTreeLeaf>{{3, "任务3"}}));
}

TEST_F(TaskControllerTest, RefusalsAreExplainedAndAMissingTokenIsOffered) {
    // Four bytes of quest id, then two of result: 0x0067 is 103, the refusal for too low a level.
    server.pushBody(30003, hex("00000001 0067"));
    EXPECT_TRUE(screen.shows("您的等级不足，不能接！"));
    // Result 213 leads to an offer instead of a plain refusal; agreeing sends 30703, and the
    // purchase is announced after its reply.
    server.push(30003, SCMD30003{1, 213});
    EXPECT_TRUE(screen.shows("需要花费88元宝"));
    player.tapText("是");
    const SeenRequest purchase = server.expect(30703);
    EXPECT_EQ(purchase.body(), hex("07"));
    purchase.reply(SCMD30703{3});
    EXPECT_TRUE(screen.shows("购买成功，令牌已在背包中"));

    // Has to listen before the push, since this refusal is read from the event and not from the
    // screen.
    Heard notices(bus(), EventName::SYSTEM_MESSAGE);
    server.pushBody(30005, hex("02"));
    EXPECT_EQ(notices.last().content, "该任务不可以放弃！");
}

TEST_F(TaskControllerTest, AnAnimationPlaysOnceAndAToastStandsInWhenEffectsAreHidden) {
    // The layer may hold other children already, so the animation is judged by the difference to
    // this count.
    const int children = LayerManager::topLayer()->numChildren();
    // Two acceptances in a row add one child, not two. It is there after 600 ms and gone 2000 ms
    // later.
    server.push(30003, SCMD30003{1, kQuestSuccess});
    server.push(30003, SCMD30003{2, kQuestSuccess});
    advance(600);
    EXPECT_EQ(LayerManager::topLayer()->numChildren(), children + 1);
    screen.shot("quests-accepted");
    advance(2000);
    EXPECT_EQ(LayerManager::topLayer()->numChildren(), children);

    // From here on the setting hides effects. The event with 9 goes ahead of kReady and must not
    // keep its text from appearing.
    server.push(34000, SCMD34000{.b_hideSkillEffect = 1});
    raise(EventName::TASK_SHOW_EFFECT, 9);
    raise(EventName::TASK_SHOW_EFFECT, QuestEffect::kReady);
    EXPECT_TRUE(screen.shows("任务可提交！"));
}

TEST_F(TaskControllerTest, AcceptingATeachingQuestRaisesItsGuideFlag) {
    TaskController& quests = TaskController::getInstance();
    const Heard mall(bus(), EventName::SHOW_UI_MALL);
    const std::pair<int, bool*> cases[] = {
        {50003, &quests.isFightingGuide},   {50005, &quests.isMallBuyGuide},
        {40166, &quests.isStrengthenGuide}, {51044, &quests.isFirstDemonTower},
        {20408, &quests.isPetTraining},     {40250, &quests.isSkillStudyGuide},
        {20517, &quests.isComposeGuide},
    };
    // Flags are not lowered between the cases, so 50003 has to stay first: it alone leaves the
    // dialog free, and a flag raised before it could already block it. The check before each push
    // also shows that no earlier quest raised this flag.
    for (const auto& [quest, flag] : cases) {
        EXPECT_FALSE(*flag) << quest;
        server.push(30003, SCMD30003{quest, kQuestSuccess});
        EXPECT_TRUE(*flag) << quest;
        EXPECT_EQ(quests.guideBlocksDialog(), quest != 50003);
    }
}

TEST_F(TaskControllerTest, ListedQuestsRunTheirStepsAndAskForTheirGuides) {
    Heard guides(bus(), EventName::TASK_GUIDER_INFO);
    Heard compose(bus(), EventName::SHOW_UI_EQUIPCOMPOSE);
    list({questOf(20310, {}, QuestType::kMain), questOf(20206), questOf(20362)},
         {questOf(40124), questOf(20210)});
    // One guide is asked for from each list, 20206 from the received and 40124 from the acceptable
    // quests; the other three ask for none.
    EXPECT_EQ(guides.all, (std::vector{20206, 40124}));
    EXPECT_EQ(compose.count(), 1);
    EXPECT_EQ(TaskDataModel::getInstance().currentMainTaskVo->id, 20310);

    // Closing the window for the quest reports step 2 under 30010 and clears the model's
    // isNeedJudgeCompose.
    raise(EventName::CLOSE_UI_EQUIPCOMPOSE_FOR_TASK);
    EXPECT_EQ(server.expect(30010).body(), hex("0002"));
    EXPECT_FALSE(TaskDataModel::getInstance().isNeedJudgeCompose);
}

TEST_F(TaskControllerTest, OnlyAReceivedMainQuestRunsItsScriptedStep) {
    Heard guild(bus(), EventName::SHOW_UI_FACTION);
    Heard mounts(bus(), EventName::SHOW_UI_HORSE);
    Heard pets(bus(), EventName::SHOW_UI_PET_FROM_TASK);
    Heard uses(bus(), EventName::PACK_CHANGE);
    // The mount has to be in the bag before the lists arrive, because the PACK_CHANGE expected
    // below names it by its id, 8.
    stockBag(server, {{.id = 8, .typeId = SampleGoods::kHorse}});
    const auto main = [](int id, bool isDone = false) {
        return questOf(id, {{.isComplete = isDone}}, QuestType::kMain);
    };
    const std::vector scripted{main(40121), main(40173), main(20214), main(20317), main(20357)};
    // Two near misses come first: the right quests merely acceptable, then received but not of the
    // main type. No count can be negative, so a sum of zero means zero for each.
    list({}, scripted);
    list({questOf(40121), questOf(20214)});
    EXPECT_EQ(guild.count() + mounts.count() + pets.count() + uses.count(), 0);
    EXPECT_FALSE(screen.has("skillWindow"));

    list(scripted);
    const NoviceGuideModel& guide = NoviceGuideModel::getInstance();
    EXPECT_EQ(guild.count(), 1);
    EXPECT_TRUE(guide.EnterGuildView);
    EXPECT_EQ(server.expect(30010).body(), hex("000B"));
    EXPECT_TRUE(guide.HorseTuJian);
    EXPECT_EQ(mounts.last().open, 4);
    EXPECT_EQ(pets.count(), 1);
    ASSERT_EQ(uses.count(), 1);
    EXPECT_EQ(uses.last().UseType, PackUse::kUse);
    EXPECT_EQ(uses.last().id, 8);
    EXPECT_TRUE(screen.has("skillWindow"));
    EXPECT_TRUE(TaskController::getInstance().isSkillStudyGuide);
    // Listed again while still open, the quest must not use the mount a second time.
    list({main(20317)});
    EXPECT_EQ(uses.count(), 1);

    // With its target done, the same quest puts action 5 into shortcut 5.
    list({main(20317, true)});
    const Ref<ShortInfoVo> ride = ShortListManage::getInstance().getShortCut(5);
    ASSERT_TRUE(ride);
    EXPECT_EQ(ride->shortType, ShortInfoVo::kAction);
    EXPECT_EQ(ride->shortTypeID, 5);
}

TEST_F(TaskControllerTest, APetGuideBeginsOnlyOnceUntilThePetWindowEndsIt) {
    Heard pets(bus(), EventName::SHOW_UI_PET);
    // Either quest can open the pet window, but the first acceptance raises isPetTraining, and
    // while that is up the next two open nothing.
    for (const int quest : {40163, 50004, 40163}) {
        server.push(30003, SCMD30003{quest, kQuestSuccess});
    }
    EXPECT_EQ(pets.all, std::vector{true});
    // Does what the pet window does when it ends the guide; after that an acceptance opens the
    // window again.
    TaskController::getInstance().isPetTraining = false;
    server.push(30003, SCMD30003{50004, kQuestSuccess});
    EXPECT_EQ(pets.count(), 2);
}

TEST_F(TaskControllerTest, TheFlyShoesAreOfferedOnceAndStonesAreSoldWhenThereAreNone) {
    const TaskList ready = questOf(20410, {{.id = 10217, .isComplete = true}});
    list({ready});
    player.tapText("立即传送");
    const SeenRequest flight = server.expect(30090);
    // 0x4FBA is the quest, 20410. The last field, 0x4EEB, is 20203 and not the target's own id,
    // 10217.
    EXPECT_EQ(flight.body(), hex("00004FBA 0001 00004EEB"));
    // The same quest, listed again, brings no second offer, although the first flight has not been
    // answered yet.
    list({ready});
    EXPECT_FALSE(screen.shows("立即传送"));

    flight.reply(SCMD30090{22});
    EXPECT_TRUE(screen.shows("运镖(跑商)状态不能传送"));
    advance(4000);
    // Result 1 opens the sale of stones, where 22 above gave just a message.
    flight.reply(SCMD30090{1});
    screen.shot("quests-stones");
    // The 5000 typed is cut to 1000 stones at 3 each, so the price is 3000: with 2999 no
    // confirmation appears, with 3000 it does.
    RoleManager::getInstance().roleInfo->setGlod(2999);
    player.fill("stoneNotice/count", "5000").tapText("购买");
    EXPECT_FALSE(screen.shows("确定购买"));
    RoleManager::getInstance().roleInfo->setGlod(3000);
    player.tapText("购买");
    EXPECT_TRUE(screen.shows("确定购买 1000个传送石，共消费3000元宝"));
    player.tapText("是");
    // 0x6E29 is item 28201 and 0x03E8 is 1000, the count after the cut.
    EXPECT_EQ(server.expect(15020).body(), hex("00006E29 03E8 0001 0000"));
}

TEST_F(TaskControllerTest, OfTwoOffersOfFlyShoesTheLaterOneStands) {
    list({questOf(20410, {{.id = 10101, .isComplete = true}}),
          questOf(40170, {{.type = QuestTarget::kEnterBattlefield, .id = 10104, .isComplete = true}})});
    EXPECT_EQ(screen.findByText("立即传送").size(), 1U);
    player.tapText("立即传送");
    // The flight is for the later quest: 0x9CEA is 40170 and 0x2778 its target, 10104. The one tap
    // must send nothing for the earlier offer.
    EXPECT_EQ(server.expect(30090).body(), hex("00009CEA 0000 00002778"));
    server.expectNone(30090);
}

TEST_F(TaskControllerTest, TheEscortPeriodCountsDownAndEnds) {
    // A reference, not a copy, so the checks below see what the model holds at that moment.
    const auto& period = TaskDataModel::getInstance().currentTransportDartVo;
    // 0x0E8D is 3725 seconds, that is 62 minutes and 5 seconds, hence the 02:05.
    server.pushBody(30300, hex("01 02 00000E8D"));
    EXPECT_TRUE(screen.within("escortIcon").shows("02:05"));
    // A second announcement cuts the time left to three seconds and must not pile up another
    // notification.
    server.push(30300, SCMD30300{1, 2, 3});
    EXPECT_EQ(screen.findAll<PopNotification>().size(), 1U);
    advance(1500);

    Heard teleports(bus(), EventName::TASK_DAILY_TRANSMIT);
    player.tap("escortIcon");
    screen.shot("quests-escort");
    player.tap("escortRules/teleport").tapText("是");
    EXPECT_EQ(teleports.last().id, 20202);
    // With the 1500 ms above this outlasts the three seconds, so both the period and its icon have
    // to be gone.
    advance(3000);
    EXPECT_FALSE(period || screen.has("escortIcon"));

    // A time that is already past ends the period too, instead of counting on below zero.
    server.push(30300, SCMD30300{1, 2, -5});
    advance(1100);
    EXPECT_FALSE(period || screen.has("escortIcon"));
}

TEST_F(TaskControllerTest, OnlyASuccessfulChoiceChangesTheCamp) {
    raise(EventName::WAYFINDING, "5");
    player.tap("__carrer3");
    screen.shot("quests-camp");
    player.tap("__okBtn");
    EXPECT_EQ(server.expect(30080).body(), hex("01 03"));

    // A first field of 1 is not enough for success: the second reply has it and is still refused,
    // with 9 in its third field. Neither may touch the realm.
    for (const SCMD30080& failure : {SCMD30080{0, 1, 3, 0}, SCMD30080{1, 1, 9, 0}}) {
        server.push(30080, failure);
        EXPECT_TRUE(screen.shows("选择阵营失败"));
        EXPECT_FALSE(screen.shows("您主动选择了"));
        EXPECT_EQ(ownRole().realm, 1);
    }
    server.push(30080, SCMD30080{1, 2, 2, 2});
    EXPECT_TRUE(screen.shows("您随机到了仙帝阵营，获得了随机选择礼包打开信函查看"));
    EXPECT_EQ(ownRole().realm, 2);
    EXPECT_FALSE(screen.has("chooseTribalView"));
}

TEST_F(TaskControllerTest, TheShieldOfADigComesDownWhetherOrNotTheDigEnds) {
    const TaskList dig = questOf(40501, {{.type = QuestTarget::kDigTreasure}}, QuestType::kMain);
    list({dig});
    // The role is not in the digging scene yet, so even the reply 1 that starts a dig raises no
    // shield here.
    server.push(30010, SCMD30010{1});
    EXPECT_FALSE(screen.has("digShield"));
    server.push(30010, SCMD30010{2});
    EXPECT_TRUE(screen.shows("请跑到挖宝区域再进行挖宝！"));

    // In scene 201 the same list sets the treasure down, and now the reply 1 raises the shield,
    // which covers the tracker's button.
    SceneManager::getInstance().currentId = 201;
    list({dig});
    EXPECT_EQ(Scene::getInstance().treasure()->position(), Point(3930, 2265));
    server.push(30010, SCMD30010{1});
    EXPECT_FALSE(player.canReach("taskBtn"));
    // The dig runs for about five seconds, then reports step 10, 0x0A, and takes away the shield
    // and the treasure.
    advance(5100);
    EXPECT_EQ(server.expect(30010).body(), hex("000A"));
    EXPECT_FALSE(screen.has("digShield") || Scene::getInstance().treasure());

    list({dig});
    server.push(30010, SCMD30010{1});
    // With the treasure gone early, the shield still has to come down within 6100 ms, or the
    // player could tap nothing beneath it.
    Scene::getInstance().removeTreasure();
    advance(6100);
    EXPECT_FALSE(screen.has("digShield"));
}

TEST_F(TaskControllerTest, AVowIsSentUnlessItIsEmpty) {
    raise(EventName::WAYFINDING, "27");
    // Enter with nothing typed brings the prompt and leaves the window open for the typing below.
    player.key(KeyCode::ENTER);
    EXPECT_TRUE(screen.shows("请输入您的爱意吧"));
    advance(4000);
    player.type("hi").tap("face_btn");
    screen.shot("quests-vow");
    player.tap(screen.get<FacePanel>()->children().back()).tap("send_btn");
    const std::string vow = server.expect<CCMD30028>().a_str;
    // The face is added behind the typed text: two bytes for "hi" and four for the face make six.
    EXPECT_TRUE(vow.starts_with("hi") && vow.size() == 6) << vow;
    EXPECT_FALSE(screen.has("marrySay"));
}

TEST_F(TaskControllerTest, AQuickReplyIsSentAtOnceAndLeavesWhatWasTyped) {
    raise(EventName::WAYFINDING, "27");
    player.type("未完的话").tap("say_btn");
    screen.shot("quests-vow-replies");
    // The panel of replies must not cover the button that opened it.
    EXPECT_TRUE(player.canReach("say_btn"));
    const std::string reply = screen.within<ReplyPanel>().texts().front();
    player.tapText(reply);
    EXPECT_FALSE(server.expect<CCMD30028>().a_str.empty());
    EXPECT_FALSE(screen.has("marrySay"));
    // The draft outlives the closing of the window, while the panel of replies does not come back
    // with it.
    raise(EventName::WAYFINDING, "27");
    EXPECT_TRUE(screen.shows("未完的话"));
    EXPECT_FALSE(screen.has<ReplyPanel>());
}

} // namespace
} // namespace korivan::test
