#include "standin/features/role.hpp"

#include "base/number.hpp"
#include "game/role/FightValueModel.hpp"
#include "standin/Handlers.hpp"
#include "standin/features/hud.hpp"

#include <algorithm>
#include <cmath>
#include <iterator>
#include <utility>

namespace korivan::standin {
namespace {

constexpr int kHighestLevel = 99;
/// Up to level 40 a level takes this much for each level; the opening story is paced by it.
constexpr int kExperienceStep = 100;
constexpr int kLastShallowLevel = 40;

/// From there the experience that a level takes, at some of the levels; the levels between grow evenly from
/// one to the next. A green trade run of the level's band, the largest of the daily rewards, is then worth a
/// few levels at 45, two at 50, half of one at 55 and a fifth to a third of one from 60 on.
struct CurvePoint {
    int level;
    double experience;
};
constexpr CurvePoint kSteepCurve[] = {{40, 4'000},     {41, 8'000},     {45, 40'000},    {50, 200'000},
                                      {55, 1'000'000}, {60, 2'000'000}, {65, 2'600'000}, {70, 3'100'000},
                                      {80, 4'000'000}, {90, 5'000'000}, {99, 6'000'000}};
constexpr int kHealthALevel = 60;
constexpr int kManaALevel = 20;
constexpr int kAttackALevel = 8;
constexpr int kFightValueALevel = 45;

// Keys of reply 13018.
constexpr int kCultivationScore = 4;
constexpr int kSpiritScore = 5;

/// The first record of a session is the one that the client enters the world with.
struct RecordRequests {
    bool isFirst = true;
};

void answerRecordRequest(Request& request) {
    const bool isFirst = std::exchange(request.role.state<RecordRequests>().isFirst, false);
    sendRecord(request.role, isFirst ? RoleRecordCause::kLogin : RoleRecordCause::kFirstRefresh);
}

void raiseLevel(Role& role) {
    SCMD13001& record = role.record;
    record.k_exp -= record.l_exp_lim;
    growOneLevel(record);
    role.push(13003, SCMD13003{.a_hp = record.e_hp,
                               .b_mp = record.g_mp,
                               .c_lev = record.j_level,
                               .d_exp = record.k_exp,
                               .e_exp_lim = record.l_exp_lim,
                               .f_spirit = number::parseInt(record.z5_lingli)});
    role.server.announce(RoleLevelled{role});
}

const Feature kRole("role", [](Handlers& handlers) {
    handlers.on(13001, answerRecordRequest);
    handlers.hear<RoleEntered>([](const RoleEntered& entered) { entered.role.state<RecordRequests>() = {}; });
});

} // namespace

void sendRecord(const Role& role, int cause) {
    SCMD13001 record = role.record;
    record.zo1_cause = cause;
    role.push(13001, record);
}

void sendHealthAndMoney(const Role& role) {
    const SCMD13001& record = role.record;
    role.push(13011, SCMD13011{record.e_hp, record.f_hp_lim, record.g_mp, record.h_mp_lim, record.z1_jin,
                               record.z2_yin, record.z3_tong, record.z3a_lockCopper});
}

void grantExperience(Role& role, int amount) {
    SCMD13001& record = role.record;
    const int oldLevel = record.j_level;
    record.k_exp += amount;
    while (record.k_exp >= record.l_exp_lim && record.j_level < kHighestLevel) {
        raiseLevel(role);
    }
    // At the highest level the bar fills and stays full.
    if (record.j_level >= kHighestLevel) {
        record.k_exp = std::min(record.k_exp, record.l_exp_lim);
    }
    role.push(13002, SCMD13002{.a_exp = record.k_exp, .b_spirit = record.z5_lingli});
    if (record.j_level != oldLevel) {
        // Only the full record carries the new attack and fight value.
        sendRecord(role);
    }
}

bool spendCopper(Role& role, int amount) {
    SCMD13001& record = role.record;
    const int bound = std::min(amount, record.z3a_lockCopper);
    if (amount < 0 || amount - bound > record.z3_tong) {
        return false;
    }
    record.z3a_lockCopper -= bound;
    record.z3_tong -= amount - bound;
    sendHealthAndMoney(role);
    return true;
}

bool spendFreeCopper(Role& role, int amount) {
    if (amount < 0 || amount > role.record.z3_tong) {
        return false;
    }
    role.record.z3_tong -= amount;
    sendHealthAndMoney(role);
    return true;
}

bool spendGold(Role& role, int amount) {
    if (amount < 0 || amount > role.record.z1_jin) {
        return false;
    }
    role.record.z1_jin -= amount;
    sendHealthAndMoney(role);
    return true;
}

int spiritOf(const Role& role) {
    return number::parseInt(role.record.z5_lingli);
}

int withSpiritCharm(Role& role, int spirit) {
    constexpr std::pair<int, int> kCharms[] = {{23305, 150}, {23303, 120}, {23300, 110}};
    for (const auto& [charm, percent] : kCharms) {
        if (hasGoodsBuff(role, charm)) {
            return spirit * percent / 100;
        }
    }
    return spirit;
}

void addSpirit(Role& role, int amount) {
    role.record.z5_lingli = std::to_string(spiritOf(role) + amount);
    role.push(13018, SCMD13018{.a_list = {{kSpiritScore, spiritOf(role)}}});
}

void addCultivation(Role& role, int amount) {
    role.record.zh_xiuwei += amount;
    role.push(13018, SCMD13018{.a_list = {{kCultivationScore, role.record.zh_xiuwei}}});
}

int experienceOfLevel(int level) {
    if (level <= kLastShallowLevel) {
        return kExperienceStep * std::max(level, 1);
    }
    level = std::min(level, kHighestLevel);
    const auto above =
        std::ranges::find_if(kSteepCurve, [level](const CurvePoint& point) { return point.level >= level; });
    const CurvePoint& below = *std::prev(above);
    const double part = static_cast<double>(level - below.level) / (above->level - below.level);
    const double experience = below.experience * std::pow(above->experience / below.experience, part);
    // In whole hundreds, as the table's own figures are.
    return static_cast<int>(std::lround(experience / 100) * 100);
}

int byLevelOrShare(int level, int amount, double share) {
    if (level <= kLastShallowLevel) {
        return amount;
    }
    return std::max(amount, static_cast<int>(std::lround(share * experienceOfLevel(level))));
}

void growOneLevel(SCMD13001& record) {
    record.j_level += 1;
    record.l_exp_lim = experienceOfLevel(record.j_level);
    record.e_hp = record.f_hp_lim += kHealthALevel;
    record.g_mp = record.h_mp_lim += kManaALevel;
    record.o0_maxAttack += kAttackALevel;
    record.o1_minAttack += kAttackALevel;
    addFightValue(record, FightValueModel::figureFightValue, kFightValueALevel);
}

void addFightValue(SCMD13001& record, int category, int amount) {
    auto& values = record.zz1_fightingValueArr;
    auto value =
        std::ranges::find_if(values, [category](const auto& entry) { return entry.a_type == category; });
    if (value == values.end()) {
        value = values.insert(value, {.a_type = category});
    }
    value->b_value += amount;
}

} // namespace korivan::standin
