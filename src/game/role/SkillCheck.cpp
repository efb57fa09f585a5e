/*
 * Walks the own role's skill list and acts on the skills whose next level is affordable. A skill
 * at level 0 with its book in the bag is announced and selected, while a learned one near the head
 * of the list gets an upgrade request. lastUpgrades_ carries over between runs, so repeated checks
 * do not repeat a request.
 */
#include "game/role/SkillCheck.hpp"

#include "game/items/GoodsListManage.hpp"
#include "game/role/ownRole.hpp"
#include "game/shell/tray/NotificationsManager.hpp"
#include "game/skills/SkillController.hpp"

namespace korivan {

namespace {

/// Up to this level the novice guide, not the tray, points out new skills.
constexpr int kLastGuidedLevel = 20;

bool canAffordNextLevel(const LearnedSkill& skill) {
    const Ref<SkillVo> definition = SkillManager::getInstance().getSkill(skill.id);
    // An unknown skill and one without a further level both give null here, which counts as not
    // affordable.
    const LevelVo* const next = definition ? definition->getLevelVo(skill.level + 1) : nullptr;
    return next != nullptr && next->needs().areMet();
}

void announceLearnable(int skillId) {
    // At level 20 the skill is only selected; from level 21 the notification goes out too.
    if (ownRole().lev() > kLastGuidedLevel) {
        SkillController::notifyLearnable();
    }
    SkillManager::getInstance().setSelectId(skillId);
}

} // namespace

void SkillCheck::run() {
    // The loop walks a local list, so a request made inside it cannot disturb the iteration.
    const std::vector<LearnedSkill> skills = SkillManager::getInstance().currentList();
    bool foundLearnable = false;
    for (std::size_t position = 0; position < skills.size(); ++position) {
        const LearnedSkill& skill = skills[position];
        if (!canAffordNextLevel(skill)) {
            continue;
        }
        if (skill.level > 0) {
            upgradeOnce(position, skill);
        } else if (GoodsListManage::getInstance().getGoodsByType(skill.id)) {
            announceLearnable(skill.id);
            foundLearnable = true;
        }
    }
    // Upgrades do not count as learnable, so a run that only upgrades still clears the notice.
    if (NotificationsManager* const tray = NotificationsManager::existing();
        tray != nullptr && !foundLearnable) {
        tray->removeSkillNotify();
    }
}

void SkillCheck::upgradeOnce(std::size_t position, const LearnedSkill& skill) {
    if (position >= kAutoUpgraded) {
        return;
    }
    std::optional<LearnedSkill>& last = lastUpgrades_[position];
    // After a request at level 3, further runs at level 3 stop here; once the same skill is at
    // level 4, it may be requested again.
    if (last && (last->id != skill.id || last->level >= skill.level)) {
        return;
    }
    SkillManager::getInstance().setSelectId(skill.id);
    SkillController::getInstance().upgradeByItself();
    last = skill;
}

} // namespace korivan
