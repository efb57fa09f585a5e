/// Sending a request from code that has no socket at hand.
#pragma once

#include "net/Record.hpp"

namespace korivan {

/// Gives a request to the socket facade, which picks its connection by command number.
void send(int command, RecordView record = {});

} // namespace korivan
