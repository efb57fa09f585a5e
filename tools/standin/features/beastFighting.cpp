// The beast arena: one ladder of fighting mounts for the whole server, led by mounts of the arena's own
// keepers; challenges with a daily allowance that gold extends, fights decided here exchange by exchange,
// battle records that anyone can replay, and the rank reward every three days.

#include "base/text.hpp"
#include "game/mounts/records.hpp"
#include "standin/Handlers.hpp"
#include "standin/features/mounts.hpp"
#include "standin/features/quests.hpp"
#include "standin/features/role.hpp"

#include <fmt/format.h>

#include <algorithm>
#include <map>

namespace korivan::standin {
namespace {

// Runs a server-wide ladder of fighting mounts and settles its duels on the server. The ladder,
// the stored fights and the record counter live in one Arena shared through the server, while
// allowance, streak, reward time and record list sit in a Challenger per role. Opening the main
// window or challenging first enlists the role's current fighting mount, so its entry is fresh
// before it is shown or fought with. A challenge then passes its checks, uses up one attempt, is
// decided exchange by exchange, recorded, possibly trades two ladder places, and pays out. The
// finished fight is stored under its record id, from which replay sends the same two messages
// again.
constexpr int kDone = 1;
constexpr int kLeastLevel = 35;
constexpr int kDailyChallenges = 10;
constexpr int kChallengersShown = 4;
// Last place that still has a number: the 500th mount has order 500, the 501st gets 0, the same
// answer as for a mount that is not listed.
constexpr int kOutsideLadder = 500;
// Bounds a fight in which neither side falls. The sides alternate, so each attacks at most 30
// times, and the blood left then decides.
constexpr int kMostExchanges = 60;
constexpr int kMostRecords = 8;
constexpr int kTopShown = 20;
/// 城主's quest, which the first challenge meets.
constexpr int kArenaQuest = 20231;
constexpr int kRewardPeriodSeconds = 3 * 24 * 3600;
// Keepers are numbered upwards from the next value, so the first is 700001.
constexpr int kKeeperIdBase = 700000;

/// One mount on the ladder.
struct Entry {
    // Key of the entry: enlist looks mounts up by it, so a mount is listed once, while a role that
    // changes its fighting mount gains a second entry.
    int beastId = 0;
    int ownerId = 0;
    std::string ownerName{};
    int realm = 1;
    std::string beastName{};
    // Grade of the mount itself, taken from FightingMount::ladder or the keeper table. The place
    // on the ladder is not stored here; it follows from the position in Arena::ladder.
    int rank = 1;
    int typeId = 16000;
    int quality = 1;
    int level = 1;
    // Shown to players and sent along with a fight, but not used in deciding it.
    int strength = 0;
    int blood = 0;
    int attack = 0;
    int defence = 0;
    // When attacking, a mount may draw any of these; when defending, it answers with the first, so
    // their order matters.
    std::vector<int> souls{};
    /// 1 it rose at its last fight, 2 it fell, 0 neither.
    int direction = 0;
};

// Seed for one ladder entry. Level, strength, blood, attack and defence are not listed, as the
// Arena constructor derives them from rank.
struct Keeper {
    const char* owner;
    const char* beast;
    int realm;
    int typeId;
    int quality;
    int rank;
    std::vector<int> souls;
};

/// The arena's own keepers hold the top of the ladder until players take it.
const Keeper kKeepers[] = {
    {"斗兽场主", "赤焰麒麟", 2, 16009, 5, 9, {2001, 2007, 1001}},
    {"驯兽长老", "踏雪乌骓", 1, 16019, 5, 8, {3001, 2006}},
    {"百兽居士", "紫电青骢", 3, 16012, 4, 7, {1005, 3007}},
    {"御风客", "追风白驹", 2, 16013, 4, 6, {2002, 4008}},
    {"青牛老人", "金鬃烈马", 1, 16015, 4, 5, {1003}},
    {"牧野童子", "火云驹", 3, 16014, 3, 4, {1006}},
    {"山野猎户", "枣红骏马", 1, 16000, 3, 3, {2004}},
    {"行脚商人", "黑鬃野马", 2, 16003, 2, 2, {}},
};

// The two messages that show one fight, kept together so that a replay sends exactly what the
// challenger received.
struct Fight {
    SCMD16043 attributes;
    SCMD16044 fight;
};

struct Arena {
    // Best mount first; the place is the index plus one. Entries are added at the end and trade
    // places, but are never removed.
    std::vector<Entry> ladder;
    // Finished fights by record id, the same id that the records of both roles carry.
    std::map<int, Fight> fights;
    // Last id given out; it is raised before use, so the first fight is number 1.
    int lastRecord = 0;

    // Fills the ladder in table order, so the table's first keeper starts in first place.
    explicit Arena(GameServer& /*server*/) {
        int id = kKeeperIdBase;
        for (const Keeper& keeper : kKeepers) {
            const int rank = keeper.rank;
            // A keeper's mount and owner share one number; braced initialisers run in order, so
            // ownerId reads the value already raised. The stats grow with rank: rank 9 gives level
            // 72, strength 2940, blood 5280, attack 396 and defence 184.
            ladder.push_back({.beastId = ++id,
                              .ownerId = id,
                              .ownerName = keeper.owner,
                              .realm = keeper.realm,
                              .beastName = keeper.beast,
                              .rank = rank,
                              .typeId = keeper.typeId,
                              .quality = keeper.quality,
                              .level = rank * 8,
                              .strength = 600 + rank * 260,
                              .blood = 1500 + rank * 420,
                              .attack = 90 + rank * 34,
                              .defence = 40 + rank * 16,
                              .souls = keeper.souls});
        }
    }
};

/// What the arena keeps of a role.
struct Challenger {
    int challengesLeft = kDailyChallenges;
    // Challenges bought today, which sets the price of the next one.
    int bought = 0;
    // Wins in a row. It carries over from day to day and a lost challenge clears it; defending
    // does not touch it.
    int winStreak = 0;
    // Day number of the last reset; -1 matches no real day, so the first access sets the allowance
    // up.
    int day = -1;
    // Server second from which the reward can be claimed; 0 means the role has not yet opened the
    // main window and no period is running.
    int rewardAt = 0;
    std::string lastReward{"20绑定元宝，10000绑定铜，封印符*1"};
    std::vector<BeastFightingRecordSCMD> records{};
};

// Finds the place by walking the ladder, counting from 1. Callers must treat 0 as "no place" and
// not as better than first.
int orderOf(const Arena& arena, int beastId) {
    for (std::size_t i = 0; i < arena.ladder.size(); ++i) {
        if (arena.ladder[i].beastId == beastId) {
            const int order = static_cast<int>(i) + 1;
            return order > kOutsideLadder ? 0 : order;
        }
    }
    return 0;
}

// The pointer leads into the ladder's vector: adding an entry may invalidate it, and a swap puts
// another mount behind it.
Entry* entryOf(Arena& arena, int beastId) {
    for (Entry& entry : arena.ladder) {
        if (entry.beastId == beastId) {
            return &entry;
        }
    }
    return nullptr;
}

// Resets the allowance lazily, on the first access of a new day, so callers should come through
// here and not read the state directly. The price of extra challenges starts again too; streak,
// records and reward time stay.
Challenger& challengerOf(Role& role) {
    Challenger& challenger = role.state<Challenger>();
    const int day = role.server.seconds() / (24 * 3600);
    if (challenger.day != day) {
        challenger.day = day;
        challenger.challengesLeft = kDailyChallenges;
        challenger.bought = 0;
    }
    return challenger;
}

/// Puts the role's fighting mount on the ladder, or brings its entry up to date.
Entry* enlist(Role& role, const FightingMount& mount) {
    Arena& arena = role.server.state<Arena>();
    // The entry is a snapshot: a mount that others fight has the values from the last time its
    // owner opened the window or challenged. The additions and lower bounds keep weak mounts able
    // to fight: attack 20 becomes 100 and blood 300 becomes 1500.
    Entry fresh{.beastId = mount.id,
                .ownerId = role.id(),
                .ownerName = role.name(),
                .realm = std::max(1, int{role.record.z0_zhenying}),
                .beastName = mount.name,
                .rank = mount.ladder,
                .typeId = mount.typeId,
                .quality = mount.quality,
                .level = mount.level,
                .strength = mount.fightValue,
                .blood = std::max(1000, mount.blood + 1200),
                .attack = std::max(60, mount.attack + 80),
                .defence = std::max(30, mount.defence + 30),
                .souls = mount.souls};
    if (Entry* entry = entryOf(arena, mount.id)) {
        // The whole entry is overwritten in its slot, so the place survives by itself, but the
        // movement mark has to be carried over.
        fresh.direction = entry->direction;
        *entry = fresh;
        return entry;
    }
    // May move the whole vector, so pointers and references to entries must be taken after
    // enlisting, not before.
    arena.ladder.push_back(fresh);
    return &arena.ladder.back();
}

/// The four mounts just above the own place; at the top, those just below.
std::vector<ChallengersSCMD> challengersOf(const Arena& arena, int beastId) {
    const int order = orderOf(arena, beastId);
    // Index of the own mount. Without an order the end of the ladder stands in for it, so such a
    // mount is offered the last ones.
    const int place = order == 0 ? static_cast<int>(arena.ladder.size()) : order - 1;
    int first = std::max(0, place - kChallengersShown);
    std::vector<ChallengersSCMD> shown;
    // Starts up to four places above and runs on past the own mount until four are found. The
    // ninth sees places 5 to 8, the third sees 1, 2, 4 and 5, the first sees 2 to 5.
    for (int i = first; i < static_cast<int>(arena.ladder.size()) && shown.size() < kChallengersShown; ++i) {
        const Entry& entry = arena.ladder[static_cast<std::size_t>(i)];
        if (entry.beastId == beastId) {
            continue;
        }
        shown.push_back({.a_ownerID = entry.ownerId,
                         .b_beastID = entry.beastId,
                         .c_ownerName = entry.ownerName,
                         .d_beastName = entry.beastName,
                         .e_ownerRealm = entry.realm,
                         .f_beastRank = entry.rank,
                         .g_beastOrder = orderOf(arena, entry.beastId),
                         .h_beastTypeID = entry.typeId,
                         .i_beastQuality = entry.quality});
    }
    return shown;
}

// Looking at the window is what puts a mount on the ladder. The refusals come first, so a role
// below level 35 (result 2) or without a fighting mount (result 4) is not enlisted.
void sendMainWindow(Request& request) {
    Role& role = request.role;
    if (role.level() < kLeastLevel) {
        request.reply(SCMD16042{.a_result = 2});
        return;
    }
    const std::optional<FightingMount> mount = fightingMountOf(role);
    if (!mount) {
        request.reply(SCMD16042{.a_result = 4});
        return;
    }
    Arena& arena = role.server.state<Arena>();
    const Entry& entry = *enlist(role, *mount);
    Challenger& challenger = challengerOf(role);
    // The first visit starts the reward clock; later visits leave it running.
    if (challenger.rewardAt == 0) {
        challenger.rewardAt = role.server.seconds() + kRewardPeriodSeconds;
    }
    const int order = orderOf(arena, entry.beastId);
    request.reply(SCMD16042{.a_result = kDone,
                            .b_beastName = entry.beastName,
                            .c_epithet = challenger.winStreak >= 3 ? "常胜坐骑" : "",
                            .d_beastID = entry.beastId,
                            .e_rank = entry.rank,
                            .f_battleEffectiveness = entry.strength,
                            .g_winNum = challenger.winStreak,
                            .h_order = order,
                            .i_limitChallenges = challenger.challengesLeft,
                            .j_hasGoldAddChallenges = challenger.bought,
                            .k_timeToGetReward = challenger.rewardAt - role.server.seconds(),
                            .l_challengers = challengersOf(arena, entry.beastId),
                            .m_records = challenger.records,
                            .n_beastTypeID = entry.typeId,
                            .o_beastQuality = entry.quality,
                            .p_rewards = challenger.lastReward});
}

// Figures for display, derived mostly from rank: rank 5 at level 40 shows target 110, dodge 40,
// critical 30, speed 140 and wind defence 60. The fight itself reads only blood, attack, defence,
// level and souls from the entry, so changing these formulas does not change who wins.
BeastAuttributesSCMD attributesOf(const Entry& entry) {
    const int resist = entry.rank * 12;
    return {.a_blood = entry.blood,
            .b_attack = entry.attack,
            .c_defence = entry.defence,
            .d_target = 80 + entry.rank * 6,
            .e_dodge = 20 + entry.rank * 4,
            .f_critical = 15 + entry.rank * 3,
            .g_speed = 100 + entry.level,
            .h_windDef = resist,
            .i_warterDef = resist + 4,
            .j_fireDef = resist + 8,
            .k_earthDef = resist + 2,
            .l_thunderDef = resist + 6,
            .m_battleEffectiveness = entry.strength};
}

std::string soulName(int kind) {
    static const std::map<int, std::string> kNames = {
        {1001, "轮回"}, {1003, "九曲"}, {1005, "微尘"}, {1006, "太清"}, {2001, "南明"}, {2002, "符命"},
        {2004, "大衍"}, {2006, "八卦"}, {2007, "会心"}, {3001, "九龙"}, {3007, "北冥"}, {4008, "风神祝福"}};
    const auto found = kNames.find(kind);
    // Kinds without an entry share one general name, so a new soul still shows something.
    return found == kNames.end() ? "灵压" : found->second;
}

/// The heal that a soul of the first row restores.
bool heals(int kind) {
    return kind == 1001 || kind == 2002 || kind == 3002 || kind == 4002;
}

/// Decides a fight between two mounts, the first side attacking first when it is as fast.
Fight decide(GameServer& server, const Entry& own, const Entry& other) {
    Fight result;
    result.attributes.a_beastAuttributes = {attributesOf(own), attributesOf(other)};
    SCMD16044& fight = result.fight;
    fight = {.a_result = kDone,
             .b_myBeastID = own.beastId,
             .c_myName = own.ownerName,
             .d_myBeastName = own.beastName,
             .e_myBeastQuality = own.quality,
             .f_yourBeastID = other.beastId,
             .g_yourName = other.ownerName,
             .h_yourBeastName = other.beastName,
             .i_yourBeastQuality = other.quality,
             .k_myBeastTypeID = own.typeId,
             .l_yourBeastTypeID = other.typeId};
    // Index 0 is the challenger and 1 the challenged, in both arrays; turn holds the index of the
    // side about to attack.
    const Entry* sides[] = {&own, &other};
    int blood[] = {own.blood, other.blood};
    // Displayed speed is 100 plus level, so comparing levels gives the same order as comparing
    // speeds.
    int turn = own.level >= other.level ? 0 : 1;
    for (int exchange = 0; exchange < kMostExchanges && blood[0] > 0 && blood[1] > 0; ++exchange) {
        const Entry& attacker = *sides[turn];
        const Entry& defender = *sides[1 - turn];
        BeastFightingDataSCMD data{.a_attackerID = attacker.beastId};
        const int roll = server.random(1, 100);
        // Of 100 rolls, 12 give type 3, which takes no blood, 18 give type 2, which hits half
        // again as hard, and 70 give the plain type 1.
        data.j_attackType = roll <= 12 ? 3 : roll <= 30 ? 2 : 1;
        // Half the defence is taken off and up to a quarter of the attack added at random. Attack
        // 396 against defence 184 gives 304 to 403; the floor of 1 keeps a strong defence from
        // turning the blow into a gain.
        int damage =
            std::max(1, attacker.attack - defender.defence / 2 + server.random(0, attacker.attack / 4));
        if (!attacker.souls.empty() && server.random(1, 100) <= 30) {
            const int kind =
                attacker.souls[static_cast<std::size_t>(server.random(0, int(attacker.souls.size()) - 1))];
            // Healing souls act on the defending side below; one drawn here leaves the blow as it
            // was.
            if (!heals(kind)) {
                data.b_mySkillName = soulName(kind);
                data.c_mySkillType = kind;
                // The bonus must be noted before damage is raised, or the shown value would be a
                // third of the larger sum. A blow of 300 shows 100 and becomes 400.
                data.d_mySkillValue = damage / 3;
                damage += damage / 3;
            }
        }
        // Applied after the soul's bonus, so the two multiply: 300 becomes 400 and then 600.
        if (data.j_attackType == 2) {
            damage = damage * 3 / 2;
        }
        data.k_attackValue = damage;
        int& victim = blood[1 - turn];
        if (data.j_attackType != 3) {
            victim = std::max(0, victim - damage);
        }
        // A fallen mount gets no answer, so a heal cannot bring it back. Otherwise there is a 25
        // percent chance, even if the blow took no blood.
        if (victim > 0 && !defender.souls.empty() && server.random(1, 100) <= 25) {
            const int kind = defender.souls.front();
            data.f_yourSkillName = soulName(kind);
            data.g_yourSkillType = kind;
            // A heal gives back a tenth of full blood, capped at full: 528 for a mount of 5280.
            // Other kinds are shown with value 0 and change nothing.
            data.h_yourSkillvalue = heals(kind) ? defender.blood / 10 : 0;
            if (heals(kind)) {
                victim = std::min(defender.blood, victim + data.h_yourSkillvalue);
            }
        }
        // In each exchange "my" means the attacker of that moment, not the challenger, so the two
        // sides change fields from one exchange to the next.
        data.e_myLeaveBlood = blood[turn];
        data.i_yourLeaveBlood = victim;
        fight.j_fightingData.push_back(data);
        turn = 1 - turn;
    }
    return result;
}

/// The record as each side reads it: the outcome, then who challenged whom.
std::string recordText(const Entry& attacker, const Entry& defender, bool won, bool asAttacker) {
    const auto owner = [](const Entry& entry) {
        return fmt::format("<font color='#00ff33'><a href='event:{}'>{}</a></font>", entry.ownerId,
                           text::escapeMarkup(entry.ownerName));
    };
    const auto beast = [](const Entry& entry) {
        return fmt::format("<a href='event:{},{}'>{}</a>", entry.beastId, entry.ownerId,
                           text::escapeMarkup(entry.beastName));
    };
    const char* outcome = asAttacker ? (won ? "挑战胜利" : "挑战失败") : (won ? "防守失败" : "防守胜利");
    const std::string attackerName = asAttacker ? std::string("您") : owner(attacker);
    const std::string defenderName = asAttacker ? owner(defender) : std::string("您");
    return fmt::format("<font color='#e8ef38'>{}</font>，{}的{}挑战了{}的{}。", outcome, attackerName,
                       beast(attacker), defenderName, beast(defender));
}

// Puts the newest record first and drops the oldest beyond eight. Only the line in the list goes;
// the fight stays in Arena::fights under its id.
void keepRecord(Challenger& challenger, int id, std::string detail) {
    challenger.records.insert(challenger.records.begin(), {.a_detail = std::move(detail), .b_recordID = id});
    if (challenger.records.size() > kMostRecords) {
        challenger.records.resize(kMostRecords);
    }
}

void challenge(Request& request, const CCMD16044& ask) {
    Role& role = request.role;
    Arena& arena = role.server.state<Arena>();
    const std::optional<FightingMount> mount = fightingMountOf(role);
    if (!mount) {
        request.reply(SCMD16044{.a_result = 2});
        return;
    }
    // The client names its own mount, which must still be the one the role fights with now.
    if (mount->id != ask.a_myBeastID) {
        request.reply(SCMD16044{.a_result = 3});
        return;
    }
    Entry& own = *enlist(role, *mount);
    // Worked out anew from the current ladder instead of trusting the window the client saw: if
    // places have changed since, a mount no longer on offer is refused with result 4.
    const std::vector<ChallengersSCMD> offered = challengersOf(arena, own.beastId);
    const bool inRange = std::any_of(offered.begin(), offered.end(), [&ask](const ChallengersSCMD& entry) {
        return entry.b_beastID == ask.b_yourBeastID;
    });
    Entry* other = entryOf(arena, ask.b_yourBeastID);
    if (!inRange || other == nullptr) {
        request.reply(SCMD16044{.a_result = 4});
        return;
    }
    Challenger& challenger = challengerOf(role);
    if (challenger.challengesLeft < 1) {
        request.reply(SCMD16044{.a_result = 5});
        return;
    }
    // Every refusal is above this point and costs nothing; from here on the attempt is spent, won
    // or lost.
    --challenger.challengesLeft;
    Fight fight = decide(role.server, own, *other);
    // There is always a last exchange, since listed mounts start with at least 1000 blood and the
    // loop therefore runs at least once.
    const BeastFightingDataSCMD& last = fight.fight.j_fightingData.back();
    // The last exchange names its sides by who attacked, so the blood left has to be matched back
    // to challenger and challenged.
    const bool lastByOwn = last.a_attackerID == own.beastId;
    const int ownLeft = lastByOwn ? last.e_myLeaveBlood : last.i_yourLeaveBlood;
    const int otherLeft = lastByOwn ? last.i_yourLeaveBlood : last.e_myLeaveBlood;
    // Also settles a fight stopped by the exchange limit: more blood left wins, and equal blood
    // counts as a loss for the challenger.
    const bool won = ownLeft > otherLeft;
    const int id = ++arena.lastRecord;
    keepRecord(challenger, id, recordText(own, *other, won, true));
    if (Role* defender = role.server.findRole(other->ownerId)) {
        keepRecord(challengerOf(*defender), id, recordText(own, *other, won, false));
    }
    challenger.winStreak = won ? challenger.winStreak + 1 : 0;
    const int ownOrder = orderOf(arena, own.beastId);
    const int otherOrder = orderOf(arena, other->beastId);
    // Places change only when the winner stood lower or had no order. If the ninth beats the
    // fifth, the two trade places and those between stay put; beating a lower mount moves nobody.
    if (won && (ownOrder == 0 || otherOrder < ownOrder)) {
        // The marks are set before the swap so that they travel with their entries.
        own.direction = 1;
        other->direction = 2;
        const auto ownAt = std::find_if(arena.ladder.begin(), arena.ladder.end(),
                                        [&](const Entry& entry) { return entry.beastId == own.beastId; });
        const auto otherAt = std::find_if(arena.ladder.begin(), arena.ladder.end(), [&](const Entry& entry) {
            return entry.beastId == ask.b_yourBeastID;
        });
        std::iter_swap(ownAt, otherAt);
    }
    role.push(16043, fight.attributes);
    role.push(16044, fight.fight);
    const int rank = std::max(1, int{own.rank});
    // Even a loss pays, at a flat 2 gold and 800 copper. For a win, rank 5 gives 9 gold and 3500
    // copper.
    const int gold = won ? 4 + rank : 2;
    const int copper = won ? 2000 + rank * 300 : 800;
    role.record.z2_yin += gold;
    role.record.z3a_lockCopper += copper;
    sendHealthAndMoney(role);
    role.push(16049, SCMD16049{.a_result = won ? 1 : 2, .b_liquan = gold, .c_lockCopper = copper});
    // The fight is moved into the store, so this has to come after both pushes that read it.
    arena.fights[id] = std::move(fight);
    meetQuestTargets(role, kArenaQuest);
}

// Sends the stored pair in the same order as the live fight. The id is not checked against the
// asker's own records, and an unknown one ends without a reply.
void replay(Request& request, const CCMD16047& ask) {
    const Arena& arena = request.role.server.state<Arena>();
    const auto found = arena.fights.find(ask.a_recordID);
    if (found == arena.fights.end()) {
        return;
    }
    request.role.push(16043, found->second.attributes);
    request.role.push(16044, found->second.fight);
}

// Reads the ladder as it stands, without enlisting the asker, so it also works for a role without
// a mount.
void topOfLadder(Request& request) {
    Arena& arena = request.role.server.state<Arena>();
    SCMD16045 reply;
    for (std::size_t i = 0; i < arena.ladder.size() && i < kTopShown; ++i) {
        const Entry& entry = arena.ladder[i];
        reply.a_beastFightOrderList.push_back({.a_ownerName = entry.ownerName,
                                               .b_ownerID = entry.ownerId,
                                               .c_ownerRealm = entry.realm,
                                               .d_name = entry.beastName,
                                               .e_id = entry.beastId,
                                               .f_quality = entry.quality,
                                               .g_level = entry.level,
                                               .h_battleEffectiveness = entry.strength,
                                               .i_rank = entry.rank,
                                               .j_order = static_cast<int>(i) + 1,
                                               .k_direction = entry.direction});
    }
    request.reply(reply);
}

void buyChallenge(Request& request) {
    Challenger& challenger = challengerOf(request.role);
    // The price rises by 2 with each purchase of the day: 2, 4, 6, so three cost 12 in all. The
    // counters change only once the gold is spent.
    if (!spendGold(request.role, 2 * (challenger.bought + 1))) {
        request.reply(SCMD16046{.a_result = 2});
        return;
    }
    ++challenger.bought;
    ++challenger.challengesLeft;
    request.reply(SCMD16046{.a_result = kDone});
}

void claimReward(Request& request) {
    Role& role = request.role;
    Challenger& challenger = challengerOf(role);
    // The zero check matters: without it, a role that never opened the main window could claim at
    // once.
    if (challenger.rewardAt == 0 || role.server.seconds() < challenger.rewardAt) {
        request.reply(SCMD16048{.a_result = 2});
        return;
    }
    const std::optional<FightingMount> mount = fightingMountOf(role);
    const int order = mount ? orderOf(role.server.state<Arena>(), mount->id) : 0;
    // First place earns 120 gold and 20900 copper, the hundredth 21 and 11000. A lower place, a
    // mount not on the ladder or no fighting mount at all gives the flat 20 and 10000.
    const int gold = order >= 1 && order <= 100 ? 121 - order : 20;
    const int copper = order >= 1 && order <= 100 ? 21000 - 100 * order : 10000;
    role.record.z2_yin += gold;
    role.record.z3a_lockCopper += copper;
    sendHealthAndMoney(role);
    challenger.lastReward = fmt::format("{}绑定元宝，{}绑定铜", gold, copper);
    // The next period counts from the claim, not from when the reward fell due, so waiting does
    // not pile up rewards.
    challenger.rewardAt = role.server.seconds() + kRewardPeriodSeconds;
    request.reply(SCMD16048{.a_result = kDone});
}

// Ties the client's requests to their handlers. 16043 and 16049 have none here, as they are only
// pushed to the client during a challenge or replay.
const Feature kBeastFighting("beastFighting", [](Handlers& handlers) {
    handlers.on(16042, sendMainWindow);
    handlers.on<CCMD16044>(challenge);
    handlers.on(16045, topOfLadder);
    handlers.on(16046, buyChallenge);
    handlers.on<CCMD16047>(replay);
    handlers.on(16048, claimReward);
});

} // namespace
} // namespace korivan::standin
