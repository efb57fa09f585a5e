/*
 * Checks what the player sees of quests outside the quest window: the tracker that follows one
 * quest, the panel that replaces it in dungeons, and the marks over NPCs. Quest lists and notices
 * come from the server, and the client counts kills between lists by itself, asking for new ones
 * by 30001 when a quest seems finished. The second fixture builds on the first and swaps the
 * scene's NPCs for a giver and a finisher.
 */
#include "game/actors/NPC.hpp"
#include "game/map/SceneCommon.hpp"
#include "game/quests/TaskDataModel.hpp"
#include "game/quests/events.hpp"
#include "game/quests/questFixtures.hpp"
#include "game/quests/view/TaskView.hpp"
#include "harness/Heard.hpp"
#include "ui/widgets/CustomTextfield.hpp"

namespace korivan::test {
namespace {

class QuestTrackerTest : public WithQuestLists {
protected:
    Screen tracker() const { return screen.within("newTaskFollow"); }
    // The second number is a monster type or, with kKilledOfLevel, a monster level; the sign
    // decides which.
    void kill(int monster, int sign = QuestNotice::kKilled) { server.push(30006, SCMD30006{sign, monster}); }

    void tapTracker() {
        player.tap("taskBtn");
        // Long enough for a tap to take effect and for the next one to count as a separate tap.
        advance(400);
    }
};

TEST_F(QuestTrackerTest, ItFollowsTheFirstQuestThatCanBePlayed) {
    list({},
         {questOf(1, {{.name = "甲", .isComplete = true}}, QuestType::kMain), questOf(2, {{.name = "乙"}})});
    EXPECT_TRUE(tracker().shows("去桃源村找乙"));
    // Among quests that can be played a main quest goes before others, whatever the order of the
    // list.
    list({questOf(3, {{.name = "丙"}}), questOf(4, {{.name = "丁"}}, QuestType::kMain)});
    EXPECT_TRUE(tracker().shows("丁"));

    // The player's choice outlasts a new list: the same two quests now give the other one.
    raise(EventName::SELECT_TASK, {.taskid = 3});
    list({questOf(3, {{.name = "丙"}}), questOf(4, {{.name = "丁"}}, QuestType::kMain)});
    EXPECT_TRUE(tracker().shows("丙"));
}

TEST_F(QuestTrackerTest, ATapFollowsTheSecondLinkOrOpensTheWindow) {
    Heard links(bus(), EventName::WAYFINDING);
    list({questOf(1, {{.type = QuestTarget::kBuyFromNpc, .extras = "8#&商人"}})});
    // Two taps 200 ms apart must give one link, not two. The link is built from the scene 101 and
    // the 8 that stands before the #& in extras.
    player.tap("taskBtn");
    advance(200);
    tapTracker();
    EXPECT_EQ(links.take(), std::vector<std::string>{"1,101,8"});

    // While this is set a tap brings the message instead of a walk. It sits in a singleton, so it
    // is set back before the next case.
    SceneCommon::getInstance().isPluck = true;
    tapTracker();
    EXPECT_TRUE(screen.shows("正在采集中..."));
    SceneCommon::getInstance().isPluck = false;

    list({questOf(2, {{}, {.type = QuestTarget::kBattlefieldKills}})});
    tapTracker();
    EXPECT_TRUE(screen.has<TaskView>());
    // take() emptied the record, so this covers the tap while gathering as well as the one that
    // opened the window.
    EXPECT_EQ(links.count(), 0);
}

TEST_F(QuestTrackerTest, KillsAreCountedAndTheLastOneIsAnnounced) {
    list({questOf(1, {wolves(0, 2)})});
    // Neither a monster of another type nor a notice of another kind may count, so after the third
    // notice the tracker reads 1/2 and type 7 has been noted once.
    kill(8);
    kill(7, QuestNotice::kCollected);
    kill(7);
    EXPECT_TRUE(tracker().shows("(1/2)"));
    EXPECT_EQ(TaskDataModel::getInstance().receivedMonsterId(), std::vector{7});
    server.expectNone(30001);

    // This kill makes it 2/2, and the client asks for the lists instead of declaring the quest
    // finished by itself.
    kill(7);
    const TaskList ready = questOf(1, {{.isComplete = true}});
    server.expect(30001).reply(SCMD30001{{ready}});
    // The completed quest arrives a second time, and the announcement must still appear just once.
    list({ready});
    EXPECT_EQ(screen.findByText("任务任务1已经完成，前往提交任务").size(), 1U);
}

TEST_F(QuestTrackerTest, ATargetAlreadyAtItsCountCountsAsFinished) {
    // The first wolf target is full from the start, so one kill, which fills the second to 2/2,
    // completes the quest. A check that waited for both to advance would never ask for the lists.
    list({questOf(1, {wolves(1, 1), wolves(1, 2)}),
          questOf(2, {{.type = QuestTarget::kKillAnyOfLevel, .id = 45, .count = 1}})});
    kill(7);
    server.expect(30001);

    // The target asks for level 45, so a kill at 44 leaves it open and the next one at 45
    // completes it.
    kill(44, QuestNotice::kKilledOfLevel);
    server.expectNone(30001);
    kill(45, QuestNotice::kKilledOfLevel);
    server.expect(30001);
}

TEST_F(QuestTrackerTest, InADungeonThePanelTakesTheTrackersPlace) {
    EXPECT_FALSE(screen.has("taskFollowView"));
    // A story chapter shares the layered dungeon's map and kind, but has no page for the panel, and a player
    // alone in a team's dungeon has no team to show: no empty box stands there, nor takes the ground's taps.
    enterScene(1101, {12, 30});
    EXPECT_FALSE(screen.has("newTaskFollow"));
    EXPECT_FALSE(screen.has("taskFollowView"));
    enterScene(920, {5, 31});
    EXPECT_FALSE(screen.has("newTaskFollow"));
    EXPECT_FALSE(screen.has("taskFollowView"));

    const auto content = make<Sprite>();
    addLabel(*content, "第三层");
    // Index 2 does not bring the content up, while index 1 does with the very same sprite. The
    // quest list that follows must not push it out again.
    raise(EventName::TASKFOLLOW_REPLACE, {.index = 2, .replaceSprite = content});
    EXPECT_FALSE(screen.shows("第三层"));
    raise(EventName::TASKFOLLOW_REPLACE, {.index = 1, .replaceSprite = content});
    list({questOf(1)});
    EXPECT_TRUE(screen.has("taskFollowView"));
    EXPECT_TRUE(screen.shows("第三层"));
    // Gives the place back, but in a dungeon the tracker does not return; that takes leaving for
    // an ordinary scene.
    raise(EventName::TASKFOLLOW_REINIT_TOTASK);
    EXPECT_FALSE(screen.shows("第三层"));
    EXPECT_FALSE(screen.has("taskFollowView"));

    enterScene(101, {12, 22});
    EXPECT_TRUE(screen.has("newTaskFollow"));
    EXPECT_FALSE(screen.has("taskFollowView"));
}

class QuestMarksTest : public QuestTrackerTest {
protected:
    static constexpr int kGiver = 10101;
    static constexpr int kFinisher = 10104;

    QuestMarksTest() {
        contents.d_npcList = {{501, kGiver, "村长", 14, 20, 2001, ""},
                              {502, kFinisher, "林岳", 16, 24, 2002, ""}};
    }

    /// The symbol over the NPC's head, or "" for none.
    std::string markOver(int typeId) const {
        for (const Ref<NPC>& npc : screen.findAll<NPC>()) {
            if (npc->npcVo->typeId == typeId) {
                for (const std::string_view mark :
                     {"_dialog_unfinished_task_mc", "_dialog_can_task_mc", "_dialog_complete_task_mc"}) {
                    if (npc->getChildByName(mark)) {
                        return std::string(mark);
                    }
                }
                return "";
            }
        }
        // Kept apart from the empty string, so that a missing NPC cannot pass for one without a
        // mark.
        return "not in the scene";
    }

    static TaskList withFinisher(TaskList quest) {
        quest.e2_finishNpc = kFinisher;
        return quest;
    }
};

TEST_F(QuestMarksTest, EachNpcShowsOnlyTheHighestMarkOfTheLatestLists) {
    list({withFinisher(questOf(1, {{.id = kGiver}}))}, {questOf(2, {{.id = kGiver}})});
    // The marks can be read only once both NPCs stand in the scene.
    ASSERT_TRUE(advanceUntil([this] { return screen.findAll<NPC>().size() == 2; }));
    EXPECT_EQ(markOver(kFinisher), "_dialog_unfinished_task_mc");
    EXPECT_EQ(markOver(kGiver), "_dialog_can_task_mc");

    // Quest 1 is now ready at the giver, which outranks the quest 2 that it still offers. The
    // finisher loses the mark for unfinished work.
    list({withFinisher(questOf(1, {{.id = kGiver, .isComplete = true}}))}, {questOf(2, {{.id = kGiver}})});
    EXPECT_EQ(markOver(kGiver), "_dialog_complete_task_mc");
    EXPECT_EQ(markOver(kFinisher), "");

    // Neither quest gives a mark here: 83150 is complete and of the guild kind, and quest 3 has no
    // targets. The marks of the earlier lists must therefore be taken off.
    list({withFinisher(questOf(83150, {{.id = kGiver, .isComplete = true}}, QuestType::kGuild)),
          withFinisher(questOf(3, {}))});
    EXPECT_EQ(markOver(kGiver), "");
    EXPECT_EQ(markOver(kFinisher), "");
}

} // namespace
} // namespace korivan::test
