#include "game/quests/ProgressCounter.hpp"

#include "game/map/SceneCommon.hpp"
#include "game/quests/TaskController.hpp"
#include "game/quests/TaskDataModel.hpp"
#include "game/quests/events.hpp"
#include "game/role/ownRole.hpp"
#include "net/CustomSocket.hpp"

namespace korivan {
namespace {

constexpr int kAskReceivedList = 30001;
constexpr int kNextMonsterMs = 1000;
/// A younger role walks back by itself, and needs no notification.
constexpr int kFirstNotifiedLevel = 30;
constexpr std::array kUnannouncedQuests{72000, 72001, 72002};

bool countsFor(const TaskTipVO& target, const QuestProgress& progress) {
    const bool isByLevel = progress.tipType == QuestTarget::kKillAnyOfLevel;
    return target.type == progress.tipType && target.nowCount < target.count &&
           (isByLevel ? target.id <= progress.monsterId : target.id == progress.monsterId);
}

bool isFinished(const TaskVO& quest) {
    return std::ranges::all_of(quest.taskTips,
                               [](const Ref<TaskTipVO>& target) { return target->isFinish == 1; });
}

bool isAnnounced(const TaskVO& quest) {
    return ownRole().lev() >= kFirstNotifiedLevel && !quest.isDungeonQuest() &&
           quest.type != QuestType::kGuild &&
           std::ranges::find(kUnannouncedQuests, quest.id) == kUnannouncedQuests.end();
}

/// Says whether the quest has changed. `needsMore` is set when a target still asks for this kind of monster.
bool countInto(const TaskVO& quest, const QuestProgress& progress, bool& needsMore) {
    TaskDataModel& model = TaskDataModel::getInstance();
    bool hasChanged = false;
    for (const Ref<TaskTipVO>& target : quest.taskTips) {
        if (!countsFor(*target, progress)) {
            continue;
        }
        hasChanged = true;
        target->isFinish = ++target->nowCount >= target->count ? 1 : 0;
        if (target->type == QuestTarget::kKillAnyOfLevel) {
            continue;
        }
        if (target->isFinish == 0) {
            needsMore = true;
            model.addMonsterId(target->id);
        } else if (!needsMore) {
            model.deleteMonsterId(target->id);
        }
    }
    return hasChanged;
}

/// A gathering goes on to the next by itself, and starting it again would lose that one.
void huntNext(int typeId) {
    if (!SceneCommon::getInstance().isPluck) {
        TaskController::getInstance().roleMoveToElementId(typeId, FindVo::kMonster);
    }
}

} // namespace

void ProgressCounter::count(const QuestProgress& progress) {
    bool needsMore = false;
    for (const Ref<TaskVO>& quest : TaskDataModel::getInstance().receivedTaskList()) {
        if (countInto(*quest, progress, needsMore) && isFinished(*quest)) {
            reportFinished(*quest);
            return;
        }
    }
    if (needsMore) {
        newerAtuoFight_.start(kNextMonsterMs, {this, [typeId = progress.monsterId] { huntNext(typeId); }});
    }
}

void ProgressCounter::reportFinished(const TaskVO& quest) {
    // A hunt still pending from the kill before would turn the role round on its way back.
    newerAtuoFight_.cancel();
    if (isAnnounced(quest)) {
        TaskDataModel::getInstance().completeId = quest.id;
    }
    CustomSocket::getInstance().sendMessage(kAskReceivedList);
    dispatcher.dispatchEvent(EventName::TASK_SHOW_EFFECT, QuestEffect::kReady);
}

} // namespace korivan
