/// What the entrust page and the dungeon-token page of the quest window share: a tree of quests, from which a
/// tap moves one into the rows beside it, and the total cost of the ticked rows.
#pragma once

#include "game/quests/view/BatchQuestRow.hpp"

namespace korivan {

class Tree;
struct TreeEvent;

class BatchQuestPage : public Sprite {
public:
    static constexpr int TASKTOTALNUM = 10;

    /// Shows a total of 0, whatever is ticked.
    void resetTotal() { showTotal(0); }

protected:
    struct Kind {
        /// The picture of the column heads.
        std::string_view heads;
        std::string_view totalLabel;
        /// What a tap in the tree is told while every row is in use.
        std::string_view fullText;
        /// Raised on the page, with the id of the quest that was tapped.
        Event<int> request;
        Ref<BatchQuestRow> (*makeRow)(int number);
    };

    static constexpr double kRowsX = 236;
    static constexpr double kButtonY = 387;

    explicit BatchQuestPage(const Kind& kind);

    template <class Row>
    static Ref<BatchQuestRow> rowOf(int number) {
        return make<Row>(number);
    }

    /// Takes a new tree, and keeps only these rows.
    void restart(const TaskTree& quests, std::vector<Ref<BatchQuest>> kept);
    /// Moves the quest from the tree to the last row.
    void addEntry(const Ref<BatchQuest>& quest);
    const std::vector<Ref<BatchQuest>>& entries() const { return entries_; }
    /// Leaves the tree and the total as they are.
    void setEntries(std::vector<Ref<BatchQuest>> entries);
    /// Lets the next tap on this quest ask for it again.
    void forgetRequest(int questId);

    int rowsShown() const;
    std::vector<EntrustStart::Task> tickedQuests() const;
    std::int64_t totalCost() const;

private:
    void onLeaf(const TreeEvent& event);
    void deleteEntry(int index);
    std::optional<TaskTreeHead> takeBranch(int questId);
    void putBack(const TaskTreeHead& branch);
    void showTree();
    void refillRows();
    void showTotal(std::int64_t cost);

    Kind kind_;
    Ref<Tree> tree_;
    std::vector<Ref<BatchQuestRow>> rows_;
    Ref<CustomTextfield> total_;
    TaskTree quests_;
    std::vector<Ref<BatchQuest>> entries_;
    /// A second tap on the quest that was last asked for is ignored.
    std::optional<int> lastAskedId_;
};

} // namespace korivan
