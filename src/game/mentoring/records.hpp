/// The wire records of mentoring (module 27).
#pragma once

#include "net/Record.hpp"

namespace korivan {

/// The result of accepting an application.
struct SCMD27001 {
    Int8 a_result{};
};
KORIVAN_RECORD(SCMD27001, a_result);

/// The outcome of an answered invitation.
struct SCMD27003 {
    Int8 a_type{}; ///< 1 goes to the invited player, 2 to the inviting master
    Int8 b_acceptResult{};
    Int32 c_acceptId{}; ///< the master
    std::string d_acceptName{};
    Int8 e_sendResult{};
    Int32 f_sendId{}; ///< the invited player
    std::string g_sendName{};
};
KORIVAN_RECORD(SCMD27003, a_type, b_acceptResult, c_acceptId, d_acceptName, e_sendResult, f_sendId,
               g_sendName);

} // namespace korivan
