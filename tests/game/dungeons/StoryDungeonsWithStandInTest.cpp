#include "core/GameDispatcher.hpp"
#include "game/autofight/AutoMFController.hpp"
#include "game/bag/records.hpp"
#include "game/dialog/events.hpp"
#include "game/dungeons/GenmaFBController.hpp"
#include "game/dungeons/SingleCopyController.hpp"
#include "game/dungeons/TrainPracticeController.hpp"
#include "game/dungeons/events.hpp"
#include "game/dungeons/view/SingleCopyHelper.hpp"
#include "game/items/GoodsListManage.hpp"
#include "game/map/SceneCommon.hpp"
#include "game/map/SceneManager.hpp"
#include "game/quests/records.hpp"
#include "game/scene/Scene.hpp"
#include "game/sync/records.hpp"
#include "game/sync/view/FBLeaveView.hpp"
#include "game/sync/view/SceneLoading.hpp"
#include "game/teams/TeamController.hpp"
#include "game/teams/events.hpp"
#include "harness/WithStandIn.hpp"
#include "net/send.hpp"
#include "platform/Input.hpp"
#include "standin/features/inventory.hpp"
#include "standin/features/quests.hpp"
#include "standin/features/role.hpp"
#include "standin/features/scene.hpp"
#include "standin/world/World.hpp"
#include "ui/widgets/CustomTextfield.hpp"
#include "ui/windows/PopManage.hpp"

#include <fmt/format.h>

#include <algorithm>
#include <map>

namespace korivan::test {
namespace {

constexpr int kCity = 300;
constexpr int kStoryKeeper = 20210;
constexpr int kTrialElder = 20211;
constexpr int kTrialWaveMonster = 90101;
constexpr int kTrialGuard = 90102;
constexpr int kWhiteToken = 28406;

class StoryDungeonsAgainstStandIn : public WithStandIn {
protected:
    StoryDungeonsAgainstStandIn() {
        role.record.j_level = 40;
        role.record.a_mapId = kCity;
        role.record.b_x = 20;
        role.record.c_y = 35;
        role.record.o0_maxAttack = role.record.o1_minAttack = 90000;
        role.record.e_hp = role.record.f_hp_lim = 90000;
    }

    static int currentScene() { return baseSceneId(SceneManager::getInstance().currentId); }

    void awaitScene(int baseId) {
        ASSERT_TRUE(
            advanceUntil([&] { return currentScene() == baseId && !screen.has<SceneLoading>(); }, 60'000));
        advance(1500);
    }

    void talkTo(int npc, std::string_view answer) {
        advance(600);
        GameDispatcher::getInstance().dispatchEvent(EventName::SHOW_NPC_DIALOG, npc);
        settle();
        player.within("dialogView").tapText(std::string(answer));
        settle();
    }

    /// Taps the dialogue on to its end.
    void readThroughTheDialogue() {
        for (int tap = 0; tap < 12 && screen.has("singleCopyDialog"); ++tap) {
            player.tap("singleCopyDialogButton");
            settle();
        }
        EXPECT_FALSE(screen.has("singleCopyDialog"));
    }

    /// Fights every monster of the scene until none is left that the client can see.
    void clearMonsters(const std::function<bool()>& done) {
        for (int round = 0; round < 20 && !done(); ++round) {
            const auto monsters = Scene::getInstance().MonsterDic();
            for (const auto& [id, monster] : monsters) {
                Scene::getInstance().roleAttackMonsterID(id);
                (void)advanceUntil([&] { return standin::zoneOf(role).findMob(id) == nullptr; }, 20000);
            }
            advance(2500);
        }
    }
};

// 辟地阵 and 开天阵 each have a gate in the city.
TEST_F(StoryDungeonsAgainstStandIn, TheCityLeadsIntoTheFirstLayerOfTheSkyOpeningArray) {
    advance(1500);
    Scene::getInstance().roleToExitById(1046);
    awaitScene(1046);
    EXPECT_TRUE(screen.shows("第1层"));
    EXPECT_TRUE(screen.shows("累计经验奖励：120")) << "the layer entered counts at once";
    screen.shot("sky-array-first-layer");
    player.tap("exitDungenoButton").tapText("是");
    awaitScene(kCity);
}

// 玄冰殿主 keeps the way into 边界蛮地: a role with no quest of his is led to its board, which lets it in.
TEST_F(StoryDungeonsAgainstStandIn, TheFrozenHallsMasterLeadsARoleWithoutHisQuestToTheBoardOfItsDungeon) {
    constexpr int kFrozenHall = 106;
    constexpr int kHallMaster = 20352;
    standin::moveToScene(role, kFrozenHall, TilePoint{12, 19});
    awaitScene(kFrozenHall);
    GameDispatcher::getInstance().dispatchEvent(EventName::SHOW_NPC_DIALOG, kHallMaster);
    settle();
    EXPECT_FALSE(screen.has("dialogView"));
    ASSERT_TRUE(screen.has("teamRecruitBoard"));
    EXPECT_TRUE(screen.within("teamRecruitBoard").shows("边界蛮地"));
    screen.shot("dungeons-frozen-hall-board");
    player.within("teamRecruitBoard").tap("enterBtn");
    awaitScene(GenmaFBController::kScene);
    EXPECT_TRUE(screen.has("exitGenmaButton"));
}

/// A team dungeon of the far bands, and the keeper outside who leads into it and gives the band's daily
/// quest.
struct TeamDungeon {
    int scene;
    std::string_view name;
    int outside;
    int keeper;
    int keepersQuest;
    int level;
    int bossDrop;
};

class TeamDungeonAgainstStandIn : public StoryDungeonsAgainstStandIn,
                                  public testing::WithParamInterface<TeamDungeon> {};

// A role that has nothing to hand in to the keeper is led to the dungeon's board, whose 进入副本 takes it in,
// counted among the day's entries; once its monsters have fallen it is told that the dungeon is cleared, the
// boss's reward lies where it fell, and 离开 takes the role out beside the keeper.
TEST_P(TeamDungeonAgainstStandIn, TheKeepersBoardLeadsInAndTheClearedDungeonIsLeftBesideHim) {
    const TeamDungeon& dungeon = GetParam();
    while (role.level() < dungeon.level) {
        standin::growOneLevel(role.record);
    }
    standin::sendRecord(role);
    ASSERT_EQ(standin::acceptQuest(role, dungeon.keepersQuest), kQuestSuccess);
    const standin::ScenePlan& plan = *role.server.state<standin::World>().plan.scene(dungeon.outside);
    const auto keeper = std::ranges::find(plan.npcs, dungeon.keeper, &NPCNode::a_id);
    ASSERT_NE(keeper, plan.npcs.end());
    const TilePoint besideHim{keeper->d_x, keeper->e_y + 2};
    standin::moveToScene(role, dungeon.outside, besideHim);
    awaitScene(dungeon.outside);

    GameDispatcher::getInstance().dispatchEvent(EventName::SHOW_NPC_DIALOG, dungeon.keeper);
    settle();
    EXPECT_FALSE(screen.has("dialogView"));
    ASSERT_TRUE(screen.has("teamRecruitBoard"));
    EXPECT_TRUE(screen.within("teamRecruitBoard").shows(std::string(dungeon.name)));
    player.within("teamRecruitBoard").tap("enterBtn");
    awaitScene(dungeon.scene);
    EXPECT_EQ(standin::dungeonEntriesToday(role, dungeon.scene), 1);
    EXPECT_TRUE(screen.has("__exitFBbtn"));
    EXPECT_FALSE(standin::zoneOf(role).mobs.empty());
    screen.shot(fmt::format("dungeons-team-{}-inside", dungeon.scene));

    const int experience = role.record.k_exp;
    const int level = role.level();
    clearMonsters([&] { return screen.has<FBLeaveView>(); });
    ASSERT_TRUE(advanceUntil([&] { return screen.has<FBLeaveView>(); }, 5000));
    EXPECT_TRUE(standin::zoneOf(role).mobs.empty());
    EXPECT_TRUE(screen.shows("已经完成副本，是否离开？"));
    EXPECT_TRUE(role.level() > level || role.record.k_exp > experience);
    EXPECT_TRUE(std::ranges::any_of(standin::zoneOf(role).drops, [&](const auto& drop) {
        return drop.second.goodsId == dungeon.bossDrop;
    })) << "the boss leaves his reward";
    screen.shot(fmt::format("dungeons-team-{}-cleared", dungeon.scene));

    player.tapText("离开(");
    awaitScene(dungeon.outside);
    EXPECT_LE(
        std::abs(standin::tileOf(role).x - keeper->d_x) + std::abs(standin::tileOf(role).y - keeper->e_y), 4)
        << "out beside the keeper";
    EXPECT_FALSE(screen.has("__exitFBbtn"));
}

INSTANTIATE_TEST_SUITE_P(SampleWorld, TeamDungeonAgainstStandIn,
                         testing::Values(TeamDungeon{930, "神龙潭", 102, 20220, 12003, 45, 21101},
                                         TeamDungeon{940, "蟠天府", 104, 20245, 12004, 55, 21101},
                                         TeamDungeon{950, "金鳞池", 105, 20304, 12005, 65, 21101}),
                         [](const auto& info) { return std::to_string(info.param.scene); });

TEST_F(StoryDungeonsAgainstStandIn, TheStoryDungeonGoesThroughItsStagesToTheLeaveWindow) {
    talkTo(kStoryKeeper, "进入边界蛮地");
    player.within("teamRecruitBoard").tap("enterBtn");
    awaitScene(GenmaFBController::kScene);
    EXPECT_TRUE(screen.has("exitGenmaButton"));
    EXPECT_TRUE(advanceUntil([] { return !GenmaFBController::getInstance().blackScreen(); }, 3000));
    screen.shot("dungeons-961-stage1");

    clearMonsters(
        [&] { return GenmaFBController::getInstance().leaveCountdown() < GenmaFBController::kLeaveSeconds; });
    ASSERT_TRUE(advanceUntil([&] { return static_cast<bool>(screen.shows("已经完成副本，是否离开？")); }));
    EXPECT_TRUE(screen.shows("离开("));
    screen.shot("dungeons-961-cleared");
    player.tapText("暂不离开");
    advance(25'000);
    EXPECT_EQ(currentScene(), GenmaFBController::kScene) << "no leaving after 暂不离开";

    player.tap("exitGenmaButton").tapText("是");
    awaitScene(kCity);
    EXPECT_FALSE(screen.has("exitGenmaButton"));
}

TEST_F(StoryDungeonsAgainstStandIn, TheTrialCountsDownCallsAWaveAndAsksBeforeLeavingWithTheBossAlive) {
    // Out of the trial its elder offers the way in alone.
    advance(600);
    GameDispatcher::getInstance().dispatchEvent(EventName::SHOW_NPC_DIALOG, kTrialElder);
    settle();
    EXPECT_FALSE(screen.shows("离开试炼"));
    PopManage::getInstance().removeAllContainer();
    talkTo(kTrialElder, "参加试炼");
    player.within("teamRecruitBoard").tap("enterBtn");
    awaitScene(TrainPracticeController::kScene);
    TrainPracticeController& trial = TrainPracticeController::getInstance();
    ASSERT_TRUE(screen.has("trialTime"));
    EXPECT_TRUE(trial.timeText()->text().starts_with("00:14:")) << trial.timeText()->text();
    advance(4000);
    screen.shot("dungeons-901-trial");

    player.tap("trialNextWave");
    EXPECT_TRUE(screen.shows("刷新下一个波怪，上一波怪将消失，您是否确定刷新？"));
    player.tapText("是");
    settle();

    // Inside, the elder beside the arrival offers the way out, and asks first as the exit button does.
    talkTo(kTrialElder, "离开试炼");
    EXPECT_TRUE(screen.shows("您尚未击杀试炼最终BOSS，是否确定现在离开试炼副本？"));
    screen.shot("dungeons-901-trial-elder-leave");
    player.tapText("否");
    settle();
    EXPECT_EQ(currentScene(), TrainPracticeController::kScene);

    player.tap("exitTrialButton");
    settle();
    ASSERT_TRUE(screen.shows("您尚未击杀试炼最终BOSS，是否确定现在离开试炼副本？"));
    player.tapText("是");
    awaitScene(kCity);
    EXPECT_FALSE(screen.has("trialTime"));
    EXPECT_FALSE(screen.has("exitTrialButton"));
    EXPECT_FALSE(trial._isClean);
}

// Fighting its waves on its own the role meets the guard, and takes the trade token it leaves; at time out
// no wave comes any more.
TEST_F(StoryDungeonsAgainstStandIn, TheTrialsGuardMeetsTheFighterAndTheTrialEndsAtTimeOut) {
    talkTo(kTrialElder, "参加试炼");
    player.within("teamRecruitBoard").tap("enterBtn");
    awaitScene(TrainPracticeController::kScene);
    const auto guardStands = [&] {
        return std::ranges::any_of(standin::zoneOf(role).mobs,
                                   [](const auto& mob) { return mob.second.record.c_typeId == kTrialGuard; });
    };
    ASSERT_TRUE(guardStands());
    AutoMFController::getInstance().aotoFight();
    ASSERT_TRUE(advanceUntil(
        [&] {
            return std::ranges::none_of(standin::zoneOf(role).mobs, [](const auto& mob) {
                return mob.second.record.c_typeId == kTrialWaveMonster;
            });
        },
        60'000));
    screen.shot("dungeons-901-wave-down");
    ASSERT_TRUE(advanceUntil([&] { return !guardStands(); }, 180'000))
        << "auto-fight never reached the guard";
    // What the guard leaves lies on the floor for a minute; a role that fights on its own would never come by
    // it, so it goes into the bag at once.
    EXPECT_TRUE(advanceUntil([&] { return standin::countItems(role, kWhiteToken) > 0; }, 10'000))
        << "the token was left on the floor";
    EXPECT_TRUE(standin::zoneOf(role).drops.empty());
    EXPECT_TRUE(screen.shows("拾取成功，您获得："));
    AutoMFController::getInstance().stopAutoFight();
    screen.shot("dungeons-901-guard-fallen");

    advance(15 * 60 * 1000);
    EXPECT_FALSE(screen.has("trialTime"));
    EXPECT_FALSE(screen.has("trialNextWave"));
    EXPECT_TRUE(screen.has("exitTrialButton"));
    EXPECT_FALSE(std::ranges::any_of(standin::zoneOf(role).mobs, [](const auto& mob) {
        return mob.second.record.c_typeId == kTrialWaveMonster;
    })) << "the waves go at time out";
    screen.shot("dungeons-901-time-out");
    player.tap("exitTrialButton");
    awaitScene(kCity);
}

TEST_F(StoryDungeonsAgainstStandIn, ASoloStoryChapterIsPlayedThroughItsDialoguesToTheResult) {
    advance(3000);
    GameDispatcher::getInstance().dispatchEvent(EventName::SHOW_UI_SINGLECOPY);
    settle();
    ASSERT_TRUE(screen.has("singleCopyView"));
    EXPECT_TRUE(screen.within("singleCopyView").shows("击败妖狼首领"));
    EXPECT_TRUE(screen.within("singleCopyView").shows("剑破九霄"));
    screen.shot("dungeons-solo-chapters");

    player.within("singleCopyView").tap("__sgstart");
    awaitScene(1101);
    ASSERT_TRUE(screen.has("singleCopyDialog"));
    advance(4000);
    screen.shot("dungeons-solo-opening");
    readThroughTheDialogue();
    ASSERT_TRUE(screen.has("singleNotice"));
    advance(1200);
    EXPECT_TRUE(screen.within("singleNotice").shows("通关提示："));
    EXPECT_TRUE(screen.has("exitSingleCopyButton"));

    clearMonsters([&] { return screen.has("singleCopyDialog"); });
    ASSERT_TRUE(advanceUntil([&] { return screen.has("singleCopyDialog"); }));
    readThroughTheDialogue();
    ASSERT_TRUE(advanceUntil([] { return SingleCopyHelper::getInstance().isShown(); }));
    advance(1100);
    player.tap("singleCopyResult");
    player.tap("singleCopyResult");
    player.tap("singleCopyResult");
    advance(1100);
    EXPECT_TRUE(screen.shows("合计：+"));
    screen.shot("dungeons-solo-result");
    player.tap("singleCopyResult");
    awaitScene(kCity);
    EXPECT_FALSE(screen.has("singleNotice"));
    ASSERT_TRUE(screen.has("singleCopyView")) << "closing at level 40 opens the chapters again";
    // The C grade's button names 灵力 100, 修为 50 and 绑铜 1000, and the claim pays each of them.
    ASSERT_TRUE(screen.within("singleCopyView").shows("修为 50"));
    const int spirit = standin::spiritOf(role);
    const int cultivation = role.record.zh_xiuwei;
    const int copper = role.record.z3a_lockCopper;
    player.within("singleCopyView").tap("scoreButton1");
    settle();
    screen.shot("dungeons-solo-claimed");
    EXPECT_EQ(standin::spiritOf(role), spirit + 100);
    EXPECT_EQ(role.record.zh_xiuwei, cultivation + 50);
    EXPECT_EQ(role.record.z3a_lockCopper, copper + 1000);
}

// A chapter is played alone, and only once the one before it was cleared with B or better: an entry that asks
// for one otherwise is refused with the reason, and the role stays where it is.
TEST_F(StoryDungeonsAgainstStandIn, AChapterIsRefusedToATeamAndBeforeItOpens) {
    advance(3000);
    send(12005, CCMD12005{1102});
    advance(1000);
    EXPECT_TRUE(screen.shows("该关卡未达到开启条件！需要上一关达到B评价以上"));
    EXPECT_EQ(currentScene(), kCity);
    player.tapText("确定");

    TeamController::getInstance().create({.autoJoin = false});
    settle();
    send(12005, CCMD12005{1101});
    advance(1000);
    EXPECT_TRUE(screen.shows("您不能组队进入Korivan传说！"));
    EXPECT_EQ(currentScene(), kCity);
    EXPECT_EQ(baseSceneId(role.sceneId()), kCity);
}

/// What lies on the floor of a chapter whose leader has just fallen, played from the chapter window, by item
/// template.
class StoryChapterDrops : public StoryDungeonsAgainstStandIn {
protected:
    std::map<int, int> playToTheLeadersFall() {
        advance(3000);
        GameDispatcher::getInstance().dispatchEvent(EventName::SHOW_UI_SINGLECOPY);
        settle();
        player.within("singleCopyView").tap("__sgstart");
        awaitScene(1101);
        readThroughTheDialogue();
        clearMonsters([&] { return screen.has("singleCopyDialog"); });
        EXPECT_TRUE(advanceUntil([&] { return screen.has("singleCopyDialog"); }));
        std::map<int, int> left;
        for (const auto& [id, drop] : standin::zoneOf(role).drops) {
            ++left[drop.goodsId];
        }
        EXPECT_FALSE(left.empty()) << "the leader drops 10115 each time";
        return left;
    }
    /// The closing dialogue, then the score, which closes by itself and takes the role to the city.
    void leaveByTheScore() {
        readThroughTheDialogue();
        ASSERT_TRUE(advanceUntil([] { return SingleCopyHelper::getInstance().isShown(); }));
        awaitScene(kCity);
    }
};

// The closing dialogue and the score take the role out with the leader's drops still on the floor, where it
// had no time to pick them up: they reach the bag, and the player is told of each.
TEST_F(StoryChapterDrops, WhatTheLeaderDroppedReachesTheBagWhenTheRunTakesTheRoleOut) {
    const std::map<int, int> left = playToTheLeadersFall();
    std::map<int, int> before;
    for (const auto& [typeId, count] : left) {
        before[typeId] = standin::countItems(role, typeId);
    }
    leaveByTheScore();
    for (const auto& [typeId, count] : left) {
        EXPECT_EQ(standin::countItems(role, typeId), before[typeId] + count) << typeId;
        EXPECT_EQ(GoodsListManage::getInstance().getGoodsNumByTypeId(typeId), before[typeId] + count)
            << typeId;
    }
    EXPECT_TRUE(screen.shows("恭喜您获得"));
    screen.shot("dungeons-solo-drops-gathered");
}

// With no room in the bag they come by mail instead.
TEST_F(StoryChapterDrops, WithTheBagFullWhatTheLeaderDroppedComesByMail) {
    standin::Inventory& inventory = role.state<standin::Inventory>();
    inventory.backpackCells = static_cast<int>(inventory.in(BagId::kBackpack).size());
    const std::map<int, int> left = playToTheLeadersFall();
    int dropped = 0;
    for (const auto& [typeId, count] : left) {
        dropped += count;
    }
    const int mails = std::stoi(screen.textOf("mailNum")) + dropped; // the first recharge's pack waits there
    leaveByTheScore();
    advance(1000);
    EXPECT_EQ(screen.textOf("mailNum"), std::to_string(mails));
    player.key(KeyCode::ESCAPE);
    advance(300);
    player.tap("UI_mailBtn");
    advance(300);
    EXPECT_TRUE(screen.within("mailWindow").shows("未拾取")) << "the list's column shows a title's beginning";
    player.tap("mailRow0/title");
    advance(300);
    EXPECT_TRUE(screen.within("mailDetail").shows("镇北破庙中未拾取的物品"));
    screen.shot("dungeons-solo-drops-mailed");
}

// A player who lingers over the closing dialogue, longer than a drop lies on an open floor, still gets it.
TEST_F(StoryChapterDrops, WhatTheLeaderDroppedWaitsForAPlayerWhoLingersOverTheClosingDialogue) {
    standin::Inventory& inventory = role.state<standin::Inventory>();
    inventory.backpackCells = static_cast<int>(inventory.in(BagId::kBackpack).size());
    const std::map<int, int> left = playToTheLeadersFall();
    int dropped = 0;
    for (const auto& [typeId, count] : left) {
        dropped += count;
    }
    const int mails = std::stoi(screen.textOf("mailNum")) + dropped;
    advance(90'000);
    ASSERT_TRUE(screen.has("singleCopyDialog"));
    leaveByTheScore();
    advance(1000);
    EXPECT_EQ(screen.textOf("mailNum"), std::to_string(mails));
}

} // namespace
} // namespace korivan::test
