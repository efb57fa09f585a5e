/*
 * Turns a pet skill's tier into its Chinese name and colour, builds the marked-up name and tooltip
 * from them, and copies the changeable state from one record to another. The tier helpers accept
 * any number and fall back to a neutral text and white.
 */
#include "game/pets/NewPetSkillVO.hpp"

#include "core/StringTool.hpp"

#include <fmt/format.h>

#include <array>

namespace korivan {
namespace {

constexpr std::array<std::string_view, 5> kLadders{"一阶", "二阶", "三阶", "四阶", "五阶"};
constexpr std::array<std::string_view, 5> kLadderColors{"#ffffff", "#00FF33", "#00FFFF", "#F8EF38",
                                                        "#8800FF"};

// Both tables are indexed by tier minus 1, so this range test guards them: tier 3 reads index 2,
// "三阶" in #00FFFF, while 0 or 6 is turned away.
bool isLadder(int ladder) {
    return ladder >= 1 && ladder <= std::ssize(kLadders);
}

} // namespace

std::string NewPetSkillVO::getSkillLadderStr(int ladder) {
    return isLadder(ladder) ? std::string(kLadders.at(static_cast<std::size_t>(ladder - 1))) : "零阶";
}

std::string NewPetSkillVO::ladderColor(int ladder) {
    return isLadder(ladder) ? std::string(kLadderColors.at(static_cast<std::size_t>(ladder - 1))) : "#ffffff";
}

std::string NewPetSkillVO::SkillName(int ladder) const {
    return fmt::format("<font color='{}'>{}{}</font>", ladderColor(ladder), getSkillLadderStr(ladder),
                       effect);
}

std::string NewPetSkillVO::getTip(const std::string& rate) const {
    const std::string color = ladderColor(skillLadder);
    // Numbered placeholders let the colour and the effect name appear twice. With rate "12.5%",
    // root value 30 and effect "力量" the last line reads 增加12.5%+30角色力量值.
    return fmt::format("<font size='14' color='{0}'>{1}{2}</font>\n"
                       "<font size='14' color='{0}'>Lv{3}</font>\n"
                       "{4}\n"
                       "<font color='#FF3300'>{5}角色{2}值</font>",
                       color, getSkillLadderStr(skillLadder), effect, level,
                       StringTool::changeTxt("技巧经验 {0}/{1}", exp, nextExp),
                       StringTool::changeTxt("增加{0}+{1}", rate, rootValue));
}

// The effect name and the per-level texts are left untouched, so a record keeps its own wording
// while it takes on another's progress.
void NewPetSkillVO::copyState(const NewPetSkillVO& other) {
    skillId = other.skillId;
    level = other.level;
    skillLadder = other.skillLadder;
    exp = other.exp;
    nextExp = other.nextExp;
    skillEffect = other.skillEffect;
    rootValue = other.rootValue;
}

} // namespace korivan
