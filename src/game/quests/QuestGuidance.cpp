/*
 * Each new quest list, arriving with INIT_TASK_FOLLOW, becomes NPC marks, walks, scripted steps
 * and completion notices in one pass. run stores the list, waits for a scene, wipes the old marks
 * and the model's current quests, and rebuilds them quest by quest. Main and novice quests may
 * start a walk for a role in the walked levels, and received main quests also run their step. The
 * model's completeId decides which finished quest is announced, and completionPops_ remembers the
 * notices so that a later list can withdraw them.
 */
#include "game/quests/QuestGuidance.hpp"

#include "base/number.hpp"
#include "game/guide/GuidedQuest.hpp"
#include "game/guide/events.hpp"
#include "game/quests/AutoWalk.hpp"
#include "game/quests/FlyShoes.hpp"
#include "game/quests/TaskDataModel.hpp"
#include "game/quests/TreasureDig.hpp"
#include "game/quests/events.hpp"
#include "game/quests/questScripts.hpp"
#include "game/role/ownRole.hpp"
#include "game/scene/FlyGuide.hpp"
#include "game/scene/Scene.hpp"
#include "game/shell/tray/NotificationsManager.hpp"
#include "game/shell/tray/PopNotification.hpp"

#include <fmt/format.h>

namespace korivan {
namespace {

using enum GuidedQuest::Kind;

constexpr int kRetryMs = 3;
constexpr int kFirstWalkedLevel = 2;
constexpr int kLastWalkedLevel = 29;

constexpr int kFlightQuest = 20304;
constexpr int kWalkedOnlyBackQuest = 20361;
constexpr int kNeverWalkedQuest = 40109;
constexpr int kTreasureQuest = 40501;

constexpr std::array kGuidedWhenReceived{SKILL_BOOK,   HP_BAG,      MP_BAG, FIRST_NEWER_BAG,
                                         EQUIP_WEAPON, DEFORM_TASK, PET_EGG};
constexpr std::array kGuidedWhenAcceptable{AUTO_EQUIP_WEAPON, EQUIP_ARMOR_ONE,  EQUIP_ARMOR_TWO,
                                           EQUIP_ARMOR_THREE, EQUIP_ARMOR_SIX,  KORIVANJIYUAN,
                                           SKILL_BOOK_TWO,    SKILL_BOOK_THREE, EQUIP_ARMOR_FIVE};

// The enumerators in the two lists are compared with quest ids. Only the list for the quest's
// present state is searched, so PET_EGG has a guide once received but none while it is merely
// acceptable.
bool hasGuide(const TaskVO& quest) {
    const auto holdsQuest = [&](const auto& list) { return std::ranges::find(list, quest.id) != list.end(); };
    return quest.bigType == QuestList::kReceived ? holdsQuest(kGuidedWhenReceived)
                                                 : holdsQuest(kGuidedWhenAcceptable);
}

FindVo placeOf(const TaskTipVO& target) {
    FindVo place{.sceneId = target.sceneId, .npcId = target.id};
    if (target.isAtNpc() || target.type == QuestTarget::kEnterBattlefield) {
        place.type = FindVo::kNpc;
    } else if (target.isAtMonster()) {
        place.type = FindVo::kMonster;
        if (std::vector<std::string> extras = target.extraValues(); extras.size() >= 2) {
            // Kill targets put the tile first, other monster targets put it behind two more
            // values: {12, 34} for a kill and {7, 3, 12, 34} for the others both give tile 12, 34.
            const std::size_t tileAt = target.type == QuestTarget::kKill ? 0 : 2;
            // With only two or three values and tileAt 2, this pads the list to four, which keeps
            // both indexes below in range.
            extras.resize(tileAt + 2);
            place.x = number::parseInt(extras[tileAt]);
            place.y = number::parseInt(extras[tileAt + 1]);
        }
    }
    return place;
}

/// Whether the list still holds the quest as done and waiting to be handed in.
bool waitsForHandIn(const TaskVOList& quests, int questId) {
    return std::ranges::any_of(quests, [questId](const Ref<TaskVO>& quest) {
        return quest->id == questId && quest->bigType == QuestList::kReceived && !quest->taskTips.empty() &&
               quest->taskTips.front()->isFinish == 1;
    });
}

} // namespace

QuestGuidance::QuestGuidance(const Ref<AutoWalk>& walk, const Ref<TreasureDig>& dig,
                             const Ref<FlyShoes>& shoes)
    : walk_(walk), dig_(dig), shoes_(shoes) {
    dispatcher.addEventListener(EventName::INIT_TASK_FOLLOW, this, &QuestGuidance::run);
    dispatcher.addEventListener(EventName::CLOSE_UI_EQUIPCOMPOSE_FOR_TASK, this,
                                &QuestScripts::reportComposeClosed);
}

void QuestGuidance::repeat() {
    // run assigns lastQuests_ and sends events while it loops, so it gets a copy and not the
    // member itself. Before the first list there is nothing to repeat.
    if (const std::optional<TaskVOList> quests = lastQuests_) {
        run(*quests);
    }
}

void QuestGuidance::run(const TaskVOList& quests) {
    // Stored ahead of the scene check, because the retry reads it back through repeat; a newer
    // list that comes in while waiting replaces it.
    lastQuests_ = quests;
    Scene* const scene = Scene::existing();
    if (scene == nullptr) {
        retry_.start(kRetryMs, {this, &QuestGuidance::repeat});
        return;
    }
    // A quest that has left the list must lose its mark and its place in the model, so all are
    // cleared before the loop sets those of the quests that remain.
    scene->clearAllNPCTip();
    TaskDataModel& model = TaskDataModel::getInstance();
    model.currentMainTaskVo = nullptr;
    model.currentNoviceTaskVo = nullptr;
    withdrawStaleCompletions(quests);
    for (const Ref<TaskVO>& quest : quests) {
        if (quest->type == QuestType::kMain) {
            walkYoungRole(*quest);
            model.currentMainTaskVo = quest;
            runStep(*quest);
        } else if (quest->type == QuestType::kNovice) {
            walkYoungRole(*quest);
            model.currentNoviceTaskVo = quest;
        }
        if (!quest->taskTips.empty()) {
            markAndAnnounce(*scene, quest);
            shoes_->offer(*quest);
        }
    }
}

void QuestGuidance::walkYoungRole(const TaskVO& quest) {
    const int level = ownRole().lev();
    // Both bounds are inclusive: level 29 is still walked, level 30 is not. The check for empty
    // taskTips also guards front() below.
    if (level < kFirstWalkedLevel || level > kLastWalkedLevel || quest.state() == QuestState::NeedsLevel ||
        quest.taskTips.empty()) {
        return;
    }
    // std::exchange stands last in the chain, so the flag is set only when the guide is shown, and
    // later lists do not show it again. The walk below still starts.
    if (quest.id == kFlightQuest && quest.isAllFinish && !std::exchange(hasShownFlyGuide_, true)) {
        FlyGuide::getInstance().show(true);
    }
    if (quest.id == kNeverWalkedQuest ||
        (quest.id == kWalkedOnlyBackQuest && quest.state() == QuestState::Unfinished)) {
        return;
    }
    const FindVo place = placeOf(*quest.taskTips.front());
    TaskDataModel& model = TaskDataModel::getInstance();
    model.setFindMonster(place);
    walk_->start(place);
    model.autoRideHorse();
}

void QuestGuidance::runStep(const TaskVO& quest) {
    if (quest.bigType != QuestList::kReceived) {
        return;
    }
    // This runs after walkYoungRole, so the walk to the dig spot starts later than the one to the
    // quest's first target. Once all is finished, the treasure quest takes the listed step like
    // the others.
    if (quest.id == kTreasureQuest && !quest.isAllFinish) {
        dig_->addTreasureToScene();
        dig_->walkToSpot();
    } else {
        QuestScripts::runListedStep(quest);
    }
}

void QuestGuidance::markAndAnnounce(Scene& scene, const Ref<TaskVO>& quest) {
    const std::optional<NpcQuestMarker> mark = quest->npcMarker();
    if (!mark) {
        return;
    }
    scene.setNPCTaskTip(mark->npcTypeId, mark->marker);
    int& completeId = TaskDataModel::getInstance().completeId;
    if (mark->marker != QuestMarker::kReadyToHandIn) {
        if (hasGuide(*quest)) {
            dispatcher.dispatchEvent(EventName::TASK_GUIDER_INFO, quest->id);
        }
    } else if (completeId == quest->id) {
        // Cleared before the announcement, so the next list with the same finished quest marks the
        // NPC without a second notice.
        completeId = 0;
        announceCompletion(quest);
    }
}

void QuestGuidance::announceCompletion(const Ref<TaskVO>& quest) {
    const auto pop = make<PopNotification>(
        fmt::format("<font color='#FFFF00'><u>任务{}已经完成，前往提交任务</u></font>", quest->taskName));
    pop->taskVo = quest;
    const int questId = quest->id;
    pop->addEventListener(PopNotification::CLOSE, this,
                          [this, questId](const Ref<PopNotification>&) { completionPops_.erase(questId); });
    completionPops_[questId] = pop;
    NotificationsManager::getInstance().addPopNotify(pop);
}

/// A quest handed in, given up or no longer done takes its pop away: it would send the player to hand in
/// what is not there to hand in.
void QuestGuidance::withdrawStaleCompletions(const TaskVOList& quests) {
    NotificationsManager& tray = NotificationsManager::getInstance();
    for (auto kept = completionPops_.begin(); kept != completionPops_.end();) {
        // An entry whose pop no longer exists is erased without touching the tray; a live pop is
        // removed from the tray only if it is still listed there.
        const Ref<PopNotification> pop = kept->second.lock();
        if (pop && waitsForHandIn(quests, kept->first)) {
            ++kept;
            continue;
        }
        if (pop && std::ranges::find(tray.notifyList(), pop) != tray.notifyList().end()) {
            tray.removeNotification(pop);
        }
        kept = completionPops_.erase(kept);
    }
}

} // namespace korivan
