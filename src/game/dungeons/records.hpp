/// The wire records of the dungeons.
#pragma once

#include "net/Record.hpp"

#include <string>
#include <vector>

namespace korivan {

/// The stage of the story dungeon: 1 to 3, or 4 when all monsters are cleared.
struct SCMD31010 {
    Int8 a_result{};
};
KORIVAN_RECORD(SCMD31010, a_result);

/// Asks for a role's standing in the solo dungeon.
struct CCMD35010 {
    Int32 a_id{};
};
KORIVAN_RECORD(CCMD35010, a_id);

// The layered dungeons.

/// The layer the player is on and what it has brought so far.
struct SCMD35000 {
    Int8 a_result{}; ///< The layer's number, not a result code.
    Int16 b_honor{};
    Int32 c_exp{};
    Int32 d_sprite{};
};
KORIVAN_RECORD(SCMD35000, a_result, b_honor, c_exp, d_sprite);

/// Leaving the dungeon: 1 done, 2 the server is busy.
struct SCMD35001 {
    Int8 a_result{};
};
KORIVAN_RECORD(SCMD35001, a_result);

/// A layer's previous best player, shown as a statue.
struct SCMDLordInfo {
    Int16 a_level{};
    Int8 b_realmId{}; ///< 1 人, 2 仙, 3 妖, 100 none yet.
    Int8 c_classes{}; ///< 0 keeps the placeholder figure.
    Int8 d_sex{};
    Int8 e_glowType{}; ///< By its tens digit.
    std::string f_name;
    std::string g_guild;
};
KORIVAN_RECORD(SCMDLordInfo, a_level, b_realmId, c_classes, d_sex, e_glowType, f_name, g_guild);

/// In the order of the layer's statue spots.
struct SCMD35002 {
    std::vector<SCMDLordInfo> a_records;
};
KORIVAN_RECORD(SCMD35002, a_records);

/// The paid jump: the target scene's id minus 1000.
struct CCMD35003 {
    Int16 a_target{};
};
KORIVAN_RECORD(CCMD35003, a_target);

/// 0 cannot jump there, 1 too few ingots, 2 done, 3 no jumps left; `b_less` is the balance after 1 and 2.
struct SCMD35003 {
    Int8 a_result{};
    Int32 b_less{};
};
KORIVAN_RECORD(SCMD35003, a_result, b_less);

/// Seconds left and seconds spent on the current layer.
struct SCMD35004 {
    Int32 a_time{};
    Int32 b_total{};
};
KORIVAN_RECORD(SCMD35004, a_time, b_total);

/// The player's honour total.
struct SCMD35005 {
    Int32 a_honor{};
};
KORIVAN_RECORD(SCMD35005, a_honor);

} // namespace korivan
