/// A face that shows the chosen entry, and drops down a list to choose another from.
#pragma once

#include "ui/controls/List.hpp"

namespace korivan {

class Stage;

/// The face takes the styles of a button, and "arrowIcon". A box starts on its first entry.
class ComboBox : public Button {
public:
    /// Raised just before the list shows, and after it has gone.
    static constexpr Event<> OPEN{"open"};
    static constexpr Event<> CLOSE{"close"};

    ComboBox();

    const Ref<DataProvider>& dataProvider() const { return list_->dataProvider(); }
    void setDataProvider(const Ref<DataProvider>& provider);
    void setItems(std::vector<ListItem> items) { setDataProvider(make<DataProvider>(std::move(items))); }
    void addItem(ListItem item) { list_->addItem(std::move(item)); }
    void removeAll() { list_->removeAll(); }
    int length() const { return list_->length(); }
    const ListItem* getItemAt(int index) const { return list_->getItemAt(index); }

    int selectedIndex() const;
    /// -1 leaves nothing chosen, until the entries are replaced or emptied.
    void setSelectedIndex(int index);
    /// Null when nothing is chosen.
    const ListItem* selectedItem() const { return getItemAt(selectedIndex()); }
    /// The chosen entry's label.
    std::string text() const;

    /// The most rows that the list shows at once.
    void setRowCount(int count) { rowCount_ = count; }
    const Ref<List>& dropdown() const { return list_; }
    bool isOpen() const { return static_cast<bool>(list_->parent()); }
    void open();
    void close();
    /// Closes the list that is open now, wherever its box is: the front-most thing on screen, which Escape
    /// closes first. False when none was open.
    static bool closeTheOpenList();
    void setEnabled(bool enabled) override;
    void dispose() override;

protected:
    void draw() override;

private:
    double widestLabel() const;
    /// On the stage: the inside of the window that holds the box, or the whole stage.
    Rect roomForTheList(const Stage& root) const;
    void onDataChange();
    void onItemTap(const ListEvent& event);
    void onStagePress(const MouseEvent& event);

    Ref<List> list_;
    Ref<DisplayObject> arrow_;
    int rowCount_ = 5;
    int indexAtOpening_ = -1;
    bool leftUnchosen_ = false;
};

} // namespace korivan
