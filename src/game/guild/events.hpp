/// Bus events of the guild and its activities.
#pragma once

#include "base/Event.hpp"
#include "base/Ref.hpp"

#include <string>
#include <vector>

namespace korivan {

class DisplayObject;
struct AssignmentData;
struct CreateGuildData;
struct GuildMemberMenu;
struct SCMDGuildInfo;
struct SCMDMemberInfo;

struct DepartmentRenaming {
    int id = 0;
    std::string name{};
};

struct GuildHelpCall {
    int sceneID = 0;
    int x = 0;
    int y = 0;
};

struct GuildRewardShare {
    int rewardType = 0;
    int playerId = 0;
    int typeId = 0;
    int num = 0;
};

namespace EventName {
inline constexpr Event<> SHOW_UI_FACTION{"showUIFaction"};
/// The guild's id.
inline constexpr Event<int> GUILD_JOIN_GUILD{"joinGuild"};
/// The player's name.
inline constexpr Event<std::string> GUILD_INVITE{"inviteCharacter"};
/// The guild's id.
inline constexpr Event<int> GUILD_INVITE_APPROVE{"inviteApprove"};
/// The guild's id.
inline constexpr Event<int> GUILD_INVITE_REJECT{"inviteReject"};
/// The boss, 1 to 3.
inline constexpr Event<int> GUILD_BOSS{"guildBoss"};
inline constexpr Event<CreateGuildData> GUILD_CREATE{"createGuild"};
inline constexpr Event<> GUILD_SEARCH{"searchGuild"};
inline constexpr Event<> GUILD_LEAVE{"leaveGuild"};
inline constexpr Event<> GUILD_DISBAND{"disband"};
/// The member's id.
inline constexpr Event<int> GUILD_REMOVE{"removeGuildMember"};
/// The member's id.
inline constexpr Event<int> GUILD_ASSIGN_CHIEF{"assignChief"};
inline constexpr Event<AssignmentData> GUILD_ASSIGNMENT{"assignment"};
inline constexpr Event<> GUILD_RESIGN_DUTY{"resignDuty"};
/// The applicants' ids.
inline constexpr Event<std::vector<int>> GUILD_APPROVE_REQUESITION{"approveRequesition"};
inline constexpr Event<std::vector<int>> GUILD_REJECT_REQUESITION{"rejectRequesition"};
inline constexpr Event<DepartmentRenaming> GUILD_MODIFY_DEPARTMENT{"modifyDepartment"};
inline constexpr Event<std::string> GUILD_MODIFY_NOTICE{"modifyNotice"};
/// The grade.
inline constexpr Event<int> GUILD_DONATE{"donate"};
inline constexpr Event<> GUILD_LEVEL_UP{"guildLevelUp"};
/// The skill's id.
inline constexpr Event<int> GUILD_SKILL_LEVEL_UP{"guildSkillLevelUp"};
inline constexpr Event<> GUILD_SKILL_LEVEL_UP_SUCCESFULL{"guildSkillLevelUpSuccesfull"};
inline constexpr Event<> GUILD_WELFARE{"GuildWelfare"};
inline constexpr Event<> GUILD_BACK_TO_GUILD{"guildBackToGuild"};
inline constexpr Event<GuildHelpCall> GUILD_HELP_MEMBER_PK{"receiveGuildHelpMemberPkLink"};
inline constexpr Event<> GUILD_LOAD_MEMBER{"GUILD_LOAD_MEMBER"};
inline constexpr Event<> GUILD_MEMBERLIST_UPDATE{"GUILD_MEMBERLIST_UPDATE"};
inline constexpr Event<> GUILD_UNITE_OPEN{"guild_unite_open"};
/// The camp; 0 is the own.
inline constexpr Event<int> GUILD_OTHER_GUILDES{"other_guilds"};
inline constexpr Event<GuildMemberMenu> GUILD_RISE_MEMBER_MENU{"riseMemberMenu"};
inline constexpr Event<SCMDGuildInfo> GUILD_RISE_GUILD_INFO_VIEW{"riseGuildInfoView"};
inline constexpr Event<> GUILD_RISE_GUILD_CHECK_VIEW{"CheckView"};
inline constexpr Event<> GUILD_RISE_GUILD_CREATE_VIEW{"riseGuildCreateView"};
inline constexpr Event<SCMDMemberInfo> GUILD_RISE_MODIFY_MEMBER_VIEW{"riseModifyMemberView"};
inline constexpr Event<> GUILD_RISE_MODIFY_DEPARTMENT_VIEW{"riseModifyDepartmentView"};
inline constexpr Event<> GUILD_RISE_INVITE_VIEW{"riseInviteView"};
inline constexpr Event<> GUILD_RISE_INVITE_LIST_VIEW{"riseInviteListView"};
inline constexpr Event<> GUILD_RISE_DONATE_VIEW{"riseDonateView"};
inline constexpr Event<> GUILD_RISE_WAREHOUSE{"riseGuildWareHouse"};
/// The item's icon.
inline constexpr Event<Ref<DisplayObject>> GUILD_WAREHOUSE_PUTIN{"putInWareHouse"};
/// The item's id.
inline constexpr Event<int> GUILD_WAREHOUSE_PULLOUT{"pullOutWareHouse"};
inline constexpr Event<> GUILD_BLESSING_SHOW{"guildBlessingShow"};
inline constexpr Event<> GUILD_CHATING_SHOW_HIDE_WINDOW{"guildChatingShowHideWindow"};
/// The member's id.
inline constexpr Event<int> GUILD_CHAT_SHOW_MENU{"guildChatShowMenu"};
inline constexpr Event<> GUILD_CHAT_SHOW_ICON{"guildChatShwoIcon"};
/// The icon's state.
inline constexpr Event<int> GUILD_CHAT_SET_ICON{"guildChatSetIcon"};
/// Raised by the colour picker on itself.
inline constexpr Event<int> GUILD_CHAT_SELECT_COLOR{"guildChatSelectColor"};
inline constexpr Event<> GUILD_REWARDS_GET_ALL{"guild_rewards_get_all"};
inline constexpr Event<GuildRewardShare> GUILD_REWARDS_ASSIGN{"guild_rewards_assign"};
inline constexpr Event<> GUILD_REWARDS_AUTO_ASSIGN{"guild_rewards_auto_assign"};
} // namespace EventName

} // namespace korivan
