/*
 * Holds the tree itself: nodes with named fields, and branches with children and an open flag.
 * Each change that can alter what is shown ends in rowsChanged, which has the provider recompute
 * its rows. Attaching goes through detaching, so a node sits under one parent at a time.
 */
#include "ui/tree/nodes.hpp"

#include "ui/tree/TreeDataProvider.hpp"

namespace korivan {

TNode::TNode(const Ref<TreeDataProvider>& provider) : provider_(provider) {}

int TNode::nodeLevel() const {
    // A node without a parent counts as -1, which puts the root's children at 0 and theirs at 1.
    return parentNode_ ? parentNode_->nodeLevel() + 1 : -1;
}

bool TNode::isVisible() const {
    const Ref<BranchNode> parent = parentNode();
    // Every branch up to the root must be open. The climb ends at the root, which has no parent
    // and would itself count as not visible.
    return parent && parent->isOpen() && (parent.as<RootNode>() || parent->isVisible());
}

Ref<TNode> TNode::removeNode() {
    // The parent's list may hold the last reference, so this one keeps the node alive while it is
    // taken out.
    Ref<TNode> self = this;
    if (parentNode_) {
        parentNode_->removeChild(self);
    }
    return self;
}

std::optional<std::string> TNode::field(std::string_view name) const {
    const auto found = fields_.find(name);
    return found == fields_.end() ? std::nullopt : std::optional(found->second);
}

void TNode::setField(std::string name, std::string value) {
    fields_.insert_or_assign(std::move(name), std::move(value));
}

Ref<TNode> TNode::checkForValue(std::string_view name, std::string_view value) {
    // A missing field equals no value, not even an empty one.
    return field(name) == value ? this : nullptr;
}

void TNode::rowsChanged() const {
    if (provider_) {
        provider_->updateRows();
    }
}

std::string_view LeafNode::nodeType() const {
    return TreeDataProvider::LEAF_NODE;
}

std::string_view BranchNode::nodeType() const {
    return TreeDataProvider::BRANCH_NODE;
}

std::string_view BranchNode::nodeState() const {
    return isOpen() ? TreeDataProvider::OPEN_NODE : TreeDataProvider::CLOSED_NODE;
}

void BranchNode::openNode() {
    open_ = true;
    rowsChanged();
}

void BranchNode::closeNode() {
    // The flags of inner branches are kept, so reopening shows them as they were. closeAllChildren
    // resets them too.
    open_ = false;
    rowsChanged();
}

void BranchNode::openAllChildren() {
    // Flags are set throughout the subtree first, so the rows are recomputed once and not for each
    // branch.
    markAll(true);
    rowsChanged();
}

void BranchNode::closeAllChildren() {
    markAll(false);
    rowsChanged();
}

void BranchNode::markAll(bool open) {
    open_ = open;
    for (const Ref<TNode>& child : children_) {
        if (const auto branch = child.as<BranchNode>()) {
            branch->markAll(open);
        }
    }
}

void BranchNode::addChildNode(const Ref<TNode>& node) {
    // Detaches the node from its old parent, which may be this one; it then goes to the end of the
    // list.
    const Ref<TNode> added = node->removeNode();
    children_.push_back(added);
    added->parentNode_ = this;
    // Under a closed branch the rows stay the same, and the node gets its row when the branch
    // opens.
    if (added->isVisible()) {
        rowsChanged();
    }
}

void BranchNode::removeChild(const Ref<TNode>& node) {
    // A copy, since the argument may refer to an element of children_, which the erase shifts or
    // destroys.
    const Ref<TNode> removed = node;
    if (std::erase(children_, removed) > 0) {
        // Cleared before the update, so that the node counts as not visible and gets hidden.
        removed->parentNode_ = nullptr;
        rowsChanged();
    }
}

Ref<TNode> BranchNode::checkForValue(std::string_view name, std::string_view value) {
    Ref<TNode> found = TNode::checkForValue(name, value);
    // Goes through children_ and not the rows, so closed branches are searched too. The first
    // match in document order wins.
    for (auto child = children_.begin(); !found && child != children_.end(); ++child) {
        found = (*child)->checkForValue(name, value);
    }
    return found;
}

std::string_view RootNode::nodeType() const {
    return TreeDataProvider::ROOT_NODE;
}

} // namespace korivan
