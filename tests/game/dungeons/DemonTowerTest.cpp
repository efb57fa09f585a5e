/*
 * Plays the server's side of the demon tower by hand and checks what the client shows and sends in
 * answer. A test taps, presses a key or dispatches an event, takes the client's request with
 * server.expect, and answers it through the returned handle or pushes a packet unasked; the screen
 * is then read by widget path. Most tower tests start from the fixture's enterTower, which leaves
 * the HUD filled and the entry notice open. Tests that enter repeatedly go back to scene 101
 * between passes, since leaving the tower clears its widgets. The rank rewards are plain functions
 * and are tested without a world.
 */
#include "core/GameDispatcher.hpp"
#include "game/dungeons/DemonTowerController.hpp"
#include "game/dungeons/DemonTowerRewards.hpp"
#include "game/dungeons/DemonTowerShopController.hpp"
#include "game/dungeons/events.hpp"
#include "game/dungeons/records.hpp"
#include "game/friends/records.hpp"
#include "game/hud/records.hpp"
#include "game/role/ownRole.hpp"
#include "game/shell/tray/NotificationsManager.hpp"
#include "game/shops/events.hpp"
#include "game/shops/records.hpp"
#include "game/sync/records.hpp"
#include "game/teams/records.hpp"
#include "harness/InWorld.hpp"
#include "harness/sceneActors.hpp"
#include "platform/Input.hpp"
#include "ui/LayerManager.hpp"
#include "ui/StageProxy.hpp"
#include "ui/messages/Message.hpp"

#include <fmt/format.h>

namespace korivan::test {
namespace {

// The solo and team towers are separate scenes, and enterTower goes to the solo one unless told
// otherwise.
constexpr int kSolo = 998;
constexpr int kTeam = 999;
// The same number travels as the shop event's payload, as a_shopSort in the goods list and as the
// shop id in a purchase, so all three must agree for the window to react.
constexpr int kMeritShop = 21100;

class DemonTowerTest : public InWorld {
protected:
    // Answers the two requests that the client sends on entering. Tests rely on these figures:
    // a_key = 1 appears as the level of item4, b_skill1 = 2 as that of item1, and the skills left
    // out stay at 0.
    void enterTower(int scene = kSolo) {
        enterScene(scene, {18, 30});
        server.expect(43004).reply(SCMD43004{.a_key = 1, .b_skill1 = 2});
        // These become the HUD's first values: wave 0, 30 seconds to the first attack, 120 mana
        // and 5 merit.
        server.expect(43001).reply(SCMD43001{.a_total = 0, .b_less = 30, .c_mana = 120, .d_point = 5});
        settle();
    }
    // Takes a path below the panel, so "guards/mana" reads demonTowerPanel/guards/mana.
    std::string hud(std::string_view line) { return screen.textOf(fmt::format("demonTowerPanel/{}", line)); }
};

// The scrolling safety notice passes under the entry notice, not through its words, at every size, with the
// bottom bar folded and raised.
TEST_F(DemonTowerTest, TheEntryNoticeKeepsOutOfTheScrollingNoticesRow) {
    for (const WindowSize size : {WindowSize{800, 480}, WindowSize{1280, 720}, WindowSize{1920, 1080}}) {
        deviceWindow.resize(size);
        advance(500);
        // Folded comes first, and the raised pass folds the bar again at its end, so each window
        // size starts from a folded bar.
        for (const bool raised : {false, true}) {
            SCOPED_TRACE(fmt::format("{}, the bar {}", size.width, raised ? "raised" : "folded"));
            if (raised) {
                player.tap("UI_people");
                advance(1000);
            }
            enterTower();
            // Requests in the tray's row, above which the notices pass, and an icon beside the row that
            // stands as high as the chats' heads and the guild chat's icon stand: the notices pass over it
            // too, by the middle of the screen.
            server.push(14001, SCMD14001{1, 7001, 35, 2, "白鹿书生"});
            server.push(24007, SCMD24007{.a_id = 7002, .b_name = "林月如", .c_level = 30});
            const auto icon = LayerManager::msgLayer()->add<Sprite>();
            icon->graphics().beginFill(0x336699).drawRect(0, 0, 60, 60);
            // On a stage of 1280 by 720 this puts the icon's corner at (540, 390), so its 60
            // pixels of width lie left of the middle, in the way of a centred strip.
            icon->move(StageProxy::width() / 2 - 100, StageProxy::height() / 2 + 30);
            NotificationsManager::getInstance().addRowNeighbour(icon);
            // The tray is told of the neighbour once it has its final place, and gets 500 ms to
            // lay itself out before the message is shown.
            NotificationsManager::getInstance().neighbourChanged();
            advance(500);
            Message::display("官方人员不会向您索要账号和密码，请谨防受骗。");
            advance(1000);
            // Both rectangles are read only after the message has been up for a second, when the
            // notice and the strip have had time to settle against each other.
            const Rect panel = screen.get("demonTowerCountdown")->stageBounds();
            const Rect strip = Message::stripArea();
            screen.shot(fmt::format("demontower-notice-{}{}", size.width, raised ? "-raised" : ""), size);
            EXPECT_FALSE(panel.intersects(strip)) << fmt::format(
                "the notice at ({:.0f}, {:.0f}) to ({:.0f}, {:.0f}) under the strip at ({:.0f}, {:.0f}) to "
                "({:.0f}, {:.0f})",
                panel.x, panel.y, panel.right(), panel.bottom(), strip.x, strip.y, strip.right(),
                strip.bottom());
            // Without these two bounds the notice could pass the overlap check simply by sliding
            // off the top or bottom of the screen.
            EXPECT_GE(panel.y, 0);
            EXPECT_LE(panel.bottom(), size.height);
            player.tap("demonTowerCountdown/ok");
            // The icon belongs to the shared message layer and the tray is a singleton, so both
            // are put back here; otherwise icons would pile up over the six passes.
            icon->removeFromParent();
            NotificationsManager::getInstance().neighbourChanged();
            if (raised) {
                player.tap("UI_people");
                advance(1000);
            }
            // Leaving for another scene takes the tower's widgets down, so that the next pass sees
            // a fresh entry notice.
            enterScene(101, {12, 22});
        }
    }
}

TEST_F(DemonTowerTest, AnEntryShowsTheHudWithTheRunAndTheNoticeBeforeTheFirstWave) {
    enterTower();
    ASSERT_TRUE(screen.has("demonTowerPanel"));
    EXPECT_EQ(hud("wave"), "当前第0波攻击") << "no wave yet, and no toast";
    EXPECT_EQ(hud("point"), "诛魔功勋: 5");
    EXPECT_EQ(hud("hp"), "诛魔阵血量: 100%");
    EXPECT_TRUE(screen.within("demonTowerCountdown").shows("怪物30秒后开始攻击"));
    EXPECT_TRUE(screen.has("ExitDemonTower"));
    // One second off the 30 that the server gave leaves 29, which shows that the client counts
    // down by itself between packets.
    advance(1000);
    EXPECT_EQ(hud("countdown"), "下一波攻击时间: 29秒");
    screen.shot("demontower-hud");

    player.tap("demonTowerCountdown/ok");
    EXPECT_FALSE(screen.has("demonTowerCountdown"));
    // Type 0 announces a wave: the number goes into the HUD and a toast names it.
    server.push(43000, SCMD43000{.a_type = 0, .b_value = 3});
    EXPECT_EQ(hud("wave"), "当前第3波攻击");
    EXPECT_TRUE(screen.shows("第3波怪物正在接近！"));
    // Both packets must be ignored, for different reasons: the first has a type other than 0, the
    // second a wave beyond the limit of 80. The HUD therefore still shows wave 3.
    server.push(43000, SCMD43000{.a_type = 5, .b_value = 9});
    server.push(43000, SCMD43000{.a_type = 0, .b_value = 81});
    EXPECT_EQ(hud("wave"), "当前第3波攻击") << "another type, or a wave past 80, changes nothing";

    player.tap("demonTowerPanel/tab1");
    EXPECT_EQ(hud("guards/called"), "0/3");
    EXPECT_EQ(hud("guards/mana"), "120");
    EXPECT_EQ(hud("guards/item1/level"), "2级");
    EXPECT_EQ(hud("guards/item4/level"), "1级");
    EXPECT_EQ(hud("guards/item2/level"), "0级") << "a level of 0 leaves the item as it was";
    screen.shot("demontower-guards");

    enterScene(101, {12, 22});
    EXPECT_FALSE(screen.has("demonTowerPanel"));
    EXPECT_FALSE(screen.has("ExitDemonTower"));
    EXPECT_FALSE(screen.has("demonTowerCountdown"));
}

// Escape must be used up by the notice. If it went on to the game's own handling, the prompt with
// 继续游戏 would appear over the tower.
TEST_F(DemonTowerTest, EscapeDismissesTheNoticeBeforeTheFirstWaveAsItsButtonDoesAndLeavesTheTowerAlone) {
    enterTower();
    ASSERT_TRUE(screen.has("demonTowerCountdown"));
    player.key(KeyCode::ESCAPE);
    EXPECT_FALSE(screen.has("demonTowerCountdown"));
    EXPECT_FALSE(screen.shows("继续游戏"));
    EXPECT_TRUE(screen.has("ExitDemonTower"));
    EXPECT_TRUE(screen.has("demonTowerPanel"));
}

// The rope sits in the fourth row but is skill 0 on the wire, while the guard in item1 is skill 1.
// Both the use and the upgrade requests must make this translation.
TEST_F(DemonTowerTest, SkillsTurnTheRopeIntoSkillZeroAndTellTheirResults) {
    enterTower();
    player.tap("demonTowerPanel/tab1").tap("demonTowerPanel/guards/item4/use");
    EXPECT_EQ(server.expect<CCMD43005>().a_skill, 0);
    server.push(43005, SCMD43005{.a_result = 1, .b_skill = 0});
    EXPECT_TRUE(screen.shows("修复成功"));
    player.tap("demonTowerPanel/guards/item1/use");
    EXPECT_EQ(server.expect<CCMD43005>().a_skill, 1);
    server.push(43005, SCMD43005{.a_result = 1, .b_skill = 1});
    EXPECT_TRUE(screen.shows("召唤2级舞姬成功"));

    // Each entry is result, skill, expected text. Result 6 appears twice because its wording
    // depends on the skill: 0 speaks of repairing the rope, 2 of calling a guard. The texts all
    // differ, so a message left from an earlier entry can't satisfy a later one.
    const std::tuple<int, int, const char*> kUses[] = {{6, 0, "您不是队长不能修复缚魔索"},
                                                       {6, 2, "您不是队长不能召唤护卫"},
                                                       {5, 1, "已达到召唤上限"},
                                                       {7, 0, "技能冷却中"},
                                                       {2, 3, "魔力值不足"}};
    for (const auto& [result, skill, text] : kUses) {
        server.push(43005,
                    SCMD43005{.a_result = static_cast<Int8>(result), .b_skill = static_cast<Int8>(skill)});
        EXPECT_TRUE(screen.shows(text)) << text;
    }

    player.tap("demonTowerPanel/guards/item4/upgrade");
    EXPECT_EQ(server.expect<CCMD43006>().a_skill, 0);
    // The level jumps from 1 to 3, so the HUD must take it from the answer and not add one to what
    // it had.
    server.push(43006, SCMD43006{.a_result = 1, .b_skill = 0, .c_level = 3});
    EXPECT_TRUE(screen.shows("恭喜成功将缚魔索升级为3"));
    EXPECT_EQ(hud("guards/item4/level"), "3级");
    server.push(43006, SCMD43006{.a_result = 4, .b_skill = 2});
    EXPECT_TRUE(screen.shows("您不是队长不能升级护卫"));
}

// The type id marks monster 7001 as the rope; 7002 is an ordinary one whose health must not reach
// the HUD. The list has to be filled before enterTower, because the scene is loaded from it.
TEST_F(DemonTowerTest, TheRopesHealthFollowsOnlyTheRope) {
    SCMD12007 rope = monsterAt(7001, {18, 35});
    rope.c_typeId = 46917;
    contents.c_monList = {rope, monsterAt(7002, {10, 10})};
    enterTower();
    server.push(12083, SCMD12083{.a_id = 7001, .b_hp = 500, .c_maxHp = 1000});
    EXPECT_EQ(hud("hp"), "缚魔索血量: 50.00%");
    // Were this taken for the rope, the line would fall to a tenth of a percent instead of staying
    // at 50.00%.
    server.push(12083, SCMD12083{.a_id = 7002, .b_hp = 1, .c_maxHp = 1000});
    EXPECT_EQ(hud("hp"), "缚魔索血量: 50.00%");
    // A maximum of 0 must give a plain zero and not the outcome of dividing by it.
    server.push(12083, SCMD12083{.a_id = 7001, .b_hp = 0, .c_maxHp = 0});
    EXPECT_EQ(hud("hp"), "缚魔索血量: 0.000%");
}

// The request 43008 is expected only after the prompt is answered with 是. Result 4 is the server's
// word that no further wave exists.
TEST_F(DemonTowerTest, AnEarlyCallAsksFirstAndTheLastWaveDisablesIt) {
    enterTower();
    player.tap("demonTowerPanel/refresh");
    EXPECT_TRUE(screen.shows("确定要立刻刷新下一波怪吗？"));
    player.tapText("是");
    server.expect(43008).reply(SCMD43008{.a_result = 4});
    EXPECT_TRUE(screen.shows("这已是最后一波怪了！"));
}

TEST_F(DemonTowerTest, TheEndShowsTheTotalsAndTheButtonLeavesByTheWavesResisted) {
    // 70 and 71 stand on either side of the boundary: the leave request carries type 0 for 70
    // waves and type 1 for 71 and 80. Leaving before the end is type 2, as the exit button's test
    // shows.
    for (const auto& [waves, type] : {std::pair(70, 0), std::pair(71, 1), std::pair(80, 1)}) {
        enterTower(kTeam);
        server.push(
            43003,
            SCMD43003{.a_total = static_cast<Int8>(waves), .b_exp = 3000, .c_sprite = 500, .d_point = 40});
        // The entry notice is deliberately not dismissed in this test, so its absence here is the
        // work of the closing packet.
        EXPECT_FALSE(screen.has("demonTowerCountdown")) << "the notice of the first wave stood on at the end";
        EXPECT_TRUE(
            screen.within("demonTowerFinished")
                .shows(fmt::format("诛魔阵活动结束，您抵御了{}波攻击，共计获得3000经验，500灵力和40诛魔功勋",
                                   waves)));
        if (waves == 70) {
            screen.shot("demontower-finished");
        }
        player.tap("ExitDemonTower");
        EXPECT_FALSE(screen.shows("您是否确定要退出诛魔阵?")) << "the exit button is inert after the end";
        player.tap("demonTowerFinished/leave");
        EXPECT_EQ(server.expect<CCMD43002>().a_type, type);
        EXPECT_FALSE(screen.has("demonTowerPanel"));
        enterScene(101, {12, 22});
    }
}

TEST_F(DemonTowerTest, TheExitButtonAsksBeforeLeaving) {
    enterTower();
    player.tap("ExitDemonTower");
    player.tapText("是");
    EXPECT_EQ(server.expect<CCMD43002>().a_type, 2);
}

// The mode and the team are set before the scene is entered, since entry is what triggers the
// switch. The two entry requests are taken without an answer, so the change to mode 4 doesn't wait
// for them.
TEST_F(DemonTowerTest, TheTeamTowerTurnsToTeamModeOnlyForATeamOutOfPeace) {
    role.zb_pkMode = 2;
    pushRole();
    ownRole().team = 1;
    enterScene(kTeam, {18, 30});
    server.expect(43004);
    server.expect(43001);
    EXPECT_EQ(server.expect<CCMD13012>().pkmode, 4);
}

// Builds the start page's data. A lingli of 0 means no reward is waiting and hides the claim
// block, a positive one shows it. The second name holds markup on purpose, to prove that names are
// displayed literally.
SCMD22018 ranking(int current, int lingli) {
    return {.a_curOrder = current,
            .b_timeToGet = 3661,
            .c_preOrder = 7,
            .d_preLingli = lingli,
            .e_preLockCopper = 78750,
            .f_orderList = {{1, "剑无痕", 42, 900, 30}, {2, "<b>狂刀</b>", 40, 850, 12}}};
}

TEST_F(DemonTowerTest, TheStartPageShowsTheRankingAndStartsFromTheChosenWave) {
    bus().dispatchEvent(EventName::DEMONTOWER_SINGLER);
    server.expect(22018).reply(ranking(3, 0));
    ASSERT_TRUE(screen.has("demonTowerSelectPage"));
    EXPECT_TRUE(screen.within("demonTowerSelectPage/orderList").shows("剑无痕"));
    EXPECT_TRUE(screen.within("demonTowerSelectPage/orderList").shows("<b>狂刀</b>"))
        << "the name is escaped";
    EXPECT_EQ(screen.textOf("demonTowerSelectPage/curOrder"), "3");
    EXPECT_TRUE(screen.has("demonTowerSelectPage/tiers/tier4"));
    EXPECT_TRUE(screen.has("demonTowerSelectPage/tiers/tier7"));
    EXPECT_FALSE(screen.has("demonTowerSelectPage/claimBlock")) << "nothing waits to be claimed";
    // 3661 seconds is 01:01:01, so after one second the clock must read 01:01:00.
    advance(1000);
    EXPECT_EQ(screen.textOf("demonTowerSelectPage/timeToGet"), "01:01:00");
    screen.shot("demontower-start");

    // The button's wave goes out as the level of the request, and the page closes at once, without
    // waiting for an answer.
    player.tap("demonTowerSelectPage/twentyBoBtn");
    EXPECT_EQ(server.expect<CCMD43009>().a_level, 20);
    EXPECT_FALSE(screen.has("demonTowerSelectPage"));
}

// The answer to a claim carries only a result, so the place, spirit power and copper in the
// congratulation come from the ranking received earlier: 7, 3200 and 78750.
TEST_F(DemonTowerTest, AClaimCongratulatesOnlyWhenTheServerGrantsIt) {
    bus().dispatchEvent(EventName::DEMONTOWER_SINGLER);
    server.expect(22018).reply(ranking(0, 3200));
    ASSERT_TRUE(screen.has("demonTowerSelectPage/claimBlock"));
    EXPECT_TRUE(screen.has("demonTowerGetBoxBtn")) << "the strip offers the claim";
    screen.shot("demontower-claim");

    player.tap("demonTowerSelectPage/claimBlock/preBox");
    server.expect(22019).reply(SCMD22019{.a_result = 2});
    EXPECT_TRUE(screen.shows("当前没有奖励可领取"));
    EXPECT_FALSE(screen.shows("恭喜您在诛魔阵")) << "a refused claim is not congratulated";
    // A refusal changes nothing on the server, so the page must not ask for the ranking again;
    // after a grant it must, or the claimed reward would stay on offer.
    server.expectNone(22018);

    server.push(22019, SCMD22019{.a_result = 1});
    EXPECT_TRUE(screen.shows("领取成功"));
    EXPECT_TRUE(screen.shows("恭喜您在诛魔阵（单人）排行上获得7名，获得了灵力奖励:3200，绑定铜奖励:78750"));
    server.expect(22018);
}

TEST(DemonTowerRewards, FollowTheRankTiers) {
    using namespace demonTower;
    // The ranks sit at tier edges, such as 20 and 21, where tier and box both drop from 5 to 4.
    // Copper also falls inside a tier: rank 2 gets 100000 and rank 5 gets 88000, 4000 less for
    // each place. Rank 0 is rewarded like rank 500.
    const std::tuple<int, int, int, int> kCases[] = {
        // rank, tier, box, bound copper
        {1, 7, 5, 150000},  {2, 6, 5, 100000}, {5, 6, 5, 88000}, {20, 5, 5, 62500}, {21, 4, 4, 60000},
        {150, 2, 2, 15345}, {500, 1, 1, 1030}, {0, 1, 1, 1030},  {600, 1, 1, -1970}};
    for (const auto& [rank, tier, box, copper] : kCases) {
        EXPECT_EQ(tierOfRank(rank == 0 ? 0 : rank), tier) << rank;
        EXPECT_EQ(boxOfRank(rank), box) << rank;
        EXPECT_EQ(rewardOfRank(rank, 40).copper, copper) << rank;
    }
    // Spirit power scales with the second argument, here 40. Rank 2 gets 40 × 6666 = 266640; rank
    // 5 is three places lower and loses 3 × 40 × 266 = 31920, which leaves 234720.
    EXPECT_EQ(rewardOfRank(2, 40).lingli, 40 * 6666);
    EXPECT_EQ(rewardOfRank(5, 40).lingli, (40 * 6666) - (3 * 40 * 266));
}

TEST_F(DemonTowerTest, TheMeritShopListsItsOwnGoodsAndRefreshesTheMeritAfterAPurchase) {
    bus().dispatchEvent(EventName::DEMONTOWER_SHOP, kMeritShop);
    // The handle is kept so that the goods can be answered late, after the merit and a foreign
    // list have arrived. The window may open only on the list whose a_shopSort is this shop's.
    const auto list = server.expect<CCMD15013>();
    EXPECT_EQ(list.a_shopSort, kMeritShop);
    EXPECT_EQ(list.b_shopType, 1);
    server.expect(43007).reply(SCMD43007{.a_total = 640});
    EXPECT_FALSE(screen.has("demonTowerShopWindow")) << "the merit alone opens nothing";
    server.push(15013, SCMD15013{.a_shopSort = 5, .c_shopGoods = {{.a_typeID = 20001}}});
    EXPECT_FALSE(screen.has("demonTowerShopWindow")) << "another shop's list";
    list.reply(
        SCMD15013{.a_shopSort = kMeritShop, .c_shopGoods = {{.a_typeID = 20005}, {.a_typeID = 20001}}});
    ASSERT_TRUE(screen.has("demonTowerShopWindow"));
    EXPECT_TRUE(screen.within("demonTowerShopWindow").shows("640"));
    screen.shot("demontower-shop");

    bus().dispatchEvent(EventName::DEMONTOWER_BUY, {.id = 20001, .total = 2});
    const auto order = server.expect<CCMD15020>();
    EXPECT_EQ(order.c_shopID, kMeritShop);
    EXPECT_EQ(order.b_num, 2);
    // Three purchase results follow: a failure in this shop, a success in another, and a success
    // in this one. Only the last may ask for the merit again with 43007.
    server.push(15020, SCMD15020{.a_result = 10, .d_shopID = kMeritShop});
    server.expectNone(43007);
    server.push(15020, SCMD15020{.a_result = 1, .d_shopID = 0});
    server.expectNone(43007);
    server.push(15020, SCMD15020{.a_result = 1, .d_shopID = kMeritShop});
    server.expect(43007);
}

/// Each row's price, however long, stands clear of its count control: 1200 for the fourth treasure book.
TEST_F(DemonTowerTest, AMeritPriceLiesClearOfTheCountControlOfItsRow) {
    ownRole().setLev(65);
    bus().dispatchEvent(EventName::DEMONTOWER_SHOP, kMeritShop);
    const auto list = server.expect<CCMD15013>();
    server.expect(43007).reply(SCMD43007{.a_total = 1500});
    list.reply(
        SCMD15013{.a_shopSort = kMeritShop, .c_shopGoods = {{.a_typeID = 23001}, {.a_typeID = 32041}}});
    ASSERT_TRUE(screen.has("demonTowerShopWindow"));
    screen.shot("demontower-shop-prices");
    // Rows are addressed by the goods' names. The short price 40 and the long 1200 are both
    // checked, because a longer text reaches further towards the minus button.
    for (const auto& [row, price] : {std::pair{"大还丹", "40"}, {"星芒击空·四重", "1200"}}) {
        SCOPED_TRACE(row);
        const Screen cell = screen.within(fmt::format("demonTowerShopWindow/{}", row));
        const auto shown = cell.findByText(price);
        // Exactly one match is demanded before front() is used: an empty result would make that
        // call invalid, and a second match could measure the wrong text.
        ASSERT_EQ(shown.size(), 1U);
        const Rect text = shown.front()->stageBounds();
        EXPECT_LT(text.right(), cell.get("minus")->stageBounds().x) << "the price runs under the minus";
    }
}

} // namespace
} // namespace korivan::test
