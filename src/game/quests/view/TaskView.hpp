/// The quest window: a tree of the received or the acceptable quests, and beside it the one selected. Two
/// further pages have quests completed for the player.
#pragma once

#include "game/quests/TaskTree.hpp"
#include "ui/windows/PopContainer.hpp"

#include <array>
#include <optional>

namespace korivan {

class CustomButton;
class DungeonTokenPage;
class EntrustPage;
class ExtendSprite;
class TaskContentPane;
class Tree;
class TreeDataProvider;
struct TreeEvent;

/// It raises `TaskDataModel::TASK_GIVEUP`, `TaskDataModel::TASK_REFRESH` and, with the text of a tapped link,
/// `EventName::FIND_ELEMENT` on itself.
class TaskView : public PopContainer {
public:
    static constexpr int kReceivedPage = 0;
    static constexpr int kAcceptablePage = 1;
    static constexpr int kEntrustPage = 2;
    static constexpr int kTokenPage = 3;

    TaskView();

    static Ref<TreeDataProvider> treeDataOf(const TaskTree& quests);

    /// Opening closes the other windows.
    void setIsPop(bool shown) override;
    void switchTask(int page);
    int currentIndex() const { return currentIndex_; }
    const Ref<EntrustPage>& entrustPage() const { return entrustPage_; }
    const Ref<DungeonTokenPage>& tokenPage() const { return tokenPage_; }

private:
    struct QuestPage {
        Ref<TreeDataProvider> tree;
        /// The quest that the player last tapped on this page.
        std::optional<int> chosenId;
    };

    void addTab(int page);
    void onTabPressed(int page);
    void showPartsOf(int page);
    bool showsQuestList() const { return currentIndex_ <= kAcceptablePage; }
    void onTree(int page, const TaskTree& quests);
    void selectDefault();
    void onLeaf(const TreeEvent& event);
    void showQuest(int questId);
    void askToGiveUp();

    std::array<QuestPage, 2> pages_;
    std::vector<Ref<CustomButton>> tabs_;
    /// What the first two pages show in the main frame.
    Ref<Sprite> questList_;
    Ref<Tree> tree_;
    Ref<ExtendSprite> sideFrame_;
    Ref<TaskContentPane> content_;
    Ref<CustomButton> giveUp_;
    Ref<EntrustPage> entrustPage_;
    Ref<DungeonTokenPage> tokenPage_;
    int currentIndex_ = kReceivedPage;
    int currentTaskId_ = -1;
};

} // namespace korivan
