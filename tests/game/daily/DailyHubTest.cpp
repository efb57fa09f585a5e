#include "core/GameDispatcher.hpp"
#include "game/crossserver/ServerGymkManager.hpp"
#include "game/daily/DailyTaskController.hpp"
#include "game/daily/DailyTaskVo.hpp"
#include "game/daily/view/DailyActivityInfoItem.hpp"
#include "game/daily/view/DailySimpleInfoItem.hpp"
#include "game/daily/view/DailyTaskView.hpp"
#include "game/dialog/events.hpp"
#include "game/map/SceneCommon.hpp"
#include "game/map/SceneManager.hpp"
#include "game/scene/Scene.hpp"
#include "game/sync/events.hpp"
#include "harness/InWorld.hpp"
#include "harness/WithStandIn.hpp"
#include "standin/features/combat.hpp"
#include "standin/features/inventory.hpp"
#include "standin/features/quests.hpp"
#include "standin/features/scene.hpp"
#include "standin/world/World.hpp"
#include "ui/widgets/CustomButton.hpp"
#include "ui/widgets/CustomTextfield.hpp"
#include "ui/windows/PopContainer.hpp"
#include "ui/windows/PopManage.hpp"
#include "ui/windows/openInTurn.hpp"

#include <algorithm>
#include <fmt/format.h>
#include <functional>
#include <utility>

namespace korivan::test {
namespace {

constexpr int kTransferStone = 28201;

class DailyHub : public BeforeStandIn {
protected:
    DailyHub() {
        role.record.j_level = 30;
        role.record.l_exp_lim = 100'000;
    }
};

TEST_F(DailyHub, TheHudButtonOpensTheAnnouncementsAndEachPageShowsItsEntries) {
    enterWorld();
    advance(2000);
    player.tap("TaskDailyBtn");
    advance(300);
    ASSERT_TRUE(screen.has("dailyTaskWindow"));
    EXPECT_TRUE(screen.shows("欢迎来到Korivan"));
    screen.shot("daily-hub-announcements");
    player.tap("tab_1");
    advance(300);
    // The login gift is named with the place where it is claimed, not marked out as if it were a link.
    EXPECT_TRUE(screen.within("afficheText").shows("即可在日常界面的“每日奖励”中领取登录大礼包。"));
    screen.shot("daily-hub-announcements-preview");
    player.tap("dailyTaskWindow/page2");
    advance(300);
    screen.shot("daily-hub-liveness");
    player.tap("dailyTaskWindow/page3");
    advance(300);
    screen.shot("daily-hub-dungeons");
    player.tap("dailyTaskWindow/page4");
    advance(300);
    screen.shot("daily-hub-activities");
    player.tap("dailyTaskWindow/page5");
    advance(300);
    screen.shot("daily-hub-bosses");
    player.tap("dailyTaskWindow/page6");
    advance(300);
    screen.shot("daily-hub-welfare");
    EXPECT_TRUE(screen.shows("（您已经连续登录"));
    player.tapText("VIP福利");
    advance(300);
    screen.shot("daily-hub-vip");
    player.tapText("首充/礼包");
    advance(300);
    screen.shot("daily-hub-gifts");
}

// The hub stays open while the role walks, over the map that the player may open to follow it. The talk of
// the NPC at the end does not close the map, opened on the way, under the player's finger: it waits behind
// the windows and comes once they are closed.
TEST_F(DailyHub, GoingToADungeonOfAnotherSceneEndsInItsKeepersDialog) {
    enterWorld();
    advance(2000);
    player.tap("TaskDailyBtn");
    advance(300);
    player.tap("dailyTaskWindow/page3");
    advance(300);
    const Ref<DailySimpleInfoItem> dungeon = screen.findAll<DailySimpleInfoItem>().front();
    ASSERT_EQ(dungeon->dailyTaskVo()->name, "幽冥洞窟");
    player.within(dungeon).tapText("前往");
    player.key('M');
    ASSERT_TRUE(screen.has("dailyTaskWindow"));
    ASSERT_TRUE(screen.has("mapView"));

    ASSERT_TRUE(advanceUntil([&] { return SceneManager::getInstance().currentId == 102; }, 120'000));
    advance(30'000);
    EXPECT_FALSE(screen.has("dialogView")) << "the talk came over the map opened on the way";
    EXPECT_TRUE(screen.has("dailyTaskWindow"));
    player.key('M');
    ASSERT_FALSE(screen.has("mapView"));
    advance(PopManage::kReachMilliseconds + 100);
    expectClosesByItsButton("dailyTaskWindow", 300);
    ASSERT_TRUE(advanceUntil([&] { return screen.has("dialogView"); }, 1000));
    EXPECT_TRUE(screen.within("dialogView").shows("守洞道人"));
    EXPECT_FALSE(screen.has("dailyTaskWindow"));
    EXPECT_FALSE(screen.has("mapView"));
    screen.shot("daily-hub-go-dialog");
}

/// A veteran in the city, who may enter the arena and the god-evil court.
class DailyHubOfAVeteran : public DailyHub {
protected:
    DailyHubOfAVeteran() {
        role.record.j_level = 48;
        role.record.a_mapId = 300;
        role.record.b_x = 16;
        role.record.c_y = 33;
    }
    /// The liveness page, opened afresh.
    Screen livenessPage() {
        player.tap("TaskDailyBtn");
        advance(300);
        player.tap("dailyTaskWindow/page2");
        advance(300);
        return screen.within("dailyTaskWindow");
    }
    /// Opens the liveness page and taps its row's 前往: true once the talk it leads to is in front.
    bool goFromLivenessRow(std::string_view name, int withinMs) {
        livenessPage();
        const Ref<DailyActivityInfoItem> row = livenessRow(name);
        if (!row) {
            ADD_FAILURE() << "no liveness row " << name;
            return false;
        }
        player.within(row).tapText("前往");
        return advanceUntil([&] { return screen.has("dialogView"); }, withinMs);
    }
    /// The liveness row of that name, on the page already open; none when the page lacks it.
    Ref<DailyActivityInfoItem> livenessRow(std::string_view name) {
        const auto rows = screen.findAll<DailyActivityInfoItem>();
        const auto row =
            std::ranges::find_if(rows, [name](const auto& each) { return each->entry()->name == name; });
        return row == rows.end() ? nullptr : *row;
    }
    /// The row of that name on a page of the hub, opened afresh; none when the page lacks it.
    Ref<DailySimpleInfoItem> rowOnPage(std::string_view page, std::string_view name) {
        player.tap("TaskDailyBtn");
        advance(300);
        player.tap(fmt::format("dailyTaskWindow/{}", page));
        advance(300);
        const auto rows = screen.findAll<DailySimpleInfoItem>();
        const auto found =
            std::ranges::find_if(rows, [name](const auto& row) { return row->dailyTaskVo()->name == name; });
        return found != rows.end() ? *found : nullptr;
    }
    /// The count of a dungeon's row in 日常 › 副本, opened afresh and closed again.
    std::string entriesOf(std::string_view dungeon) {
        const Ref<DailySimpleInfoItem> row = rowOnPage("page3", dungeon);
        const std::string count = row ? screen.within(row).textOf("time") : "";
        player.tap("dailyTaskWindow/closeBtn");
        advance(300);
        return count;
    }
    std::string countOf(std::string_view entry) {
        for (const Ref<DailyActivityInfoItem>& row : screen.findAll<DailyActivityInfoItem>()) {
            if (row->entry()->name == entry) {
                return screen.within(row).textOf("count");
            }
        }
        return "";
    }
};

TEST_F(DailyHubOfAVeteran, GoingToTheDemonTowerEndsAtItsEnvoyWhoLetsTheRoleIn) {
    enterWorld();
    advance(2000);
    const Ref<DailySimpleInfoItem> tower = rowOnPage("page3", "诛魔阵");
    ASSERT_TRUE(tower);
    player.within(tower).tapText("前往");
    ASSERT_TRUE(advanceUntil([&] { return screen.has("dialogView"); }, 60'000));
    EXPECT_TRUE(screen.within("dialogView").shows("诛魔使者"));
    player.within("dialogView").tapText("单人诛魔阵");
    settle();
    EXPECT_TRUE(screen.has("demonTowerSelectPage"));
}

// The farm is not in this client: its row says so instead of opening nothing.
TEST_F(DailyHubOfAVeteran, TheFarmsRowTellsThePlayerThatTheFarmIsNotInThisClient) {
    enterWorld();
    advance(2000);
    const Ref<DailySimpleInfoItem> farm = rowOnPage("page4", "Korivan农场");
    ASSERT_TRUE(farm);
    player.within(farm).tapText("进入Korivan农场");
    advance(300);
    EXPECT_TRUE(screen.shows(DailyTaskController::kNoFarm));
    screen.shot("daily-hub-farm");
}

// Every row's buttons hold their whole label at its size with room to spare, 前往（醍醐灌顶） as 前往.
TEST_F(DailyHubOfAVeteran, EveryRowsButtonsHoldTheirLabels) {
    enterWorld();
    advance(2000);
    player.tap("TaskDailyBtn");
    advance(300);
    int buttons = 0;
    for (const char* page : {"page2", "page3", "page4", "page5"}) {
        player.tap(std::string{"dailyTaskWindow/"} + page);
        advance(300);
        for (const Ref<CustomButton>& button : screen.findAll<CustomButton>()) {
            if (!button->name().starts_with("operate")) {
                continue;
            }
            ++buttons;
            const Ref<TextField>& label = button->textField();
            EXPECT_EQ(label->scaleX(), 1.0) << page << " " << button->label();
            EXPECT_GE(label->x(), 4.0) << page << " " << button->label();
            EXPECT_LE(label->x() + label->width(), button->width() - 4.0) << page << " " << button->label();
        }
    }
    EXPECT_GT(buttons, 10);
    player.tap("dailyTaskWindow/page4");
    advance(300);
    screen.shot("daily-hub-activities-buttons");
}

// 赤焰魔王 of the boss page stands in 赤焰谷 east of the ridge, where its row leads, and drops the box it
// lists.
TEST_F(DailyHubOfAVeteran, TheFlameDemonKingIsFoundWhereItsRowLeadsAndDropsWhatItLists) {
    constexpr int kFlameDemonKing = 30301;
    role.record.j_level = 55;
    role.record.o0_maxAttack = role.record.o1_minAttack = 90000;
    role.record.e_hp = role.record.f_hp_lim = 90000;
    enterWorld();
    advance(2000);
    player.tap("TaskDailyBtn");
    advance(300);
    player.tap("dailyTaskWindow/page5");
    advance(300);
    const auto rows = screen.findAll<DailySimpleInfoItem>();
    const auto boss =
        std::ranges::find_if(rows, [](const auto& row) { return row->dailyTaskVo()->name == "赤焰魔王"; });
    ASSERT_NE(boss, rows.end());
    EXPECT_TRUE(screen.within(*boss).shows("赤焰谷"));
    player.within(*boss).tapText("前往");
    advance(1000);
    player.tap("dailyTaskWindow/closeBtn");
    const bool arrived = advanceUntil([] { return SceneManager::getInstance().currentId == 107; }, 240'000);
    screen.shot("flame-demon-king-road");
    ASSERT_TRUE(arrived) << SceneManager::getInstance().currentId;
    int bossId = 0;
    ASSERT_TRUE(advanceUntil(
        [&] {
            for (const auto& [id, mob] : standin::zoneOf(role).mobs) {
                if (mob.record.c_typeId == kFlameDemonKing &&
                    Scene::getInstance().MonsterDic().contains(id)) {
                    bossId = id;
                }
            }
            return bossId != 0;
        },
        60'000));
    screen.shot("flame-demon-king");
    Scene::getInstance().roleAttackMonsterID(bossId);
    ASSERT_TRUE(advanceUntil([&] { return standin::zoneOf(role).findMob(bossId) == nullptr; }, 30'000));
    // The row's walk ends in auto-fight, which takes what falls into the bag.
    EXPECT_TRUE(standin::countItems(role, 31005) > 0 ||
                std::ranges::any_of(standin::zoneOf(role).drops,
                                    [](const auto& drop) { return drop.second.goodsId == 31005; }))
        << "活跃金宝箱";
}

/// A veteran of 45, with the skills and the auto-fight set-up that its level brings, in 赤焰魔王's valley.
class FlameDemonKingAndAVeteran : public BeforeStandIn {
protected:
    FlameDemonKingAndAVeteran() : veteran((standIn.settings.veteranLevel = 45, addRole({.name = "老手"}))) {
        veteran.record.a_mapId = 107;
        veteran.record.b_x = 17;
        veteran.record.c_y = 20;
    }
    standin::Role& veteran;
};

// The field boss of level 50 is one that a player of his band brings down alone on 挂机, with what the road
// gave: his skills and his potions.
TEST_F(FlameDemonKingAndAVeteran, BringsHimDownAloneOnAutoFightAndLives) {
    constexpr int kFlameDemonKing = 30301;
    HeadlessClient& client = addPlayer(veteran);
    advance(3000);
    const auto boss = [this]() -> const standin::Mob* {
        for (const auto& [id, mob] : standin::zoneOf(veteran).mobs) {
            if (mob.record.c_typeId == kFlameDemonKing) {
                return &mob;
            }
        }
        return nullptr;
    };
    ASSERT_NE(boss(), nullptr);
    const int bossId = boss()->id();
    client.player.tap("UI_pkAutoBtn");
    advance(1000);
    client.player.tapText("开始挂机");
    bool died = false;
    const bool fell = advanceUntil(
        [&] {
            died = died || standin::isDead(veteran);
            return died || standin::zoneOf(veteran).findMob(bossId) == nullptr;
        },
        180'000);
    client.screen.shot("flame-demon-king-veteran");
    EXPECT_FALSE(died) << "the veteran fell first";
    EXPECT_TRUE(fell && !died) << "赤焰魔王 still stands";
}

TEST_F(DailyHubOfAVeteran, TheDemonTowersRowCountsTheDaysEntry) {
    enterWorld();
    advance(2000);
    EXPECT_EQ(entriesOf("诛魔阵"), "0/1");
    bus().dispatchEvent(EventName::SHOW_NPC_DIALOG, 21100);
    settle();
    player.within("dialogView").tapText("单人诛魔阵");
    settle();
    player.tap("demonTowerSelectPage/oneBoBtn");
    settle();
    ASSERT_TRUE(screen.has("demonTowerPanel"));
    player.tap("demonTowerCountdown/ok");
    player.tap("ExitDemonTower").tapText("是");
    settle();
    EXPECT_EQ(entriesOf("诛魔阵"), "1/1");
}

// The login reward's and the VIP's buttons open the hub on its welfare page without asking for the counts;
// its dungeons page asks for them itself, once.
TEST_F(DailyHubOfAVeteran, TheDungeonsPageOfAHubOpenedOnItsWelfarePageCountsTheEntries) {
    enterWorld();
    advance(2000);
    const std::pair<const char*, std::function<void()>> openers[] = {
        {"登录奖励", [&] { player.tap("Checkvip"); }},
        {"VIP", [] { DailyTaskController::getInstance().openVipView(); }},
    };
    for (const auto& [opener, open] : openers) {
        DailyTaskController::getInstance().hideDailyTaskView();
        open();
        advance(300);
        ASSERT_TRUE(screen.has("dailyTaskWindow/welfarePage")) << opener;
        player.tap("dailyTaskWindow/page3");
        advance(300);
        for (const Ref<DailySimpleInfoItem>& row : screen.findAll<DailySimpleInfoItem>()) {
            const std::string wanted = row->dailyTaskVo()->name == "诛魔阵" ? "0/1" : "0/2";
            EXPECT_EQ(screen.within(row).textOf("time"), wanted) << opener << " " << row->dailyTaskVo()->name;
        }
    }
    screen.shot("daily-hub-dungeons-from-welfare");
}

// The hub that waits at entry for a window in front asks for the dungeons' counts when its turn comes.
TEST_F(DailyHubOfAVeteran, AHubThatWaitedItsTurnAtEntryShowsTheDungeonsCountsAndLevels) {
    role.record.j_level = 30;
    enterWorld();
    DailyTaskController& hub = DailyTaskController::getInstance();
    hub.dailyTaskView()->setIsPop(false);
    const auto inFront = make<PopContainer>();
    inFront->setSize(300, 200);
    openInTurn(inFront);
    ASSERT_TRUE(inFront->isPop());
    hub.openAtEntry(3);
    advance(300);
    ASSERT_FALSE(hub.dailyTaskView()->isPop()) << "it waits its turn";
    inFront->setIsPop(false);
    advance(300);
    ASSERT_TRUE(hub.dailyTaskView()->isPop());
    EXPECT_EQ(hub.dailyTaskView()->currentIndex(), 2) << "it came with no page on show";
    player.tap("dailyTaskWindow/page3");
    advance(300);
    for (const Ref<DailySimpleInfoItem>& row : screen.findAll<DailySimpleInfoItem>()) {
        EXPECT_NE(screen.within(row).textOf("time"), "") << row->dailyTaskVo()->name;
        EXPECT_EQ(screen.within(row).get<CustomTextfield>("time")->textColor(),
                  row->dailyTaskVo()->level > 30 ? 0x808080U : 0xFFFFFFU)
            << row->dailyTaskVo()->name;
    }
    screen.shot("daily-hub-dungeons-after-its-turn");
}

// The hub that opened at entry steps back while the role stands in a battlefield, and comes again with its
// announcements as the role leaves, not as an empty frame with no page lit.
TEST_F(DailyHub, TheHubOpenedAtEntryComesBackWithItsAnnouncementsAfterSteppingBack) {
    enterWorld();
    DailyTaskController& hub = DailyTaskController::getInstance();
    hub.dailyTaskView()->setIsPop(false);
    advance(300);
    hub.openAtEntry(1);
    advance(300);
    ASSERT_TRUE(hub.dailyTaskView()->isPop());
    const int battlefield = 0;
    holdInvitationsAway(&battlefield, true);
    advance(300);
    ASSERT_FALSE(hub.dailyTaskView()->isPop()) << "it waits while the field is fought";
    holdInvitationsAway(&battlefield, false);
    advance(300);
    ASSERT_TRUE(hub.dailyTaskView()->isPop());
    EXPECT_EQ(hub.dailyTaskView()->currentIndex(), 0);
    EXPECT_TRUE(screen.within("dailyTaskWindow").shows("欢迎来到Korivan"));
    screen.shot("daily-hub-after-stepping-back");

    // Closed by the player, it is the HUD's button's to open, at the page that the button names.
    expectClosesByItsButton("dailyTaskWindow", 300);
    hub.dailyTaskView()->setIsPop(true);
    EXPECT_EQ(hub.dailyTaskView()->currentIndex(), -1) << "the entry's page came back with another opening";
    hub.dailyTaskView()->setIsPop(false);
}

TEST_F(DailyHubOfAVeteran, TheLivenessPageCountsAnArenaChallengeAndTheGodEvilEvent) {
    enterWorld();
    advance(2000);
    livenessPage();
    EXPECT_EQ(countOf("竞技场挑战"), "0/5");
    EXPECT_EQ(countOf("诛魔"), "0/1");
    EXPECT_TRUE(screen.showsExactly("当前活跃度：0"));
    player.tap("dailyTaskWindow/closeBtn");
    advance(300);

    player.tap("ArenaEntranceIcon");
    settle();
    player.tap("arenaLobby/card0");
    advance(6000);
    ASSERT_TRUE(screen.has("duelBar"));
    ASSERT_TRUE(advanceUntil([&] { return screen.has("arenaResult"); }, 120'000));
    ASSERT_TRUE(advanceUntil([&] { return !screen.has("arenaResult"); }, 30'000)) << "it leaves by itself";
    advance(3000);
    standin::moveToScene(role, 780);
    advance(3000);

    livenessPage();
    EXPECT_EQ(countOf("竞技场挑战"), "1/5");
    EXPECT_EQ(countOf("诛魔"), "1/1");
    EXPECT_TRUE(screen.showsExactly("当前活跃度：30")) << "ten for the challenge, twenty for the event";
    screen.shot("daily-hub-liveness-counted");
}

// An escort counts once, as 运镖; only the quests of the daily group count as 日常任务.
TEST_F(DailyHubOfAVeteran, AnEscortCountsAsAnEscortAndNotAsADailyQuest) {
    constexpr int kWestEscort = 61012;
    constexpr int kRidgeDaily = 12003;
    enterWorld();
    advance(2000);
    for (const int quest : {kWestEscort, kRidgeDaily}) {
        ASSERT_EQ(standin::acceptQuest(role, quest), kQuestSuccess) << quest;
        standin::meetQuestTargets(role, quest);
        ASSERT_EQ(standin::handInQuest(role, quest), kQuestSuccess) << quest;
    }
    advance(1000);
    livenessPage();
    EXPECT_EQ(countOf("运镖"), "1/3");
    EXPECT_EQ(countOf("日常任务"), "1/10");
    EXPECT_TRUE(screen.showsExactly("当前活跃度：20"));
    screen.shot("daily-hub-liveness-escort-and-daily");
}

// The liveness row 诛魔 counts Korivan诛魔, the god-evil court, which opens at level 37: from there it is
// open and leads to 冥界使者 in the city, who lets the role in, and the row then counts the day's entry.
TEST_F(DailyHubOfAVeteran, TheDemonSlayingRowLeadsAPlayerOfTheCourtsLevelToItsEnvoyAndCountsTheEntry) {
    role.record.j_level = 37;
    enterWorld();
    advance(2000);
    const auto demonSlaying = [&] { return livenessRow("诛魔"); };
    livenessPage();
    ASSERT_TRUE(demonSlaying());
    EXPECT_EQ(screen.within(demonSlaying()).get<CustomTextfield>("name")->textColor(), 0xFFFFFFU)
        << "open, not greyed";
    // As the player drags the list to its end, where the row lies.
    player.dragBy(screen.findAll<DailyActivityInfoItem>().front(), {0, -200});
    advance(1000);
    screen.shot("daily-hub-demon-slaying");
    player.within(demonSlaying()).tapText("前往");
    ASSERT_TRUE(advanceUntil([&] { return screen.has("dialogView"); }, 60'000));
    EXPECT_TRUE(screen.within("dialogView").shows("冥界使者"));
    player.within("dialogView").tapText("进入冥王殿");
    settle();
    player.tap("godEvilFightingEnterPage/enter");
    ASSERT_TRUE(
        advanceUntil([] { return baseSceneId(SceneManager::getInstance().currentId) == 780; }, 30'000));
    advance(3000);
    livenessPage();
    EXPECT_EQ(countOf("诛魔"), "1/1");
    EXPECT_TRUE(screen.showsExactly("当前活跃度：20"));
}

// 日常任务 leads a role of 45 to 54 to the ridge's giver of daily quests, who offers the day's quest; the
// walk does not end among the ridge's others with its banner still up.
TEST_F(DailyHubOfAVeteran, TheDailyQuestsRowLeadsARoleOf45ToTheRidgesGiverOfDailyQuests) {
    role.record.j_level = 45;
    enterWorld();
    advance(2000);
    ASSERT_TRUE(goFromLivenessRow("日常任务", 120'000));
    EXPECT_EQ(SceneManager::getInstance().currentId, 102);
    EXPECT_TRUE(screen.within("dialogView").shows("巡山道人"));
    EXPECT_TRUE(screen.within("dialogView").shows("巡山除妖"));
    screen.shot("daily-hub-daily-quests-giver");
}

// The wheel scrolls the liveness list a row a turn, as the other lists do, so that its last row 诛魔 can be
// reached without dragging; it goes no further than the last row and comes back to the first.
TEST_F(DailyHubOfAVeteran, TheWheelScrollsTheLivenessListToItsLastRowAndBack) {
    role.record.j_level = 37;
    enterWorld();
    advance(2000);
    livenessPage();
    const Ref<DisplayObject> list = screen.find("dailyTaskWindow/livenessList");
    ASSERT_TRUE(list);
    const auto rows = screen.findAll<DailyActivityInfoItem>();
    ASSERT_GE(rows.size(), 7U);
    const Ref<DailyActivityInfoItem> last = rows.back();
    const auto bottomOf = [](const Ref<DisplayObject>& each) {
        return each->localToGlobal({0, each->height()}).y;
    };
    const auto topOf = [](const Ref<DisplayObject>& each) { return each->localToGlobal({0, 0}).y; };
    const double listBottom = list->localToGlobal({0, 356}).y;
    ASSERT_GT(bottomOf(last), listBottom) << "the last row starts out of sight";

    player.wheel(rows.front(), -1);
    advance(500);
    EXPECT_LT(topOf(rows.front()), topOf(list)) << "one turn moved the rows";
    player.wheel(rows.front(), -5);
    advance(500);
    EXPECT_LE(bottomOf(last), listBottom + 1) << "the last row is in sight";
    EXPECT_GE(bottomOf(last), listBottom - 60) << "and no further than it";
    screen.shot("daily-hub-liveness-wheeled");

    player.wheel(list, 10);
    advance(500);
    EXPECT_GE(topOf(rows.front()), topOf(list));
}

// The quiz's 前往 led to 传送仙官, who said nothing of it; it leads to 答题官, who tells how to take part.
TEST_F(DailyHubOfAVeteran, TheQuizsRowLeadsToWhoTellsOfTheQuiz) {
    enterWorld();
    advance(2000);
    ASSERT_TRUE(goFromLivenessRow("每日答题", 120'000));
    EXPECT_TRUE(screen.within("dialogView").shows("答题官"));
    EXPECT_TRUE(screen.within("dialogView").shows("答题图标"));
    screen.shot("daily-hub-quiz-teller");
}

struct DailyQuestBand {
    int level;
    int sceneId;
    const char* giver;
    int giverType;
    int questId;
    const char* quest;
};

/// The bands above the ridge's, whose givers stood nowhere: 金牛岭 east of the pasture and the pasture
/// itself.
class DailyQuestOfAFarBand : public DailyHubOfAVeteran, public testing::WithParamInterface<DailyQuestBand> {
protected:
    DailyQuestOfAFarBand() {
        role.record.j_level = GetParam().level;
        role.record.l_exp_lim = 2'000'000'000;
    }
};

// 日常任务 led a role from 55 to a giver whom the world lacked, and the day's quest could not be had.
TEST_P(DailyQuestOfAFarBand, TheDailyQuestsRowLeadsToTheBandsGiverAndItsQuestIsHandedIn) {
    const DailyQuestBand& band = GetParam();
    enterWorld();
    advance(2000);
    ASSERT_TRUE(goFromLivenessRow("日常任务", 300'000));
    EXPECT_EQ(SceneManager::getInstance().currentId, band.sceneId);
    EXPECT_TRUE(screen.within("dialogView").shows(band.giver));
    screen.shot(fmt::format("daily-quest-giver-{}", band.level));
    player.within("dialogView").tapText(band.quest);
    settle();
    player.within("dialogView").tapText("接受任务");
    settle();
    ASSERT_TRUE(standin::hasReceivedQuest(role, band.questId));

    standin::meetQuestTargets(role, band.questId);
    const int copper = role.record.z3_tong;
    const auto giver = SceneManager::getInstance().getNPCVoByTypeId(band.giverType);
    ASSERT_TRUE(giver);
    bus().dispatchEvent(EventName::SHOW_NPC_DIALOG, giver->id);
    settle();
    player.within("dialogView").tapText(band.quest);
    settle();
    player.within("dialogView").tapText("完成任务");
    settle();
    EXPECT_FALSE(standin::hasReceivedQuest(role, band.questId));
    EXPECT_GT(role.record.z3_tong, copper) << "the quest's copper";
}

INSTANTIATE_TEST_SUITE_P(SampleWorld, DailyQuestOfAFarBand,
                         testing::Values(DailyQuestBand{60, 104, "金牛岭守山人", 20245, 12004, "金岭驱牛"},
                                         DailyQuestBand{65, 105, "牧野守将", 20304, 12005, "牧野镇兽"},
                                         DailyQuestBand{72, 106, "玄冰殿主", 20352, 12006, "冰原猎狼"}));

TEST_F(DailyHubOfAVeteran, TheDungeonsPageCountsEachDungeonsEntriesUpToItsLimitAndNoDuel) {
    enterWorld();
    advance(2000);
    EXPECT_EQ(entriesOf("幽冥洞窟"), "0/2");

    player.tap("ArenaEntranceIcon");
    settle();
    player.tap("arenaLobby/card0");
    advance(1000);
    EXPECT_FALSE(screen.shows("进入副本")) << "a duel is no entry of a dungeon";
    ASSERT_TRUE(advanceUntil([&] { return screen.has("arenaResult"); }, 120'000));
    ASSERT_TRUE(advanceUntil([&] { return !screen.has("arenaResult"); }, 30'000));
    advance(3000);
    EXPECT_EQ(entriesOf("幽冥洞窟"), "0/2");

    for (int entry = 1; entry <= 2; ++entry) {
        standin::moveToScene(role, 102);
        advance(3000);
        bus().dispatchEvent(EventName::ENTRANCE_FB, 920);
        advance(1000);
        EXPECT_TRUE(screen.shows(fmt::format("您今天第{}次进入副本，每日最高可进入副本2次", entry)));
        advance(2000);
        EXPECT_EQ(baseSceneId(SceneManager::getInstance().currentId), 920);
    }
    standin::moveToScene(role, 102);
    advance(3000);
    bus().dispatchEvent(EventName::ENTRANCE_FB, 920);
    advance(1000);
    EXPECT_TRUE(screen.shows("今天进入幽冥洞窟的次数已用完"));
    EXPECT_EQ(SceneManager::getInstance().currentId, 102);
    screen.shot("daily-hub-dungeon-refused");
    player.tapText("确定");
    advance(300);
    EXPECT_EQ(entriesOf("幽冥洞窟"), "2/2");
}

// Inside Korivan诛魔's court the dungeons' 传送 is refused in the words for the event and keeps the stone;
// 前往 walks out by the court's door.
TEST_F(DailyHubOfAVeteran, TheDungeonsPageTransfersNoRoleOutOfTheGodEvilCourt) {
    enterWorld();
    advance(2000);
    standin::moveToScene(role, 780);
    advance(3000);
    ASSERT_EQ(baseSceneId(SceneManager::getInstance().currentId), 780);
    const int stones = standin::countItems(role, kTransferStone);
    const auto tapOnTheCavesRow = [&](const char* button) {
        const Ref<DailySimpleInfoItem> row = rowOnPage("page3", "幽冥洞窟");
        ASSERT_TRUE(row);
        player.within(row).tapText(button);
        settle();
    };
    tapOnTheCavesRow("传送");
    EXPECT_TRUE(screen.shows("在诛魔中，无法传送"));
    screen.shot("daily-hub-court-transfer-refused");
    advance(4000);
    EXPECT_EQ(baseSceneId(SceneManager::getInstance().currentId), 780);
    EXPECT_EQ(standin::countItems(role, kTransferStone), stones) << "the stone is kept";
    player.tap("dailyTaskWindow/closeBtn");
    advance(300);

    tapOnTheCavesRow("前往");
    EXPECT_TRUE(
        advanceUntil([] { return baseSceneId(SceneManager::getInstance().currentId) != 780; }, 60'000));

    // From the city the same row takes the role there, for a stone.
    standin::moveToScene(role, 300);
    advance(3000);
    tapOnTheCavesRow("传送");
    advance(3000);
    EXPECT_FALSE(screen.shows("在诛魔中，无法传送"));
    EXPECT_EQ(standin::countItems(role, kTransferStone), stones - 1);
}

// The bosses' 传送 takes the role to the boss's ground, for a stone, where the row answered 传送失败.
TEST_F(DailyHubOfAVeteran, TheBossPageTransfersTheRoleToTheBoss) {
    enterWorld();
    advance(2000);
    const int stones = standin::countItems(role, kTransferStone);
    const Ref<DailySimpleInfoItem> row = rowOnPage("page5", "山魈王");
    ASSERT_TRUE(row);
    player.within(row).tapText("传送");
    ASSERT_TRUE(
        advanceUntil([] { return baseSceneId(SceneManager::getInstance().currentId) == 102; }, 10'000));
    EXPECT_EQ(standin::countItems(role, kTransferStone), stones - 1);
}

class DailyHubRequests : public InWorld {
protected:
    bool wasAskedAtStart(int command) const { return std::ranges::count(startUpRequests, command) > 0; }
};

TEST_F(DailyHubRequests, EachOpeningAsksForItsFiguresAndTheAnnouncementsOnlyOnce) {
    for (const int command : {34002, 30081, 13024, 12100}) {
        EXPECT_TRUE(wasAskedAtStart(command)) << command;
    }
    player.tap("TaskDailyBtn");
    server.expect(13024);
    server.expect(12100);
    server.expectNone(34002);

    player.tap("dailyTaskWindow/page6");
    server.expect(13024);
    server.expect(13024);
    player.tapText("首充/礼包");
    server.expect(15091);
    player.tap("dailyTaskWindow/page5").tap("dailyTaskWindow/page5");
    server.expect(30902);
    server.expect(30902);

    DailyTaskController::getInstance().openLoginReward();
    server.expectNone(12100);
    player.tap("dailyTaskWindow/page3").tap("dailyTaskWindow/page3");
    server.expect(12100);
    server.expectNone(12100);
}

TEST_F(DailyHubRequests, ACrossServerContestKeepsTheHubShutButNotItsVipPage) {
    DailyTaskController::getInstance().hideDailyTaskView();
    ServerGymkManager::getInstance().state = ServerGymkManager::kInLeague;
    player.tap("TaskDailyBtn");
    EXPECT_TRUE(screen.shows("跨服活动不能使用该功能"));
    EXPECT_FALSE(screen.has("dailyTaskWindow"));
    server.expectNone(12100);
    DailyTaskController::getInstance().openVipView();
    EXPECT_TRUE(screen.has("dailyTaskWindow/welfarePage/dailyvipRewardView"));
    server.expectNone(12100);
}

} // namespace
} // namespace korivan::test
