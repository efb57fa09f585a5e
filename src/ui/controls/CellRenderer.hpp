/// One row of a list: the item's label and icon on a skin for each state. Rows are reused as the list
/// scrolls.
#pragma once

#include "ui/controls/Button.hpp"
#include "ui/controls/DataProvider.hpp"

namespace korivan {

/// A row's place in its list, and what the list makes of its item.
struct ListData {
    std::string label{};
    /// The name of an art symbol, or of a style of the row that holds one.
    std::string icon{};
    int index = 0;
    /// How deep the row lies in a tree.
    int level = 0;
};

/// The list gives a row its size, then `setData`, `setListData` and `setSelected`.
class CellRenderer : public Button {
public:
    explicit CellRenderer(std::string_view kind = "ListCellRenderer");

    const ListItem& data() const { return data_; }
    virtual void setData(const ListItem& item) { data_ = item; }
    const ListData& listData() const { return listData_; }
    virtual void setListData(const ListData& listData);

protected:
    void draw() override;
    /// The list decides what is selected.
    void toggleSelected() override {}
    /// Where the icon, or else the label, begins.
    virtual double contentX() const { return numberStyle("textPadding", 4); }

private:
    ListItem data_;
    ListData listData_;
    Ref<DisplayObject> icon_;
};

} // namespace korivan
