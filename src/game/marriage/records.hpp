/// The wire records of marriage (module 48).
#pragma once

#include "net/Record.hpp"

namespace korivan {

/// Goes to the spouse under attack: free for a VIP within the day's allowance (`kVip`), or for 5000 copper.
/// Its results come as the guild's reply 40084.
struct CCMD48023 {
    Int8 a_type{};
    Int32 b_sceneId{};
    Int32 c_x{};
    Int32 d_y{};

    static constexpr int kVip = 1;
    static constexpr int kPaid = 2;
};
KORIVAN_RECORD(CCMD48023, a_type, b_sceneId, c_x, d_y);

} // namespace korivan
