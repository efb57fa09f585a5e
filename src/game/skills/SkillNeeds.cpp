/*
 * Compares a skill's needs with the own role's values at the moment of the call; having exactly
 * the needed amount is enough, so nothing is lacking then.
 */
#include "game/skills/SkillNeeds.hpp"

#include "game/role/PlayerBaseVo.hpp"
#include "game/role/PlayerInfoVo.hpp"
#include "game/role/RoleManager.hpp"
#include "game/role/ownRole.hpp"

namespace korivan {

bool SkillNeeds::lacksLevel() const {
    return ownRole().lev() < level;
}

bool SkillNeeds::lacksCoin() const {
    return RoleManager::getInstance().roleInfo->allcopper() < coin;
}

bool SkillNeeds::lacksCulture() const {
    return RoleManager::getInstance().roleInfo->xiuwei() < culture;
}

} // namespace korivan
