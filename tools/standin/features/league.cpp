// The cross-server league: sign-up at home, the divisions' tables, and on the event server a rest area where
// a round is prepared, the battle field where it is fought, its result, drugs and prestige.
#include "game/crossserver/records.hpp"
#include "game/map/SceneCommon.hpp"
#include "game/role/records.hpp"
#include "standin/GameServer.hpp"
#include "standin/Handlers.hpp"
#include "standin/features/crossServer.hpp"
#include "standin/features/inventory.hpp"
#include "standin/features/scene.hpp"

#include <algorithm>
#include <array>
#include <utility>

namespace korivan::standin {
namespace {

// Plays one sample league round for each role, with the role's LeagueEntry as the state that its
// handlers and timers share. A sign-up opens the way to the event server's rest area; arriving
// there, or asking for the phase, makes prepareRound() start a countdown. Its timer calls
// startRound(), which moves the role to the battle field and sets the timer for endRound(), which
// sends the result. Timers keep the role's id and look the role up again, since it may have left
// meanwhile. Tables, opponents and results are fixed samples, while sign-up, flag, drugs and
// prestige follow what the player does.
constexpr int kRestArea = 760;
constexpr int kBattleField = 750;
constexpr int kLeastLevel = 50;
constexpr int kStartNoticeMs = 3000;
constexpr int kPreparingSeconds = 10;
constexpr int kRoundSeconds = 60;
constexpr int kStartingPrestige = 120;
// Added to the role's own sign-up, so reply 45002 shows 7 or 8.
constexpr int kSignedUpElsewhere = 7;

namespace Result {
// The numbers repeat because each group belongs to a different reply, and a code means something
// only within its own. In order they serve 45002, 45023, 45008, 45017, 45024 and 45026.
constexpr int kSignedUp = 1;
constexpr int kTooYoung = 3;
constexpr int kAlready = 5;
constexpr int kCancelledBefore = 6;
constexpr int kCancelled = 1;
constexpr int kNotSignedUp = 2;
constexpr int kEntryNotConfirmed = 3;
constexpr int kClaimed = 1;
constexpr int kClaimedBefore = 4;
constexpr int kFlagSubmitted = 1;
constexpr int kNoFlag = 2;
constexpr int kNotHere = 3;
constexpr int kExchanged = 1;
constexpr int kNotExchangeable = 2;
constexpr int kTooFewPoints = 3;
constexpr int kBagFull = 4;
} // namespace Result

// Sent as they are in reply 45014, so the gaps between the values must stay.
enum Phase : std::int16_t { kNone = 0, kPreparing = 2, kRoundOn = 3, kAllOver = 5 };

struct LeagueEntry {
    bool signedUp = false;
    // Nothing sets this back, so a role that has cancelled cannot sign up again.
    bool cancelled = false;
    bool drugsClaimed = false;
    /// 0 before the round, 1 while it is fought, 2 once it is over.
    int round = 0;
    // In milliseconds of the server's clock. Zero has a meaning of its own: no round has been
    // prepared yet, which is what lets prepareRound() start its timer.
    std::int64_t phaseEndsAt = 0;
    // Falls with each purchase in exchange(); no handler of the league raises it.
    int prestige = kStartingPrestige;
    /// The round's flag, which the role carries from the start, has been handed in.
    bool flagSubmitted = false;
};

/// What a flag handed in adds to the score of its carrier and of the carrier's side.
constexpr int kFlagPoints = 10;

struct Price {
    int id;
    // For a single piece.
    int points;
};

/// What prestige buys; the client's shop lists the same.
constexpr std::array<Price, 10> kPrices{{{21100, 20},
                                         {21101, 60},
                                         {21200, 20},
                                         {21201, 60},
                                         {20100, 30},
                                         {20101, 90},
                                         {23007, 40},
                                         {23107, 40},
                                         {28200, 100},
                                         {24000, 15}}};

// signedUpPlayers() derives each player's level, camp and strength from the place in this list.
constexpr std::array<const char*, 4> kSampleNames{"剑无痕", "慕容紫嫣", "狂刀", "白鹿书生"};

bool inLeague(const Role& role) {
    const int base = baseSceneId(role.sceneId());
    return base == kRestArea || base == kBattleField;
}

int secondsLeft(const Role& role, const LeagueEntry& entry) {
    // Rounds up, so the clock shows 0 only when the time has run out: 1 ms left gives 1, 1000 ms
    // gives 1, and 1001 ms gives 2. A moment already past would be negative and is raised to 0.
    return std::max(0, static_cast<int>((entry.phaseEndsAt - role.server.now() + 999) / 1000));
}

// The offset moves only the second figure of each row: 0 gives 1 to 4, and 4 gives 5 to 8. The
// last figure is three times the third plus the fourth, as in 2 * 3 + 1 = 7, and the rows run from
// the highest to the lowest; a changed row should keep to both.
std::vector<SCMDScore> sampleTable(int offset) {
    return {{"telmark", static_cast<Int16>(1 + offset), 2, 1, 0, 7},
            {"pelto", static_cast<Int16>(2 + offset), 2, 0, 1, 6},
            {"cadrelo", static_cast<Int16>(3 + offset), 1, 0, 2, 3},
            {"KVB", static_cast<Int16>(4 + offset), 0, 1, 2, 1}};
}

// Refusals are tried in turn, level first, and leave the entry untouched. Every answer, a refusal
// too, carries the number of sign-ups.
void signUp(Request& request) {
    Role& role = request.role;
    LeagueEntry& entry = role.state<LeagueEntry>();
    int result = Result::kSignedUp;
    if (role.level() < kLeastLevel) {
        result = Result::kTooYoung;
    } else if (entry.cancelled) {
        result = Result::kCancelledBefore;
    } else if (entry.signedUp) {
        result = Result::kAlready;
    }
    if (result == Result::kSignedUp) {
        entry.signedUp = true;
        // The notice comes three seconds later, when the role may be offline or gone. So the id is
        // captured instead of the reference, and the role is looked up again.
        const int roleId = role.id();
        role.server.after(kStartNoticeMs, [&server = role.server, roleId] {
            if (Role* signedUp = server.findRole(roleId); signedUp != nullptr && signedUp->isOnline()) {
                signedUp->push(45021, SCMD45021{1});
            }
        });
    }
    request.reply(
        SCMD45002{.a_result = static_cast<Int16>(result),
                  .b_registNum = static_cast<Int16>(kSignedUpElsewhere + (entry.signedUp ? 1 : 0))});
}

/// Only a player whose sign-up stands goes to the event server.
void enterLeague(Request& request) {
    if (!request.role.state<LeagueEntry>().signedUp) {
        request.reply(SCMD45008{.a_result = Result::kEntryNotConfirmed});
        return;
    }
    const Address event = sendToEventServer(request.role, kRestArea);
    request.reply(SCMD45008{.a_result = SCMD45008::kAccepted, .b_ip = event.host, .c_port = event.port});
}

void signedUpPlayers(Request& request) {
    SCMD45007 reply;
    // Figures fall with the index: levels 62, 59, 56 and 53, and strengths from 52000 down to
    // 39700. The camps go round 1, 2, 3 and begin again at 1.
    for (std::size_t i = 0; i < kSampleNames.size(); ++i) {
        reply.a_playerList.push_back({.a_name = kSampleNames.at(i),
                                      .b_level = static_cast<Int16>(62 - (3 * static_cast<int>(i))),
                                      .c_camp = static_cast<Int8>(1 + (i % 3)),
                                      .d_career = static_cast<Int8>(offeredCareer(i)),
                                      .e_fight = static_cast<Int32>(52000 - (4100 * static_cast<int>(i)))});
    }
    Role& role = request.role;
    if (role.state<LeagueEntry>().signedUp) {
        // The role itself comes last, and only while its sign-up stands. Its strength is shown as
        // at least 1.
        reply.a_playerList.push_back(
            {.a_name = role.name(),
             .b_level = static_cast<Int16>(role.level()),
             .c_camp = static_cast<Int8>(role.record.z0_zhenying),
             .d_career = static_cast<Int8>(role.record.m_career),
             .e_fight = std::max(totalFightValue(role.record.zz1_fightingValueArr), 1)});
    }
    request.reply(reply);
}

void cancel(Request& request) {
    LeagueEntry& entry = request.role.state<LeagueEntry>();
    if (!entry.signedUp) {
        request.reply(SCMD45023{Result::kNotSignedUp});
        return;
    }
    // Both flags change together: the first closes the way into the league, and the second keeps
    // signUp() from opening it again.
    entry.signedUp = false;
    entry.cancelled = true;
    request.reply(SCMD45023{Result::kCancelled});
}

void prepareRound(Role& role);

void phase(Request& request) {
    Role& role = request.role;
    // Comes before the reply is built, so that the first question in the rest area already finds a
    // running countdown of 10 seconds instead of none.
    prepareRound(role);
    LeagueEntry& entry = role.state<LeagueEntry>();
    // The scene decides before the round does. Outside both league scenes this stays the answer.
    // In the rest area anything but round 0 counts as over, also for a role that left the field
    // before the end.
    SCMD45014 reply{.a_result = kNone};
    if (baseSceneId(role.sceneId()) == kBattleField) {
        reply = {.a_result = kRoundOn, .b_round = 1, .c_time = secondsLeft(role, entry)};
    } else if (baseSceneId(role.sceneId()) == kRestArea) {
        reply = entry.round == 0 ? SCMD45014{.a_result = kPreparing, .c_time = secondsLeft(role, entry)}
                                 : SCMD45014{.a_result = kAllOver};
    }
    request.reply(reply);
}

// The only thing that changes the scores is the flag. Handing it in lifts the side from 45 to 55,
// the role's total from 25 to 35 and its period score from 15 to 25, and the flag count from 1 to
// 2.
SCMD45015 battleData(Role& role) {
    const bool carriesFlag = !role.state<LeagueEntry>().flagSubmitted;
    // A flag handed in counts for the role and for its side.
    const int flag = carriesFlag ? 0 : kFlagPoints;
    SCMD45015 data{.a_redPlatform = "telmark",
                   .b_redServerName = 1,
                   .c_redScore = 45 + flag,
                   .d_bluePlatform = "pelto",
                   .e_blueServerName = 2,
                   .f_blueScore = 30,
                   .g_flagState = carriesFlag ? 1 : 0,
                   .h_flagName = carriesFlag ? role.name() : "",
                   .i_MVPState = 2,
                   .j_MVP = "慕容紫嫣",
                   .k_kill = 3,
                   .l_doubleKill = 2,
                   .m_totalScore = 25 + flag,
                   .n_upperScore = 200,
                   .o_periodScore = 15 + flag,
                   .p_flagNum = carriesFlag ? 1 : 2,
                   .q_maxFlagNum = 5,
                   .r_hitNum = 3,
                   .s_maxHitNum = 10};
    // Listed from the highest score down. The role's 25 or 35 keeps it between 40 and 20, so a
    // flag worth more than 15 points would need another order.
    data.t_playerList = {{"慕容紫嫣", 2, 2, 40},
                         {role.name(), static_cast<Int8>(role.record.m_career), 1, 25 + flag},
                         {"剑无痕", 1, 1, 20}};
    return data;
}

// Apart from the role's name and career the figures are fixed, so a flag handed in does not show
// here.
SCMD45018 roundResult(const Role& role) {
    SCMD45018 result{.a_color = 1, .b_redScore = 85, .c_redKill = 9, .e_blueScore = 60, .f_blueKill = 7};
    result.d_redPlayerList = {{role.name(), static_cast<Int8>(role.record.m_career), 3, 1, 40},
                              {"剑无痕", 1, 4, 0, 30}};
    result.g_bluePlayerList = {{"慕容紫嫣", 2, 5, 1, 45}, {"狂刀", 3, 2, 0, 15}};
    return result;
}

void endRound(GameServer& server, int roleId) {
    Role* role = server.findRole(roleId);
    // A role that is offline or has gone back to the rest area by now gets no result, and its
    // round stays at 1.
    if (role == nullptr || !role->isOnline() || baseSceneId(role->sceneId()) != kBattleField) {
        return;
    }
    role->state<LeagueEntry>().round = 2;
    // The role is not moved here: it stays on the field until its client asks to go back.
    role->push(45018, roundResult(*role));
}

// Runs when the countdown ends, and does nothing unless the role is online and still in the rest
// area.
void startRound(GameServer& server, int roleId) {
    Role* role = server.findRole(roleId);
    if (role == nullptr || !role->isOnline() || baseSceneId(role->sceneId()) != kRestArea) {
        return;
    }
    LeagueEntry& entry = role->state<LeagueEntry>();
    // Round and clock are set before the move, so that a question for the phase right after the
    // arrival finds the full 60 seconds.
    entry.round = 1;
    entry.phaseEndsAt = server.now() + (kRoundSeconds * 1000);
    moveToScene(*role, kBattleField);
    // The same length as the clock above, so the result comes as the shown time reaches 0.
    server.after(kRoundSeconds * 1000, [&server, roleId] { endRound(server, roleId); });
}

/// A round is prepared on the first arrival in the rest area, or the first question for its phase, and fought
/// a little later.
void prepareRound(Role& role) {
    LeagueEntry& entry = role.state<LeagueEntry>();
    // Both the arrival and the question for the phase come here, and the arrival event is heard
    // for other scenes too. The test of the end time is what keeps a second call during the
    // countdown from starting a second timer.
    if (baseSceneId(role.sceneId()) != kRestArea || entry.round != 0 || entry.phaseEndsAt != 0) {
        return;
    }
    GameServer& server = role.server;
    entry.phaseEndsAt = server.now() + (kPreparingSeconds * 1000);
    const int roleId = role.id();
    server.after(kPreparingSeconds * 1000, [&server, roleId] { startRound(server, roleId); });
}

void backToRest(Request& request) {
    // Elsewhere the request is ignored without a reply. Going back before the round ends gives up
    // its result, as endRound() looks for the role on the field.
    if (baseSceneId(request.role.sceneId()) == kBattleField) {
        moveToScene(request.role, kRestArea);
    }
}

void claimDrugs(Request& request) {
    LeagueEntry& entry = request.role.state<LeagueEntry>();
    // Sets the mark and yields its former value in one step: the first claim sees false and goes
    // on, and each later one sees true.
    if (std::exchange(entry.drugsClaimed, true)) {
        request.reply(SCMD45017{Result::kClaimedBefore});
        return;
    }
    giveItems(request.role, 31021, 5);
    request.reply(SCMD45017{Result::kClaimed});
}

void submitFlag(Request& request) {
    // Tested before the flag is marked, so a request from elsewhere does not use it up.
    if (baseSceneId(request.role.sceneId()) != kBattleField) {
        request.reply(SCMD45024{Result::kNotHere});
        return;
    }
    bool& submitted = request.role.state<LeagueEntry>().flagSubmitted;
    if (std::exchange(submitted, true)) {
        request.reply(SCMD45024{Result::kNoFlag});
        return;
    }
    request.reply(SCMD45024{Result::kFlagSubmitted});
    // The flag is no longer carried: the battle panel is told so at once.
    request.role.push(45015, battleData(request.role));
}

// Prestige is paid only after giveItems() has succeeded, so a full bag costs nothing. With 120
// points, one of 28200 leaves 20, while two would need 200 and are refused.
void exchange(Request& request, const CCMD45026& order) {
    LeagueEntry& entry = request.role.state<LeagueEntry>();
    const auto* const price = std::ranges::find(kPrices, static_cast<int>(order.a_id), &Price::id);
    // Zero and negative counts buy one piece. The wide type keeps price times count from
    // overflowing in the comparison below, and once that has passed, the product is no more than
    // the role's prestige and fits an int again.
    const std::int64_t count = std::max<std::int64_t>(1, order.b_num);
    int result = Result::kExchanged;
    if (price == kPrices.end()) {
        result = Result::kNotExchangeable;
    } else if (entry.prestige < price->points * count) {
        result = Result::kTooFewPoints;
    } else if (!giveItems(request.role, price->id, static_cast<int>(count))) {
        result = Result::kBagFull;
    } else {
        entry.prestige -= static_cast<int>(price->points * count);
    }
    request.reply(
        SCMD45026{.a_result = static_cast<Int16>(result), .b_lessScore = static_cast<Int16>(entry.prestige)});
}

const Feature kLeague("league", [](Handlers& handlers) {
    handlers.on(45001, [](Request& request) {
        request.reply(SCMD45001{
            .a_newPeriod = 3, .b_period = 3, .c_groupList = {{1, sampleTable(0)}, {2, sampleTable(4)}}});
    });
    handlers.on(45002, signUp);
    handlers.on(45007, signedUpPlayers);
    handlers.on(45008, enterLeague);
    handlers.on(45010, [](Request& request) {
        request.reply(SCMD45010{{{1, {{"telmark", 1}, {"pelto", 2}, {"cadrelo", 3}, {"KVB", 4}}},
                                 {2, {{"telmark", 5}, {"pelto", 6}, {"morthavel", 7}, {"TRENQAL", 8}}}}});
    });
    handlers.on(45011, [](Request& request) {
        request.reply(SCMD45011{{{1,
                                  {{1, "telmark", 1, "pelto", 2, 1},
                                   {1, "cadrelo", 3, "KVB", 4, 3},
                                   {2, "telmark", 1, "cadrelo", 3, 0},
                                   {2, "pelto", 2, "KVB", 4, 0}}}}});
    });
    handlers.on(45012, [](Request& request) { request.reply(SCMD45012{{{1, sampleTable(0)}}}); });
    handlers.on(45013, [](Request& request) {
        // Tells whether the role stands in one of the two league scenes, with ones for yes and
        // zeros for no.
        request.reply(inLeague(request.role) ? SCMD45013{1, 1} : SCMD45013{0, 0});
    });
    handlers.on(45014, phase);
    handlers.on(45015, [](Request& request) { request.reply(battleData(request.role)); });
    handlers.on(45017, claimDrugs);
    handlers.on(45019, [](Request& request) {
        request.reply(SCMD45019{{{"cadrelo", 3, 70, "KVB", 4, 70}, {"morthavel", 7, 95, "TRENQAL", 8, 40}}});
    });
    handlers.on(45020, backToRest);
    handlers.on(45023, cancel);
    handlers.on(45024, submitFlag);
    handlers.on(45025, [](Request& request) {
        request.reply(SCMD45025{static_cast<Int16>(request.role.state<LeagueEntry>().prestige)});
    });
    handlers.on<CCMD45026>(exchange);
    // Heard for arrivals in general; prepareRound() itself sorts out those that are not in the
    // rest area.
    handlers.hear<RoleArrived>([](const RoleArrived& news) { prepareRound(news.role); });
});

} // namespace
} // namespace korivan::standin
