#include "core/GameDispatcher.hpp"
#include "game/dialog/events.hpp"
#include "game/map/SceneCommon.hpp"
#include "game/map/SceneManager.hpp"
#include "game/quests/events.hpp"
#include "game/quests/view/HireTaskItemView.hpp"
#include "harness/WithStandIn.hpp"
#include "platform/Input.hpp"
#include "standin/features/inventory.hpp"
#include "standin/features/quests.hpp"
#include "standin/features/scene.hpp"
#include "ui/icons/icons.hpp"

#include <algorithm>
#include <string>
#include <vector>

namespace korivan::test {
namespace {

constexpr int kLord = 20201;
constexpr int kTeleporter = 20204;
constexpr int kSoothsayer = 20205;
constexpr int kBorderGeneral = 20210;
constexpr int kCaveKeeper = 20108;
constexpr int kFairy = 10106;
constexpr int kDungeonQuest = 12002;
constexpr int kRefreshQuest = 83124;
constexpr int kToken = 28620;
constexpr int kStone = 21020;
/// The first quest after the main road of the sample world.
constexpr int kAfterTheRoad = 10034;

/// A role of level 36 with money, in the city, after the main road.
class SampleServicesTest : public WithStandIn {
protected:
    SampleServicesTest() {
        // Runs through 10001 to 10033, as the end is excluded. Each quest is accepted, fulfilled
        // and handed in before the next, so that the role arrives with the whole road behind it.
        for (int id = 10001; id < kAfterTheRoad; ++id) {
            standin::acceptQuest(role, id);
            standin::meetQuestTargets(role, id);
            standin::handInQuest(role, id);
        }
        // Level, money and place come after the quests, so they replace whatever the rewards have
        // made of them. The tests count on these figures, such as 10 in z1_jin.
        role.record.j_level = 36;
        role.record.z3_tong = 100'000;
        role.record.z1_jin = 10;
        role.record.a_mapId = 300;
        role.record.b_x = 16;
        role.record.c_y = 33;
    }

    // Raises the event that opens the talk, so the role need not walk up to the NPC. Calling it
    // again builds the answers anew, which is how a changed level shows up in them.
    void visit(int npc) {
        advance(600);
        GameDispatcher::getInstance().dispatchEvent(EventName::SHOW_NPC_DIALOG, npc);
        settle();
    }
};

TEST_F(SampleServicesTest, TheMainCitysTeleporterBindsAndTheCaveKeeperSellsTheWayToTheCity) {
    visit(kTeleporter);
    screen.shot("dialog-teleporter");
    EXPECT_FALSE(screen.shows("传送主城")) << "no paid teleport to the city that the role stands in";
    EXPECT_FALSE(screen.within("dialogView").shows("绑定了")) << "nothing is bound before 绑定此地";
    player.tapText("绑定此地");
    EXPECT_TRUE(screen.shows("成功绑定"));

    // The server moves the role here, and the wait lets the client follow before the next dialog
    // is opened.
    standin::moveToScene(role, 102);
    advance(2000);
    // Both kinds of copper are added up, because the test is about the fare and not about which of
    // them pays it.
    const int copper = role.record.z3_tong + role.record.z3a_lockCopper;
    visit(kCaveKeeper);
    EXPECT_TRUE(screen.within("dialogView").shows("传送主城"));
    player.within("dialogView").tapText("传送主城");
    EXPECT_TRUE(screen.shows("您是否花费2000铜钱传送到主城？"));
    player.tapText("传送");
    settle();
    EXPECT_EQ(role.sceneId(), 300) << "the main city of the sample world is 开天城";
    EXPECT_EQ(role.record.z3_tong + role.record.z3a_lockCopper, copper - 2000);
}

// Below level 20 the server refuses the teleport (等级不足20，您无法传送) after its price was asked and
// agreed to; the two teleporters outside the city tell the level instead and offer no teleport until then.
// The story sends a younger role to the city on foot: they tell it the way, lest it think the city closed.
TEST_F(SampleServicesTest, TheTeleportersTellARoleBelowTwentyItsLevelAndAskTheirPriceFromTwenty) {
    struct Teleporter {
        int scene;
        int npc;
        const char* answer;
        const char* question;
        const char* onFoot;
    };
    // The two rows end in the same scene, so each round first moves the role out to its own
    // teleporter again. The copper is read anew as well, so that each round measures one fare.
    for (const Teleporter& teleporter :
         {Teleporter{101, kFairy, "前往开天", "您是否花费2000铜钱传送到开天？", "出村南口顺着大路便能走到"},
          Teleporter{102, kCaveKeeper, "传送主城", "您是否花费2000铜钱传送到主城？",
                     "穿过桃源村便能走回开天城"}}) {
        SCOPED_TRACE(teleporter.answer);
        // 19 and 20 are the two sides of the limit. At 19 the talk names the level and the way on
        // foot and withholds the answer; at 20 the level notice is gone and the answer leads to
        // the price.
        role.record.j_level = 19;
        standin::moveToScene(role, teleporter.scene);
        advance(2000);
        const int copper = role.record.z3_tong + role.record.z3a_lockCopper;
        visit(teleporter.npc);
        EXPECT_TRUE(screen.within("dialogView").shows("等级不足20"));
        EXPECT_TRUE(screen.within("dialogView").shows(teleporter.onFoot));
        EXPECT_FALSE(screen.within("dialogView").shows(teleporter.answer));

        role.record.j_level = 20;
        visit(teleporter.npc);
        screen.shot("dialog-teleporter-at-20");
        EXPECT_FALSE(screen.within("dialogView").shows("等级不足20"));
        player.within("dialogView").tapText(teleporter.answer);
        EXPECT_TRUE(screen.shows(teleporter.question));
        player.tapText("传送");
        settle();
        EXPECT_TRUE(screen.shows("成功传送"));
        EXPECT_EQ(role.sceneId(), 300) << "both carry the role to 开天城";
        EXPECT_EQ(role.record.z3_tong + role.record.z3a_lockCopper, copper - 2000) << "the fare, once";
    }
}

// 辟地阵 turns away a role below 45 after the jump's price was agreed to, with 无法跳到此层 alone.
TEST_F(SampleServicesTest, TheCitysTeleporterOffersThePaidJumpsFromTheLayersLevel) {
    // The role still has the fixture's level 36 here, so the jump is withheld, while binding
    // remains on offer.
    visit(kTeleporter);
    EXPECT_TRUE(screen.within("dialogView").shows("等级不足45"));
    EXPECT_FALSE(screen.within("dialogView").shows("花费元宝进入辟地阵二层"));
    EXPECT_TRUE(screen.within("dialogView").shows("绑定此地"));

    role.record.j_level = 45;
    visit(kTeleporter);
    EXPECT_FALSE(screen.within("dialogView").shows("等级不足45"));
    player.within("dialogView").tapText("花费元宝进入辟地阵二层");
    EXPECT_TRUE(screen.shows("您确定要花费3元宝进入辟地阵2层？"));
    player.tapText("是");
    settle();
    // The scene is compared through baseSceneId, so the role may stand in a scene whose own number
    // differs from 1002. The jump costs 3, which leaves 10 - 3 = 7.
    EXPECT_EQ(baseSceneId(role.sceneId()), 1002);
    EXPECT_EQ(role.record.z1_jin, 7);
}

// The farewell ends the answers, after the way into the dungeon, where the keeper shows his window.
TEST_F(SampleServicesTest, TheBorderGeneralOffersHisDungeonBeforeTheFarewell) {
    visit(kBorderGeneral);
    screen.shot("dialog-border-general");
    // The texts of neighbouring answers are read as one string. This single check therefore covers
    // both their presence and their order, with nothing between the way in and the farewell.
    EXPECT_TRUE(screen.within("dialogView").shows("进入边界蛮地告辞"));
}

// A dungeon's gatekeeper with his daily quest to offer shows his talk, and ends his answers with the farewell
// as everyone else does, after his way in.
TEST_F(SampleServicesTest, TheGatekeepersOfferTheirDungeonsBeforeTheFarewell) {
    // A row gives the place to stand, the level to have there, and the two answers run together as
    // the screen reads them.
    struct Gatekeeper {
        int npc;
        int scene;
        TilePoint near;
        int level;
        const char* answers;
    };
    const Gatekeeper gatekeepers[] = {{20220, 102, {20, 15}, 45, "进入神龙潭告辞"},
                                      {20245, 104, {12, 19}, 55, "进入蟠天府告辞"},
                                      {20304, 105, {15, 14}, 65, "进入金鳞池告辞"},
                                      {20352, 106, {8, 23}, 70, "进入边界蛮地告辞"}};
    for (const Gatekeeper& gatekeeper : gatekeepers) {
        role.record.j_level = gatekeeper.level;
        standin::moveToScene(role, gatekeeper.scene, gatekeeper.near);
        // moveToScene changes the server's side, so the test waits until the client's own scene
        // manager has arrived. A dialog opened earlier would meet the old scene.
        ASSERT_TRUE(advanceUntil(
            [&] { return baseSceneId(SceneManager::getInstance().currentId) == gatekeeper.scene; }, 60'000));
        advance(1500);
        visit(gatekeeper.npc);
        ASSERT_TRUE(screen.has("dialogView")) << gatekeeper.answers;
        EXPECT_TRUE(screen.within("dialogView").shows(gatekeeper.answers)) << gatekeeper.answers;
        if (gatekeeper.npc == 20304) {
            screen.shot("dialog-pasture-general");
        }
        // Closes the dialog before the role is moved on, so that the next gatekeeper's checks
        // cannot be met by this one's answers.
        player.key(KeyCode::ESCAPE);
        advance(600);
    }
}

TEST_F(SampleServicesTest, ARoleBelowThirtyIsToldItsLevelWhenItAcceptsAnOffer) {
    // 29 is one short of the level the offer asks for. The refusal comes only after the
    // confirmation, which is why the deposit is checked too.
    role.record.j_level = 29;
    const int copper = role.record.z3_tong + role.record.z3a_lockCopper;
    visit(kLord);
    player.within("dialogView").tapText("雇佣任务");
    settle();
    const std::vector<Ref<HireTaskItemView>> rows = screen.findAll<HireTaskItemView>();
    // front below needs at least one row, so an empty board has to stop the test here.
    ASSERT_FALSE(rows.empty()) << "the board's standing offers";
    player.within(rows.front()).tapText("接受");
    player.tapText("确定");
    settle();
    EXPECT_TRUE(screen.shows("您的等级不足，不能接！"));
    // The two refusals are told apart: the main road is done, so the level must be the reason
    // given and not an earlier quest.
    EXPECT_FALSE(screen.shows("前置任务未完成，不能接！"));
    EXPECT_FALSE(standin::hasReceivedQuest(role, kDungeonQuest));
    EXPECT_EQ(role.record.z3_tong + role.record.z3a_lockCopper, copper) << "no deposit taken";
}

TEST_F(SampleServicesTest, AHiredQuestPaysAndAnOwnOfferCanBeWithdrawn) {
    visit(kLord);
    player.within("dialogView").tapText("雇佣任务");
    player.within("offers").tapText("接受");
    player.tapText("确定");
    ASSERT_TRUE(standin::hasReceivedQuest(role, kDungeonQuest));
    // The role posts an offer of its own while it holds the quest it was hired for. Withdrawing
    // that offer must leave the hired quest alone, which the hand-in below relies on.
    player.tapText("发布雇佣").fill("amount", "700").tapText("确定");
    EXPECT_TRUE(screen.shows("发布雇佣任务成功"));
    visit(kLord);
    player.within("dialogView").tapText("雇佣任务");
    player.tapText("已发雇佣任务").tapText("删除").tapText("确定");
    EXPECT_TRUE(screen.shows("雇佣任务取消成功"));

    standin::meetQuestTargets(role, kDungeonQuest);
    standin::handInQuest(role, kDungeonQuest);
    // The fixture starts with 10, so the finished hire has brought in 5.
    EXPECT_EQ(role.record.z1_jin, 15);
}

TEST_F(SampleServicesTest, AnotherPlayerTakesAPostedQuestFinishesItAndIsPaid) {
    standin::acceptQuest(role, kDungeonQuest);
    standin::Role& hiredRole = addRole({.name = "林月如", .career = 3, .sex = 2});
    // The second role needs the same road behind it, since the fixture prepares only the first.
    // All of this is done before addPlayer, so the new client enters with the finished record.
    for (int id = 10001; id < kAfterTheRoad; ++id) {
        standin::acceptQuest(hiredRole, id);
        standin::meetQuestTargets(hiredRole, id);
        standin::handInQuest(hiredRole, id);
    }
    hiredRole.record.j_level = 36;
    hiredRole.record.z3_tong = 5'000;
    hiredRole.record.a_mapId = 300;
    hiredRole.record.b_x = 17;
    hiredRole.record.c_y = 33;
    HeadlessClient& hired = addPlayer(hiredRole);
    advance(1000);

    const auto copperOf = [](const standin::Role& someone) {
        return someone.record.z3_tong + someone.record.z3a_lockCopper;
    };
    const int employersCopper = copperOf(role);
    visit(kLord);
    player.within("dialogView").tapText("雇佣任务");
    player.tapText("发布雇佣").fill("amount", "700").tapText("确定");
    EXPECT_TRUE(screen.shows("发布雇佣任务成功"));
    // Posting costs 700 for the reward and 350 * 10 = 3500 for the fee, 4200 in all, taken at
    // once.
    EXPECT_EQ(copperOf(role), employersCopper - 700 - 350 * 10) << "the reward and a term's fee";

    // Either window may stand over the second player's screen, and has keeps the test from tapping
    // one that is not there.
    for (const char* window : {"sportEnterWindow", "hotspringEnterPage"}) {
        if (hired.screen.has(window)) {
            hired.player.tap(std::string(window) + "/closeBtn");
        }
    }
    // The event is raised within the second client, so that the talk opens on its screen and not
    // on the employer's.
    hired.run([] { GameDispatcher::getInstance().dispatchEvent(EventName::SHOW_NPC_DIALOG, kLord); });
    hired.settle();
    hired.player.within("dialogView").tapText("雇佣任务");
    hired.settle();
    const Screen offers = hired.screen.within("offers");
    ASSERT_TRUE(offers.shows("700 (铜)")) << "the offer of the other player is on the board";
    hired.screen.shot("hire-two-players-board");
    const std::vector<Ref<HireTaskItemView>> rows = hired.screen.findAll<HireTaskItemView>();
    // The board carries standing offers too, so the row is found by its reward. Accepting the
    // first row could take up somebody else's offer.
    const auto posted = std::ranges::find_if(
        rows, [&](const Ref<HireTaskItemView>& row) { return hired.screen.within(row).shows("700 (铜)"); });
    ASSERT_NE(posted, rows.end());
    hired.player.within(*posted).tapText("接受");
    hired.player.tapText("确定");
    hired.settle();
    EXPECT_TRUE(hired.screen.shows("雇佣任务接受成功"));
    ASSERT_TRUE(standin::hasReceivedQuest(hiredRole, kDungeonQuest));
    // Read after the acceptance, when the deposit has already been paid. Its return therefore
    // counts as a gain below: 2000 + 700 + 500 = 3200.
    const int hiredCopper = copperOf(hiredRole);

    standin::meetQuestTargets(hiredRole, kDungeonQuest);
    standin::handInQuest(hiredRole, kDungeonQuest);
    advance(500);
    EXPECT_EQ(copperOf(hiredRole), hiredCopper + 2000 + 700 + 50 * 10)
        << "the quest's own copper, the hire's reward and the deposit back";
    // The employer's targets were never met by this test directly. The hand-in can succeed only
    // because the hired player's work counts for him.
    EXPECT_EQ(standin::handInQuest(role, kDungeonQuest), kQuestSuccess)
        << "the employer's quest is done by the hired player";
}

TEST_F(SampleServicesTest, AnEntrustedQuestEarnsTheTokenThatFinishesAnother) {
    // Taken as the starting point for both halves: the entrusted quest adds one token, and
    // finishing the other quest spends it again.
    const int tokens = standin::countItems(role, kToken);
    GameDispatcher::getInstance().dispatchEvent(EventName::SHOW_UI_TASK, 1);
    player.within("entrustPage").tapText("清剿狐妖").tapText("开始委托");
    EXPECT_TRUE(screen.shows("委托中..."));
    player.tapText("立即完成").tapText("是");
    EXPECT_FALSE(screen.shows("委托中..."));
    EXPECT_EQ(standin::countItems(role, kToken), tokens + 1);
    // The quest's experience completes an achievement, whose strip stands over the page a while.
    advance(5000);

    player.tap("taskbar4").within("dungeonTokenPage").tapText("幽窟除魔").tapText("立即完成");
    player.tapText("是");
    // The match must be exact, because a partial one would also accept a longer number that begins
    // with the same digits, such as 10 for 1.
    EXPECT_TRUE(screen.showsExactly("拥有副本令：" + std::to_string(tokens)));
}

TEST_F(SampleServicesTest, AStoneRaisesTheSoothsayersReward) {
    const int copper = role.record.z3_tong;
    // The stone must be in the bag and the quest fulfilled before the visit, because the talk then
    // offers both the refresh and the completion.
    standin::giveItems(role, kStone);
    standin::acceptQuest(role, kRefreshQuest);
    standin::meetQuestTargets(role, kRefreshQuest);
    visit(kSoothsayer);
    // The first entry of the dialog opens the refresh window. The stone is taken from its list by
    // type of icon, as no other item was given for it.
    player.tap("dialogView/0").drag(screen.within("stoneList").get<ItemIcon>(), "stoneSlot");
    player.tapText("刷新").tapText("确定").tapText("完成任务");
    // A lower bound is enough here: a gain of exactly 1000 fails, and 1001 passes.
    EXPECT_GT(role.record.z3_tong, copper + 1000);
}

} // namespace
} // namespace korivan::test
