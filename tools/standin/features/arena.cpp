// The arena: a ladder of stand-in champions that every role joins at its first visit, challenges between
// roles or against a champion, the duel in scene 970 fought by script, the ranks, rewards and reports that
// follow, the purchases, and a ranking gift some minutes after each visit.
#include "standin/features/arena.hpp"
#include "game/arena/records.hpp"
#include "game/hud/records.hpp"
#include "game/map/SceneCommon.hpp"
#include "game/sync/fightRecords.hpp"
#include "standin/GameServer.hpp"
#include "standin/Handlers.hpp"
#include "standin/features/combat.hpp"
#include "standin/features/daily.hpp"
#include "standin/features/escort.hpp"
#include "standin/features/inventory.hpp"
#include "standin/features/mail.hpp"
#include "standin/features/role.hpp"
#include "standin/features/scene.hpp"
#include "standin/world/World.hpp"

#include <algorithm>
#include <array>
#include <deque>
#include <map>
#include <optional>
#include <vector>

namespace korivan::standin {
namespace {

constexpr int kArenaScene = 970;
constexpr TilePoint kChallengerTile{9, 14};
constexpr TilePoint kDefenderTile{14, 12};
constexpr int kFreeChallenges = 8;
constexpr int kCoolDownSeconds = 300;
constexpr int kGiftSeconds = 180;
constexpr int kShownChallengers = 5;
constexpr int kTopShown = 20;
constexpr int kKeptReports = 10;
constexpr int kFightSeconds = 99;
// Milliseconds from the start of a duel: the opponent is shown at 800, the ready sign comes at
// 1500 and the fight opens at 4500. The first scripted blow is due one interval later, at 5700.
constexpr std::int64_t kOpponentAfter = 800;
constexpr std::int64_t kReadyAfter = 1500;
constexpr std::int64_t kFightAfter = 4500;
constexpr std::int64_t kBlowEvery = 1200;
constexpr int kBlowMana = 15;
// How long a challenged player may take to answer; the answer itself is checked against this, no
// timer ends the wait.
constexpr int kAnswerSeconds = 15;
constexpr int kAutoAnswer = 2;
constexpr int kInPerson = 1;
constexpr int kPlayerHit = 2;

namespace Code {
// These numbers belong to different replies, so equal values do not clash: 2 means no challenges
// left, too late, too few ingots or not yet, depending on the command that carries it.
constexpr int kChallenged = 1;
constexpr int kNoChallenges = 2;
constexpr int kCoolingDown = 3;
constexpr int kInDungeon = 4;
constexpr int kEscorting = 5;
constexpr int kSelf = 11;
constexpr int kDead = 12;
constexpr int kOver = 2;
constexpr int kStarted = 3;
constexpr int kTooFewIngots = 2;
constexpr int kDone = 1;
constexpr int kNotYet = 2;
} // namespace Code

/// A champion of the ladder that no client plays. Champions are of the careers that role creation offers.
struct Champion {
    // Shares one number space with role ids, on the ladder and in duels. `championOf` is asked
    // first, so a role with a champion's id would be taken for the champion.
    int id;
    const char* name;
    int career;
    int sex;
    int level;
    int realm;
    int fighting;
};

constexpr std::array<Champion, 10> kChampions{{
    {900001, "剑圣独孤", 1, 1, 60, 1, 18000},
    {900002, "紫萱", 4, 2, 58, 2, 16500},
    {900003, "重楼", 3, 1, 56, 3, 15200},
    {900004, "龙葵", 4, 2, 54, 1, 14000},
    {900005, "景天", 1, 1, 52, 2, 12600},
    {900006, "雪见", 3, 2, 48, 3, 10400},
    {900007, "徐长卿", 3, 1, 44, 1, 8200},
    {900008, "唐雪儿", 4, 2, 40, 2, 6400},
    {900009, "石头", 1, 1, 36, 3, 4300},
    {900010, "小葵", 4, 2, 32, 1, 2600},
}};

// Null for an id that is no champion's, which is how the rest of the code tells champions from
// roles.
const Champion* championOf(int id) {
    for (const Champion& champion : kChampions) {
        if (champion.id == id) {
            return &champion;
        }
    }
    return nullptr;
}

/// The ladder, best first: the champions and then every role in the order of its first visit.
struct Ladder {
    explicit Ladder(GameServer& /*server*/) {
        for (const Champion& champion : kChampions) {
            order.push_back(champion.id);
        }
    }
    // Ranks count from 1, so the first entry of `order` has rank 1; 0 means that the id is not on
    // the ladder.
    int rankOf(int id) const {
        const auto found = std::find(order.begin(), order.end(), id);
        return found == order.end() ? 0 : static_cast<int>(found - order.begin()) + 1;
    }
    std::vector<int> order;
};

// One role's arena state: challenges left and bought, cool-down, gift, reports, and what must be
// restored after a duel. Times are in the server's milliseconds.
struct Standing {
    int remainder = kFreeChallenges;
    int bought = 0;
    std::int64_t coolDownEnds = 0;
    int streak = 0;
    bool autoFight = false;
    // 0 until the first visit; `joinLadder` starts the clock only from that value.
    std::int64_t giftAt = 0;
    // `step` sets both flags when the time is up and `claimGift` clears both. `giftTold` keeps the
    // notice from being pushed again every second, and `giftWaits` is what allows the claim.
    bool giftWaits = false;
    bool giftTold = false;
    std::deque<SCMD49005Node> reports;
    /// Where the role stood before the duel, and its PK mode.
    std::optional<std::pair<int, TilePoint>> home;
    int pkMode = PkMode::kPeace;
    /// The challenger whose challenge waits for this role's answer, and until when.
    int challengedBy = 0;
    std::int64_t answerBy = 0;
};

/// A fighter of a duel: a role, or a champion that the script plays.
struct Fighter {
    int id = 0;
    // Null when the script plays the fighter. This one pointer decides whether messages are
    // pushed, whether health is shared with a role's record and whether the fighter is paid at the
    // end.
    Role* role = nullptr;
    std::string name;
    int level = 0;
    int career = 0;
    int sex = 0;
    int fighting = 0;
    int hp = 0;
    int hpMax = 0;
    int mp = 0;
    int mpMax = 0;
};

// A duel from its opening to its result. Blows by players set `beatenId`, the script's own blows
// finish it directly, and `over` marks it for removal at the next `step`.
struct Duel {
    int scene = 0;
    Fighter challenger;
    Fighter defender;
    std::int64_t fightFrom = 0;
    std::int64_t nextBlow = 0;
    bool challengerStrikes = true;
    bool over = false;
    /// The fighter whom the other's own blows have beaten, until the step finishes the duel.
    int beatenId = 0;
};

struct Duels {
    explicit Duels(GameServer& /*server*/) {}
    // Growing or thinning out this vector moves its elements, so a `Duel` pointer must not be kept
    // past the current call. Delayed work looks the duel up again by a fighter's id.
    std::vector<Duel> running;
};

int fightValueOf(const Role& role) {
    return totalFightValue(role.record.zz1_fightingValueArr);
}

// Copies the role with full health and mana, whatever it has at the moment. The fight value is at
// least 1, so the sum that `strike` divides by is never 0.
Fighter fighterOf(Role& role) {
    const SCMD13001& record = role.record;
    return {.id = role.id(),
            .role = &role,
            .name = role.name(),
            .level = record.j_level,
            .career = record.m_career,
            .sex = record.i_sex,
            .fighting = std::max(fightValueOf(role), 1),
            .hp = record.f_hp_lim,
            .hpMax = record.f_hp_lim,
            .mp = record.h_mp_lim,
            .mpMax = record.h_mp_lim};
}

Fighter fighterOf(const Champion& champion) {
    // A champion of level 60 gets 400 + 1200 = 1600 health and, below, 200 + 360 = 560 mana.
    const int hp = 400 + champion.level * 20;
    const int mp = 200 + champion.level * 6;
    return {.id = champion.id,
            .name = champion.name,
            .level = champion.level,
            .career = champion.career,
            .sex = champion.sex,
            .fighting = champion.fighting,
            .hp = hp,
            .hpMax = hp,
            .mp = mp,
            .mpMax = mp};
}

Standing& standingOf(Role& role) {
    return role.state<Standing>();
}

// Rounds up, so that a wait shows 0 only when it is really over: 1500 ms left gives 2 seconds, 1
// ms gives 1, and a time in the past gives 0.
int secondsUntil(const GameServer& server, std::int64_t at) {
    return static_cast<int>(std::max<std::int64_t>((at - server.now() + 999) / 1000, 0));
}

/// Puts the role on the ladder at its first visit, and starts the time to its gift.
int joinLadder(Role& role) {
    Ladder& ladder = role.server.state<Ladder>();
    if (ladder.rankOf(role.id()) == 0) {
        ladder.order.push_back(role.id());
    }
    Standing& standing = standingOf(role);
    // A later visit finds a time here and leaves it, so opening the lobby again does not put the
    // gift off.
    if (standing.giftAt == 0) {
        standing.giftAt = role.server.now() + std::int64_t{kGiftSeconds} * 1000;
    }
    return ladder.rankOf(role.id());
}

// Describes whoever holds a rank, champion or role. An id that is neither still gives a node with
// its id and rank, so the list has no gap.
SCMD49001Node nodeOf(GameServer& server, int id, int rank) {
    if (const Champion* champion = championOf(id)) {
        return {champion->id,       champion->name, champion->level, champion->realm, champion->sex,
                champion->fighting, rank,           champion->career};
    }
    const Role* role = server.findRole(id);
    if (role == nullptr) {
        return {.a_challengerId = id, .g_challengerRanking = rank};
    }
    return {role->id(),
            role->name(),
            role->record.j_level,
            role->record.z0_zhenying,
            role->record.i_sex,
            totalFightValue(role->record.zz1_fightingValueArr),
            rank,
            role->record.m_career};
}

/// The five ranked just above the role, or the best five others when there are not so many above it.
std::vector<SCMD49001Node> challengersOf(Role& role) {
    GameServer& server = role.server;
    const Ladder& ladder = server.state<Ladder>();
    const int own = ladder.rankOf(role.id());
    std::vector<SCMD49001Node> list;
    // Rank 11 starts at 6 and gets 6 to 10. Rank 3 starts at 1 and gets 1, 2, 4, 5 and 6; the loop
    // runs one rank further than the number shown to make up for skipping the role itself.
    int first = std::max(own - kShownChallengers, 1);
    for (int rank = first;
         rank < first + kShownChallengers + 1 && rank <= static_cast<int>(ladder.order.size()); ++rank) {
        if (rank != own && static_cast<int>(list.size()) < kShownChallengers) {
            list.push_back(nodeOf(server, ladder.order[static_cast<std::size_t>(rank - 1)], rank));
        }
    }
    // Gathered best first and sent the other way round, so the best ranked comes last.
    std::reverse(list.begin(), list.end());
    return list;
}

void sendLobby(Role& role) {
    // Joining comes first, because the rank and the choice of opponents both need the role's place
    // on the ladder.
    const int rank = joinLadder(role);
    Standing& standing = standingOf(role);
    GameServer& server = role.server;
    role.push(49001, SCMD49001{.a_playerId = role.id(),
                               .b_playerRanking = rank,
                               .c_playerWinningStreakNum = standing.streak,
                               .d_playerCDTime = secondsUntil(server, standing.coolDownEnds),
                               .e1_playerRemainerTime = standing.remainder,
                               .e2_playerClickIncreaseNum = standing.bought,
                               .f_playerGetGiftTime = secondsUntil(server, standing.giftAt),
                               .g_autoFighting = standing.autoFight ? 1 : 0,
                               .h_challengerInfoList = challengersOf(role)});
    role.push(49005, SCMD49005{.a_reports = {standing.reports.begin(), standing.reports.end()}});
}

// Finds the running duel in which the id fights on either side. One that is over is passed over
// even while it still lies in the list, so `finish` cannot be reached twice through here.
Duel* duelOf(GameServer& server, int id) {
    for (Duel& duel : server.state<Duels>().running) {
        if (!duel.over && (duel.challenger.id == id || duel.defender.id == id)) {
            return &duel;
        }
    }
    return nullptr;
}

void setPkMode(Role& role, int mode) {
    role.record.zb_pkMode = mode;
    role.push(13012, SCMD13012{.a_succed = SCMD13012::kChanged, .b_pkmode = mode});
}

/// Out of the arena scene, healed and in its own PK mode again; a role in the lobby only stays where it is.
void goHome(Role& role) {
    Standing& standing = standingOf(role);
    if (baseSceneId(role.sceneId()) != kArenaScene) {
        return;
    }
    role.record.e_hp = role.record.f_hp_lim;
    role.record.g_mp = role.record.h_mp_lim;
    sendHealthAndMoney(role);
    // Scene 300 at this tile takes in a role that is in the arena without a remembered place. The
    // place is cleared once used, so it cannot serve for a later duel.
    const auto home = standing.home.value_or(std::pair{300, TilePoint{16, 33}});
    standing.home.reset();
    setPkMode(role, standing.pkMode);
    moveToScene(role, home.first, home.second);
}

// Moves a role to its tile in the arena and sets the PK mode for the fight. `goHome` undoes both.
void bringIn(Role& role, int scene, TilePoint tile) {
    Standing& standing = standingOf(role);
    // Place and PK mode are kept only on the way in. A role still in the arena from its last duel
    // would otherwise remember the arena as its home and the fighting mode as its own.
    if (baseSceneId(role.sceneId()) != kArenaScene) {
        standing.home = std::pair{role.sceneId(), tileOf(role)};
        standing.pkMode = role.record.zb_pkMode;
    }
    standUp(role);
    setPkMode(role, PkMode::kAll);
    moveToScene(role, scene, tile);
}

void tellOpponent(Fighter& to, const Fighter& other) {
    if (to.role != nullptr) {
        to.role->push(49009, SCMD49009{other.id, other.name, other.level, other.sex, other.career,
                                       other.hpMax, other.mpMax});
    }
}

void tellBoth(Duel& duel, int command, RecordView record) {
    for (Fighter* fighter : {&duel.challenger, &duel.defender}) {
        if (fighter->role != nullptr) {
            fighter->role->push(command, record);
        }
    }
}

/// Opens an arena of its own for the two, with a champion standing in for whoever is not there in person.
void startDuel(GameServer& server, Fighter challenger, Fighter defender) {
    Duel duel{.challenger = std::move(challenger), .defender = std::move(defender)};
    // The challenger must be a fighter with a role; only the defender may be played by the script.
    Role& first = *duel.challenger.role;
    bringIn(first, kArenaScene, kChallengerTile);
    // Read back from the role after the move, not assumed to be 970, and then used for the
    // defender, the bot and the blows alike.
    duel.scene = first.sceneId();
    if (duel.defender.role != nullptr) {
        bringIn(*duel.defender.role, duel.scene, kDefenderTile);
    } else {
        SCMD12003 stand = botRecord(duel.defender.name, duel.defender.career, duel.defender.sex,
                                    duel.defender.level, kDefenderTile);
        // The bot carries the fighter's id, so that blows, which name their victim by id, and
        // `arenaStandInAt` find the same figure.
        stand.c_id = duel.defender.id;
        stand.d_hp = duel.defender.hp;
        stand.f_hp_lim = duel.defender.hpMax;
        Zone& arena = server.state<World>().zone(duel.scene);
        arena.addBot(stand);
        // `at` needs the bot to have been added already; it throws for an id that is not there.
        arena.bots.at(duel.defender.id).isOfTheCrowd = false;
        // The challenger entered the scene before the bot was added, so its view has to be brought
        // up to date.
        refreshSight(first);
    }
    duel.fightFrom = server.now() + kFightAfter;
    duel.nextBlow = duel.fightFrom + kBlowEvery;
    // Taken before the duel is moved into the list. The three delayed calls below keep this id and
    // not a pointer, and do nothing if the challenger has no running duel by then.
    const int challengerId = duel.challenger.id;
    server.state<Duels>().running.push_back(std::move(duel));
    server.after(kOpponentAfter, [&server, challengerId] {
        if (Duel* running = duelOf(server, challengerId)) {
            tellOpponent(running->challenger, running->defender);
            tellOpponent(running->defender, running->challenger);
        }
    });
    server.after(kReadyAfter, [&server, challengerId] {
        if (Duel* running = duelOf(server, challengerId)) {
            tellBoth(*running, 49010, SCMD49010{.a_type = 2, .b_time = 0});
        }
    });
    server.after(kFightAfter, [&server, challengerId] {
        if (Duel* running = duelOf(server, challengerId)) {
            tellBoth(*running, 49010, SCMD49010{.a_type = 3, .b_time = kFightSeconds});
        }
    });
}

void addReport(Role& role, const Fighter& other, int relation, bool won, int newRank) {
    Standing& standing = standingOf(role);
    // The newest report goes to the front, and beyond ten the oldest drops off the back. A rank of
    // 0 stands for a place that did not change, as `finish` passes it.
    standing.reports.push_front({.a_id = role.server.newId(),
                                 .b_time = role.server.seconds(),
                                 .c_name = other.name,
                                 .d_challengerRelation = relation,
                                 .e_result = won ? 1 : 2,
                                 .f_ranking = newRank,
                                 .g_playerId = other.id});
    if (standing.reports.size() > kKeptReports) {
        standing.reports.pop_back();
    }
    role.push(49005, SCMD49005{.a_reports = {standing.reports.begin(), standing.reports.end()}});
}

/// Ranks swap when the challenger beats someone above them.
void finish(GameServer& server, Duel& duel, int result) {
    // Set before anything else, so that `duelOf` no longer finds this duel while its results are
    // being sent. The entry itself stays in the list, because `step` may be walking over it.
    duel.over = true;
    Ladder& ladder = server.state<Ladder>();
    // Results 1 and 3 are wins of the challenger, by defeat and by the defender leaving. Result 2
    // is its defeat, also when the time runs out, and 4 its own leaving.
    const bool challengerWon = result == 1 || result == 3;
    int challengerRank = ladder.rankOf(duel.challenger.id);
    int defenderRank = ladder.rankOf(duel.defender.id);
    int challengerNew = 0;
    int defenderNew = 0;
    // The challenger at 11 who beats rank 7 gets 7, and the beaten one gets 11. Beating someone
    // lower, or someone not on the ladder, changes nothing and both new ranks stay 0.
    if (challengerWon && defenderRank > 0 && challengerRank > defenderRank) {
        std::swap(ladder.order[static_cast<std::size_t>(challengerRank - 1)],
                  ladder.order[static_cast<std::size_t>(defenderRank - 1)]);
        challengerNew = defenderRank;
        defenderNew = challengerRank;
    }
    SCMD49011 record{duel.challenger.id,
                     duel.challenger.name,
                     duel.challenger.level,
                     duel.challenger.sex,
                     duel.challenger.career,
                     duel.defender.id,
                     duel.defender.name,
                     duel.defender.level,
                     duel.defender.sex,
                     duel.defender.career,
                     result};
    // One record serves both fighters: names and result are common, while copper, culture and rank
    // are overwritten for each role before its push.
    for (Fighter* fighter : {&duel.challenger, &duel.defender}) {
        if (fighter->role == nullptr) {
            // A player fought by a stand-in hears of it in the reports.
            if (Role* absent = server.findRole(fighter->id)) {
                // The fighter kept the role's id when its pointer was cleared, so the role is
                // found by it. It gets a report and perhaps a new rank, but no pay, and its streak
                // is left alone.
                const bool isChallenger = fighter == &duel.challenger;
                addReport(*absent, isChallenger ? duel.defender : duel.challenger, isChallenger ? 1 : 2,
                          isChallenger == challengerWon, isChallenger ? challengerNew : defenderNew);
            }
            continue;
        }
        Role& role = *fighter->role;
        const bool isChallenger = fighter == &duel.challenger;
        const bool won = isChallenger == challengerWon;
        // At level 40 a win pays 2000 + 2000 = 4000 copper and a defeat 800 + 800 = 1600.
        const int copper = won ? 2000 + role.level() * 50 : 800 + role.level() * 20;
        const int culture = won ? 300 : 100;
        role.record.z3a_lockCopper += copper;
        addCultivation(role, culture);
        sendHealthAndMoney(role);
        Standing& standing = standingOf(role);
        // One defeat sets the streak back to 0.
        standing.streak = won ? standing.streak + 1 : 0;
        record.d_copperNum = copper;
        record.e_culture = culture;
        record.f_ranking = isChallenger ? challengerNew : defenderNew;
        role.push(49011, record);
        addReport(role, isChallenger ? duel.defender : duel.challenger, isChallenger ? 1 : 2, won,
                  isChallenger ? challengerNew : defenderNew);
    }
}

/// A fighter played in person has the health that the players' own blows have left.
void takeHealthOfRole(Fighter& fighter) {
    if (fighter.role != nullptr) {
        fighter.hp = fighter.role->record.e_hp;
        fighter.mp = fighter.role->record.g_mp;
    }
}

/// A player's own blow counts in the duel, and the one it brings down to 0 loses it. Once the duel is
/// decided, a blow in the arena does nothing.
void onRoleStruck(const RoleStruck& blow) {
    GameServer& server = blow.victim.server;
    if (baseSceneId(blow.victim.sceneId()) != kArenaScene) {
        return;
    }
    Duel* duel = duelOf(server, blow.victim.id());
    // The blow counts only between the two fighters of one undecided duel. The health has already
    // been taken when this event arrives, so any other blow is undone by putting the earlier value
    // back.
    if (duel == nullptr || duelOf(server, blow.attacker.id()) != duel || duel->beatenId != 0) {
        blow.victim.record.e_hp = blow.healthBefore;
        return;
    }
    Fighter& victim = duel->challenger.id == blow.victim.id() ? duel->challenger : duel->defender;
    takeHealthOfRole(victim);
    if (victim.hp <= 0) {
        // Only marks the loser. The next `step` finishes the duel and pays out.
        duel->beatenId = victim.id;
    }
}

// One scripted blow, the two fighters taking turns. Health and mana are fetched from the records
// of roles, changed in the `Fighter`, and written back, so that both copies agree before anyone is
// told.
void strike(GameServer& server, Duel& duel) {
    Fighter& attacker = duel.challengerStrikes ? duel.challenger : duel.defender;
    Fighter& victim = duel.challengerStrikes ? duel.defender : duel.challenger;
    takeHealthOfRole(attacker);
    takeHealthOfRole(victim);
    // The references above are already bound, so the turn can pass to the other side here without
    // changing who strikes now.
    duel.challengerStrikes = !duel.challengerStrikes;
    // The stronger hits harder: a blow takes a share of the victim's health by the two fight values.
    const double share =
        0.08 + 0.12 * attacker.fighting / (static_cast<double>(attacker.fighting) + victim.fighting);
    // The share lies between 0.08 and 0.20. Two equal fighters give 0.14, so a victim with 530
    // health loses 74 plus a small random part.
    const int damage = std::max(static_cast<int>(victim.hpMax * share) + server.random(0, 15), 1);
    victim.hp = std::max(victim.hp - damage, 0);
    // Mana stops at 0, and a fighter without any strikes on all the same.
    attacker.mp = std::max(attacker.mp - kBlowMana, 0);
    if (victim.role != nullptr) {
        victim.role->record.e_hp = victim.hp;
    }
    if (attacker.role != nullptr) {
        attacker.role->record.g_mp = attacker.mp;
    }
    // Built from the values after the blow, so the clients are told the health that remains.
    SCMD20001 blow{attacker.id, attacker.hp, attacker.mp};
    blow.g_hitList.push_back({.c_type = kPlayerHit,
                              .d_hitedId = victim.id,
                              .e_hp = victim.hp,
                              .f_mp = victim.mp,
                              .g_damage = damage});
    tellThoseWhoSee(server, duel.scene, attacker.id, 20001, blow);
    if (victim.hp <= 0) {
        // The victim is told apart by address, as it refers to one of the duel's two members: a
        // fallen defender means result 1, a fallen challenger 2.
        finish(server, duel, &victim == &duel.defender ? 1 : 2);
    }
}

void step(const Tick& tick) {
    GameServer& server = tick.server;
    for (Duel& duel : server.state<Duels>().running) {
        // A duel decided by a player's blow is finished before the time is looked at, so it does
        // not wait for the next scripted blow.
        if (!duel.over && duel.beatenId != 0) {
            finish(server, duel, duel.beatenId == duel.defender.id ? 1 : 2);
            continue;
        }
        if (duel.over || server.now() < duel.nextBlow) {
            continue;
        }
        // 99 seconds after the opening the defender wins by result 2. This is tested only when a
        // blow is due, so the end can come up to one blow interval late.
        if (server.now() >= duel.fightFrom + std::int64_t{kFightSeconds} * 1000) {
            finish(server, duel, 2);
            continue;
        }
        // Counted from now and not from the time that was due, so a late tick does not bring
        // several blows in a row.
        duel.nextBlow = server.now() + kBlowEvery;
        strike(server, duel);
    }
    // Finished duels are removed after the loop, since erasing inside it would break the
    // iteration.
    std::erase_if(server.state<Duels>().running, [](const Duel& duel) { return duel.over; });
    if (!tick.isEvery(1000)) {
        return;
    }
    for (Role* role : server.onlineRoles()) {
        Standing& standing = standingOf(*role);
        // Looked at once a second, for roles that are online. A gift that falls due while its role
        // is away is announced after it comes back.
        if (standing.giftAt > 0 && !standing.giftTold && server.now() >= standing.giftAt) {
            standing.giftTold = true;
            standing.giftWaits = true;
            role->push(49013, SCMD49013{server.state<Ladder>().rankOf(role->id())});
        }
    }
}

void openLobby(Request& request) {
    sendLobby(request.role);
}

void chooseAutoFight(Request& request, const CCMD49002& choice) {
    standingOf(request.role).autoFight = choice.a_isAutoFight != 0;
}

void ranking(Request& request) {
    GameServer& server = request.server;
    const Ladder& ladder = server.state<Ladder>();
    SCMD49003 list;
    // At most the first 20 places. The last field simply runs 0, 1, 2 down the list and says
    // nothing about how a place has moved.
    for (std::size_t index = 0; index < ladder.order.size() && index < kTopShown; ++index) {
        const SCMD49001Node node = nodeOf(server, ladder.order[index], static_cast<int>(index) + 1);
        list.a_rankingData.push_back({node.a_challengerId, node.b_challengerName, node.c_challengerLevel,
                                      node.f_challengerFighting, static_cast<int>(index % 3)});
    }
    request.reply(list);
}

void buy(Request& request, const CCMD49004& purchase) {
    Role& role = request.role;
    Standing& standing = standingOf(role);
    const int coolDown = secondsUntil(request.server, standing.coolDownEnds);
    // Type 1 ends the cool-down for one ingot per begun minute: 300 seconds cost 5 and 61 cost 2.
    // Otherwise one more challenge is bought, at 2, 4, 6 and so on with each purchase.
    const int price = purchase.a_type == 1 ? (coolDown + 59) / 60 : (standing.bought + 1) * 2;
    // A cool-down that is already over costs 0, and then no payment is tried and the purchase
    // succeeds.
    if (price > 0 && !spendGold(role, price)) {
        request.reply(SCMD49004{.a_type = purchase.a_type, .b_result = Code::kTooFewIngots});
        return;
    }
    sendHealthAndMoney(role);
    if (purchase.a_type == 1) {
        standing.coolDownEnds = 0;
        request.reply(SCMD49004{.a_type = 1, .b_result = Code::kDone, .c_time = 0});
    } else {
        ++standing.remainder;
        ++standing.bought;
        request.reply(SCMD49004{.a_type = 2,
                                .b_result = Code::kDone,
                                .c_time = standing.remainder,
                                .d_hasClickNum = standing.bought});
    }
}

// The code of the first reason against a challenge, or 0 when there is none. It changes nothing,
// so `challenge` can ask before it spends anything.
int refusalOf(Role& role, int targetId) {
    const Standing& standing = standingOf(role);
    if (targetId == role.id()) {
        return Code::kSelf;
    }
    if (standing.remainder <= 0) {
        return Code::kNoChallenges;
    }
    if (secondsUntil(role.server, standing.coolDownEnds) > 0) {
        return Code::kCoolingDown;
    }
    if (role.record.e_hp <= 0) {
        return Code::kDead;
    }
    // Being challenged counts too, because `duelOf` looks at both sides.
    if (duelOf(role.server, role.id()) != nullptr) {
        return Code::kInDungeon;
    }
    if (isEscorting(role)) {
        return Code::kEscorting;
    }
    return 0;
}

void spendChallenge(Role& role) {
    countLiveness(role, Liveness::kArenaChallenges);
    Standing& standing = standingOf(role);
    --standing.remainder;
    // The cool-down runs from the challenge and not from the end of the duel, so part of it passes
    // during the fight.
    standing.coolDownEnds = role.server.now() + std::int64_t{kCoolDownSeconds} * 1000;
}

/// A role fought by its stand-in: the champion's strength, the role's name and looks.
Fighter standInFor(Role& role) {
    // Strength, fight value and full health are copied from the role itself. Only the pointer is
    // cleared, so blows in the duel do not touch the role's record, while the kept id lets
    // `finish` report to it.
    Fighter fighter = fighterOf(role);
    fighter.role = nullptr;
    return fighter;
}

void challenge(Request& request, const CCMD49007& order) {
    Role& role = request.role;
    GameServer& server = request.server;
    if (const int refusal = refusalOf(role, order.a_challengerId); refusal != 0) {
        request.reply(SCMD49007{.a_result = refusal});
        return;
    }
    spendChallenge(role);
    if (const Champion* champion = championOf(order.a_challengerId)) {
        startDuel(server, fighterOf(role), fighterOf(*champion));
        return;
    }
    Role* target = server.findRole(order.a_challengerId);
    if (target == nullptr || !target->isOnline() || standingOf(*target).autoFight ||
        duelOf(server, target->id()) != nullptr) {
        if (target != nullptr) {
            startDuel(server, fighterOf(role), standInFor(*target));
        } else {
            request.reply(SCMD49007{.a_result = Code::kSelf});
        }
        return;
    }
    Standing& defender = standingOf(*target);
    // Holds one challenger at a time: a newer challenge replaces the one before, which can then no
    // longer be accepted.
    defender.challengedBy = role.id();
    defender.answerBy = server.now() + std::int64_t{kAnswerSeconds} * 1000;
    target->push(49007, SCMD49007{Code::kChallenged, role.id(), role.name()});
}

void answer(Request& request, const CCMD49008& choice) {
    Role& role = request.role;
    GameServer& server = request.server;
    Standing& standing = standingOf(role);
    Role* challenger = server.findRole(choice.b_challengerId);
    // The answer must name the challenger who is waiting, and that one must still be online, as
    // the duel needs the challenger's role in the arena.
    if (standing.challengedBy != choice.b_challengerId || challenger == nullptr || !challenger->isOnline()) {
        request.reply(SCMD49008{.a_result = Code::kOver});
        return;
    }
    // More than 15 seconds later, or with the challenger already in another duel, the answer comes
    // too late.
    if (server.now() > standing.answerBy || duelOf(server, challenger->id()) != nullptr) {
        request.reply(SCMD49008{.a_result = Code::kStarted});
        return;
    }
    // Cleared before the duel starts, so a second answer to the same challenge is refused.
    standing.challengedBy = 0;
    // The defender may never have opened the arena. Without a place on the ladder it would have no
    // rank for `finish` to swap.
    joinLadder(role);
    if (choice.a_type == kInPerson) {
        startDuel(server, fighterOf(*challenger), fighterOf(role));
    } else if (choice.a_type == kAutoAnswer) {
        startDuel(server, fighterOf(*challenger), standInFor(role));
    }
}

/// Leaving during a duel gives it up.
void leave(Request& request) {
    Role& role = request.role;
    if (Duel* duel = duelOf(request.server, role.id())) {
        // Finished while the role is still in the arena, so the result and the pay come before the
        // way home. Result 4 is for a challenger who leaves and 3 for a defender.
        finish(request.server, *duel, duel->challenger.id == role.id() ? 4 : 3);
    }
    goHome(role);
}

// Spirit per role level, in bands that fall by a fixed step for each rank: rank 2 gives 13332 and
// rank 5 gives 13332 - 1596 = 11736. Beyond rank 500, and for rank 0, there is none.
int spiritALevel(int rank) {
    if (rank == 1) {
        return 20000;
    }
    if (rank >= 2 && rank <= 5) {
        return 13332 - 532 * (rank - 2);
    }
    if (rank >= 6 && rank <= 20) {
        return 10666 - 166 * (rank - 6);
    }
    if (rank >= 21 && rank <= 50) {
        return 8000 - 128 * (rank - 21);
    }
    if (rank >= 51 && rank <= 100) {
        return 4000 - 26 * (rank - 51);
    }
    if (rank >= 101 && rank <= 200) {
        return 2666 - 12 * (rank - 101);
    }
    if (rank >= 201 && rank <= 500) {
        return 1332 - 4 * (rank - 201);
    }
    return 0;
}

/// What a place of the ladder pays, the spirit by the role's level.
struct Gift {
    int culture;
    int copper;
    int spirit;
};

Gift giftOf(int rank, int level) {
    // The number of places ahead. Rank 1 thus gets the full 40000 culture and 300000 copper, and
    // rank 50 gets 15500 and 55000. In the second band rank 51 gets 14000 and 47500.
    const int before = rank - 1;
    if (rank >= 1 && rank <= 50) {
        return {40000 - 500 * before, 300000 - 5000 * before, level * spiritALevel(rank)};
    }
    if (rank > 50 && rank <= 300) {
        return {15500 - 30 * before, 55000 - 150 * before, level * spiritALevel(rank)};
    }
    // Ranks beyond 300 share one flat amount, apart from the spirit, which still depends on the
    // rank.
    return {6500, 10000, level * spiritALevel(rank)};
}

void claimGift(Request& request) {
    Role& role = request.role;
    Standing& standing = standingOf(role);
    if (!standing.giftWaits) {
        request.reply(SCMD49014{.a_result = Code::kNotYet});
        return;
    }
    // The rank at the moment of the claim counts, not the one named in the notice. It is at least
    // 1, since the gift's clock starts only in `joinLadder`.
    const int rank = request.server.state<Ladder>().rankOf(role.id());
    const Gift gift = giftOf(rank, role.level());
    const int copper = gift.copper;
    const int culture = gift.culture;
    const int spirit = gift.spirit;
    // Separate packs for rank 1, ranks 2 to 10, 11 to 25 and 26 to 100; lower places get none,
    // which the 0 marks.
    const int bag = rank == 1 ? 28835 : rank <= 10 ? 28834 : rank <= 25 ? 28833 : rank <= 100 ? 28832 : 0;
    // Clearing the flags and setting the next time together starts a new round: a second claim is
    // refused until `step` finds those 180 seconds over.
    standing.giftWaits = false;
    standing.giftTold = false;
    standing.giftAt = request.server.now() + std::int64_t{kGiftSeconds} * 1000;
    role.record.z3a_lockCopper += copper;
    addCultivation(role, culture);
    addSpirit(role, spirit);
    // The pack that the reply names comes to the bag, or by mail when the bag is full.
    if (bag != 0 && !giveItems(role, bag)) {
        sendSystemMail(role, "竞技场排名奖励", "您的竞技场排名奖励因背包已满，通过邮件发送给您。",
                       {.typeId = bag});
    }
    // The client adds the bound copper of the reply to what it shows; a money push beside it would count the
    // gift twice there.
    request.reply(SCMD49014{Code::kDone, culture, copper, spirit, kGiftSeconds, bag});
}

/// The opponent of the role's running duel whom no client plays, when `id` names it.
Fighter* standInOpponent(Role& role, int id) {
    Duel* duel = duelOf(role.server, role.id());
    if (duel == nullptr || duel->over || role.server.now() < duel->fightFrom) {
        return nullptr;
    }
    Fighter& opponent = duel->challenger.id == role.id() ? duel->defender : duel->challenger;
    return opponent.role == nullptr && opponent.id == id ? &opponent : nullptr;
}

const Feature kArena("arena", [](Handlers& handlers) {
    handlers.on(49001, openLobby);
    handlers.on<CCMD49002>(chooseAutoFight);
    handlers.on(49003, ranking);
    handlers.on<CCMD49004>(buy);
    handlers.on<CCMD49007>(challenge);
    handlers.on<CCMD49008>(answer);
    handlers.on(49012, leave);
    handlers.on(49014, claimGift);
    handlers.hear<Tick>(step);
    handlers.hear<RoleStruck>(onRoleStruck);
    // A role that leaves in the middle of a duel gives it up, with the same results as in `leave`.
    handlers.hear<RoleLeft>([](const RoleLeft& left) {
        if (Duel* duel = duelOf(left.role.server, left.role.id())) {
            finish(left.role.server, *duel, duel->challenger.id == left.role.id() ? 4 : 3);
        }
    });
});

} // namespace

// Goes by the scene alone, so it stays true after a duel has ended until the role is moved out.
bool isInArena(const Role& role) {
    return baseSceneId(role.sceneId()) == kArenaScene;
}

std::optional<TilePoint> arenaStandInAt(Role& role, int id) {
    if (standInOpponent(role, id) == nullptr) {
        return std::nullopt;
    }
    const auto& bots = role.server.state<World>().zone(role.sceneId()).bots;
    const auto bot = bots.find(id);
    return bot == bots.end() ? std::nullopt
                             : std::optional(TilePoint{bot->second.record.a_x, bot->second.record.b_y});
}

HitedNode strikeArenaStandIn(Role& role, int id, int attack) {
    Fighter* const victim = standInOpponent(role, id);
    Duel* const duel = duelOf(role.server, role.id());
    // `standInOpponent` returns a fighter only from a duel that exists, so testing `victim` first
    // is what allows `duel` to be read after it. An empty node tells the caller that the blow did
    // not count.
    if (victim == nullptr || duel->beatenId != 0) {
        return {};
    }
    const int damage = std::max(attack, 1);
    victim->hp = std::max(victim->hp - damage, 0);
    if (victim->hp <= 0) {
        // As in `onRoleStruck`, the duel is only marked, and `step` finishes it. Further blows do
        // nothing until then.
        duel->beatenId = victim->id;
    }
    return {.c_type = kPlayerHit,
            .d_hitedId = victim->id,
            .e_hp = victim->hp,
            .f_mp = victim->mp,
            .g_damage = damage};
}

// 0 for a role that has not joined the ladder.
int arenaRankOf(const Role& role) {
    return role.server.state<Ladder>().rankOf(role.id());
}

void takeASeatInTheArenasFirstFive(Role& role) {
    constexpr int kFirstFive = 5;
    Ladder& ladder = role.server.state<Ladder>();
    if (ladder.rankOf(role.id()) == 0) {
        // Joins the ladder only; the clock of the ranking gift still waits for the first visit to
        // the arena.
        ladder.order.push_back(role.id());
    }
    const int own = ladder.rankOf(role.id());
    std::vector<int>& order = ladder.order;
    // Searches from rank 5 upwards for a champion to change places with, so no other role loses
    // its seat. On a ladder with its champions in their first order, a role at 11 takes rank 5 and
    // that champion goes to 11. With a seat already, or five roles in front, nothing changes.
    for (int rank = std::min(kFirstFive, static_cast<int>(order.size())); rank >= 1 && own > kFirstFive;
         --rank) {
        if (championOf(order[static_cast<std::size_t>(rank - 1)]) != nullptr) {
            std::swap(order[static_cast<std::size_t>(rank - 1)], order[static_cast<std::size_t>(own - 1)]);
            return;
        }
    }
}

} // namespace korivan::standin
