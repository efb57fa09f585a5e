/// Bus events of the hot spring, double cultivation and trade runs.
#pragma once

#include "base/Event.hpp"
#include "base/Ref.hpp"

namespace korivan {

class DisplayObject;
class TaskVO;

struct SwimmingAction {
    int actionType = 0;
    int luancher = 0;
    int accepter = 0;
};

struct TradeRunOffer {
    Ref<TaskVO> vo{};
    int times = 0;
    int npcId = 0;
};

namespace EventName {
inline constexpr Event<> ENTER_HOT_SPRING{"player_enter_hot_spring"};
inline constexpr Event<SwimmingAction> SWIMMING_DO_ACTION{"swimming_do_action"};
/// The lotus actor.
inline constexpr Event<Ref<DisplayObject>> HOTSPRING_GET_LOTUS{"hotspring_get_lotus"};
inline constexpr Event<bool> SHOW_ICON_CULTIVATION{"show_icon_cultivation"};
inline constexpr Event<> START_DOUBLE_CULTIVATION{"start_double_cultivation"};
inline constexpr Event<TradeRunOffer> SHOW_UI_RUNTRADE{"showUIRuntrade"};
inline constexpr Event<> CHECK_RUNTRADE{"checkRuntrade"};
/// The id of the player to invite.
inline constexpr Event<int> INVITE_CULTIVATION_PLAYER{"invite_cultivation_palyer"};
} // namespace EventName

} // namespace korivan
