/// Bus events of the dungeons.
#pragma once

#include "base/Event.hpp"

namespace korivan {

namespace EventName {
inline constexpr Event<> SHOW_UI_SINGLECOPY{"show_ui_singlecopy"};
/// The layer's scene id.
inline constexpr Event<int> DUNGENO_TRANSFER{"TransferDungeno"};
inline constexpr Event<> ENTER_TRAIN_PRACTICE{"enter_train_practice"};
inline constexpr Event<> EXIT_TRAIN_PRACTICE{"exit_train_practice"};
inline constexpr Event<> DEMONTOWER_SINGLER{"DEMONTOWER_SINGLER"};
inline constexpr Event<> DEMONTOWER_MULTIPLAYER{"DEMONTOWER_MULTIPLAYER"};
/// The skill's number.
inline constexpr Event<int> DEMONTOWER_UPGRADE{"DEMONTOWER_UPGRADE"};
/// The skill's number.
inline constexpr Event<int> DEMONTOWER_CALL{"DEMONTOWER_CALL"};
/// The waves resisted.
inline constexpr Event<int> DEMONTOWER_LEAVE{"DEMONTOWER_LEAVE"};
inline constexpr Event<> DEMONTOWER_REFRESH{"DEMONTOWER_REFRESH"};
} // namespace EventName

} // namespace korivan
