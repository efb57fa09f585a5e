/// The short way to the own role's record.
#pragma once

#include "game/role/PlayerBaseVo.hpp"

namespace korivan {

PlayerBaseVo& ownRole();

} // namespace korivan
