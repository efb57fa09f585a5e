/*
 * Gives the quest data model lists built as server records, once from raw bytes, and checks what
 * it derives from them: sorted lists, named groups, the tree, states, NPC marks, monsters to hunt
 * and the choice of a mount. Small builders make the records, and results are cut down to ids so
 * that an expectation shows the order at a glance. Some results also depend on the role's level,
 * the scene or queued random numbers, so those are set before the call that reads them.
 */
#include "game/quests/TaskDataModel.hpp"
#include "core/GameDispatcher.hpp"
#include "formats/Xml.hpp"
#include "game/daily/events.hpp"
#include "game/items/GoodsListManage.hpp"
#include "game/map/SceneManager.hpp"
#include "game/mounts/events.hpp"
#include "game/quests/AutoMount.hpp"
#include "game/quests/records.hpp"
#include "game/role/ownRole.hpp"
#include "harness/ClientTest.hpp"
#include "harness/Heard.hpp"
#include "harness/hex.hpp"
#include "net/RecordCodec.hpp"
#include "platform/Random.hpp"

namespace korivan::test {
namespace {

using testing::ElementsAre;

// A target counts as complete exactly when reached equals count: target(8, 3) is done at 3 of 3,
// target(7) is open at 0 of 3.
TaskTips target(int id, int reached = 0, int count = 3) {
    return {.b_complete = reached == count ? 1 : 0, .c_id = id, .e_count = count, .f_now_count = reached};
}

// Every quest built here is handed in to NPC 900 and bears the same name, so tests tell quests
// apart by id, type and small type.
TaskList quest(int id, int type, int smallType = 0, std::vector<TaskTips> targets = {}) {
    return {.a_id = id,
            .c1_type = type,
            .c2_smallType = smallType,
            .d_task_name = "任务",
            .e2_finishNpc = 900,
            .p_task_tip = std::move(targets)};
}

std::vector<int> idsOf(const auto& records) {
    std::vector<int> ids;
    for (const auto& record : records) {
        ids.push_back(record->id);
    }
    return ids;
}

class QuestModel : public ClientTest {
protected:
    TaskDataModel& model = TaskDataModel::getInstance();
    GameDispatcher& bus = GameDispatcher::getInstance();
    PlayerBaseVo& role = ownRole();
};

TEST_F(QuestModel, AQuestIsReadFromTheServersBytes) {
    // Numbers are big-endian and a text follows its two-byte length: 000144C4 is 83140, 001E level
    // 30, 0001 4E the name "N". The eleven rewards take four bytes each, the count after them two.
    model.setReceivedTaskList({mappingObject<TaskList>(hex(
        "000144C4 001E 0005 0002 0001 4E 0001 44 00000384"
        "00000001 00000002 00000003 00000004 00000005 00000006 00000007 00000008 00000009 0000000A 0000000B 000C"
        "0001 00005208 0002  0000"
        "0001 0002 0001 00000064 0001 4D 0005 0004 FFFFFF9C 0001 53 0004 31232632"
        "07"))});
    const TaskVO& q = *model.getReceivedTaskById(83140);
    // The loop quest's name gains its round, the 7 from the last byte of the record.
    EXPECT_EQ(q.taskName, "N(<font color='#FFFF00'>7/20</font>)");
    EXPECT_THAT((std::array{q.level, q.smallType, q.finishNpc}), ElementsAre(30, 2, 900));
    EXPECT_THAT(
        (std::array{q.gold, q.copper, q.experience, q.spiritualPower, q.bingdingOfCopper, q.cultivation,
                    q.honor, q.realmHonor, q.gangExperience, q.gangFund, q.gangContribution, q.count}),
        ElementsAre(1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12));
    EXPECT_EQ(q.fixedGoods.at(0).id, 21000);
    const TaskTipVO& t = *q.taskTips.at(0);
    // The target is finished at 4 of 5, so isFinish follows the record's flag and not the two
    // counts. FFFFFF9C is read as signed, -100.
    EXPECT_THAT((std::array{t.type, t.isFinish, t.id, t.count, t.nowCount, t.sceneId}),
                ElementsAre(2, 1, 100, 5, 4, -100));
    EXPECT_THAT((std::array{t.name, t.sceneName, t.additionalProperty}), ElementsAre("M", "S", "1#&2"));
}

TEST_F(QuestModel, QuestsAreSortedAndGroupedWhileTheTreeKeepsTheServersOrder) {
    Heard trees(model, TaskDataModel::CAN_TASK_LIST_INIT);
    TaskList loop = quest(6, 5);
    loop.q_index = 2;
    model.setCanTaskList({quest(1, 2, 15), quest(2, 7), quest(3, 2, 3), quest(4, 1), quest(5, 2, 2), loop});
    // Sorted by type first: 1, then the three of type 2, then 5 and 7. Within type 2, small type 3
    // comes before 2, and 15 comes last.
    EXPECT_THAT(idsOf(model.canTaskList()), ElementsAre(4, 3, 5, 1, 6, 2));

    std::vector<std::pair<std::string, std::vector<int>>> groups;
    for (const auto& group : model.canSort()) {
        groups.emplace_back(group->taskType, idsOf(group->taskList));
    }
    // Small types 3 and 15 share the escort group, while 2 goes to the daily one. Quest 2, of type
    // 7, is in no group, though the tree below keeps it as unknown.
    EXPECT_EQ(groups, (decltype(groups){
                          {"支线任务", {4}}, {"运镖任务", {3, 1}}, {"日常任务", {5}}, {"循环任务", {6}}}));
    // Roots stand in the order in which their types first arrive. Quests 1, 3 and 5 share one
    // root, which takes small type 15 and its title from the first of them.
    EXPECT_EQ(trees.last(), (TaskTree{{2, 15, "日常任务", {{1, "任务"}, {3, "任务"}, {5, "任务"}}},
                                      {7, 0, "未知任务", {{2, "任务"}}},
                                      {1, 0, "支线任务", {{4, "任务"}}},
                                      {5, 0, "循环任务", {{6, "任务(2)"}}}}));
    EXPECT_EQ(TaskDataModel::checkRootNode(trees.last(), 1), 2);

    // An empty list also clears the groups and the lookup by id.
    model.setCanTaskList({});
    EXPECT_TRUE(model.canSort().empty());
    EXPECT_FALSE(model.getCanTaskById(1));
}

TEST_F(QuestModel, OnlyOrdinaryReceivedQuestsGetARandomFirstTarget) {
    const std::vector targets{target(1), target(2), target(3)};
    // The draws go to quests 4, 5 and 6 in turn. If an exempt quest or one with a single target
    // drew as well, the numbers would shift and the orders below would not come out.
    Random::getInstance().queue({0.75, 0.25, 0.24});
    model.setCanTaskList({quest(9, 0, 0, targets)});
    model.setReceivedTaskList({quest(1, 3, 0, targets), quest(2, 2, 6, targets), quest(3, 0, 0, {target(1)}),
                               quest(4, 0, 0, targets), quest(5, 0, 0, targets), quest(6, 0, 0, targets)});
    // The draw is scaled to the last index and rounded, and that target changes places with the
    // first: 0.75 * 2 = 1.5 gives index 2, so 1, 2, 3 becomes 3, 2, 1.
    EXPECT_THAT(idsOf(model.getReceivedTaskById(4)->taskTips), ElementsAre(3, 2, 1));
    // 0.25 * 2 = 0.5 still rounds up to index 1. For quest 6, 0.24 * 2 = 0.48 gives 0 and leaves
    // the order alone.
    EXPECT_THAT(idsOf(model.getReceivedTaskById(5)->taskTips), ElementsAre(2, 1, 3));
    for (const auto& kept : {model.getCanTaskById(9), model.getReceivedTaskById(1),
                             model.getReceivedTaskById(2), model.getReceivedTaskById(6)}) {
        EXPECT_THAT(idsOf(kept->taskTips), ElementsAre(1, 2, 3)) << kept->id;
    }
    EXPECT_THAT(idsOf(model.getHireTaskInReceivedTask().clanTaskArr), ElementsAre(1));
    EXPECT_THAT(idsOf(model.getHireTaskInReceivedTask().copyTaskArr), ElementsAre(2));
}

// The state looks at all targets, the mark at the first one. Received with that target open, the
// mark is 20 on the finishing NPC, 900; with it done and another open, 60 on the target's own NPC.
// For an acceptable quest an open target gives 40 on its NPC, and a complete one means that the
// level is still too low. Quest 83150 carries no mark even when ready.
TEST_F(QuestModel, TheTargetsDecideTheStateAndTheNpcsMark) {
    const struct {
        TaskList record;
        bool received;
        QuestState state;
        std::optional<NpcQuestMarker> mark;
    } cases[] = {
        {quest(1, 3), true, QuestState::Unfinished, std::nullopt},
        {quest(1, 3, 0, {target(7)}), true, QuestState::Unfinished, {{900, 20}}},
        {quest(1, 3, 0, {target(7, 3), target(8)}), true, QuestState::Unfinished, {{7, 60}}},
        {quest(83150, 3, 0, {target(7, 3)}), true, QuestState::ReadyToHandIn, std::nullopt},
        {quest(1, 3, 0, {target(7)}), false, QuestState::Acceptable, {{7, 40}}},
        {quest(1, 3, 0, {target(7, 3)}), false, QuestState::NeedsLevel, std::nullopt},
    };
    for (const auto& each : cases) {
        // The same record goes into both lists, and received decides which of the two copies is
        // judged.
        model.setReceivedTaskList({each.record});
        model.setCanTaskList({each.record});
        const auto built = (each.received ? model.receivedTaskList() : model.canTaskList()).at(0);
        EXPECT_EQ(built->state(), each.state);
        EXPECT_EQ(built->npcMarker(), each.mark);
    }
}

TEST_F(QuestModel, BelowLevel31SomeQuestsWaitBehindTheOthers) {
    const std::vector records{quest(40121, 0), quest(1, 0), quest(71000, 1), quest(2, 4)};
    role.setLev(30);
    model.setReceivedTaskList(records);
    // 40121 and 71000 move behind the rest, each part still sorted by type. The groups do not
    // follow: there 40121 stays ahead of 1.
    EXPECT_THAT(idsOf(model.receivedTaskList()), ElementsAre(1, 2, 40121, 71000));
    EXPECT_THAT(idsOf(model.receivedSort().at(0)->taskList), ElementsAre(40121, 1));
    role.setLev(31);
    model.setReceivedTaskList(records);
    EXPECT_THAT(idsOf(model.receivedTaskList()), ElementsAre(40121, 1, 71000, 2));
}

TEST_F(QuestModel, EachReceivedListSaysWhetherTheRoleEscorts) {
    Heard escorts(bus, EventName::FIND_DART_TASK);
    // Each list is announced once, also when nothing is escorted, so that a listener learns of the
    // end from the 0.
    model.setReceivedTaskList({quest(1, 0), quest(61012, 2, 3)});
    model.setReceivedTaskList({quest(1, 0)});
    ASSERT_EQ(escorts.count(), 2);
    EXPECT_EQ(escorts.all[0].result, 1);
    EXPECT_EQ(escorts.all[0].vo->id, 61012);
    EXPECT_EQ(escorts.all[1].result, 0);
}

TEST_F(QuestModel, QuestMonstersAreThoseStillToBeKilled) {
    Heard changes(model, TaskDataModel::RECEIVED_MONSTER_ID);
    model.setReceivedTaskList(
        {quest(1, 3, 21, {target(7), target(8, 3), target(7)}), quest(2, 3, 9, {target(9, 0, 6)})});
    // 8 is done already, 7 is asked for twice but kept once, and 9 belongs to a quest of small
    // type 9, which adds no monster.
    EXPECT_THAT(model.receivedMonsterId(), ElementsAre(7));
    // The quest of small type 9 gives its target's count, 6; for 7, whose quest has another small
    // type, the answer is 1.
    EXPECT_EQ(model.getCollectNumFromReceivedTaskByTypeId(9), 6);
    EXPECT_EQ(model.getCollectNumFromReceivedTaskByTypeId(7), 1);
    // Adding what is there and deleting what is not change nothing and must stay silent.
    model.addMonsterId(7);
    model.deleteMonsterId(8);
    EXPECT_EQ(changes.count(), 1);
    model.addMonsterId(8);
    model.deleteMonsterId(7);
    EXPECT_THAT(model.receivedMonsterId(), ElementsAre(8));
    model.setReceivedTaskList({});
    EXPECT_TRUE(model.receivedMonsterId().empty());
    EXPECT_EQ(changes.count(), 3);

    model.setFindMonster(FindVo{.type = FindVo::kMonster, .npcId = 7});
    // A search for an NPC does not displace the monster set before it; an empty value does clear
    // it.
    model.setFindMonster(FindVo{.type = FindVo::kNpc, .npcId = 8});
    EXPECT_EQ(model.findMonster().value().npcId, 7);
    model.setFindMonster(std::nullopt);
    EXPECT_FALSE(model.findMonster());
}

TEST_F(QuestModel, TheDataFilesGiveEntrancesAndLetteredAnswers) {
    // Both items have map 910, and the later replaces the whole entry: npcId is 0 again, not the 1
    // of the first. Its scene, -100, is turned into the camp city.
    model.createMapEntranceXml(
        Xml::parse("<m><item mapId='910' npcId='1'/><item mapId='910' sceneId='-100'/></m>"));
    EXPECT_EQ(model.mapEntranceDic().at(910).sceneId, kCampCitySceneId);
    EXPECT_EQ(model.mapEntranceDic().at(910).npcId, 0);

    EXPECT_FALSE(model.getQuestionData(5));
    model.parseQuestionsXml(
        Xml::parse("<q><item/><item taskId='5' answerId='2'><questionTitle>问</questionTitle>"
                   "<answer id='1'>甲</answer><answer id='2'>乙</answer></item></q>"));
    // A second file must neither drop question 5 nor bring in 6.
    model.parseQuestionsXml(Xml::parse("<q><item taskId='6'/></q>"));
    ASSERT_TRUE(model.getQuestionData(5));
    // The letter comes from the position: the second answer becomes B.
    EXPECT_EQ(model.getQuestionData(5)->answerArr.at(1).text, "B: 乙");
    EXPECT_FALSE(model.getQuestionData(0) || model.getQuestionData(6));
}

class AutoMounting : public QuestModel {
protected:
    AutoMounting() {
        role.setLev(13);
        const auto horse = make<GoodsBasic>();
        horse->goods_id = 16000;
        horse->type = GoodTypes::EQUIPMENT;
        horse->subtype = GoodTypes::HORSE;
        GoodsListManage& goods = GoodsListManage::getInstance();
        goods.setGoodsBasic({{16000, horse}});
        // The goods differ in their third and last numbers. Item 1 has the highest last number, 9,
        // but sits at 5 instead of 200 and up and is passed over; of 3 and 4, equal at 2, the
        // earlier is taken.
        goods.createList({{1, 16000, 5, 1, 0, 9},
                          {2, 16000, 200, 1, 0, 1},
                          {3, 16000, 201, 1, 0, 2},
                          {4, 16000, 202, 1, 0, 2}});
    }

    // The type is spelled out because a data member cannot have its template arguments deduced.
    Heard<MountLook> rides{bus, EventName::HORSE_CHANGEBODY_OP};
    SceneManager& scene = SceneManager::getInstance();
};

TEST_F(AutoMounting, TakesTheBestMountWhereRidingIsAllowed) {
    // Riding is refused for one reason at a time: first by these scenes, then in 1046 by an
    // escort, then by a mount already ridden. Each is lifted before the next, so none can hide
    // behind another.
    for (const int sceneId : {20600, 1001, 1045}) {
        scene.currentId = sceneId;
        model.autoRideHorse();
    }
    scene.currentId = 1046;
    role.isDart = 1;
    model.autoRideHorse();
    role.isDart = 0;
    role.setHorseTypeId(16000);
    model.autoRideHorse();
    EXPECT_EQ(rides.count(), 0);

    // With every hindrance gone, 1046 lets the role ride, which shows that the refusals before
    // were not due to the scene.
    role.setHorseTypeId(0);
    model.autoRideHorse();
    ASSERT_EQ(rides.count(), 1);
    EXPECT_EQ(rides.last().id, 3);
}

TEST_F(AutoMounting, InAFightItMountsOnceFiveSecondsAfterTheLatestRequest) {
    const auto mount = make<AutoMount>();
    mount->request(true);
    advance(3000);
    // Starts the five seconds afresh: the first request alone would have fired at 5000 ms, but
    // nothing happens up to 7999 ms, and the single ride comes at 8000 ms.
    mount->request(true);
    advance(4999);
    EXPECT_EQ(rides.count(), 0);
    advance(1);
    EXPECT_EQ(rides.count(), 1);
}

} // namespace
} // namespace korivan::test
