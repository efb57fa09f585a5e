/// Bus events of the own role and the character windows.
#pragma once

#include "base/Event.hpp"

namespace korivan {

struct OtherEquipQuery {
    int playerID = 0;
    int goodsID = 0;
    bool isRankEquip = false;
};

enum class FigureOpening {
    Toggle,
    Open,
    Close,
    /// On the meridian page, at the left edge of the screen.
    Meridians
};

namespace EventName {
inline constexpr Event<FigureOpening> SHOW_UI_FIGURE{"showUIFigure"};
/// The player's id.
inline constexpr Event<int> SHOW_OTHER_PLAYER{"showOtherPlayer"};
inline constexpr Event<OtherEquipQuery> VIEW_OTHER_EQUIP{"viewOtherGood"};
inline constexpr Event<> ROLE_UP_LEVEL{"role_up_level"};
inline constexpr Event<> ROLE_CHANGE_SEX{"role_change_sex"};
inline constexpr Event<> ROLENAME_CHANGE{"roleNameChange"};
inline constexpr Event<> UPDATE_FIGURE_INFO{"updateFigureInfo"};
/// The own meridian page is about to show. Nothing hears it.
inline constexpr Event<> TAB_PAGE2_REMOVED{"TAB_PAGE2_REMOVED"};
/// The summaries of the worn items changed.
inline constexpr Event<> BUILD_UPDATE_ROLE_EQUIPMENT{"build_update_role_equipment"};
/// The player's id.
inline constexpr Event<int> SHOW_FIGHT_VALUE_PANEL{"show_fight_value_panel"};
/// The jump code of a way to raise the fight value.
inline constexpr Event<int> FIGHTVALUE_OPEN_OTHER_PANEL{"fightValue_open_other_panel"};
} // namespace EventName

} // namespace korivan
