#include "core/GameDispatcher.hpp"
#include "game/arena/records.hpp"
#include "game/bag/records.hpp"
#include "game/daily/DailyModel.hpp"
#include "game/daily/DailyTaskController.hpp"
#include "game/daily/DailyTaskVo.hpp"
#include "game/daily/events.hpp"
#include "game/daily/records.hpp"
#include "game/daily/view/DartGuiderView.hpp"
#include "game/daily/view/DartNPCView.hpp"
#include "game/dialog/events.hpp"
#include "game/dialog/records.hpp"
#include "game/hud/events.hpp"
#include "game/hud/records.hpp"
#include "game/map/FindVo.hpp"
#include "game/map/MapManager.hpp"
#include "game/map/SceneManager.hpp"
#include "game/mounts/records.hpp"
#include "game/practice/records.hpp"
#include "game/quests/TaskVO.hpp"
#include "game/quests/events.hpp"
#include "game/quests/records.hpp"
#include "game/quests/view/TransportRemindView.hpp"
#include "game/role/RoleManager.hpp"
#include "game/sync/records.hpp"
#include "game/wars/records.hpp"
#include "harness/Heard.hpp"
#include "harness/InWorld.hpp"
#include "harness/WithStandIn.hpp"
#include "net/send.hpp"
#include "standin/features/inventory.hpp"
#include "standin/features/quests.hpp"
#include "standin/features/role.hpp"
#include "standin/world/StoryPlan.hpp"
#include "standin/world/World.hpp"
#include "ui/StageProxy.hpp"
#include "ui/events.hpp"
#include "ui/windows/PopManage.hpp"

#include <fmt/format.h>

#include <algorithm>
#include <deque>
#include <map>

namespace korivan::test {
namespace {

constexpr int kTaihao = 20920;
constexpr int kHeadEscort = 20202;
constexpr int kRefreshToken = 28517;
constexpr int kTradeRun = 81000;
constexpr int kTradeToken = 28406;
constexpr int kAnyCaravan = 18;

class EscortRoad : public InWorld {
protected:
    void holdEscortQuest() {
        const auto quest = make<TaskVO>();
        quest->copper = 5000;
        quest->experience = 12000;
        bus().dispatchEvent(EventName::FIND_DART_TASK, {.result = 1, .vo = quest});
    }
};

TEST_F(EscortRoad, TheGuideLeadsToTheHandInAndAMasterRefreshesTheCart) {
    Heard walks(bus(), EventName::FIND_ELEMENT);
    holdEscortQuest();
    server.expect(30103);
    holdEscortQuest();
    server.expect(30103);
    ASSERT_TRUE(screen.has("dartIcon"));
    EXPECT_TRUE(screen.showsExactly("铜币：5000             经验：12000"));
    server.push(30103, SCMD30103{.a_taihao = 1});
    EXPECT_TRUE(screen.shows("太昊镖师(已刷)"));
    screen.shot("daily-escort-guide");
    screen.shot("daily-escort-guide-large", {1920, 1080});

    player.tapText("前往交镖处");
    ASSERT_EQ(walks.count(), 1);
    EXPECT_EQ(std::get<FindVo>(walks.last()).npcId, 10309);
    EXPECT_FALSE(screen.has("dartGuider"));
    player.tap("dartIcon");
    server.expect(30103);
    EXPECT_TRUE(screen.has("dartGuider"));
    player.tap("dartIcon");
    EXPECT_FALSE(screen.has("dartGuider"));

    bus().dispatchEvent(EventName::TALK_TO_SPECIAL_NPC, kTaihao);
    EXPECT_TRUE(screen.shows("太昊镖师"));
    EXPECT_TRUE(screen.shows("剩余刷镖令数：0"));
    screen.shot("daily-escort-master");
    player.tapText("刷镖");
    EXPECT_EQ(server.expect<CCMD30104>().a_npcId, kTaihao);
    EXPECT_TRUE(screen.has("dartNpcView"));
    server.push(30104, SCMD30104{7});
    EXPECT_TRUE(screen.shows("没有刷镖令，不能刷镖！"));
    EXPECT_FALSE(screen.has("dartNpcView"));
    EXPECT_TRUE(screen.has("dartGuider"));
    server.expect(30103);

    bus().dispatchEvent(EventName::FIND_DART_TASK, {.result = 0});
    EXPECT_FALSE(screen.has("dartIcon"));
}

/// A veteran beside 总镖头 in the village, old enough for the escort to the ridge.
class EscortWithStandIn : public BeforeStandIn {
protected:
    explicit EscortWithStandIn(int level = 50) {
        role.record.j_level = level;
        role.record.l_exp_lim = 2'000'000'000;
        role.record.a_mapId = 101;
        role.record.b_x = 11;
        role.record.c_y = 31;
        role.record.z3_tong = 700'000;
    }
    int isDart() { return RoleManager::getInstance().roleBaseInfo->isDart; }
    int copper() const { return role.record.z3_tong + role.record.z3a_lockCopper; }

    /// Takes the escort quest of that name from 总镖头 and confirms it.
    void takeCart(std::string_view quest) {
        bus().dispatchEvent(EventName::SHOW_NPC_DIALOG, kHeadEscort);
        settle();
        ASSERT_TRUE(screen.within("dialogView").shows(quest));
        player.within("dialogView").tapText(std::string{quest});
        settle();
        player.within("dialogView").tapText("接受任务");
        settle();
        ASSERT_TRUE(screen.shows("运镖提示"));
        player.tapText("确定");
        settle();
    }
    /// Walks the cart with the guide to its hand-in NPC and hands the quest in there.
    void handIn(std::string_view quest, int sceneId, std::string_view npc) {
        comeToHandIn(quest, sceneId, npc);
        player.within("dialogView").tapText("完成任务");
        settle();
    }
    /// Walks the cart with the guide to its hand-in NPC, whose dialog then lists the quest's rewards.
    void comeToHandIn(std::string_view quest, int sceneId, std::string_view npc) {
        ASSERT_TRUE(screen.has("dartGuider"));
        player.tapText("前往交镖处");
        ASSERT_TRUE(advanceUntil([&] { return screen.has("dialogView"); }, 240'000));
        EXPECT_EQ(SceneManager::getInstance().currentId, sceneId);
        EXPECT_TRUE(screen.within("dialogView").shows(npc));
        player.within("dialogView").tapText(std::string{quest});
        settle();
    }
    /// The guide and the hand-in name this copper and experience.
    static std::string guideAward(int copper, int experience) {
        return fmt::format("铜币：{}             经验：{}", copper, experience);
    }
    void expectHandInLists(int copper, int experience) {
        EXPECT_TRUE(screen.within("dialogView").shows(fmt::format("铜钱：{}", copper))) << copper;
        EXPECT_TRUE(screen.within("dialogView").shows(fmt::format("经验：{}", experience))) << experience;
    }
};

// 总镖头 gives the cart of the role's band; the guide walks it to the ridge's hand-in, and a refreshed cart
// pays more.
TEST_F(EscortWithStandIn, TheHeadEscortGivesACartThatTheGuideWalksToItsHandInForItsReward) {
    enterWorld();
    advance(2000);
    bus().dispatchEvent(EventName::SHOW_NPC_DIALOG, kHeadEscort);
    settle();
    EXPECT_FALSE(screen.within("dialogView").shows("开天城运镖")) << "the band of levels 27 to 44";
    PopManage::getInstance().removeAllContainer();
    settle();
    const int before = copper();
    takeCart("落霞岭运镖");
    ASSERT_TRUE(standin::hasReceivedQuest(role, 61014));
    EXPECT_EQ(before - copper(), 15000) << "the fee, half the quest's copper";
    EXPECT_EQ(isDart(), 1) << "a white cart";
    ASSERT_TRUE(screen.has("dartGuider"));
    EXPECT_TRUE(screen.showsExactly("铜币：30000             经验：40000"));
    screen.shot("daily-escort-standin-guide");

    // A second escort waits until this one is handed in. The mouse has left the guide, which the dialog
    // takes away, for the corner.
    player.moveTo(Point{795, 5});
    bus().dispatchEvent(EventName::SHOW_NPC_DIALOG, kHeadEscort);
    settle();
    EXPECT_FALSE(screen.within("dialogView").shows("落霞岭运镖"));
    PopManage::getInstance().removeAllContainer();
    settle();

    // 娲皇镖师, whom the guide's link walks to, spends a token on each try; the reward follows the cart he
    // leaves.
    standin::giveItems(role, kRefreshToken);
    settle();
    player.tap("dartIcon");
    player.within("dartGuider").tapText("娲皇镖师");
    ASSERT_TRUE(advanceUntil([&] { return screen.has("dartNpcView"); }, 60'000));
    EXPECT_TRUE(screen.within("dartNpcView").shows("娲皇镖师"));
    EXPECT_FALSE(MapManager::getInstance().isAutoFindPath()) << "the walk has arrived";
    player.tapText("刷镖");
    settle();
    bool raised = screen.shows("恭喜您刷镖成功！镖车品质上升！");
    EXPECT_TRUE(raised || screen.shows("非常遗憾，您这次刷镖没有成功，镖车品质不变！"));
    EXPECT_EQ(isDart(), raised ? 20 : 1);
    EXPECT_EQ(standin::countItems(role, kRefreshToken), 0);
    // The other two masters try in turn until one raises the cart.
    for (const int master : {kTaihao, 20924}) {
        if (!raised) {
            standin::giveItems(role, kRefreshToken);
            bus().dispatchEvent(EventName::DART_REFRESH, master);
            settle();
            raised = screen.shows("恭喜您刷镖成功！镖车品质上升！");
        }
    }
    ASSERT_TRUE(raised);
    EXPECT_EQ(isDart(), 20) << "a green cart";
    // The guide and the hand-in name what the green cart pays.
    const int pay = 45000;
    const int experiencePaid = 60000;
    EXPECT_TRUE(screen.within("dartGuider").showsExactly(guideAward(pay, experiencePaid)));
    screen.shot("daily-escort-standin-guide-refreshed");

    const int start = copper();
    const int experience = role.record.k_exp;
    comeToHandIn("落霞岭运镖", 102, "落霞岭镖站");
    expectHandInLists(pay, experiencePaid);
    player.within("dialogView").tapText("完成任务");
    settle();
    EXPECT_FALSE(standin::hasReceivedQuest(role, 61014));
    EXPECT_EQ(isDart(), 0);
    EXPECT_FALSE(screen.has("dartIcon"));
    // Green pays half as much again as white, and the fee comes back.
    EXPECT_EQ(copper() - start, pay + 15000);
    EXPECT_EQ(role.record.k_exp - experience, experiencePaid);
    screen.shot("daily-escort-standin-handed-in");
}

// The hub's two rows of the escort, the triple period's notice and its rules window's teleport all go to the
// one who hands out the carts.
TEST_F(EscortWithStandIn, EveryWayToTheEscortLeadsToTheHeadEscortWhereHeStands) {
    enterWorld();
    const standin::WorldPlan& world = standIn.state<standin::World>().plan;
    std::vector<FindVo> ways{FindVo{.type = FindVo::kNpc, .sceneId = 101, .npcId = kEscortNpc}};
    for (const int row : {21003, 60006}) {
        ways.push_back(DailyModel::getInstance().getDailyTaskVOByID(row)->findvo);
    }
    for (const FindVo& way : ways) {
        const std::optional<standin::Whereabouts> there = standin::findNpc(world, way.npcId);
        ASSERT_TRUE(there) << way.npcId;
        EXPECT_EQ(there->name, "总镖头") << way.npcId;
        EXPECT_EQ(there->sceneId, way.sceneId) << way.npcId;
    }
}

// 总镖头's words on each cart name the place where it is handed in, and no place that the road there does not
// pass.
TEST_F(EscortWithStandIn, TheHeadEscortNamesWhereEachCartIsHandedIn) {
    const standin::WorldPlan& world = standIn.state<standin::World>().plan;
    // The scenes on the shortest road from the village, where he stands, to each scene.
    std::map<int, std::vector<int>> roads{{101, {101}}};
    for (std::deque<int> next{101}; !next.empty(); next.pop_front()) {
        for (const ExitNode& portal : world.scenes.at(next.front()).portals) {
            if (world.scene(portal.b_id) && !roads.contains(portal.b_id)) {
                roads[portal.b_id] = roads[next.front()];
                roads[portal.b_id].push_back(portal.b_id);
                next.push_back(portal.b_id);
            }
        }
    }
    int carts = 0;
    for (const auto& [id, quest] : standIn.state<standin::StoryPlan>().quests) {
        if (quest.giverNpc != kHeadEscort) {
            continue;
        }
        ++carts;
        const std::optional<standin::Whereabouts> end = standin::findNpc(world, quest.finishNpc());
        ASSERT_TRUE(end) << quest.name();
        ASSERT_TRUE(roads.contains(end->sceneId)) << quest.name();
        const std::vector<int>& road = roads.at(end->sceneId);
        for (const std::string& words : {quest.record.e1_description, quest.offerPages.back().speech}) {
            EXPECT_NE(words.find(end->sceneName), std::string::npos) << quest.name() << ": " << words;
            for (const auto& [sceneId, scene] : world.scenes) {
                if (words.find(scene.name) != std::string::npos) {
                    EXPECT_NE(std::ranges::find(road, sceneId), road.end())
                        << quest.name() << " names " << scene.name << ": " << words;
                }
            }
        }
    }
    EXPECT_EQ(carts, 7);
}

struct FarBand {
    int level;
    const char* quest;
    int sceneId;
    const char* handInNpc;
};

/// The bands from 55 to 69, whose carts go over the ridge to 牧野 and to 玄冰殿.
class EscortOfAFarBand : public EscortWithStandIn, public testing::WithParamInterface<FarBand> {
protected:
    EscortOfAFarBand() : EscortWithStandIn(GetParam().level) {}
};

TEST_P(EscortOfAFarBand, TheHeadEscortGivesTheBandsCartAndTheGuideWalksItToItsHandIn) {
    enterWorld();
    advance(2000);
    const int before = copper();
    takeCart(GetParam().quest);
    ASSERT_EQ(isDart(), 1);
    const int fee = before - copper();
    const int start = copper();
    handIn(GetParam().quest, GetParam().sceneId, GetParam().handInNpc);
    EXPECT_EQ(isDart(), 0);
    EXPECT_EQ(copper() - start, 3 * fee) << "the reward, twice the fee, and the fee back";
}

INSTANTIATE_TEST_SUITE_P(SampleWorld, EscortOfAFarBand,
                         testing::Values(FarBand{55, "牧野运镖", 105, "牧野镖站"},
                                         FarBand{64, "牧野押重镖", 105, "牧野老镖师"},
                                         FarBand{69, "玄冰镖", 106, "玄冰镖师"}));

/// A role of 45, whose band hands its cart in at 镖局分号 on 金牛岭.
class EscortOfTheCityBand : public EscortWithStandIn {
protected:
    EscortOfTheCityBand() : EscortWithStandIn(45) {}
};

// The cart puts the role in the camp mode, where it stays, and keeps it from every shortcut to the hand-in.
TEST_F(EscortOfTheCityBand, TheCartGoesInTheCampModeOnFootAndWithoutTransfersToTheCity) {
    enterWorld();
    advance(2000);
    const int before = copper();
    takeCart("城西运镖");
    ASSERT_TRUE(standin::hasReceivedQuest(role, 61012));
    EXPECT_EQ(before - copper(), 12500);
    EXPECT_TRUE(screen.shows("成功切换到阵营模式！"));
    EXPECT_EQ(role.record.zb_pkMode, PkMode::kRealm);
    EXPECT_EQ(RoleManager::getInstance().roleBaseInfo->pkmode, PkMode::kRealm);

    bus().dispatchEvent(EventName::CHANGE_PK_MODE, PkMode::kPeace);
    settle();
    EXPECT_TRUE(screen.shows("运镖(跑商)状态不能切换为和平模式"));
    EXPECT_EQ(role.record.zb_pkMode, PkMode::kRealm);
    send(16002, CCMD16002{.a_id = 1});
    settle();
    EXPECT_TRUE(screen.shows("运镖(跑商)不能上坐骑"));
    const int stones = standin::countItems(role, 28201);
    send(30091, CCMD30091{.a_type = FindVo::kNpc, .b_id = 20248, .c_moneyType = 3});
    settle();
    EXPECT_TRUE(screen.shows("运镖(跑商)状态不能传送"));
    send(30090, CCMD30090{.a_taskId = 61012, .b_type = FindVo::kNpc, .c_id = 20248});
    settle();
    EXPECT_EQ(role.sceneId(), 101) << "neither the map's teleport nor the fly shoes carry the cart";
    standin::giveItems(role, kTradeToken);
    const int tokens = standin::countItems(role, kTradeToken);
    send(30003, CCMD30003{.a_taskId = kTradeRun, .b_carColor = kAnyCaravan});
    settle();
    EXPECT_TRUE(screen.shows("运镖状态不能跑商"));
    EXPECT_EQ(standin::countItems(role, kTradeToken), tokens) << "the token stays for a run after the escort";
    EXPECT_EQ(standin::countItems(role, 28201), stones);

    const int start = copper();
    handIn("城西运镖", 104, "镖局分号");
    EXPECT_EQ(copper() - start, 25000 + 12500);
    EXPECT_EQ(isDart(), 0);
    bus().dispatchEvent(EventName::CHANGE_PK_MODE, PkMode::kPeace);
    settle();
    EXPECT_EQ(role.record.zb_pkMode, PkMode::kPeace) << "the escort over, the role may make peace";
}

// The cart goes on foot: 传送仙官's teleport refuses it, and no dungeon takes it in, by the daily hub's walk
// to 诛魔使者 and his tower or by any other door, where the tower took the role and its cart in.
TEST_F(EscortOfTheCityBand, NoNpcsTeleportAndNoDungeonTakesTheCart) {
    enterWorld();
    advance(2000);
    takeCart("城西运镖");
    ASSERT_TRUE(standin::hasReceivedQuest(role, 61012));
    const int copperBefore = copper();
    send(31000, CCMD31000{.a_sceneId = 1});
    settle();
    EXPECT_TRUE(screen.shows("无法传送，运镖状态"));
    EXPECT_EQ(copper(), copperBefore);
    EXPECT_EQ(role.sceneId(), 101);
    for (const int dungeon : {998, 920, 1046}) {
        send(12005, CCMD12005{.a_id = dungeon});
        settle();
        EXPECT_TRUE(screen.shows("运镖状态不能进入此场景")) << dungeon;
        EXPECT_EQ(role.sceneId(), 101) << dungeon;
        player.tapText("确定");
        settle();
    }
    EXPECT_EQ(isDart(), 1) << "the cart stays with the role";
}

// Nor does any other road that skips the way: the light-foot flight, offline practice's transfer to the city,
// the god-evil court and the arena each refuse the cart with their own words.
TEST_F(EscortOfTheCityBand, NoFlightTransferOrEventTakesTheCart) {
    enterWorld();
    advance(2000);
    takeCart("城西运镖");
    ASSERT_TRUE(standin::hasReceivedQuest(role, 61012));
    const TilePoint at = standin::tileOf(role);
    send(12062, CCMD12062{.a_x = static_cast<Int16>(at.x), .b_y = static_cast<Int16>(at.y)});
    settle();
    EXPECT_TRUE(screen.shows("运镖状态，不能使用轻功"));
    send(33005, CCMD33005{.a_type = CCMD33005::kToMainCity});
    settle();
    EXPECT_TRUE(screen.shows("您正在运镖(跑商)中，无法传送！"));
    send(49007, CCMD49007{.a_challengerId = 1});
    settle();
    EXPECT_TRUE(screen.shows("运镖/跑商状态不能进入竞技场"));
    send(39102, CCMD39102{.a_stat = CCMD39102::kEnter});
    settle();
    EXPECT_TRUE(screen.shows("运镖状态不能进入此场景"));
    EXPECT_EQ(role.sceneId(), 101);
    EXPECT_EQ(standin::tileOf(role), at);
    EXPECT_EQ(isDart(), 1);
}

TEST_F(EscortOfTheCityBand, AFeeThatTheRoleCannotPayInCopperLeavesTheCartWithTheHeadEscort) {
    role.record.z3_tong = 12'499;
    role.record.z3a_lockCopper = 100'000;
    enterWorld();
    advance(2000);
    takeCart("城西运镖");
    EXPECT_TRUE(screen.shows("您的任务手续费不足，不能接！"));
    EXPECT_FALSE(standin::hasReceivedQuest(role, 61012));
    EXPECT_EQ(copper(), 112'499) << "bound copper pays no fee, which comes back as copper";
    EXPECT_EQ(isDart(), 0);
}

struct TripleHour {
    const char* named;
    /// Ten minutes into it, on a day to come, since the clock only goes forward.
    const char* clock;
};

class EscortAtATripleHour : public EscortWithStandIn, public testing::WithParamInterface<TripleHour> {
protected:
    EscortAtATripleHour() {
        standIn.settings.clockShift = *standin::clockShiftTo(GetParam().clock, kStartTime);
        standIn.advanceTo(kStartTime);
    }
};

// The hub's escort row tells of the same triple hours as the escort's own texts, and the server keeps them.
TEST_P(EscortAtATripleHour, TheHubsEscortRowTellsOfTheTripleHoursThatTheServerKeeps) {
    enterWorld();
    advance(2000);
    EXPECT_TRUE(screen.shows("三倍运镖已经开启，请前往运镖吧！"));
    const Ref<DailyTaskVo> row = DailyModel::getInstance().getDailyTaskVOByID(21003);
    ASSERT_TRUE(row);
    EXPECT_EQ(row->time, "全天") << "the escort itself runs all day";
    EXPECT_THAT(row->rulesInfo, testing::HasSubstr(GetParam().named));
}

INSTANTIATE_TEST_SUITE_P(EveryDay, EscortAtATripleHour,
                         testing::Values(TripleHour{"00:00", "Thu,00:10"}, TripleHour{"14:00", "Thu,14:10"},
                                         TripleHour{"19:00", "Thu,19:10"}));

/// Ten to three in the afternoon: the triple-reward period of 14:00 is on for ten more minutes.
class EscortInTheTriplePeriod : public EscortWithStandIn {
protected:
    EscortInTheTriplePeriod() {
        standIn.settings.clockShift = *standin::clockShiftTo("14:50", kStartTime);
        standIn.advanceTo(kStartTime);
    }
};

// The period shows its icon and says so before the cart is taken; fee and reward are three times as large,
// and the icon goes when the hour is over.
TEST_F(EscortInTheTriplePeriod, TheCartPaysThreeTimesAsMuchAndTheIconGoesWithTheHour) {
    enterWorld();
    advance(2000);
    ASSERT_TRUE(screen.has("escortIcon"));
    EXPECT_TRUE(screen.shows("三倍运镖已经开启，请前往运镖吧！"));
    screen.shot("daily-escort-triple-icon");
    bus().dispatchEvent(EventName::SHOW_NPC_DIALOG, kHeadEscort);
    settle();
    player.within("dialogView").tapText("落霞岭运镖");
    settle();
    // The offer names the pay of the period, whose half is the fee taken.
    expectHandInLists(90000, 120000);
    screen.shot("daily-escort-triple-offer");
    player.within("dialogView").tapText("接受任务");
    settle();
    EXPECT_TRUE(screen.shows("现在是三倍运镖时间"));
    const int before = copper();
    player.tapText("确定");
    settle();
    ASSERT_TRUE(standin::hasReceivedQuest(role, 61014));
    EXPECT_EQ(before - copper(), 45000);
    EXPECT_TRUE(screen.within("dartGuider").showsExactly(guideAward(90000, 120000)));
    const int start = copper();
    const int experience = role.record.k_exp;
    comeToHandIn("落霞岭运镖", 102, "落霞岭镖站");
    expectHandInLists(90000, 120000);
    player.within("dialogView").tapText("完成任务");
    settle();
    EXPECT_EQ(copper() - start, 90000 + 45000);
    EXPECT_EQ(role.record.k_exp - experience, 120000);

    ASSERT_TRUE(advanceUntil([&] { return !screen.has("escortIcon"); }, 10 * 60'000));
    EXPECT_FALSE(screen.shows("三倍运镖已经开启，请前往运镖吧！")) << "its notice goes with the hour";
    screen.shot("daily-escort-triple-over");
    bus().dispatchEvent(EventName::SHOW_NPC_DIALOG, kHeadEscort);
    settle();
    player.within("dialogView").tapText("落霞岭运镖");
    settle();
    expectHandInLists(30000, 40000);
    player.within("dialogView").tapText("接受任务");
    settle();
    EXPECT_TRUE(screen.shows("现在不是三倍运镖时间"));
}

class EscortIconAtSize : public BeforeWorld, public testing::WithParamInterface<WindowSize> {
protected:
    void SetUp() override {
        deviceWindow.resize(GetParam());
        enterWorld();
    }
    static bool onStage(const Ref<DisplayObject>& icon) {
        const Rect box = icon->stageBounds();
        return box.x >= 0 && box.y >= 0 && box.x + box.width <= StageProxy::stageWidth() &&
               box.y + box.height <= StageProxy::stageHeight();
    }
};

TEST_P(EscortIconAtSize, TheIconStandsOnTheStageAndStaysThereWhenTheScreenChanges) {
    const auto quest = make<TaskVO>();
    bus().dispatchEvent(EventName::FIND_DART_TASK, {.result = 1, .vo = quest});
    EXPECT_TRUE(onStage(screen.get("dartIcon"))) << screen.get("dartIcon")->stageBounds().y;
    bus().dispatchEvent(EventName::SCREENSIZE_CHANGE, false);
    EXPECT_TRUE(onStage(screen.get("dartIcon"))) << screen.get("dartIcon")->stageBounds().y;
}

INSTANTIATE_TEST_SUITE_P(Screens, EscortIconAtSize,
                         testing::Values(WindowSize{800, 480}, WindowSize{1280, 720}, WindowSize{1920, 1080}),
                         [](const auto& info) { return std::to_string(info.param.width); });

TEST(EscortTables, HandInsByLevelAndCartWords) {
    for (const auto& [level, npc, scene] : {std::tuple{26, 20117, 310},
                                            {27, 10309, 300},
                                            {45, 20248, 104},
                                            {85, 20248, 104},
                                            {62, 20308, 105},
                                            {90, 20356, 106},
                                            {120, 20356, 106}}) {
        const FindVo target = DartGuiderView::handInFor(level);
        EXPECT_EQ(target.npcId, npc) << level;
        EXPECT_EQ(target.sceneId, scene) << level;
    }
    EXPECT_EQ(DartNPCView::qualityOf(23), "绿色");
    EXPECT_EQ(DartNPCView::qualityOf(26), "");
    EXPECT_EQ(DartNPCView::qualityOf(0), "");
}

} // namespace
} // namespace korivan::test
