/*
 * Collects quests to be entrusted, starts the ticked ones and offers to finish them for a price.
 * Rows come singly through signEntrustTaskBack, or as a whole list through EntrustTaskListBack.
 * Starting raises an event on the page itself, whereas finishing at once goes over the game
 * dispatcher after a question.
 */
#include "game/quests/view/EntrustPage.hpp"

#include "core/GameDispatcher.hpp"
#include "core/StringTool.hpp"
#include "game/quests/TaskDataModel.hpp"
#include "ui/messages/Message.hpp"
#include "ui/widgets/CustomButton.hpp"
#include "ui/windows/Alert.hpp"

#include <cmath>

namespace korivan {

EntrustPage::EntrustPage()
    : BatchQuestPage({.heads = "EntrustTaskItemTitle",
                      .totalLabel = "需要元宝",
                      .fullText = "已经达到委托任务上限，请开始委托！",
                      .request = EventName::TASK_GET_ENTRUST,
                      .makeRow = rowOf<EntrustTaskItem>}) {
    setName("entrustPage");
    addButton(*this, "开始委托", {.x = 370, .y = kButtonY, .width = 100}, {this, &EntrustPage::start});
    addButton(*this, "立即完成", {.x = 506, .y = kButtonY, .width = 100},
              {this, &EntrustPage::askToFinishNow});
    TaskDataModel::getInstance().addEventListener(TaskDataModel::ENTRUST_TASK_LIST_INIT, this,
                                                  &EntrustPage::onTree);
}

void EntrustPage::onTree(const TaskTree& quests) {
    // A copy, because restart still needs the page's own entries. Quests already entrusted keep
    // their rows under the new tree; the others are dropped.
    std::vector<Ref<BatchQuest>> running = entries();
    std::erase_if(running,
                  [](const Ref<BatchQuest>& quest) { return !quest.as<EntrustTaskItemVo>()->isEntrusted; });
    restart(quests, std::move(running));
}

void EntrustPage::signEntrustTaskBack(const Ref<EntrustTaskItemVo>& quest) {
    // The request has been answered, so the quest may be asked for again.
    forgetRequest(quest->taskId);
    addEntry(quest);
}

void EntrustPage::EntrustTaskListBack(const std::vector<Ref<EntrustTaskItemVo>>& quests) {
    // Built from iterators because the elements change type, to the base quest.
    setEntries({quests.rbegin(), quests.rend()});
}

void EntrustPage::start() {
    if (const std::vector<EntrustStart::Task> ticked = tickedQuests(); !ticked.empty()) {
        // `num` counts every row shown, while `taskArr` holds the ticked ones: five rows with two
        // ticks send 5 and two tasks.
        dispatchEvent(EventName::TASK_START_ENTRUST, {.num = rowsShown(), .taskArr = ticked});
    } else {
        Message::show("您必须选择一个可委托任务");
    }
}

void EntrustPage::askToFinishNow() {
    if (entries().empty()) {
        return;
    }
    // Sums every entry, ticked or not. The sum is a double so that halving keeps the fraction:
    // costs of 5 and 10 give 7.5, shown as 8.
    double fullCost = 0;
    for (const Ref<BatchQuest>& quest : entries()) {
        fullCost += quest.as<EntrustTaskItemVo>()->cost;
    }
    Alert::show(
        StringTool::changeTxt("是否愿意花费{0}元宝立即完成所有委托任务？", std::ceil(fullCost / 2)),
        "立即完成委托任务", Alert::kQuestion,
        {this, [] { GameDispatcher::getInstance().dispatchEvent(EventName::TASK_ENTRUST_IMMEDI_FINISH); }});
}

} // namespace korivan
