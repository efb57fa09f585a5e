/// Bus events of the daily hub, welfare, the escort guide and the manor.
#pragma once

#include "base/Event.hpp"
#include "base/Ref.hpp"

namespace korivan {

class DailyTaskVo;
class TaskVO;

/// The money types of a transfer.
namespace MoneyType {
inline constexpr int kYuanbao = 1;
inline constexpr int kCopper = 2;
/// A transfer stone, or the VIP privilege.
inline constexpr int kStone = 3;
} // namespace MoneyType

struct DailyTransmit {
    int type = 0;
    int id = 0;
    int moneyType = 0;
    /// The hub's entry, whose cost is offered again when the server finds no stone.
    Ref<DailyTaskVo> data{};
};

struct WorldTransfer {
    int type = 0;
    int id = 0;
    int moneyType = 0;
    int sceneId = 0;
};

struct DartTask {
    int result = 0;
    Ref<TaskVO> vo{};
};

struct LoginRewardClaim {
    int type = 0;
    int dayCount = 0;
};

namespace EventName {
/// The hub's page, 1 to 6: announcements, liveness, dungeons, activities, bosses, welfare.
inline constexpr Event<int> TASK_OPEN_DAILY_WINDOW{"task_open_daily_window"};
inline constexpr Event<DailyTransmit> TASK_DAILY_TRANSMIT{"task_daily_transmit"};
inline constexpr Event<WorldTransfer> WORLD_TRANSFER{"world_tracsfer"};
inline constexpr Event<DartTask> FIND_DART_TASK{"find_dart_task"};
/// The NPC's type id.
inline constexpr Event<int> TALK_TO_SPECIAL_NPC{"talk_to_special_npc"};
/// The NPC's type id.
inline constexpr Event<int> DART_REFRESH{"dart_refresh"};
/// The box, 1 to 4.
inline constexpr Event<int> ACTIVITY_LINGQU_BOX{"activity_lingqu_box"};
inline constexpr Event<LoginRewardClaim> WELFARE_GET_LOGINREWARDS{"welfare_get_loginRewards"};
inline constexpr Event<> WELFARE_GET_LOGINREWARDS_MESSAGES{"welfare_get_loginRewards_messages"};
/// The kind of online reward; 1 is the daily hour.
inline constexpr Event<int> WELFARE_GET_TIMEREWARDS{"welfare_get_timeRewards"};
inline constexpr Event<> LOGIN_REWARDS_GET_REWARDS{"login_rewards_get_rewards"};
/// Raised by a quick-buy row on itself.
inline constexpr Event<> BUY_GOODS_CLOSE_VIEW{"buy_goods_close_view"};
inline constexpr Event<> FARM_BTN_CLCIK{"farm_btn_click"};
inline constexpr Event<> GOTO_FARM{"goto_farm"};
inline constexpr Event<> EXIT_FROM_FRAM{"exit_from_farm"};
} // namespace EventName

} // namespace korivan
