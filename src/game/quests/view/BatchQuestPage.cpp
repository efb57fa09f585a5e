/*
 * Moves quests between a tree and ten reusable rows and sums the cost of the ticked ones. A tap on
 * a leaf merely raises the request event named in the page's Kind; the quest enters the rows when
 * a derived page passes the answer to addEntry. That cuts the quest out of the tree and stores the
 * cut branch in the quest, so that deleting the row can restore it. The tree and the rows are
 * drawn from quests_ and entries_, so a change to either needs showTree or refillRows afterwards.
 */
#include "game/quests/view/BatchQuestPage.hpp"

#include "base/number.hpp"
#include "game/quests/view/TaskView.hpp"
#include "ui/messages/Message.hpp"
#include "ui/place.hpp"
#include "ui/tree/Tree.hpp"
#include "ui/tree/TreeDataProvider.hpp"
#include "ui/widgets/CustomTextfield.hpp"

#include <fmt/format.h>

#include <algorithm>

namespace korivan {
namespace {

constexpr Rect kTree{83, 40, 144, 378};
constexpr double kTreeRowHeight = 36;
constexpr double kHeadsY = 36;
constexpr double kFirstRowY = 66;

} // namespace

BatchQuestPage::BatchQuestPage(const Kind& kind) : kind_(kind) {
    placeSymbol(*this, "commonBg1", kTree.x - 4, kTree.y - 6, kTree.width + 8, kTree.height + 12);
    tree_ = place<Tree>(*this, kTree.x, kTree.y);
    tree_->setSize(kTree.width, kTree.height);
    tree_->setRowHeight(kTreeRowHeight);
    tree_->addEventListener(TreeEvent::CLICK_LEAF_NODE, this, &BatchQuestPage::onLeaf);

    placeSymbol(*this, "commonBg1", kRowsX - 2, kTree.y - 6, BatchQuestRow::kWidth + 4, 292);
    placeSymbol(*this, kind.heads, kRowsX, kHeadsY);
    // The rows are made once and refilled in place. Entry n is shown in row n, so the number a row
    // sends with CLICK_DELETE is also an index into entries_.
    for (int number = 0; number < TASKTOTALNUM; ++number) {
        const Ref<BatchQuestRow> row = rows_.emplace_back(kind.makeRow(number));
        row->move(kRowsX, kFirstRowY + number * BatchQuestRow::kHeight);
        row->addEventListener(BatchQuestRow::CLICK_DELETE, this, &BatchQuestPage::deleteEntry);
        row->addEventListener(BatchQuestRow::CLICK_CHECKBOX, this, [this] { showTotal(totalCost()); });
    }
    total_ = addLabel(*this, "", {.x = kRowsX + 8, .y = 344});
    resetTotal();
}

// The old entries must be walked before setEntries replaces them: their quests may be in the new
// tree, and a remembered request would swallow the first tap on them.
void BatchQuestPage::restart(const TaskTree& quests, std::vector<Ref<BatchQuest>> kept) {
    for (const Ref<BatchQuest>& entry : entries_) {
        forgetRequest(entry->taskId);
    }
    quests_ = quests;
    showTree();
    setEntries(std::move(kept));
    resetTotal();
}

void BatchQuestPage::onLeaf(const TreeEvent& event) {
    const int questId = number::parseInt(event.params.id.value_or(""));
    // This test comes first so that a tap on a full page is not remembered, and the same quest can
    // be asked for once a row is free.
    if (rowsShown() == TASKTOTALNUM) {
        Message::show(kind_.fullText);
    } else if (questId > 0 && questId != lastAskedId_) {
        // Just the latest id is held: taps on 7, 7 and 8 raise two requests.
        lastAskedId_ = questId;
        dispatchEvent(kind_.request, questId);
    }
}

void BatchQuestPage::forgetRequest(int questId) {
    if (lastAskedId_ == questId) {
        lastAskedId_.reset();
    }
}

void BatchQuestPage::addEntry(const Ref<BatchQuest>& quest) {
    // Empty if the quest is not in the tree. The row is added all the same, and deleting it then
    // puts nothing back.
    quest->branch = takeBranch(quest->taskId);
    showTree();
    entries_.push_back(quest);
    refillRows();
    showTotal(totalCost());
}

void BatchQuestPage::setEntries(std::vector<Ref<BatchQuest>> entries) {
    entries_ = std::move(entries);
    refillRows();
}

// The entries behind the deleted one move up a row. The total is summed after the refill, because
// filling a row also sets its tick.
void BatchQuestPage::deleteEntry(int index) {
    const Ref<BatchQuest> quest = entries_.at(index);
    if (quest->branch) {
        putBack(*quest->branch);
        showTree();
    }
    forgetRequest(quest->taskId);
    entries_.erase(entries_.begin() + index);
    refillRows();
    showTotal(totalCost());
}

// Returns a copy of the head with the one leaf in it. From a head with quests 5 and 6, taking 5
// leaves 6 behind; taking 6 as well removes the head, so no empty node is shown.
std::optional<TaskTreeHead> BatchQuestPage::takeBranch(int questId) {
    for (auto head = quests_.begin(); head != quests_.end(); ++head) {
        const auto leaf = std::ranges::find(head->quests, questId, &TaskTreeLeaf::id);
        if (leaf == head->quests.end()) {
            continue;
        }
        // The copy has to be made before the erasures, which invalidate `leaf` and perhaps `head`.
        TaskTreeHead branch = *head;
        branch.quests = {*leaf};
        head->quests.erase(leaf);
        if (head->quests.empty()) {
            quests_.erase(head);
        }
        return branch;
    }
    return std::nullopt;
}

// The leaf goes to the end of its head, or the head to the end of the tree, so the former order is
// not restored.
void BatchQuestPage::putBack(const TaskTreeHead& branch) {
    if (const auto head = std::ranges::find(quests_, branch.id, &TaskTreeHead::id); head != quests_.end()) {
        head->quests.push_back(branch.quests.front());
    } else {
        quests_.push_back(branch);
    }
}

void BatchQuestPage::showTree() {
    tree_->setDataProvider(TaskView::treeDataOf(quests_));
    tree_->openAllNodes();
}

int BatchQuestPage::rowsShown() const {
    // setEntries takes a list of any length: 12 entries give 10 rows, and the last two stay out of
    // sight.
    return std::min(static_cast<int>(entries_.size()), TASKTOTALNUM);
}

void BatchQuestPage::refillRows() {
    for (int number = 0; number < TASKTOTALNUM; ++number) {
        const Ref<BatchQuestRow>& row = rows_[number];
        if (number < rowsShown()) {
            row->setData(entries_[number]);
            addChild(row);
        } else {
            // A row out of use must be stopped as well as removed, or its timer would go on
            // running.
            row->stop();
            row->removeFromParent();
        }
    }
}

std::vector<EntrustStart::Task> BatchQuestPage::tickedQuests() const {
    std::vector<EntrustStart::Task> ticked;
    // A row off the page still has its last quest and tick, so the loop must end at rowsShown().
    // The same holds for totalCost.
    for (int number = 0; number < rowsShown(); ++number) {
        if (const auto quest = rows_[number]->getData()) {
            ticked.push_back(*quest);
        }
    }
    return ticked;
}

std::int64_t BatchQuestPage::totalCost() const {
    std::int64_t sum = 0;
    for (int number = 0; number < rowsShown(); ++number) {
        sum += rows_[number]->getCurrentCost();
    }
    return sum;
}

void BatchQuestPage::showTotal(std::int64_t cost) {
    total_->setText(fmt::format("{} {}", kind_.totalLabel, cost));
}

} // namespace korivan
