/// Bus events of the teams and the recruitment boards.
#pragma once

#include "base/Event.hpp"
#include "game/teams/records.hpp"

#include <optional>

namespace korivan {

/// Asks for a team to be made.
struct TeamCreation {
    /// Applicants join at once; so it is unless a window says otherwise.
    bool autoJoin = true;
    /// The recruit type the team is for; 0: none.
    int recruit = 0;
};

struct TeamInvitation {
    int id = 0;
    std::optional<int> recruit{};
};

/// A window's answer to an invitation or an application.
struct TeamAnswer {
    int id = 0;
    /// 1 accept, 0 refuse.
    int type = 0;
};

/// A reply of the dungeon recruit board, with the type the player works with.
struct RecruitBoardChange {
    SCMD24025 data{};
    int recruit = 0;
};

namespace EventName {
inline constexpr Event<> SHOW_UI_SQUAD{"showUISquad"};
inline constexpr Event<TeamCreation> REQUEST_CREATE{"create"};
/// Applies to this player's team.
inline constexpr Event<int> CCMD_24002{"join"};
inline constexpr Event<TeamInvitation> CCMD_24006{"inviteTeam"};
/// Removes this member.
inline constexpr Event<int> CCMD_24009{"tickTeamMate"};
/// Hands the lead to this member.
inline constexpr Event<int> CCMD_24013{"changeLeader"};
/// Asks about this team.
inline constexpr Event<int> CCMD_24016{"getTeamInfo"};
inline constexpr Event<> AUTO_JOIN_TEAM{"aotu_join_team"};
/// The kind of recruitment.
inline constexpr Event<int> TEAM_RECRUIT{"team_recruit"};
/// The dungeon's id.
inline constexpr Event<int> ENTER_DUNGEON{"enterDungeon"};
/// The sign-up state: 0 signed up, 1 not.
inline constexpr Event<int> BTN_REGIST_CHANGE{"btn_regist_change"};
inline constexpr Event<SCMD24025> TEAM_REGIST_CHANGE{"team_regist_change"};
inline constexpr Event<RecruitBoardChange> TEAM_ALL_CHANGE{"team_all_change"};
/// The own member state: 0 leader, 1 member, 2 in no team.
inline constexpr Event<int> ROLE_TEAM_LEAD_CHANGE{"roleTeamLeadChange"};
/// Raised on the team list window: show the recruit blackboard.
inline constexpr Event<> SHOW_RECRUIT_VIEW{"show_recruit_view"};
} // namespace EventName

} // namespace korivan
