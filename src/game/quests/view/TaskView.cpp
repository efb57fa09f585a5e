/*
 * Shows the quest trees with the selected quest beside them, and swaps in two other pages by tab.
 * New lists from the model reach onTree, which stores a tree for its page; switchTask puts that
 * tree on screen, and selectDefault picks a quest, which showQuest looks up in the model and hands
 * to the content pane. These steps share currentIndex_ and currentTaskId_: the first decides in
 * which list an id is looked up, so it has to be right before a quest is shown. What the player
 * asks for leaves as events on this view.
 */
#include "game/quests/view/TaskView.hpp"

#include "base/number.hpp"
#include "display/text/TextField.hpp"
#include "game/quests/TaskDataModel.hpp"
#include "game/quests/events.hpp"
#include "game/quests/view/DungeonTokenPage.hpp"
#include "game/quests/view/EntrustPage.hpp"
#include "game/quests/view/TaskContentPane.hpp"
#include "ui/place.hpp"
#include "ui/tree/Tree.hpp"
#include "ui/widgets/CustomButton.hpp"
#include "ui/windows/Alert.hpp"
#include "ui/windows/ExtendSprite.hpp"
#include "ui/windows/PopManage.hpp"

#include <fmt/format.h>

namespace korivan {
namespace {

constexpr double kWidth = 390;
constexpr double kWideWidth = 748;
constexpr double kHeight = 435;
/// With these the side frame stands right beside the main one, and is as high.
constexpr Rect kSideFrame{kWidth + 3, 0, 403, kHeight - 40};
constexpr Rect kTree{114, 42, 230, 330};
constexpr double kRowHeight = 46;
constexpr unsigned kTreeSkin = 3;
constexpr int kTabStyle = 25;
constexpr double kTabPitch = 64;
constexpr double kButtonY = 387;

} // namespace

TaskView::TaskView() : entrustPage_(make<EntrustPage>()), tokenPage_(make<DungeonTokenPage>()) {
    setName("taskView");
    setSize(kWidth, kHeight);
    setImageTitle("title_taskView");
    placeSymbol(*this, "leftMenuBg", 6, 6, 0, kHeight - 12);
    for (const int page : {kReceivedPage, kAcceptablePage, kEntrustPage, kTokenPage}) {
        addTab(page);
    }
    // Both quest pages start with an empty tree, so switchTask has one to show before the first
    // list has arrived.
    for (QuestPage& page : pages_) {
        page.tree = make<TreeDataProvider>();
    }

    questList_ = add<Sprite>();
    placeSymbol(*questList_, "commonBg1", 80, kTree.y - 8, 298, kTree.height + 16);
    tree_ = place<Tree>(*questList_, kTree.x, kTree.y, kTreeSkin);
    tree_->setSize(kTree.width, kTree.height);
    tree_->setRowHeight(kRowHeight);
    tree_->addEventListener(TreeEvent::CLICK_LEAF_NODE, this, &TaskView::onLeaf);
    addButton(*questList_, "更新任务", {.x = 179, .y = kButtonY, .width = 100},
              {this, [this] { dispatchEvent(TaskDataModel::TASK_REFRESH); }});

    sideFrame_ = place<ExtendSprite>(*this, kSideFrame.x, kSideFrame.y);
    sideFrame_->setName("sideFrame");
    sideFrame_->setSize(kSideFrame.width, kSideFrame.height);
    content_ = sideFrame_->add<TaskContentPane>();
    content_->addEventListener(TextEvent::LINK, this, [this](const TextEvent& link) {
        // The link goes no further up; listeners on this view get its text through FIND_ELEMENT
        // instead.
        link.stopPropagation();
        dispatchEvent(EventName::FIND_ELEMENT, link.text);
    });
    // The button is a child of the content pane but not of the holders that the pane empties, so
    // it stays through each change of quest.
    giveUp_ = addButton(*content_, "放弃任务", {.x = 280, .y = kButtonY, .width = 100},
                        {this, &TaskView::askToGiveUp});

    TaskDataModel& model = TaskDataModel::getInstance();
    model.addEventListener(TaskDataModel::RECEIVED_TASK_LIST_INIT, this,
                           [this](const TaskTree& quests) { onTree(kReceivedPage, quests); });
    model.addEventListener(TaskDataModel::CAN_TASK_LIST_INIT, this,
                           [this](const TaskTree& quests) { onTree(kAcceptablePage, quests); });
}

Ref<TreeDataProvider> TaskView::treeDataOf(const TaskTree& quests) {
    const auto data = make<TreeDataProvider>();
    for (const TaskTreeHead& head : quests) {
        const auto branch = data->addBranch({{"id", std::to_string(head.id)},
                                             {"smallType", std::to_string(head.smallType)},
                                             {"label", head.label}});
        for (const TaskTreeLeaf& quest : head.quests) {
            // The id is stored as text: quest 1203 becomes "1203". onLeaf and selectDefault parse
            // it back, and findNode searches for the same text.
            data->addLeaf({{"id", std::to_string(quest.id)}, {"label", quest.label}}, branch);
        }
    }
    return data;
}

void TaskView::addTab(int page) {
    const std::string picture = fmt::format("taskbar{}", page + 1);
    const auto tab = place<CustomButton>(*this, 10, 24 + kTabPitch * page, kTabStyle, picture, 60, 57);
    tab->setName(picture);
    tab->setLabel("");
    tab->addEventListener(MouseEvent::MOUSE_DOWN, this, [this, page] { onTabPressed(page); });
    // A tab's place in tabs_ is its page number, which showPartsOf relies on. It holds because the
    // constructor adds the tabs in page order from 0.
    tabs_.push_back(tab);
}

void TaskView::setIsPop(bool shown) {
    if (shown) {
        // The other windows are closed before this one is shown, so that the sweep does not come
        // after its own opening.
        PopManage::getInstance().removeAllContainer();
        if (showsQuestList()) {
            addChild(sideFrame_);
        }
    }
    PopContainer::setIsPop(shown);
}

void TaskView::onTabPressed(int page) {
    // This runs even for the current page, whose parts switchTask alone would not set up again. It
    // also sets currentIndex_, so switchTask goes straight on to filling the page.
    showPartsOf(page);
    switchTask(page);
}

void TaskView::showPartsOf(int page) {
    // The index is set first because showsQuestList, asked several times below, reads it.
    currentIndex_ = page;
    for (const Ref<CustomButton>& tab : tabs_) {
        tab->setSelected("Button_OverSkin25", tab == tabs_.at(page));
    }
    const auto showIf = [this](bool isShown, const Ref<DisplayObject>& part) {
        isShown ? addChild(part) : removeChild(part);
    };
    showIf(showsQuestList(), questList_);
    showIf(showsQuestList(), sideFrame_);
    showIf(page == kEntrustPage, entrustPage_);
    showIf(page == kTokenPage, tokenPage_);
    tokenPage_->showTokensOwned();
    setSize(showsQuestList() ? kWidth : kWideWidth, kHeight);
    setHasCloseBtn(true);
}

void TaskView::switchTask(int page) {
    if (page != currentIndex_) {
        showPartsOf(page);
    }
    if (!showsQuestList()) {
        return;
    }
    // The pane is emptied before the new tree goes in, so with an empty list no quest of the
    // previous page stays beside it.
    content_->show(nullptr);
    tree_->setDataProvider(pages_.at(page).tree);
    giveUp_->setVisible(page == kReceivedPage);
    selectDefault();
}

void TaskView::onTree(int page, const TaskTree& quests) {
    // A list for a page that is not on screen is only stored; switchTask picks it up when the
    // player goes there.
    pages_.at(page).tree = treeDataOf(quests);
    if (page == currentIndex_) {
        // The other page forgets its tapped quest and will open on its first one. The page on
        // screen keeps its own, so a refresh does not move the player's selection.
        pages_.at(page == kReceivedPage ? kAcceptablePage : kReceivedPage).chosenId.reset();
        switchTask(page);
    }
}

void TaskView::selectDefault() {
    const QuestPage& page = pages_.at(currentIndex_);
    // An empty tree has no first head, and the pane stays as switchTask left it, empty. A head
    // that is there must have at least one quest, since its first child is read directly.
    const auto firstHead = page.tree->nodeAt(0).as<BranchNode>();
    if (!firstHead) {
        return;
    }
    const int firstId = number::parseInt(firstHead->children().front()->field("id").value_or(""));
    showQuest(page.chosenId.value_or(firstId));
    const Ref<TNode> leaf = tree_->findNode("id", std::to_string(currentTaskId_));
    // When the quest has no leaf in the new tree, the row is -1: that is passed on as the selected
    // index and the tree is not scrolled.
    const int row = leaf ? tree_->showNode(leaf) : -1;
    tree_->setSelectedIndex(row);
    if (row >= 0) {
        tree_->scrollToIndex(row);
    }
}

void TaskView::onLeaf(const TreeEvent& event) {
    showQuest(number::parseInt(event.params.id.value_or("")));
    // Only a tap is remembered. A quest shown by default is not, so as long as the player has
    // tapped none, a new list opens on its own first quest.
    pages_.at(currentIndex_).chosenId = currentTaskId_;
}

void TaskView::showQuest(int questId) {
    const TaskDataModel& model = TaskDataModel::getInstance();
    // The id is kept even if the model finds no such quest; giving up and selecting a row both
    // work from it.
    currentTaskId_ = questId;
    content_->show(currentIndex_ == kReceivedPage ? model.getReceivedTaskById(questId)
                                                  : model.getCanTaskById(questId));
}

void TaskView::askToGiveUp() {
    // The lookup only chooses the wording. A daily trade run warns that one chance is lost; any
    // other quest, or none found, gets the plain question.
    const Ref<TaskVO> quest = TaskDataModel::getInstance().getReceivedTaskById(currentTaskId_);
    const bool isTradeRun =
        quest && quest->type == QuestType::kDaily && quest->smallType == QuestSmallType::kTradeRun;
    // A new list may move the selection while the question is open.
    Alert::show(isTradeRun ? "放弃此任务将失去一次跑商机会，确定要放弃该任务吗？" : "确定要放弃该任务吗？",
                "", Alert::kQuestion,
                {this, [this, id = currentTaskId_] { dispatchEvent(TaskDataModel::TASK_GIVEUP, id); }});
}

} // namespace korivan
