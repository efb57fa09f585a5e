/// The nodes of a tree control: groups that open and close, and entries.
#pragma once

#include "base/Ref.hpp"

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace korivan {

class BranchNode;
class TreeDataProvider;

class TNode : public Object {
public:
    explicit TNode(const Ref<TreeDataProvider>& provider);

    /// One of the kinds that `TreeDataProvider` names.
    virtual std::string_view nodeType() const = 0;
    Ref<BranchNode> parentNode() const { return parentNode_.lock(); }
    /// 0 at the top; the root is at -1.
    int nodeLevel() const;
    /// Every branch between it and the root is open.
    bool isVisible() const;
    /// Asks the parent to remove it.
    Ref<TNode> removeNode();

    /// The attributes of its element.
    std::optional<std::string> field(std::string_view name) const;
    void setField(std::string name, std::string value);
    /// The first node of this subtree, in document order, whose field has that value.
    virtual Ref<TNode> checkForValue(std::string_view name, std::string_view value);

protected:
    /// The node has become a row, or has stopped being one.
    virtual void drawNode() {}
    virtual void hideNode() {}

    /// Has the provider bring its rows up to date.
    void rowsChanged() const;

private:
    friend class BranchNode;
    friend class TreeDataProvider;

    Weak<TreeDataProvider> provider_;
    Weak<BranchNode> parentNode_;
    std::map<std::string, std::string, std::less<>> fields_;
};

class LeafNode : public TNode {
public:
    using TNode::TNode;

    std::string_view nodeType() const override;
};

/// It starts closed, and keeps its state while its parent is closed.
class BranchNode : public TNode {
public:
    using TNode::TNode;

    std::string_view nodeType() const override;
    std::string_view nodeState() const;
    virtual bool isOpen() const { return open_; }
    void openNode();
    void closeNode();
    /// This branch and every one below it.
    void openAllChildren();
    void closeAllChildren();

    const std::vector<Ref<TNode>>& children() const { return children_; }
    void addChildNode(const Ref<TNode>& node);
    void removeChild(const Ref<TNode>& node);
    Ref<TNode> checkForValue(std::string_view name, std::string_view value) override;

private:
    void markAll(bool open);

    std::vector<Ref<TNode>> children_;
    bool open_ = false;
};

/// The invisible top of a tree. It is never a row and is always open.
class RootNode : public BranchNode {
public:
    using BranchNode::BranchNode;

    std::string_view nodeType() const override;
    bool isOpen() const override { return true; }
};

} // namespace korivan
