/// What the workshop's features of the stand-in share.
#pragma once

#include "standin/features/inventory.hpp"

namespace korivan::standin {

/// Equipment that the role carries or wears; null for anything else.
ItemStack* ownPiece(Role& role, int id);

} // namespace korivan::standin
