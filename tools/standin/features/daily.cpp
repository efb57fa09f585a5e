// The daily hub and its welfare: dungeon counts, field bosses, liveness and its boxes, announcements, the
// login, online and VIP rewards, the gifts and missed experience.

#include "standin/features/daily.hpp"
#include "game/bag/lootRecords.hpp"
#include "game/daily/records.hpp"
#include "game/festivals/records.hpp"
#include "game/quests/TaskType.hpp"

#include "standin/Handlers.hpp"
#include "standin/features/calendar.hpp"
#include "standin/features/combat.hpp"
#include "standin/features/giftCards.hpp"
#include "standin/features/inventory.hpp"
#include "standin/features/quests.hpp"
#include "standin/features/recharge.hpp"
#include "standin/features/role.hpp"
#include "standin/features/scene.hpp"
#include "standin/features/teams.hpp"
#include "standin/features/tradeRuns.hpp"

#include <algorithm>
#include <array>
#include <ranges>

namespace korivan::standin {
namespace {

constexpr int kCycleDays = kLoginCycleDays;
/// An hour online in one go gives this many bound yuanbao, once a day.
constexpr int kOnlineRewardSeconds = 3600;
constexpr int kOnlineCoupons = 10;

/// What a missed round of a daily activity would have paid, from level 41 on, of the level's experience.
constexpr double kMissedShare = 1.0 / 50;
/// Long enough for the client to have reached the world.
constexpr int kPushDelayMs = 1500;

/// One item a day of the cycle. A player who has recharged claims the day's item twice: once as everybody
/// does, and again by the second button.
constexpr int kDayRewards[] = {31101, 31101, 31102, 31101, 31102, 31103, 31104};

/// A liveness entry as the daily data file has it: how often it counts in a day, and its points each time.
struct LivenessEntry {
    int id;
    int times;
    int points;
};

constexpr std::array<LivenessEntry, 7> kLivenessEntries{{
    {Liveness::kDailyQuests, 10, 10},
    {Liveness::kMountainBoss, 1, 20},
    {Liveness::kCaveDungeon, 2, 20},
    {Liveness::kArenaChallenges, 5, 10},
    {Liveness::kQuiz, 1, 10},
    {Liveness::kEscort, 3, 10},
    {Liveness::kGodEvil, 1, 20},
}};
constexpr int kMostLiveness = 160;
/// The small types of the daily quests that the quest window keeps in groups of their own, such as escorts
/// and trade runs, which the day counts apart or not at all.
constexpr std::array kGroupedApart{QuestSmallType::kEscort,   QuestSmallType::kOtherEscort,
                                   QuestSmallType::kTradeRun, QuestSmallType::kCultivation,
                                   QuestSmallType::kDungeon,  QuestSmallType::kBattlefield};

/// A quest that counts as one of the day's 日常任务: a daily quest of the quest window's group of that name.
bool isOfTheDailyGroup(const TaskList& quest) {
    return quest.c1_type == QuestType::kDaily &&
           std::ranges::find(kGroupedApart, quest.c2_smallType.value) == kGroupedApart.end();
}
constexpr int kMountainBossKind = 10204;
constexpr int kCaveBossKind = 92002;
/// The field bosses of the ridge and of 赤焰谷 east of it.
constexpr int kRidge = 102;
constexpr int kFlameBossKind = 30301;
constexpr int kFlameValley = 107;
constexpr int kGodEvilCourt = 780;
/// The demon tower's row of the daily hub, which counts its runs apart from the scenes.
constexpr int kDemonTowerEntry = 998;

struct DailyState {
    /// The liveness entries done today, in the order of `kLivenessEntries`, and the day that they count for.
    std::array<int, kLivenessEntries.size()> done{};
    int livenessDay = -1;
    std::array<int, 4> boxes{}; ///< 0 too low, 1 claimed
    bool onlineClaimed = false;
    bool vipClaimed = false;
    std::vector<findExperimentMsg> missed{};
    bool missedMade = false;
};

constexpr std::array<int, 4> kBoxNeeds{30, 70, 120, 160};

/// A new day begins with nothing done and no box claimed.
DailyState& today(Role& role) {
    DailyState& state = role.state<DailyState>();
    const CalendarDay date = standin::today(role.server);
    const int day = date.year * 10'000 + date.month * 100 + date.day;
    if (state.livenessDay != day) {
        state.livenessDay = day;
        state.done = {};
        state.boxes = {};
    }
    return state;
}

int livenessOf(const DailyState& state) {
    int liveness = 0;
    for (std::size_t i = 0; i < kLivenessEntries.size(); ++i) {
        liveness += std::min(state.done[i], kLivenessEntries[i].times) * kLivenessEntries[i].points;
    }
    return std::min(liveness, kMostLiveness);
}

int rewardOfDay(int day) {
    return kDayRewards[(day - 1) % std::size(kDayRewards)];
}

/// How many of its item a day of the cycle gives: one, two from the eighth day, three on the last.
int rewardsOfDay(int day) {
    return 1 + day / 8;
}

std::vector<RewardGoodsList> loginDays(const LoginRun& state, bool recharged) {
    std::vector<RewardGoodsList> days;
    for (int day = 1; day <= kCycleDays; ++day) {
        // Only today waits; the days before were claimed on their own day.
        const bool waiting =
            day == state.loginDays && !(recharged ? state.rechargeClaimed : state.claimed)[day];
        days.push_back(
            {day,
             {{.a_id = rewardOfDay(day), .b_count = waiting ? 1 : 0, .c_defaultCount = rewardsOfDay(day)}}});
    }
    return days;
}

/// The server's day number: days since 1970, each beginning at midnight in UTC+8.
std::int64_t dayNumber(const GameServer& server) {
    constexpr std::int64_t kZoneMs = std::int64_t{8} * 3600 * 1000;
    constexpr std::int64_t kDayMs = std::int64_t{24} * 3600 * 1000;
    return (server.now() + kZoneMs) / kDayMs;
}

/// Counts today into the run of login days: the day after the last one carries the run on, a gap starts it
/// again, and a run past the cycle's last day starts a new cycle with nothing claimed.
LoginRun& loginRun(Role& role) {
    LoginRun& state = role.state<LoginRun>();
    const std::int64_t day = dayNumber(role.server);
    if (state.lastLoginDay == day) {
        return state;
    }
    const bool carriesOn = state.lastLoginDay == day - 1 && state.loginDays < kCycleDays;
    state.loginDays = carriesOn ? state.loginDays + 1 : 1;
    if (state.loginDays == 1) {
        state.claimed = {};
        state.rechargeClaimed = {};
    }
    state.lastLoginDay = day;
    return state;
}

SCMD30081 loginRewards(Role& role) {
    const LoginRun& state = loginRun(role);
    return {.a_isChargeUser = hasRecharged(role) ? 1 : 0,
            .b_loginDaysCount = state.loginDays,
            .d_notChargeUserRewards = loginDays(state, false),
            .f_chargeUserRewards = loginDays(state, true)};
}

/// The day's item, as many as the day gives, with a notice of what has come into the bag.
void claimLoginReward(Request& request, const CCMD30083& claim) {
    LoginRun& state = loginRun(request.role);
    const int day = claim.b_dayCount;
    const bool recharged = claim.a_type == CCMD30083::kRecharged;
    auto& taken = recharged ? state.rechargeClaimed : state.claimed;
    int result = 1;
    if (day < 1 || day > state.loginDays) {
        result = 6;
    } else if (recharged && !hasRecharged(request.role)) {
        result = 5;
    } else if (taken[day]) {
        result = 4;
    } else if (!giveItems(request.role, rewardOfDay(day), rewardsOfDay(day))) {
        result = 3;
    } else {
        taken[day] = true;
    }
    request.reply(SCMD30083{.a_result = result, .b_type = claim.a_type, .c_dayCount = claim.b_dayCount});
    if (result == 1) {
        request.role.push(15018,
                          SCMD15018{{{.a_typeID = rewardOfDay(day), .b_goodsLeft = rewardsOfDay(day)}}});
    }
}

SCMD38012 liveness(const DailyState& state) {
    const int value = livenessOf(state);
    SCMD38012 reply{.a_activity_value = value};
    for (const int done : state.done) {
        reply.b_activities_times.push_back({done});
    }
    for (std::size_t box = 0; box < kBoxNeeds.size(); ++box) {
        reply.c_activities_state.push_back({state.boxes[box] == 1 ? 1 : value >= kBoxNeeds[box] ? 2 : 0});
    }
    return reply;
}

void claimBox(Request& request, const CCMD38013& claim) {
    DailyState& state = today(request.role);
    const int box = claim.a_box_id;
    int result = 1;
    if (box < 1 || box > 4) {
        result = 4;
    } else if (state.boxes[box - 1] == 1) {
        result = 3;
    } else if (livenessOf(state) < kBoxNeeds[box - 1]) {
        result = 2;
    } else if (!giveItems(request.role, 31003 + box - 1)) {
        result = 5;
    } else {
        state.boxes[box - 1] = 1;
    }
    request.reply(SCMD38013{result});
}

std::vector<findExperimentMsg>& missedOf(Role& role) {
    DailyState& state = role.state<DailyState>();
    if (!state.missedMade && role.state<EarlierDays>().played) {
        state.missedMade = true;
        const int level = role.record.j_level;
        int id = 1;
        for (const auto& [name, type, times] : {std::tuple{"每日答题", 3, 1},
                                                {"副本挑战", 2, 2},
                                                {"日常任务", 1, 5},
                                                {"跑商", 5, 3},
                                                {"帮派任务", 6, 2}}) {
            // Trade runs open at the first band of their reward table; below it none was missed.
            if (type == findExperimentMsg::kTradeRun && !tradeRunReward(role.server, level, kWhiteCaravan)) {
                continue;
            }
            state.missed.push_back(
                {.a_id = id++,
                 .b_missionName = name,
                 .c_missionType = type,
                 .d_time = 0,
                 .e_num = times,
                 .f_level = level,
                 .g_experiment = type == 5 ? 0 : times * byLevelOrShare(level, level * 120, kMissedShare),
                 .h_lingli = type == 5 ? 0 : times * level * 3,
                 .i_needYB = type == 5 ? 0 : times * 2});
        }
    }
    return state.missed;
}

/// What a recovery gives back: all of an entry's experience and spirit power for its yuanbao, half for free.
/// False, and nothing given, when the role cannot pay.
bool giveBack(Role& role, bool forYuanbao, int experience, int spirit, int yuanbao) {
    if (forYuanbao && !spendGold(role, yuanbao)) {
        return false;
    }
    const int divisor = forYuanbao ? 1 : 2;
    addSpirit(role, spirit / divisor);
    grantExperience(role, experience / divisor);
    return true;
}

/// The missed trade runs are paid as runs of the trade-run table at the entry's level: for a token of the
/// colour named for each run, all of the runs of that colour; for free, half of the runs of a white caravan.
/// The result of 33007.
int recoverTradeRuns(Role& role, const findExperimentMsg& entry, const CCMD33007& order) {
    constexpr int kRecovered = 1;
    constexpr int kBadData = 4;
    constexpr int kTooFewTokens = 6;
    const int runs = entry.e_num.value;
    const bool forTokens = order.b_findType.value != CCMD33007::kFree;
    const int colour = forTokens ? order.c_shangpaiColor.value : kWhiteCaravan;
    const std::optional<TradeRunReward> reward = tradeRunReward(role.server, entry.f_level.value, colour);
    if (!reward || runs < 1) {
        return kBadData;
    }
    if (forTokens && !takeItems(role, kWhiteTradeToken + colour - kWhiteCaravan, runs)) {
        return kTooFewTokens;
    }
    const int divisor = forTokens ? 1 : 2;
    addSpirit(role, reward->spirit * runs / divisor);
    grantExperience(role, reward->experience * runs / divisor);
    return kRecovered;
}

void recoverOne(Request& request, const CCMD33007& order) {
    std::vector<findExperimentMsg>& missed = missedOf(request.role);
    const auto entry =
        std::ranges::find(missed, order.a_id.value, [](const auto& each) { return each.a_id.value; });
    int result = 1;
    if (entry == missed.end()) {
        result = 3;
    } else if (entry->c_missionType == findExperimentMsg::kTradeRun) {
        result = recoverTradeRuns(request.role, *entry, order);
    } else if (!giveBack(request.role, order.b_findType.value == CCMD33007::kForYuanbao,
                         entry->g_experiment.value, entry->h_lingli.value, entry->i_needYB.value)) {
        result = 2;
    }
    if (result == 1) {
        missed.erase(entry);
    }
    request.reply(SCMD33007{.a_result = result, .b_shangpaiColor = order.c_shangpaiColor});
}

void recoverAll(Request& request, const CCMD33008& order) {
    std::vector<findExperimentMsg>& missed = missedOf(request.role);
    const auto isRecoveredAtOnce = [](const findExperimentMsg& entry) {
        return entry.c_missionType != findExperimentMsg::kTradeRun &&
               entry.c_missionType != findExperimentMsg::kOffline;
    };
    int experience = 0;
    int spirit = 0;
    int yuanbao = 0;
    for (const findExperimentMsg& entry : missed | std::views::filter(isRecoveredAtOnce)) {
        experience += entry.g_experiment.value;
        spirit += entry.h_lingli.value;
        yuanbao += entry.i_needYB.value;
    }
    int result = 1;
    if (std::ranges::none_of(missed, isRecoveredAtOnce)) {
        result = 3;
    } else if (!giveBack(request.role, order.a_findExperimentType.value == CCMD33008::kAllForYuanbao,
                         experience, spirit, yuanbao)) {
        result = 2;
    } else {
        std::erase_if(missed, isRecoveredAtOnce);
    }
    request.reply(SCMD33008{result});
}

/// 0 while a field boss stands in its scene, else the seconds until it comes back.
int secondsUntilBack(GameServer& server, int sceneId, int monsterType) {
    const Zone& zone = server.state<World>().zone(sceneId);
    for (const auto& [time, spawn] : zone.respawns) {
        if (spawn != nullptr && spawn->monsterType == monsterType &&
            std::ranges::none_of(
                zone.mobs, [&](const auto& mob) { return mob.second.record.c_typeId == monsterType; })) {
            return static_cast<int>(std::max<std::int64_t>(time - server.now() + 999, 0) / 1000);
        }
    }
    return 0;
}

/// No role keeps hours offline here: the offline practice is paid for by the hour and turns no kept hours
/// into experience, so a list that named some would promise what nothing pays.
SCMD13020 offlineTime() {
    return {};
}

SCMD34002 announcements() {
    return {.a_affiches = {
                {0, "新服活动预告", "开服第一周每日登录，即可在日常界面的“每日奖励”中领取登录大礼包。"},
                {1, "版本更新说明", "新增日常活跃度奖励，每天活跃度达到160可领取玉宝箱。"},
                {2, "系统维护公告", "每周三上午7:00至9:00例行维护，请提前下线。"},
                {3, "新手攻略",
                 "日常界面的“前往”按钮可以自动寻路到活动地点。\n“传送”需要消耗传送石，VIP玩家免费。"},
                {4, "欢迎来到Korivan", "祝各位仙友游戏愉快！遇到问题请联系客服。"},
                {4, "活跃度玩法上线", "完成日常活动可获得活跃度，领取四档宝箱奖励。"},
            }};
}

/// The time online since the role entered the game.
int onlineSeconds(Role& role) {
    return static_cast<int>((role.server.now() - role.state<OnlineSince>().at) / 1000);
}

/// The VIP welfare's tier of a card's VIP: the month, quarter and half-year cards climb it, and the shorter
/// cards stand on its first step.
int welfareTierOf(int vipLevel) {
    constexpr int kHalfYear = 3;
    return vipLevel > kHalfYear ? 1 : std::max(vipLevel, 0);
}

/// Today's entries of every dungeon with a daily limit, and of the demon tower.
void dungeonEntries(Request& request) {
    SCMD12100 reply;
    for (const auto& [id, plan] : request.server.state<World>().plan.scenes) {
        if (plan.entriesADay > 0) {
            reply.useCopeMapList.push_back({.a_sceneId = id,
                                            .b_useNum = dungeonEntriesToday(request.role, id),
                                            .c_maxUseNum = plan.entriesADay});
        }
    }
    reply.useCopeMapList.push_back({.a_sceneId = kDemonTowerEntry,
                                    .b_useNum = dungeonEntriesToday(request.role, kDemonTowerEntry),
                                    .c_maxUseNum = 1});
    request.reply(reply);
}

/// The client drops the first two of these pushes of a run and takes the third: the list of missed experience
/// that it brings puts 找回经验's icon, the only way to its page, on the strip of a role that missed some.
void pushAfterEntry(Role& role) {
    constexpr int kTimes = 3;
    if (role.account.playing != &role) {
        return;
    }
    for (int time = 0; time < kTimes; ++time) {
        role.push(13020, offlineTime());
        role.push(30081, loginRewards(role));
        role.push(33006, SCMD33006{missedOf(role)});
    }
}

/// Who has a boss counted for the day: in the open, the killer and the teammates who fought beside it, as
/// for its kill quests; in a dungeon, the teammates in the same instance, who went through it together.
std::vector<Role*> countedFor(const MonsterKilled& kill) {
    const Zone& zone = zoneOf(kill.role);
    if (!zone.plan.isDungeon()) {
        return creditedWith(kill);
    }
    std::vector<Role*> counted{&kill.role};
    for (Role* teammate : teammatesOf(kill.role)) {
        if (teammate != nullptr && teammate->isOnline() && &zoneOf(*teammate) == &zone) {
            counted.push_back(teammate);
        }
    }
    return counted;
}

const Feature kDaily("daily", [](Handlers& handlers) {
    handlers.on(12100, dungeonEntries);
    handlers.on(30902, [](Request& request) {
        request.reply(
            SCMD30902{{{kMountainBossKind, secondsUntilBack(request.server, kRidge, kMountainBossKind)},
                       {kCaveBossKind, 3725},
                       {kFlameBossKind, secondsUntilBack(request.server, kFlameValley, kFlameBossKind)}}});
    });
    handlers.on(38012, [](Request& request) { request.reply(liveness(today(request.role))); });
    handlers.on<CCMD38013>(claimBox);
    handlers.on(34002, [](Request& request) { request.reply(announcements()); });
    handlers.on(30081, [](Request& request) { request.reply(loginRewards(request.role)); });
    handlers.on<CCMD30083>(claimLoginReward);
    handlers.on(13024, [](Request& request) {
        const DailyState& state = request.role.state<DailyState>();
        request.reply(SCMD13024{.a_day1OnLineNum = onlineSeconds(request.role),
                                .b_day1CouponsNum = kOnlineCoupons,
                                .c_day7OnLineNum = 30000,
                                .d_day7CouponsNum = 40,
                                .e_day7CanGet = 0,
                                .g_day30OnLineNum = 90000,
                                .h_day30CouponsNum = 200,
                                .i_day30CanGet = state.onlineClaimed ? 1 : 0});
    });
    handlers.on<CCMD13025>([](Request& request, const CCMD13025& claim) {
        DailyState& state = request.role.state<DailyState>();
        int result = 1;
        if (claim.dataType == 2) {
            result = 4;
        } else if (claim.dataType == 3) {
            result = 6;
        } else if (state.onlineClaimed) {
            result = 3;
        } else if (onlineSeconds(request.role) < kOnlineRewardSeconds) {
            result = 2;
        } else {
            state.onlineClaimed = true;
            request.role.record.z2_yin += kOnlineCoupons;
            sendHealthAndMoney(request.role);
        }
        request.reply(SCMD13025{result});
    });
    handlers.on(13063, [](Request& request) {
        const int level = welfareTierOf(request.role.record.zp1_vipLevel);
        request.reply(SCMD13063{.a_vip_a = level,
                                .a_vip_b = std::min(level + 1, 15),
                                .b_vip_la = level * 500 + 120,
                                .b_vip_lb = (level + 1) * 500});
    });
    handlers.on(30077, [](Request& request) {
        DailyState& state = request.role.state<DailyState>();
        if (state.vipClaimed) {
            request.reply(SCMD30077{.a_result = 2});
        } else if (!giveItems(request.role, 31201)) {
            request.reply(SCMD30077{.a_result = 3});
        } else {
            state.vipClaimed = true;
            request.reply(SCMD30077{.a_result = 1, .b_typeId = 31201, .d_remain = 0});
        }
    });
    handlers.on(15091, [](Request& request) {
        Role& role = request.role;
        request.reply(SCMD15091{.a_xinshou = static_cast<Int8>(hasUsedNewcomerCard(role) ? 1 : 0),
                                .b_shouchong = static_cast<Int8>(hasRecharged(role) ? 1 : 0),
                                .c_vip = static_cast<Int8>(role.state<DailyState>().vipClaimed ? 1 : 0)});
    });
    handlers.on(33006, [](Request& request) {
        // The offline time, which the server also sends unasked, goes with the list.
        request.role.push(13020, offlineTime());
        request.reply(SCMD33006{missedOf(request.role)});
    });
    handlers.on<CCMD33007>(recoverOne);
    handlers.on<CCMD33008>(recoverAll);
    handlers.hear<RoleEntered>([](const RoleEntered& news) {
        Role& role = news.role;
        role.state<OnlineSince>().at = role.server.now();
        role.server.after(kPushDelayMs, [&role] { pushAfterEntry(role); });
    });
    handlers.hear<MonsterKilled>([](const MonsterKilled& kill) {
        const int kind = kill.kind.record.c_typeId;
        const int entry = kind == kMountainBossKind ? Liveness::kMountainBoss
                          : kind == kCaveBossKind   ? Liveness::kCaveDungeon
                                                    : 0;
        if (entry == 0) {
            return;
        }
        for (Role* role : countedFor(kill)) {
            countLiveness(*role, entry);
        }
    });
    handlers.hear<QuestHandedIn>([](const QuestHandedIn& news) {
        if (isOfTheDailyGroup(news.plan.record)) {
            countLiveness(news.role, Liveness::kDailyQuests);
        }
    });
    handlers.hear<RoleArrived>([](const RoleArrived& news) {
        if (news.role.sceneId() == kGodEvilCourt) {
            countLiveness(news.role, Liveness::kGodEvil);
        }
    });
});

} // namespace

void countLiveness(Role& role, int entryId) {
    const auto entry = std::ranges::find(kLivenessEntries, entryId, &LivenessEntry::id);
    if (entry != kLivenessEntries.end()) {
        ++today(role).done.at(static_cast<std::size_t>(entry - kLivenessEntries.begin()));
    }
}

int livenessCount(Role& role, int entryId) {
    const auto entry = std::ranges::find(kLivenessEntries, entryId, &LivenessEntry::id);
    return entry == kLivenessEntries.end()
               ? 0
               : today(role).done.at(static_cast<std::size_t>(entry - kLivenessEntries.begin()));
}
} // namespace korivan::standin
