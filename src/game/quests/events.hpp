/// Events of the quests, the trackers and the auto-walk.
#pragma once

#include "base/Event.hpp"
#include "base/Ref.hpp"
#include "game/map/FindVo.hpp"

#include <optional>
#include <string>
#include <variant>
#include <vector>

namespace korivan {

struct BagFilterGoodsVo;
class DisplayObject;
class TaskVO;

/// A place to walk to, or the text of a quest link, which names one.
using FindTarget = std::variant<FindVo, std::string>;

struct EntrustStart {
    struct Task {
        int taskId = 0;
        int completeNum = 0;
    };

    /// The number of rows shown.
    int num = 0;
    std::vector<Task> taskArr{};
};

struct HireOffer {
    int taskId = 0;
    /// The term in hours.
    int time = 0;
    int rewardsId1 = 0;
    int rewardsNum1 = 0;
    int rewardsId2 = 0;
    int rewardsNum2 = 0;
    int rewardsMoneyType = 0;
    int rewardsMoneyNum = 0;
};

struct FlyShoesUse {
    int type = 0;
    int id = 0;
    int taskId = 0;
};

struct QuestProgress {
    int monsterId = 0;
    int tipType = 0;
};

struct TaskFollowReplaceVo {
    int index = 0;
    std::string replaceName{};
    Ref<DisplayObject> replaceSprite{};
};

struct CampChoice {
    /// The `type` of a camp that was not drawn at random.
    static constexpr int kByPlayer = 1;

    int type = 0;
    int tribal = 0;
};

struct HireAccept {
    int index = 0;
    int taskId = 0;
};

struct TaskSelection {
    int taskid = 0;
    /// Also act as if the tracker had been tapped.
    bool start = false;
};

namespace QuestEffect {
inline constexpr int kAccepted = 1;
inline constexpr int kReady = 2;
inline constexpr int kCompleted = 3;
} // namespace QuestEffect

namespace EventName {
/// Every received and acceptable quest, after each quest-list reply.
inline constexpr Event<std::vector<Ref<TaskVO>>> INIT_TASK_FOLLOW{"initTaskFollow"};
/// A quest link, without its "event:".
inline constexpr Event<std::string> WAYFINDING{"wayfinding"};
inline constexpr Event<TaskSelection> SELECT_TASK{"selectTask"};
/// The sign 1 turns to the second page.
inline constexpr Event<std::optional<int>> SHOW_UI_TASK{"showUITask"};
inline constexpr Event<FindTarget> FIND_ELEMENT{"findElement"};
inline constexpr Event<> TASK_REFRESH{"taskRefresh"};
/// A `QuestEffect`.
inline constexpr Event<int> TASK_SHOW_EFFECT{"task_show_effect"};
inline constexpr Event<FlyShoesUse> TASK_USE_SHOES{"task_use_shoes"};
inline constexpr Event<> SHOW_JINGDOWIN_BUY{"show_jingdowin_buy"};
inline constexpr Event<QuestProgress> REFRESH_RECEIVEDATA_LIST{"refresh_receiveDataList"};
inline constexpr Event<TaskFollowReplaceVo> TASKFOLLOW_REPLACE{"taskFollow_replace"};
inline constexpr Event<> TASKFOLLOW_REINIT_TOTASK{"taskFollow_reinit_toTask"};
/// The quest's id.
inline constexpr Event<int> PAOSHANG_ENDNOW{"paoshang_endNow"};
inline constexpr Event<> CLOSE_UI_EQUIPCOMPOSE_FOR_TASK{"closeUIEquipComposeForTask"};
inline constexpr Event<> OPEN_TRIBAL_PANEL{"open_tarbal_panel"};
/// Raised by the camp window on itself.
inline constexpr Event<CampChoice> SEND_CHOOSE_TRIBAL_MSG{"send_choose_tribal_msg"};
inline constexpr Event<> TASK_GET_ENTRUST_LIST{"task_get_entrust_list"};
/// The quest's id; raised by the entrust page on itself.
inline constexpr Event<int> TASK_GET_ENTRUST{"task_get_entrust"};
/// Raised by the entrust page on itself.
inline constexpr Event<EntrustStart> TASK_START_ENTRUST{"task_start_entrust"};
inline constexpr Event<> TASK_ENTRUST_IMMEDI_FINISH{"task_entrust_immedi_finish"};
/// The quest's id; raised by the dungeon-token page on itself.
inline constexpr Event<int> TASK_GET_FUBEN{"task_get_fuben"};
/// The quests' ids.
inline constexpr Event<std::vector<int>> TASK_FUBEN_FINISH{"task_fuben_finish"};
inline constexpr Event<> HIRE_OPEN_VIEW{"hire_open_view"};
inline constexpr Event<> HIRE_OPEN_RELEASED_VIEW{"hire_open_released_view"};
inline constexpr Event<> HIRE_REFRESH_RELEASED_VIEW{"hire_refresh_released_view"};
inline constexpr Event<> HIRE_GET_ALL_TASK{"hire_get_all_task"};
inline constexpr Event<HireOffer> HIRE_RELEASED{"hire_released"};
inline constexpr Event<HireAccept> HIRE_ACCEPT{"hire_accept"};
/// The offer's index.
inline constexpr Event<int> HIRE_DELETE{"hire_delete"};
inline constexpr Event<Ref<BagFilterGoodsVo>> HIRE_ADD_GOODS{"hire_add_goods"};
inline constexpr Event<std::vector<Ref<BagFilterGoodsVo>>> HIRE_DEL_GOODS{"hire_del_goods"};
inline constexpr Event<Ref<BagFilterGoodsVo>> HIRE_ADD_GOODS_TO_FILTER{"hire_add_goods_to_filter"};
inline constexpr Event<> BAG_OPEN_FILTER_VIEW{"bag_open_filter_view"};
inline constexpr Event<> BAG_CLOSE_FILTER_VIEW{"bag_close_filter_view"};
/// The stack to choose a count from.
inline constexpr Event<Ref<BagFilterGoodsVo>> SHOW_UI_SET_NUM{"show_ui_set_num"};
/// Named in the shared event table, but raised and heard by nothing.
inline constexpr Event<> HIRE_SET_GOODS1_NUM{"hire_set_goods1_num"};
inline constexpr Event<> HIRE_SET_GOODS2_NUM{"hire_set_goods2_num"};
inline constexpr Event<> HIRE_CHANGE_GOODS_NUM{"hire_change_goods_num"};
} // namespace EventName

} // namespace korivan
