/// What other features of the stand-in read of the mailboxes.
#pragma once

#include "standin/features/inventory.hpp"

namespace korivan::standin {

/// How many mails wait in the mailbox of a strolling player of that name.
int mailsTo(GameServer& server, std::string_view stroller);

/// An item that lies, not yet taken, on one of the role's mails.
const ItemStack* mailedItem(Role& role, int itemId);

/// Puts a mail of the system into the role's mailbox, with an item on it if `item` names a type, and tells
/// the player if they are in the game.
void sendSystemMail(Role& role, const std::string& title, const std::string& content, ItemStack item = {});

} // namespace korivan::standin
