// The cross-server championship as the home server sees it: the betting phase, both classes' brackets of 32,
// one bet a day, a match's bouts, the own record and the prize.
#include "game/crossserver/records.hpp"
#include "game/map/SceneCommon.hpp"
#include "standin/GameServer.hpp"
#include "standin/Handlers.hpp"
#include "standin/features/crossServer.hpp"
#include "standin/features/mail.hpp"
#include "standin/features/role.hpp"
#include "standin/features/scene.hpp"

#include <fmt/format.h>

#include <array>

namespace korivan::standin {
namespace {

constexpr int kBetting = 5;
constexpr int kEdition = 3;
constexpr int kKnockoutDay = 2;
constexpr int kLowestBetLevel = 30;
constexpr int kNotSignedUp = 11;
constexpr int kSignedUp = 1;
constexpr int kRestArea = 730;
constexpr int kArena = 740;
constexpr TilePoint kArenaStart{14, 15};
constexpr int kSelectionSeconds = 45 * 60;
constexpr int kWinsNeeded = 10;
constexpr int kPromotedSoFar = 3;
/// From the arena's entry: the six seconds of the ready countdown and a short fight.
constexpr int kBoutMilliseconds = 9000;
constexpr int kMatchedToArenaMilliseconds = 1500;
constexpr const char* kOpponent = "拜月";
/// The day's round is fought this long after a bet on it, where a real server fights it at 16:00.
constexpr int kRoundMilliseconds = 60'000;

namespace Result {
constexpr int kDone = 1;
constexpr int kNobody = 2;
constexpr int kAlreadyToday = 4;
constexpr int kShortOfBoundCopper = 5;
constexpr int kShortOfBoundGold = 6;
constexpr int kNothingToClaim = 2;
constexpr int kNotEventServer = 6;
} // namespace Result

struct Championship {
    int betOn = 0;
    int betClass = 0;
    int betState = 0;
    int betGold = 0;
    bool betSettled = false;
    bool signedUp = false;
    bool prizeWaits = true;
    int wins = 0;
    bool matched = false;
};

bool inScene(const Role& role, int scene) {
    return baseSceneId(role.sceneId()) == scene;
}

void pushSelection(Role& role) {
    const Championship& own = role.state<Championship>();
    role.push(45112, SCMD45112{.a_state = 1,
                               .b_space = 1,
                               .c_lessTime = kSelectionSeconds,
                               .d_winScreen = static_cast<std::int16_t>(own.wins),
                               .e_needScreen = kWinsNeeded,
                               .f_hadLevelUp = kPromotedSoFar,
                               .g_isStart = 1,
                               .h_isUp = static_cast<std::int8_t>(own.wins >= kWinsNeeded ? 1 : 0)});
}

/// The rest area tells the selection's state; the arena runs one bout, which the own role always wins.
void onArrived(const RoleArrived& arrived) {
    Role& role = arrived.role;
    if (siteOf(role) != Site::kEvent) {
        return;
    }
    if (inScene(role, kRestArea)) {
        pushSelection(role);
    } else if (inScene(role, kArena)) {
        Role* const fighter = &role;
        role.server.after(kBoutMilliseconds, [fighter] {
            if (!inScene(*fighter, kArena)) {
                return;
            }
            Championship& own = fighter->state<Championship>();
            own.matched = false;
            ++own.wins;
            fighter->push(45104,
                          SCMD45104{.a_result = 1, .b_againstName = kOpponent, .b_victories = own.wins});
        });
    }
}

void enter(Request& request) {
    const Address event = sendToEventServer(request.role, kRestArea);
    request.reply(SCMD45111{.a_result = 1, .b_ip = event.host, .c_port = event.port});
}

void match(Request& request) {
    Role& role = request.role;
    Championship& own = role.state<Championship>();
    if (siteOf(role) != Site::kEvent || !inScene(role, kRestArea)) {
        request.reply(SCMD45103{3});
        return;
    }
    own.matched = true;
    request.reply(SCMD45103{1});
    Role* const fighter = &role;
    role.server.after(kMatchedToArenaMilliseconds, [fighter] {
        if (fighter->state<Championship>().matched && inScene(*fighter, kRestArea)) {
            moveToScene(*fighter, kArena, kArenaStart);
        }
    });
}

void backToRestArea(Request& request) {
    if (inScene(request.role, kArena)) {
        moveToScene(request.role, kRestArea);
    }
}

/// Leaving the match: from the arena back to the rest area, from the rest area home.
void leave(Request& request) {
    if (inScene(request.role, kArena)) {
        moveToScene(request.role, kRestArea);
    } else if (inScene(request.role, kRestArea)) {
        request.role.push(45117, SCMD45117{1});
    }
}

/// Player ids: the class times 1000, plus the zone times 10, plus the seed. Everyone is in the last 32, and
/// in zone 1 the first seeds have come further.
int idOf(int bracketClass, int zone, int seed) {
    return bracketClass * 1000 + zone * 10 + seed;
}

std::string nameOf(int id) {
    return fmt::format("{}选手{}", id / 1000 == 1 ? "天罡" : "地煞", id % 1000);
}

std::vector<SCMDPlayerSingleSer> bracketOf(int bracketClass) {
    std::vector<SCMDPlayerSingleSer> rows;
    for (int zone = 1; zone <= 4; ++zone) {
        for (int seed = 1; seed <= 8; ++seed) {
            const int id = idOf(bracketClass, zone, seed);
            rows.push_back(
                {.a_id = id,
                 .b_name = nameOf(id),
                 .c_level = static_cast<std::int16_t>(bracketClass == 1 ? 70 : 60),
                 .d_career = static_cast<std::int16_t>(offeredCareer(static_cast<std::size_t>(seed))),
                 .e_sex = static_cast<std::int16_t>(seed % 2 + 1),
                 .f_fight = 15000 + id,
                 .h_plat = "pelto",
                 .i_ser = zone,
                 .j_space = static_cast<std::int16_t>(zone),
                 .k_turn = static_cast<std::int16_t>(seed),
                 .l_state = 3});
        }
    }
    return rows;
}

void overview(Request& request, const CCMD45102& ask) {
    const Championship& own = request.role.state<Championship>();
    const int bracketClass = ask.a_state == 2 ? 2 : 1;
    request.reply(SCMD45102{.a_historyNum = kEdition,
                            .b_week = kKnockoutDay,
                            .c_lastChamName = "天罡选手11",
                            .d_lastChamPlat = "pelto",
                            .e_lastChamSer = 1,
                            .k_isPrize = static_cast<std::int8_t>(own.prizeWaits ? 1 : 0),
                            .m_playerBetId = own.betOn,
                            .n_playerState = static_cast<std::int16_t>(own.betClass),
                            .o_betState = static_cast<std::int16_t>(own.betState),
                            .p_betGold = own.betGold,
                            .q_isRegist = static_cast<std::int8_t>(own.signedUp ? 2 : 1),
                            .r_playerSingleSerList = bracketOf(bracketClass)});
}

/// In the stand-in's last 32 the better seed of each pair goes on: 1 beats 8, 2 beats 7, and so on.
bool winsItsPair(int playerId) {
    constexpr int kSeedsPerZone = 8;
    const int seed = playerId % 10;
    return seed <= kSeedsPerZone / 2;
}

/// The round is over: a fighter who won pays the stake back twice over, into the purse it came from; one who
/// was knocked out keeps it. The settlement is pushed and told by mail.
void settleBet(Role& role) {
    Championship& own = role.state<Championship>();
    if (own.betOn == 0 || own.betSettled) {
        return;
    }
    own.betSettled = true;
    const bool won = winsItsPair(own.betOn);
    const bool inGold = own.betState == 2;
    const std::string stake = fmt::format("{}{}", inGold ? "绑定元宝" : "绑定铜币", own.betGold);
    const int paid = won ? own.betGold * 2 : 0;
    if (won) {
        (inGold ? role.record.z2_yin : role.record.z3a_lockCopper) += paid;
        sendHealthAndMoney(role);
    }
    role.push(45109, SCMD45109{.a_result = static_cast<std::int16_t>(won ? 1 : 2),
                               .b_betState = static_cast<std::int16_t>(own.betState),
                               .c_betGold = won ? paid : own.betGold});
    const std::string fighter = nameOf(own.betOn);
    sendSystemMail(
        role, "争霸投注",
        won ? fmt::format("您投注的选手【{}】在本轮比赛中获胜，双倍返还投注金额：{}{}。", fighter,
                          inGold ? "绑定元宝" : "绑定铜币", paid)
            : fmt::format("您投注的选手【{}】在本轮比赛中被淘汰，投注金额{}已没收。", fighter, stake));
}

void bet(Request& request, const CCMD45110& stake) {
    Championship& own = request.role.state<Championship>();
    const int bracketClass = stake.c_playerId / 1000;
    const int zone = stake.c_playerId % 1000 / 10;
    const int seed = stake.c_playerId % 10;
    if (request.role.record.j_level < kLowestBetLevel) {
        request.reply(SCMD45110{.a_result = 7});
        return;
    }
    if (bracketClass < 1 || bracketClass > 2 || zone < 1 || zone > 4 || seed < 1 || seed > 8) {
        request.reply(SCMD45110{.a_result = Result::kNobody});
        return;
    }
    if (own.betOn != 0) {
        request.reply(SCMD45110{.a_result = Result::kAlreadyToday});
        return;
    }
    constexpr std::array kCopper{5000, 20000, 50000};
    constexpr std::array kGold{10, 30, 50};
    const auto tier = static_cast<std::size_t>(std::clamp<int>(stake.b_goldNum, 1, 3) - 1);
    const bool inGold = stake.a_goldState == 2;
    // The stake is held from the bound purse it names, and only from that one.
    int& purse = inGold ? request.role.record.z2_yin : request.role.record.z3a_lockCopper;
    const int amount = inGold ? kGold.at(tier) : kCopper.at(tier);
    if (purse < amount) {
        request.reply(
            SCMD45110{.a_result = inGold ? Result::kShortOfBoundGold : Result::kShortOfBoundCopper});
        return;
    }
    purse -= amount;
    sendHealthAndMoney(request.role);
    own.betOn = stake.c_playerId;
    own.betClass = bracketClass;
    own.betState = inGold ? 2 : 1;
    own.betGold = amount;
    request.reply(SCMD45110{.a_result = Result::kDone, .b_state = static_cast<std::int16_t>(bracketClass)});
    const int id = request.role.id();
    GameServer& server = request.server;
    server.after(kRoundMilliseconds, [&server, id] {
        if (Role* const bettor = server.findRole(id)) {
            settleBet(*bettor);
        }
    });
}

void history(Request& request, const CCMD45119& match) {
    SCMD45119 reply{.a_name1 = nameOf(match.b_id1),
                    .b_plat1 = "pelto",
                    .c_ser1 = 1,
                    .d_career1 = 1,
                    .e_sex1 = 1,
                    .f_name2 = nameOf(match.c_id2),
                    .g_plat2 = "pelto",
                    .h_ser2 = 1,
                    .i_career2 = 4,
                    .j_sex2 = 2};
    if (match.b_id1 != 0 && match.c_id2 != 0) {
        reply.k_battlefieldList = {{.a_turn = 1, .b_winName = reply.a_name1},
                                   {.a_turn = 2, .b_winName = reply.f_name2}};
    }
    request.reply(reply);
}

const Feature kChampionship("championship", [](Handlers& handlers) {
    handlers.on(45118, [](Request& request) { request.reply(SCMD45118{kBetting}); });
    handlers.on<CCMD45102>(overview);
    handlers.on<CCMD45110>(bet);
    handlers.on<CCMD45119>(history);
    handlers.on(45101, [](Request& request) {
        request.role.state<Championship>().signedUp = true;
        request.reply(SCMD45101{Result::kDone});
    });
    handlers.on(45107, [](Request& request) {
        request.reply(SCMD45107{.a_state = static_cast<std::int16_t>(
                                    request.role.state<Championship>().signedUp ? kSignedUp : kNotSignedUp)});
    });
    handlers.on(45114, [](Request& request) {
        request.reply(SCMD45114{
            .a_state = 1, .b_rank = 8, .c_score = 100, .d_list = {{.a_typeId = 28054, .b_num = 2}}});
    });
    handlers.on(45108, [](Request& request) {
        Championship& own = request.role.state<Championship>();
        request.reply(
            SCMD45108{static_cast<std::int16_t>(own.prizeWaits ? Result::kDone : Result::kNothingToClaim)});
        own.prizeWaits = false;
    });
    handlers.on<CCMD45120>(
        [](Request& request, const CCMD45120&) { request.reply(SCMD45120{Result::kNotEventServer}); });
    handlers.on(45111, enter);
    handlers.on(45103, match);
    handlers.on(45105, backToRestArea);
    handlers.on(45115, leave);
    handlers.hear<RoleArrived>(onArrived);
});

} // namespace
} // namespace korivan::standin
