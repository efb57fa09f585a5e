/// Bus events of the achievements, titles and pearls.
#pragma once

#include "base/Event.hpp"

#include <string>

namespace korivan {

struct AchievementClaim {
    int type = 0;
    int id = 0;
};

struct PearlEquip {
    int id = 0;
    int equip = 0;
};

namespace EventName {
/// "open_achievement" or "open_achievement_award".
inline constexpr Event<std::string> SHOW_UI_ACHIEVEMENT{"show_ui_achievement"};
inline constexpr Event<> ACHIEVEMENT_ROLE_TITLE{"achievement_role_title"};
inline constexpr Event<> ACHIEVEMENT_GET_NEW_INFO{"achievement_get_new_info"};
inline constexpr Event<> ACHIEVEMENT_GET_TREASURE_INFO{"achievement_get_treasure_info"};
inline constexpr Event<AchievementClaim> ACHIEVEMENT_GET_TREASURE_REWARDS{"achievement_get_treasure_rewards"};
/// The achievement's id.
inline constexpr Event<int> ACHIEVEMENT_TREASURE_JUMP_TO_ACHIEVEDETAIL{
    "achievement_treasure_jump_to_achievedetail"};
inline constexpr Event<> ACHIEVEMENT_OPEN_PEARL{"achievement_open_pearl"};
inline constexpr Event<PearlEquip> ACHIEVEMENT_EQUIP_PEARL{"achievement_equip_pearl"};
/// This and the following carry the title's id.
inline constexpr Event<int> ACHIEVEMENT_GET_TITLE{"achievement_get_title"};
inline constexpr Event<int> ACHIEVEMENT_USE_TITLE{"achievement_use_title"};
inline constexpr Event<int> ACHIEVEMENT_CANCEL_TITLE{"achievement_cancel_title"};
} // namespace EventName

} // namespace korivan
