/// Bus events of the magic treasures.
#pragma once

#include "base/Event.hpp"
#include "base/Ref.hpp"

#include <string>

namespace korivan {

// Declaring the class is enough for the Ref below; code that reads the treasure's fields includes
// SubweaponVO.hpp itself.
class SubweaponVO;

/// Positions of treasure requests.
inline constexpr const char* kPosController = "controller";
inline constexpr const char* kPosPlayerView = "playerView";
// The ranking's reply, 46010, is narrower than 46000: it has no luck, familiarity progress or
// fight values.
inline constexpr const char* kPosRankView = "rankView";

// The pos given here comes back in TreasureInfo, which lets several askers share one reply event
// and pick out their own answers.
struct TreasureQuery {
    int id = 0;
    std::string pos{};
};

/// A treasure reply, and the position of the request that it answers.
struct TreasureInfo {
    Ref<SubweaponVO> subweaponVO{};
    std::string pos{};
};

struct TreasureSkillBook {
    int id = 0;
    int typeId = 0;
};

// One shape for six orders, though their records differ: quality, potential and bottleneck carry
// only the automatic flag, the wash's choice only a type, and familiarity and wash carry both.
struct TreasureOrder {
    int operaType = 0;
    int isAuto = 0;
};

namespace EventName {
inline constexpr Event<TreasureQuery> SUBWEAPON_GETINFO{"subweaponGetInfo"};
/// Carries no treasure when the role has none.
inline constexpr Event<TreasureInfo> SUBWEAPON_INFO_BACK{"subweaponInfoBack"};
// Sent by SubweaponModel after the own treasure is replaced or patched; with no payload, listeners
// read the new values from the model.
inline constexpr Event<> SUBWEAPON_CHANGE{"subweaponChange"};
inline constexpr Event<> SUBWEAPON_TASKSUC{"subweaponTaskSuc"};
inline constexpr Event<> SHOW_UI_SUBWEAPON_VIEWALL{"ShowAllSubweapon"};
inline constexpr Event<> SHOW_UI_SUBWEAPON_UPCOLOR{"ShowUpColor"};
inline constexpr Event<> SHOW_UI_SUBWEAPON_UPSTEP{"ShowUpStep"};
inline constexpr Event<> SHOW_UI_SUBWEAPON_UPFAMILIAR{"ShowUpFamiliar"};
inline constexpr Event<> SHOW_UI_SUBWEAPON_UPTOP{"ShowUptop"};
inline constexpr Event<> SHOW_UI_SUBWEAPON_REFRESH{"ShowRefresh"};
// Carries the same book as the learning order below, so the two differ only in the event.
inline constexpr Event<TreasureSkillBook> SHOW_UI_SUBWEAPON_LEARNSKILL{"ShowLearnskill"};
inline constexpr Event<TreasureSkillBook> SUBWEAPON_LEARNSKILL{"subweaponLearnSkill"};
inline constexpr Event<TreasureOrder> SUBWEAPON_UPCOLOR{"subweaponUpColor"};
inline constexpr Event<TreasureOrder> SUBWEAPON_UPSTEP{"subweaponUpStep"};
inline constexpr Event<TreasureOrder> SUBWEAPON_UPFAMILIAR{"subweaponUpFamiliar"};
inline constexpr Event<TreasureOrder> SUBWEAPON_UPTOP{"subweaponUpTop"};
inline constexpr Event<TreasureOrder> SUBWEAPON_FRESH_PROP{"subweaponFreshPorp"};
inline constexpr Event<TreasureOrder> SUBWEAPON_CHOOSE_PROP{"subweaponChooseProp"};
} // namespace EventName

} // namespace korivan
