/// The wire records of the shortcut bar, the PK mode, the settings and the farm's flash.
#pragma once

#include "net/Record.hpp"

namespace korivan {

/// One saved slot.
struct ShortCutList {
    Int8 a_sit{};
    /// 1 an item, 3 an action, anything else a skill.
    Int8 b_type{};
    /// An item's template id, an action's number or a skill's id.
    int c_id = 0;
};
KORIVAN_RECORD(ShortCutList, a_sit, b_type, c_id);

/// The saved slots, sent unasked.
struct SCMD13007 {
    std::vector<ShortCutList> a_shortCutList{};
};
KORIVAN_RECORD(SCMD13007, a_shortCutList);

/// Fill a slot.
struct CCMD13008 {
    Int8 a_sit{};
    Int8 b_type{};
    int c_id = 0;
};
KORIVAN_RECORD(CCMD13008, a_sit, b_type, c_id);

struct SCMD13008 {
    Int8 a_result{};
};
KORIVAN_RECORD(SCMD13008, a_result);

/// Empty a slot.
struct CCMD13009 {
    Int8 a_sit{};
};
KORIVAN_RECORD(CCMD13009, a_sit);

struct SCMD13009 {
    Int8 a_result{};
};
KORIVAN_RECORD(SCMD13009, a_result);

/// Swap two slots.
struct CCMD13010 {
    Int8 a_sit1{};
    Int8 d_sit2{};
};
KORIVAN_RECORD(CCMD13010, a_sit1, d_sit2);

struct SCMD13010 {
    Int8 a_result{};
};
KORIVAN_RECORD(SCMD13010, a_result);

/// Whom the own role may attack.
namespace PkMode {
inline constexpr int kPeace = 1;
inline constexpr int kRealm = 2;
inline constexpr int kGuild = 3;
inline constexpr int kTeam = 4;
inline constexpr int kAll = 5;
inline constexpr int kAlliance = 6;
} // namespace PkMode

/// Change the PK mode.
struct CCMD13012 {
    Int8 pkmode{};
};
KORIVAN_RECORD(CCMD13012, pkmode);

struct SCMD13012 {
    static constexpr int kChanged = 1;
    static constexpr int kMustWait = 4;

    Int8 a_succed{};
    /// The mode after the request; with `kMustWait`, the seconds until peace is allowed.
    Int32 b_pkmode{};
};
KORIVAN_RECORD(SCMD13012, a_succed, b_pkmode);

/// The stored settings. A flag is on when it is above 0; `j_showBuildDirect` is the other way round.
struct SCMD34000 {
    Int8 a_hideOtherPlayer{};
    Int8 b_hideSkillEffect{};
    Int8 c_disableFriend{};
    Int8 d_disableTeam{};
    Int8 e_disableLegend{};
    Int8 f_music{};
    Int8 g_soundEffect{};
    Int8 h_showupModule{};
    Int8 j_showBuildDirect{};
};
KORIVAN_RECORD(SCMD34000, a_hideOtherPlayer, b_hideSkillEffect, c_disableFriend, d_disableTeam,
               e_disableLegend, f_music, g_soundEffect, h_showupModule, j_showBuildDirect);

/// Store the settings.
struct CCMD34001 {
    Int8 a_hideOtherPlayer{};
    Int8 b_hideSkillEffect{};
    Int8 c_disableFriend{};
    Int8 d_disableTeam{};
    Int8 e_disableLegend{};
    Int8 f_music{};
    Int8 g_soundEffect{};
    Int8 h_showupModule{};
    Int8 j_showBuildDirect{};
};
KORIVAN_RECORD(CCMD34001, a_hideOtherPlayer, b_hideSkillEffect, c_disableFriend, d_disableTeam,
               e_disableLegend, f_music, g_soundEffect, h_showupModule, j_showBuildDirect);

struct SCMD34001 {
    Int8 a_result{};
};
KORIVAN_RECORD(SCMD34001, a_result);

/// 1 switches the farm's flash on, anything else off.
struct SCMD42017 {
    Int8 a_error{};
};
KORIVAN_RECORD(SCMD42017, a_error);

} // namespace korivan
