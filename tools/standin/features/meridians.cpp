// Training meridians, raising their acupoints and breaking through, and the spirit power that it takes.

#include "formats/Xml.hpp"
#include "game/meridians/meridianRules.hpp"
#include "game/meridians/records.hpp"
#include "game/role/FightValueModel.hpp"
#include "standin/Handlers.hpp"
#include "standin/features/combat.hpp"
#include "standin/features/inventory.hpp"
#include "standin/features/role.hpp"

#include <algorithm>
#include <array>

namespace korivan::standin {
namespace {

using namespace MeridianRules;

// Spirit is what a training step costs. Each level gained brings 300, and each monster killed 20
// before withSpiritCharm is applied.
constexpr int kSpiritALevel = 300;
constexpr int kSpiritAKill = 20;
constexpr int kRemindedLevel = 16;
constexpr int kSpeedUpSeconds = kSpeedUpMinutes * 60;
constexpr int kBreachLevel = 11;
constexpr int kBreachCopper = 5000;
constexpr int kMostBreaches = 10;

// These enumerators are sent to the client as result codes, so their values matter: here kBusy is
// 4, kLevelTooLow 5 and kTooLittleSpirit 6. Inserting or moving a name would shift those after it.
// Cancelling and speeding up a step share kDone.
enum StepCode { kDone, kOutOfOrder, kAtTopLevel, kBusy = 4, kLevelTooLow, kTooLittleSpirit };
enum RunningStepCode { kNotTraining = 1, kTooLittleGold };
// The two other outcomes of a raise, kRaised and kFallen, are taken from SCMD25070.
enum RaiseCode { kKept = 2, kAtTopAcupoint = 4, kTooLittleCopper, kNoCharm, kNotOpened, kNoProtection };
enum BreachCode { kBrokenThrough = 1, kBadId, kNoCopperToBreach, kLevelsTooLow = 5, kAtLimit = 8 };

struct Meridian {
    MeridianInfoVO info;
    int level = 0;
    int linggen = 0;
    int breach = 0;
    /// In the server's seconds; 0 without a running step.
    int stepEndsAt = 0;

    // The effect is worked out on each call from the level's row and linggen. A raised or fallen
    // linggen therefore changes the bonus without a change of level.
    int effectAt(int wanted) const { return effectWith(info.rowOf(wanted).effect, linggen); }
};

struct Meridians {
    explicit Meridians(Role& role) {
        // The items have to stand in the file by id, from 1 and without gaps, because findMeridian
        // takes the id less 1 as the index.
        for (const Xml& item : role.server.files.xml("assets/config/jingmai.xml").children("item")) {
            all.push_back({MeridianInfoVO::parse(item)});
        }
    }

    std::vector<Meridian> all;
};

/// A step that has run out is finished here, on the next look.
std::vector<Meridian>& meridiansOf(Role& role) {
    // Whoever wants the meridians comes through here, so no handler sees a step that is over but
    // not yet counted. Clearing stepEndsAt together with the level keeps a step from counting
    // twice.
    std::vector<Meridian>& all = role.state<Meridians>().all;
    for (Meridian& meridian : all) {
        if (meridian.stepEndsAt != 0 && meridian.stepEndsAt <= role.server.seconds()) {
            meridian.stepEndsAt = 0;
            ++meridian.level;
        }
    }
    return all;
}

/// What each meridian adds to its role, as last counted, by meridian id from 1.
struct MeridianBonus {
    // Index 0 is unused and ids 1 to 8 have a place. All start at 0, so the first count adds each
    // bonus in full.
    std::array<int, 9> byId{};
};

/// A meridian's bonus goes to the attribute that its name promises; all resistances for the last.
void addToAttribute(SCMD13001& record, int id, int amount) {
    // The amount is a difference and may be negative, as after a fall of linggen. Attack moves
    // both of its bounds, so the span between them stays the same.
    enum Attribute { kHealth = 1, kDefence, kMana, kHit, kCritical, kDodge, kAttack, kResistances };
    switch (id) {
    case kHealth: record.f_hp_lim += amount; break;
    case kDefence: record.p_avoid += amount; break;
    case kMana: record.h_mp_lim += amount; break;
    case kHit: record.t_mingzhong += amount; break;
    case kCritical: record.v_baoji += amount; break;
    case kDodge: record.u_tuobi += amount; break;
    case kAttack:
        record.o0_maxAttack += amount;
        record.o1_minAttack += amount;
        break;
    case kResistances:
        for (int* resistance : {&record.zj_fengkang, &record.zk_huokang, &record.zl_shuikang,
                                &record.zm0_leikang, &record.zm1_tukang}) {
            *resistance += amount;
        }
        break;
    default: break;
    }
    // A role at its fullest stays so.
    if (id == kHealth && amount > 0) {
        // With 400 of 1000 health, a gain of 50 gives 450 of 1050. A loss lowers the limit alone,
        // and the cap below then brings the current value down if it stands above it.
        record.e_hp += amount;
    }
    if (id == kMana && amount > 0) {
        record.g_mp += amount;
    }
    record.e_hp = std::min(record.e_hp, record.f_hp_lim);
    record.g_mp = std::min(record.g_mp, record.h_mp_lim);
}

std::vector<Meridian>& meridiansOf(Role& role);

/// The role's record carries what its meridians give, each point a point of fight value, and the player is
/// told of each change.
void countMeridians(Role& role) {
    // Only differences from the last count are added, because the record also holds what comes
    // from elsewhere. It does not matter which caller finished a step: the change is found here on
    // the next count, and a repeated count adds nothing.
    MeridianBonus& counted = role.state<MeridianBonus>();
    SCMD13001& record = role.record;
    bool isChanged = false;
    int fightValue = 0;
    for (const Meridian& meridian : meridiansOf(role)) {
        const int id = meridian.info.id;
        if (id < 1 || id >= std::ssize(counted.byId)) {
            continue;
        }
        int& was = counted.byId[static_cast<std::size_t>(id)];
        // A meridian at level 0 is not opened and gives nothing. If it gave 40 and now gives 55,
        // then 15 is added to the attribute and to the fight value.
        const int now = meridian.level > 0 ? meridian.effectAt(meridian.level) : 0;
        if (now != was) {
            addToAttribute(record, id, now - was);
            fightValue += now - was;
            was = now;
            isChanged = true;
        }
    }
    if (isChanged) {
        addFightValue(record, FightValueModel::pulseFightValue, fightValue);
        sendRecord(role);
    }
}

/// Counts the meridians again when the running step is due to end.
void countWhenDone(Role& role, const Meridian& meridian) {
    if (meridian.stepEndsAt != 0) {
        // The end is in seconds and the clock in milliseconds: an end at 120 with the clock at
        // 115500 leaves 4500. A step already past its end is counted with no delay. Timers are not
        // withdrawn when a step is cancelled or sped up; a leftover one finds nothing new to
        // count.
        const std::int64_t due = std::int64_t{meridian.stepEndsAt} * 1000 - role.server.now();
        role.server.after(std::max<std::int64_t>(due, 0), [&role] { countMeridians(role); });
    }
}

Meridian* findMeridian(Role& role, int id) {
    // Looking a meridian up also finishes steps that have run out. The pointer stays good across
    // further lookups, since the vector is filled once, in the constructor of Meridians.
    std::vector<Meridian>& all = meridiansOf(role);
    return id >= 1 && id <= std::ssize(all) ? &all[static_cast<std::size_t>(id - 1)] : nullptr;
}

int secondsLeft(const Role& role, const Meridian* meridian) {
    // A missing meridian counts as not training. cancelStep and speedUpStep rely on this, testing
    // for 0 before they use the pointer.
    return meridian != nullptr ? std::max(meridian->stepEndsAt - role.server.seconds(), 0) : 0;
}

SCMD25030 recordOf(const Role& role, const Meridian& meridian) {
    return {.a_playerId = role.id(),
            .b_mId = meridian.info.id,
            .c_currLev = meridian.level,
            .d_linggen = meridian.linggen,
            .e_breach = meridian.breach,
            .f_effect = meridian.effectAt(meridian.level),
            .g_nextEffect = meridian.effectAt(meridian.level + 1),
            .h_stepTime = secondsLeft(role, &meridian)};
}

void sendList(Request& request, const CCMD25020& query) {
    SCMD25020 list;
    // The meridians may be those of another role. An unknown id is answered with an empty list,
    // whereas sendOne then sends no answer.
    if (Role* owner = request.server.findRole(query.a_id)) {
        for (const Meridian& meridian : meridiansOf(*owner)) {
            list.mer_array.push_back(recordOf(*owner, meridian));
        }
    }
    request.reply(list);
}

void sendOne(Request& request, const CCMD25030& query) {
    Role* owner = request.server.findRole(query.a_playerId);
    if (const Meridian* meridian = owner != nullptr ? findMeridian(*owner, query.b_meridianId) : nullptr) {
        request.reply(recordOf(*owner, *meridian));
    }
}

// A role trains one meridian at a time, so any running step refuses a new one. Everything is
// checked before the spirit is taken, and a refusal costs nothing.
int startStep(Role& role, int id) {
    std::vector<Meridian25030> levels;
    for (const Meridian& each : meridiansOf(role)) {
        if (each.stepEndsAt != 0) {
            return kBusy;
        }
        levels.push_back({.meridianLev = each.level, .meridianMaxLev = each.info.maxLevel});
    }
    // A role too young for the meridian's next level hears that first, whatever the order.
    const Meridian* const asked = findMeridian(role, id);
    if (asked != nullptr && asked->level < asked->info.maxLevel &&
        role.level() < asked->info.rowOf(asked->level + 1).stRoleLev) {
        return kLevelTooLow;
    }
    if (!nextInOrder(levels).contains(id)) {
        return nextInOrder(levels).empty() ? kAtTopLevel : kOutOfOrder;
    }
    Meridian& meridian = *findMeridian(role, id);
    const MeridianLevelVO next = meridian.info.rowOf(meridian.level + 1);
    if (spiritOf(role) < next.stLingli) {
        return kTooLittleSpirit;
    }
    addSpirit(role, -next.stLingli);
    // The end has to be set before countWhenDone, which does nothing for a meridian without a
    // running step.
    meridian.stepEndsAt = role.server.seconds() + next.upStepTime;
    countWhenDone(role, meridian);
    return kDone;
}

int cancelStep(Role& role, Meridian* meridian) {
    if (secondsLeft(role, meridian) == 0) {
        return kNotTraining;
    }
    meridian->stepEndsAt = 0;
    // The whole cost comes back, however long the step has run. The level does not change during a
    // step, so this is the same row that startStep charged.
    addSpirit(role, meridian->info.rowOf(meridian->level + 1).stLingli);
    return kDone;
}

int speedUpStep(Role& role, Meridian* meridian) {
    if (secondsLeft(role, meridian) == 0) {
        return kNotTraining;
    }
    if (!spendGold(role, kSpeedUpGold)) {
        return kTooLittleGold;
    }
    // The full price is paid even if less time is left than is taken off. The end may then lie in
    // the past: secondsLeft gives 0, and the next look finishes the step.
    meridian->stepEndsAt -= kSpeedUpSeconds;
    countWhenDone(role, *meridian);
    return kDone;
}

// The checks that consume nothing come first. The copper is compared before the charm is taken but
// spent after it, so a role short of copper keeps its charm.
int raiseAcupoint(Role& role, Meridian& meridian, const CCMD25070& wish) {
    const bool isProtected = wish.b_type == 1;
    if (meridian.level == 0) {
        return kNotOpened;
    }
    if (meridian.linggen >= kTopAcupoint) {
        return kAtTopAcupoint;
    }
    if (isProtected && countItems(role, kProtectionCharm) == 0) {
        return kNoProtection;
    }
    if (role.record.z3_tong + role.record.z3a_lockCopper < raiseCost(meridian.linggen)) {
        return kTooLittleCopper;
    }
    // A charm in the bag is used first. Gold is spent only if there is none and the player has
    // allowed buying.
    if (!takeItems(role, kRaisingCharm) && !(wish.c_isAutoBuy == 1 && spendGold(role, kRaisingCharmPrice))) {
        return kNoCharm;
    }
    spendCopper(role, raiseCost(meridian.linggen));
    // The protection charm is used up by the attempt, whether or not it succeeds.
    if (isProtected) {
        takeItems(role, kProtectionCharm);
    }
    // The draw has to exceed linggen less the VIP bonus, so each point of linggen makes one more
    // draw fail and each point of the bonus wins one back.
    if (role.server.random(1, kTopAcupoint) > meridian.linggen - vipBonus(role.record.zp1_vipLevel)) {
        meridian.linggen += kAcupointStep;
        return SCMD25070::kRaised;
    }
    // A failed attempt leaves linggen as it was under protection or below kRiskyAcupoint.
    // Otherwise it falls to 0, not by a single step.
    if (isProtected || meridian.linggen < kRiskyAcupoint) {
        return kKept;
    }
    meridian.linggen = 0;
    return SCMD25070::kFallen;
}

void answerRaise(Request& request, const CCMD25070& wish) {
    if (Meridian* meridian = findMeridian(request.role, wish.a_mid)) {
        const int code = raiseAcupoint(request.role, *meridian, wish);
        // Taken after the attempt, so the reply carries the new linggen and effects. The count
        // that follows then brings the role's record into line, downwards too after a fall.
        const SCMD25030 now = recordOf(request.role, *meridian);
        request.reply(SCMD25070{wish.a_mid, code, now.d_linggen, now.f_effect, now.g_nextEffect});
        countMeridians(request.role);
    }
}

int breakThrough(Role& role, Meridian* meridian) {
    if (meridian == nullptr) {
        return kBadId;
    }
    // Every meridian has to be at level 11 or above, not just the one that breaks through.
    if (std::ranges::any_of(meridiansOf(role),
                            [](const Meridian& each) { return each.level < kBreachLevel; })) {
        return kLevelsTooLow;
    }
    if (meridian->breach >= kMostBreaches) {
        return kAtLimit;
    }
    // Paying is the last check, so a refused attempt costs no copper.
    if (!spendCopper(role, kBreachCopper)) {
        return kNoCopperToBreach;
    }
    ++meridian->breach;
    return kBrokenThrough;
}

void onLevelled(const RoleLevelled& news) {
    addSpirit(news.role, kSpiritALevel);
    // The reminder goes with the event that finds the role at exactly level 16, and not with later
    // ones.
    if (news.role.level() == kRemindedLevel) {
        news.role.push(25010, SCMD25010{});
    }
}

const Feature kMeridians("meridians", [](Handlers& handlers) {
    handlers.on<CCMD25020>(sendList);
    handlers.on<CCMD25030>(sendOne);
    handlers.on<CCMD25040>([](Request& request, const CCMD25040& wish) {
        // The step is started in a statement of its own so that the time left, read in the reply,
        // belongs to the new step. If it was refused, the reply shows what is left of a step
        // already running on that meridian, or 0.
        const int code = startStep(request.role, wish.a_id);
        request.reply(
            SCMD25040{wish.a_id, code, secondsLeft(request.role, findMeridian(request.role, wish.a_id))});
    });
    handlers.on<CCMD25050>([](Request& request, const CCMD25050& wish) {
        request.reply(SCMD25050{wish.a_id, cancelStep(request.role, findMeridian(request.role, wish.a_id))});
    });
    handlers.on<CCMD25060>([](Request& request, const CCMD25060& wish) {
        // The pointer is fetched once and used again for the reply, where it shows the shortened
        // time. For an unknown id it is null and the reply says kNotTraining with 0 seconds.
        Meridian* meridian = findMeridian(request.role, wish.a_mid);
        const int code = speedUpStep(request.role, meridian);
        request.reply(SCMD25060{wish.a_mid, code, secondsLeft(request.role, meridian)});
    });
    handlers.on<CCMD25070>(answerRaise);
    handlers.on<CCMD25090>([](Request& request, const CCMD25090& wish) {
        Meridian* meridian = findMeridian(request.role, wish.a_id);
        const int code = breakThrough(request.role, meridian);
        request.reply(SCMD25090{code, wish.a_id, meridian != nullptr ? meridian->breach : 0});
    });
    handlers.hear<RoleLevelled>(onLevelled);
    handlers.hear<MonsterKilled>(
        [](const MonsterKilled& kill) { addSpirit(kill.role, withSpiritCharm(kill.role, kSpiritAKill)); });
});

} // namespace
} // namespace korivan::standin
