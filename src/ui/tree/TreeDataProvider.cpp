/*
 * Keeps a flat list of rows in step with a tree of nodes. Nodes are made here, given their fields
 * and hung under a parent; whenever a node opens, closes, joins or leaves, it calls back into
 * updateRows. That walks the open branches afresh, compares the result with the present rows and
 * splices in the difference. The tree is therefore the source and the rows are derived from it, so
 * change nodes and not rows.
 */
#include "ui/tree/TreeDataProvider.hpp"

#include "formats/Xml.hpp"

namespace korivan {
namespace {

// Depth first, with each node ahead of its children. A closed branch is listed but not entered,
// and the starting branch itself is left out.
void collectRows(const BranchNode& branch, std::vector<Ref<TNode>>& rows) {
    for (const Ref<TNode>& child : branch.children()) {
        rows.push_back(child);
        if (const auto inner = child.as<BranchNode>(); inner && inner->isOpen()) {
            collectRows(*inner, rows);
        }
    }
}

std::string withoutPrefix(const std::string& name) {
    // Cuts at the first colon: "a:id" becomes "id", and a name without one stays whole.
    const std::size_t colon = name.find(':');
    return colon == std::string::npos ? name : name.substr(colon + 1);
}

} // namespace

TreeDataProvider::TreeDataProvider() : rootNode_(make<RootNode>(this)) {}

TreeDataProvider::TreeDataProvider(const Xml& xml) {
    createTreeFromXML(xml);
}

void TreeDataProvider::createTreeFromXML(const Xml& xml) {
    rootNode_ = make<RootNode>(this);
    // The new root has no children yet, so this clears the old tree's rows and hides their nodes
    // before any new node is added.
    updateRows();
    for (const Xml& child : xml.children()) {
        parseXMLNode(child, rootNode_);
    }
}

void TreeDataProvider::parseXMLNode(const Xml& xml, const Ref<BranchNode>& parent) {
    const std::vector<Xml> children = xml.children();
    const bool hasText = !xml.text().empty();
    // An element with attributes alone is a leaf. Text makes it a branch even without child
    // elements, and stands in the tree as a first leaf with no fields; the text itself is not
    // stored.
    if (children.empty() && !hasText) {
        addLeaf(xml.attributes(), parent);
        return;
    }
    const Ref<BranchNode> branch = addBranch(xml.attributes(), parent);
    if (hasText) {
        addLeaf({}, branch);
    }
    for (const Xml& child : children) {
        parseXMLNode(child, branch);
    }
}

Ref<BranchNode> TreeDataProvider::addBranch(const Fields& fields, const Ref<BranchNode>& parent) {
    auto branch = make<BranchNode>(this);
    adopt(branch, fields, parent);
    return branch;
}

Ref<LeafNode> TreeDataProvider::addLeaf(const Fields& fields, const Ref<BranchNode>& parent) {
    auto leaf = make<LeafNode>(this);
    adopt(leaf, fields, parent);
    return leaf;
}

void TreeDataProvider::adopt(const Ref<TNode>& node, const Fields& fields, const Ref<BranchNode>& parent) {
    // Fields go in before the node is attached, because attaching may make it a row at once. Of
    // two names that differ only in prefix, the later value wins.
    for (const auto& [name, value] : fields) {
        node->setField(withoutPrefix(name), value);
    }
    (parent ? *parent : *rootNode_).addChildNode(node);
}

void TreeDataProvider::toggleNode(int index) {
    if (const auto branch = nodeAt(index).as<BranchNode>()) {
        if (branch->isOpen()) {
            branch->closeNode();
        } else {
            branch->openNode();
        }
    }
}

Ref<TNode> TreeDataProvider::nodeAt(int index) const {
    const ListItem* const item = getItemAt(index);
    return item != nullptr ? nodeOf(*item) : nullptr;
}

int TreeDataProvider::indexOf(const Ref<TNode>& node) const {
    for (int index = 0; index < length(); ++index) {
        if (nodeAt(index) == node) {
            return index;
        }
    }
    return -1;
}

Ref<TNode> TreeDataProvider::nodeOf(const ListItem& item) {
    // The pointer form of any_cast gives null for other data instead of throwing. It matches the
    // exact type, so an item must hold a Ref<TNode> and not a Ref<BranchNode>.
    const auto* const node = std::any_cast<Ref<TNode>>(&item.data);
    return node != nullptr ? *node : nullptr;
}

/// Replaces only the stretch that differs, so that the list keeps its selection on the other rows.
void TreeDataProvider::updateRows() {
    std::vector<Ref<TNode>> rows;
    collectRows(*rootNode_, rows);
    int first = 0;
    int oldEnd = length();
    int newEnd = static_cast<int>(rows.size());
    // Skips the equal rows at the front, then those at the back. Opening A in A, B, C to get A,
    // a1, a2, B, C leaves first 1, oldEnd 1 and newEnd 3, so two rows go in at 1 and none come
    // out.
    while (first < oldEnd && first < newEnd && nodeAt(first) == rows[first]) {
        ++first;
    }
    while (first < oldEnd && first < newEnd && nodeAt(oldEnd - 1) == rows[newEnd - 1]) {
        --oldEnd;
        --newEnd;
    }
    for (int index = first; index < oldEnd; ++index) {
        // A node that only moved is still visible and is not hidden. This must run before the
        // splice, while nodeAt still reads the old rows.
        if (const Ref<TNode> node = nodeAt(index); node && !node->isVisible()) {
            node->hideNode();
        }
    }
    std::vector<ListItem> added;
    for (int index = first; index < newEnd; ++index) {
        // indexOf also searches the old rows, so only nodes that had no row before are drawn.
        if (indexOf(rows[index]) < 0) {
            rows[index]->drawNode();
        }
        added.push_back({.data = rows[index]});
    }
    splice(first, oldEnd - first, std::move(added));
}

} // namespace korivan
