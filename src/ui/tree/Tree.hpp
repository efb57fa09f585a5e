/// A scrolling list of groups that open and close when tapped, and of entries whose taps it reports.
#pragma once

#include "ui/controls/List.hpp"
#include "ui/tree/TreeDataProvider.hpp"

namespace korivan {

struct TreeEvent {
    static constexpr Event<TreeEvent> CLICK_LEAF_NODE{"clickLeaf"};
    /// These two only for the Enter key; a tap on a branch raises nothing.
    static constexpr Event<TreeEvent> ITEM_OPEN{"itemOpen"};
    static constexpr Event<TreeEvent> ITEM_CLOSE{"itemClose"};

    /// The "id" fields of the leaf and of its parent.
    struct Params {
        std::optional<std::string> id{};
        std::optional<std::string> parentId{};
        /// Only from a tree whose leaves have a teleport icon: the "typeId" field, and whether the icon was
        /// tapped.
        std::optional<std::string> typeId{};
        bool flyBoot = false;
    };

    Params params{};
    Ref<TNode> item{};
    Ref<CellRenderer> itemRenderer{};
    std::optional<KeyboardEvent> triggerEvent{};
};

class Tree : public List {
public:
    explicit Tree(unsigned skin = 2);

    /// Takes a `TreeDataProvider` or an empty collection; throws `std::invalid_argument` for any other.
    void setDataProvider(const Ref<DataProvider>& provider) override;
    /// The field that a row shows. A leading "@" is dropped.
    const std::string& labelField() const { return labelField_; }
    void setLabelField(std::string_view field);
    void setSkin(unsigned skin);

    void openAllNodes();
    void closeAllNodes();
    static void toggleNode(const Ref<BranchNode>& branch);
    /// Searches the closed branches too.
    Ref<TNode> findNode(std::string_view field, std::string_view value) const;
    /// Opens the node's ancestors and gives its row, or -1.
    int showNode(const Ref<TNode>& node);
    Ref<TNode> exposeNode(std::string_view field, std::string_view value);

    bool takesFocus() const override { return true; }

    /// The renderer styles that carry the icons.
    std::string leafIconField = "leafIcon";
    std::string openBranchIconField = "openBranchIcon";
    std::string closedBranchIconField = "closedBranchIcon";

protected:
    virtual void nodeClick(const ListEvent& event);
    /// The icon of a row: a symbol, or a renderer style that holds one.
    virtual std::string getIcon(const TNode& node) const;
    ListData describe(const ListItem& item, int index) const override;
    /// Empty while the tree shows a plain, empty collection.
    Ref<TreeDataProvider> nodes() const { return dataProvider().as<TreeDataProvider>(); }

private:
    std::vector<Ref<BranchNode>> topBranches() const;
    void onKeyDown(const KeyboardEvent& event);
    void pressEnter(const KeyboardEvent& event);
    int nextRowStartingWith(int keyCode) const;
    void moveSelection(int index, bool extend = false);

    std::string labelField_ = "label";
};

} // namespace korivan
