/*
 * Draws one quest as a line of cells and reports clicks as events, leaving it to the page to act
 * on them. A derived row turns its own kind of quest into texts in setData and hands them to show,
 * which also decides between the tick box with the delete button and the running label. Rows are
 * refilled many times, so show sets every one of these parts anew. A running entrustment also has
 * a timer, which has to be removed before the row is refilled or dropped.
 */
#include "game/quests/view/BatchQuestRow.hpp"

#include "core/DateUtil.hpp"
#include "core/GameDispatcher.hpp"
#include "core/TimerManager.hpp"
#include "ui/place.hpp"
#include "ui/widgets/CustomButton.hpp"
#include "ui/widgets/CustomCheckBox.hpp"
#include "ui/widgets/CustomTextfield.hpp"

#include <algorithm>

namespace korivan {
namespace {

constexpr double kFontSize = 13;
constexpr double kTextY = 3;
// An index into the values that EntrustTaskItem::setData passes to show; it must change with their
// order.
constexpr int kTimeColumn = 3;
constexpr int kSecondMs = 1000;

struct Column {
    double x;
    double width;
};

// The pictures of the column heads are drawn to these.
constexpr Column kName{28, 104};
constexpr Column kCount{134, 26};
// Four values and, last, the cost. Each cell starts where the one before it ends, as in 164 + 62 =
// 226, up to 442, where kLast begins.
constexpr Column kValues[] = {{164, 62}, {226, 54}, {280, 54}, {334, 64}, {398, 44}};
constexpr Column kLast{442, 60};

Ref<CustomTextfield> addCell(Sprite& row, Column column, std::string_view text = {}) {
    return addLabel(
        row, text,
        {.x = column.x, .y = kTextY, .width = column.width, .size = kFontSize, .align = TextAlign::Center});
}

} // namespace

BatchQuestRow::BatchQuestRow(int number) {
    setName("batchRow" + std::to_string(number));
    placeSymbol(*this, "batchQuestRowBg", 0, 0, kWidth, kHeight - 1);
    tick_ = addCheckBox(*this, "", {3, 1}, {this, [this] { dispatchEvent(CLICK_CHECKBOX); }});
    tick_->setName("tick");
    // The box starts at 3 and is 25 wide, so it ends at 28, where the name begins.
    tick_->setSize(kName.x - 3, kHeight - 3);
    name_ = addCell(*this, kName);
    placeSymbol(*this, "text_bg", kCount.x, kTextY, kCount.width, 18);
    count_ = addCell(*this, kCount);
    for (const Column column : kValues) {
        values_.push_back(addCell(*this, column));
    }
    // The button captures the row's number, which stands for a place on the page and not for a
    // quest. It shares the last column with the running label, and show makes one of the two
    // visible.
    delete_ = addButton(*this, "删除", {.x = kLast.x + 4, .width = kLast.width - 6, .height = kHeight - 1},
                        {this, [this, number] { dispatchEvent(CLICK_DELETE, number); }});
    running_ = addCell(*this, kLast, "委托中...");
}

void BatchQuestRow::show(const Ref<BatchQuest>& quest, const std::vector<std::string>& values, int cost,
                         bool canChoose) {
    quest_ = quest;
    cost_ = cost;
    name_->setHtmlText(quest->taskName);
    count_->setText(std::to_string(quest->completeNum));
    // Four values fill cells 0 to 3, and the cost goes into the fifth. More than five would make
    // `at` throw.
    for (int column = 0; column < std::ssize(values); ++column) {
        showValue(column, values[column]);
    }
    values_.back()->setText(std::to_string(cost));
    tick_->setVisible(canChoose);
    // A quest that cannot be chosen must be unticked, not just have its box hidden, or it would
    // count in the total and be sent with the ticked ones.
    tick_->setSelected(canChoose);
    delete_->setVisible(canChoose);
    running_->setVisible(!canChoose);
}

void BatchQuestRow::showValue(int column, const std::string& value) {
    values_.at(column)->setText(value);
}

bool BatchQuestRow::isTicked() const {
    // There is no quest until the row is first filled.
    return quest_ && tick_->selected();
}

std::optional<EntrustStart::Task> BatchQuestRow::getData() const {
    if (!isTicked()) {
        return std::nullopt;
    }
    return EntrustStart::Task{quest_->taskId, quest_->completeNum};
}

void EntrustTaskItem::setData(const Ref<BatchQuest>& quest) {
    // The row may still be counting down the quest it showed before.
    stop();
    entry_ = quest.as<EntrustTaskItemVo>();
    secondsLeft_ = std::max(entry_->time, 0);
    show(quest,
         {std::to_string(entry_->exp), std::to_string(entry_->spiritForce), std::to_string(entry_->xiuwei),
          TimerUtil::formToTimeString(secondsLeft_)},
         entry_->cost, !entry_->isEntrusted);
    if (entry_->isEntrusted) {
        TimerManager::getInstance().add(kSecondMs, {this, &EntrustTaskItem::tick});
    }
}

void EntrustTaskItem::stop() {
    TimerManager::getInstance().remove({this, &EntrustTaskItem::tick});
}

void EntrustTaskItem::tick() {
    // With 2 seconds left, three ticks show 2, 1 and 0, and the fourth ends the countdown. The
    // timer is removed before the event goes out, so that a refill in answer to it keeps the timer
    // it starts.
    if (secondsLeft_ < 0) {
        stop();
        GameDispatcher::getInstance().dispatchEvent(EventName::TASK_GET_ENTRUST_LIST);
        return;
    }
    showValue(kTimeColumn, TimerUtil::formToTimeString(secondsLeft_));
    // Written back to the entry, so that a refill of the rows goes on from the present time and
    // not from the one first received.
    entry_->time = --secondsLeft_;
}

// These quests do not run over time: they can always be chosen, and need no timer.
void FubenTaskItem::setData(const Ref<BatchQuest>& quest) {
    const auto entry = quest.as<FubenTaskItemVO>();
    show(quest,
         {std::to_string(entry->exp), std::to_string(entry->spiritForce), std::to_string(entry->copper),
          std::to_string(entry->lockcopper)},
         entry->costFbLing, true);
}

} // namespace korivan
