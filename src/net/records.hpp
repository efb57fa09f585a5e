/// The requests with which the side connections announce themselves and stay alive.
#pragma once

#include "net/Record.hpp"

namespace korivan {

/// Registers a side connection with the account's session.
struct CCMD10008 {
    Int16 a_serverID;
    int b_accid = 0;
    Int8 c_socketSN;
};
KORIVAN_RECORD(CCMD10008, a_serverID, b_accid, c_socketSN);

/// The heartbeat of a side connection.
struct CCMD10030 {
    Int8 a_socketSN;
};
KORIVAN_RECORD(CCMD10030, a_socketSN);

/// Reports a lost side connection.
struct CCMD10031 {
    Int8 a_socketSN;
};
KORIVAN_RECORD(CCMD10031, a_socketSN);

} // namespace korivan
