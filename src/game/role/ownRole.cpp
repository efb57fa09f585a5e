/*
 * Gives direct access to the record that RoleManager holds, not a copy.
 */
#include "game/role/ownRole.hpp"

#include "game/role/RoleManager.hpp"

namespace korivan {

PlayerBaseVo& ownRole() {
    return *RoleManager::getInstance().roleBaseInfo;
}

} // namespace korivan
