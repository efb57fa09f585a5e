/*
 * Answers questions about a quest from its current fields: where its targets lie, what state it is
 * in, and which NPC wears its mark. Nothing is stored, so the answers follow each change to the
 * quest.
 */
#include "game/quests/TaskVO.hpp"

#include "base/text.hpp"

namespace korivan {

std::vector<std::string> TaskTipVO::extraValues() const {
    return text::split(additionalProperty, "#&");
}

bool TaskTipVO::isAtNpc() const {
    using namespace QuestTarget;
    return type == kTalk || type == kTalkSecondForm || type == kTalkThirdForm || type == kBuyFromNpc;
}

bool TaskTipVO::isAtMonster() const {
    using namespace QuestTarget;
    return type == kKill || type == kCollectByKills || type == kCaptureOrGather;
}

QuestState TaskVO::state() const {
    if (bigType == QuestList::kAcceptable) {
        // On the acceptable list the same flag means that the level is still too low, not that
        // work is done.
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
    // A completed guild blessing quest passes this by and ends without a mark, as no NPC takes it
    // back.
    if (bigType == QuestList::kReceived && id != kGuildBlessingQuest) {
        return NpcQuestMarker{first.id, QuestMarker::kReadyToHandIn};
    }
    if (bigType == QuestList::kAcceptable && !complete) {
        return NpcQuestMarker{first.id, QuestMarker::kAcceptable};
    }
    return std::nullopt;
}

} // namespace korivan
