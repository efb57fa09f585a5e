#include "core/GameDispatcher.hpp"
#include "game/autofight/HangManager.hpp"
#include "game/bag/events.hpp"
#include "game/dialog/DialogController.hpp"
#include "game/dialog/events.hpp"
#include "game/dialog/view/DialogView.hpp"
#include "game/map/MapManager.hpp"
#include "game/quests/TaskDataModel.hpp"
#include "game/quests/events.hpp"
#include "game/shell/tray/NotificationsManager.hpp"
#include "game/shell/tray/PopNotification.hpp"
#include "harness/Heard.hpp"
#include "harness/WithStandIn.hpp"
#include "standin/features/inventory.hpp"
#include "standin/features/quests.hpp"
#include "standin/features/scene.hpp"
#include "standin/world/StoryPlan.hpp"
#include "ui/widgets/CustomTextfield.hpp"

namespace korivan::test {
namespace {

constexpr int kLongWalkMs = 240'000;
constexpr int kAfterTheStory = 10010;
constexpr int kAfterTheRoad = 10034;
constexpr int kCaveQuest = 12002;
constexpr int kCave = 920;
constexpr int kLastReward = 16000;

class SampleStoryTest : public BeforeStandIn {
protected:
    /// Has the role done everything before that quest.
    void skipTo(int questId) {
        for (int id = 10001; id < questId; ++id) {
            standin::acceptQuest(role, id);
            standin::meetQuestTargets(role, id);
            ASSERT_EQ(standin::handInQuest(role, id), kQuestSuccess) << id;
        }
    }

    /// Lets the role act by itself until it addresses an NPC, whose id it gives.
    int nextTalk() {
        Heard talks(GameDispatcher::getInstance(), EventName::SHOW_NPC_DIALOG);
        return advanceUntil([&] { return talks.count() > 0; }, kLongWalkMs) ? talks.last() : 0;
    }

    /// Takes the quest, with its targets met if asked, comes into the world on that tile and taps the
    /// tracker. False when the quest is refused.
    bool tapTheTracker(int questId, int mapId, TilePoint from, bool targetsMet = false) {
        skipTo(questId);
        if (standin::acceptQuest(role, questId) != kQuestSuccess) {
            ADD_FAILURE() << "quest " << questId << " is refused";
            return false;
        }
        if (targetsMet) {
            standin::meetQuestTargets(role, questId);
        }
        role.record.a_mapId = mapId;
        role.record.b_x = from.x;
        role.record.c_y = from.y;
        enterWorld();
        advance(6000);
        player.tap("taskBtn");
        return true;
    }

    /// The same, and follows the tracker until the role addresses an NPC, whose id it gives.
    int followTheTracker(int questId, int mapId, TilePoint from, bool targetsMet = false) {
        return tapTheTracker(questId, mapId, from, targetsMet) ? nextTalk() : 0;
    }

    /// Does at once what the NPC's dialog would lead to.
    void answerFor(int npc) {
        for (const auto& [quest, state] : standin::questsAt(role, npc)) {
            if (state == standin::QuestAtNpc::Acceptable && quest->type() == QuestType::kMain) {
                standin::acceptQuest(role, quest->id());
            } else if (state == standin::QuestAtNpc::TalkDue) {
                standin::talkAboutQuest(role, quest->id(), npc);
            } else {
                standin::handInQuest(role, quest->id());
            }
        }
    }

    static bool isReady(int questId) {
        const Ref<TaskVO> quest = TaskDataModel::getInstance().getReceivedTaskById(questId);
        return quest && quest->isAllFinish;
    }
};

TEST_F(SampleStoryTest, FromLevelTwoARoleWalksFightsAndGathersThroughTheWholeStoryByItself) {
    skipTo(10002);
    enterWorld();
    Heard talks(GameDispatcher::getInstance(), EventName::SHOW_NPC_DIALOG);
    const auto answerTalks = [&] {
        for (const int npc : talks.take()) {
            answerFor(npc);
        }
        return standin::countItems(role, kLastReward) > 0;
    };
    if (!advanceUntil(answerTalks, 4 * kLongWalkMs)) {
        screen.fail("the story has come to a halt");
    }
    EXPECT_EQ(role.sceneId(), 300);
}

// A role that killed the ridge's four foxes faster than they came back stood among the new ones at 4/12 under
// 自动寻路中… until the player turned on 挂机: the hunt goes on with each fox that comes back into sight.
TEST_F(SampleStoryTest, AStrongRoleHuntsTheFoxesOfItsQuestAsTheyComeBack) {
    constexpr int kFoxes = 10017;
    skipTo(kFoxes);
    role.record.j_level = 19;
    role.record.o0_maxAttack = role.record.o1_minAttack = 2000;
    ASSERT_EQ(standin::acceptQuest(role, kFoxes), kQuestSuccess);
    role.record.a_mapId = 102;
    role.record.b_x = 24;
    role.record.c_y = 16;
    enterWorld();
    const auto killed = [] {
        const Ref<TaskVO> quest = TaskDataModel::getInstance().getReceivedTaskById(kFoxes);
        return quest && !quest->taskTips.empty() ? quest->taskTips.front()->nowCount : 0;
    };
    ASSERT_TRUE(advanceUntil([&] { return killed() >= 4; }, 120'000)) << killed();
    EXPECT_TRUE(advanceUntil([&] { return killed() >= 8; }, 120'000)) << "stood at " << killed();
    screen.shot("quests-foxes-come-back");
}

TEST_F(SampleStoryTest, OneTapOnTheTrackerLeadsAcrossTwoScenesAndToTheOre) {
    skipTo(kAfterTheRoad);
    ASSERT_EQ(standin::acceptQuest(role, 11001), kQuestSuccess);
    role.record.a_mapId = 300;
    role.record.b_x = 16;
    role.record.c_y = 33;
    enterWorld();
    advance(6000);
    EXPECT_TRUE(screen.within("newTaskFollow").shows("去落霞岭采3份玄铁矿(0/3)"));
    screen.shot("quests-tracker");

    player.tap("taskBtn");
    ASSERT_TRUE(advanceUntil([] { return isReady(11001); }, kLongWalkMs));
    EXPECT_EQ(role.sceneId(), 102);
    EXPECT_TRUE(screen.within("newTaskFollow").shows("去桃源村找铁匠石坚"));

    player.tap("taskBtn");
    EXPECT_EQ(nextTalk(), 10103);
    EXPECT_FALSE(MapManager::getInstance().isAutoFindPath());
}

TEST_F(SampleStoryTest, TheFlyShoesTakeAStoneAndLandAtTheNpc) {
    skipTo(kAfterTheRoad);
    enterWorld();
    advance(1000);
    GameDispatcher::getInstance().dispatchEvent(EventName::SHOW_UI_TASK, std::nullopt);
    // The side quests, folded, leave the daily ones in sight.
    player.tap("taskbar2").tapText("支线任务").tapText("日常任务").tapText("清剿狐妖");
    screen.shot("quests-window-acceptable");
    const int stones = standin::countItems(role, 28201);
    player.tap("flyShoes");
    EXPECT_EQ(nextTalk(), 20201);
    EXPECT_EQ(standin::countItems(role, 28201), stones - 1);
}

TEST_F(SampleStoryTest, AnOpenWindowKeepsTheRoleFromWalkingBackToTheNpc) {
    skipTo(10002);
    enterWorld();
    const int teacher = nextTalk();
    ASSERT_NE(teacher, 0);
    advance(500);
    ASSERT_TRUE(screen.has("dialogView"));
    player.tap(Point{110, 330});
    ASSERT_TRUE(advanceUntil([&] { return !screen.has("dialogView"); }, 10'000));
    GameDispatcher::getInstance().dispatchEvent(EventName::SHOW_UI_BAG, BagOpening::Show);
    Heard talks(GameDispatcher::getInstance(), EventName::SHOW_NPC_DIALOG);
    for (int second = 0; second < 60; ++second) {
        advance(1000);
        ASSERT_TRUE(screen.has("OverBag")) << second;
    }
    player.tap("OverBag/closeBtn");
    player.tap("ChatAutoButton").fill("chatPanel/input", "有人组队吗");
    advance(60'000);
    EXPECT_EQ(talks.count(), 0);
    EXPECT_EQ(screen.textOf("chatPanel/input"), "有人组队吗");

    // Once the player has put the chat down and stands about, the role sets off again.
    player.tap(Point{110, 330});
    EXPECT_EQ(nextTalk(), teacher);
}

TEST_F(SampleStoryTest, TheTrackerLeadsIntoTheDungeonAndToItsBoss) {
    skipTo(kAfterTheRoad);
    ASSERT_EQ(standin::acceptQuest(role, kCaveQuest), kQuestSuccess);
    role.record.a_mapId = 102;
    role.record.b_x = 20;
    role.record.c_y = 16;
    role.record.o0_maxAttack = role.record.o1_minAttack = 500;
    enterWorld();
    advance(6000);
    Heard talks(GameDispatcher::getInstance(), EventName::SHOW_NPC_DIALOG);
    player.tap("taskBtn");
    ASSERT_TRUE(advanceUntil([] { return isReady(kCaveQuest); }, kLongWalkMs));
    EXPECT_EQ(role.sceneId() % 10000, 920);
    EXPECT_EQ(talks.count(), 0);
    screen.shot("quests-dungeon-boss");
}

TEST_F(SampleStoryTest, TheMainRoadGoesOnFromTheCityToLevelFortyEachQuestTakenWhereTheLastWasHandedIn) {
    int finisher = 0;
    for (int id = 10001; id < kAfterTheRoad; ++id) {
        const standin::QuestPlan* quest = standin::findQuest(standIn, id);
        ASSERT_NE(quest, nullptr) << id;
        EXPECT_EQ(quest->type(), QuestType::kMain) << id;
        if (finisher != 0) {
            EXPECT_EQ(quest->giverNpc, finisher) << quest->name();
        }
        // The rewards alone reach every quest's level, so that the road never waits for a hunt.
        ASSERT_EQ(standin::acceptQuest(role, id), kQuestSuccess)
            << quest->name() << " at level " << role.level();
        standin::meetQuestTargets(role, id);
        ASSERT_EQ(standin::handInQuest(role, id), kQuestSuccess) << quest->name();
        finisher = quest->finishNpc();
    }
    EXPECT_EQ(standin::findQuest(standIn, kAfterTheRoad), nullptr);
    EXPECT_GE(role.level(), 42);
}

struct Lead {
    int questId;
    int npcTypeId;
};

class MainRoadLeads : public SampleStoryTest, public testing::WithParamInterface<Lead> {};

// No portal leads to the border or the trial: the tracker leads to the NPC who opens each.
TEST_P(MainRoadLeads, AQuestInADungeonWithoutAPortalLeadsToTheNpcThatOpensIt) {
    EXPECT_EQ(followTheTracker(GetParam().questId, 101, {12, 22}), GetParam().npcTypeId);
    EXPECT_EQ(role.sceneId(), 300);
}

INSTANTIATE_TEST_SUITE_P(SampleStory, MainRoadLeads, testing::Values(Lead{10021, 20210}, Lead{10024, 20211}));

// The court's quests are handed in to the guide inside, who lets the role out.
TEST_F(SampleStoryTest, InTheCourtTheTrackerLeadsToTheGuideWhoTakesItsQuestsBack) {
    constexpr int kWarden = 10026;
    constexpr int kGuide = 110;
    ASSERT_EQ(followTheTracker(kWarden, 780, {20, 18}, true), kGuide);
    screen.shot("quests-court");
    EXPECT_EQ(role.sceneId(), 780);
}

// No portal leads into the court: a quest of the court taken and left at its envoy leads back to him.
TEST_F(SampleStoryTest, AQuestOfTheCourtLeadsFromTheCityToTheEnvoyWhoLetsTheRoleIn) {
    constexpr int kWarden = 10026;
    constexpr int kEnvoy = 109;
    EXPECT_EQ(followTheTracker(kWarden, 300, {16, 33}), kEnvoy);
    EXPECT_EQ(role.sceneId(), 300);
}

// Inside, the court's own quests are fought there, on the monsters that they ask for, the bosses left alone.
TEST_F(SampleStoryTest, InTheCourtTheTrackerSetsTheHuntOnTheGhoulsAndKeepsTheRoleThere) {
    constexpr int kSouls = 10031;
    constexpr int kGhoul = 40971;
    skipTo(kSouls);
    ASSERT_EQ(standin::acceptQuest(role, kSouls), kQuestSuccess);
    role.record.a_mapId = 300;
    role.record.b_x = 16;
    role.record.c_y = 33;
    role.record.o0_maxAttack = role.record.o1_minAttack = 500;
    enterWorld();
    advance(3000);
    // Beside the warden, whom auto-fight would take first if it were free to choose.
    standin::moveToScene(role, 780, TilePoint{10, 13});
    advance(3000);
    player.tap("taskBtn");
    const auto ghoulsKilled = [] {
        const Ref<TaskVO> quest = TaskDataModel::getInstance().getReceivedTaskById(kSouls);
        return quest && !quest->taskTips.empty() ? quest->taskTips.front()->nowCount : 0;
    };
    const auto huntsOnlyGhouls = [] {
        const std::optional<std::vector<SelectedMonster>>& hunted =
            HangManager::getInstance().selectedMonsterList;
        return hunted && hunted->size() == 1 && hunted->front().id == kGhoul;
    };
    advance(1000);
    ASSERT_EQ(ghoulsKilled(), 0);
    EXPECT_TRUE(huntsOnlyGhouls());
    ASSERT_TRUE(advanceUntil([&] { return ghoulsKilled() >= 3; }, 90'000)) << ghoulsKilled();
    EXPECT_TRUE(huntsOnlyGhouls());
    EXPECT_EQ(role.sceneId(), 780);
    screen.shot("quests-court-ghouls");
}

class CourtLeadsOut : public SampleStoryTest, public testing::WithParamInterface<Lead> {};

// The court's door leads out to the quests handed in elsewhere, on across as many scenes as they lie.
TEST_P(CourtLeadsOut, AQuestHandedInOutsideTheCourtLeadsOutThroughItsDoor) {
    EXPECT_EQ(followTheTracker(GetParam().questId, 780, {16, 28}), GetParam().npcTypeId);
    EXPECT_NE(role.sceneId(), 780);
}

INSTANTIATE_TEST_SUITE_P(SampleStory, CourtLeadsOut, testing::Values(Lead{10028, 20201}, Lead{10032, 20108}));

// In the court the notice waits unseen under the court's panels, and would come out in the city. Handed in,
// the quest takes it away.
TEST_F(SampleStoryTest, TheNoticeToHandAQuestInGoesOnceItIsHandedIn) {
    constexpr int kWarden = 10026;
    role.record.o0_maxAttack = role.record.o1_minAttack = 2000;
    ASSERT_TRUE(tapTheTracker(kWarden, 780, {10, 14}));
    const auto notice = [] {
        for (const auto& held : NotificationsManager::getInstance().notifyList()) {
            if (const auto pop = held.as<PopNotification>();
                pop && pop->taskVo && pop->taskVo->id == kWarden) {
                return pop;
            }
        }
        return Ref<PopNotification>();
    };
    ASSERT_TRUE(advanceUntil([&] { return notice() != nullptr; }, 60'000));
    EXPECT_EQ(notice()->txt->text(), "任务冥王护法已经完成，前往提交任务");
    ASSERT_EQ(standin::handInQuest(role, kWarden), kQuestSuccess);
    advance(3000);
    EXPECT_EQ(notice(), nullptr);
    standin::moveToScene(role, 300);
    advance(3000);
    EXPECT_FALSE(screen.shows("前往提交任务"));
}

TEST_F(SampleStoryTest, TheCavesQuestIsNoLongerOfferedOnceTheDaysEntriesAreSpent) {
    skipTo(kAfterTheRoad);
    role.record.a_mapId = 102;
    role.record.b_x = 20;
    role.record.c_y = 16;
    enterWorld();
    advance(3000);
    ASSERT_TRUE(TaskDataModel::getInstance().getCanTaskById(kCaveQuest));
    for (int entry = 0; entry < 2; ++entry) {
        standin::moveToScene(role, kCave);
        advance(3000);
        standin::moveToScene(role, 102, TilePoint{20, 16});
        advance(3000);
    }
    EXPECT_FALSE(TaskDataModel::getInstance().getCanTaskById(kCaveQuest));
    EXPECT_EQ(standin::acceptQuest(role, kCaveQuest), 116);
    EXPECT_FALSE(screen.within("newTaskFollow").shows("守洞道人"));
}

// The givers of the daily hunts hand out ten a day: their thanks do not send the role away until tomorrow,
// and the quest can be taken again at once.
TEST_F(SampleStoryTest, TheDailyHuntsThanksLetTheRoleComeBackTheSameDay) {
    const auto& quests = standIn.state<standin::StoryPlan>().quests;
    for (const int id : {12003, 12004, 12005, 12006}) {
        const standin::QuestPlan& quest = quests.at(id);
        role.record.j_level = quest.record.b_level;
        for (int round = 0; round < 2; ++round) {
            ASSERT_EQ(standin::acceptQuest(role, id), kQuestSuccess) << quest.name() << " round " << round;
            standin::meetQuestTargets(role, id);
            ASSERT_EQ(standin::handInQuest(role, id), kQuestSuccess) << quest.name();
        }
        for (const standin::QuestPage& page : quest.handInPages) {
            EXPECT_EQ(page.speech.find("明日"), std::string::npos) << quest.name() << ": " << page.speech;
        }
    }
}

} // namespace
} // namespace korivan::test
