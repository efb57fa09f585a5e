/*
 * Turns one guild skill record from the server into what the skills page shows. The record's id
 * picks a row of the effects table, which gives the wording, the gain per level and the top level.
 * `of` joins these with the record's own level and costs.
 */
#include "game/guild/GuildSkillInfoData.hpp"

#include "core/StringTool.hpp"
#include "game/guild/records.hpp"

#include <algorithm>

namespace korivan {
namespace {

/// Each level adds `step` to what the skill gives.
struct Effect {
    int id;
    std::string_view words;
    int step;
    int top;
};

constexpr Effect kEffects[] = {
    {10, "帮派仓库开放{0}格", 25, 5},    {11, "帮派人数上限增加{0}人", 5, 10},
    {12, "帮众每日福利增加{0}%", 5, 10}, {13, "帮众生命上限增加{0}点", 100, 10},
    {14, "帮众攻击增加{0}点", 20, 10},   {15, "帮众防御增加{0}点", 20, 10},
    {16, "帮众命中增加{0}点", 10, 10},   {17, "帮众闪避增加{0}点", 10, 10},
    {18, "帮众暴击增加{0}点", 10, 10},   {19, "帮众韧性增加{0}点", 10, 10},
};

const Effect* effectOf(int id) {
    const auto effect = std::ranges::find(kEffects, id, &Effect::id);
    return effect == std::end(kEffects) ? nullptr : &*effect;
}

// The gain is linear: skill 11 at level 3 gives 5 * 3 = 15. The product is taken in `long long`,
// so a very high level cannot overflow it.
std::string describe(const Effect* effect, long long level) {
    if (!effect || level <= 0) {
        return "尚未学习";
    }
    return StringTool::changeTxt(effect->words, static_cast<long long>(effect->step) * level);
}

} // namespace

// An unknown id gives 0, so `of` marks such a skill as complete at level 0 or above.
int GuildSkillInfoData::topLevel(int id) {
    const Effect* effect = effectOf(id);
    return effect ? effect->top : 0;
}

GuildSkillInfoData GuildSkillInfoData::of(const SCMDSkillInfo& skill) {
    const Effect* effect = effectOf(skill.a_id);
    const int level = skill.c_level;
    return {.id = skill.a_id,
            .name = skill.b_name,
            .lv = level,
            .nextLv = level < topLevel(skill.a_id) ? level + 1 : level,
            .money = skill.e_requestMoney,
            .guildLv = skill.d_requestLevel,
            .point = skill.f_point,
            .desc = describe(effect, level),
            .nextLvDesc = describe(effect, static_cast<long long>(level) + 1),
            .isMax = level >= topLevel(skill.a_id)};
}

} // namespace korivan
