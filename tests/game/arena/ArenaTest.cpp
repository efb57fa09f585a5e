/*
 * Plays the arena through its windows against a simulated server: lobby, challenge, duel, result,
 * rules, ranking and gift. A test taps or pushes a numbered message, checks the request that goes
 * out, replies, and reads the texts on screen. ArenaManager's state links the stages, running from
 * the lobby through the fight to either leaving or returning to the lobby, and it decides how the
 * next message is shown. Countdowns move only when the test advances the clock, so the order of
 * pushes, taps and advances matters.
 */
#include "base/number.hpp"
#include "base/text.hpp"
#include "core/GameDispatcher.hpp"
#include "display/Stage.hpp"
#include "display/text/TextField.hpp"
#include "game/arena/ArenaController.hpp"
#include "game/arena/ArenaManager.hpp"
#include "game/arena/BattleCommonValueBar.hpp"
#include "game/arena/events.hpp"
#include "game/arena/records.hpp"
#include "game/arena/view/ArenaChallengerItem.hpp"
#include "game/arena/view/ArenaChallengersView.hpp"
#include "game/hud/ActivityIcon.hpp"
#include "game/map/SceneManager.hpp"
#include "game/quests/TaskController.hpp"
#include "game/rankings/events.hpp"
#include "game/role/RoleManager.hpp"
#include "game/role/events.hpp"
#include "game/role/ownRole.hpp"
#include "game/sync/fightRecords.hpp"
#include "harness/Heard.hpp"
#include "harness/InWorld.hpp"
#include "harness/sceneActors.hpp"
#include "ui/LayerManager.hpp"

#include <gmock/gmock.h>

#include <stdexcept>

namespace korivan::test {
namespace {

constexpr int kArena = 970;
constexpr int kOpponent = 2002;

// Builds the reply to 49001 for the own player 1001 at rank 7. The names array holds five entries,
// so challengers must not exceed 5. Entry 2, for example, gets id 2002, level 42, tribe 3, sex 1,
// fighting 8000, rank 4 and career 3.
SCMD49001 lobbyData(int challengers = 5) {
    SCMD49001 data{.a_playerId = 1001,
                   .b_playerRanking = 7,
                   .c_playerWinningStreakNum = 3,
                   .d_playerCDTime = 0,
                   .e1_playerRemainerTime = 6,
                   .e2_playerClickIncreaseNum = 1,
                   .f_playerGetGiftTime = 2,
                   .g_autoFighting = 1};
    const char* const kNames[] = {"赵灵儿", "林月如", "阿奴", "李逍遥", "酒剑仙"};
    for (int index = 0; index < challengers; ++index) {
        data.h_challengerInfoList.push_back({.a_challengerId = 2000 + index,
                                             .b_challengerName = kNames[index],
                                             .c_challengerLevel = 40 + index,
                                             .d_challengerTribe = 1 + index % 3,
                                             .e_challengerSex = 1 + index % 2,
                                             .f_challengerFighting = 9000 - 500 * index,
                                             .g_challengerRanking = 6 - index,
                                             .h_challengerCareer = 1 + index});
    }
    return data;
}

class ArenaTest : public InWorld {
protected:
    ArenaManager& arena = ArenaManager::getInstance();

    // The tap sends the request and the window needs the reply, so the reply has to come before
    // settle(). Tests pass their own data to change the standing before the lobby is built.
    void openLobby(const SCMD49001& data = lobbyData()) {
        player.tap("ArenaEntranceIcon");
        server.expect(49001).reply(data);
        settle();
    }
    std::string lobby(std::string_view part) { return screen.textOf(fmt::format("arenaLobby/{}", part)); }

    // Only changes the scene. The fight has not begun at this point, and the input mask stays up
    // until startDuel().
    void enterArena() {
        enterScene(kArena, {6, 13});
        settle();
    }
    // Sends the opponent's data first and then the two phase messages. The second starts the fight
    // with 99 seconds on the clock, and the tests read the bar after that.
    void startDuel() {
        server.push(49009, SCMD49009{.a_challengerId = kOpponent,
                                     .b_challengerName = "赵灵儿",
                                     .c_challengerLevel = 31,
                                     .d_challengerSex = 2,
                                     .e_challengerCareer = 2,
                                     .f_challengerHPMax = 900,
                                     .g_challengerMPMax = 400});
        server.push(49010, SCMD49010{.a_type = 2, .b_time = 0});
        server.push(49010, SCMD49010{.a_type = 3, .b_time = 99});
        settle();
    }
    BattleCommonValueBar& bar() { return ArenaController::getInstance().fightingView(); }
};

TEST_F(ArenaTest, TheIconOpensTheLobbyWithTheOwnStandingCardsAndReports) {
    openLobby();
    ASSERT_TRUE(screen.has("arenaLobby"));
    EXPECT_EQ(arena.state, ArenaGameState::ENTRANCE_ARENA_XMB);
    EXPECT_FALSE(LayerManager::uiLayer()->visible()) << "the HUD gives way to the lobby";
    EXPECT_EQ(lobby("_name"), ownRole().name());
    EXPECT_EQ(lobby("_winningstreak"), "连胜： 3");
    EXPECT_EQ(lobby("__challengeTimeTxt"), "挑战次数：6");
    EXPECT_EQ(lobby("__countTimeTxt"), "下次结算时间：2秒");
    // The default data has a cool-down of 0, which leaves out both the text and its button rather
    // than showing a zero.
    EXPECT_FALSE(screen.has("arenaLobby/__CDTimeTxt")) << "no cool-down, no clear button";
    EXPECT_FALSE(screen.has("arenaLobby/clearButton"));
    EXPECT_TRUE(screen.within("arenaLobby/_myRankingRewardTxt").shows("竞技精英礼包"));
    EXPECT_EQ(screen.textOf("arenaLobby/card0/name"), "赵灵儿");
    EXPECT_EQ(screen.textOf("arenaLobby/card4/name"), "酒剑仙");
    EXPECT_GT(screen.get("arenaLobby/card0")->x(), screen.get("arenaLobby/card4")->x())
        << "the first at the right";

    std::vector<SCMD49005Node> reports;
    // Seven reports are more than the list holds. Numbering from 0, the fourth line is 对手3, so 对手4
    // is the first that must be missing.
    for (int index = 0; index < 7; ++index) {
        reports.push_back({.c_name = fmt::format("对手{}", index),
                           .d_challengerRelation = 1,
                           .e_result = 1,
                           .f_ranking = 5,
                           .g_playerId = 3000 + index});
    }
    server.push(49005, SCMD49005{.a_reports = reports});
    EXPECT_TRUE(screen.within("arenaLobby/reports").shows("[对手3]"));
    EXPECT_FALSE(screen.within("arenaLobby/reports").shows("[对手4]")) << "four lines at most";
    advance(1000);
    advance(1000);
    // The countdown starts at 2. After two seconds the time is blank, and only the third tick
    // turns it into the note that the gift can be claimed.
    EXPECT_EQ(lobby("__countTimeTxt"), "下次结算时间：");
    advance(1000);
    EXPECT_EQ(lobby("__countTimeTxt"), "下次结算时间：可领取");
    screen.shot("arena-lobby");

    // The listener has to exist before the tap, since it hears only what is sent from then on. The
    // link belongs to 对手2, whose id is 3000 + 2.
    const Heard viewing(bus(), EventName::SHOW_OTHER_PLAYER);
    player.tapLink("1|3002");
    ASSERT_EQ(viewing.count(), 1);
    EXPECT_EQ(viewing.last(), 3002);

    player.tap("arenaLobby/autoFight");
    EXPECT_EQ(server.expect<CCMD49002>().a_isAutoFight, 0) << "the box was ticked by the reply";
    // Closing tells the server with 49012, gives the HUD back and resets the state. Leaving one of
    // these out would keep the player half inside the arena.
    player.tap("arenaLobby/close");
    server.expect(49012);
    EXPECT_FALSE(screen.has("arenaLobby"));
    EXPECT_TRUE(LayerManager::uiLayer()->visible());
    EXPECT_EQ(arena.state, ArenaGameState::EXIT_ARENA);
    EXPECT_THAT([] { make<ArenaController>(); },
                testing::ThrowsMessage<std::logic_error>(testing::StrEq("非法创建实例")))
        << "there is one, reached by getInstance()";
}

TEST_F(ArenaTest, AFewChallengersHideTheOtherCardsAndTheGuideEndsAtMoreRanks) {
    // The guide flag lives in a shared controller and is set before the lobby opens. Tapping the
    // ranks button both opens the ranks and ends the guide.
    TaskController::getInstance().isArenaMoreRanksGuide = true;
    openLobby(lobbyData(3));
    EXPECT_TRUE(screen.has("arenaLobby/card2/name"));
    EXPECT_FALSE(screen.has("arenaLobby/card3"));
    const Heard ranks(bus(), EventName::SHOW_UI_RANK);
    player.tap("arenaLobby/btn_moreRanks");
    EXPECT_EQ(ranks.count(), 1);
    EXPECT_FALSE(TaskController::getInstance().isArenaMoreRanksGuide);
}

TEST_F(ArenaTest, BackFromADuelTheCardsTurnOverOneByOneFromTheRight) {
    // This state makes the next 49001 open the lobby by itself, with no tap on the icon, and lets
    // the cards turn over instead of showing at once.
    arena.state = ArenaGameState::EXIT_FROM_BATTLE;
    server.push(49001, lobbyData(2));
    const auto cards = screen.get<ArenaChallengersView>("arenaLobby/challengers");
    // Taps are off while the turning starts, so a card can't be challenged before its face is
    // known.
    EXPECT_FALSE(cards->mouseEnable());
    EXPECT_FALSE(cards->card(0)->visible());
    advance(450);
    EXPECT_TRUE(cards->card(0)->visible()) << "flat after its turn, then showing its challenger";
    EXPECT_FALSE(cards->card(1)->visible());
    EXPECT_FALSE(cards->mouseEnable());
    // Taken together, 450 ms is too early for taps and 550 ms is late enough, which puts the fifth
    // tick in between.
    advance(100);
    EXPECT_TRUE(cards->mouseEnable()) << "taps come back at the fifth tick";
    advance(800);
    EXPECT_TRUE(cards->card(1)->visible());
    EXPECT_FALSE(cards->card(2)->visible()) << "two challengers leave three cards hidden";
    // Turning squeezes a card vertically. Even the last, unused card must end at full scale, or it
    // would be flat when a later reply fills it.
    EXPECT_DOUBLE_EQ(cards->card(4)->scaleY(), 1);
    EXPECT_EQ(screen.textOf("arenaLobby/card1/name"), "林月如");
}

TEST_F(ArenaTest, AChallengeDuringTheCoolDownWithoutChallengesBuysBothFirst) {
    SCMD49001 data = lobbyData();
    // The cool-down blocks the challenge first and the missing attempt second, so the tap below
    // leads to two questions in this order. 121 seconds are shown as 2 minutes and 1 second.
    data.d_playerCDTime = 121;
    data.e1_playerRemainerTime = 0;
    data.e2_playerClickIncreaseNum = 3;
    openLobby(data);
    EXPECT_TRUE(screen.within("arenaLobby/__CDTimeTxt").shows("冷却时间：2分1秒"));
    // The chosen card has id 2001. It is remembered through both purchases, and the challenge is
    // sent only when the second one succeeds.
    player.tap("arenaLobby/card1");
    EXPECT_TRUE(screen.shows("您确定花3元宝清零冷却时间吗？"));
    player.tapText("是");
    EXPECT_EQ(server.expect<CCMD49004>().a_type, 1);
    // Success of type 1 removes the cool-down and leads straight to the next obstacle without
    // another tap on the card.
    server.push(49004, SCMD49004{.a_type = 1, .b_result = 1, .c_time = 0});
    EXPECT_TRUE(screen.shows("您确定花8元宝增加一次挑战机会吗？"));
    player.tapText("是");
    EXPECT_EQ(server.expect<CCMD49004>().a_type, 2);
    // For type 2 the c_time field holds the remaining attempts, not a time, which is why the lobby
    // then shows one.
    server.push(49004, SCMD49004{.a_type = 2, .b_result = 1, .c_time = 1, .d_hasClickNum = 4});
    EXPECT_EQ(server.expect<CCMD49007>().a_challengerId, 2001);
    EXPECT_EQ(lobby("__challengeTimeTxt"), "挑战次数：1");

    // A result other than 1 must leave the data alone, so the 9 in this message is not taken over
    // as the number of attempts.
    server.push(49004, SCMD49004{.a_type = 2, .b_result = 2, .c_time = 9});
    EXPECT_EQ(arena.myGameInfo.remainderTime, 1) << "too few ingots change nothing";
    // Two more seconds make sure that a countdown left over from the old cool-down doesn't bring
    // the clear button back.
    advance(1000);
    advance(1000);
    EXPECT_FALSE(screen.has("arenaLobby/clearButton"));
    // Buying from the lobby's own button must leave choseChallenger empty, or a successful
    // purchase would also challenge the card picked earlier.
    player.tap("arenaLobby/addButton");
    EXPECT_FALSE(arena.choseChallenger.has_value()) << "the lobby's own purchase carries no challenge";
}

TEST_F(ArenaTest, RefusalsToastAndOtherCodesBringTheChallengePrompt) {
    // Code 15 only explains itself in a toast. Codes 6 and 1 below carry a challenger's id and
    // name and bring up the prompt instead.
    server.push(49007, SCMD49007{.a_result = 15});
    EXPECT_TRUE(screen.shows("打坐不能进入竞技场"));
    EXPECT_FALSE(screen.has("arenaChallengePrompt"));
    server.push(49007, SCMD49007{.a_result = 6, .b_challengerId = 2005, .c_challengerName = "<i>李逍遥</i>"});
    ASSERT_TRUE(screen.has("arenaChallengePrompt"));
    EXPECT_TRUE(screen.within("arenaChallengePrompt").shows("玩家【<i>李逍遥</i>】在竞技场中挑战您，"));
    EXPECT_TRUE(screen.within("arenaChallengePrompt").shows("（10秒后将默认选择自动战斗）"));
    screen.shot("arena-challenge-prompt");
    // The first tick still shows 10, so the prompt reads 1 after ten seconds and answers after
    // eleven. expectNone just before the last tick proves that it does not answer early.
    advance(1000);
    EXPECT_TRUE(screen.within("arenaChallengePrompt").shows("（10秒后"));
    advance(9000);
    EXPECT_TRUE(screen.within("arenaChallengePrompt").shows("（1秒后"));
    server.expectNone(49008);
    advance(1000);
    const auto answer = server.expect<CCMD49008>();
    // Type 2 is the automatic fight chosen on time-out, and type 1 further down is fighting in
    // person. The answer returns the challenger's id from the prompt.
    EXPECT_EQ(answer.a_type, 2);
    EXPECT_EQ(answer.b_challengerId, 2005);
    EXPECT_FALSE(screen.has("arenaChallengePrompt"));

    server.push(49007, SCMD49007{.a_result = 1, .b_challengerId = 2006, .c_challengerName = "阿奴"});
    player.tap("arenaChallengePrompt/inPerson");
    EXPECT_EQ(server.expect<CCMD49008>().a_type, 1);
    // Longer than the whole countdown, so a timer still running after the tap would send a second
    // answer here.
    advance(12000);
    server.expectNone(49008);
    server.push(49008, SCMD49008{.a_result = 3});
    EXPECT_TRUE(screen.shows("竞技已经开始"));
}

TEST_F(ArenaTest, ADuelIsFoughtUnderTheBarAndEndsInTheResultWindow) {
    openLobby();
    player.tap("arenaLobby/card0");
    EXPECT_EQ(server.expect<CCMD49007>().a_challengerId, 2000);
    // Set before the scene is entered so that the opponent is there on arrival; the lookups by
    // kOpponent further down need that record.
    contents.b_playerList = {playerAt(kOpponent, {16, 13}, "赵灵儿")};
    enterArena();
    // Entering the arena scene starts the fighting state, closes the lobby and returns the HUD.
    // The mask holds back input until the fight begins.
    EXPECT_EQ(arena.state, ArenaGameState::ENTRANCE_FIGHTING);
    EXPECT_FALSE(screen.has("arenaLobby"));
    EXPECT_TRUE(LayerManager::uiLayer()->visible());
    EXPECT_TRUE(screen.has("arenaInputMask"));
    EXPECT_TRUE(screen.has("duelBar"));
    EXPECT_TRUE(screen.has("battle_ExitIcon"));

    startDuel();
    EXPECT_FALSE(screen.has("arenaInputMask")) << "the fight is on";
    EXPECT_EQ(screen.textOf("duelBar/__challengerNameTxt"), "赵灵儿");
    // The opponent's first values come from 49009, so the bar is filled before the scene's own
    // record of that player changes.
    EXPECT_EQ(screen.textOf("duelBar/_rightBloodValueTxt"), "900/900");
    advance(1000);
    EXPECT_EQ(bar().shownSeconds(), 98);

    // The left side follows the own role and the right side the opponent's scene record. Both
    // halves use the same integer division, so an odd maximum can't break the comparison.
    ownRole().setHp(ownRole().maxHp() / 2);
    EXPECT_EQ(screen.textOf("duelBar/_leftBloodValueTxt"),
              fmt::format("{}/{}", ownRole().maxHp() / 2, ownRole().maxHp()));
    // The maximum is set first so that the scene record agrees with the 900 from 49009; the text
    // then reads 450 of 900.
    SceneManager::getInstance().getPlayer(kOpponent)->setMaxHp(900);
    SceneManager::getInstance().getPlayer(kOpponent)->setHp(450);
    EXPECT_EQ(screen.textOf("duelBar/_rightBloodValueTxt"), "450/900");
    // The opponent's mana reaches the bar through attack messages, matched by the attacker's id.
    // The second one comes from the own role and must not put its 5 on the right side.
    server.push(20001, SCMD20001{.a_attackId = kOpponent, .c_mp = 100});
    server.push(20001, SCMD20001{.a_attackId = 1001, .c_mp = 5});
    EXPECT_EQ(screen.textOf("duelBar/_rightFaliValueTxt"), "100/400") << "the own attack leaves it";
    settle();
    screen.shot("arena-duel");

    // The a fields describe the challenger and the b fields the challenged player; result 1 means
    // that the challenger won. Here the own role is the challenger, so the text speaks of a
    // victory and a rise.
    server.push(49011, SCMD49011{.a0_playerId = 1001,
                                 .a1_playerName = ownRole().name(),
                                 .a3_playerSex = 1,
                                 .a4_playerCareer = 1,
                                 .b0_playerId = kOpponent,
                                 .b1_playerName = "赵灵儿",
                                 .b3_playerSex = 2,
                                 .b4_playerCareer = 2,
                                 .c_result = 1,
                                 .d_copperNum = 2000,
                                 .e_culture = 300,
                                 .f_ranking = 15});
    // The result stops the fight's clock. The shown second is kept, because two more seconds must
    // not change it.
    const int stopped = bar().shownSeconds();
    advance(2000);
    EXPECT_EQ(bar().shownSeconds(), stopped);
    ASSERT_TRUE(screen.has("arenaResult"));
    EXPECT_TRUE(screen.within("arenaResult/resultText").shows("您在挑战中击败了赵灵儿，您获得"));
    EXPECT_TRUE(screen.within("arenaResult/resultText").shows("排名升到第15位。"));
    const auto badge = screen.get("arenaResult/winnerBadge");
    EXPECT_LT(badge->x(), screen.get("arenaResult/leftHead")->x()) << "over the left head's lower corner";
    // The window leaves by itself after a countdown from 10, of which the two seconds above have
    // used two.
    EXPECT_EQ(screen.textOf("arenaResult/leaveButton"), "离开（8）");
    screen.shot("arena-result");

    // Going back to the lobby asks for fresh lobby data at once and sets the state that turns the
    // cards over. The request to leave the scene follows only after a delay, so 49012 must not be
    // there yet.
    player.tap("arenaResult/lobbyButton");
    server.expect(49001);
    EXPECT_EQ(arena.state, ArenaGameState::EXIT_FROM_BATTLE);
    server.expectNone(49012);
    advance(1500);
    server.expect(49012);
    // The bar and the exit icon belong to the arena scene and go only when another scene is
    // entered, not when the leave request is sent.
    enterScene(101, {12, 22});
    EXPECT_FALSE(screen.has("duelBar"));
    EXPECT_FALSE(screen.has("battle_ExitIcon"));
}

TEST_F(ArenaTest, TheDefenderFightingInPersonSeesTheBarFollowAndTheResultLeavesByItself) {
    // The defender gets here from a server prompt without having opened the lobby, so no earlier
    // arena state has been set.
    server.push(49007, SCMD49007{.a_result = 1, .b_challengerId = kOpponent, .c_challengerName = "赵灵儿"});
    player.tap("arenaChallengePrompt/inPerson");
    server.expect<CCMD49008>();
    enterArena();
    EXPECT_EQ(arena.state, ArenaGameState::ENTRANCE_FIGHTING) << "from state 0 too";
    EXPECT_TRUE(screen.has("arenaInputMask")) << "no tap reaches the exit icon before the fight";
    startDuel();
    // The left mana follows the own record directly, unlike the opponent's, which needs an attack
    // message.
    ownRole().setMp(1);
    EXPECT_EQ(screen.textOf("duelBar/_leftFaliValueTxt"), fmt::format("1/{}", ownRole().maxMp()));

    player.tap("battle_ExitIcon");
    EXPECT_TRUE(screen.shows("现在离开会输掉本场比赛，确定要离开吗？"));
    // Declining keeps the player in the duel, so the result message below still finds a running
    // fight.
    player.tapText("否");

    // Now the opponent is the challenger and wins, so the own role is told of a defeat and a fall.
    // The name holds a tag that must be shown as plain text.
    server.push(49011, SCMD49011{.a0_playerId = kOpponent,
                                 .a1_playerName = "<b>赵灵儿</b>",
                                 .b0_playerId = 1001,
                                 .b1_playerName = ownRole().name(),
                                 .c_result = 1,
                                 .d_copperNum = 500,
                                 .e_culture = 100,
                                 .f_ranking = 12});
    EXPECT_TRUE(screen.within("arenaResult/resultText").shows("您在挑战中被<b>赵灵儿</b>击败"))
        << "as written";
    EXPECT_TRUE(screen.within("arenaResult/resultText").shows("排名降到第12位。"));
    // A second result replaces the text of the window that is already open. With result 2 the
    // challenger has lost, and the text reports no change of rank.
    server.push(49011, SCMD49011{.a0_playerId = kOpponent, .b0_playerId = 1001, .c_result = 2});
    EXPECT_TRUE(screen.within("arenaResult/resultText").shows("排名升不变。"));
    // After ten seconds the button shows 0 and nothing has been sent. The next tick leaves, so the
    // automatic exit comes at eleven seconds.
    advance(10000);
    EXPECT_EQ(screen.textOf("arenaResult/leaveButton"), "离开（0）");
    server.expectNone(49012);
    advance(1000);
    server.expect(49012);
    EXPECT_FALSE(screen.has("arenaResult"));
    EXPECT_EQ(arena.state, ArenaGameState::EXIT_ARENA);
}

TEST_F(ArenaTest, TheRulesButtonOpensAndClosesTheRulesInTurnAndTheyAreBuiltAlike) {
    openLobby();
    player.tap("arenaLobby/rulesButton");
    ASSERT_TRUE(screen.has("arenaRules"));
    // Kept to compare with the text after reopening: a second opening must build the same rules,
    // neither adding to them nor losing lines.
    const std::string rules = screen.textOf("arenaRules/rulesText");
    EXPECT_TRUE(rules.starts_with("   1.")) << rules;
    EXPECT_NE(rules.find("   6.普通玩家每天有8次免费挑战机会"), std::string::npos);
    settle();
    screen.shot("arena-rules");
    // The same button closes the window when it is open. The window's own close button must work
    // as well after a reopening.
    player.tap("arenaLobby/rulesButton");
    EXPECT_FALSE(screen.has("arenaRules"));
    player.tap("arenaLobby/rulesButton");
    ASSERT_TRUE(screen.has("arenaRules"));
    EXPECT_EQ(screen.textOf("arenaRules/rulesText"), rules);
    player.tap("arenaRules/closeBtn");
    EXPECT_FALSE(screen.has("arenaRules"));
}

TEST_F(ArenaTest, TheRankingWindowMarksTheOwnRowAndOpensOthers) {
    player.tap("ArenaEntranceIcon");
    server.expect(49001).reply(lobbyData());
    player.tap("arenaLobby/rankingButton");
    server.expect(49003).reply(SCMD49003{
        .a_rankingData = {
            {.a_id = 2000, .b_name = "赵灵儿", .c_level = 50, .d_fighting = 9000, .e_trend = 1},
            {.a_id = 1001, .b_name = ownRole().name(), .c_level = 30, .d_fighting = 320},
            {.a_id = 2001, .b_name = "<i>林月如</i>", .c_level = 44, .d_fighting = 8000, .e_trend = 2},
        }});
    ASSERT_TRUE(screen.has("arenaRanking"));
    EXPECT_TRUE(screen.within("arenaRanking").shows("赵灵儿"));
    EXPECT_TRUE(screen.within("arenaRanking").shows("<i>林月如</i>")) << "a name is not markup";
    EXPECT_TRUE(screen.within("arenaRanking").has("steady")) << "the own row is flat";
    settle();
    screen.shot("arena-ranking");
    const Heard viewing(bus(), EventName::SHOW_OTHER_PLAYER);
    // Links in this window are the bare player id, without the "1|" of the lobby's reports.
    // Tapping the own one must not open the view of another player.
    player.tapLink(number::toText(ownRole().id));
    EXPECT_EQ(viewing.count(), 0);
    player.tapLink("2001");
    ASSERT_EQ(viewing.count(), 1);
    EXPECT_EQ(viewing.last(), 2001);
}

TEST_F(ArenaTest, EachHeadingOfTheRankingWindowStandsOverItsColumn) {
    player.tap("ArenaEntranceIcon");
    server.expect(49001).reply(lobbyData());
    player.tap("arenaLobby/rankingButton");
    server.expect(49003).reply(
        SCMD49003{.a_rankingData = {
                      {.a_id = 2000, .b_name = "赵灵儿", .c_level = 57, .d_fighting = 9123, .e_trend = 1},
                  }});
    settle();
    const Ref<TextField> header = screen.get<TextField>("arenaRanking/header");
    // Character positions are looked up in UTF-16 units. In UTF-8 each of these characters takes
    // three bytes, so an index found there would point to the wrong glyph.
    const std::u16string heading = text::toUtf16(header->text());
    // Takes the middle between the left edge of the word's first character and the right edge of
    // its last, in stage coordinates. The word must occur in the heading, or the index is
    // meaningless.
    const auto centreOfWord = [&](std::u16string_view word) {
        const auto first = static_cast<int>(heading.find(word));
        const Rect left = header->getCharBoundaries(first).value();
        const Rect right = header->getCharBoundaries(first + static_cast<int>(word.size()) - 1).value();
        return header->localToGlobal({(left.left() + right.right()) / 2, 0}).x;
    };
    const DisplayObject& stage = *header->stage();
    // The cells are measured in stage coordinates too. Without that, a heading and a cell in
    // different containers could not be compared.
    const auto spanOf = [&](const Ref<DisplayObject>& cell) { return cell->getBounds(stage); };
    const Screen list = screen.within("arenaRanking/rankingList");
    // The row's values differ from one another, so each text finds its own cell, and at(0) throws
    // if a cell is missing. Searching inside the list keeps the headings out of the matches.
    const std::vector<std::pair<std::u16string_view, Rect>> columns{
        {u"排名", spanOf(list.findByText("1").at(0))},  {u"名称", spanOf(list.findByText("赵灵儿").at(0))},
        {u"等级", spanOf(list.findByText("57").at(0))}, {u"战斗力", spanOf(list.findByText("9123").at(0))},
        {u"趋势", spanOf(list.get("trend"))},
    };
    for (const auto& [word, span] : columns) {
        // The centres may differ by up to 10 pixels. The streamed word tells which column is off.
        EXPECT_NEAR(centreOfWord(word), span.x + span.width / 2, 10) << text::fromUtf16(word);
    }
}

TEST_F(ArenaTest, ARankingGiftIsOfferedFromTheIconAndClaimed) {
    // Rank 0 means that no gift is waiting and leaves the icon on frame 1. A real rank switches it
    // to frame 2, and the next tap then offers the gift instead of asking for the lobby.
    server.push(49013, SCMD49013{.a_ranking = 0});
    EXPECT_EQ(ArenaController::getInstance().entranceIcon()->currentFrame(), 1);
    server.push(49013, SCMD49013{.a_ranking = 3});
    EXPECT_EQ(ArenaController::getInstance().entranceIcon()->currentFrame(), 2);
    player.tap("ArenaEntranceIcon");
    server.expectNone(49001);
    // The expected amounts come from the rule itself, so this test covers only the sentence; the
    // numbers are checked in ArenaModelTest.
    const ArenaGiftVO gift = ArenaRankingGiftRule::getArenaRankingGift(3);
    EXPECT_TRUE(screen.shows(
        fmt::format("您在竞技场中排第3名，得到{}修为，{}绑定铜，{}灵力，竞技精英礼包，您要现在获取奖励吗?",
                    gift.culture, gift.bindingCopper, gift.lingli)));
    player.tapText("是");
    server.expect(49014);
    server.push(49014, SCMD49014{.a_result = 2});
    EXPECT_TRUE(screen.shows("还未到领取时间"));
    // A refused claim keeps the gift waiting, so the icon must stay on frame 2 and the player can
    // try again.
    EXPECT_EQ(ArenaController::getInstance().entranceIcon()->currentFrame(), 2);

    // Read before the reply, because the claim adds its copper to whatever the role already holds:
    // the check expects this value plus 2000.
    const int copper = RoleManager::getInstance().roleInfo->lockCopper();
    server.push(49014, SCMD49014{.a_result = 1,
                                 .b_culture = 100,
                                 .c_copper = 2000,
                                 .d_lingli = 30,
                                 .e_nextGetGiftTime = 600,
                                 .f_giftId = 28835});
    EXPECT_TRUE(screen.shows("成功领取100修为，2000绑定铜，30灵力竞技第1礼包"));
    EXPECT_EQ(RoleManager::getInstance().roleInfo->lockCopper(), copper + 2000);
    EXPECT_EQ(ArenaController::getInstance().entranceIcon()->currentFrame(), 1);
}

} // namespace
} // namespace korivan::test
