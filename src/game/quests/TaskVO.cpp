#include "game/quests/TaskVO.hpp"

namespace korivan {
namespace {

/// Is completed in the guild's own window, not at an NPC.
constexpr int kGuildBlessingQuest = 83150;

} // namespace

QuestState TaskVO::state() const {
    if (bigType == QuestList::kAcceptable) {
        return isAllFinish ? QuestState::NeedsLevel : QuestState::Acceptable;
    }
    return isAllFinish ? QuestState::ReadyToHandIn : QuestState::Unfinished;
}

std::optional<NpcQuestMarker> TaskVO::npcMarker() const {
    if (taskTips.empty()) {
        return std::nullopt;
    }
    const TaskTipVO& first = *taskTips.front();
    const bool complete = first.isFinish == 1;
    if (bigType == QuestList::kReceived && !complete) {
        return NpcQuestMarker{finishNpc, QuestMarker::kUnfinished};
    }
    if (bigType == QuestList::kReceived && id != kGuildBlessingQuest) {
        return NpcQuestMarker{first.id, QuestMarker::kReadyToHandIn};
    }
    if (bigType == QuestList::kAcceptable && !complete) {
        return NpcQuestMarker{first.id, QuestMarker::kAcceptable};
    }
    return std::nullopt;
}

} // namespace korivan
