/// Bus events of the guild and its activities.
#pragma once

#include "base/Event.hpp"
#include "base/Ref.hpp"
#include "game/guild/records.hpp"

#include <optional>
#include <string>
#include <vector>

namespace korivan {

class DisplayObject;
struct SCMDSkillInfo;

/// A guild to be founded.
struct CreateGuildData {
    std::string guildName{};
    /// The founder's name, which is not sent.
    std::string creator{};
    /// The copper paid; 0 when a guild token pays.
    int coin = 0;
};

/// What a guild list asks for.
struct SearchGuildData {
    /// The realm; 0: all.
    int horde = 0;
    /// "" matches any.
    std::string guildName{};
    std::string chiefName{};
};

/// A member's new post.
struct AssignmentData {
    int guildId = 0;
    int playerId = 0;
    /// The post class: 1 elder, 2 hall master, 3 disciple.
    int duty = 0;
    /// 1 to 4, or 5 for none.
    int departmentId = 5;
    std::string title{};
    /// None for department 5.
    std::optional<std::string> newDepartmentName{};
};

/// A department's new name.
struct ModifyDepartmentData {
    /// The department's place, 0 to 3.
    int id = 0;
    std::string name{};
};

/// A tap on a member's name: where on the stage, and who.
struct MemberMenuCall {
    double x = 0;
    double y = 0;
    SCMDMemberInfo data{};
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
inline constexpr Event<SearchGuildData> GUILD_SEARCH{"searchGuild"};
inline constexpr Event<> GUILD_LEAVE{"leaveGuild"};
inline constexpr Event<> GUILD_DISBAND{"disband"};
/// The member's id.
inline constexpr Event<int> GUILD_REMOVE{"removeGuildMember"};
/// The member's id.
inline constexpr Event<int> GUILD_ASSIGN_CHIEF{"assignChief"};
inline constexpr Event<AssignmentData> GUILD_ASSIGNMENT{"assignment"};
inline constexpr Event<> GUILD_RESIGN_DUTY{"resignDuty"};
/// The applications chosen, in the order of the choice.
inline constexpr Event<std::vector<SCMDRequesitionInfo>> GUILD_APPROVE_REQUESITION{"approveRequesition"};
inline constexpr Event<std::vector<SCMDRequesitionInfo>> GUILD_REJECT_REQUESITION{"rejectRequesition"};
inline constexpr Event<ModifyDepartmentData> GUILD_MODIFY_DEPARTMENT{"modifyDepartment"};
inline constexpr Event<std::string> GUILD_MODIFY_NOTICE{"modifyNotice"};
/// The grade.
inline constexpr Event<int> GUILD_DONATE{"donate"};
inline constexpr Event<> GUILD_LEVEL_UP{"guildLevelUp"};
/// The skill, its id raised by 9, with its current level.
inline constexpr Event<SCMDSkillInfo> GUILD_SKILL_LEVEL_UP{"guildSkillLevelUp"};
inline constexpr Event<> GUILD_SKILL_LEVEL_UP_SUCCESFULL{"guildSkillLevelUpSuccesfull"};
inline constexpr Event<> GUILD_WELFARE{"GuildWelfare"};
inline constexpr Event<> GUILD_BACK_TO_GUILD{"guildBackToGuild"};
inline constexpr Event<GuildHelpCall> GUILD_HELP_MEMBER_PK{"receiveGuildHelpMemberPkLink"};
inline constexpr Event<> GUILD_LOAD_MEMBER{"GUILD_LOAD_MEMBER"};
/// The members, post holders first.
inline constexpr Event<std::vector<SCMDMemberInfo>> GUILD_MEMBERLIST_UPDATE{"GUILD_MEMBERLIST_UPDATE"};
inline constexpr Event<> GUILD_UNITE_OPEN{"guild_unite_open"};
/// The camp; 0 is the own.
inline constexpr Event<int> GUILD_OTHER_GUILDES{"other_guilds"};
inline constexpr Event<MemberMenuCall> GUILD_RISE_MEMBER_MENU{"riseMemberMenu"};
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
/// The reward lists have been replaced; `GuildRewardsController` holds them.
inline constexpr Event<> GUILD_REWARDS_LISTS{"guild_rewards_lists"};
} // namespace EventName

} // namespace korivan
