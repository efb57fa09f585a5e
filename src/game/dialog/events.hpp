/// Bus events of NPC dialogs and the teleport service.
#pragma once

#include "base/Event.hpp"

#include <optional>

namespace korivan {

struct ImmediateAccept {
    int taskId = 0;
    std::optional<int> carColor{};
};

struct QuestTalk {
    int npcId = 0;
    int taskId = 0;
};

struct RewardRefreshOffer {
    int npcID = 0;
    int taskID = 0;
};

struct RewardRefresh {
    int typeID = 0;
    int number = 0;
    int id = 0;
};

namespace EventName {
/// The NPC's id in the scene.
inline constexpr Event<int> SHOW_NPC_DIALOG{"showNPCDialog"};
/// The id in the scene of the NPC now speaking.
inline constexpr Event<int> CUR_NPC_ID{"curNpcId"};
/// Only escort quests name a cart colour.
inline constexpr Event<ImmediateAccept> TASK_ACCEPT_IMMEDIATE{"task_accept_immediate"};
inline constexpr Event<QuestTalk> TASK_TALK2NPC{"task_talktonpc"};
/// Whether the quest tracker is to show its arrow.
inline constexpr Event<bool> TASK_FOLLOW{"TASK_FOLLOW"};
/// The open quest dialog is to move on by one step.
inline constexpr Event<> DIALOG_EVENT{"DIALOG_EVENT"};
inline constexpr Event<RewardRefreshOffer> SHOW_LINGER_DIALOG{"show_linger_dialog"};
inline constexpr Event<RewardRefresh> REFRESH_AWARD{"refresh_award"};
/// The scene to go to.
inline constexpr Event<int> TRANSFER{"transfer"};
inline constexpr Event<> TRANSFER_BANDING_STONE{"transfer_banding__stone"};
} // namespace EventName

} // namespace korivan
