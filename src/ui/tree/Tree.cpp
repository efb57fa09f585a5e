/*
 * Shows a TreeDataProvider's rows in a List and turns taps and keys into opening, closing,
 * selection and events. Tapping a branch toggles it, which makes the provider recompute its rows;
 * tapping a leaf only raises an event. Keys work on the selected row. Lookups go through the node
 * tree and not the rows, so a node inside a closed branch can be found first and its ancestors
 * opened afterwards to give it a row.
 */
#include "ui/tree/Tree.hpp"

#include "base/text.hpp"
#include "ui/controls/ScrollBar.hpp"
#include "ui/controls/TreeCellRenderer.hpp"

#include <fmt/format.h>

#include <algorithm>
#include <stdexcept>

namespace korivan {
namespace {

constexpr Point kDefaultSize{320, 350};
constexpr double kRowHeight = 32;
constexpr double kPadding = 2;
constexpr int kLastAscii = 126;

} // namespace

Tree::Tree(unsigned skin) {
    setSize(kDefaultSize.x, kDefaultSize.y);
    setRowHeight(kRowHeight);
    setStyle("contentPadding", kPadding);
    setCellRenderer<TreeCellRenderer>();
    setRendererStyle("textFormat", TextFormat{.size = 18, .color = 0xFFFFFF});
    setSkin(skin);
    addEventListener(ListEvent::ITEM_CLICK, this, &Tree::nodeClick);
    addEventListener(ListEvent::ITEM_DOUBLE_CLICK, this, &Tree::nodeClick);
    addEventListener(KeyboardEvent::KEY_DOWN, this, &Tree::onKeyDown);
}

void Tree::setDataProvider(const Ref<DataProvider>& provider) {
    // An empty collection of any kind passes, so code that uses nodes() has to cope with an empty
    // reference.
    if (provider && provider->length() > 0 && !provider.as<TreeDataProvider>()) {
        const DataProvider& refused = *provider;
        throw std::invalid_argument(
            fmt::format("Error: Type Coercion failed: cannot convert {} to TreeDataProvider.",
                        className(typeid(refused))));
    }
    List::setDataProvider(provider);
}

void Tree::setLabelField(std::string_view field) {
    labelField_ = field.starts_with('@') ? field.substr(1) : field;
    invalidateList();
}

void Tree::setSkin(unsigned skin) {
    setStyle("skin", "TreeBgSkin3");
    verticalScrollBar()->setSkinSet(skin, "Track_skin");
    // The icons are stored under the names that getIcon returns, so after changing one of the icon
    // fields, call this again to fill the new name. Skin 2 gives FolderClosedIcon2,
    // FolderOpenIcon2 and FileIcon2.
    setRendererStyle(closedBranchIconField, fmt::format("FolderClosedIcon{}", skin));
    setRendererStyle(openBranchIconField, fmt::format("FolderOpenIcon{}", skin));
    setRendererStyle(leafIconField, fmt::format("FileIcon{}", skin));
}

ListData Tree::describe(const ListItem& item, int index) const {
    const Ref<TNode> node = TreeDataProvider::nodeOf(item);
    if (!node) {
        return List::describe(item, index);
    }
    // A node without the label field shows an empty label. The level is 0 for a top node and grows
    // by 1 with each branch around it.
    return {.label = node->field(labelField_).value_or(""),
            .icon = getIcon(*node),
            .index = index,
            .level = node->nodeLevel()};
}

std::string Tree::getIcon(const TNode& node) const {
    const auto* const branch = dynamic_cast<const BranchNode*>(&node);
    if (branch == nullptr) {
        return leafIconField;
    }
    return branch->isOpen() ? openBranchIconField : closedBranchIconField;
}

std::vector<Ref<BranchNode>> Tree::topBranches() const {
    // Collected into a list of its own because opening or closing a branch changes the provider's
    // items, which must not happen while they are being walked.
    std::vector<Ref<BranchNode>> branches;
    for (const ListItem& item : dataProvider()->items()) {
        const auto branch = TreeDataProvider::nodeOf(item).as<BranchNode>();
        if (branch && branch->nodeLevel() == 0) {
            branches.push_back(branch);
        }
    }
    return branches;
}

void Tree::openAllNodes() {
    for (const Ref<BranchNode>& branch : topBranches()) {
        branch->openAllChildren();
    }
}

void Tree::closeAllNodes() {
    for (const Ref<BranchNode>& branch : topBranches()) {
        branch->closeAllChildren();
    }
}

void Tree::toggleNode(const Ref<BranchNode>& branch) {
    if (branch->isOpen()) {
        branch->closeNode();
    } else {
        branch->openNode();
    }
}

Ref<TNode> Tree::findNode(std::string_view field, std::string_view value) const {
    return nodes() ? nodes()->rootNode()->checkForValue(field, value) : nullptr;
}

int Tree::showNode(const Ref<TNode>& node) {
    if (!node || !nodes()) {
        return -1;
    }
    // Each opening updates the rows, so the index is looked up only after the last one. A node
    // from another tree ends as -1.
    for (Ref<BranchNode> ancestor = node->parentNode(); ancestor; ancestor = ancestor->parentNode()) {
        ancestor->openNode();
    }
    return nodes()->indexOf(node);
}

Ref<TNode> Tree::exposeNode(std::string_view field, std::string_view value) {
    Ref<TNode> node = findNode(field, value);
    // When nothing was found the node is empty, which showNode accepts, and the caller gets the
    // empty reference back.
    showNode(node);
    return node;
}

void Tree::nodeClick(const ListEvent& event) {
    // Click and double click both arrive here, so either one toggles a branch or reports a leaf.
    const Ref<TNode> node = TreeDataProvider::nodeOf(event.item);
    if (const auto branch = node.as<BranchNode>()) {
        toggleNode(branch);
    } else if (node) {
        const Ref<BranchNode> group = node->parentNode();
        const TreeEvent::Params params{node->field("id"), group ? group->field("id") : std::nullopt};
        dispatchEvent(TreeEvent::CLICK_LEAF_NODE,
                      {.params = params, .item = node, .itemRenderer = rendererAt(event.index)});
    }
}

void Tree::onKeyDown(const KeyboardEvent& event) {
    // The device's back key and Escape must still reach the exit dialog.
    if (!selectable() || event.keyCode == KeyCode::BACK || event.keyCode == KeyCode::ESCAPE) {
        return;
    }
    // From here on every key is kept from the tree's parents, even one that matches no row.
    event.stopPropagation();
    if (event.keyCode == KeyCode::PAGE_DOWN) {
        // One row less than a full page, so the old last row stays in view, but at least 1. With
        // 10 rows shown, row 4 selected and 12 in all, 4 + 9 is cut to 11. An empty list gives -1,
        // which moveSelection ignores.
        const int page = std::max(rowCount() - 1, 1);
        moveSelection(std::min(std::max(selectedIndex(), 0) + page, length() - 1),
                      event.shiftKey || event.ctrlKey);
    } else if (event.keyCode == KeyCode::ENTER) {
        pressEnter(event);
    } else {
        moveSelection(nextRowStartingWith(event.keyCode));
    }
}

void Tree::pressEnter(const KeyboardEvent& event) {
    const int index = selectedIndex();
    if (const auto branch = nodes() ? nodes()->nodeAt(index).as<BranchNode>() : nullptr) {
        toggleNode(branch);
        // Read after the toggle, so isOpen tells the new state. The index still fits, since
        // toggling changes only the rows below the branch.
        dispatchEvent(branch->isOpen() ? TreeEvent::ITEM_OPEN : TreeEvent::ITEM_CLOSE,
                      {.item = branch, .itemRenderer = rendererAt(index), .triggerEvent = event});
    } else if (index < 0) {
        // With nothing selected, Enter selects the first row. On a leaf it does nothing.
        moveSelection(0);
    }
}

int Tree::nextRowStartingWith(int keyCode) const {
    // Key codes in this range are compared as characters with the upper-cased label, so the key
    // for A, 65, finds "apple".
    if (keyCode < KeyCode::SPACE || keyCode > kLastAscii) {
        return -1;
    }
    // Starts after the selected row, wraps round and tries the selected row last: with 5 rows and
    // row 3 selected the order is 4, 0, 1, 2, 3. With none selected, -1 + 1 starts at row 0. An
    // empty list never reaches the remainder by 0.
    for (int step = 1; step <= length(); ++step) {
        const int index = (selectedIndex() + step) % length();
        if (text::toUpper(describe(*getItemAt(index), index).label).starts_with(static_cast<char>(keyCode))) {
            return index;
        }
    }
    return -1;
}

void Tree::moveSelection(int index, bool extend) {
    // A negative index means that no target was found, and the selection stays as it was.
    if (index >= 0) {
        pick(index, false, extend);
        scrollToIndex(index);
    }
}

} // namespace korivan
