/// The rows of a tree: its visible nodes in document order. Each item's data is a `Ref<TNode>`.
#pragma once

#include "ui/controls/DataProvider.hpp"
#include "ui/tree/nodes.hpp"

#include <initializer_list>
#include <utility>

namespace korivan {

class Xml;

/// Read from XML, or built directly:
///
///     const auto group = provider->addBranch({{"id", "1"}, {"label", "主线"}});
///     provider->addLeaf({{"id", "17"}, {"label", name}}, group);
class TreeDataProvider : public DataProvider {
public:
    using Fields = std::vector<std::pair<std::string, std::string>>;

    static constexpr std::string_view OPEN_NODE = "openNode";
    static constexpr std::string_view CLOSED_NODE = "closedNode";
    static constexpr std::string_view BRANCH_NODE = "branchNode";
    static constexpr std::string_view LEAF_NODE = "leafNode";
    static constexpr std::string_view ROOT_NODE = "rootNode";

    TreeDataProvider();
    explicit TreeDataProvider(const Xml& xml);

    const Ref<RootNode>& rootNode() const { return rootNode_; }
    /// Starts afresh with the children of the document element. One with children of its own is a branch.
    void createTreeFromXML(const Xml& xml);
    void parseXMLNode(const Xml& xml, const Ref<BranchNode>& parent);
    /// Without a parent, at the top.
    Ref<BranchNode> addBranch(const Fields& fields, const Ref<BranchNode>& parent = {});
    Ref<LeafNode> addLeaf(const Fields& fields, const Ref<BranchNode>& parent = {});

    /// Opens or closes the branch on that row; any other row is left alone.
    void toggleNode(int index);
    /// Empty when there is no such row.
    Ref<TNode> nodeAt(int index) const;
    /// -1 for a node that is not a row.
    int indexOf(const Ref<TNode>& node) const;
    static Ref<TNode> nodeOf(const ListItem& item);
    static bool isTreeNode(const ListItem& item) { return static_cast<bool>(nodeOf(item)); }

private:
    friend class TNode;

    void adopt(const Ref<TNode>& node, const Fields& fields, const Ref<BranchNode>& parent);
    void updateRows();

    Ref<RootNode> rootNode_;
};

} // namespace korivan
