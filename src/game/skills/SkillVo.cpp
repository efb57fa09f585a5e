/*
 * Reads a skill with its level rows from XML and tells, for a level, what it costs and what its
 * tooltip says. Levels count from 1 in the order of the rows; level 0 means not learned and has no
 * row, so lookups there give null. Tooltips are made for the level passed in, while getMp goes by
 * the skill's own level. The text also depends on what the role has at that moment, since the
 * needs are checked while it is built.
 */
#include "game/skills/SkillVo.hpp"

#include "base/number.hpp"
#include "formats/Xml.hpp"
#include "game/role/PlayerBaseVo.hpp"
#include "game/role/ownRole.hpp"
#include "game/skills/SkillTexts.hpp"

#include <fmt/format.h>

#include <algorithm>
#include <iterator>

namespace korivan {
namespace {

/// The one skill that the shortcut bar can cast by itself.
constexpr std::string_view kAutoCastSkill = "暖慈光";

// The level comes from the caller's count and is not read from the row. The named initialisers
// must follow the order in which LevelVo declares its fields, so a new field belongs at the
// matching place.
LevelVo parseLevel(const Xml& row, int level) {
    return {
        .level = level,
        .condition = BracketValue::parse(row.childText("condition")),
        .mp_out = row.childNumber("mp_out"),
        .cd = row.childInt("cd"),
        .att_area = row.childInt("att_area"),
        .lastime = row.childInt("lastime"),
        .lastime_type = row.childText("lastime_type"),
        .level_desc = row.childText("level_desc"),
        .att = row.childText("att"),
        .hp = row.childText("hp"),
        .mp = row.childText("mp"),
        .hurt_add = row.childText("hurt_add"),
        .hurt_del = row.childText("hurt_del"),
        .crit = row.childText("crit"),
        .def_add = row.childText("def_add"),
        .def_del = row.childText("def_del"),
        .hit_add = row.childText("hit_add"),
        .hit_del = row.childText("hit_del"),
        .dodge = row.childText("dodge"),
        .speed = row.childText("speed"),
        .add_speed = row.childText("add_speed"),
        .drug = row.childNumber("drug"),
        .shield = row.childText("shield"),
        .last_def_del = BracketValue::parse(row.childText("last_def_del")).items,
        .dizzy = row.childText("dizzy"),
        .hate = row.childInt("hate"),
        .doubleChance = row.childInt("double"),
        .base_att = row.childNumber("base_att"),
        .anti = row.childInt("anti"),
        .physique = row.childInt("physique"),
    };
}

// Other kinds, recovery among them, get an empty name, which leaves the heading's second line
// blank.
std::string_view kindName(int skillType) {
    if (skillType == SkillVo::kActive) {
        return "主动技能";
    }
    return skillType == SkillVo::kAssist ? "辅助技能" : "";
}

} // namespace

Ref<SkillVo> SkillVo::parse(const Xml& item) {
    auto skill = make<SkillVo>();
    skill->id = item.childInt("id");
    skill->name = item.childText("name");
    // The file's level holds until the server's list sets another through setLevel.
    skill->level_ = item.childInt("lev");
    skill->career = item.childInt("career");
    skill->desc = item.childText("desc");
    skill->skillbook_place = item.childText("place");
    skill->skillType = item.childInt("type");
    skill->obj = item.childInt("obj");
    skill->mod = item.childInt("mod");
    skill->area = item.childInt("area");
    skill->attime = item.childInt("attime");
    skill->attarea = item.childInt("attarea");
    skill->limit = BracketValue::parse(item.childText("limit"));
    skill->limit_action = item.childInt("limit_action");
    skill->level_effect = item.childText("level_effect");
    for (const Xml& row : item["lvs"].children("lv")) {
        // The size is taken before the row is added, so the first row becomes level 1, the index
        // getLevelVo relies on.
        skill->levs.push_back(parseLevel(row, static_cast<int>(skill->levs.size()) + 1));
    }
    return skill;
}

// Level 1 is at index 0. Level 0, negative levels and those past the last row give null, so
// callers must test the result. The pointer leads into levs and is valid only while that vector is
// unchanged.
const LevelVo* SkillVo::getLevelVo(int skillLevel) const {
    return skillLevel >= 1 && skillLevel <= std::ssize(levs) ? &levs[static_cast<std::size_t>(skillLevel - 1)]
                                                             : nullptr;
}

int SkillVo::getMp() const {
    const LevelVo* const row = getLevelVo(level_);
    if (row == nullptr) {
        return 0;
    }
    // A large value is a fixed amount, a fraction is a share of the role's maximum: 0.05 of 1000
    // costs 50. The share is cut to a whole number in the same way as the percentages in the
    // tooltip.
    if (row->mp_out > 1) {
        return number::toInt(row->mp_out);
    }
    return SkillTexts::wholeShareOf(ownRole().maxMp(), row->mp_out);
}

std::string SkillVo::iconPath() const {
    return fmt::format("assets/icon/skill/{}.png", id);
}

std::string SkillVo::getTipsAt(int skillLevel, bool full) const {
    std::string tips = SkillTexts::heading(name, kindName(skillType));
    if (name == kAutoCastSkill) {
        tips += "<p align='center'><font color='#00ff00'>双击可以开启或关闭自动释放</font></p>\n";
    }
    // Must come before stateLines, which reads the first row without a test of its own.
    if (levs.empty()) {
        return tips;
    }
    // From here on a negative level counts as not learned; nextLevelLines also needs this for its
    // lookup to stay at row 1 or above.
    skillLevel = std::max(skillLevel, 0);
    tips += stateLines(skillLevel);
    if (full) {
        tips += nextLevelLines(skillLevel);
    }
    // A skill not yet learned is described by its first row. A level past the last row has no
    // description.
    if (const LevelVo* const described = getLevelVo(std::max(skillLevel, 1))) {
        tips += SkillTexts::description(described->level_desc);
    }
    return tips;
}

std::string SkillVo::getLevelTips(int skillLevel) const {
    const LevelVo* const row = getLevelVo(skillLevel);
    return row != nullptr ? SkillTexts::levelLines(*this, *row) : std::string();
}

std::string SkillVo::stateLines(int skillLevel) const {
    if (skillLevel == 0) {
        // Learning means reaching level 1, so the needs of the first row decide which text
        // appears.
        return SkillTexts::unlearned(levs.front().needs().areMet());
    }
    return SkillTexts::currentLevel(skillLevel) + getLevelTips(skillLevel) + "\n";
}

std::string SkillVo::nextLevelLines(int skillLevel) const {
    // Ends before the lookup below, which follows the pointer without testing it. With 5 rows,
    // level 4 still shows row 5, and level 5 is the highest.
    if (skillLevel >= std::ssize(levs)) {
        return SkillTexts::highestLevel();
    }
    const LevelVo& next = *getLevelVo(skillLevel + 1);
    std::string lines = SkillTexts::nextLevel(next.level, next.needs());
    // At level 0 stateLines has already said whether the skill can be learned, so the line about
    // upgrading is left out.
    if (skillLevel != 0 && next.needs().areMet()) {
        lines += "可以升级该技能\n";
    }
    return lines + getLevelTips(next.level) + "\n";
}

} // namespace korivan
