/*
 * Lets quests be finished at once for dungeon tokens, on top of the tree and rows of the batch
 * page. A tap in the tree raises TASK_GET_FUBEN on the page, and signFubenTaskBack adds the row
 * when the quest arrives. The button gathers the ticked ids and, after a question, sends them over
 * the game dispatcher. The count of tokens owned follows the bag's events.
 */
#include "game/quests/view/DungeonTokenPage.hpp"

#include "core/GameDispatcher.hpp"
#include "game/items/GoodsListManage.hpp"
#include "game/quests/TaskDataModel.hpp"
#include "game/quests/entrustRecords.hpp"
#include "ui/messages/Message.hpp"
#include "ui/widgets/CustomButton.hpp"
#include "ui/widgets/CustomTextfield.hpp"
#include "ui/windows/Alert.hpp"

#include <fmt/format.h>

namespace korivan {

DungeonTokenPage::DungeonTokenPage()
    : BatchQuestPage({.heads = "FubenTaskItemTitle",
                      .totalLabel = "需要副本令：",
                      .fullText = "已经达到数量上限，请分开批次使用",
                      .request = EventName::TASK_GET_FUBEN,
                      .makeRow = rowOf<FubenTaskItem>}) {
    setName("dungeonTokenPage");
    // Blank until showTokensOwned is called or the bag raises one of the events below.
    owned_ = addLabel(*this, "", {.x = 560, .y = 344});
    addButton(*this, "立即完成", {.x = 438, .y = kButtonY, .width = 100},
              {this, &DungeonTokenPage::askToFinish});
    // A new tree clears every row.
    TaskDataModel::getInstance().addEventListener(TaskDataModel::FUBEN_TASK_LIST_INIT, this,
                                                  [this](const TaskTree& quests) { restart(quests, {}); });
    GoodsListManage& bag = GoodsListManage::getInstance();
    bag.addEventListener(GoodsListManage::CHANGE_GOODS, this, &DungeonTokenPage::showTokensOwned);
    bag.addEventListener(GoodsListManage::CELL_COUNT_CHANGED, this, &DungeonTokenPage::showTokensOwned);
}

void DungeonTokenPage::showTokensOwned() {
    owned_->setText(
        fmt::format("拥有副本令： {}", GoodsListManage::getInstance().getGoodsNumByTypeId(kDungeonToken)));
}

// An empty page is passed over in silence, while rows without a tick bring up a message.
void DungeonTokenPage::askToFinish() {
    if (entries().empty()) {
        return;
    }
    std::vector<int> questIds;
    for (const EntrustStart::Task& quest : tickedQuests()) {
        questIds.push_back(quest.taskId);
    }
    if (questIds.empty()) {
        Message::show("您必须选择一个副本任务");
        return;
    }
    // The ids are captured by value, so a tick changed while the question is open does not alter
    // what is sent.
    Alert::show(fmt::format("是否愿意花费{}副本令立即完成所有副本任务？", totalCost()), "立即完成任务",
                Alert::kQuestion,
                {this, [questIds] {
                     GameDispatcher::getInstance().dispatchEvent(EventName::TASK_FUBEN_FINISH, questIds);
                 }});
}

} // namespace korivan
