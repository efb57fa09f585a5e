/// Bus events that the scene view raises or carries out.
#pragma once

#include "base/Event.hpp"
#include "base/Ref.hpp"

#include <vector>

namespace korivan {

class DisplayObject;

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
