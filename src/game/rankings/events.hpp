/// Bus events of the ranking lists.
#pragma once

#include "base/Event.hpp"

#include <optional>
#include <string>

namespace korivan {

struct SCMD15000;

/// A ranked player's item that has been shown. The record is valid while the event is being raised.
struct RankedEquipInfo {
    int id = 0;
    const SCMD15000* param = nullptr;
};

/// The list that the ranking window asks for.
struct RankListRequest {
    int type = 0;
    int horde = 0;
    int career = 0;
    int sex = 0;
    int flag = 0;
};

namespace RankEvent {
inline constexpr Event<RankedEquipInfo> EQUIP_INFO{"equip_info"};
/// Raised on the ranking window itself.
inline constexpr Event<RankListRequest> LIST_CHANGE{"listchange"};
} // namespace RankEvent

namespace EventName {
/// The name of the list to open on.
inline constexpr Event<std::optional<std::string>> SHOW_UI_RANK{"showrUIRank"};
/// The player's id.
inline constexpr Event<int> INDIVIDUAL_RANK_EQUIPMENT_DISPLAY{"individual_rank_equipment_dis"};
inline constexpr Event<> INDIVIDUAL_RANK_EQUIPMENT_CLEAR{"individual_rank_equipment_remove"};
} // namespace EventName

} // namespace korivan
