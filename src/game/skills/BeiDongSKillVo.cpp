/*
 * Reads a skill from its table entry and composes its tooltip from a heading, the present state
 * and the next level. Parsing leaves the level and the needs at 0; they have to be set from
 * elsewhere before the tooltip can tell the role's real state.
 */
#include "game/skills/BeiDongSKillVo.hpp"

#include "base/number.hpp"
#include "base/text.hpp"
#include "formats/Xml.hpp"
#include "game/items/GoodsListManage.hpp"
#include "game/skills/SkillTexts.hpp"

#include <cmath>

namespace korivan {
namespace {

std::string_view kindName(int type) {
    if (type == BeiDongSKillVo::kPassive) {
        return "被动技能";
    }
    return type == BeiDongSKillVo::kCombat ? "战斗技能" : "";
}

} // namespace

Ref<BeiDongSKillVo> BeiDongSKillVo::parse(const Xml& item) {
    auto skill = make<BeiDongSKillVo>();
    skill->id = item.childInt("id");
    skill->type = item.childInt("type");
    skill->name = item.childText("name");
    skill->skillDes = item.childText("skillDesc");
    skill->levelDes = item.childText("levelDes");
    skill->inc = item.childNumber("inc");
    return skill;
}

std::string BeiDongSKillVo::getTips() const {
    return SkillTexts::heading(name, kindName(type)) + stateLines() + nextLevelLines();
}

std::string BeiDongSKillVo::getLevelTips(int skillLevel) const {
    // Three times 0.1 must read "0.3".
    constexpr double kPrecision = 1e6;
    // Rounds to six decimals, so a smaller step in inc would be lost. Level 7 with inc 0.15 reads
    // "1.05".
    const double value = std::round(skillLevel * inc * kPrecision) / kPrecision;
    return text::replaceFirst(levelDes, "**", number::toText(value));
}

std::string BeiDongSKillVo::stateLines() const {
    if (level > 0) {
        return SkillTexts::currentLevel(level) + SkillTexts::description(getLevelTips(level)) + "\n\n";
    }
    if (type == kPassive) {
        return SkillTexts::unlearned(needs().areMet());
    }
    if (type == kCombat) {
        // Learning a combat skill also takes its book, looked up by the skill's own id.
        return SkillTexts::unlearned(needs().areMet() && GoodsListManage::getInstance().getGoodsByType(id));
    }
    return {};
}

std::string BeiDongSKillVo::nextLevelLines() const {
    // Tested first because the needs and text below are for level + 1, which does not exist past
    // 100.
    if (level >= LEVEL_LENGTH) {
        return SkillTexts::highestLevel();
    }
    std::string lines = SkillTexts::nextLevel(level + 1, needs());
    // At level 0 stateLines already tells whether the skill can be learned, so this line is kept
    // for raising a learned one.
    if (level != 0 && needs().areMet()) {
        lines += "<font color='#00ff00'>可以升级该技能</font>\n";
    }
    return lines + SkillTexts::description(getLevelTips(level + 1)) + "\n";
}

} // namespace korivan
