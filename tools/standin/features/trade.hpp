/// What other features need to know of a trade under way.
#pragma once

#include "standin/features/inventory.hpp"

namespace korivan::standin {

/// The item that the role's trading partner offers under that id, as it was offered; null outside a trade or
/// for an item that is not in the partner's offer.
const ItemStack* offeredTo(Role& role, int itemId);

} // namespace korivan::standin
