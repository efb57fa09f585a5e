/// The events that the scene view raises on itself, and the bus events that it raises or carries out.
#pragma once

#include "base/Event.hpp"
#include "base/Ref.hpp"

#include <vector>

namespace korivan {

class DisplayObject;

/// About the own role's fighting; raised on the scene.
struct FightEvent {
    static constexpr Event<FightEvent> ATTACKPLAYER{"attack_player"};
    static constexpr Event<FightEvent> ATTACKMONSTER{"attackMoster"};
    /// A swipe across a monster.
    static constexpr Event<FightEvent> CUTMONSTER{"cutMoster"};
    /// The current skill is to be used on the player `id`, who may be the own role.
    static constexpr Event<FightEvent> USERASSISTANTSKILL{"userAssistantskill"};
    /// Gathering from a monster starts, or one of its countdowns has ended.
    static constexpr Event<FightEvent> COLLECT{"collect"};
    static constexpr Event<> ROLE_DEAD{"role_dead"};
    /// The own role is about to be placed on the scene, whether or not it was dead.
    static constexpr Event<> ROLE_RELIVE{"role_relive"};
    /// Nothing raises it.
    static constexpr Event<FightEvent> TRIGGERFIGHT{"trigger_fight"};

    /// The monster or player concerned.
    int id = 0;
    /// 0 lets the listener choose the skill.
    int skillId = 0;
};

/// About the map and its elements; raised on the scene.
struct MapEvent {
    /// The click target has been dropped.
    static constexpr Event<MapEvent> CANCEL_ELEMENT{"cancelElement"};
    /// A tap on the ground. This one is raised on the bus.
    static constexpr Event<MapEvent> CLICK_SCENE{"click_scene"};
    /// The role is close enough to talk to the NPC `clickId`.
    static constexpr Event<MapEvent> TRIGGER_NPC{"trigger_npc"};
    /// The role stands on the portal to the scene `clickId`.
    static constexpr Event<MapEvent> TRIGGER_EXIT{"trigger_exit"};
    /// The background is in and the own role stands on it.
    static constexpr Event<MapEvent> LOADMAP_COMPLETE{"loadmap_complete"};
    static constexpr Event<MapEvent> ROLE_ADD_TO_SCENE{"roleAddtoScene"};

    // Nothing raises these.
    static constexpr Event<MapEvent> CLICK_ELEMENT{"click_element"};
    static constexpr Event<MapEvent> INTO_BUILDING{"into_building"};
    static constexpr Event<MapEvent> SELECT_PLAYER{"select_player"};
    static constexpr Event<MapEvent> TRIGGER_FISH{"trigger_fish"};
    static constexpr Event<MapEvent> TRIGGER_DIG{"trigger_dig"};
    static constexpr Event<MapEvent> BUILDMAP_COMPLETE{"buildmap_complete"};
    static constexpr Event<MapEvent> ENTER_TO_HANG_SCENE{"enter_to_hang_scene"};

    int clickId = 0;
};

struct SceneFace {
    int playerID = 0;
    int faceID = 0;
};

struct HeadMessage {
    int playerID = 0;
    Ref<DisplayObject> msg{};
};

struct PlayerDigState {
    int playerId = 0;
    bool state = false;
};

namespace EventName {
inline constexpr Event<SceneFace> SCENE_FACE_SHOW{"sceneFaceShow"};
inline constexpr Event<HeadMessage> ROLE_HEAD_MESSAGE{"role_head_message"};
/// The player's id.
inline constexpr Event<int> ROLE_EAT_GOLD{"role_eat_gold"};
inline constexpr Event<> ROLE_DEADED{"role_deaded"};
inline constexpr Event<> ROLE_RELIVE{"role_relive"};
inline constexpr Event<> ROLE_ACTION_FLY{"roleActionFly"};
inline constexpr Event<> ROLE_CANCEL_ACTION_FLY{"role_cancel_action_fly"};
inline constexpr Event<> SCREEN_QUAKE{"screen_quake"};
inline constexpr Event<> MONSTER_CLEAN{"monster_clean"};
/// Bytes of the background picture loaded so far.
inline constexpr Event<int> ASSETS_LOADING_PROGRESS{"assets_loading_progress"};
/// The ore's id.
inline constexpr Event<int> SHOW_UI_DIGMINEVIEW{"showUIDigMineView"};
inline constexpr Event<PlayerDigState> SWITCH_PLAYER_DIG_STATE{"switchPlayerDigState"};
/// The players who stop digging.
inline constexpr Event<std::vector<int>> SWITCH_LISTPLAYER_DIG_STATE{"switchListPlayerDigState"};
inline constexpr Event<> LISTPLAYER_STATECHANGE_END{"listPlayerStateChangeEnd"};
} // namespace EventName

} // namespace korivan
