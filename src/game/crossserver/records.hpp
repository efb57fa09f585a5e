/// Records of the cross-server contests: the replies that move the session between the home and the event
/// servers. The league's and the championship's own records are in their headers.
#pragma once

#include "game/crossserver/championshipRecords.hpp"
#include "game/crossserver/leagueRecords.hpp"
#include "net/Record.hpp"

#include <string>

namespace korivan {

/// The league's entry, asked without a record: with result 1, where the event server is.
struct SCMD45008 {
    static constexpr int kAccepted = 1;
    /// 1 accepted, 2 not qualified, 3 sign-up not confirmed, 4 not open now, 5 on a trade run or escort,
    /// 6 in a dungeon-type map.
    Int16 a_result{};
    std::string b_ip;
    Int32 c_port{};
};
KORIVAN_RECORD(SCMD45008, a_result, b_ip, c_port);

/// The way home from either contest, asked without a record.
struct SCMD45022 {
    std::string a_ip;
    Int32 b_port{};
};
KORIVAN_RECORD(SCMD45022, a_ip, b_port);

} // namespace korivan
