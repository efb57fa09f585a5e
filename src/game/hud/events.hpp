/// Bus events of the heads-up display and the settings.
#pragma once

#include "base/Event.hpp"
#include "base/Ref.hpp"
#include "core/SettingInfo.hpp"

namespace korivan {

class DisplayObject;

struct ShortCutChange {
    int myChange = 0;
    int mySit = 0;
    int myType = 0;
    int myId = 0;
};

namespace EventName {
/// The player's id.
inline constexpr Event<int> SHOW_PLAYER_PANEL{"showPlayerPanel"};
/// The monster's id.
inline constexpr Event<int> SHOW_MONSTER_PANEL{"showMonsterPanel"};
inline constexpr Event<> HIDE_ELEMENT_PANEL{"hideElementPanel"};
/// The mode to ask for.
inline constexpr Event<int> CHANGE_PK_MODE{"change_pk_mode"};
/// myChange 1 fills the slot mySit, 3 empties it.
inline constexpr Event<ShortCutChange> SHORT_CUT_CHANGE{"shortCutChange"};
/// An icon for the activity strip.
inline constexpr Event<Ref<DisplayObject>> ACTIVITY_DISPLAY_ICON{"activity_display_icon"};
inline constexpr Event<Ref<DisplayObject>> ACTIVITY_CLEAR_ICON{"activity_clear_icon"};
inline constexpr Event<> SETTING_VIEW{"settingVIew"};
inline constexpr Event<SettingInfo> SETTING_LOADED{"SETTING_LOADED"};
/// Whether the own fashion is to be shown.
inline constexpr Event<bool> SHIZHUANG_SHOWUP{"SHIZHUANG_SHOWUP"};
} // namespace EventName

} // namespace korivan
