/// Bus events that the scene controller raises or turns into requests.
#pragma once

#include "base/Event.hpp"

#include <string>

namespace korivan {

struct SceneChat {
    int id = 0;
    std::string sender{};
    std::string content{};
};

struct SkillUse {
    int playerId = 0;
    int skillId = 0;
};

struct PlayerRenaming {
    int id = 0;
    std::string name{};
};

namespace EventName {
inline constexpr Event<> INTOSCENE_FAILED{"INTOSCENE_FAILED"};
/// The scene to enter.
inline constexpr Event<int> ENTRANCE_FB{"entrance_fb"};
/// The auto-fight scene to enter.
inline constexpr Event<int> HANG_NPC_INTO_SCENE{"hang_npc_into_scene"};
/// The dungeon's id.
inline constexpr Event<int> LEAVE_DUNGEON{"leaveDungeon"};
inline constexpr Event<> LEAVE_CLICK{"leave_click"};
inline constexpr Event<> ENTER_ZHUXIE_FB{"enter_zhuxie_fb"};
inline constexpr Event<> LEVEL_ZHUXIE_FB{"level_zhuxie_fb"};
inline constexpr Event<> GENMA_BLACK{"genma_black"};
inline constexpr Event<SceneChat> SCENE_CHAT{"sceneChat"};
inline constexpr Event<SkillUse> USESKILL{"useSkill"};
/// The operation (optType): 1 toggles sitting.
inline constexpr Event<int> ROLE_ACTION_SIT_DOWN{"roleActionSitDown"};
/// The crystal's id.
inline constexpr Event<int> PICKER_JEWEL{"picker_jewel"};
/// The id of the monster whose gathering was broken off.
inline constexpr Event<int> HIDE_COLLECT_BAR{"hide_collect_bar"};
inline constexpr Event<> FIND_DROPPACK{"find_droppack"};
/// The player to follow.
inline constexpr Event<int> FLOW_TEAM_MATE{"flow_team_mate"};
inline constexpr Event<> STOP_FLOW_MATE{"stop_flow_mate"};
/// The player's id.
inline constexpr Event<int> SET_SELECT_PLAYER{"set_select_player"};
/// The player's id.
inline constexpr Event<int> CANCLE_SELECT_PLAYER{"cancel_select_player"};
/// A player of the scene has a new name.
inline constexpr Event<PlayerRenaming> CHANGE_NAME{"change_name"};
} // namespace EventName

} // namespace korivan
