/*
 * Builds the markup of skill tooltips from a skill's level row, the needs the role does not meet
 * and fixed texts for actions. SkillVo joins the larger pieces, while levelLines puts white cost
 * lines before yellow effect lines. The effects are gathered in one EffectLines, so the order of
 * the calls is the order on the screen. Many table values stay text up to here, because a written
 * decimal point decides whether they are shown as a percentage.
 */
#include "game/skills/SkillTexts.hpp"

#include "base/number.hpp"
#include "game/skills/SkillAction.hpp"
#include "game/skills/SkillVo.hpp"

#include <fmt/format.h>

#include <cmath>

namespace korivan::SkillTexts {
namespace {

constexpr int kMillisecondsPerSecond = 1000;

std::string line(std::string_view colour, std::string_view words) {
    return fmt::format("<font color='{}'>{}</font>\n", colour, words);
}

// Takes a share of 1, so 0.25 gives 25%; fractions of a percent are dropped.
std::string percent(double share) {
    return fmt::format("{}%", wholeShareOf(100, share));
}

// Divides as a real number, so 1500 is one and a half seconds and not 1.
std::string seconds(int milliseconds) {
    return number::toText(static_cast<double>(milliseconds) / kMillisecondsPerSecond);
}

/// What a factor takes away: 0.75 is 25 %.
std::string cutOf(std::string_view factor) {
    // A whole difference is shown as a plain number and not as a percentage: a factor of 1 gives
    // 0, and 0.75 gives 25%.
    const double cut = 1 - number::parse(factor);
    return cut == std::trunc(cut) ? number::toText(cut) : percent(cut);
}

std::string costLines(const LevelVo& row) {
    constexpr std::string_view kWhite = "#ffffff";
    std::string lines;
    // A cost below 1 is a share of the role's maximum: 0.05 is shown as 5% of it, while 30 is
    // shown as the amount 30. A skill without a cost gets no line, unlike the cool-down, duration
    // and distance, which are shown even at 0.
    if (row.mp_out != 0) {
        const std::string cost =
            row.mp_out >= 1 ? number::toText(row.mp_out) : "最大内力的" + percent(row.mp_out);
        lines += line(kWhite, "耗费内力：" + cost);
    }
    lines += line(kWhite, fmt::format("冷却时间：{}秒", seconds(row.cd)));
    lines += line(kWhite, fmt::format("持续时间：{}秒", seconds(row.lastime)));
    lines += line(kWhite, fmt::format("施放距离：{}", row.att_area));
    return lines;
}

/// Collects the yellow lines. An effect whose value is 0, or that has no label, gets none.
class EffectLines {
public:
    void add(std::string_view words) { lines_ += line("#ffff00", words); }

    void addValue(std::string_view label, std::string_view value) {
        // The label is tested because healthLabel returns an empty one for skills that should show
        // no health line.
        if (!label.empty() && number::parse(value) != 0) {
            add(fmt::format("{}{}", label, changeNum(value)));
        }
    }

    void addCut(std::string_view label, std::string_view factor) {
        // A factor of 0 stands for no effect. Without this test cutOf would make a cut of 1 out of
        // it.
        if (number::parse(factor) != 0) {
            add(fmt::format("{}{}", label, cutOf(factor)));
        }
    }

    void addAmount(std::string_view label, int amount, std::string_view unit = {}) {
        if (amount != 0) {
            add(fmt::format("{}{}{}", label, amount, unit));
        }
    }

    const std::string& text() const { return lines_; }

private:
    std::string lines_;
};

// More than one hit decides the label before the kind of skill does.
std::string_view attackLabel(const SkillVo& skill) {
    if (skill.attime > 1) {
        return "每一次附加攻击力：";
    }
    if (skill.skillType == SkillVo::kActive) {
        return "附加攻击力：";
    }
    return skill.skillType == SkillVo::kAssist ? "增加攻击：" : "增加攻击力：";
}

// Kinds that match none of the cases get an empty label, and addValue then leaves the line out
// even if the row has a value.
std::string_view healthLabel(const SkillVo& skill) {
    if (skill.skillType == SkillVo::kAssist) {
        return "增加气血：";
    }
    if (skill.skillType == SkillVo::kRecovery && skill.obj == SkillVo::kOnSelf) {
        return "回复气血：";
    }
    return skill.skillType == SkillVo::kRecovery && skill.obj == SkillVo::kOnFriend ? "回复目标气血：" : "";
}

void addAttributeEffects(EffectLines& effects, const SkillVo& skill, const LevelVo& row) {
    const bool isActive = skill.skillType == SkillVo::kActive;
    effects.addValue(attackLabel(skill), row.att);
    effects.addValue(healthLabel(skill), row.hp);
    effects.addValue("增加内力：", row.mp);
    effects.addValue("附加伤害：", row.hurt_add);
    effects.addCut("减少自身伤害：", row.hurt_del);
    effects.addValue(isActive ? "附加额外暴击点：" : "增加暴击：", row.crit);
    // The same field is read in two ways. For a single-target skill it is a factor on the role's
    // own defence, so 0.75 shows a loss of 25%; for the others it is a gain, and 0.75 shows 75%.
    if (skill.mod == SkillVo::kSingleTarget) {
        effects.addCut("降低自身防御：", row.def_add);
    } else {
        effects.addValue("增加防御力：", row.def_add);
    }
    effects.addValue("降低目标防御：", row.def_del);
    effects.addValue(isActive ? "附加额外命中：" : "增加命中：", row.hit_add);
    effects.addValue("减少目标命中：", row.hit_del);
    effects.addValue("增加闪避：", row.dodge);
    effects.addValue(skill.mod == SkillVo::kArea ? "降低范围内目标移动速度：" : "降低目标移动速度：",
                     row.speed);
    effects.addValue("增加自身移动速度：", row.add_speed);
}

void addLastingEffects(EffectLines& effects, const LevelVo& row) {
    if (row.drug != 0) {
        effects.add(fmt::format("使目标中毒，每秒造成{}的伤害，持续{}秒", number::toText(row.drug),
                                seconds(row.lastime)));
    }
    effects.addValue("抵消伤害：", row.shield);
    const std::vector<std::string>& cut = row.last_def_del;
    // The first item is the chance in percent and the second the factor left of the defence: 30
    // and 0.75 read as a 30% chance of a 25% cut. The size is checked before the second item is
    // read.
    if (!cut.empty() && number::parse(cut[0]) != 0) {
        effects.add(
            fmt::format("{}%概率降低目标防御：{}", changeNum(cut[0]), cutOf(cut.size() > 1 ? cut[1] : "")));
    }
}

void addFightEffects(EffectLines& effects, const SkillVo& skill, const LevelVo& row) {
    // The range line is for area skills alone, worded by whether they attack or heal; an assisting
    // area skill gets none.
    if (skill.mod == SkillVo::kArea && skill.skillType == SkillVo::kActive) {
        effects.add(fmt::format("攻击范围：{}", skill.area));
    } else if (skill.mod == SkillVo::kArea && skill.skillType == SkillVo::kRecovery) {
        effects.add(fmt::format("作用范围：{}", skill.area));
    }
    effects.addAmount("增加仇恨：", row.hate);
    // The value only switches the line on. The length comes from the row's duration, cut to whole
    // seconds.
    if (number::parse(row.dizzy) != 0) {
        effects.add(fmt::format("眩晕：{}秒", row.lastime / kMillisecondsPerSecond));
    }
    effects.addAmount("暴击概率：", row.doubleChance, "%");
    if (row.base_att != 0) {
        effects.add("基础伤害增加：" + percent(row.base_att));
    }
    effects.addAmount("所有抗性增加：", row.anti);
    effects.addAmount("体质增加：", row.physique);
}

std::string ownActionTip(std::string_view name, std::string_view words) {
    return fmt::format("<font color='#669900' ><b>{}</b></font><br>类型：主动<br>对象：自己<br>{}<br>", name,
                       words);
}

} // namespace

int wholeShareOf(int total, double share) {
    constexpr double kPrecision = 1e6;
    // Rounding to six decimals comes before the fraction is cut off. 100 times 0.29 is just under
    // 29 as a double and would be cut to 28; rounded first, it stays 29. A real fraction is still
    // dropped: 0.295 also gives 29.
    return number::toInt(std::round(total * share * kPrecision) / kPrecision);
}

std::string changeNum(std::string_view value) {
    // The written point decides, not the value: 1.0 becomes 100%, while 1 stays 1.
    return value.find('.') == std::string_view::npos ? std::string(value) : percent(number::parse(value));
}

std::string heading(std::string_view name, std::string_view kind) {
    return fmt::format("<p align='center'><font color='#ff9900' size='14'>{}</font></p>\n"
                       "<font color='#ffff00'>{}</font>\n\n",
                       name, kind);
}

std::string unlearned(bool canLearn) {
    return canLearn ? "可以学习该技能\n\n" : "<font color='#ff0000'>尚未学习该技能</font>\n\n";
}

std::string currentLevel(int level) {
    return fmt::format("当前等级:{}\n", level);
}

// Needs are compared with the role's present state, so the text must be built anew after that
// changes. With all needs met only the first line remains.
std::string nextLevel(int level, const SkillNeeds& needs) {
    constexpr std::string_view kRed = "#ff0000";
    std::string lines = fmt::format("下一等级：{}\n", level);
    if (needs.lacksLevel()) {
        lines += line(kRed, fmt::format("需要等级:{}", needs.level));
    }
    if (needs.lacksCulture()) {
        lines += line(kRed, fmt::format("需要修为:{}", needs.culture));
    }
    if (needs.lacksCoin()) {
        lines += line(kRed, fmt::format("需要铜币:{}", needs.coin));
    }
    return lines;
}

std::string highestLevel() {
    return "已是最高等级\n\n";
}

std::string description(std::string_view words) {
    return fmt::format("<font color='#97CBFF'>{}</font>", words);
}

std::string levelLines(const SkillVo& skill, const LevelVo& row) {
    EffectLines effects;
    addAttributeEffects(effects, skill, row);
    addLastingEffects(effects, row);
    addFightEffects(effects, skill, row);
    // The effects are gathered first but joined after the costs.
    return costLines(row) + effects.text();
}

std::string actionTip(int id) {
    switch (id) {
    case SkillAction::kSit: return ownActionTip("打坐", "进入打坐回血状态,可以每秒恢复2%气血和法力。");
    case SkillAction::kCultivateWeapon:
        return ownActionTip(
            "修炼", "打开武器修炼界面，放入武器，点击提升等级可以把天地灵气注入武器灵魂中，让武器得以升级。");
    case SkillAction::kFuseWeapon:
        return ownActionTip("熔合", "打开武器熔合界面，点击熔合可以把原武器的灵力注入目标武器中。");
    // This action and the mount write their own markup, because ownActionTip's fixed lines for
    // kind and target do not fit them.
    case SkillAction::kLightFoot:
        return "<font color='#8800FF'>轻功<br></font>在空地处划屏幕可快捷释放轻功\n按住可拖到快捷键使用<br>";
    case SkillAction::kRide:
        return "<font color='#669900' ><b>骑乘</b></font><br>对象：出战坐骑<br>"
               "骑乘当前出战坐骑。<br>按住可以拖到快捷栏使用<br>";
    case SkillAction::kOtherSpouseTeleport:
    case SkillAction::kSpouseTeleport: return ownActionTip("咫尺天涯", "瞬间传送到爱侣身边");
    default: return {};
    }
}

} // namespace korivan::SkillTexts
