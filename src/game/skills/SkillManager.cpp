/*
 * Keeps the skill tables read from XML and the state of what is learned, selected and next cast,
 * and raises an event when such state is written. Lookups by id give null for an unknown id, and
 * so for every id until the tables are parsed. Using a skill or flying also starts a cool-down in
 * GoodsCDList.
 */
#include "game/skills/SkillManager.hpp"

#include "core/GameDispatcher.hpp"
#include "formats/Xml.hpp"
#include "game/hud/ShortCutController.hpp"
#include "game/items/GoodsCDList.hpp"
#include "game/skills/SkillAction.hpp"
#include "game/skills/SkillTexts.hpp"
#include "game/skills/events.hpp"

namespace korivan {

void SkillManager::parseSkillXML(const Xml& root) {
    for (const Xml& item : root.children("item")) {
        const Ref<SkillVo> skill = SkillVo::parse(item);
        // A repeated id replaces the earlier skill. Parsing again adds to the table, whereas the
        // passive tables are cleared first.
        skillTable_[skill->id] = skill;
    }
}

void SkillManager::parseBeiDongSkill(const Xml& root) {
    // The two sections are told by their position, not by their name.
    std::vector<Xml> sections = root.children();
    // Makes positions 0 and 1 valid below, however many sections the file has.
    sections.resize(2);

    passiveTable_.clear();
    passiveSkills_.clear();
    combatSkills_.clear();
    for (const Xml& item : sections[0].children()) {
        const Ref<BeiDongSKillVo> skill = BeiDongSKillVo::parse(item);
        (skill->type == BeiDongSKillVo::kPassive ? passiveSkills_ : combatSkills_).push_back(skill);
        // The map and the lists share one object, so a level written through getBeiDongSkill shows
        // in the lists too.
        passiveTable_[skill->id] = skill;
    }
    passiveLevels_.clear();
    for (const Xml& row : sections[1].children()) {
        passiveLevels_.push_back({row.attrInt("level"), row.attrInt("coin"), row.attrInt("culture")});
    }
}

Ref<SkillVo> SkillManager::getSkill(int id) const {
    const auto found = skillTable_.find(id);
    return found == skillTable_.end() ? nullptr : found->second;
}

Ref<BeiDongSKillVo> SkillManager::getBeiDongSkill(int id) const {
    const auto found = passiveTable_.find(id);
    return found == passiveTable_.end() ? nullptr : found->second;
}

std::string SkillManager::actionTip(int id) {
    return SkillTexts::actionTip(id);
}

void SkillManager::setCurrentList(std::vector<LearnedSkill> skills) {
    currentList_ = std::move(skills);
    dispatchEvent(CHANGESKILLLIST);
}

void SkillManager::setSelectId(int id) {
    selectId_ = id;
    dispatchEvent(CHANGESKILLSELECT);
}

void SkillManager::setCurrentSkillId(int id) {
    currentSkillId_ = id;
    dispatchEvent(CHANGESKILL);
}

void SkillManager::reset(int id) {
    const Ref<SkillVo> skill = getSkill(id);
    const LevelVo* const row = skill ? skill->getLevelVo(skill->level()) : nullptr;
    // The row's cool-down is already in milliseconds. A skill at level 0 has no row and starts
    // none, but the choice still falls back to the normal attack.
    if (row != nullptr && row->cd != 0) {
        GoodsCDList::getInstance().pushSkillCD(GoodsCDList::kSkill, id, row->cd);
    }
    setCurrentSkillId(0);
}

void SkillManager::setFlySkill(const FlySkill& skill) {
    flySkill_ = skill;
    ShortCutController::updateTip();
    GameDispatcher::getInstance().dispatchEvent(EventName::FLY_SKILL_CHANGE);
}

void SkillManager::resetFlyCd() {
    constexpr int kMillisecondsPerSecond = 1000;
    // Without the skill, at level 0, nothing cools down. Here the time is in seconds, so 10
    // becomes 10000.
    if (flySkill_.level != 0) {
        GoodsCDList::getInstance().pushSkillCD(GoodsCDList::kSkill, SkillAction::kLightFoot,
                                               flySkill_.cd * kMillisecondsPerSecond);
    }
}

} // namespace korivan
