/*
 * Holds the latest received and acceptable quests with all that is derived from them, and tells
 * listeners when they change. A new list goes through `TaskBuilder` into sorted quests and then
 * into categories. The received list also renews the wanted monsters, the escort state and the
 * place of late quests before its tree is sent out, so whoever handles that last event finds the
 * model complete. The entrust and dungeon lists pass through as trees only.
 */
#include "game/quests/TaskDataModel.hpp"
#include "base/isListed.hpp"
#include "game/role/ownRole.hpp"
#include "game/sync/SceneController.hpp"

#include "core/GameDispatcher.hpp"
#include "formats/Xml.hpp"
#include "game/daily/events.hpp"
#include "game/quests/AutoMount.hpp"
#include "game/quests/TaskBuilder.hpp"
#include "game/quests/records.hpp"
#include "game/role/PlayerBaseVo.hpp"
#include "game/workshop/events.hpp"

#include <fmt/format.h>

#include <algorithm>
#include <iterator>

namespace korivan {
namespace {

/// Below this level these quests stand behind all others, so that the tracker follows the story first.
constexpr int kLateQuestLevel = 31;
constexpr std::array kLateQuests{40112, 40121, 71000, 71001, 71002};

// Null when no quest in the list has the id.
Ref<TaskVO> findById(const TaskVOList& quests, int id) {
    const auto found = std::ranges::find(quests, id, [](const Ref<TaskVO>& quest) { return quest->id; });
    return found == quests.end() ? nullptr : *found;
}

// Quests of the same type from both lists end up under one head: types 0 and 1 followed by 1 and 5
// give the heads 0, 1 and 5. Nothing in the tree tells which list a quest came from.
TaskTree treeOf(std::span<const TaskList> first, std::span<const TaskList> second = {}) {
    TaskTree tree;
    TaskBuilder::addToTree(tree, first);
    TaskBuilder::addToTree(tree, second);
    return tree;
}

// The letter comes from the position of the answer, not from its id: the second answer, with the
// text x, reads "B: x". Answers after the fifth are dropped, as there is no letter for them.
QuestionVo parseQuestion(const Xml& item) {
    constexpr std::string_view kLetters = "ABCDE";
    QuestionVo question{
        item.attrInt("taskId"), item.attrInt("answerId"), item.childText("questionTitle"), {}};
    for (const Xml& answer : item.children("answer")) {
        if (const std::size_t position = question.answerArr.size(); position < kLetters.size()) {
            question.answerArr.push_back(
                {answer.attrInt("id"), fmt::format("{}: {}", kLetters[position], answer.text())});
        }
    }
    return question;
}

} // namespace

// Each list needs its own nodes, since filling a set of categories clears it first. They are made
// once and refilled with every new list.
TaskDataModel::TaskDataModel() : autoMount_(make<AutoMount>()) {
    received_.groups = TaskBuilder::makeGroups();
    acceptable_.groups = TaskBuilder::makeGroups();
}

// Every call makes new quest objects, so a quest kept from before is no longer the one in the
// list. The categories share the new objects with `quests`.
void TaskDataModel::QuestListState::replace(const std::vector<TaskList>& records, int list) {
    quests = TaskBuilder::sortedQuests(records, list);
    filledGroups = TaskBuilder::fillGroups(groups, quests);
}

void TaskDataModel::setReceivedTaskList(const std::vector<TaskList>& records) {
    received_.replace(records, QuestList::kReceived);
    setReceivedMonsterId(received_.quests);
    announceEscorts();
    postponeLateQuests();
    dispatchEvent(RECEIVED_TASK_LIST_INIT, treeOf(records));
}

// Raises one event for each escort quest, or a single one with result 0 when there is none. The
// loop runs over a copy of the list, so a listener that replaces the list does not disturb it.
void TaskDataModel::announceEscorts() {
    GameDispatcher& bus = GameDispatcher::getInstance();
    bool isEscorting = false;
    for (const Ref<TaskVO>& quest : receivedTaskList()) {
        if (isEscortQuest(quest->id)) {
            isEscorting = true;
            bus.dispatchEvent(EventName::FIND_DART_TASK, {.result = 1, .vo = quest});
        }
    }
    if (!isEscorting) {
        bus.dispatchEvent(EventName::FIND_DART_TASK, {.result = 0});
    }
}

// Both parts keep their inner order: at level 30 the ids 71000, 5, 40112, 6 become 5, 6, 71000,
// 40112, and from level 31 nothing moves. The categories are already filled by then and keep their
// order.
void TaskDataModel::postponeLateQuests() {
    if (ownRole().lev() < kLateQuestLevel) {
        std::ranges::stable_partition(
            received_.quests, [](const Ref<TaskVO>& quest) { return !isListed(kLateQuests, quest->id); });
    }
}

void TaskDataModel::setCanTaskList(const std::vector<TaskList>& records) {
    acceptable_.replace(records, QuestList::kAcceptable);
    dispatchEvent(CAN_TASK_LIST_INIT, treeOf(records));
}

void TaskDataModel::setEntrustTaskList(const std::vector<TaskList>& received,
                                       const std::vector<TaskList>& acceptable) {
    dispatchEvent(ENTRUST_TASK_LIST_INIT, treeOf(received, acceptable));
}

void TaskDataModel::setFubenTaskList(const std::vector<TaskList>& received,
                                     const std::vector<TaskList>& acceptable) {
    dispatchEvent(FUBEN_TASK_LIST_INIT, treeOf(received, acceptable));
}

Ref<TaskVO> TaskDataModel::getReceivedTaskById(int id) const {
    return findById(received_.quests, id);
}

Ref<TaskVO> TaskDataModel::getCanTaskById(int id) const {
    return findById(acceptable_.quests, id);
}

// Guild quests go into one list and daily dungeon quests into the other; the rest are left out.
HireableTasks TaskDataModel::getHireTaskInReceivedTask() const {
    HireableTasks hireable;
    for (const Ref<TaskVO>& quest : received_.quests) {
        if (quest->type == QuestType::kGuild) {
            hireable.clanTaskArr.push_back(quest);
        } else if (quest->type == QuestType::kDaily && quest->smallType == QuestSmallType::kDungeon) {
            hireable.copyTaskArr.push_back(quest);
        }
    }
    return hireable;
}

// Gives the full count of the first matching target, not what is left of it: 3 of 5 still gives 5.
// Only gather and capture quests are searched, and 1 is the answer when none of them names the
// monster.
int TaskDataModel::getCollectNumFromReceivedTaskByTypeId(int typeId) const {
    for (const Ref<TaskVO>& quest : received_.quests) {
        if (quest->smallType != QuestSmallType::kGather && quest->smallType != QuestSmallType::kCapture) {
            continue;
        }
        for (const Ref<TaskTipVO>& target : quest->taskTips) {
            if (target->id == typeId) {
                return target->count;
            }
        }
    }
    return 1;
}

int TaskDataModel::checkRootNode(const TaskTree& tree, int type) {
    return TaskBuilder::headIndexOf(tree, type);
}

std::string TaskDataModel::getTaskType(int type) {
    return TaskBuilder::typeLabel(type);
}

// Starts from an empty list, so ids that came through `addMonsterId` are lost as well.
void TaskDataModel::setReceivedMonsterId(const TaskVOList& quests) {
    monsterIds_.clear();
    for (const Ref<TaskVO>& quest : quests) {
        if (!isListed(QuestSmallType::kAgainstMonsters, quest->smallType)) {
            continue;
        }
        for (const Ref<TaskTipVO>& target : quest->taskTips) {
            // A target at 3 of 5 is still wanted and one at 5 of 5 is not. A monster that two
            // quests ask for is entered once.
            if (target->nowCount != target->count && !isListed(monsterIds_, target->id)) {
                monsterIds_.push_back(target->id);
            }
        }
    }
    if (!monsterIds_.empty()) {
        dispatchEvent(RECEIVED_MONSTER_ID);
    }
}

void TaskDataModel::addMonsterId(int id) {
    if (!isListed(monsterIds_, id)) {
        monsterIds_.push_back(id);
        dispatchEvent(RECEIVED_MONSTER_ID);
    }
}

// Listeners hear of it only if the id was in the list.
void TaskDataModel::deleteMonsterId(int id) {
    if (std::erase(monsterIds_, id) > 0) {
        dispatchEvent(RECEIVED_MONSTER_ID);
    }
}

// An empty target clears the monster, while a target of another kind leaves the present one
// untouched.
void TaskDataModel::setFindMonster(const std::optional<FindVo>& target) {
    if (!target || target->type == FindVo::kMonster) {
        findMonster_ = target;
    }
}

void TaskDataModel::createMapEntranceXml(const Xml& root) {
    for (const Xml& item : root.children("item")) {
        const int mapId = item.attrInt("mapId");
        // A later item with the same map id replaces the earlier one.
        mapEntrances_[mapId] = {mapId, item.attrInt("npcId"), item.attrInt("sceneId"), item.attrInt("type")};
    }
}

void TaskDataModel::parseQuestionsXml(const Xml& root) {
    if (questions_) {
        return;
    }
    // Set before the loop, so that even a file without items counts as read.
    questions_.emplace();
    for (const Xml& item : root.children("item")) {
        const QuestionVo question = parseQuestion(item);
        questions_->insert_or_assign(question.taskId, question);
    }
}

// The pointer leads into the map, which is not changed after the file has been read.
const QuestionVo* TaskDataModel::getQuestionData(int taskId) const {
    if (taskId <= 0 || !questions_) {
        return nullptr;
    }
    const auto found = questions_->find(taskId);
    return found == questions_->end() ? nullptr : &found->second;
}

void TaskDataModel::setFollowState(bool isShown) {
    dispatchEvent(IS_VISIBLE, isShown);
}

void TaskDataModel::autoRideHorse() {
    const SceneController* scene = SceneController::existing();
    // Without a scene controller the role counts as not fighting.
    autoMount_->request(scene != nullptr && scene->isEnterFight);
}

void TaskDataModel::openEquipeComposeView() {
    GameDispatcher::getInstance().dispatchEvent(EventName::SHOW_UI_EQUIPCOMPOSE);
    // `TaskController` reads this flag for both the tracker's arrow and the NPC dialog, so
    // clearing it ends the hold on both.
    isNeedJudgeCompose = false;
}

// Asking already uses up the one offer, because the id is entered in the same step. Call it only
// when the offer will follow.
bool TaskDataModel::checkYunUsedInDic(const TaskVO& quest) {
    return flyShoeOffers_.insert(quest.id).second;
}

} // namespace korivan
