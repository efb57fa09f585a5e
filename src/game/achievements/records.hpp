/// The wire records of the titles.
#pragma once

#include "net/Record.hpp"

namespace korivan {

/// One title.
struct SCMD38008Item {
    Int32 a_id{};
    Int32 b_time{};
    Int8 c_complete{};
    Int8 d_used{};
};
KORIVAN_RECORD(SCMD38008Item, a_id, b_time, c_complete, d_used);

/// The own role's titles.
struct SCMD38008 {
    std::vector<SCMD38008Item> a_achieveList{};
    std::vector<SCMD38008Item> b_normalList{};
    std::vector<SCMD38008Item> c_specialList{};
};
KORIVAN_RECORD(SCMD38008, a_achieveList, b_normalList, c_specialList);

/// Puts a title on; as request 38010, takes it off.
struct CCMD38009 {
    Int32 a_id{};
};
KORIVAN_RECORD(CCMD38009, a_id);

/// Claims a title.
struct CCMD38011 {
    Int32 a_id{};
};
KORIVAN_RECORD(CCMD38011, a_id);

/// The outcome of putting a title on, taking it off (38010) or claiming it (38011).
struct SCMD38009 {
    Int16 a_result{};
    Int32 b_id{};
};
KORIVAN_RECORD(SCMD38009, a_result, b_id);

} // namespace korivan
