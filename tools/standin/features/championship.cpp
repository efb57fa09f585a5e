// The cross-server championship as the home server sees it: its week on the server's clock, both classes'
// brackets of 32 fought a round a day, one bet a round, a match's bouts, the own record and the prize.
#include "standin/features/championship.hpp"
#include "game/crossserver/records.hpp"
#include "game/hud/records.hpp"
#include "game/map/SceneCommon.hpp"
#include "game/role/records.hpp"
#include "standin/GameServer.hpp"
#include "standin/Handlers.hpp"
#include "standin/features/arena.hpp"
#include "standin/features/character.hpp"
#include "standin/features/crossServer.hpp"
#include "standin/features/inventory.hpp"
#include "standin/features/mail.hpp"
#include "standin/features/role.hpp"
#include "standin/features/scene.hpp"
#include "standin/world/World.hpp"
#include "standin/world/WorldPlan.hpp"

#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <limits>
#include <map>
#include <optional>
#include <set>
#include <utility>

namespace korivan::standin {
namespace {

/// The entrance's phases (45118).
constexpr int kSigningUp = 1;
constexpr int kMatches = 3;
constexpr int kPrize = 4;
constexpr int kBetting = 5;
/// The edition of the week in which the server starts.
constexpr int kEdition = 3;
/// The days of the week (1 Monday to 7 Sunday, as 45102 tells them): the selection on Monday, then the last
/// 32 to the final, a round a day from Tuesday to Saturday.
constexpr int kMonday = 1;
constexpr int kKnockoutDay = 2;
constexpr int kFinalDay = 6;
constexpr int kSunday = 7;
/// The hours of the server's clock (UTC+8), in minutes of the day: sign-up from Sunday 9:00 to Monday 15:00,
/// the selection on Monday from 16:00 to 16:30, and each day's round from 16:00 to 16:20, the final's day to
/// 16:45.
constexpr int kSignUpOpens = 9 * 60;
constexpr int kSignUpCloses = 15 * 60;
constexpr int kRoundBegins = 16 * 60;
constexpr int kSelectionEnds = 16 * 60 + 30;
constexpr int kRoundEnds = 16 * 60 + 20;
constexpr int kFinalEnds = 16 * 60 + 45;
constexpr int kLastThirtyTwo = 3;
constexpr int kFinal = 7;
constexpr int kLowestBetLevel = 30;
constexpr int kLowestSignUpLevel = 55;
constexpr int kTianGangLevel = 65;
constexpr int kNotSignedUp = 11;
constexpr int kSignedUp = 1;
constexpr int kKnockedOut = 0;
constexpr int kRestArea = 730;
constexpr int kArena = 740;
constexpr TilePoint kArenaStart{14, 15};
constexpr int kWinsNeeded = 10;
/// The zone of the selection, and its players promoted before the role; one who reaches the wins needed
/// makes one more, and takes the next seed of the zone in the 32.
constexpr int kSelectionZone = 1;
constexpr int kPromotedSoFar = 3;
constexpr int kMatchedToArenaMilliseconds = 1500;
/// A bout: its opponent shows as the role arrives in a court of its own, three tiles to its left and two rows
/// down, in the sight of a small screen, so that the role that walks up to strike it stops a row off its row
/// and the two names stand apart; the blows begin once the client's six seconds of the ready countdown are
/// over and go on until one of the two is knocked down, or for the bar's 99 seconds, after which the higher
/// share of health left wins.
constexpr const char* kOpponent = "拜月";
constexpr int kOpponentCareer = 4;
constexpr int kOpponentSex = 2;
constexpr int kOpponentLevel = 70;
constexpr TilePoint kOpponentTile{11, 17};
constexpr std::int64_t kBoutFrom = 6500;
constexpr std::int64_t kBlowEvery = 1200;
constexpr std::int64_t kBoutMilliseconds = 99'000;
constexpr int kBlowMana = 15;
constexpr int kPlayerHit = 2;

namespace Result {
constexpr int kDone = 1;
constexpr int kNobody = 2;
constexpr int kClosed = 3;
constexpr int kAlreadyToday = 4;
constexpr int kShortOfBoundCopper = 5;
constexpr int kShortOfBoundGold = 6;
constexpr int kNotEventServer = 6;
} // namespace Result

/// A selection bout's opponent, whom the stand-in plays, and the course of the bout.
struct Bout {
    int opponentId = 0;
    std::string opponentName{};
    int hp = 0;
    int hpMax = 0;
    int mp = 0;
    int mpMax = 0;
    int fighting = 0;
    std::int64_t fightFrom = 0;
    std::int64_t nextBlow = 0;
    bool roleStrikes = true;
    bool over = false;
    /// A bout of the role's own knock-out match (1 to 3), whose winner the bracket has decided; 0 for a
    /// bout of the selection, which the fight decides.
    int ofMatch = 0;
    std::optional<bool> roleWins{};
};

/// A knock-out bout that a spectator watches: the match's two players, whom the stand-in plays, the better
/// one first.
struct Spectacle {
    struct Side {
        int id = 0;
        int botId = 0;
        int hp = 0;
        int hpMax = 0;
        int mp = 0;
    };
    Side winner{};
    Side loser{};
    bool winnerStrikes = true;
    std::int64_t nextBlow = 0;
    std::int64_t overAt = 0;
};

struct Championship {
    int betOn = 0;
    /// The week and the round of the bet, which is settled once that round is over.
    int betWeek = 0;
    int betRound = 0;
    int betClass = 0;
    int betState = 0;
    int betGold = 0;
    /// The editions that the role signed up for, by their weeks, each with the class that its level gave
    /// it then, and the weeks of those whose prizes it has claimed.
    std::map<int, int> entries{};
    std::set<int> claimed{};
    /// The week of a veteran made after its sign-up, who is signed up for it if it meets the rule.
    std::optional<int> veteranOfWeek{};
    /// The cross-server points that prizes have given, which the character window's points page shows.
    int korivanScore = 0;
    int wins = 0;
    bool matched = false;
    /// The bout being fought in the arena, and the PK mode that the role had before it.
    std::optional<Bout> bout{};
    int pkMode = PkMode::kPeace;
    /// The knock-out match chosen to watch, by its first player, and when its next bout begins.
    int watching = 0;
    std::int64_t watchFrom = 0;
    /// The beginning of the bout that the spectator was last told to wait for.
    std::int64_t toldBoutAt = 0;
    /// The knock-out match that the role's own seat fights today: its week and round, the bouts over and
    /// those that each side took, and the bout that the role has been taken to fight.
    int matchWeek = -1;
    int matchRound = 0;
    int boutsOver = 0;
    int boutsWon = 0;
    int boutsLost = 0;
    int liveBout = 0;
    std::optional<Spectacle> spectacle{};
    /// Back home after its client left the event server while it could still go in: it is asked whether it
    /// goes in again once it stands at home.
    bool asksBackIn = false;
    /// Told to go home once the day's matches were over, and not in again since.
    bool sentHome = false;
};

/// A seat of the 32 that a role has won in its week's selection, in zone 1 after the seeds that the
/// stand-in's own players took before it; the role's looks as they were when it won it.
struct Seated {
    int roleId = 0;
    std::string name{};
    int career = 0;
    int sex = 0;
    int level = 0;
    int fight = 0;
    int bracketClass = 0;
    int zone = 0;
    int seed = 0;
};

/// Both classes' brackets, one for the whole world, which the server's clock fights: the week's edition, the
/// phase last told, the roles whose bets wait for their round and the seats that roles have won, by week.
struct Bracket {
    /// The week in which the server started, of edition `kEdition`.
    std::optional<int> firstWeek{};
    int toldPhase = 0;
    std::vector<int> bettors{};
    std::map<int, std::vector<Seated>> seats{};
};

/// A place of the bracket: its class, its zone (1 to 4) and its seed (1 to 8).
struct Seat {
    int bracketClass = 0;
    int zone = 0;
    int seed = 0;
};

/// Player ids of the stand-in's own players: the class times 1000, plus the zone times 10, plus the seed.
int idOf(int bracketClass, int zone, int seed) {
    return bracketClass * 1000 + zone * 10 + seed;
}

std::string nameOf(int id) {
    return fmt::format("{}选手{}", id / 1000 == 1 ? "天罡" : "地煞", id % 1000);
}

const Seated* seatedAt(const Bracket& bracket, int week, const Seat& seat) {
    const auto held = bracket.seats.find(week);
    if (held == bracket.seats.end()) {
        return nullptr;
    }
    const auto found = std::ranges::find_if(held->second, [&seat](const Seated& taken) {
        return taken.bracketClass == seat.bracketClass && taken.zone == seat.zone && taken.seed == seat.seed;
    });
    return found == held->second.end() ? nullptr : &*found;
}

const Seated* seatHeldBy(const Bracket& bracket, int week, int roleId) {
    const auto held = bracket.seats.find(week);
    if (held == bracket.seats.end()) {
        return nullptr;
    }
    const auto found = std::ranges::find(held->second, roleId, &Seated::roleId);
    return found == held->second.end() ? nullptr : &*found;
}

/// The place of a player of the week's bracket, by its id: a role's seat, or that of one of the stand-in's
/// own players whose seat no role has taken.
std::optional<Seat> seatOf(const Bracket& bracket, int week, int id) {
    if (const Seated* taken = seatHeldBy(bracket, week, id)) {
        return Seat{taken->bracketClass, taken->zone, taken->seed};
    }
    const Seat seat{.bracketClass = id / 1000, .zone = id % 1000 / 10, .seed = id % 10};
    const bool placed = seat.bracketClass >= 1 && seat.bracketClass <= 2 && seat.zone >= 1 &&
                        seat.zone <= 4 && seat.seed >= 1 && seat.seed <= 8 &&
                        id == idOf(seat.bracketClass, seat.zone, seat.seed);
    if (!placed || seatedAt(bracket, week, seat) != nullptr) {
        return std::nullopt;
    }
    return seat;
}

/// Who holds a seat of the week's bracket, as the bracket and a match's record show it.
struct Holder {
    int id = 0;
    std::string name{};
    int career = 0;
    int sex = 0;
    int level = 0;
    int fight = 0;
    int server = 0;
};

Holder holderOf(const Bracket& bracket, int week, const Seat& seat) {
    if (const Seated* taken = seatedAt(bracket, week, seat)) {
        return {.id = taken->roleId,
                .name = taken->name,
                .career = taken->career,
                .sex = taken->sex,
                .level = taken->level,
                .fight = taken->fight,
                .server = 1};
    }
    const int id = idOf(seat.bracketClass, seat.zone, seat.seed);
    return {.id = id,
            .name = nameOf(id),
            .career = offeredCareer(static_cast<std::size_t>(seat.seed)),
            .sex = seat.seed % 2 + 1,
            .level = seat.bracketClass == 1 ? 70 : 60,
            .fight = 15000 + id,
            .server = seat.zone};
}

/// The holder of a player id of the week's bracket; one outside it is named as the stand-in's own players
/// are.
Holder holderOf(const Bracket& bracket, int week, int id) {
    if (const std::optional<Seat> seat = seatOf(bracket, week, id)) {
        return holderOf(bracket, week, *seat);
    }
    const int seed = std::clamp(id % 10, 1, 8);
    return {.id = id,
            .name = nameOf(id),
            .career = offeredCareer(static_cast<std::size_t>(seed)),
            .sex = id % 10 % 2 + 1,
            .level = id / 1000 == 1 ? 70 : 60,
            .fight = 15000 + id,
            .server = id % 1000 / 10};
}

/// A fighter of a court is none of the crowd: it does not stroll off, as the scene's bots do, but keeps the
/// place where the bout put it.
void standsItsGround(Bot& fighter) {
    fighter.isOfTheCrowd = false;
    fighter.busyUntil = std::numeric_limits<std::int64_t>::max();
}

bool inScene(const Role& role, int scene) {
    return baseSceneId(role.sceneId()) == scene;
}

/// The second of the day on the server's clock (UTC+8).
int secondOfTheDay(const GameServer& server) {
    constexpr int kSecondsADay = 86'400;
    return static_cast<int>((server.seconds() + std::int64_t{8} * 3600) % kSecondsADay);
}

/// A moment of the server's clock as the championship's week has it.
struct Moment {
    /// Weeks since 1970, each from a Monday.
    int week = 0;
    /// 1 Monday to 7 Sunday.
    int day = 0;
    int minute = 0;
};

Moment momentOf(const GameServer& server) {
    constexpr int kSecondsADay = 86'400;
    const std::int64_t local = server.seconds() + std::int64_t{8} * 3600;
    // The first day of 1970 was a Thursday: three days after a Monday.
    const std::int64_t days = local / kSecondsADay + 3;
    return {.week = static_cast<int>(days / 7),
            .day = static_cast<int>(days % 7) + 1,
            .minute = static_cast<int>(local % kSecondsADay / 60)};
}

/// The class that the role signed up in for the week's edition, as its level gave it then.
int classSignedUpIn(Role& role, int week) {
    const std::map<int, int>& entries = role.state<Championship>().entries;
    const auto entry = entries.find(week);
    return entry == entries.end() ? 1 : entry->second;
}

int seatsTaken(const Bracket& bracket, int week, int bracketClass) {
    const auto held = bracket.seats.find(week);
    if (held == bracket.seats.end()) {
        return 0;
    }
    return static_cast<int>(std::ranges::count(held->second, bracketClass, &Seated::bracketClass));
}

/// The role takes a seed of zone 1 in the week's 32 of its class, under its own looks as they are now.
void seatAt(Role& role, int week, int bracketClass, int seed) {
    role.server.state<Bracket>().seats[week].push_back(
        {.roleId = role.id(),
         .name = role.record.n_name,
         .career = role.record.m_career,
         .sex = role.record.i_sex,
         .level = role.record.j_level,
         .fight = totalFightValue(role.record.zz1_fightingValueArr),
         .bracketClass = bracketClass,
         .zone = kSelectionZone,
         .seed = seed});
}

/// The tenth win of the selection takes the role into the 32 of its class: its zone's next seed after those
/// promoted before it, the fourth when no other role has come before.
void takeSeat(Role& role, int week) {
    const Bracket& bracket = role.server.state<Bracket>();
    const int bracketClass = classSignedUpIn(role, week);
    const int seed = kPromotedSoFar + 1 + seatsTaken(bracket, week, bracketClass);
    if (seatHeldBy(bracket, week, role.id()) != nullptr || seed > 8) {
        return;
    }
    seatAt(role, week, bracketClass, seed);
}

/// The selection's state: until 16:00 the time to its beginning, then the time left to its end at 16:30 on
/// the server's clock, which each push tells afresh. The zone's promoted are the stand-in's own players and
/// the roles that have won their seats.
void pushSelection(Role& role) {
    const Championship& own = role.state<Championship>();
    const Bracket& bracket = role.server.state<Bracket>();
    const Moment now = momentOf(role.server);
    const int bracketClass = classSignedUpIn(role, now.week);
    const int secondOfDay = secondOfTheDay(role.server);
    const bool begun = secondOfDay >= kRoundBegins * 60;
    const int lessTime = std::max((begun ? kSelectionEnds : kRoundBegins) * 60 - secondOfDay, 0);
    const bool up = seatHeldBy(bracket, now.week, role.id()) != nullptr;
    role.push(45112, SCMD45112{.a_state = static_cast<std::int8_t>(bracketClass),
                               .b_space = kSelectionZone,
                               .c_lessTime = lessTime,
                               .d_winScreen = static_cast<std::int16_t>(own.wins),
                               .e_needScreen = kWinsNeeded,
                               .f_hadLevelUp = static_cast<std::int16_t>(
                                   kPromotedSoFar + seatsTaken(bracket, now.week, bracketClass)),
                               .g_isStart = static_cast<std::int8_t>(begun ? 1 : 0),
                               .h_isUp = static_cast<std::int8_t>(up ? 1 : 0)});
}

void setPkMode(Role& role, int mode) {
    role.record.zb_pkMode = mode;
    role.push(13012, SCMD13012{.a_succed = SCMD13012::kChanged, .b_pkmode = mode});
}

void rest(Role& role) {
    role.record.e_hp = role.record.f_hp_lim;
    role.record.g_mp = role.record.h_mp_lim;
}

/// Who stands against the role in its court.
struct Opponent {
    std::string name{};
    int career = 0;
    int sex = 0;
    int level = 0;
};

/// The opponent stands in the role's court, as strong as the role and a little less skilled, and the role,
/// rested, may strike it. In a bout of a knock-out match the one whom the bracket takes on strikes harder.
void startBout(Role& role, const Opponent& against, int ofMatch = 0, std::optional<bool> roleWins = {}) {
    GameServer& server = role.server;
    Championship& own = role.state<Championship>();
    rest(role);
    sendHealthAndMoney(role);
    const int fighting = std::max(totalFightValue(role.record.zz1_fightingValueArr), 1);
    Bout bout{.opponentId = server.newId(),
              .opponentName = against.name,
              .hp = role.record.f_hp_lim,
              .hpMax = role.record.f_hp_lim,
              .mp = role.record.h_mp_lim,
              .mpMax = role.record.h_mp_lim,
              .fighting = std::max(fighting * 9 / 10, 1),
              .fightFrom = server.now() + kBoutFrom,
              .ofMatch = ofMatch,
              .roleWins = roleWins};
    bout.nextBlow = bout.fightFrom;
    SCMD12003 stand = botRecord(against.name, against.career, against.sex, against.level, kOpponentTile);
    stand.c_id = bout.opponentId;
    stand.d_hp = bout.hp;
    stand.f_hp_lim = bout.hpMax;
    stand.e_mp = bout.mp;
    stand.g_mp_lim = bout.mpMax;
    Zone& court = server.state<World>().zone(role.sceneId());
    court.addBot(stand);
    standsItsGround(court.bots.at(bout.opponentId));
    own.bout = bout;
    own.pkMode = role.record.zb_pkMode;
    setPkMode(role, PkMode::kAll);
    refreshSight(role);
}

/// A bout of the role's own knock-out match is over, fought by the role or by its double: it counts for the
/// side that took it, and the role that fought it is told the score.
void settleMatchBout(Role& role, bool won, const std::string& opponent, bool fought) {
    Championship& own = role.state<Championship>();
    ++own.boutsOver;
    ++(won ? own.boutsWon : own.boutsLost);
    own.liveBout = 0;
    if (!fought) {
        return;
    }
    const std::string& name = role.record.n_name;
    role.push(45106, SCMD45106{.a_result = static_cast<std::int8_t>(won ? 1 : 2),
                               .b_winnerName = won ? name : opponent,
                               .c_winScore = static_cast<std::int16_t>(won ? own.boutsWon : own.boutsLost),
                               .d_loserName = won ? opponent : name,
                               .e_loseScore = static_cast<std::int16_t>(won ? own.boutsLost : own.boutsWon)});
}

void endBout(Role& role, bool won) {
    Championship& own = role.state<Championship>();
    own.bout->over = true;
    own.matched = false;
    if (own.bout->ofMatch != 0) {
        settleMatchBout(role, won, own.bout->opponentName, true);
        return;
    }
    if (won) {
        ++own.wins;
    }
    if (own.wins >= kWinsNeeded) {
        takeSeat(role, momentOf(role.server).week);
    }
    role.push(45104, SCMD45104{.a_result = static_cast<std::int8_t>(won ? 1 : 2),
                               .b_againstName = kOpponent,
                               .b_victories = own.wins});
}

/// How low a blow may bring one side of a bout: in a bout that the bracket has decided, the side that takes
/// it keeps at least the share of its health that the other has left, and stays on its feet.
int lowestHealthOf(const Role& role, const Bout& bout, bool theRole) {
    if (!bout.roleWins || *bout.roleWins != theRole) {
        return 0;
    }
    const double otherLeft = theRole
                                 ? bout.hp / static_cast<double>(std::max(bout.hpMax, 1))
                                 : role.record.e_hp / static_cast<double>(std::max(role.record.f_hp_lim, 1));
    const int ownMax = theRole ? role.record.f_hp_lim : bout.hpMax;
    return std::max(static_cast<int>(otherLeft * ownMax), 1);
}

/// One blow of the exchange, each in turn: the stronger hits harder, taking a share of the other's health by
/// the two fight values.
void exchangeBlow(Role& role, Bout& bout) {
    GameServer& server = role.server;
    const int roleFighting = std::max(totalFightValue(role.record.zz1_fightingValueArr), 1);
    const bool byRole = bout.roleStrikes;
    bout.roleStrikes = !bout.roleStrikes;
    const int attacking = byRole ? roleFighting : bout.fighting;
    const int defending = byRole ? bout.fighting : roleFighting;
    const double share = bout.roleWins
                             ? (byRole == *bout.roleWins ? 0.15 : 0.09)
                             : 0.08 + 0.12 * attacking / (static_cast<double>(attacking) + defending);
    const int victimMax = byRole ? bout.hpMax : role.record.f_hp_lim;
    const int damage = std::max(static_cast<int>(victimMax * share) + server.random(0, 15), 1);
    int& victimHp = byRole ? bout.hp : role.record.e_hp;
    int& attackerMp = byRole ? role.record.g_mp : bout.mp;
    victimHp = std::max(victimHp - damage, lowestHealthOf(role, bout, !byRole));
    attackerMp = std::max(attackerMp - kBlowMana, 0);
    SCMD20001 blow = byRole ? SCMD20001{role.id(), role.record.e_hp, role.record.g_mp}
                            : SCMD20001{bout.opponentId, bout.hp, bout.mp};
    blow.g_hitList.push_back({.c_type = kPlayerHit,
                              .d_hitedId = byRole ? bout.opponentId : role.id(),
                              .e_hp = victimHp,
                              .f_mp = byRole ? bout.mp : role.record.g_mp,
                              .g_damage = damage});
    tellThoseWhoSee(server, role.sceneId(), byRole ? role.id() : bout.opponentId, 20001, blow);
}

/// The bout goes on until one is knocked down, or until its time is out, when the higher share of health
/// left wins.
void stepBout(Role& role) {
    Championship& own = role.state<Championship>();
    if (!own.bout || own.bout->over || !inScene(role, kArena)) {
        return;
    }
    Bout& bout = *own.bout;
    const std::int64_t now = role.server.now();
    if (bout.hp <= 0 || role.record.e_hp <= 0) {
        endBout(role, bout.roleWins.value_or(bout.hp <= 0));
        return;
    }
    if (now < bout.nextBlow) {
        return;
    }
    if (now >= bout.fightFrom + kBoutMilliseconds) {
        const double roleLeft = role.record.e_hp / static_cast<double>(std::max(role.record.f_hp_lim, 1));
        const double opponentLeft = bout.hp / static_cast<double>(std::max(bout.hpMax, 1));
        endBout(role, bout.roleWins.value_or(roleLeft >= opponentLeft));
        return;
    }
    bout.nextBlow = now + kBlowEvery;
    exchangeBlow(role, bout);
}

/// Out of the court, rested and in its own PK mode again, into the rest area; the court closes behind it.
void leaveTheCourt(Role& role) {
    Championship& own = role.state<Championship>();
    const int court = role.sceneId();
    // A bout of the role's match left before its end is its double's to finish.
    if (own.bout && own.bout->ofMatch != 0 && !own.bout->over) {
        settleMatchBout(role, *own.bout->roleWins, own.bout->opponentName, false);
    }
    own.liveBout = 0;
    own.bout.reset();
    own.matched = false;
    rest(role);
    sendHealthAndMoney(role);
    setPkMode(role, own.pkMode);
    moveToScene(role, kRestArea);
    role.server.state<World>().closeInstance(court);
}

bool isKnockoutDay(const GameServer& server);

/// The rest area tells the selection's state on its day; in the arena the role's bout begins. The knock-out
/// days' spectators are seen to apart.
void onArrived(const RoleArrived& arrived) {
    Role& role = arrived.role;
    if (siteOf(role) != Site::kEvent || isKnockoutDay(role.server)) {
        return;
    }
    if (inScene(role, kRestArea)) {
        pushSelection(role);
    } else if (inScene(role, kArena) && !role.state<Championship>().bout) {
        startBout(
            role,
            {.name = kOpponent, .career = kOpponentCareer, .sex = kOpponentSex, .level = kOpponentLevel});
    }
}

void match(Request& request) {
    Role& role = request.role;
    Championship& own = role.state<Championship>();
    if (siteOf(role) != Site::kEvent || !inScene(role, kRestArea)) {
        request.reply(SCMD45103{3});
        return;
    }
    // The selection is over at 16:30, when its count has run out.
    if (secondOfTheDay(role.server) >= kSelectionEnds * 60) {
        request.reply(SCMD45103{2});
        return;
    }
    own.matched = true;
    request.reply(SCMD45103{1});
    Role* const fighter = &role;
    role.server.after(kMatchedToArenaMilliseconds, [fighter] {
        if (fighter->state<Championship>().matched && inScene(*fighter, kRestArea)) {
            moveToScene(*fighter, fighter->server.state<World>().openInstance(kArena), kArenaStart);
        }
    });
}

void backToRestArea(Request& request) {
    if (inScene(request.role, kArena)) {
        leaveTheCourt(request.role);
    }
}

/// Leaving the match: from the arena back to the rest area, from the rest area home.
void leave(Request& request) {
    if (inScene(request.role, kArena)) {
        leaveTheCourt(request.role);
    } else if (inScene(request.role, kRestArea)) {
        request.role.push(45117, SCMD45117{1});
    }
}

/// How many of the week's five knock-out rounds are over: each ends on its day at 16:20, the final at 16:45.
int roundsFought(const Moment& at) {
    if (at.day == kMonday) {
        return 0;
    }
    if (at.day == kSunday) {
        return kFinal - kLastThirtyTwo + 1;
    }
    const int before = at.day - kKnockoutDay;
    const int ends = at.day == kFinalDay ? kFinalEnds : kRoundEnds;
    return before + (at.minute >= ends ? 1 : 0);
}

/// Whether the week's 32 are known: from the end of Monday's selection on.
bool drawn(const Moment& at) {
    return at.day != kMonday || at.minute >= kSelectionEnds;
}

/// The players whom one match of a round brings together, the winners of its earlier matches among them.
int matchOf(int zone, int seed, int round) {
    constexpr std::array kPair{0, 0, 1, 2, 3, 3, 2, 1, 0};
    const int pair = kPair.at(static_cast<std::size_t>(seed));
    switch (round) {
    case 3: return zone * 10 + pair;
    case 4: return zone * 10 + pair / 2;
    case 5: return zone;
    case 6: return zone % 2;
    default: return 0;
    }
}

/// In the stand-in the better seed always goes on, and of two equal seeds the one from the lower zone: 1
/// beats 8 and then 2, and the zones' first seeds meet in the semi-finals and the final.
bool winsRound(int zone, int seed, int round) {
    for (int otherZone = 1; otherZone <= 4; ++otherZone) {
        for (int otherSeed = 1; otherSeed <= 8; ++otherSeed) {
            const bool better = otherSeed < seed || (otherSeed == seed && otherZone < zone);
            if (better && matchOf(otherZone, otherSeed, round) == matchOf(zone, seed, round)) {
                return false;
            }
        }
    }
    return true;
}

/// How far a player has come once `fought` rounds are over: the round it fights next or last fought, one
/// past the final's for the champion.
int stageOf(int zone, int seed, int fought) {
    int stage = kLastThirtyTwo;
    while (stage < kLastThirtyTwo + fought && stage <= kFinal && winsRound(zone, seed, stage)) {
        ++stage;
    }
    return stage;
}

/// The seat that `seat` meets in the round, once `fought` rounds are over, when both fight it.
std::optional<Seat> opponentIn(const Seat& seat, int round, int fought) {
    for (int otherZone = 1; otherZone <= 4; ++otherZone) {
        for (int otherSeed = 1; otherSeed <= 8; ++otherSeed) {
            const bool self = otherZone == seat.zone && otherSeed == seat.seed;
            if (!self && matchOf(otherZone, otherSeed, round) == matchOf(seat.zone, seat.seed, round) &&
                stageOf(otherZone, otherSeed, fought) == round) {
                return Seat{seat.bracketClass, otherZone, otherSeed};
            }
        }
    }
    return std::nullopt;
}

/// What the rules' table pays a standing of a class: cross-server points and 霸者勋章, by the standing's
/// place, 1 the champion to 7 the last 32 and 8 the participation. A role that signed up and won no seat in
/// the selection stands at the participation's place; one who signs up and then misses its bouts takes part
/// all the same, since a double fights them in its place.
struct Prize {
    int rank = 0;
    int score = 0;
    int medals = 0;
};
constexpr int kParticipation = 8;
constexpr int kMedal = 28054;
constexpr std::array<Prize, 8> kTianGangPrizes{{{1, 800, 15},
                                                {2, 700, 10},
                                                {3, 600, 8},
                                                {4, 600, 8},
                                                {5, 500, 7},
                                                {6, 400, 6},
                                                {7, 300, 5},
                                                {kParticipation, 100, 2}}};
constexpr std::array<Prize, 8> kDiShaPrizes{{{1, 400, 4},
                                             {2, 300, 3},
                                             {3, 250, 2},
                                             {4, 250, 2},
                                             {5, 200, 1},
                                             {6, 175, 1},
                                             {7, 150, 1},
                                             {kParticipation, 50, 0}}};

/// The place of a seat once its week's final is over: 1 the champion, 2 the runner-up, 3 a semi-finalist
/// knocked out (no match for the third place is fought here), 5 knocked out in the last eight, 6 in the
/// last 16 and 7 in the last 32.
int rankOf(const Seat& seat) {
    const int stage = stageOf(seat.zone, seat.seed, kFinal - kLastThirtyTwo + 1);
    if (stage > kFinal) {
        return 1;
    }
    constexpr std::array kRankKnockedOutIn{7, 6, 5, 3, 2};
    return kRankKnockedOutIn.at(static_cast<std::size_t>(stage - kLastThirtyTwo));
}

struct PrizeWaiting {
    int week = 0;
    int bracketClass = 0;
    Prize prize{};
};

/// The prize that waits for the role: that of the latest edition it signed up for whose final is over, and
/// not yet claimed, by the place of the seat it won, or the participation's.
std::optional<PrizeWaiting> prizeWaiting(Role& role, const Moment& at) {
    const Championship& own = role.state<Championship>();
    const Bracket& bracket = role.server.state<Bracket>();
    for (auto entry = own.entries.rbegin(); entry != own.entries.rend(); ++entry) {
        const auto [week, bracketClass] = *entry;
        if (own.claimed.contains(week)) {
            continue;
        }
        const bool finalIsOver =
            at.week > week || (at.week == week && kLastThirtyTwo + roundsFought(at) > kFinal);
        if (finalIsOver) {
            const std::optional<Seat> seat = seatOf(bracket, week, role.id());
            const int rank = seat ? rankOf(*seat) : kParticipation;
            const std::array<Prize, 8>& table = bracketClass == 1 ? kTianGangPrizes : kDiShaPrizes;
            return PrizeWaiting{.week = week,
                                .bracketClass = bracketClass,
                                .prize = table.at(static_cast<std::size_t>(rank - 1))};
        }
    }
    return std::nullopt;
}

/// The own prize (45114), or an empty standing for a role that has none waiting.
void showPrize(Request& request) {
    const std::optional<PrizeWaiting> waiting = prizeWaiting(request.role, momentOf(request.server));
    if (!waiting) {
        request.reply(SCMD45114{});
        return;
    }
    SCMD45114 reply{.a_state = static_cast<std::int8_t>(waiting->bracketClass),
                    .b_rank = static_cast<std::int16_t>(waiting->prize.rank),
                    .c_score = waiting->prize.score};
    if (waiting->prize.medals > 0) {
        reply.d_list.push_back(
            {.a_typeId = kMedal, .b_num = static_cast<std::int16_t>(waiting->prize.medals)});
    }
    request.reply(reply);
}

/// Claiming the prize (45108): the medals go into the bag, bound, and the points to the role's own; a bag
/// without room for the medals keeps the prize waiting, and a prize is claimed once.
void claimPrize(Request& request) {
    constexpr int kClaimed = 1;
    constexpr int kNothingToClaim = 2;
    constexpr int kBagFull = 4;
    Role& role = request.role;
    const std::optional<PrizeWaiting> waiting = prizeWaiting(role, momentOf(request.server));
    const auto answer = [&request](int result) {
        request.reply(SCMD45108{static_cast<std::int16_t>(result)});
    };
    if (!waiting) {
        answer(kNothingToClaim);
        return;
    }
    const Prize& prize = waiting->prize;
    if (prize.medals > 0 && !hasRoomFor(role, kMedal, prize.medals, BindState::kBound)) {
        answer(kBagFull);
        return;
    }
    Championship& own = role.state<Championship>();
    own.claimed.insert(waiting->week);
    own.korivanScore += prize.score;
    if (prize.medals > 0) {
        giveItems(role, kMedal, prize.medals, BindState::kBound);
    }
    answer(kClaimed);
    role.push(13027, scoresOf(role));
}

/// The round (3 last 32 to 7 final) that takes bets now: the day's own, until it begins at 16:00; none
/// otherwise.
int roundOpenToBets(const Moment& at) {
    if (at.day < kKnockoutDay || at.day > kFinalDay || at.minute >= kRoundBegins) {
        return 0;
    }
    return at.day + 1;
}

bool signUpIsOpen(const Moment& at) {
    return (at.day == kSunday && at.minute >= kSignUpOpens) ||
           (at.day == kMonday && at.minute < kSignUpCloses);
}

/// The week of the edition that a sign-up now is for: Sunday's is for the one that begins the next day.
int editionWeekOf(const Moment& at) {
    return at.day == kSunday ? at.week + 1 : at.week;
}

bool isSignedUp(Role& role, const Moment& at) {
    return role.state<Championship>().entries.contains(editionWeekOf(at));
}

/// The standing of a seat of the week's 32 once `fought` rounds are over: in the round it fights next (2 in
/// the last 32 to 6 in the final), 7 the champion, 8 the runner-up, and out once knocked out before the
/// final.
int standingIn(const Seat& seat, int fought) {
    constexpr int kChampion = 7;
    constexpr int kRunnerUp = 8;
    const int stage = stageOf(seat.zone, seat.seed, fought);
    if (stage > kFinal) {
        return kChampion;
    }
    if (stage == kLastThirtyTwo + fought) {
        return stage - 1;
    }
    return stage == kFinal ? kRunnerUp : kKnockedOut;
}

bool isDecidedEarly(GameServer& server, const Seat& seat, const Moment& at);

/// How many rounds are over for a seat: those over by the clock, and the day's too once its match is decided.
int roundsOverFor(GameServer& server, const Seat& seat, const Moment& at) {
    return roundsFought(at) + (isDecidedEarly(server, seat, at) ? 1 : 0);
}

/// The own standing (45107) in the edition that the record is of: the one that a sign-up now is for, or,
/// over the Sunday after its final, the week's own. Signed up until the selection is over, and out from then
/// on unless the role won a seat of the 32 in it; from its seat on, as far as the bracket has taken it.
int standingOf(Role& role, const Moment& at) {
    const Bracket& bracket = role.server.state<Bracket>();
    const std::map<int, int>& entries = role.state<Championship>().entries;
    const int upcoming = editionWeekOf(at);
    if (entries.contains(upcoming) && upcoming != at.week) {
        return kSignedUp;
    }
    if (!entries.contains(at.week)) {
        return kNotSignedUp;
    }
    if (const std::optional<Seat> seat = seatOf(bracket, at.week, role.id())) {
        return standingIn(*seat, roundsOverFor(role.server, *seat, at));
    }
    return drawn(at) ? kKnockedOut : kSignedUp;
}

/// When the round is fought: on its day at 16:00 on the server's clock, in seconds since 1970.
int timeOfRound(int week, int round) {
    constexpr int kSecondsADay = 86'400;
    // Weeks count from the Monday three days before the first day of 1970; a round is fought the day before
    // its number, the last 32 on Tuesday.
    const std::int64_t day = std::int64_t{week} * 7 + (round - 1 - kMonday) - 3;
    return static_cast<int>(day * kSecondsADay + kRoundBegins * 60 - 8 * 3600);
}

/// The own record (45107): the standing and, for a role that holds a seat of the week's 32, each match of
/// its that is over or decided, the opponent's name and the bouts that each took.
void showRecord(Request& request) {
    Role& role = request.role;
    const Moment now = momentOf(request.server);
    SCMD45107 reply{.a_state = static_cast<std::int16_t>(standingOf(role, now))};
    const Bracket& bracket = request.server.state<Bracket>();
    const std::optional<Seat> seat = seatOf(bracket, now.week, role.id());
    const bool ofTheWeek =
        editionWeekOf(now) == now.week || !role.state<Championship>().entries.contains(editionWeekOf(now));
    if (seat && ofTheWeek && drawn(now)) {
        const int fought = roundsOverFor(request.server, *seat, now);
        const int reached = std::min(stageOf(seat->zone, seat->seed, fought), kFinal);
        for (int round = kLastThirtyTwo; round <= reached && round < kLastThirtyTwo + fought; ++round) {
            const std::optional<Seat> other = opponentIn(*seat, round, round - kLastThirtyTwo);
            const bool won = winsRound(seat->zone, seat->seed, round);
            reply.b_list.push_back(
                {.a_screenNum = static_cast<std::int16_t>(round),
                 .b_time = timeOfRound(now.week, round),
                 .c_against = other ? holderOf(bracket, now.week, *other).name : std::string{},
                 .d_score1 = static_cast<std::int16_t>(won ? 2 : 1),
                 .e_score2 = static_cast<std::int16_t>(won ? 1 : 2)});
        }
    }
    request.reply(reply);
}

/// The class that a level signs up in: 天罡 from 65, 地煞 below.
int classOfLevel(int level) {
    return level >= kTianGangLevel ? 1 : 2;
}

void signUp(Role& role, int week) {
    role.state<Championship>().entries[week] = classOfLevel(role.record.j_level);
}

namespace SignUp {
constexpr int kDone = 1;
constexpr int kNotNow = 2;
constexpr int kNotQualified = 3;
} // namespace SignUp

/// Whether the role may sign up now (45101): in the sign-up's hours, and by the rule of the class its level
/// gives, 天罡 (65 and up) with a fight value of 15000 or one of the arena's first five, 地煞 (55 to 64) with
/// 8000 or one of the first ten. The refusals are told as entry's are: 2 not now, 3 not qualified.
bool meetsTheRule(Role& role) {
    const int level = role.record.j_level;
    if (level < kLowestSignUpLevel) {
        return false;
    }
    const bool tianGang = level >= kTianGangLevel;
    const int rank = arenaRankOf(role);
    const bool strongEnough = totalFightValue(role.record.zz1_fightingValueArr) >= (tianGang ? 15000 : 8000);
    const bool rankedHighEnough = rank > 0 && rank <= (tianGang ? 5 : 10);
    return strongEnough || rankedHighEnough;
}

int signUpFor(Role& role, const Moment& at) {
    if (!signUpIsOpen(at)) {
        return SignUp::kNotNow;
    }
    return meetsTheRule(role) ? SignUp::kDone : SignUp::kNotQualified;
}

/// A veteran made after the week's sign-up has closed signed up while it was open, as a player who meets
/// the rule does; during the sign-up's hours it signs up itself. Whether it meets the rule is known once it
/// is grown up whole, when it first enters: the skills and the rest that the making gives add to its fight
/// value after the championship hears of it.
void onVeteranMade(const RoleMadeAtLevel& made) {
    const Moment now = momentOf(made.role.server);
    if (now.day != kSunday && !signUpIsOpen(now)) {
        made.role.state<Championship>().veteranOfWeek = now.week;
    }
}

/// Whether a role that comes once the week's 32 are drawn may take a seat of the stand-in's own players
/// there: no role holds it, no bet waits on its player, nobody has chosen to watch its match, and in no
/// round does it meet a seat that a role holds, so that no role's match, fought or to come, changes its
/// opponent.
bool isFreeOnceDrawn(GameServer& server, int week, const Seat& seat) {
    const Bracket& bracket = server.state<Bracket>();
    if (seatedAt(bracket, week, seat) != nullptr) {
        return false;
    }
    for (int round = kLastThirtyTwo; round <= kFinal; ++round) {
        const int before = round - kLastThirtyTwo;
        if (stageOf(seat.zone, seat.seed, before) != round) {
            break;
        }
        const std::optional<Seat> other = opponentIn(seat, round, before);
        if (other && seatedAt(bracket, week, *other) != nullptr) {
            return false;
        }
    }
    const int holder = idOf(seat.bracketClass, seat.zone, seat.seed);
    const bool betOn = std::ranges::any_of(bracket.bettors, [&server, week, holder](int id) {
        Role* const bettor = server.findRole(id);
        return bettor != nullptr && bettor->state<Championship>().betOn == holder &&
               bettor->state<Championship>().betWeek == week;
    });
    const bool watched = std::ranges::any_of(server.onlineRoles(), [holder](Role* spectator) {
        const Championship& own = spectator->state<Championship>();
        return own.watching == holder ||
               (own.spectacle && (own.spectacle->winner.id == holder || own.spectacle->loser.id == holder));
    });
    return !betOn && !watched;
}

/// A role seated once the 32 are drawn takes the first seed of zone 1 after those promoted before it that
/// is free; with none free it won no seat.
void takeSeatOnceDrawn(Role& role, int week) {
    if (seatHeldBy(role.server.state<Bracket>(), week, role.id()) != nullptr) {
        return;
    }
    const int bracketClass = classSignedUpIn(role, week);
    for (int seed = kPromotedSoFar + 1; seed <= 8; ++seed) {
        if (isFreeOnceDrawn(role.server, week, Seat{bracketClass, kSelectionZone, seed})) {
            seatAt(role, week, bracketClass, seed);
            return;
        }
    }
}

int entryFor(Role& role, const Moment& at);

/// A role whose client left the rest area or a court without going home logs in at home: it stands where it
/// stood before it went, and while it may go in again it is asked to, so that it finds its match and its
/// bouts where it left them.
void comeBackHome(Role& role) {
    constexpr int kEntryGranted = 1;
    if (siteOf(role) != Site::kHome || (!inScene(role, kRestArea) && !inScene(role, kArena))) {
        return;
    }
    bringBackHome(role);
    role.state<Championship>().asksBackIn = entryFor(role, momentOf(role.server)) == kEntryGranted;
}

void askBackIn(const RoleArrived& arrived) {
    constexpr int kInvitedToEnter = 1;
    Role& role = arrived.role;
    if (siteOf(role) == Site::kHome && std::exchange(role.state<Championship>().asksBackIn, false)) {
        role.push(45116, SCMD45116{kInvitedToEnter});
    }
}

/// A client that leaves a court before the end of its bout leaves the bout to the role's double, and the
/// spectacle that a spectator watched to the stand-in's players; the court closes.
void onLeft(const RoleLeft& left) {
    Role& role = left.role;
    Championship& own = role.state<Championship>();
    if (own.bout && own.bout->ofMatch != 0 && !own.bout->over) {
        settleMatchBout(role, *own.bout->roleWins, own.bout->opponentName, false);
    }
    if (own.bout) {
        role.record.zb_pkMode = own.pkMode;
        rest(role);
    }
    own.liveBout = 0;
    own.bout.reset();
    own.matched = false;
    own.spectacle.reset();
}

void onEntered(const RoleEntered& entered) {
    Role& role = entered.role;
    role.state<Championship>().sentHome = false;
    comeBackHome(role);
    std::optional<int>& week = role.state<Championship>().veteranOfWeek;
    if (week && meetsTheRule(role)) {
        signUp(role, *week);
        // With `--seated` it won its ten bouts of the selection, if that is over.
        const Moment now = momentOf(role.server);
        if (role.server.settings.veteranSeated && drawn(now)) {
            role.state<Championship>().wins = kWinsNeeded;
            takeSeatOnceDrawn(role, *week);
        }
    }
    week.reset();
}

/// Whether a knock-out round is being fought: from 16:00 to 16:20 on the days of the rounds, to 16:45 on
/// the final's.
bool roundIsOn(const Moment& at) {
    const int roundEnds = at.day == kFinalDay ? kFinalEnds : kRoundEnds;
    return at.day >= kKnockoutDay && at.day <= kFinalDay && at.minute >= kRoundBegins &&
           at.minute < roundEnds;
}

/// What the entrance tells (45118): the sign-up from Sunday 9:00 to Monday 15:00, the matches on the days
/// they are fought, the bets before each day's round and the prize from the end of the final.
int phaseOf(const Moment& at) {
    if (roundOpenToBets(at) != 0) {
        return kBetting;
    }
    if (signUpIsOpen(at)) {
        return kSigningUp;
    }
    if (at.day == kSunday || (at.day == kFinalDay && at.minute >= kFinalEnds)) {
        return kPrize;
    }
    return kMatches;
}

int editionOf(Bracket& bracket, const Moment& at) {
    if (!bracket.firstWeek) {
        bracket.firstWeek = at.week;
    }
    return kEdition + at.week - *bracket.firstWeek;
}

/// How far a seat has come now: as the rounds over have taken it, and one round further for the winner of
/// a match of the day's round that is decided already.
int stageNow(GameServer& server, const Seat& seat, const Moment& at) {
    const int fought = roundsFought(at);
    const int stage = stageOf(seat.zone, seat.seed, fought);
    const bool wonEarly = stage == kLastThirtyTwo + fought && winsRound(seat.zone, seat.seed, stage) &&
                          isDecidedEarly(server, seat, at);
    return wonEarly ? stage + 1 : stage;
}

std::vector<SCMDPlayerSingleSer> bracketOf(GameServer& server, int bracketClass, const Moment& at) {
    const Bracket& bracket = server.state<Bracket>();
    std::vector<SCMDPlayerSingleSer> rows;
    if (!drawn(at)) {
        return rows;
    }
    const int fought = roundsFought(at);
    for (int zone = 1; zone <= 4; ++zone) {
        for (int seed = 1; seed <= 8; ++seed) {
            const Holder holder = holderOf(bracket, at.week, Seat{bracketClass, zone, seed});
            const int stage = stageNow(server, Seat{bracketClass, zone, seed}, at);
            // Marked promoted: a player who has won its way on and is not knocked out, whose whole path
            // shines.
            const bool promoted =
                stage > kLastThirtyTwo && (stage >= kLastThirtyTwo + fought || stage > kFinal);
            rows.push_back({.a_id = holder.id,
                            .b_name = holder.name,
                            .c_level = static_cast<std::int16_t>(holder.level),
                            .d_career = static_cast<std::int16_t>(holder.career),
                            .e_sex = static_cast<std::int16_t>(holder.sex),
                            .f_fight = holder.fight,
                            .h_plat = "pelto",
                            .i_ser = holder.server,
                            .j_space = static_cast<std::int16_t>(zone),
                            .k_turn = static_cast<std::int16_t>(seed),
                            .l_state = static_cast<std::int16_t>(std::min(stage, kFinal)),
                            .m_isPromotion = static_cast<std::int8_t>(promoted ? 1 : 0)});
        }
    }
    return rows;
}

void overview(Request& request, const CCMD45102& ask) {
    const Championship& own = request.role.state<Championship>();
    Bracket& bracket = request.server.state<Bracket>();
    const Moment now = momentOf(request.server);
    const int bracketClass = ask.a_state == 2 ? 2 : 1;
    SCMD45102 reply{.a_historyNum = editionOf(bracket, now),
                    .b_week = static_cast<std::int16_t>(now.day),
                    .c_lastChamName = "天罡选手11",
                    .d_lastChamPlat = "pelto",
                    .e_lastChamSer = 1,
                    .k_isPrize = static_cast<std::int8_t>(prizeWaiting(request.role, now) ? 1 : 0),
                    .m_playerBetId = own.betOn,
                    .n_playerState = static_cast<std::int16_t>(own.betClass),
                    .o_betState = static_cast<std::int16_t>(own.betState),
                    .p_betGold = own.betGold,
                    .q_isRegist =
                        static_cast<std::int8_t>(isSignedUp(request.role, now)                   ? 2
                                                 : signUpFor(request.role, now) == SignUp::kDone ? 1
                                                                                                 : 0),
                    .r_playerSingleSerList = bracketOf(request.server, bracketClass, now)};
    if (roundsFought(now) > kFinal - kLastThirtyTwo) {
        const int champion = idOf(bracketClass, 1, 1);
        reply.f_chamName = nameOf(champion);
        reply.g_chamCareer = static_cast<std::int16_t>(offeredCareer(1));
        reply.h_chamSex = 2;
        reply.i_chamPlat = "pelto";
        reply.j_chamSer = 1;
    }
    request.reply(reply);
}

/// The round is over: a fighter who won pays the stake back twice over, into the purse it came from; one who
/// was knocked out keeps it. The settlement is pushed and told by mail, and the role may bet on the next
/// round.
void settleBet(Role& role, int round) {
    Championship& own = role.state<Championship>();
    if (own.betOn == 0) {
        return;
    }
    const Bracket& bracket = role.server.state<Bracket>();
    const std::optional<Seat> seat = seatOf(bracket, own.betWeek, own.betOn);
    const bool won = seat && winsRound(seat->zone, seat->seed, round);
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
    const std::string fighter = holderOf(bracket, own.betWeek, own.betOn).name;
    sendSystemMail(
        role, "争霸投注",
        won ? fmt::format("您投注的选手【{}】在本轮比赛中获胜，双倍返还投注金额：{}{}。", fighter,
                          inGold ? "绑定元宝" : "绑定铜币", paid)
            : fmt::format("您投注的选手【{}】在本轮比赛中被淘汰，投注金额{}已没收。", fighter, stake));
    own.betOn = 0;
    own.betWeek = 0;
    own.betRound = 0;
    own.betClass = 0;
    own.betState = 0;
    own.betGold = 0;
}

void tellPhase(GameServer& server, int phase) {
    for (Role* const role : server.onlineRoles()) {
        if (role->record.j_level >= kLowestBetLevel) {
            role->push(45118, SCMD45118{static_cast<std::int16_t>(phase)});
        }
    }
}

/// Whether the round of a bet is over by then.
bool isOver(int week, int round, const Moment& at) {
    return at.week > week || (at.week == week && kLastThirtyTwo + roundsFought(at) > round);
}

/// The server's clock moves the championship on: the bets whose round is over are settled, and a new phase is
/// told to everyone online.
void keepTime(GameServer& server) {
    Bracket& bracket = server.state<Bracket>();
    const Moment now = momentOf(server);
    std::erase_if(bracket.bettors, [&server, &now](int id) {
        Role* const bettor = server.findRole(id);
        if (bettor == nullptr || bettor->state<Championship>().betOn == 0) {
            return true;
        }
        const Championship& own = bettor->state<Championship>();
        if (!isOver(own.betWeek, own.betRound, now)) {
            return false;
        }
        settleBet(*bettor, own.betRound);
        return true;
    });
    const int phase = phaseOf(now);
    if (phase != bracket.toldPhase) {
        if (bracket.toldPhase != 0) {
            tellPhase(server, phase);
        }
        bracket.toldPhase = phase;
    }
}

void bet(Request& request, const CCMD45110& stake) {
    Championship& own = request.role.state<Championship>();
    Bracket& bracket = request.server.state<Bracket>();
    const Moment now = momentOf(request.server);
    const int round = roundOpenToBets(now);
    const std::optional<Seat> seat = seatOf(bracket, now.week, stake.c_playerId);
    if (request.role.record.j_level < kLowestBetLevel) {
        request.reply(SCMD45110{.a_result = 7});
        return;
    }
    if (round == 0) {
        request.reply(SCMD45110{.a_result = Result::kClosed});
        return;
    }
    // Only a player who fights the day's round can be bet on, not one knocked out before it.
    if (!seat || stageOf(seat->zone, seat->seed, roundsFought(now)) != round) {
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
    own.betWeek = now.week;
    own.betRound = round;
    own.betClass = seat->bracketClass;
    own.betState = inGold ? 2 : 1;
    own.betGold = amount;
    request.reply(
        SCMD45110{.a_result = Result::kDone, .b_state = static_cast<std::int16_t>(seat->bracketClass)});
    bracket.bettors.push_back(request.role.id());
}

/// A knock-out match is three bouts, at 16:00, 16:05 and 16:10 of its round's day; the one who goes on in the
/// bracket takes the first and the third.
constexpr int kBoutsAMatch = 3;
int boutsPlayed(GameServer& server, const Seat& seat, const Moment& at);

/// A match's two players as the bracket shows them, the zone is the server, the seed the career and sex; and
/// its bouts once they are fought.
void history(Request& request, const CCMD45119& match) {
    const Moment now = momentOf(request.server);
    const Bracket& bracket = request.server.state<Bracket>();
    const Holder first = holderOf(bracket, now.week, match.b_id1);
    const Holder second = holderOf(bracket, now.week, match.c_id2);
    SCMD45119 reply{.a_name1 = first.name,
                    .b_plat1 = "pelto",
                    .c_ser1 = static_cast<std::int16_t>(first.server),
                    .d_career1 = static_cast<std::int16_t>(first.career),
                    .e_sex1 = static_cast<std::int8_t>(first.sex),
                    .f_name2 = second.name,
                    .g_plat2 = "pelto",
                    .h_ser2 = static_cast<std::int16_t>(second.server),
                    .i_career2 = static_cast<std::int16_t>(second.career),
                    .j_sex2 = static_cast<std::int8_t>(second.sex)};
    // Best of three, the winner taking the first and the last: all three once the match's round is over,
    // and in the day's round those fought so far.
    const int round = match.a_screen;
    const std::optional<Seat> seat = seatOf(bracket, now.week, match.b_id1);
    if (seat && match.c_id2 != 0 && round >= kLastThirtyTwo && round <= kFinal && drawn(now)) {
        const bool over = kLastThirtyTwo + roundsFought(now) > round;
        const bool today = roundIsOn(now) && round == now.day + 1;
        const int played = over ? kBoutsAMatch : today ? boutsPlayed(request.server, *seat, now) : 0;
        const bool firstWins = winsRound(seat->zone, seat->seed, round);
        const std::string& winner = firstWins ? reply.a_name1 : reply.f_name2;
        const std::string& loser = firstWins ? reply.f_name2 : reply.a_name1;
        for (int turn = 1; turn <= played; ++turn) {
            reply.k_battlefieldList.push_back(
                {.a_turn = static_cast<std::int16_t>(turn), .b_winName = turn == 2 ? loser : winner});
        }
    }
    request.reply(reply);
}

bool isKnockoutDay(const GameServer& server) {
    const Moment now = momentOf(server);
    return now.day >= kKnockoutDay && now.day <= kFinalDay;
}

/// A round's bouts begin every five minutes from 16:00 while it is fought, at 16:00, 16:05 and 16:10 as the
/// main window's schedule tells.
constexpr std::int64_t kBoutsEvery = 300'000;

std::int64_t nextBoutAt(const GameServer& server) {
    const std::int64_t local = server.now() + std::int64_t{8} * 3'600'000;
    return server.now() + kBoutsEvery - local % kBoutsEvery;
}

std::int64_t boutBegins(const GameServer& server, int bout);

/// When the next match begins for a spectator to watch: the day's next bout while one is to come, then the
/// next day's round, and none once the final's day has had its last bout.
std::int64_t nextMatchAt(const GameServer& server) {
    constexpr std::int64_t kDay = 86'400'000;
    const std::int64_t next = nextBoutAt(server);
    if (next <= boutBegins(server, kBoutsAMatch)) {
        return next;
    }
    return momentOf(server).day < kFinalDay ? boutBegins(server, 1) + kDay : 0;
}

/// Spectators hear that they have no match of their own, and how long it is until the next match begins.
void pushSpectatorState(Role& role) {
    const std::int64_t boutAt = nextMatchAt(role.server);
    role.state<Championship>().toldBoutAt = boutAt;
    const std::int64_t waits = std::max<std::int64_t>(boutAt - role.server.now(), 0);
    role.push(45113, SCMD45113{.a_progress = 0, .b_nextTime = static_cast<int>((waits + 999) / 1000)});
}

/// A bout that began this long before the role came to the rest area is its double's.
constexpr std::int64_t kJoinsABoutWithin = 30'000;

std::int64_t boutBegins(const GameServer& server, int bout) {
    constexpr std::int64_t kDay = 86'400'000;
    constexpr std::int64_t kZone = std::int64_t{8} * 3'600'000;
    const std::int64_t local = server.now() + kZone;
    return local - local % kDay + std::int64_t{kRoundBegins} * 60'000 + (bout - 1) * kBoutsEvery - kZone;
}

/// The match that the role's own seat fights in the day's round: the seat it meets and whether it goes on.
struct OwnMatch {
    Seat against{};
    int round = 0;
    bool goesOn = false;
};

std::optional<OwnMatch> ownMatchToday(Role& role) {
    const Moment now = momentOf(role.server);
    if (now.day < kKnockoutDay || now.day > kFinalDay) {
        return std::nullopt;
    }
    const Bracket& bracket = role.server.state<Bracket>();
    const std::optional<Seat> seat = seatOf(bracket, now.week, role.id());
    const int round = now.day + 1;
    const int before = round - kLastThirtyTwo;
    if (!seat || stageOf(seat->zone, seat->seed, before) != round) {
        return std::nullopt;
    }
    const std::optional<Seat> against = opponentIn(*seat, round, before);
    if (!against) {
        return std::nullopt;
    }
    return OwnMatch{.against = *against, .round = round, .goesOn = winsRound(seat->zone, seat->seed, round)};
}

bool takesBout(const OwnMatch& match, int bout) {
    return (bout != 2) == match.goesOn;
}

/// The day's match of the role's seat, its bouts counted afresh on each day of a round.
std::optional<OwnMatch> ownMatchNow(Role& role) {
    const Moment now = momentOf(role.server);
    std::optional<OwnMatch> match = roundIsOn(now) ? ownMatchToday(role) : std::nullopt;
    Championship& own = role.state<Championship>();
    if (match && (own.matchWeek != now.week || own.matchRound != match->round)) {
        own.matchWeek = now.week;
        own.matchRound = match->round;
        own.boutsOver = 0;
        own.boutsWon = 0;
        own.boutsLost = 0;
        own.liveBout = 0;
    }
    return match;
}

std::string opponentOf(Role& role, const OwnMatch& match) {
    return holderOf(role.server.state<Bracket>(), momentOf(role.server).week, match.against).name;
}

/// The state of the role's own match (45113): its round (8 the final), the time to its next bout, the bouts
/// that each side has taken and those left, and whether it has gone on.
void pushMatchState(Role& role, const OwnMatch& match) {
    const Championship& own = role.state<Championship>();
    const int next = own.boutsOver + 1 + (own.liveBout != 0 ? 1 : 0);
    const std::int64_t waits =
        next <= kBoutsAMatch ? std::max<std::int64_t>(boutBegins(role.server, next) - role.server.now(), 0)
                             : 0;
    constexpr int kFinalsProgress = 8;
    role.push(
        45113,
        SCMD45113{.a_progress =
                      static_cast<std::int16_t>(match.round == kFinal ? kFinalsProgress : match.round),
                  .b_nextTime = static_cast<int>((waits + 999) / 1000),
                  .c_myWinScreen = static_cast<std::int16_t>(own.boutsWon),
                  .d_otherWinScreen = static_cast<std::int16_t>(own.boutsLost),
                  .e_lessScreen = static_cast<std::int16_t>(kBoutsAMatch - own.boutsOver),
                  .f_isUp = static_cast<std::int8_t>(own.boutsOver == kBoutsAMatch && match.goesOn ? 1 : 0)});
}

/// The bouts that began while the role was away, more than a moment before it came, are its double's.
void settleMissedBouts(Role& role, const OwnMatch& match) {
    Championship& own = role.state<Championship>();
    while (own.boutsOver < kBoutsAMatch && own.liveBout == 0 &&
           role.server.now() >= boutBegins(role.server, own.boutsOver + 1) + kJoinsABoutWithin) {
        settleMatchBout(role, takesBout(match, own.boutsOver + 1), opponentOf(role, match), false);
    }
}

/// Whether the match that the seat fights in the day's round, while the round is fought, is decided
/// already: a role's once one side has taken two of its three bouts, or once its last bout is over while
/// the role fights none; that of the stand-in's players once its last bout is over.
bool isDecidedEarly(GameServer& server, const Seat& seat, const Moment& at) {
    const int round = at.day + 1;
    const int fought = roundsFought(at);
    if (!roundIsOn(at) || stageOf(seat.zone, seat.seed, fought) != round) {
        return false;
    }
    const std::optional<Seat> other = opponentIn(seat, round, fought);
    if (!other) {
        return false;
    }
    const bool lastBoutIsOver = server.now() >= boutBegins(server, kBoutsAMatch) + kJoinsABoutWithin;
    const Bracket& bracket = server.state<Bracket>();
    for (const Seat& side : {seat, *other}) {
        const Seated* held = seatedAt(bracket, at.week, side);
        Role* const role = held != nullptr ? server.findRole(held->roleId) : nullptr;
        if (role == nullptr) {
            continue;
        }
        const Championship& own = role->state<Championship>();
        if (own.matchWeek == at.week && own.matchRound == round) {
            constexpr int kTakesTheMatch = 2;
            if (std::max(own.boutsWon, own.boutsLost) >= kTakesTheMatch) {
                return true;
            }
            return lastBoutIsOver && own.liveBout == 0 && !own.bout;
        }
    }
    return lastBoutIsOver;
}

/// How many bouts of the day's match of a seat are over: a role's as it has fought them or its double has,
/// the others' each half a minute after it began, as `isDecidedEarly` counts them.
int boutsPlayed(GameServer& server, const Seat& seat, const Moment& at) {
    const int round = at.day + 1;
    const int fought = roundsFought(at);
    const std::optional<Seat> other = opponentIn(seat, round, fought);
    if (!roundIsOn(at) || stageOf(seat.zone, seat.seed, fought) != round || !other) {
        return 0;
    }
    const Bracket& bracket = server.state<Bracket>();
    for (const Seat& side : {seat, *other}) {
        const Seated* held = seatedAt(bracket, at.week, side);
        Role* const role = held != nullptr ? server.findRole(held->roleId) : nullptr;
        if (role != nullptr && role->state<Championship>().matchWeek == at.week &&
            role->state<Championship>().matchRound == round) {
            return role->state<Championship>().boutsOver;
        }
    }
    int played = 0;
    while (played < kBoutsAMatch && server.now() >= boutBegins(server, played + 1) + kJoinsABoutWithin) {
        ++played;
    }
    return played;
}

/// As a bout of its match begins, the role that waits in the rest area is taken into a court of its own.
void keepOwnMatch(Role& role) {
    Championship& own = role.state<Championship>();
    if (siteOf(role) != Site::kEvent || !inScene(role, kRestArea) || own.bout || own.liveBout != 0) {
        return;
    }
    const std::optional<OwnMatch> match = ownMatchNow(role);
    if (!match || own.boutsOver >= kBoutsAMatch) {
        return;
    }
    const int next = own.boutsOver + 1;
    const std::int64_t begins = boutBegins(role.server, next);
    if (role.server.now() < begins) {
        return;
    }
    if (role.server.now() < begins + kJoinsABoutWithin) {
        own.liveBout = next;
        moveToScene(role, role.server.state<World>().openInstance(kArena), kArenaStart);
        return;
    }
    settleMissedBouts(role, *match);
    pushMatchState(role, *match);
}

/// In its court the role fights the bout against the seat it meets, the one whom the bracket takes on
/// striking the harder.
void fightOwnBout(Role& role, const OwnMatch& match) {
    Championship& own = role.state<Championship>();
    const Holder against = holderOf(role.server.state<Bracket>(), momentOf(role.server).week, match.against);
    startBout(role,
              {.name = against.name, .career = against.career, .sex = against.sex, .level = against.level},
              own.liveBout, takesBout(match, own.liveBout));
    pushMatchState(role, match);
}

/// As a bout begins, those who wait in the rest area without a match chosen for it are told how long it is
/// until the one after, so that their count does not stand at naught.
void keepSpectatorsCounting(Role& role) {
    if (siteOf(role) == Site::kEvent && isKnockoutDay(role.server) && inScene(role, kRestArea) &&
        !ownMatchNow(role) && roundIsOn(momentOf(role.server)) &&
        role.state<Championship>().toldBoutAt != nextMatchAt(role.server)) {
        pushSpectatorState(role);
    }
}

/// The two fighters stand on either side of the trigrams, the chosen one on the left, and the spectator a
/// little above and to the right of them: near enough that a small screen, centred on the spectator, shows
/// both clear of the duel bar above and of the watch panel on the right.
constexpr TilePoint kSpectatorTile{15, 13};
constexpr TilePoint kFirstFighterTile{10, 15};
constexpr TilePoint kSecondFighterTile{13, 15};
constexpr int kFighterHealth = 6000;
constexpr int kFighterMana = 2000;

/// The spectator's court: the match's two players stand in it, the chosen one on the left, and fight the
/// bout by script, the better one winning.
void stageTheBout(Role& role) {
    GameServer& server = role.server;
    Championship& own = role.state<Championship>();
    const Moment now = momentOf(server);
    const Bracket& bracket = server.state<Bracket>();
    const std::optional<Seat> chosen = seatOf(bracket, now.week, own.watching);
    own.watching = 0;
    const std::optional<Seat> other =
        chosen ? opponentIn(*chosen, now.day + 1, roundsFought(now)) : std::nullopt;
    if (!other) {
        return;
    }
    Zone& court = server.state<World>().zone(role.sceneId());
    const auto stand = [&server, &court, &bracket, &now](const Seat& seat, TilePoint tile) {
        const Holder holder = holderOf(bracket, now.week, seat);
        const int id = holder.id;
        SCMD12003 record = botRecord(holder.name, holder.career, holder.sex, holder.level, tile);
        record.c_id = server.newId();
        record.d_hp = kFighterHealth;
        record.f_hp_lim = kFighterHealth;
        record.e_mp = kFighterMana;
        record.g_mp_lim = kFighterMana;
        court.addBot(record);
        standsItsGround(court.bots.at(record.c_id));
        return Spectacle::Side{.id = id,
                               .botId = record.c_id,
                               .hp = kFighterHealth,
                               .hpMax = kFighterHealth,
                               .mp = kFighterMana};
    };
    const Spectacle::Side first = stand(*chosen, kFirstFighterTile);
    const Spectacle::Side second = stand(*other, kSecondFighterTile);
    const bool firstWins = winsRound(chosen->zone, chosen->seed, now.day + 1);
    own.spectacle = Spectacle{.winner = firstWins ? first : second,
                              .loser = firstWins ? second : first,
                              .nextBlow = server.now() + kBoutFrom};
    refreshSight(role);
    // The watch panel stays in the court: it counts on to the bout after this one.
    pushSpectatorState(role);
}

/// The two exchange blows, the winner's harder, until the loser is down; a few seconds later the spectator
/// is back in the rest area, to wait for the next bout.
void stepSpectacle(Role& role) {
    Championship& own = role.state<Championship>();
    if (!own.spectacle || !inScene(role, kArena)) {
        return;
    }
    Spectacle& bout = *own.spectacle;
    const std::int64_t now = role.server.now();
    if (bout.overAt != 0) {
        if (now >= bout.overAt) {
            const int court = role.sceneId();
            own.spectacle.reset();
            moveToScene(role, kRestArea);
            role.server.state<World>().closeInstance(court);
        }
        return;
    }
    if (now < bout.nextBlow) {
        return;
    }
    bout.nextBlow = now + kBlowEvery;
    Spectacle::Side& attacker = bout.winnerStrikes ? bout.winner : bout.loser;
    Spectacle::Side& victim = bout.winnerStrikes ? bout.loser : bout.winner;
    const double share = bout.winnerStrikes ? 0.15 : 0.09;
    bout.winnerStrikes = !bout.winnerStrikes;
    const int damage = static_cast<int>(victim.hpMax * share) + role.server.random(0, 15);
    victim.hp = std::max(victim.hp - damage, 0);
    attacker.mp = std::max(attacker.mp - kBlowMana, 0);
    SCMD20001 blow{attacker.botId, attacker.hp, attacker.mp};
    blow.g_hitList.push_back({.c_type = kPlayerHit,
                              .d_hitedId = victim.botId,
                              .e_hp = victim.hp,
                              .f_mp = victim.mp,
                              .g_damage = damage});
    tellThoseWhoSee(role.server, role.sceneId(), attacker.botId, 20001, blow);
    if (bout.loser.hp <= 0) {
        constexpr std::int64_t kShownAfter = 3000;
        bout.overAt = now + kShownAfter;
    }
}

/// On a knock-out day the rest area tells a spectator when the next bout begins, and the arena stages the
/// bout that it chose.
void onArrivedToWatch(const RoleArrived& arrived) {
    Role& role = arrived.role;
    if (siteOf(role) != Site::kEvent || !isKnockoutDay(role.server)) {
        return;
    }
    const std::optional<OwnMatch> match = ownMatchNow(role);
    if (inScene(role, kRestArea) && match) {
        settleMissedBouts(role, *match);
        pushMatchState(role, *match);
    } else if (inScene(role, kRestArea)) {
        pushSpectatorState(role);
    } else if (inScene(role, kArena) && match && role.state<Championship>().liveBout != 0 &&
               !role.state<Championship>().bout) {
        // Once: an ask for the contents of the rest area that reaches the server after it took the role on
        // into its court finds the bout begun.
        fightOwnBout(role, *match);
    } else if (inScene(role, kArena) && role.state<Championship>().watching != 0) {
        stageTheBout(role);
    }
}

/// Once a knock-out round is over, at 16:20 (the final's at 16:45), the event server sends home those who
/// wait in its rest area: nothing is left there to fight or watch, and the panel of a round that is over has
/// nothing to count to. After the selection the rest area still answers that it is over.
void sendHomeOnceOver(Role& role) {
    Championship& own = role.state<Championship>();
    if (siteOf(role) != Site::kEvent || !inScene(role, kRestArea) || own.sentHome ||
        !isKnockoutDay(role.server) || roundIsOn(momentOf(role.server))) {
        return;
    }
    own.sentHome = true;
    role.push(45117, SCMD45117{1});
}

/// A spectator's chosen match takes it into the arena as its next bout begins.
void keepWatching(Role& role) {
    const Championship& own = role.state<Championship>();
    if (own.watching != 0 && siteOf(role) == Site::kEvent && inScene(role, kRestArea) &&
        role.server.now() >= own.watchFrom) {
        moveToScene(role, role.server.state<World>().openInstance(kArena), kSpectatorTile);
    }
}

/// Choosing a knock-out match to watch (45120), by its first player, on the event server while a round is
/// fought.
void chooseToWatch(Request& request, const CCMD45120& choice) {
    constexpr int kChosen = 1;
    constexpr int kAlreadyChosen = 2;
    constexpr int kKnockedOut = 3;
    constexpr int kNoMatch = 4;
    constexpr int kNotOpen = 5;
    constexpr int kKnockoutOnly = 7;
    constexpr int kFightsItself = 8;
    Role& role = request.role;
    Championship& own = role.state<Championship>();
    const Moment now = momentOf(request.server);
    const Bracket& bracket = request.server.state<Bracket>();
    const int round = now.day + 1;
    const int fought = roundsFought(now);
    const std::optional<Seat> seat = seatOf(bracket, now.week, choice.a_id);
    const std::optional<Seat> ownSeat = seatOf(bracket, now.week, role.id());
    const auto answer = [&request](int result) {
        request.reply(SCMD45120{static_cast<std::int16_t>(result)});
    };
    if (siteOf(role) != Site::kEvent) {
        answer(Result::kNotEventServer);
    } else if (now.day == kMonday) {
        answer(kKnockoutOnly);
    } else if (!roundIsOn(now)) {
        answer(kNotOpen);
    } else if (ownSeat && stageOf(ownSeat->zone, ownSeat->seed, fought) == round) {
        answer(kFightsItself);
    } else if (own.watching != 0 || own.spectacle) {
        answer(kAlreadyChosen);
    } else if (!seat) {
        answer(kNoMatch);
    } else if (stageOf(seat->zone, seat->seed, fought) != round) {
        answer(kKnockedOut);
    } else if (!opponentIn(*seat, round, fought)) {
        answer(kNoMatch);
    } else if (nextBoutAt(request.server) > boutBegins(request.server, kBoutsAMatch) ||
               isDecidedEarly(request.server, *seat, now)) {
        // The round's last bout has begun, or the match is decided: no bout of it is left to watch.
        answer(kNotOpen);
    } else {
        own.watching = choice.a_id;
        own.watchFrom = nextBoutAt(request.server);
        answer(kChosen);
        // A choice made once a bout has begun waits for the next, and the count says how long.
        pushSpectatorState(role);
    }
}

/// Who may enter now (45111): a role that signed up, while Monday's selection is fought; and anyone while a
/// knock-out round is fought, to watch it, or to fight its own match if its seat fights that day.
/// Outside the hours of the matches nobody enters.
int entryFor(Role& role, const Moment& at) {
    constexpr int kNow = 1;
    constexpr int kNotNow = 2;
    constexpr int kNotEntitled = 3;
    const bool selection = at.day == kMonday && at.minute >= kRoundBegins && at.minute < kSelectionEnds;
    if (selection) {
        return isSignedUp(role, at) ? kNow : kNotEntitled;
    }
    return roundIsOn(at) ? kNow : kNotNow;
}

void enter(Request& request) {
    const int result = entryFor(request.role, momentOf(request.server));
    if (result != 1) {
        request.reply(SCMD45111{.a_result = static_cast<std::int16_t>(result)});
        return;
    }
    const Address event = sendToEventServer(request.role, kRestArea);
    request.reply(SCMD45111{.a_result = 1, .b_ip = event.host, .c_port = event.port});
}

/// A 霸者勋章 used gives 10 medal points, each with a point of proficiency to spend on the bonuses.
constexpr int kPointsAMedal = 10;

void useMedals(const ItemUsing& use) {
    constexpr int kUsed = 1;
    if (use.basic.goods_id != kMedal) {
        return;
    }
    use.role.record.zz4_medal += kPointsAMedal * use.count;
    sendRecord(use.role);
    use.result = kUsed;
}

/// Raising a medal bonus a level (13062) spends the proficiency that takes its points to the next of its
/// steps, as the medal window counts them; past the last step it is at its top.
void raiseMedalBonus(Request& request, const CCMD13062& raise) {
    constexpr int kRaised = 1;
    constexpr int kNoSuchBonus = 2;
    constexpr int kTooLittle = 3;
    constexpr int kAtTheTop = 4;
    constexpr std::array kPenetrationSteps{10, 30, 70, 130, 230};
    constexpr std::array kBonusSteps{8, 24, 54, 104, 184};
    SCMD13001& record = request.role.record;
    const std::array<Int32*, 4> spent{&record.zz5_medal1, &record.zz6_medal2, &record.zz7_medal3,
                                      &record.zz8_medal4};
    const int bonus = raise.a_state;
    const auto answer = [&request](int result) {
        request.reply(SCMD13062{static_cast<std::int16_t>(result)});
    };
    if (bonus < 1 || bonus > static_cast<int>(spent.size())) {
        answer(kNoSuchBonus);
        return;
    }
    int& points = spent.at(static_cast<std::size_t>(bonus - 1))->value;
    const std::array<int, 5>& steps = bonus == 1 ? kPenetrationSteps : kBonusSteps;
    const auto next = std::ranges::upper_bound(steps, points);
    if (next == steps.end()) {
        answer(kAtTheTop);
        return;
    }
    const int cost = *next - points;
    if (record.zz4_medal.value < cost) {
        answer(kTooLittle);
        return;
    }
    record.zz4_medal.value -= cost;
    points = *next;
    sendRecord(request.role);
    answer(kRaised);
}

const Feature kChampionship("championship", [](Handlers& handlers) {
    handlers.on(45118, [](Request& request) {
        request.reply(SCMD45118{static_cast<std::int16_t>(phaseOf(momentOf(request.server)))});
    });
    handlers.on<CCMD45102>(overview);
    handlers.on<CCMD45110>(bet);
    handlers.on<CCMD45119>(history);
    handlers.on(45101, [](Request& request) {
        const Moment now = momentOf(request.server);
        const int result = signUpFor(request.role, now);
        if (result == SignUp::kDone) {
            signUp(request.role, editionWeekOf(now));
        }
        request.reply(SCMD45101{static_cast<std::int16_t>(result)});
    });
    handlers.on(45107, showRecord);
    handlers.on(45114, showPrize);
    handlers.on(45108, claimPrize);
    handlers.hear<ItemUsing>(useMedals);
    handlers.on<CCMD13062>(raiseMedalBonus);
    handlers.on<CCMD45120>(chooseToWatch);
    handlers.on(45111, enter);
    handlers.on(45103, match);
    handlers.on(45105, backToRestArea);
    handlers.on(45115, leave);
    handlers.hear<RoleArrived>(onArrived);
    handlers.hear<RoleArrived>(onArrivedToWatch);
    handlers.hear<RoleMadeAtLevel>(onVeteranMade);
    handlers.hear<RoleEntered>(onEntered);
    handlers.hear<RoleLeft>(onLeft);
    handlers.hear<RoleArrived>(askBackIn);
    handlers.hear<Tick>([](const Tick& tick) {
        for (Role* const role : tick.server.onlineRoles()) {
            stepBout(*role);
            stepSpectacle(*role);
            keepWatching(*role);
            keepOwnMatch(*role);
            keepSpectatorsCounting(*role);
            sendHomeOnceOver(*role);
        }
        if (tick.isEvery(1000)) {
            keepTime(tick.server);
        }
    });
});

} // namespace

int korivanScoreOf(Role& role) {
    return role.state<Championship>().korivanScore;
}

std::optional<TilePoint> championshipOpponentAt(Role& role, int id) {
    const std::optional<Bout>& bout = role.state<Championship>().bout;
    if (!bout || bout->over || bout->opponentId != id || !inScene(role, kArena) ||
        role.server.now() < bout->fightFrom) {
        return std::nullopt;
    }
    return kOpponentTile;
}

HitedNode strikeChampionshipOpponent(Role& role, int id, int attack) {
    if (!championshipOpponentAt(role, id)) {
        return {};
    }
    Bout& bout = *role.state<Championship>().bout;
    const int damage = std::max(attack, 1);
    bout.hp = std::max(bout.hp - damage, lowestHealthOf(role, bout, false));
    return {.c_type = kPlayerHit, .d_hitedId = id, .e_hp = bout.hp, .f_mp = bout.mp, .g_damage = damage};
}

} // namespace korivan::standin
