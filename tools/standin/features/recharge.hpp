// What a role has recharged. Every role of the sample world has recharged, so that the pages and rewards that
// a recharge opens can be played: the server-opening week's two recharge gifts, the login reward's second
// button and the first recharge's pack, which comes by mail.
#pragma once

#include "standin/Role.hpp"

namespace korivan::standin {

struct Recharged {
    int yuanbao = 1200;
};

inline bool hasRecharged(Role& role) {
    return role.state<Recharged>().yuanbao > 0;
}

} // namespace korivan::standin
