/// What other features of the stand-in read of the mailboxes.
#pragma once

#include "standin/features/inventory.hpp"

namespace korivan::standin {

/// An item that lies, not yet taken, on one of the role's mails.
const ItemStack* mailedItem(Role& role, int itemId);

} // namespace korivan::standin
