/// Bus events of the heads-up display and the settings.
#pragma once

#include "base/Event.hpp"
#include "base/Ref.hpp"
#include "core/SettingInfo.hpp"

namespace korivan {

class DisplayObject;

/// A change of the shortcut bar that the server is to store.
struct ShortCutChange {
    // The values of `myChange`.
    static constexpr int kSet = 1;
    static constexpr int kSwap = 2;
    static constexpr int kClear = 3;

    int myChange = 0;
    int mySit = 0;
    int myType = 0;
    int myId = 0;
    /// The two slots of a swap.
    int mySit1 = 0;
    int mySit2 = 0;
};

namespace EventName {
/// The player's id.
inline constexpr Event<int> SHOW_PLAYER_PANEL{"showPlayerPanel"};
/// The monster's id.
inline constexpr Event<int> SHOW_MONSTER_PANEL{"showMonsterPanel"};
inline constexpr Event<> HIDE_ELEMENT_PANEL{"hideElementPanel"};
/// The mode to ask for.
inline constexpr Event<int> CHANGE_PK_MODE{"change_pk_mode"};
inline constexpr Event<ShortCutChange> SHORT_CUT_CHANGE{"shortCutChange"};
/// An icon for the activity strip.
inline constexpr Event<Ref<DisplayObject>> ACTIVITY_DISPLAY_ICON{"activity_display_icon"};
inline constexpr Event<Ref<DisplayObject>> ACTIVITY_CLEAR_ICON{"activity_clear_icon"};
inline constexpr Event<> SETTING_VIEW{"settingVIew"};
inline constexpr Event<SettingInfo> SETTING_LOADED{"SETTING_LOADED"};
/// The new `showupModule`: true shows the role without its costume.
inline constexpr Event<bool> SHIZHUANG_SHOWUP{"SHIZHUANG_SHOWUP"};
/// Named in the shared event table, but raised and heard by nothing.
inline constexpr Event<> SHOW_UI_SETTING{"showUISetting"};
inline constexpr Event<> SETTING_WEBSITE{"settingWebSite"};
inline constexpr Event<> SETTING_EXIT{"settingExit"};
} // namespace EventName

} // namespace korivan
