/// Rows of the faction battlefield's hero lists, which the ranking window also shows.
#pragma once

#include "net/Record.hpp"

#include <string>

namespace korivan {

/// A player's score in the last battlefield match; the place is the row's position.
struct SCMDSportHeroRankInfo {
    std::string a_name;
    Int8 b_realm{};  ///< camp code
    Int8 c_career{}; ///< career code
    Int8 d_level{};
    Int8 e_camp{}; ///< battlefield side 1 to 3
    Int16 f_winNum{};
    Int16 g_score{};
};
KORIVAN_RECORD(SCMDSportHeroRankInfo, a_name, b_realm, c_career, d_level, e_camp, f_winNum, g_score);

/// A player's weekly or total battlefield record.
struct SCMDTotalHeroRankInfo {
    Int16 a_rank{};
    std::string b_name;
    Int8 c_realm{};  ///< camp code
    Int8 d_career{}; ///< career code
    Int8 e_level{};
    Int16 f_winNum{};
};
KORIVAN_RECORD(SCMDTotalHeroRankInfo, a_rank, b_name, c_realm, d_career, e_level, f_winNum);

} // namespace korivan
