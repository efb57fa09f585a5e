/// One level of an active skill.
#pragma once

#include "game/skills/BracketSyntax.hpp"
#include "game/skills/SkillNeeds.hpp"

#include <string>
#include <vector>

namespace korivan {

/// The effects that are texts stand as the table wrote them, because a value with a decimal point
/// is a share and one without is an amount.
struct LevelVo {
    int level = 0;
    /// The keys are "lv", "coin" and "culture".
    BracketValue condition;
    /// Above 1 an amount, otherwise a share of the role's maximum.
    double mp_out = 0;
    /// The cool-down in milliseconds.
    int cd = 0;
    /// The cast distance in tiles; 0 is the role's normal range.
    int att_area = 0;
    /// How long the effect lasts, in milliseconds, and the kind of state that shows meanwhile.
    int lastime = 0;
    std::string lastime_type;
    std::string level_desc;

    std::string att;
    std::string hp;
    std::string mp;
    std::string hurt_add;
    /// A factor on the damage taken.
    std::string hurt_del;
    std::string crit;
    /// For a single-target skill, a factor on the own defence.
    std::string def_add;
    std::string def_del;
    std::string hit_add;
    std::string hit_del;
    std::string dodge;
    /// Slows the target.
    std::string speed;
    std::string add_speed;
    /// Poison damage a second.
    double drug = 0;
    std::string shield;
    /// A lasting cut of the target's defence: its probability, then its factor.
    std::vector<std::string> last_def_del;
    std::string dizzy;
    int hate = 0;
    /// The table's `double`: the critical chance in percent.
    int doubleChance = 0;
    /// The damage factor; 1.57 is 157 %.
    double base_att = 0;
    int anti = 0;
    int physique = 0;

    SkillNeeds needs() const { return {condition["lv"], condition["coin"], condition["culture"]}; }
};

} // namespace korivan
