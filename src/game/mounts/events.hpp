/// Bus events of the mounts.
#pragma once

#include "base/Event.hpp"
#include "game/mounts/records.hpp"
#include "game/shell/events.hpp"

#include <optional>
#include <string>

namespace korivan {

// Pairs each mount event's text with the type of its payload, so sender and listener agree through
// one constant. The small structs are such payloads; Event<> is a bare signal and Event<int>
// carries a single number. One payload, CCMD16027, is a wire record used as it stands. The
// constants fall into three groups: what the model raises after a change, the arena window's
// signal, and the wider set in EventName through which windows are opened and requests made.
struct MountWindowOpening {
    std::optional<int> open{};
    bool gotoOpen = false;
};

// Shared by HORSE_CHANGEBODY_OP and HORSE_TO_CHANGEBODY_FOR_E, so a new field here reaches the
// listeners of both.
struct MountLook {
    int id = 0;
    int typeId = 0;
};

// Holds the same pair as the wire record CCMD16015, but `type` is a full int here and a narrower
// Int8 there.
struct MountOrder {
    int horseId = 0;
    int type = 0;
};

struct MountRenaming {
    int id = 0;
    std::string name{};
};

// Names no mount, while the wire record CCMD16016 needs one, so whoever builds that record from
// this payload has to supply the mount's id.
struct MountFeeding {
    int typeId = 0;
    int num = 0;
};

struct MountEvolution {
    int horseId = 0;
    int typeId = 0;
    int isAuto = 0;
};

struct MountTraining {
    int id = 0;
    int isAuto = 0;
};

// Shared by HORSE_SKILL_GET_EXP and HORSE_SKILL_SMALL; only the event tells the two requests
// apart, not the payload.
struct MountSoulPick {
    int type = 0;
    int key = 0;
};

struct MountSoulSlot {
    int horseId = 0;
    int index = 0;
};

/// Raised by the mount model once it has changed.
namespace HorseEvent {
// Carries no data, so a listener has to read the new state from the model.
inline constexpr Event<> UPDATE_HORSE_LIST{"update_horse_list"};
inline constexpr Event<> UPDATE_HORSE_ANAGEN{"update_horse_anagen"};
inline constexpr Event<> UPDATE_HORSE_DOMES{"update_horse_domes"};
} // namespace HorseEvent

/// Raised on the bus.
namespace BeastFightingEvent {
inline constexpr Event<> SHOW_MAIN_WINDOW{"beastfighting_show_main_window"};
} // namespace BeastFightingEvent

namespace EventName {
/// An empty payload toggles the window.
inline constexpr Event<MountWindowOpening> SHOW_UI_HORSE{"showUIHorse"};
inline constexpr Event<> HORSE_UPDATE_BAG_DATA{"update_horse_bag_data"};
/// Rides the mount.
inline constexpr Event<MountLook> HORSE_CHANGEBODY_OP{"horse_change_body_op"};
inline constexpr Event<MountLook> HORSE_TO_CHANGEBODY_FOR_E{"horse_TO_change_body_for_e"};
// The text does not mirror the constant's name word for word, so refer to the event through the
// constant.
inline constexpr Event<> HORSE_ADD_PANEL{"add_horse_panel"};
inline constexpr Event<> OPEN_FEED_HORSE_VIEW{"open_feed_horseView"};
inline constexpr Event<> OPEN_HORSE_CHANGENAME_VIEW{"open_horse_changeName_view"};
inline constexpr Event<> OPEN_HORSE_SOUL{"open_horse_soul"};
inline constexpr Event<> UPDATE_FIGHT_HORSE_INFO{"update_fight_horseinfo"};
inline constexpr Event<> REQUEST_HORSE_LIST{"request_horse_list"};
inline constexpr Event<MountOrder> HORSE_GOTO_FIGHT{"horse_goto_fight"};
inline constexpr Event<MountRenaming> HORSE_CHANGE_NAME{"horse_change_name"};
inline constexpr Event<MountFeeding> HORSE_FEED_OP{"feed_horse_op"};
inline constexpr Event<> HORSE_ILLUSTRATED_UPDATE{"horse_Illustrated_update"};
inline constexpr Event<> HORSE_ACTIVATION_LIST{"horse_activation_list"};
inline constexpr Event<MountEvolution> HORSE_CLICK_ANAGEN_BUTTON{"horse_click_anagen_button"};
/// The mount's id.
inline constexpr Event<int> ANAGENESIS_UPDATE_DATA{"Anagenesis_Update_Data"};
inline constexpr Event<MountTraining> HORSE_CLICK_DOMES_BUTTON{"horse_click_domes_button"};
/// The mount's id.
inline constexpr Event<int> REQUEST_HORSE_DOMES{"horse_request_domes"};
inline constexpr Event<> HORSE_RE_LIST_SOUL{"horse_request_list_soul"};
inline constexpr Event<> HORSE_UPDATE_SOULPOT{"horse_update_soulPot"};
inline constexpr Event<int> HORSE_AUTO_GETEXP_STEP{"horse_auto_getExp_step"};
inline constexpr Event<int> HORSE_MAKE_NEW_SOUL{"horse_make_new_soul"};
inline constexpr Event<> HORSE_RE_LIST_GETSOUL_BUTTONS{"horse_request_list_getSoul_Buttons"};
inline constexpr Event<> HORSE_UPDATE_GETSOUL_BUTTONS_INFO{"horse_update_getSoulButtons"};
/// The soul operation to carry out.
inline constexpr Event<CCMD16027> HORSE_SKILLS_UPGRADE{"horse_skills_Upgrade"};
inline constexpr Event<SkillIconMove> HORSE_SKILLS_ICON_MOVE{"horse_skills_icon_move"};
inline constexpr Event<> HORSE_SKILL_GOLD_MAKE{"horse_skill_gold_make"};
inline constexpr Event<MountSoulPick> HORSE_SKILL_GET_EXP{"horse_skill_get_exp"};
inline constexpr Event<MountSoulPick> HORSE_SKILL_SMALL{"horse_skill_small"};
inline constexpr Event<MountSoulSlot> HORSE_SKILL_ADD_EXP{"horse_skill_add_exo"};
inline constexpr Event<> HORSE_GET_POTS_SKILL{"hosre_get_pot_skill"};
} // namespace EventName

} // namespace korivan
