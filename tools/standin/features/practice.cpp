// Offline practice, the paid transfer to the main city, and the evening's double experience.
#include "standin/features/practice.hpp"
#include "base/number.hpp"
#include "game/practice/practicePrices.hpp"
#include "game/sync/records.hpp"
#include "standin/Handlers.hpp"
#include "standin/features/combat.hpp"
#include "standin/features/escort.hpp"
#include "standin/features/inventory.hpp"
#include "standin/features/role.hpp"
#include "standin/features/scene.hpp"
#include "standin/world/World.hpp"

#include <algorithm>
#include <cstdint>

namespace korivan::standin {
namespace {

constexpr int kMainCity = 300;
constexpr int kGoddessGarden = 705;
constexpr int kLeastLevel = 26;
constexpr int kTransferStone = 28201;
constexpr int kMinute = 60;
constexpr int kHour = 60 * kMinute;
constexpr int kDay = 24 * kHour;

// Each for one level of the role.
constexpr int kExperienceAMinute = 2;
constexpr int kCopperFigure = 2;
constexpr int kGoldFigure = 1;
constexpr int kTenMinutesGold = 1;
constexpr int kSixtyMinutesGold = 5;

// Codes of reply 33005.
constexpr int kInFight = 10;
constexpr int kDead = 11;

/// Experience is doubled from 19:00 to 21:00 in the time zone UTC+8.
constexpr int kDoubleExpStart = 11 * kHour;
constexpr int kDoubleExpLength = 2 * kHour;

/// A run is paid for in advance, and what its minutes not yet begun cost comes back when it is stopped; the
/// daily allowance never runs out.
struct Practice {
    bool isRunning() const { return minutesDone < minutes; }

    int minutes = 0;
    int minutesDone = 0;
    /// In the server's seconds. A speed-up moves it back.
    int startedAt = 0;
    int paid = 0;
    /// Of a price in copper, what came out of bound copper, which is spent first.
    int paidInBound = 0;
    bool paidInGold = false;
};

void showPose(Role& role, int code) {
    role.record.zn1_state = code;
    tellThoseWhoSee(role, 12090, SCMD12090{role.id(), code});
}

/// What a minute of practice pays. From level 41 on an hour comes to a tenth of the level, which also keeps a
/// minute's pay within the 16 bits that tell it.
int experienceAMinute(int level) {
    constexpr double kShareAMinute = 1.0 / 600;
    return byLevelOrShare(level, level * kExperienceAMinute, kShareAMinute);
}

int statusOf(Role& role) {
    if (const Practice& run = role.state<Practice>(); run.isRunning()) {
        return run.paidInGold ? SCMD33000::kRunning : SCMD33000::kAlsoRunning;
    }
    if (role.level() < kLeastLevel) {
        return SCMD33000::kLevelTooLow;
    }
    return role.sceneId() == kMainCity ? SCMD33000::kIdle : SCMD33000::kOutsideMainCity;
}

void tellStatus(Request& request) {
    Role& role = request.role;
    const Practice& run = role.state<Practice>();
    const int level = role.level();
    const int secondsLeft = run.startedAt + run.minutes * kMinute - request.server.seconds();
    request.reply(SCMD33000{.a_type = statusOf(role),
                            .b_remainTime = run.isRunning() ? secondsLeft : 0,
                            .c_totalTime = run.minutes,
                            .d_getExp = experienceAMinute(level),
                            .e_getSpirit = level,
                            .f_enableTime = kDay / kMinute,
                            .g_copperofHour = level * kCopperFigure,
                            .h_goldofHour = level * kGoldFigure,
                            .i_copperofHourNext = (level + 1) * kCopperFigure,
                            .j_goldofHourNext = (level + 1) * kGoldFigure,
                            .k_speedTen = kTenMinutesGold,
                            .l_speedSixty = kSixtyMinutesGold,
                            .m_currentGold = role.record.z1_jin,
                            .n_currentLevel = level});
}

/// A run whose experience carries the role past its level is priced at the next level, as the window quotes
/// it.
int pricedLevel(const Role& role, int hours) {
    const SCMD13001& record = role.record;
    const std::int64_t gained = std::int64_t{experienceAMinute(role.level())} * (kHour / kMinute) * hours;
    return record.k_exp != 0 && record.k_exp + gained > record.l_exp_lim ? role.level() + 1 : role.level();
}

/// What the run costs, in gold or copper as ordered.
int priceOf(const Role& role, const CCMD33001& order) {
    const int level = pricedLevel(role, order.b_time);
    return order.a_type == CCMD33001::kGold ? practiceGoldCost(level * kGoldFigure, order.b_time)
                                            : practiceCopperCost(level * kCopperFigure, order.b_time);
}

int payForRun(Role& role, const CCMD33001& order) {
    switch (statusOf(role)) {
    case SCMD33000::kRunning:
    case SCMD33000::kAlsoRunning: return SCMD33001::kAlreadyRunning;
    case SCMD33000::kOutsideMainCity: return SCMD33001::kOutsideMainCity;
    case SCMD33000::kLevelTooLow: return SCMD33001::kWrongState;
    default: break;
    }
    if (order.b_time < 1 || order.b_time > kDay / kHour) {
        return SCMD33001::kDayUsedUp;
    }
    if (order.a_type == CCMD33001::kGold) {
        return spendGold(role, priceOf(role, order)) ? SCMD33001::kStarted : SCMD33001::kTooLittleGold;
    }
    return spendCopper(role, priceOf(role, order)) ? SCMD33001::kStarted : SCMD33001::kTooLittleCopper;
}

void start(Request& request, const CCMD33001& order) {
    Role& role = request.role;
    Practice& run = role.state<Practice>();
    const int boundBefore = role.record.z3a_lockCopper;
    const int result = payForRun(role, order);
    if (result == SCMD33001::kStarted) {
        run = {.minutes = order.b_time * kHour / kMinute,
               .startedAt = request.server.seconds(),
               .paid = priceOf(role, order),
               .paidInBound = boundBefore - role.record.z3a_lockCopper,
               .paidInGold = order.a_type == CCMD33001::kGold};
        standUp(role);
        showPose(role, SCMD12090::kPractising);
    }
    request.reply(
        SCMD33001{result, role.record.z1_jin, role.record.z3_tong, role.record.z3a_lockCopper, run.minutes});
}

void endRun(Role& role) {
    role.state<Practice>() = {};
    showPose(role, SCMD12090::kEnded);
}

/// The fee is charged by the minute, a begun minute as a whole one: the minutes not yet begun are paid back
/// in the money the run was paid in. The minutes begun are charged to bound copper first, as the price was
/// taken, so what came out of copper is the first to go back as copper.
void stop(Request& request) {
    Role& role = request.role;
    const Practice run = role.state<Practice>();
    if (run.isRunning() && run.minutes > 0) {
        const int begun =
            std::min((request.server.seconds() - run.startedAt + kMinute - 1) / kMinute, run.minutes);
        const int back = static_cast<int>(std::int64_t{run.paid} * (run.minutes - begun) / run.minutes);
        if (run.paidInGold) {
            role.record.z1_jin += back;
        } else {
            const int copperBack = std::min(back, run.paid - run.paidInBound);
            role.record.z3_tong += copperBack;
            role.record.z3a_lockCopper += back - copperBack;
        }
        if (back > 0) {
            sendHealthAndMoney(role);
        }
    }
    endRun(role);
    request.reply(SCMD33002{role.record.z1_jin, role.record.z3a_lockCopper});
}

void speedUp(Request& request, const CCMD33004& order) {
    Practice& run = request.role.state<Practice>();
    int result = SCMD33004::kDone;
    if (!run.isRunning()) {
        result = SCMD33004::kNotRunning;
    } else if (spendGold(request.role,
                         order.a_speed == CCMD33004::kTenMinutes ? kTenMinutesGold : kSixtyMinutesGold)) {
        run.startedAt -= secondsSavedBy(order.a_speed);
    } else {
        result = SCMD33004::kTooLittleGold;
    }
    request.reply(SCMD33004{result, request.role.record.z1_jin, order.a_speed});
}

void grantMinutes(Role& role) {
    Practice& run = role.state<Practice>();
    const int done = std::min((role.server.seconds() - run.startedAt) / kMinute, run.minutes);
    const int gained = done - std::exchange(run.minutesDone, done);
    if (gained == 0) {
        return;
    }
    role.record.z5_lingli = std::to_string(number::parseInt(role.record.z5_lingli) + gained * role.level());
    grantExperience(role, gained * experienceAMinute(role.level()));
    if (!run.isRunning()) {
        endRun(role);
        role.push(33003);
    }
}

int transfer(Role& role, int kind) {
    if (isDead(role) || isInFight(role)) {
        return isDead(role) ? kDead : kInFight;
    }
    if (isEscorting(role)) {
        return kTransferWhileEscorting;
    }
    const int sceneId = kind == CCMD33005::kToGoddessGarden ? kGoddessGarden : kMainCity;
    if (role.server.state<World>().plan.scene(sceneId) == nullptr) {
        return 0;
    }
    if (role.record.zp1_vipLevel == 0 && !takeItems(role, kTransferStone)) {
        return SCMD33005::kNoStone;
    }
    moveToScene(role, sceneId);
    return SCMD33005::kDone;
}

std::optional<SCMD13061> doubleExperience(GameServer& server) {
    const int now = server.seconds();
    const int start = now - now % kDay + kDoubleExpStart;
    const int end = start + kDoubleExpLength;
    return now >= start && now < end ? std::optional(SCMD13061{start, end, end - now}) : std::nullopt;
}

/// The start of the evening's double experience that the players in the game have been told of.
struct DoubleExperienceTold {
    int start = 0;
};

/// When the evening's double experience begins, everyone in the game hears of it; who comes later is told on
/// arrival.
void announceDoubleExperience(const Tick& tick) {
    const std::optional<SCMD13061> event = doubleExperience(tick.server);
    int& told = tick.server.state<DoubleExperienceTold>().start;
    if (!event || told == event->a_startTime) {
        return;
    }
    told = event->a_startTime;
    for (Role* role : tick.server.onlineRoles()) {
        role->push(13061, *event);
    }
}

const Feature kPractice("practice", [](Handlers& handlers) {
    handlers.on(33000, tellStatus);
    handlers.on<CCMD33001>(start);
    handlers.on(33002, stop);
    handlers.on<CCMD33004>(speedUp);
    handlers.on<CCMD33005>([](Request& request, const CCMD33005& order) {
        request.reply(SCMD33005{transfer(request.role, order.a_type), request.role.record.z1_jin});
    });
    handlers.hear<Tick>([](const Tick& tick) {
        for (Role* role : tick.server.onlineRoles()) {
            grantMinutes(*role);
        }
    });
    handlers.hear<RoleArrived>([](const RoleArrived& arrival) {
        if (const std::optional<SCMD13061> event = doubleExperience(arrival.role.server)) {
            arrival.role.push(13061, *event);
        }
    });
    handlers.hear<Tick>(announceDoubleExperience);
});

} // namespace

bool isDoubleExperienceHour(GameServer& server) {
    return doubleExperience(server).has_value();
}

} // namespace korivan::standin
