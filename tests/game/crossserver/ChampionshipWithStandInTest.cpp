#include "core/GameDispatcher.hpp"
#include "display/text/TextField.hpp"
#include "game/actors/Player.hpp"
#include "game/bag/events.hpp"
#include "game/bag/records.hpp"
#include "game/crossserver/SerGymkSingleManager.hpp"
#include "game/crossserver/championshipRecords.hpp"
#include "game/crossserver/events.hpp"
#include "game/crossserver/view/SingleFightingView.hpp"
#include "game/festivals/OnlinePresentsController.hpp"
#include "game/festivals/view/OnlinePresentsNotification.hpp"
#include "game/map/SceneCommon.hpp"
#include "game/map/SceneManager.hpp"
#include "game/role/PlayerInfoVo.hpp"
#include "game/role/RoleManager.hpp"
#include "game/role/records.hpp"
#include "game/scene/Scene.hpp"
#include "game/sync/records.hpp"
#include "harness/WithStandIn.hpp"
#include "harness/hudCover.hpp"
#include "harness/items.hpp"
#include "harness/menu.hpp"
#include "harness/standInAnswer.hpp"
#include "standin/features/arena.hpp"
#include "standin/features/inventory.hpp"
#include "ui/StageProxy.hpp"

#include <fmt/format.h>

#include <algorithm>
#include <cstdio>
#include <iterator>
#include <optional>
#include <set>
#include <tuple>
#include <utility>

namespace korivan::test {
namespace {

/// On the server's clock (UTC+8), a Tuesday morning by default: the last 32 are to be fought at 16:00 and
/// take bets.
class ChampionshipAgainstStandIn : public WithStandIn {
protected:
    explicit ChampionshipAgainstStandIn(std::string_view clock = "Tue,10:00")
        : WithStandIn(*standin::clockShiftTo(clock, kStartTime)) {
        role.record.j_level = 60;
    }
    int sceneNow() const { return baseSceneId(SceneManager::getInstance().currentId); }
    /// Moves the server's clock on at once, as hours pass there, while the client's stands still.
    void laterOnTheServer(std::int64_t milliseconds) {
        standIn.settings.clockShift += milliseconds;
        settle();
    }
    std::optional<SCMD45102> standings(int bracketClass = 1) {
        return standInAnswer<SCMD45102>(*this, 45102,
                                        CCMD45102{.a_state = static_cast<std::int16_t>(bracketClass)});
    }
    int betOn(int fighter) {
        const auto reply = standInAnswer<SCMD45110>(
            *this, 45110, CCMD45110{.a_goldState = 1, .b_goldNum = 1, .c_playerId = fighter});
        return reply ? static_cast<int>(reply->a_result) : -1;
    }
    /// Bets on one side in the open bet window and reads it marked as placed.
    void placeTheBetInTheWindowOn(const std::string& side) {
        player.tap("betView/" + side + "Bet");
        settle();
        EXPECT_TRUE(screen.shows("下注成功"));
        player.tapText("确定");
        settle();
        EXPECT_EQ(screen.textOf("betView/" + side + "Placed"), "已投注");
    }
    int phase() {
        const auto reply = standInAnswer<SCMD45118>(*this, 45118);
        return reply ? static_cast<int>(reply->a_state) : -1;
    }
};

/// The seconds of a count line "prefix" + "HH:MM:SS"; -1 for another line.
int secondsLeftOn(const std::string& line, std::string_view prefix) {
    int hours = 0;
    int minutes = 0;
    int seconds = 0;
    if (!line.starts_with(prefix) ||
        std::sscanf(line.c_str() + prefix.size(), "%d:%d:%d", &hours, &minutes, &seconds) != 3) {
        return -1;
    }
    return hours * 3600 + minutes * 60 + seconds;
}

/// Enters the championship by the main window's 进入, as a player does, and waits in the rest area with the
/// notice that greets it there read.
void enterTheRestArea(HeadlessClient& client) {
    client.settle();
    bus().dispatchEvent(EventName::OPEN_VIEW_SERGYMKSINGLE);
    client.settle();
    client.player.tap("serGymkSingleView/index6");
    client.settle();
    ASSERT_TRUE(client.advanceUntil([] {
        return baseSceneId(SceneManager::getInstance().currentId) == SerGymkSingleManager::kRestAreaScene;
    }));
    client.settle();
    if (client.screen.has("registSGView")) {
        client.player.tap("registSGView/gotIt");
    }
}

/// How far a player has come in the bracket and whether it is marked promoted; zeros for one not listed.
std::pair<int, int> stageOf(const SCMD45102& bracket, int fighter) {
    for (const SCMDPlayerSingleSer& seed : bracket.r_playerSingleSerList) {
        if (seed.a_id == fighter) {
            return {seed.l_state, seed.m_isPromotion};
        }
    }
    return {0, 0};
}

TEST_F(ChampionshipAgainstStandIn, TheBracketAndItsPastMatchesHoldOnlyTheCareersThatRoleCreationOffers) {
    std::vector<int> careers;
    for (const int bracket : {1, 2}) {
        const auto overview = standInAnswer<SCMD45102>(*this, 45102, CCMD45102{.a_state = bracket});
        ASSERT_TRUE(overview) << bracket;
        for (const SCMDPlayerSingleSer& seed : overview->r_playerSingleSerList) {
            careers.push_back(seed.d_career);
        }
    }
    const auto match = standInAnswer<SCMD45119>(*this, 45119, CCMD45119{.b_id1 = 1001, .c_id2 = 1002});
    ASSERT_TRUE(match);
    careers.push_back(match->d_career1);
    careers.push_back(match->i_career2);
    EXPECT_THAT(careers, testing::Each(testing::AnyOfArray(standin::kOfferedCareers)));
}

TEST_F(ChampionshipAgainstStandIn, AMatchsRecordShowsItsPlayersAsTheBracketDoes) {
    const auto overview = standInAnswer<SCMD45102>(*this, 45102, CCMD45102{.a_state = 2});
    ASSERT_TRUE(overview);
    // Career, sex and server of a player, as the bracket lists them.
    const auto seen = [&](int id) {
        for (const SCMDPlayerSingleSer& row : overview->r_playerSingleSerList) {
            if (row.a_id.value == id) {
                return std::tuple(row.d_career.value, row.e_sex.value, row.i_ser.value);
            }
        }
        return std::tuple(0, 0, 0);
    };
    for (const auto& [first, second] : {std::pair{2011, 2018}, std::pair{2021, 2032}}) {
        const auto match = standInAnswer<SCMD45119>(*this, 45119, CCMD45119{.b_id1 = first, .c_id2 = second});
        ASSERT_TRUE(match);
        EXPECT_EQ(std::tuple(match->d_career1.value, match->e_sex1.value, match->c_ser1.value), seen(first))
            << first;
        EXPECT_EQ(std::tuple(match->i_career2.value, match->j_sex2.value, match->h_ser2.value), seen(second))
            << second;
    }
}

// A player's seat of the bracket names its server by the platform's name, as the champions above the
// bracket do; the record of its match names it by the platform's code, as it comes.
TEST_F(ChampionshipAgainstStandIn, ASeatNamesThePlayersServerAsTheChampionsDo) {
    settle();
    bus().dispatchEvent(EventName::OPEN_VIEW_SERGYMKSINGLE);
    settle();
    player.tap("serGymkSingleView/tabDiSha");
    settle();
    EXPECT_EQ(screen.textOf("serGymkSingleView/seat11/server"), "Peltor - 1");
    EXPECT_EQ(screen.textOf("serGymkSingleView/seat18/server"), "Peltor - 1");
    EXPECT_EQ(screen.textOf("serGymkSingleView/lastServer"), "Peltor-1服")
        << "the last champion's, of seed 11";
    player.tap("serGymkSingleView/history300");
    settle();
    ASSERT_TRUE(screen.has("battleFieldView"));
    EXPECT_EQ(screen.textOf("battleFieldView/name1"), "地煞选手11");
    EXPECT_EQ(screen.textOf("battleFieldView/server1"), "pelto - 1");
    screen.shot("championship-standin-history");
}

struct Stake {
    std::int8_t currency;
    std::int8_t tier;
    int boundCopper;
    int boundGold;
    int result;
    int copperLeft;
    int goldLeft;
};

class ChampionshipStake : public ChampionshipAgainstStandIn, public testing::WithParamInterface<Stake> {};

TEST_P(ChampionshipStake, ABetHoldsItsStakeFromTheBoundPurseItNamesOrIsRefused) {
    const Stake& bet = GetParam();
    role.record.z3a_lockCopper = bet.boundCopper;
    role.record.z2_yin = bet.boundGold;
    const int copper = role.record.z3_tong;
    const auto reply = standInAnswer<SCMD45110>(
        *this, 45110, CCMD45110{.a_goldState = bet.currency, .b_goldNum = bet.tier, .c_playerId = 1018});
    ASSERT_TRUE(reply);
    EXPECT_EQ(reply->a_result, bet.result);
    EXPECT_EQ(role.record.z3a_lockCopper, bet.copperLeft);
    EXPECT_EQ(role.record.z2_yin, bet.goldLeft);
    EXPECT_EQ(role.record.z3_tong, copper) << "the unbound copper is never touched";
    const auto overview = standInAnswer<SCMD45102>(*this, 45102, CCMD45102{.a_state = 1});
    ASSERT_TRUE(overview);
    EXPECT_EQ(overview->m_playerBetId, bet.result == 1 ? 1018 : 0) << "only a paid bet stays marked";
}

INSTANTIATE_TEST_SUITE_P(BoundPurses, ChampionshipStake,
                         testing::Values(Stake{1, 1, 0, 100, 5, 0, 100}, Stake{1, 2, 19'999, 0, 5, 19'999, 0},
                                         Stake{1, 1, 6'000, 0, 1, 1'000, 0},
                                         Stake{2, 3, 90'000, 49, 6, 90'000, 49},
                                         Stake{2, 2, 0, 30, 1, 0, 0}));

struct Settlement {
    int playerId;
    std::int8_t currency;
    std::int8_t tier;
    int purseAfterBet;
    int purseAfterRound;
    std::int16_t result;
    const char* mail;
};

/// A minute before the day's round begins.
class ChampionshipBeforeTheRound : public ChampionshipAgainstStandIn {
protected:
    ChampionshipBeforeTheRound() : ChampionshipAgainstStandIn("Tue,15:59") {}
};

class ChampionshipSettlement : public ChampionshipBeforeTheRound,
                               public testing::WithParamInterface<Settlement> {};

// Once the round is over, at 16:20, a fighter who won pays the stake back twice over, into its purse; a
// fighter knocked out keeps it. The player reads which by mail.
TEST_P(ChampionshipSettlement, TheRoundPaysAWonBetBackDoubleAndKeepsALostOne) {
    const Settlement& bet = GetParam();
    const bool inGold = bet.currency == 2;
    role.record.z3a_lockCopper = 20'000;
    role.record.z2_yin = 30;
    const int& purse = inGold ? role.record.z2_yin : role.record.z3a_lockCopper;
    std::optional<SCMD45109> settled;
    const Ref<Object> ear = make<Object>();
    CustomSocket::getInstance().addCmdListener(45109, ear,
                                               [&settled](const SCMD45109& reply) { settled = reply; });
    const auto reply = standInAnswer<SCMD45110>(
        *this, 45110,
        CCMD45110{.a_goldState = bet.currency, .b_goldNum = bet.tier, .c_playerId = bet.playerId});
    ASSERT_TRUE(reply);
    ASSERT_EQ(reply->a_result, 1);
    player.tapText("确定");
    EXPECT_EQ(purse, bet.purseAfterBet);
    laterOnTheServer(60'000);
    EXPECT_EQ(betOn(1011), 3) << "the round has begun";
    player.tapText("确定");
    laterOnTheServer(18 * 60'000);
    EXPECT_EQ(purse, bet.purseAfterBet) << "nothing before the round is over";
    EXPECT_FALSE(settled);
    laterOnTheServer(2 * 60'000);
    EXPECT_EQ(purse, bet.purseAfterRound);
    const PlayerInfoVo& shown = *RoleManager::getInstance().roleInfo;
    EXPECT_EQ(inGold ? shown.silver() : shown.lockCopper(), bet.purseAfterRound)
        << "the client shows the purse";
    ASSERT_TRUE(settled);
    EXPECT_EQ(settled->a_result, bet.result);
    EXPECT_EQ(settled->b_betState, bet.currency);
    laterOnTheServer(600'000);
    EXPECT_EQ(purse, bet.purseAfterRound) << "a bet is settled once";

    player.tap("UI_mailBtn");
    settle();
    player.tap("mailRow0/title");
    settle();
    EXPECT_TRUE(screen.within("mailDetail").shows("争霸投注"));
    EXPECT_TRUE(screen.within("mailDetail").shows(bet.mail));
    screen.shot(fmt::format("championship-standin-settled-{}", bet.playerId));
}

INSTANTIATE_TEST_SUITE_P(
    Rounds, ChampionshipSettlement,
    testing::Values(
        Settlement{1011, 1, 1, 15'000, 25'000, 1,
                   "【天罡选手11】在本轮比赛中获胜，双倍返还投注金额：绑定铜币10000。"},
        Settlement{1018, 1, 2, 0, 0, 2, "【天罡选手18】在本轮比赛中被淘汰，投注金额绑定铜币20000已没收。"},
        Settlement{2032, 2, 2, 0, 60, 1, "【地煞选手32】在本轮比赛中获胜，双倍返还投注金额：绑定元宝60。"}));

struct Day {
    const char* clock;
    int week;
    /// 天罡选手11, who wins every match (over 18, 12, 13, then the first seeds of zone 3 and of zone 2), and
    /// a player it knocked out, with how far each has come.
    std::pair<int, int> winner;
    int knockedOut;
    std::pair<int, int> knockedOutStage;
    /// What a bet on the winner is told, and what the entrance tells.
    int bet;
    int phase;
    const char* champion;
};

class ChampionshipWeek : public ChampionshipAgainstStandIn, public testing::WithParamInterface<Day> {
protected:
    ChampionshipWeek() : ChampionshipAgainstStandIn(GetParam().clock) {}
};

// The server's clock says where the bracket stands: a round a day from Tuesday to Saturday at 16:00, bets on
// it until then, the prize once the final is over and the sign-up from Sunday 9:00 to Monday 15:00.
TEST_P(ChampionshipWeek, TheBracketStandsAtTheRoundOfTheClocksDay) {
    const Day& day = GetParam();
    role.record.z3a_lockCopper = 5'000;
    const auto today = standings();
    ASSERT_TRUE(today);
    EXPECT_EQ(today->b_week, day.week);
    EXPECT_EQ(stageOf(*today, 1011), day.winner);
    if (day.knockedOut != 0) {
        EXPECT_EQ(stageOf(*today, day.knockedOut), day.knockedOutStage) << "its path stops";
        EXPECT_EQ(betOn(day.knockedOut), day.bet == 1 ? 2 : day.bet) << "a fighter knocked out is no bet";
    }
    EXPECT_EQ(today->f_chamName, day.champion);
    EXPECT_EQ(phase(), day.phase);
    EXPECT_EQ(betOn(1011), day.bet);
    if (day.bet == 1) {
        EXPECT_EQ(betOn(1011), 4) << "one bet a day";
    }
}

INSTANTIATE_TEST_SUITE_P(Days, ChampionshipWeek,
                         testing::Values(Day{"Mon,10:00", 1, {0, 0}, 0, {}, 3, 1, ""},
                                         Day{"Mon,17:00", 1, {3, 0}, 0, {}, 3, 3, ""},
                                         Day{"Tue,10:00", 2, {3, 0}, 0, {}, 1, 5, ""},
                                         Day{"Tue,16:10", 2, {3, 0}, 1018, {3, 0}, 3, 3, ""},
                                         Day{"Tue,17:00", 2, {4, 1}, 1018, {3, 0}, 3, 3, ""},
                                         Day{"Wed,10:00", 3, {4, 1}, 1018, {3, 0}, 1, 5, ""},
                                         Day{"Thu,10:00", 4, {5, 1}, 1012, {4, 0}, 1, 5, ""},
                                         Day{"Fri,10:00", 5, {6, 1}, 1013, {5, 0}, 1, 5, ""},
                                         Day{"Sat,10:00", 6, {7, 1}, 1031, {6, 0}, 1, 5, ""},
                                         Day{"Sat,16:30", 6, {7, 1}, 1031, {6, 0}, 3, 3, ""},
                                         Day{"Sat,17:00", 6, {7, 1}, 1021, {7, 0}, 3, 4, "天罡选手11"},
                                         Day{"Sun,10:00", 7, {7, 1}, 1021, {7, 0}, 3, 1, "天罡选手11"}));

class ChampionshipLateOnSunday : public ChampionshipAgainstStandIn {
protected:
    ChampionshipLateOnSunday() : ChampionshipAgainstStandIn("Sun,23:59") {}
};

// The next edition begins on the Monday; its 32 are drawn when the selection is over.
TEST_F(ChampionshipLateOnSunday, ANewEditionBeginsOnMondayAndItsBracketAfterTheSelection) {
    const auto sunday = standings();
    ASSERT_TRUE(sunday);
    laterOnTheServer(120'000);
    const auto monday = standings();
    ASSERT_TRUE(monday);
    EXPECT_EQ(monday->a_historyNum, sunday->a_historyNum + 1);
    EXPECT_EQ(monday->b_week, 1);
    EXPECT_TRUE(monday->f_chamName.empty());
    EXPECT_TRUE(monday->r_playerSingleSerList.empty()) << "not drawn before the selection";
}

// At 16:00 the day's round begins: whoever is online hears that the bets are closed.
TEST_F(ChampionshipBeforeTheRound, TheRoundsBeginningIsToldToEveryoneOnline) {
    std::vector<int> told;
    const Ref<Object> ear = make<Object>();
    CustomSocket::getInstance().addCmdListener(
        45118, ear, [&told](const SCMD45118& reply) { told.push_back(reply.a_state); });
    laterOnTheServer(90'000);
    EXPECT_EQ(told, std::vector{3});
    EXPECT_EQ(SerGymkSingleManager::getInstance().iconState, 3);
}

class ChampionshipOnWednesday : public ChampionshipAgainstStandIn {
protected:
    ChampionshipOnWednesday() : ChampionshipAgainstStandIn("Wed,10:00") {}
};

TEST_F(ChampionshipOnWednesday, TheBracketShowsTheWinnersNextMatchToBetOn) {
    role.record.z3a_lockCopper = 5'000;
    settle();
    bus().dispatchEvent(EventName::OPEN_VIEW_SERGYMKSINGLE);
    settle();
    ASSERT_TRUE(screen.has("serGymkSingleView/bet400")) << "the last 16 are open to bets";
    screen.shot("championship-standin-last-16");
    player.tap("serGymkSingleView/bet400");
    settle();
    ASSERT_TRUE(screen.has("betView"));
    EXPECT_EQ(screen.textOf("betView/leftName"), "天罡选手11");
    EXPECT_FALSE(screen.within("betView").shows("已投注"));
    placeTheBetInTheWindowOn("left");
}

class ChampionshipOnSaturday : public ChampionshipAgainstStandIn {
protected:
    ChampionshipOnSaturday() : ChampionshipAgainstStandIn("Sat,10:00") {}
};

// A match's record holds its bouts once its round is over, best of three; none before.
TEST_F(ChampionshipOnWednesday, AMatchsRecordHoldsItsBoutsOnceItsRoundIsOver) {
    const auto winners = [this](int round, int first, int second) {
        std::vector<std::string> names;
        const auto match = standInAnswer<SCMD45119>(
            *this, 45119,
            CCMD45119{.a_screen = static_cast<std::int16_t>(round), .b_id1 = first, .c_id2 = second});
        for (const SCMDBattlefield& bout :
             match ? match->k_battlefieldList : std::vector<SCMDBattlefield>{}) {
            names.push_back(fmt::format("{}:{}", bout.a_turn.value, bout.b_winName));
        }
        return names;
    };
    EXPECT_EQ(winners(3, 1018, 1011),
              (std::vector<std::string>{"1:天罡选手11", "2:天罡选手18", "3:天罡选手11"}));
    EXPECT_TRUE(winners(4, 1011, 1012).empty()) << "the last 16 are fought at 16:00";
}

// On the final's day the bracket shows the final with its buttons, and no champion yet.
TEST_F(ChampionshipOnSaturday, TheFinalCanBeBetOnBesideTheChampionsEmptyPortrait) {
    role.record.z3a_lockCopper = 100'000;
    settle();
    bus().dispatchEvent(EventName::OPEN_VIEW_SERGYMKSINGLE);
    settle();
    ASSERT_TRUE(screen.has("serGymkSingleView/whoFirst")) << "no champion yet";
    player.tap("serGymkSingleView/bet70");
    settle();
    ASSERT_TRUE(screen.has("betView"));
    EXPECT_EQ(screen.textOf("betView/leftName"), "天罡选手11");
    EXPECT_EQ(screen.textOf("betView/rightName"), "天罡选手21");
    placeTheBetInTheWindowOn("right");
    player.tap("betView/closeBtn");
    settle();
    screen.shot("championship-standin-final");
    player.tap("serGymkSingleView/history70");
    settle();
    EXPECT_TRUE(screen.shows("天罡选手21"));
}

TEST_F(ChampionshipAgainstStandIn, ABetWithNoBoundCopperIsRefusedAndLeavesTheFighterOpen) {
    role.record.z3a_lockCopper = 0;
    settle();
    bus().dispatchEvent(EventName::OPEN_VIEW_SERGYMKSINGLE);
    settle();
    player.tap("serGymkSingleView/bet300");
    settle();
    ASSERT_TRUE(screen.has("betView"));
    player.tap("betView/rightBet");
    settle();
    EXPECT_TRUE(screen.shows("绑定铜币不足"));
    EXPECT_FALSE(screen.shows("下注成功"));
    player.tapText("确定");
    settle();
    EXPECT_FALSE(screen.within("betView").shows("已投注"));
    player.tap("betView/closeBtn");
    settle();
    EXPECT_TRUE(screen.has("serGymkSingleView/bet300")) << "the pairing can still be bet on";
    EXPECT_EQ(role.record.z3a_lockCopper, 0);
}

TEST_F(ChampionshipAgainstStandIn, BetsOnABracketMatchThenEntersAndWinsASelectionBout) {
    settle();
    bus().dispatchEvent(EventName::OPEN_VIEW_SERGYMKSINGLE);
    settle();
    ASSERT_TRUE(screen.has("serGymkSingleView"));
    EXPECT_EQ(screen.textOf("serGymkSingleView/seat18/name"), "天罡选手18");
    player.tap("serGymkSingleView/bet300");
    settle();
    ASSERT_TRUE(screen.has("betView"));
    placeTheBetInTheWindowOn("right");
    EXPECT_EQ(screen.textOf("betView/rightAmount"), "绑定铜币5000");
    screen.shot("championship-standin-bet");
    player.tap("betView/closeBtn");
    player.tap("serGymkSingleView/tabDiSha");
    settle();
    EXPECT_EQ(screen.textOf("serGymkSingleView/seat11/name"), "地煞选手11");
    EXPECT_FALSE(screen.has("serGymkSingleView/bet300")) << "the bet stands in the other class";
    player.tap("serGymkSingleView/index6");
    settle();
    EXPECT_TRUE(screen.shows("当前时间不能进入")) << "the morning of a round is no time for matches";
    EXPECT_NE(sceneNow(), SerGymkSingleManager::kRestAreaScene);
}

struct SignUp {
    const char* clock;
    int level;
    int fightValue;
    /// What 45101 answers, and the overview's sign-up flag before and after.
    int result;
    int flagBefore;
    int flagAfter;
};

class ChampionshipSignUp : public ChampionshipAgainstStandIn, public testing::WithParamInterface<SignUp> {
protected:
    ChampionshipSignUp() : ChampionshipAgainstStandIn(GetParam().clock) {
        role.record.j_level = GetParam().level;
        role.record.zz1_fightingValueArr = {{.a_type = 1, .b_value = GetParam().fightValue}};
    }
};

// The sign-up is open from Sunday 9:00 to Monday 15:00, to 天罡 (65 and up) with a fight value of 15000 and
// to 地煞 (55 to 64) with 8000; any other is refused, and the overview lights the button only for a role
// that may sign up.
TEST_P(ChampionshipSignUp, TakesOnlyARoleOfTheRulesInTheSignUpsHours) {
    const SignUp& sign = GetParam();
    const auto before = standings();
    ASSERT_TRUE(before);
    EXPECT_EQ(before->q_isRegist, sign.flagBefore);
    const auto reply = standInAnswer<SCMD45101>(*this, 45101);
    ASSERT_TRUE(reply);
    EXPECT_EQ(reply->a_result, sign.result);
    const auto after = standings();
    ASSERT_TRUE(after);
    EXPECT_EQ(after->q_isRegist, sign.flagAfter);
    const auto record = standInAnswer<SCMD45107>(*this, 45107);
    ASSERT_TRUE(record);
    EXPECT_EQ(record->a_state, sign.result == 1 ? 1 : 11);
}

INSTANTIATE_TEST_SUITE_P(
    HoursAndRules, ChampionshipSignUp,
    testing::Values(SignUp{"Sun,10:00", 65, 15'000, 1, 1, 2}, SignUp{"Sun,10:00", 65, 14'999, 3, 0, 0},
                    SignUp{"Sun,10:00", 64, 8'000, 1, 1, 2}, SignUp{"Sun,10:00", 60, 7'999, 3, 0, 0},
                    SignUp{"Sun,10:00", 54, 90'000, 3, 0, 0}, SignUp{"Mon,14:59", 70, 20'000, 1, 1, 2},
                    SignUp{"Sun,08:59", 65, 20'000, 2, 0, 0}, SignUp{"Mon,15:00", 65, 20'000, 2, 0, 0},
                    SignUp{"Mon,16:10", 65, 20'000, 2, 0, 0}, SignUp{"Tue,10:00", 60, 20'000, 2, 0, 0}));

struct Refusal {
    const char* clock;
    int fightValue;
    const char* told;
};

class ChampionshipSignUpRefused : public ChampionshipAgainstStandIn,
                                  public testing::WithParamInterface<Refusal> {
protected:
    ChampionshipSignUpRefused() : ChampionshipAgainstStandIn(GetParam().clock) {
        role.record.j_level = 65;
        role.record.zz1_fightingValueArr = {{.a_type = 1, .b_value = GetParam().fightValue}};
    }
};

// A refused sign-up says why: the hours of the sign-up, or the conditions that the role does not meet.
TEST_P(ChampionshipSignUpRefused, TheWindowsSignUpSaysWhyItIsRefused) {
    settle();
    bus().dispatchEvent(EventName::OPEN_VIEW_SERGYMKSINGLE);
    settle();
    player.tap("serGymkSingleView/index4");
    settle();
    player.tapText("是");
    settle();
    EXPECT_TRUE(screen.shows(GetParam().told));
    EXPECT_FALSE(screen.shows("报名成功"));
    screen.shot(fmt::format("championship-standin-sign-up-refused-{}", GetParam().fightValue));
    const auto record = standInAnswer<SCMD45107>(*this, 45107);
    ASSERT_TRUE(record);
    EXPECT_EQ(record->a_state, 11);
}

INSTANTIATE_TEST_SUITE_P(Reasons, ChampionshipSignUpRefused,
                         testing::Values(Refusal{"Tue,10:00", 20'000, "周日9:00~周一15:00进行报名"},
                                         Refusal{"Sun,10:00", 10'035, "您不符合以下报名资格！"}));

class VeteranSignsUp : public BeforeStandIn, public testing::WithParamInterface<int> {
protected:
    VeteranSignsUp()
        : BeforeStandIn(*standin::clockShiftTo("Sun,10:00", kStartTime)),
          veteran((standIn.settings.veteranLevel = GetParam(), addRole({.name = "老手"}))) {}
    standin::Role& veteran;
};

// A veteran of either class meets its rule, by fight value or by its place in the arena.
TEST_P(VeteranSignsUp, AVeteranOfEitherClassMayBeSignedUp) {
    enterWorld(*this, veteran);
    const auto reply = standInAnswer<SCMD45101>(*this, 45101);
    ASSERT_TRUE(reply);
    EXPECT_EQ(reply->a_result, 1) << "fight value " << totalFightValue(veteran.record.zz1_fightingValueArr)
                                  << ", arena rank " << standin::arenaRankOf(veteran);
}

INSTANTIATE_TEST_SUITE_P(Levels, VeteranSignsUp, testing::Values(55, 60, 65, 70));

class VeteranAtTheSelection : public BeforeStandIn {
protected:
    VeteranAtTheSelection()
        : BeforeStandIn(*standin::clockShiftTo("Mon,16:10", kStartTime)),
          veteran((standIn.settings.veteranLevel = 65, addRole({.name = "老手"}))) {}
    standin::Role& veteran;
};

// A veteran made once the sign-up is over had signed up while it was open, and so enters the selection.
TEST_F(VeteranAtTheSelection, AVeteranMadeAfterTheSignUpEntersTheSelection) {
    enterWorld(*this, veteran);
    const auto record = standInAnswer<SCMD45107>(*this, 45107);
    ASSERT_TRUE(record);
    EXPECT_EQ(record->a_state, 1);
    const auto entry = standInAnswer<SCMD45111>(*this, 45111);
    ASSERT_TRUE(entry);
    EXPECT_EQ(entry->a_result, 1);
}

struct Entry {
    const char* clock;
    int level;
    bool signsUp;
    /// The minutes that pass on the server's clock between the sign-up and the entry.
    int minutesLater;
    /// What 45111 answers, and what the sign-up answered.
    int result;
    int signUp;
};

class ChampionshipEntry : public ChampionshipAgainstStandIn, public testing::WithParamInterface<Entry> {
protected:
    ChampionshipEntry() : ChampionshipAgainstStandIn(GetParam().clock) {
        role.record.j_level = GetParam().level;
        role.record.zz1_fightingValueArr = {{.a_type = 1, .b_value = 20'000}};
    }
};

// Only a role that signed up for the week's edition enters on Monday while the selection is fought; anyone
// enters while a knock-out round is fought, to watch it; outside the matches' hours nobody enters.
TEST_P(ChampionshipEntry, OnlyASignedUpRoleEntersAndOnlyDuringTheSelection) {
    const Entry& entry = GetParam();
    if (entry.signsUp) {
        const auto signedUp = standInAnswer<SCMD45101>(*this, 45101);
        ASSERT_TRUE(signedUp);
        EXPECT_EQ(signedUp->a_result, entry.signUp);
    }
    laterOnTheServer(std::int64_t{entry.minutesLater} * 60'000);
    const auto reply = standInAnswer<SCMD45111>(*this, 45111);
    ASSERT_TRUE(reply);
    EXPECT_EQ(reply->a_result, entry.result);
    EXPECT_EQ(reply->b_ip.empty(), entry.result != 1);
}

// Minutes from Sunday 10:00 to Tuesday 16:10 and to Saturday 16:10, and from Monday 10:00 to 16:10.
constexpr int kToTuesdaysRound = 2 * 1440 + 370;
constexpr int kToSaturdaysRound = 6 * 1440 + 370;
constexpr int kToTheSelection = 370;

INSTANTIATE_TEST_SUITE_P(
    Days, ChampionshipEntry,
    testing::Values(
        Entry{"Sat,10:00", 45, false, 0, 2, 0}, Entry{"Sat,10:00", 70, true, 0, 2, 2},
        Entry{"Sun,10:00", 70, true, kToSaturdaysRound, 1, 1},
        Entry{"Sun,10:00", 60, true, kToTuesdaysRound, 1, 1}, Entry{"Tue,16:10", 45, false, 0, 1, 0},
        Entry{"Tue,16:20", 45, false, 0, 2, 0}, Entry{"Mon,16:10", 45, false, 0, 3, 0},
        Entry{"Mon,10:00", 45, true, kToTheSelection, 3, 3}, Entry{"Mon,16:10", 65, false, 0, 3, 0},
        Entry{"Mon,16:10", 65, true, 0, 3, 2}, Entry{"Mon,10:00", 65, true, kToTheSelection, 1, 1},
        Entry{"Sun,10:00", 65, true, 1440 + 370, 1, 1}, Entry{"Sun,10:00", 65, true, 1440 + 400, 2, 1},
        Entry{"Mon,10:00", 65, true, 7 * 1440 + kToTheSelection, 3, 1}));

class ChampionshipSelection : public ChampionshipAgainstStandIn {
protected:
    ChampionshipSelection() : ChampionshipAgainstStandIn("Mon,14:50") {
        role.record.j_level = 65;
        role.record.m_career = 3;
        role.record.i_sex = 2;
        role.record.zz1_fightingValueArr = {{.a_type = 1, .b_value = 15'000}};
    }
};

TEST_F(ChampionshipSelection, ASignedUpRoleEntersAndWinsASelectionBout) {
    const auto signedUp = standInAnswer<SCMD45101>(*this, 45101);
    ASSERT_TRUE(signedUp);
    ASSERT_EQ(signedUp->a_result, 1);
    laterOnTheServer(80 * 60'000);
    settle();
    bus().dispatchEvent(EventName::OPEN_VIEW_SERGYMKSINGLE);
    settle();
    ASSERT_TRUE(screen.has("serGymkSingleView"));
    player.tap("serGymkSingleView/index6");
    settle();
    ASSERT_TRUE(advanceUntil([this] { return sceneNow() == SerGymkSingleManager::kRestAreaScene; }));
    EXPECT_EQ(SerGymkSingleManager::getInstance().state, SerGymkSingleManager::kRestArea);
    EXPECT_TRUE(screen.has("registSGView")) << "the selection's notice greets the player";
    player.tap("registSGView/gotIt");
    EXPECT_FALSE(screen.has("serGymkSingleView")) << "the full-screen window hides the rest area";
    screen.shot("championship-standin-rest-area");
    // The selection's panel stands clear of the round skill buttons down the right, the gift counter and the
    // other standing parts of the HUD, and draws over none of them, on every screen.
    for (const WindowSize size : {WindowSize{800, 480}, WindowSize{1920, 1080}, WindowSize{1280, 720}}) {
        SCOPED_TRACE(fmt::format("at {}x{}", size.width, size.height));
        deviceWindow.resize(size);
        settle();
        const Ref<DisplayObject> panel = screen.get("singleFightingView");
        for (const Covering& covering : hudPartsOver(screen, panel)) {
            ADD_FAILURE() << describe(covering);
        }
        for (const PanelOver& over : panelsOverTheHud(screen)) {
            ADD_FAILURE() << describe(over);
        }
        const Rect box = panel->stageBounds();
        EXPECT_TRUE(box.x >= 0 && box.y >= 0 && box.right() <= StageProxy::width() &&
                    box.bottom() <= StageProxy::height())
            << "the panel leaves the screen";
        screen.shot(fmt::format("championship-standin-rest-area-{}", size.width));
    }
    // At 16:10 the selection has twenty minutes left to its end at 16:30, as the window's schedule says.
    const int leftBefore = secondsLeftOn(screen.textOf("singleFightingView/countdown"), "离比赛结束还有：");
    EXPECT_GT(leftBefore, 19 * 60);
    EXPECT_LE(leftBefore, 20 * 60);
    player.tap("singleFightingView/matchBtn");
    settle();
    EXPECT_TRUE(screen.shows("配对成功，等待战斗"));
    ASSERT_TRUE(advanceUntil([this] { return sceneNow() == SerGymkSingleManager::kArenaScene; }));
    settle();
    EXPECT_TRUE(screen.has("readyToFighting"));
    // The fight mode's toast stands clear of the lines of the panel and of the duel bar, which the player
    // reads.
    ASSERT_TRUE(screen.shows("成功切换到全体模式！"));
    for (const Ref<DisplayObject>& toast : screen.findByText("成功切换到全体模式！")) {
        std::vector<Ref<TextField>> lines = screen.within("singleFightingView").findAll<TextField>();
        std::ranges::copy(screen.within("duelBar").findAll<TextField>(), std::back_inserter(lines));
        for (const Ref<TextField>& line : lines) {
            EXPECT_FALSE(!line->text().empty() && line->isShown() &&
                         toast->stageBounds().intersects(line->stageBounds()))
                << line->text();
        }
    }
    // The banner of the ready countdown leaves both fighters' names in sight, on every screen.
    for (const WindowSize size : {WindowSize{800, 480}, WindowSize{1920, 1080}, WindowSize{1280, 720}}) {
        SCOPED_TRACE(fmt::format("at {}x{}", size.width, size.height));
        deviceWindow.resize(size);
        advance(900);
        ASSERT_TRUE(screen.has("readyToFighting"));
        const Rect banner = screen.get("readyToFighting")->stageBounds();
        std::vector<Ref<korivan::Player>> figures{Scene::getInstance().role()};
        for (const auto& [id, figure] : Scene::getInstance().PlayerDic()) {
            figures.push_back(figure);
        }
        for (const Ref<korivan::Player>& figure : figures) {
            EXPECT_FALSE(banner.intersects(figure->nameLayer->stageBounds())) << figure->playerVo->name();
        }
        EXPECT_FALSE(banner.intersects(screen.get("singleFightingView")->stageBounds()))
            << "the banner cuts the panel's lines";
        EXPECT_TRUE(banner.y >= 0 && banner.bottom() <= StageProxy::height())
            << "the banner leaves the screen";
        screen.shot(fmt::format("championship-standin-ready-{}", size.width));
    }
    EXPECT_FALSE(screen.has("singleFightingView/matchBtn")) << "正在匹配 stays on in the bout";
    screen.shot("championship-standin-arena");
    EXPECT_FALSE(screen.has("UI_people")) << "the role panel stands aside for the duel bar";
    // The two fight: the opponent strikes back, and both health bars move before the bout is decided.
    const std::string full = fmt::format("{0}/{0}", role.record.f_hp_lim);
    ASSERT_TRUE(advanceUntil([this] { return role.record.e_hp < role.record.f_hp_lim; })) << "never struck";
    settle();
    EXPECT_FALSE(screen.has("macthOverView")) << "decided at the first blow";
    ASSERT_TRUE(advanceUntil([this, &full] {
        return screen.textOf("duelBar/_leftBloodValueTxt") != full &&
               screen.textOf("duelBar/_rightBloodValueTxt") != full;
    })) << screen.textOf("duelBar/_leftBloodValueTxt")
        << " " << screen.textOf("duelBar/_rightBloodValueTxt");
    screen.shot("championship-standin-bout");
    // On the small screen too the role sees whom it fights, clear of the bars.
    deviceWindow.resize({800, 480});
    settle();
    for (const auto& [id, figure] : Scene::getInstance().PlayerDic()) {
        const std::string name = figure->playerVo->name();
        EXPECT_GT(screen.shownShare(figure), 0.2) << name;
        const Rect box = figure->stageBounds();
        EXPECT_TRUE(box.x >= 0 && box.right() <= StageProxy::width()) << name << " at the screen's edge";
        EXPECT_FALSE(box.intersects(screen.get("duelBar")->stageBounds())) << name << " under the duel bar";
        EXPECT_FALSE(box.intersects(screen.get("singleFightingView")->stageBounds()))
            << name << " under the panel";
    }
    screen.shot("championship-standin-bout-800");
    deviceWindow.resize({1280, 720});
    settle();
    ASSERT_TRUE(advanceUntil([this] { return screen.has("macthOverView"); }));
    EXPECT_TRUE(screen.within("macthOverView").shows("您在本场比赛击败了拜月")) << "the stronger role wins";
    screen.shot("championship-standin-result");
    const double badge = screen.shownShare(screen.get("macthOverView/rightWin"));
    EXPECT_GT(badge, 0.6) << "the win mark stands in front of the role's portrait";
    player.tap("macthOverView/backBtn");
    settle();
    ASSERT_TRUE(advanceUntil([this] { return sceneNow() == SerGymkSingleManager::kRestAreaScene; }));
    settle();
    EXPECT_EQ(screen.textOf("singleFightingView/line3"), "胜利场数：1场");
    const int leftAfter = secondsLeftOn(screen.textOf("singleFightingView/countdown"), "离比赛结束还有：");
    EXPECT_GT(leftAfter, 0);
    EXPECT_LT(leftAfter, leftBefore) << "the count to the end goes on down through a bout";
    EXPECT_GT(screen.shownShare(screen.get("UI_people")), 0.5) << "the role panel is back";
    for (const WindowSize size : {WindowSize{1280, 720}, WindowSize{1920, 1080}, WindowSize{800, 480}}) {
        deviceWindow.resize(size);
        settle();
        const Rect leave = screen.get("serGymkLeave")->stageBounds();
        const Rect hang = screen.get("UI_pkAutoBtn")->stageBounds();
        EXPECT_LE(leave.right(), hang.left()) << "离开比赛 lies clear of 挂机 at " << size.width;
        EXPECT_GT(screen.shownShare(screen.get("serGymkLeave")), 0.9) << size.width;
        // The parts of the HUD that stood aside for the duel bar come back, but the gift counter waits on
        // while the selection's panel stands in its place.
        const Ref<OnlinePresentsNotification>& gift = OnlinePresentsController::getInstance().icon();
        ASSERT_TRUE(gift) << "the stand-in counts the online presents";
        EXPECT_FALSE(gift->visible() &&
                     gift->stageBounds().intersects(screen.get("singleFightingView")->stageBounds()))
            << "the gift counter stands over the panel after the bout at " << size.width;
        screen.shot(fmt::format("championship-standin-rest-area-{}", size.width));
    }

    // Once the selection is over at 16:30 a match is refused.
    laterOnTheServer(21 * 60'000);
    player.tap("singleFightingView/matchBtn");
    settle();
    EXPECT_TRUE(screen.shows("本战区选拔赛已结束"));
    EXPECT_NE(sceneNow(), SerGymkSingleManager::kArenaScene);

    player.tap("serGymkLeave");
    EXPECT_TRUE(screen.shows("是否确认离开比赛？"));
    player.tapText("是");
    settle();
    ASSERT_TRUE(advanceUntil([this] { return sceneNow() == 101; })) << "the rest area's way out leads home";
    settle();
    EXPECT_EQ(SerGymkSingleManager::getInstance().state, SerGymkSingleManager::kOutside);
    EXPECT_FALSE(screen.has("singleFightingView"));
    EXPECT_FALSE(screen.has("serGymkLeave"));
    EXPECT_TRUE(OnlinePresentsController::getInstance().icon()->visible()) << "the gift counter is back";
}

// Ten wins promote the role: the panel says so, and the role counts among the zone's promoted from then on.
TEST_F(ChampionshipSelection, TenWinsPromoteTheRoleAmongTheZonesPromoted) {
    const auto signedUp = standInAnswer<SCMD45101>(*this, 45101);
    ASSERT_TRUE(signedUp);
    ASSERT_EQ(signedUp->a_result, 1);
    laterOnTheServer(80 * 60'000);
    ASSERT_NO_FATAL_FAILURE(enterTheRestArea(*this));
    const std::string before = screen.textOf("singleFightingView/line5");
    EXPECT_EQ(before, "已晋级人数：3  / 8 人");
    for (int bout = 1; bout <= 10; ++bout) {
        player.tap("singleFightingView/matchBtn");
        ASSERT_TRUE(advanceUntil([this] { return screen.has("macthOverView"); })) << "bout " << bout;
        EXPECT_TRUE(screen.within("macthOverView").shows("您在本场比赛击败了拜月")) << "bout " << bout;
        player.tap("macthOverView/backBtn");
        ASSERT_TRUE(advanceUntil([this] { return sceneNow() == SerGymkSingleManager::kRestAreaScene; }));
        settle();
        if (bout < 10) {
            EXPECT_EQ(screen.textOf("singleFightingView/line3"), fmt::format("胜利场数：{}场", bout));
        }
    }
    EXPECT_EQ(screen.textOf("singleFightingView/line3"), "已晋级淘汰赛");
    EXPECT_EQ(screen.textOf("singleFightingView/line4"), "已晋级人数：4  / 8 人")
        << "the role is one of the promoted";
    screen.shot("championship-standin-promoted");
    laterOnTheServer(30 * 60'000);
    const auto record = standInAnswer<SCMD45107>(*this, 45107);
    ASSERT_TRUE(record);
    EXPECT_EQ(record->a_state, 2) << "in the last 32 once the selection is over";
    // The fourth promoted of zone 1 holds its fourth seat, in place of the stand-in's own player.
    const auto bracket = standings();
    ASSERT_TRUE(bracket);
    const auto seat = std::ranges::find(bracket->r_playerSingleSerList, role.id(),
                                        [](const auto& row) { return static_cast<int>(row.a_id); });
    ASSERT_NE(seat, bracket->r_playerSingleSerList.end()) << "no seat in the 32";
    EXPECT_EQ(std::pair(seat->j_space.value, seat->k_turn.value), std::pair(1, 4));
    EXPECT_EQ(seat->b_name, role.record.n_name);
    EXPECT_EQ(seat->l_state, 3);
    EXPECT_EQ(stageOf(*bracket, 1014), std::pair(0, 0)) << "the seat's former holder is gone";
}

struct Watcher {
    const char* clock;
    /// A role made by the stand-in at this level, as `--veteran` makes one; 0 for the fixture's own role of
    /// level 60.
    int veteranLevel;
    /// Whether it waits in the rest area until a bout has begun, and chooses only then.
    bool choosesLate;
};

class ChampionshipSpectator : public BeforeStandIn, public testing::WithParamInterface<Watcher> {
protected:
    ChampionshipSpectator()
        : BeforeStandIn(*standin::clockShiftTo(GetParam().clock, kStartTime)),
          watcher(GetParam().veteranLevel == 0 ? role
                                               : (standIn.settings.veteranLevel = GetParam().veteranLevel,
                                                  addRole({.name = "看客"}))) {
        role.record.j_level = 60;
    }
    void SetUp() override { enterWorld(*this, watcher); }
    int sceneNow() const { return baseSceneId(SceneManager::getInstance().currentId); }
    std::string watchCount() const { return screen.textOf("singleFightingView/watchCountdown"); }
    standin::Role& watcher;
};

// While a knock-out round is fought a role without a match enters to watch: it chooses a match in the
// bracket, and as its next bout begins it sees the two fight on the duel bar, then waits in the rest area.
TEST_P(ChampionshipSpectator, ARoleWithoutAMatchWatchesAKnockoutBout) {
    ASSERT_NO_FATAL_FAILURE(enterTheRestArea(*this));
    settle();
    ASSERT_TRUE(screen.within("singleFightingView").shows("观战模式"));
    screen.shot("championship-standin-spectator");
    const std::string over = "离比赛开始还有：00:00:00";
    if (GetParam().choosesLate) {
        ASSERT_TRUE(advanceUntil([this] { return watchCount() == "离比赛开始还有：00:00:01"; }, 300'000));
        advance(4000);
        EXPECT_NE(watchCount(), over) << "the count goes on to the bout after the one begun";
    }
    player.tap("singleFightingView/watchBtn");
    settle();
    ASSERT_TRUE(screen.has("serGymkSingleView"));
    player.tap("serGymkSingleView/watch300");
    settle();
    ASSERT_TRUE(screen.has("watchGameView"));
    EXPECT_EQ(screen.textOf("watchGameView/player1Name"), "天罡选手11");
    player.tap("watchGameView/chooseWatch");
    settle();
    EXPECT_TRUE(screen.shows("选择观战成功，请等待比赛开始"));
    EXPECT_FALSE(screen.has("serGymkSingleView")) << "the bracket closes";
    EXPECT_NE(watchCount(), over) << "the count tells how long the chosen bout is away";
    ASSERT_TRUE(advanceUntil([this] { return sceneNow() == SerGymkSingleManager::kArenaScene; }, 310'000));
    settle();
    EXPECT_EQ(screen.textOf("duelBar/__playerNameTxt"), "天罡选手11");
    EXPECT_EQ(screen.textOf("duelBar/__challengerNameTxt"), "天罡选手18");
    const std::string full = "6000/6000";
    ASSERT_TRUE(advanceUntil([this, &full] {
        return screen.textOf("duelBar/_leftBloodValueTxt") != full &&
               screen.textOf("duelBar/_rightBloodValueTxt") != full;
    })) << "both fighters are struck";
    screen.shot("championship-standin-watching");
    EXPECT_NE(watchCount(), over) << "the panel counts to the next bout in the court too";
    // On the small screen as on the large one the spectator sees the two who fight.
    for (const WindowSize size : {WindowSize{800, 480}, WindowSize{1280, 720}}) {
        deviceWindow.resize(size);
        settle();
        for (const auto& [id, figure] : Scene::getInstance().PlayerDic()) {
            const std::string name = figure->playerVo->name();
            EXPECT_GT(screen.shownShare(figure), 0.2) << name << " at " << size.width;
            EXPECT_TRUE(hudPartsOver(screen, figure).empty()) << name << " at " << size.width;
            const Rect box = figure->stageBounds();
            EXPECT_TRUE(box.x >= 0 && box.right() <= StageProxy::width())
                << name << " at the screen's edge at " << size.width;
            EXPECT_FALSE(box.intersects(screen.get("singleFightingView")->stageBounds()))
                << name << " under the watch panel at " << size.width;
            EXPECT_FALSE(box.intersects(screen.get("duelBar")->stageBounds()))
                << name << " under the duel bar at " << size.width;
        }
        screen.shot(fmt::format("championship-standin-watching-{}", size.width));
    }
    ASSERT_TRUE(advanceUntil([this] { return sceneNow() == SerGymkSingleManager::kRestAreaScene; }, 60'000));
    settle();
    EXPECT_TRUE(screen.within("singleFightingView").shows("观战模式")) << "waiting for the next bout";
}

INSTANTIATE_TEST_SUITE_P(Roles, ChampionshipSpectator,
                         testing::Values(Watcher{"Tue,16:04", 0, false}, Watcher{"Tue,16:03", 65, true}));

class ChampionshipRoundOver : public ChampionshipAgainstStandIn {
protected:
    ChampionshipRoundOver() : ChampionshipAgainstStandIn("Tue,16:04") {}
    /// The round's matches that the bracket in the rest area offers to watch.
    std::vector<std::string> watchesOffered() {
        player.tap("singleFightingView/watchBtn");
        settle();
        std::vector<std::string> offered;
        for (int zone = 0; zone < 4; ++zone) {
            for (int match = 0; match < 4; ++match) {
                const std::string id = fmt::format("3{}{}", zone, match);
                if (screen.has(fmt::format("serGymkSingleView/watch{}", id))) {
                    offered.push_back(id);
                }
            }
        }
        player.tap("serGymkSingleView/close");
        settle();
        return offered;
    }
};

// While the last 32 are fought a spectator may pick any of their matches to watch; once each match's last
// bout is over none is offered, and once the round is over the rest area sends everyone home.
TEST_F(ChampionshipRoundOver, AMatchIsOfferedToWatchUntilItIsDecided) {
    ASSERT_NO_FATAL_FAILURE(enterTheRestArea(*this));
    EXPECT_EQ(watchesOffered().size(), 16U) << "the 32 fight sixteen matches";
    laterOnTheServer(7 * 60'000);
    EXPECT_EQ(watchesOffered(), std::vector<std::string>{}) << "at 16:11 every match's last bout is over";
    const auto watch = standInAnswer<SCMD45120>(*this, 45120, CCMD45120{.a_id = 1011});
    ASSERT_TRUE(watch);
    EXPECT_EQ(watch->a_result, 5) << "no bout is left to watch";
    settle();
    EXPECT_GT(secondsLeftOn(screen.textOf("singleFightingView/watchCountdown"), "离比赛开始还有："), 20 * 60)
        << "no bout begins at 16:15 or 16:20: the count is to the next round's";
    // At 16:20 the round is over: the event server sends everyone home, and the panel goes with the rest
    // area. The main window keeps the day's schedule.
    laterOnTheServer(10 * 60'000);
    ASSERT_TRUE(advanceUntil([this] { return sceneNow() != SerGymkSingleManager::kRestAreaScene; }, 10'000));
    settle();
    EXPECT_FALSE(screen.has("singleFightingView"));
    bus().dispatchEvent(EventName::OPEN_VIEW_SERGYMKSINGLE);
    settle();
    EXPECT_EQ(screen.textOf("serGymkSingleView/schedule"), "今天16:00~16:20进行32进16比赛");
    EXPECT_FALSE(screen.has("serGymkSingleView/watch300"));
    screen.shot("championship-standin-round-over");
}

struct Participant {
    int level;
    /// Whether it won a seat of the 32 in the selection, as `--seated` makes a veteran.
    bool seated;
    /// The placing as the prize window reads it, and what the rules' table pays it.
    const char* placing;
    int points;
    int medals;
};

/// Saturday evening on the server's clock: the week's final is over and the prizes wait. A veteran made now
/// signed up while the sign-up was open, as one who meets the rule does.
class PrizeAgainstStandIn : public BeforeStandIn {
protected:
    static constexpr int kMedal = 28054;

    explicit PrizeAgainstStandIn(int level, std::string_view clock = "Sat,17:00", bool seated = false)
        : BeforeStandIn(*standin::clockShiftTo(clock, kStartTime)),
          veteran((standIn.settings.veteranLevel = level, standIn.settings.veteranSeated = seated,
                   addRole({.name = "老手"}))) {}
    void SetUp() override { enterWorld(*this, veteran); }
    int prizeWaits() {
        const auto overview = standInAnswer<SCMD45102>(*this, 45102, CCMD45102{.a_state = 1});
        return overview ? static_cast<int>(overview->k_isPrize) : -1;
    }
    int claim() {
        const auto reply = standInAnswer<SCMD45108>(*this, 45108);
        return reply ? static_cast<int>(reply->a_result) : -1;
    }
    /// The Korivan积分 of the character window's points page.
    std::string pointsShown() {
        tapInMenu(*this, "__btn_1_figure");
        player.tap("p_4");
        settle();
        std::string points = screen.textOf("korivanScore");
        player.tap("OverFigure/closeBtn");
        return points;
    }
    standin::Role& veteran;
};

class ChampionshipPrize : public PrizeAgainstStandIn, public testing::WithParamInterface<Participant> {
protected:
    ChampionshipPrize() : PrizeAgainstStandIn(GetParam().level, "Sat,17:00", GetParam().seated) {}
};

// A role that took part is offered the prize of the class its level signed it up in, by the place that it
// came to: the participation's without a seat of the 32, the last 16's for the fourth seat of zone 1, who
// beats the fifth and falls to the third. The claim puts the table's medals into the bag and its points on
// the points page, and a second claim is refused.
TEST_P(ChampionshipPrize, TheParticipationPrizeOfTheRolesClassIsClaimedOnce) {
    const Participant& participant = GetParam();
    bus().dispatchEvent(EventName::OPEN_VIEW_SERGYMKSINGLE);
    settle();
    player.tap("serGymkSingleView/index3");
    settle();
    ASSERT_TRUE(screen.has("prizeView"));
    EXPECT_EQ(screen.textOf("prizeView/placing"),
              fmt::format("您在第3届大会获得排名为：{}\n\n可获得奖励：", participant.placing));
    EXPECT_EQ(screen.textOf("prizeView/prestigeAmount"), std::to_string(participant.points));
    if (participant.medals > 1) {
        EXPECT_EQ(screen.textOf("prizeView/medalCount"), std::to_string(participant.medals));
    } else {
        EXPECT_FALSE(screen.has("prizeView/medalCount"));
    }
    screen.shot(fmt::format("championship-standin-prize-{}{}", participant.level,
                            participant.seated ? "-seated" : ""));
    player.tap("prizeView/claimPrize");
    settle();
    EXPECT_TRUE(screen.shows("领取成功"));
    player.tap("serGymkSingleView/close");
    EXPECT_EQ(standin::countItems(veteran, kMedal), participant.medals);
    EXPECT_EQ(pointsShown(), std::to_string(participant.points));

    EXPECT_EQ(claim(), 2) << "claimed once";
    EXPECT_EQ(prizeWaits(), 0);
    const auto record = standInAnswer<SCMD45107>(*this, 45107);
    ASSERT_TRUE(record);
    EXPECT_EQ(record->a_state, 0) << "still of the edition it took part in, out of its 32";
    EXPECT_EQ(standin::countItems(veteran, kMedal), participant.medals);
    EXPECT_EQ(pointsShown(), std::to_string(participant.points));
}

INSTANTIATE_TEST_SUITE_P(Classes, ChampionshipPrize,
                         testing::Values(Participant{60, false, "地煞参与奖", 50, 0},
                                         Participant{65, false, "天罡参与奖", 100, 2},
                                         Participant{60, true, "地煞十六强", 175, 1},
                                         Participant{65, true, "天罡十六强", 400, 6}));

struct Standing {
    const char* clock;
    const char* told;
};

class ChampionshipStanding : public PrizeAgainstStandIn, public testing::WithParamInterface<Standing> {
protected:
    ChampionshipStanding() : PrizeAgainstStandIn(65, GetParam().clock) {}
};

// 战绩 tells a role that signed up so until the selection is over; the 32 that it draws are then the
// bracket's own, and the role is out, the edition's final and its prize passed or not. It fought no
// knock-out match, so no row is listed.
TEST_P(ChampionshipStanding, TheRecordTellsTheRoleOutOnceTheSelectionIsOver) {
    bus().dispatchEvent(EventName::OPEN_VIEW_SERGYMKSINGLE);
    settle();
    player.tap("serGymkSingleView/index5");
    settle();
    ASSERT_TRUE(screen.has("myScoreView"));
    EXPECT_EQ(screen.textOf("myScoreView/myScoreStatus"), GetParam().told);
    EXPECT_TRUE(screen.within("myScoreView/myScoreList").texts().empty());
    screen.shot(fmt::format("championship-standin-record-{}", GetParam().clock[0]));
}

INSTANTIATE_TEST_SUITE_P(Days, ChampionshipStanding,
                         testing::Values(Standing{"Mon,16:10", "您已经报名"},
                                         Standing{"Tue,10:00", "您已经出局"},
                                         Standing{"Sat,17:00", "您已经出局"}));

struct SeatDay {
    const char* clock;
    const char* told;
    /// The record's rows, column by column.
    std::vector<std::string> rows;
};

class ChampionshipSeat : public PrizeAgainstStandIn, public testing::WithParamInterface<SeatDay> {
protected:
    ChampionshipSeat() : PrizeAgainstStandIn(65, GetParam().clock, true) {}
};

// A role that won its way on in the selection holds the fourth seat of zone 1 in its class's bracket from
// then on, and 战绩 tells how far it has come and lists each of its matches once fought: it beats the fifth
// seed on Tuesday and falls to the third on Wednesday.
TEST_P(ChampionshipSeat, TheRecordFollowsTheRoleThroughTheBracket) {
    bus().dispatchEvent(EventName::OPEN_VIEW_SERGYMKSINGLE);
    settle();
    EXPECT_EQ(screen.textOf("serGymkSingleView/seat14/name"), "老手");
    player.tap("serGymkSingleView/index5");
    settle();
    ASSERT_TRUE(screen.has("myScoreView"));
    EXPECT_EQ(screen.textOf("myScoreView/myScoreStatus"), GetParam().told);
    EXPECT_EQ(screen.within("myScoreView/myScoreList").texts(), GetParam().rows);
    screen.shot(fmt::format("championship-standin-seat-record-{}", GetParam().clock[0]));
}

const std::vector<std::string> kLastThirtyTwoWon{"32强赛", "周二", "天罡选手15", "2:1(胜)"};
const std::vector<std::string> kBothMatches{"32强赛", "周二", "天罡选手15", "2:1(胜)",
                                            "16强赛", "周三", "天罡选手13", "1:2(负)"};

INSTANTIATE_TEST_SUITE_P(Days, ChampionshipSeat,
                         testing::Values(SeatDay{"Mon,16:40", "您已进入淘汰赛32强", {}},
                                         SeatDay{"Tue,10:00", "您已进入淘汰赛32强", {}},
                                         SeatDay{"Wed,10:00", "您已进入淘汰赛16强", kLastThirtyTwoWon},
                                         SeatDay{"Thu,10:00", "您已经出局", kBothMatches},
                                         SeatDay{"Sat,17:00", "您已经出局", kBothMatches}));

class ChampionshipSeatBeforeItsMatch : public PrizeAgainstStandIn {
protected:
    ChampionshipSeatBeforeItsMatch() : PrizeAgainstStandIn(65, "Tue,15:50", true) {}
};

// The role's own seat takes bets as any other of the day's round, and the bet is settled by its match.
TEST_F(ChampionshipSeatBeforeItsMatch, ABetOnTheRolesSeatIsWonByItsMatch) {
    const int copper = veteran.record.z3a_lockCopper;
    const auto placed = standInAnswer<SCMD45110>(
        *this, 45110, CCMD45110{.a_goldState = 1, .b_goldNum = 1, .c_playerId = veteran.id()});
    ASSERT_TRUE(placed);
    ASSERT_EQ(placed->a_result, 1);
    EXPECT_EQ(placed->b_state, 1);
    const auto bracket = standInAnswer<SCMD45102>(*this, 45102, CCMD45102{.a_state = 1});
    ASSERT_TRUE(bracket);
    EXPECT_EQ(bracket->m_playerBetId, veteran.id());
    EXPECT_EQ(veteran.record.z3a_lockCopper, copper - 5000);
    standIn.settings.clockShift += 31 * 60'000;
    settle();
    advance(2000);
    EXPECT_EQ(veteran.record.z3a_lockCopper, copper + 5000) << "the stake back twice over";
}

class ChampionshipSeatsOnTheRoundsDay : public PrizeAgainstStandIn {
protected:
    ChampionshipSeatsOnTheRoundsDay() : PrizeAgainstStandIn(65, "Tue,15:55", true) {}
};

// A role seated once the 32 are drawn takes only a seat that no match of a role and no bet counts on: one
// made while the first seated role fights the fifth seed takes neither that seat nor the sixth, whose
// player carries a bet, but the seventh, and the first role's match and the bet go on as they were.
TEST_F(ChampionshipSeatsOnTheRoundsDay, ARoleSeatedDuringTheRoundTakesOnlyAFreeSeat) {
    const auto placed = standInAnswer<SCMD45110>(
        *this, 45110, CCMD45110{.a_goldState = 1, .b_goldNum = 1, .c_playerId = 1016});
    ASSERT_TRUE(placed);
    ASSERT_EQ(placed->a_result, 1);
    player.tapText("确定");
    standIn.settings.clockShift += 8 * 60'000;
    settle();
    standin::Role& later = addRole({.name = "后来者"});
    HeadlessClient& second = addPlayer(later);
    second.settle();
    const auto bracket = standInAnswer<SCMD45102>(*this, 45102, CCMD45102{.a_state = 1});
    ASSERT_TRUE(bracket);
    const auto seatOf = [&bracket](int id) {
        for (const SCMDPlayerSingleSer& row : bracket->r_playerSingleSerList) {
            if (row.a_id == id) {
                return std::pair(row.j_space.value, row.k_turn.value);
            }
        }
        return std::pair(0, 0);
    };
    EXPECT_EQ(seatOf(veteran.id()), std::pair(1, 4));
    EXPECT_EQ(seatOf(1015), std::pair(1, 5)) << "the first role's opponent keeps its seat";
    EXPECT_EQ(seatOf(1016), std::pair(1, 6)) << "the player bet on keeps its seat";
    EXPECT_EQ(seatOf(later.id()), std::pair(1, 7));
    EXPECT_EQ(bracket->m_playerBetId, 1016);

    standIn.settings.clockShift += 20 * 60'000;
    settle();
    advance(2000);
    const auto record = standInAnswer<SCMD45107>(*this, 45107);
    ASSERT_TRUE(record);
    ASSERT_EQ(record->b_list.size(), 1U);
    EXPECT_EQ(record->b_list[0].c_against, "天罡选手15");
    player.tap("UI_mailBtn");
    settle();
    player.tap("mailRow0/title");
    settle();
    EXPECT_TRUE(screen.within("mailDetail").shows("【天罡选手16】在本轮比赛中被淘汰"))
        << "the bet is settled";
}

class ChampionshipOwnMatch : public PrizeAgainstStandIn {
protected:
    ChampionshipOwnMatch() : PrizeAgainstStandIn(65, "Tue,16:03", true) {}
    int sceneNow() const { return baseSceneId(SceneManager::getInstance().currentId); }
    std::string panel(const char* line) const {
        return screen.textOf(fmt::format("singleFightingView/{}", line));
    }
};

// A role whose seat fights the day's round fights the bouts of its match itself: the first, begun before it
// came, its double took; as each of the others begins it is taken into a court against the seat it meets,
// where the one whom the bracket takes on strikes the harder, and it waits again once told the score.
TEST_F(ChampionshipOwnMatch, TheRoleFightsTheBoutsOfItsOwnMatch) {
    ASSERT_NO_FATAL_FAILURE(enterTheRestArea(*this));
    EXPECT_FALSE(screen.within("singleFightingView").shows("观战模式"));
    EXPECT_EQ(panel("title"), "淘汰赛（32强淘汰赛）");
    EXPECT_EQ(panel("line3"), "您的胜场：1场") << "its double took the first bout";
    EXPECT_EQ(panel("line4"), "对方胜场：0场");
    EXPECT_EQ(panel("line5"), "剩余场数：2场");
    screen.shot("championship-standin-own-match");
    const auto watch = standInAnswer<SCMD45120>(*this, 45120, CCMD45120{.a_id = 1011});
    ASSERT_TRUE(watch);
    EXPECT_EQ(watch->a_result, 8) << "no watching while its own match is on";

    const std::tuple<int, const char*, const char*> kBouts[] = {
        {2, "您在本场比赛输给了天罡选手15", "当前比分为 1：1"},
        {3, "您在本场比赛击败了天罡选手15", "当前比分为 2：1"},
    };
    for (const auto& [bout, told, score] : kBouts) {
        SCOPED_TRACE(score);
        ASSERT_TRUE(
            advanceUntil([this] { return sceneNow() == SerGymkSingleManager::kArenaScene; }, 310'000));
        settle();
        EXPECT_TRUE(screen.within("duelBar").shows("天罡选手15"));
        ASSERT_TRUE(advanceUntil([this] { return screen.has("macthOverView"); }, 120'000));
        const std::string sentence = screen.textOf("macthOverView/sentence");
        EXPECT_NE(sentence.find(told), std::string::npos) << sentence;
        EXPECT_NE(sentence.find(score), std::string::npos) << sentence;
        EXPECT_EQ(veteran.record.e_hp > 0, bout == 3) << "the one who loses the bout is down";
        const auto bouts = standInAnswer<SCMD45119>(
            *this, 45119, CCMD45119{.a_screen = 3, .b_id1 = veteran.id(), .c_id2 = 1015});
        ASSERT_TRUE(bouts);
        EXPECT_EQ(bouts->k_battlefieldList.size(), static_cast<std::size_t>(bout))
            << "the match's record holds the bouts fought so far";
        screen.shot(fmt::format("championship-standin-own-bout-{}", bout));
        player.tap("macthOverView/backBtn");
        ASSERT_TRUE(advanceUntil([this] { return sceneNow() == SerGymkSingleManager::kRestAreaScene; }));
        settle();
    }
    EXPECT_EQ(panel("outcome"), "已晋级");
    EXPECT_EQ(panel("countdown"), "您的胜场：2场");
    EXPECT_EQ(panel("line3"), "对方胜场：1场");
    screen.shot("championship-standin-own-match-won");

    // Its match is decided, and no longer offered to watch, while the others' last bouts are still fought.
    bus().dispatchEvent(EventName::OPEN_VIEW_SERGYMKSINGLE);
    settle();
    EXPECT_FALSE(screen.has("serGymkSingleView/watch303"));
    EXPECT_TRUE(screen.has("serGymkSingleView/watch300"));
    EXPECT_EQ(screen.textOf("serGymkSingleView/seat14/name"), veteran.name());
    screen.shot("championship-standin-own-match-decided");

    // Its record and the own 战绩 hold the match fought today, and the role's place in the 16.
    player.tap("serGymkSingleView/history303");
    settle();
    ASSERT_TRUE(screen.has("battleFieldView"));
    EXPECT_EQ(std::pair(screen.textOf("battleFieldView/score1"), screen.textOf("battleFieldView/score2")),
              std::pair(std::string{"2"}, std::string{"1"}));
    EXPECT_EQ(screen.textOf("battleFieldView/winner2"), "天罡选手15");
    screen.shot("championship-standin-own-match-history");
    player.tap("battleFieldView/closeHistory");
    settle();
    player.tap("serGymkSingleView/index5");
    settle();
    ASSERT_TRUE(screen.has("myScoreView"));
    EXPECT_EQ(screen.textOf("myScoreView/myScoreStatus"), "您已进入淘汰赛16强");
    EXPECT_EQ(screen.within("myScoreView/myScoreList").texts(), kLastThirtyTwoWon);
    screen.shot("championship-standin-own-match-record");
}

class ChampionshipOwnMatchOfALongName : public ChampionshipOwnMatch {
protected:
    ChampionshipOwnMatchOfALongName() { veteran.record.n_name = "独孤求败天"; }
};

// The role that strikes its opponent in a bout walks up to it, and as the two fight their names stand apart.
TEST_F(ChampionshipOwnMatchOfALongName, TheRoleAndItsOpponentKeepTheirNamesApartAsTheyFight) {
    ASSERT_NO_FATAL_FAILURE(enterTheRestArea(*this));
    ASSERT_TRUE(advanceUntil([this] { return sceneNow() == SerGymkSingleManager::kArenaScene; }, 310'000));
    ASSERT_TRUE(advanceUntil([this] { return !screen.has("readyToFighting"); }, 10'000));
    advance(1000);
    Ref<korivan::Player> opponent;
    for (const auto& [id, figure] : Scene::getInstance().PlayerDic()) {
        opponent = figure && figure->playerVo->name() == "天罡选手15" ? figure : opponent;
    }
    ASSERT_TRUE(opponent);
    player.tap(opponent->localToGlobal({0, -22}));
    advance(3000);
    const Ref<korivan::Player> self = Scene::getInstance().role();
    EXPECT_FALSE(self->nameLayer->stageBounds().intersects(opponent->nameLayer->stageBounds()))
        << "the names run into each other";
    screen.shot("championship-standin-names-apart");
}

// A player who quits in the rest area and starts the client again comes back at home, where the role stood
// before it went in, and is asked to go in again; in the rest area it finds its match as it left it and is
// taken into its court as the next bout begins.
TEST_F(ChampionshipOwnMatch, AfterARestartTheRoleGoesBackInToItsMatch) {
    const int home = sceneNow();
    ASSERT_NO_FATAL_FAILURE(enterTheRestArea(*this));
    restart();
    enterWorld(*this, veteran);
    ASSERT_TRUE(advanceUntil([this] { return screen.shows("Korivan争霸即将开始，马上进入？"); }, 5000));
    EXPECT_EQ(sceneNow(), home) << "the home server holds no rest area";
    screen.shot("championship-standin-back-after-restart");
    player.tapText("是");
    ASSERT_TRUE(advanceUntil([this] { return sceneNow() == SerGymkSingleManager::kRestAreaScene; }));
    settle();
    if (screen.has("registSGView")) {
        player.tap("registSGView/gotIt");
    }
    EXPECT_EQ(panel("title"), "淘汰赛（32强淘汰赛）");
    EXPECT_EQ(panel("line3"), "您的胜场：1场");
    EXPECT_EQ(panel("line5"), "剩余场数：2场");
    ASSERT_TRUE(advanceUntil([this] { return sceneNow() == SerGymkSingleManager::kArenaScene; }, 310'000))
        << "the 16:05 bout";
    settle();
    EXPECT_TRUE(screen.within("duelBar").shows("天罡选手15"));
}

// A client that quits in the middle of a bout leaves it to the role's double; the role that goes in again
// finds the score with that bout counted and fights the next.
TEST_F(ChampionshipOwnMatch, ABoutLeftByAQuitIsTheDoublesToFinish) {
    ASSERT_NO_FATAL_FAILURE(enterTheRestArea(*this));
    ASSERT_TRUE(advanceUntil([this] { return sceneNow() == SerGymkSingleManager::kArenaScene; }, 310'000));
    settle();
    restart();
    enterWorld(*this, veteran);
    ASSERT_TRUE(advanceUntil([this] { return screen.shows("Korivan争霸即将开始，马上进入？"); }, 5000));
    player.tapText("是");
    ASSERT_TRUE(advanceUntil([this] { return sceneNow() == SerGymkSingleManager::kRestAreaScene; }));
    settle();
    EXPECT_EQ(panel("line3"), "您的胜场：1场");
    EXPECT_EQ(panel("line4"), "对方胜场：1场") << "the second bout is the opponent's";
    EXPECT_EQ(panel("line5"), "剩余场数：1场");
    ASSERT_TRUE(advanceUntil([this] { return sceneNow() == SerGymkSingleManager::kArenaScene; }, 310'000))
        << "the 16:10 bout";
}

class ChampionshipOwnMatchOnScreen : public ChampionshipOwnMatch,
                                     public testing::WithParamInterface<WindowSize> {
protected:
    ChampionshipOwnMatchOnScreen() { deviceWindow.resize(GetParam()); }
};

// On a screen that the client started on, the knock-out's panel takes the share of the screen that it takes
// on the small one, as the HUD's parts around it do, and the banner of a bout's ready countdown leaves its
// lines whole.
TEST_P(ChampionshipOwnMatchOnScreen, ThePanelIsAsLargeAsTheHudAndTheReadyBannerLeavesItWhole) {
    constexpr double kSmallShare = SingleFightingView::kWidth / 800;
    ASSERT_NO_FATAL_FAILURE(enterTheRestArea(*this));
    const Rect panel = screen.get("singleFightingView")->stageBounds();
    EXPECT_NEAR(panel.width / StageProxy::width(), kSmallShare, 0.1 * kSmallShare);
    ASSERT_TRUE(advanceUntil([this] { return screen.has("readyToFighting"); }, 310'000)) << "the 16:05 bout";
    advance(900);
    EXPECT_FALSE(screen.get("readyToFighting")
                     ->stageBounds()
                     .intersects(screen.get("singleFightingView")->stageBounds()))
        << "the banner cuts the panel's lines";
    screen.shot(fmt::format("championship-standin-ready-from-the-start-{}", GetParam().width));
}

INSTANTIATE_TEST_SUITE_P(Screens, ChampionshipOwnMatchOnScreen,
                         testing::Values(WindowSize{800, 480}, WindowSize{1280, 720}, WindowSize{1920, 1080}),
                         [](const testing::TestParamInfo<WindowSize>& size) {
                             return std::to_string(size.param.width);
                         });

class ChampionshipFirstBout : public PrizeAgainstStandIn {
protected:
    ChampionshipFirstBout() : PrizeAgainstStandIn(65, "Tue,15:59", true) { standIn.settings.quizzes = true; }
    int sceneNow() const { return baseSceneId(SceneManager::getInstance().currentId); }
};

// A role that enters as its first bout begins is taken into its court at once, and the bout is fought by
// itself in a few seconds: the knock-out's notice, which greeted it in the rest area, steps aside for the
// fight and is there to read once it is back, and the quiz's question, asked at home as the quiz of 16:00
// opened its sign-up, goes.
TEST_F(ChampionshipFirstBout, TheNoticeWaitsWhileTheRoleFightsItsBout) {
    standIn.settings.clockShift += 60'000;
    settle();
    ASSERT_TRUE(advanceUntil([this] { return screen.shows("是否参加答题活动？"); }, 10'000));
    bus().dispatchEvent(EventName::ENTER_SERGYMKSINGLE);
    ASSERT_TRUE(advanceUntil([this] { return sceneNow() == SerGymkSingleManager::kArenaScene; }, 40'000));
    settle();
    // Taken on into its court before the rest area had loaded, the client's ask for the rest area's contents
    // reaches the server once the role stands in the court.
    ASSERT_TRUE(standInAnswer<SCMD12002>(*this, 12002));
    advance(1000);
    int opponents = 0;
    for (const auto& [id, other] : SceneManager::getInstance().playerDic()) {
        opponents += other && other->name() == "天罡选手15" ? 1 : 0;
    }
    EXPECT_EQ(opponents, 1) << "the one opponent stands in the court once";
    const std::set<std::string> halves{screen.textOf("duelBar/__playerNameTxt"),
                                       screen.textOf("duelBar/__challengerNameTxt")};
    EXPECT_EQ(halves, (std::set<std::string>{"天罡选手15", veteran.name()}))
        << "the bar's halves are the role's and its opponent's";
    for (const WindowSize size : {WindowSize{800, 480}, WindowSize{1280, 720}, WindowSize{1920, 1080}}) {
        deviceWindow.resize(size);
        settle();
        EXPECT_FALSE(screen.has("registSGView")) << "the notice lies over the bout at " << size.width;
        EXPECT_FALSE(screen.shows("是否参加答题活动？")) << "the quiz's question lies over the bout";
        screen.shot(fmt::format("championship-standin-first-bout-{}", size.width));
    }
    ASSERT_TRUE(advanceUntil([this] { return screen.has("macthOverView"); }, 120'000));
    EXPECT_FALSE(screen.has("registSGView"));
    EXPECT_TRUE(screen.within("macthOverView").shows("您在本场比赛击败了天罡选手15"));
    player.tap("macthOverView/backBtn");
    ASSERT_TRUE(advanceUntil([this] { return sceneNow() == SerGymkSingleManager::kRestAreaScene; }));
    ASSERT_TRUE(advanceUntil([this] { return screen.has("registSGView"); }, 2000)) << "the notice comes back";
    EXPECT_TRUE(screen.within("registSGView").shows("欢迎参加Korivan争霸淘汰赛"));
    screen.shot("championship-standin-notice-after-bout");
    advance(1000);
    player.tap("registSGView/gotIt");
    settle();
    EXPECT_FALSE(screen.has("registSGView"));
}

struct NoPrize {
    const char* clock;
    bool veteran;
};

class ChampionshipWithoutPrize : public PrizeAgainstStandIn, public testing::WithParamInterface<NoPrize> {
protected:
    ChampionshipWithoutPrize() : PrizeAgainstStandIn(60, GetParam().clock) { role.record.j_level = 60; }
    void SetUp() override {
        if (GetParam().veteran) {
            enterWorld(*this, veteran);
        } else {
            enterWorld();
        }
    }
};

// A role that never signed up has no prize, whatever its level; one that did has none before the final is
// over.
TEST_P(ChampionshipWithoutPrize, NoPrizeWaitsAndNothingIsClaimed) {
    EXPECT_EQ(prizeWaits(), 0);
    const auto prize = standInAnswer<SCMD45114>(*this, 45114);
    ASSERT_TRUE(prize);
    EXPECT_EQ(prize->b_rank, 0);
    EXPECT_TRUE(prize->d_list.empty());
    EXPECT_EQ(claim(), 2);
    EXPECT_EQ(pointsShown(), "0");
}

INSTANTIATE_TEST_SUITE_P(Roles, ChampionshipWithoutPrize,
                         testing::Values(NoPrize{"Sat,17:00", false}, NoPrize{"Sat,16:40", true}));

class ChampionshipPrizeOfTianGang : public PrizeAgainstStandIn {
protected:
    ChampionshipPrizeOfTianGang() : PrizeAgainstStandIn(65) {}
};

// With no room in the bag for the medals the prize waits; once a cell is free, the claim gives them.
TEST_F(ChampionshipPrizeOfTianGang, ABagWithoutRoomForTheMedalsKeepsThePrizeWaiting) {
    while (!veteran.state<standin::Inventory>().freeCells(BagId::kBackpack).empty()) {
        standin::giveItems(veteran, SampleGoods::kWoodenSword);
    }
    EXPECT_EQ(claim(), 4);
    EXPECT_EQ(prizeWaits(), 1);
    EXPECT_EQ(standin::countItems(veteran, kMedal), 0);
    EXPECT_EQ(pointsShown(), "0");
    standin::takeItems(veteran, SampleGoods::kWoodenSword);
    EXPECT_EQ(claim(), 1);
    EXPECT_EQ(standin::countItems(veteran, kMedal), 2);
}

// The medals used from the bag give the medal window its points, which raise a bonus a step at a time.
TEST_F(ChampionshipPrizeOfTianGang, TheMedalsUsedFromTheBagRaiseABonus) {
    ASSERT_EQ(claim(), 1);
    settle();
    std::list<standin::ItemStack>& stacks = veteran.state<standin::Inventory>().stacks;
    const auto stack = std::ranges::find(stacks, kMedal, &standin::ItemStack::typeId);
    ASSERT_NE(stack, stacks.end());
    const SampleItem medals{.id = stack->id, .typeId = kMedal, .count = 2, .cell = stack->cell, .bind = 2};
    bus().dispatchEvent(EventName::SHOW_UI_BAG, BagOpening::Show);
    settle();
    player.tapItem(medals).tapText("使用道具");
    settle();
    if (standin::countItems(veteran, kMedal) > 0) {
        player.tapItem(medals).tapText("使用道具");
        settle();
    }
    EXPECT_EQ(standin::countItems(veteran, kMedal), 0);
    bus().dispatchEvent(EventName::SHOW_MEDAL_SERGYMKSINGLE);
    settle();
    EXPECT_EQ(screen.textOf("medalView/medalValue1"), "20");
    EXPECT_EQ(screen.textOf("medalView/medalValue4"), "Korivan斗者");
    player.tap("medalView/index1");
    settle();
    EXPECT_TRUE(screen.shows("升级成功"));
    EXPECT_EQ(screen.textOf("medalView/medalValue1"), "20") << "the points stay";
    EXPECT_EQ(screen.textOf("medalView/medalValue2"), "10");
    EXPECT_EQ(screen.textOf("medalView/level1"), "等 级：1");
    player.tap("medalView/index1");
    settle();
    EXPECT_TRUE(screen.shows("当前剩余熟练度不足升级"));
    EXPECT_EQ(screen.textOf("medalView/medalValue2"), "10");
    screen.shot("championship-standin-medals");
}

} // namespace
} // namespace korivan::test
