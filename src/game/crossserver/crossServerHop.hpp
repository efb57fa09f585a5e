/// Moves the whole session to another server: to a cross-server contest's event server, and home again.
#pragma once

#include <string>

namespace korivan {

/// Drops every connection and logs in again at the given address. Everything after the new main connection
/// opens is the ordinary road of the session, up to the scene entry that raises the game start once more.
/// It may run inside the reply handler of the very connection that it closes: the rest of that read is
/// dropped.
void hopToServer(const std::string& ip, int port);

} // namespace korivan
