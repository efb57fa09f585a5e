/*
 * Plays the league's windows, battle HUD and pop-ups from the player's side against a scripted
 * server. A test raises an event or taps a control, checks the request with server.expect, pushes
 * a reply, lets settle() deliver it and reads the texts on screen; advance() moves the countdowns
 * by milliseconds. An expected request is used up, so a later expectNone speaks of newer ones, and
 * server.clear() forgets everything sent so far. The managers are singletons, which is why tests
 * that set a state by hand put it back to 0.
 */
#include "core/GameDispatcher.hpp"
#include "game/crossserver/SerGymkSingleManager.hpp"
#include "game/crossserver/ServerGymkController.hpp"
#include "game/crossserver/ServerGymkManager.hpp"
#include "game/crossserver/events.hpp"
#include "game/crossserver/records.hpp"
#include "game/crossserver/view/FightingView.hpp"
#include "game/shops/records.hpp"
#include "game/sync/fightRecords.hpp"
#include "harness/InWorld.hpp"
#include "ui/widgets/CustomButton.hpp"

#include <gmock/gmock.h>

namespace korivan::test {
namespace {

using testing::ElementsAre;

// Both scenes raise the shield, but only the battlefield brings up the battle HUD; moving back to
// the rest area removes it.
constexpr int kRestArea = 760;
constexpr int kBattleField = 750;

// A battle seen from the red side: the 45 of c_redScore returns as the HUD's score, and
// g_flagState 1 with h_flagName as the line naming the red flag holder. The tags in that name are
// there to prove that they reach the screen as typed.
SCMD45015 battleData() {
    SCMD45015 data{.a_redPlatform = "telmark",
                   .b_redServerName = 1,
                   .c_redScore = 45,
                   .d_bluePlatform = "pelto",
                   .e_blueServerName = 2,
                   .f_blueScore = 30,
                   .g_flagState = 1,
                   .h_flagName = "<b>林月如</b>",
                   .k_kill = 3,
                   .m_totalScore = 25,
                   .n_upperScore = 200};
    data.t_playerList = {{"慕容紫嫣", 2, 2, 10}, {"剑无痕", 1, 1, 40}, {"狂刀", 3, 1, 25}};
    return data;
}

class LeagueTest : public InWorld {
protected:
    // The object the client itself uses, so writing to it changes the game's behaviour at once.
    ServerGymkManager& league = ServerGymkManager::getInstance();

    // Settles after the dispatch, so a window that the event opens can be looked up as soon as
    // this returns.
    void raise(Event<> event) {
        bus().dispatchEvent(event);
        settle();
    }
    void enterLeagueScene(int scene) {
        enterScene(scene, {10, 15});
        settle();
    }
    // Answers the seven requests in the order in which the window sends them. It does not settle,
    // so the caller must do that before reading the screen. The values differ enough to tell the
    // tabs apart: platform "KVB" with server 4, for one, occurs only in the 45001 reply.
    void answerMainWindow() {
        server.push(45001,
                    SCMD45001{.a_newPeriod = 3,
                              .b_period = 3,
                              .c_groupList = {{1, {{"telmark", 1, 2, 1, 0, 7}, {"KVB", 4, 0, 1, 2, 1}}}}});
        server.push(45010, SCMD45010{{{1, {{"telmark", 1}, {"pelto", 2}, {"cadrelo", 3}}}}});
        server.push(45011,
                    SCMD45011{{{1, {{1, "telmark", 1, "pelto", 2, 1}, {2, "pelto", 2, "cadrelo", 3, 0}}}}});
        server.push(45012, SCMD45012{{{1, {{"pelto", 2, 2, 0, 1, 6}}}}});
        // Phase 1 with round 3, which the status line turns into "第3轮".
        server.push(45013, SCMD45013{1, 3});
        server.push(45007, SCMD45007{{{"剑无痕", 62, 1, 2, 52000}, {"慕容紫嫣", 59, 2, 3, 47900}}});
        server.push(45025, SCMD45025{120});
    }
};

TEST_F(LeagueTest, TheWindowAsksForItsSevenListsAtEveryOpeningAndShowsThem) {
    raise(GymkEvent::OPEN_SERVERGYMK_VIEW);
    ASSERT_TRUE(screen.has("serverGymkView"));
    // Pins the order as well as the number of requests: an eighth or a swapped pair would fail.
    EXPECT_THAT(server.commands(), ElementsAre(45001, 45010, 45011, 45012, 45013, 45007, 45025));
    EXPECT_EQ(server.expect<CCMD45001>().a_period, 0);
    // Drops the first opening's requests, so the same check at the end sees those of the second
    // opening alone.
    server.clear();
    // The prestige reads 0 until the 45025 reply brings the 120.
    EXPECT_EQ(screen.textOf("serverGymkView/prestige"), "0");
    answerMainWindow();
    settle();
    EXPECT_TRUE(screen.within("serverGymkView/checkTeamPanel").shows("剑无痕"));
    EXPECT_TRUE(screen.within("serverGymkView/checkTeamPanel").shows("52000"));
    EXPECT_EQ(screen.textOf("serverGymkView/prestige"), "120");
    screen.shot("league-signup");

    player.tap(byText("活动介绍"));
    screen.shot("league-rules");
    player.tap(byText("比赛信息"));
    EXPECT_EQ(screen.textOf("serverGymkView/status"), "第3轮");
    // A platform code passes through the name table and gets its server number: "pelto" with 2
    // becomes "Peltor 2服".
    EXPECT_TRUE(screen.within("serverGymkView/macthTeamPanel").shows("Peltor 2服"));
    screen.shot("league-teams");
    player.tap(byText("对阵表"));
    EXPECT_TRUE(screen.within("serverGymkView/againstPanel").shows("红方胜"));
    // Follows a filled list on purpose: the rows already shown must stay.
    server.push(45011, SCMD45011{});
    settle();
    EXPECT_TRUE(screen.within("serverGymkView/againstPanel").shows("红方胜"))
        << "an empty list changes nothing";
    screen.shot("league-against");
    player.tap(byText("积分榜"));
    EXPECT_TRUE(screen.within("serverGymkView/integralPanel").shows("Peltor 2服"));
    screen.shot("league-scores");
    player.tap(byText("排行"));
    EXPECT_TRUE(screen.within("serverGymkView/gymkRankView").shows("新马 4服"));
    screen.shot("league-ranking");

    player.tap("serverGymkView/closeBtn");
    // The ranking tab was the last one chosen, so the window comes back on it, yet still asks for
    // all seven lists again.
    raise(GymkEvent::OPEN_SERVERGYMK_VIEW);
    EXPECT_TRUE(screen.within("serverGymkView/gymkRankView").shows("新马 4服")) << "the tab is kept";
    EXPECT_THAT(server.commands(), ElementsAre(45001, 45010, 45011, 45012, 45013, 45007, 45025));
}

TEST_F(LeagueTest, TheStatusLineNamesTheLeaguePhase) {
    raise(GymkEvent::OPEN_SERVERGYMK_VIEW);
    player.tap(byText("比赛信息"));
    // Without any 45013 reply the line reads the same as for phase 2.
    EXPECT_EQ(screen.textOf("serverGymkView/status"), "比赛结束");
    // The round is pushed as 2 each time but only phase 1 prints it. An unknown phase such as 7
    // leaves the line empty.
    const std::pair<int, const char*> kLines[] = {{0, "报名"}, {1, "第2轮"}, {2, "比赛结束"}, {7, ""}};
    for (const auto& [result, text] : kLines) {
        server.push(45013, SCMD45013{static_cast<Int8>(result), 2});
        settle();
        EXPECT_EQ(screen.textOf("serverGymkView/status"), text) << result;
    }
}

TEST_F(LeagueTest, SigningUpCancellingAndEnteringGoThroughTheWindowsButtons) {
    raise(GymkEvent::OPEN_SERVERGYMK_VIEW);
    // The opening itself asked for 45007; without this the check for the refreshed list below
    // would pass on that old request.
    server.clear();
    player.tap("serverGymkView/index1");
    settle();
    ASSERT_TRUE(screen.has("serverGymkRegist"));
    screen.shot("league-regist");
    // The dialog closes as soon as the request is sent and does not wait for the reply.
    player.tap("serverGymkRegist/regist");
    server.expect(45002);
    EXPECT_FALSE(screen.has("serverGymkRegist"));
    // Result 1 shows the number of players signed up, here 8, and makes the client fetch the 45007
    // list again.
    server.push(45002, SCMD45002{.a_result = 1, .b_registNum = 8});
    settle();
    server.expect(45007);
    EXPECT_TRUE(screen.shows("目前已报名人数：8"));
    player.tapText("确定");

    // Cancelling is final, so it needs a confirmation: declining sends nothing, and the button has
    // to be tapped again to reach the confirming answer.
    player.tap("serverGymkView/index7");
    player.tapText("取消");
    server.expectNone(45023);
    player.tap("serverGymkView/index7");
    EXPECT_TRUE(screen.shows("您确定要取消报名吗？取消之后将不能再次报名。"));
    player.tapText("确定");
    server.expect(45023);

    // Entering asks nothing and sends at once. The waiting notice stays up until a reply comes,
    // and a refusal has to take it down as well.
    player.tap("serverGymkView/index5");
    server.expect(45008);
    EXPECT_TRUE(screen.shows("正在进入Korivan大会"));
    server.push(45008, SCMD45008{.a_result = 4});
    settle();
    EXPECT_FALSE(screen.shows("正在进入Korivan大会"));
    EXPECT_TRUE(screen.shows("现在不是Korivan大会比赛开放时间，不能进入"));
    EXPECT_TRUE(league.isInitOnce) << "a refusal moves nothing";
    EXPECT_TRUE(screen.has("serverGymkView"));
}

TEST_F(LeagueTest, ResultCodesShowTheirTexts) {
    const std::tuple<int, int, const char*> kTexts[] = {
        {45002, 3, "玩家等级低于50级！"},   {45002, 8, "成功更新战斗力！"},
        {45017, 4, "该轮药品已经领取！"},   {45023, 3, "报名已截止，不能取消！"},
        {45024, 3, "不能在该区域提交战旗"}, {45026, 3, "积分不足"}};
    for (const auto& [command, code, text] : kTexts) {
        // Every reply has its own record type, so the command must pick the type to push; the
        // table's last command, 45026, takes the default branch.
        switch (command) {
        case 45002: server.push(command, SCMD45002{.a_result = static_cast<Int16>(code)}); break;
        case 45017: server.push(command, SCMD45017{static_cast<Int16>(code)}); break;
        case 45023: server.push(command, SCMD45023{static_cast<Int16>(code)}); break;
        case 45024: server.push(command, SCMD45024{static_cast<Int16>(code)}); break;
        default: server.push(command, SCMD45026{.a_result = static_cast<Int16>(code)}); break;
        }
        settle();
        EXPECT_TRUE(screen.shows(text)) << command << " " << code;
    }
    // A successful exchange also asks for the points again through 45025, beyond showing its text.
    server.push(45026, SCMD45026{.a_result = 1});
    settle();
    EXPECT_TRUE(screen.shows("兑换成功"));
    server.expect(45025);
}

TEST_F(LeagueTest, TheEntranceIconCountsThePhaseDownAndAsksForTheNext) {
    // The countdown traced: 61 seconds show 01:00 after one second and 00:00 after sixty more.
    // Zero is still displayed for a full second, and only the tick after it asks for the next
    // phase.
    server.push(45014, SCMD45014{.a_result = 3, .b_round = 2, .c_time = 61});
    settle();
    ASSERT_TRUE(screen.has("serverGymkEntrance"));
    advance(1000);
    EXPECT_EQ(screen.textOf("serverGymkEntrance/time"), "01:00\n第二轮");
    advance(60000);
    EXPECT_EQ(screen.textOf("serverGymkEntrance/time"), "00:00\n第二轮");
    server.expectNone(45014);
    advance(1000);
    server.expect(45014);
    screen.shot("league-entrance");

    // A phase 0 in the middle of a countdown: the icon becomes a button, clean of the passed phase.
    server.push(45014, SCMD45014{.a_result = 1, .c_time = 30});
    settle();
    advance(1000);
    server.push(45014, SCMD45014{.a_result = 0});
    settle();
    EXPECT_EQ(screen.textOf("serverGymkEntrance/time"), "Korivan大会");
    // One of the 30 seconds had passed when phase 0 arrived, so 31 more go beyond the point where
    // the old countdown would have asked for 45014. Neither a changed text nor a request may
    // appear.
    advance(31'000);
    EXPECT_EQ(screen.textOf("serverGymkEntrance/time"), "Korivan大会");
    server.expectNone(45014);
    player.tap("serverGymkEntrance");
    settle();
    EXPECT_TRUE(screen.has("serverGymkView")) << "outside a countdown the icon opens the window";

    // A round past the numeral table names no round, and the countdown still runs.
    for (const int round : {0, 109, -32768}) {
        // The three rounds cover zero, a number that is too high and the lowest Int16. The numeral
        // is left out between "第" and "轮", and the 5 seconds still become 00:04 after one.
        server.push(45014, SCMD45014{.a_result = 3, .b_round = static_cast<Int16>(round), .c_time = 5});
        settle();
        advance(1000);
        EXPECT_EQ(screen.textOf("serverGymkEntrance/time"), "00:04\n第轮") << round;
    }

    // Phase 4 takes the icon away altogether.
    server.push(45014, SCMD45014{.a_result = 4});
    settle();
    EXPECT_FALSE(screen.has("serverGymkEntrance"));
}

TEST_F(LeagueTest, TheLastPhaseOffersOneWayHome) {
    server.push(45014, SCMD45014{.a_result = 5});
    settle();
    EXPECT_TRUE(screen.shows("本届Korivan大会的全部场次的赛事已经结束，是否返回原服？"));
    player.tapText("是");
    server.expect(45022);
    // The question may appear again, but the way home is requested once: neither a second yes nor
    // LEAVE_ASSEMBLY sends another 45022 while the championship state is 0.
    server.push(45014, SCMD45014{.a_result = 5});
    settle();
    player.tapText("是");
    server.expectNone(45022);
    bus().dispatchEvent(GymkEvent::LEAVE_ASSEMBLY);
    server.expectNone(45022);
    SerGymkSingleManager::getInstance().state = 1;
    bus().dispatchEvent(GymkEvent::LEAVE_ASSEMBLY);
    bus().dispatchEvent(GymkEvent::LEAVE_ASSEMBLY);
    EXPECT_EQ(server.count(45022), 2) << "inside the championship every request goes out";
    // The manager outlives this test, and a state of 1 would change how others behave.
    SerGymkSingleManager::getInstance().state = 0;
}

TEST_F(LeagueTest, TheLeagueScenesShieldTheGameAndCarryTheBattleHud) {
    int entries = 0;
    int leaves = 0;
    bus().addEventListener(GymkEvent::ENTER_SERGYMK, this, [&entries] { ++entries; });
    bus().addEventListener(GymkEvent::LEAVE_SERGYMK, this, [&leaves] { ++leaves; });
    enterLeagueScene(kRestArea);
    EXPECT_EQ(league.state, ServerGymkManager::kInLeague);
    EXPECT_TRUE(league.shielded());
    // Checks for a subset, since entering a scene may send other commands too and their order does
    // not matter here.
    EXPECT_THAT(server.commands(), testing::IsSupersetOf({45015, 45014}));
    server.clear();

    raise(GymkEvent::OPEN_SERVERGYMK_VIEW);
    // The entry button is of no use to a player already in the league, so it is disabled there.
    EXPECT_FALSE(screen.find<CustomButton>("serverGymkView/index5")->enabled());
    enterLeagueScene(kBattleField);
    EXPECT_FALSE(screen.has("serverGymkView")) << "the battle closes the window";
    ASSERT_TRUE(screen.has("fightingView"));
    server.clear();
    server.push(45015, battleData());
    settle();
    EXPECT_TRUE(screen.within("fightingView").shows("积分：45"));
    EXPECT_TRUE(screen.shows("红方<b>林月如</b>持有")) << "a name is text, not markup";
    screen.shot("league-hud");
    player.tap("fightingView/submitFlag");
    server.expect(45024);
    player.tap(byText("当前排名"));
    EXPECT_TRUE(screen.within("fightingView").shows("慕容紫嫣"));
    screen.shot("league-hud-ranking");
    // Hiding the HUD leaves a small control behind, the only thing tapped here to make the view
    // visible again.
    player.tap("fightingView/hideFighting");
    EXPECT_TRUE(screen.has("fightingRestore"));
    player.tap("fightingRestore");
    EXPECT_TRUE(screen.find<FightingView>("fightingView")->visible());

    // Going from the battlefield to the rest area removes the HUD but stays inside the league, so
    // no leaving is announced.
    enterLeagueScene(kRestArea);
    EXPECT_FALSE(screen.has("fightingView"));
    EXPECT_EQ(leaves, 0);
    server.clear();
    enterScene(101, {12, 22});
    settle();
    EXPECT_EQ(leaves, 1);
    // Rest area, battlefield and rest area again: each arrival counts, although the player left
    // only once.
    EXPECT_EQ(entries, 3);
    EXPECT_EQ(league.state, ServerGymkManager::kLeftLeague);
    EXPECT_FALSE(league.shielded());
    EXPECT_EQ(server.count(45014), 1);
    EXPECT_EQ(server.count(13014), 1);
    enterLeagueScene(kRestArea);
    // Has to come after the entry, which can itself ask for the phase as the first one did; what
    // is left to count belongs to the way out.
    server.clear();
    enterScene(101, {12, 22});
    settle();
    EXPECT_EQ(server.count(45014), 0) << "the phase is asked on the first way out only";
}

TEST_F(LeagueTest, TheRelivePopUpRevivesByItselfAfterTheSafeCountdown) {
    enterLeagueScene(kBattleField);
    server.clear();
    raise(GymkEvent::RELIVE);
    ASSERT_TRUE(screen.has("serverGymkRelive"));
    EXPECT_TRUE(screen.shows("安全复活(5)"));
    screen.shot("league-relive");
    // Two of the five seconds pass, so reviving now leaves 3 in reLiveTime. The next pop-up starts
    // from that 3 rather than from 5.
    advance(2000);
    player.tap("serverGymkRelive/reviveNow");
    EXPECT_EQ(server.expect<CCMD20004>().a_type, 7);
    EXPECT_FALSE(screen.has("serverGymkRelive"));
    EXPECT_EQ(league.reLiveTime, 3);

    raise(GymkEvent::RELIVE);
    EXPECT_TRUE(screen.shows("安全复活(3)"));
    // The remaining three seconds run out, and the pop-up sends the same type 7 by itself, exactly
    // once. A countdown that ran to its end sets reLiveTime back to 5.
    advance(3000);
    EXPECT_EQ(server.expect<CCMD20004>().a_type, 7);
    server.expectNone(20004);
    EXPECT_FALSE(screen.has("serverGymkRelive"));
    EXPECT_EQ(league.reLiveTime, 5);
}

TEST_F(LeagueTest, TheRoundResultCountsDownTheWayBackAndShowsTheOtherMatches) {
    enterLeagueScene(kBattleField);
    server.clear();
    // Red wins with a_color 1, so the victory text is looked for in the red half; each side brings
    // its own player list.
    server.push(45018, SCMD45018{.a_color = 1,
                                 .b_redScore = 85,
                                 .c_redKill = 9,
                                 .d_redPlayerList = {{"剑无痕", 1, 4, 1, 30}},
                                 .e_blueScore = 60,
                                 .f_blueKill = 7,
                                 .g_bluePlayerList = {{"慕容紫嫣", 2, 5, 0, 45}}});
    settle();
    ASSERT_TRUE(screen.has("resultView"));
    EXPECT_TRUE(screen.within("resultView/resultRed").shows("胜利"));
    EXPECT_TRUE(screen.within("resultView/resultBlue").shows("慕容紫嫣"));
    EXPECT_TRUE(screen.shows("回到休息区(30)"));
    advance(2000);
    EXPECT_TRUE(screen.shows("回到休息区(29)"));
    screen.shot("league-result");
    // After 42 seconds in all the text rests at 1 and 45020 has not been sent. The countdown does
    // not take the player back by itself; the button below does.
    advance(40000);
    EXPECT_TRUE(screen.shows("回到休息区(1)"));
    server.expectNone(45020);

    player.tap("resultView/otherScreens");
    settle();
    // A second tap before any reply sends a second request, hence the count of two.
    player.tap("resultView/otherScreens");
    EXPECT_EQ(server.count(45019), 2);
    server.push(45019, SCMD45019{{{"cadrelo", 3, 70, "KVB", 4, 60}}});
    settle();
    EXPECT_TRUE(screen.within("otherScreenView").shows("70 : 60"));
    screen.shot("league-others");
    player.tap("otherScreenView/closeOthers");
    player.tap("resultView/backToRest");
    server.expect(45020);
    EXPECT_FALSE(screen.has("resultView"));
}

TEST_F(LeagueTest, TheDrugSupplierCountsOnlyTheMallListsItAskedFor) {
    raise(GymkEvent::OPEN_PHARMACY_VIEW);
    const auto first = server.expect<CCMD15013>();
    EXPECT_EQ(first.a_shopSort, 1);
    EXPECT_EQ(first.b_shopType, 4);
    // A mall list of another sort and type, as a different shop might receive. It must not be
    // taken for the awaited answer, which would send the request for type 2 too early.
    server.push(15013, SCMD15013{.a_shopSort = 20117, .b_shopType = 1});
    settle();
    server.expectNone(15013);
    // The list that was asked for, sort 1 and type 4. The requests form a chain: only this answer
    // triggers the one for type 2.
    server.push(15013,
                SCMD15013{.a_shopSort = 1, .b_shopType = 4, .c_shopGoods = {{31022, 0, 0}, {28201, 0, 0}}});
    settle();
    const auto second = server.expect<CCMD15013>();
    EXPECT_EQ(second.b_shopType, 2);
    server.push(15013, SCMD15013{.a_shopSort = 1, .b_shopType = 2, .c_shopGoods = {{24000, 0, 0}}});
    settle();
    EXPECT_TRUE(screen.within("pharmacyView").shows("胭脂"));
    EXPECT_FALSE(screen.within("pharmacyView").shows("大会回灵药")) << "the drugs are for the league only";
    player.tap("pharmacyView/closeBtn");
    // Set by hand instead of entering a scene. No list is pushed after the reopening, so the drugs
    // now shown come from what the first opening received.
    league.state = ServerGymkManager::kInLeague;
    raise(GymkEvent::OPEN_PHARMACY_VIEW);
    EXPECT_TRUE(screen.within("pharmacyView").shows("大会回灵药"));
    screen.shot("league-pharmacy");
    league.state = 0;
}

TEST_F(LeagueTest, ThePrestigeShopShowsThePointsAndExchangesItems) {
    raise(GymkEvent::SHOP_VIEW);
    ASSERT_TRUE(screen.has("prestigeShopView"));
    // Opening the shop asks for the points; it shows 0 until the reply arrives.
    server.expect(45025);
    EXPECT_EQ(screen.textOf("prestigeShopView/prestige"), "0");
    server.push(45025, SCMD45025{120});
    settle();
    EXPECT_EQ(screen.textOf("prestigeShopView/prestige"), "120");
    screen.shot("league-prestige");
    // The button's name ends in the item id that the order must carry. Nothing is expected from
    // the server until the confirmation, which orders a single piece.
    player.tap("prestigeShopView/exchange21100");
    player.tapText("确定");
    const auto order = server.expect<CCMD45026>();
    EXPECT_EQ(order.a_id, 21100);
    EXPECT_EQ(order.b_num, 1);
    // The shop is still open after the exchange, so the event that opened it now closes it.
    raise(GymkEvent::SHOP_VIEW);
    EXPECT_FALSE(screen.has("prestigeShopView")) << "the NPC's option toggles the shop";
}

} // namespace
} // namespace korivan::test
