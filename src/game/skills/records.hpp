/// The wire records of the skill commands (module 21).
#pragma once

#include "net/Record.hpp"

#include <string>
#include <vector>

namespace korivan {

/// Learn or upgrade an active skill.
struct CCMD21001 {
    int a_id = 0;
};
KORIVAN_RECORD(CCMD21001, a_id);

struct SCMD21001 {
    /// 1 is success; anything else comes with a text.
    Int8 a_code;
    std::string b_content;
    int c_id = 0;
};
KORIVAN_RECORD(SCMD21001, a_code, b_content, c_id);

/// A learned skill and its level. The players that an assistant skill has worked on go by the same name on
/// the wire, but are another record, `SkillTargetNode` (game/sync/fightRecords.hpp): the two are not to be
/// merged.
struct SkillNode {
    int a_id = 0;
    Int8 b_lev;
};
KORIVAN_RECORD(SkillNode, a_id, b_lev);

/// The active skills, in the order in which the window shows them.
struct SCMD21002 {
    std::vector<SkillNode> a_skillList;
};
KORIVAN_RECORD(SCMD21002, a_skillList);

/// The light-foot level, sent unasked; 0 is not learned.
struct SCMD21003 {
    Int8 a_lev;
};
KORIVAN_RECORD(SCMD21003, a_lev);

/// Learn or upgrade a passive or assist skill.
struct CCMD21004 {
    int a_id = 0;
};
KORIVAN_RECORD(CCMD21004, a_id);

struct SCMD21004 {
    /// 1 is success, 0 a failure with a text.
    Int8 a_result;
    std::string b_content;
    int c_id = 0;
};
KORIVAN_RECORD(SCMD21004, a_result, b_content, c_id);

/// The levels of the passive and assist skills.
struct SCMD21005 {
    std::vector<SkillNode> a_beiDongSkillList;
};
KORIVAN_RECORD(SCMD21005, a_beiDongSkillList);

/// The outcome of a teleport to the spouse.
struct SCMD21006 {
    Int16 a_result;
    /// Seconds of cool-down: all of it after a teleport, what is left after a refusal.
    Int32 b_time;
};
KORIVAN_RECORD(SCMD21006, a_result, b_time);

} // namespace korivan
