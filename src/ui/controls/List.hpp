/// A scrolling list of equally high rows, drawn from a `DataProvider` by reused renderers.
#pragma once

#include "ui/controls/CellRenderer.hpp"

#include <functional>

namespace korivan {

class PointerDrag;
class ScrollBar;

struct ListEvent {
    /// Raised after the tap has changed the selection.
    static constexpr Event<ListEvent> ITEM_CLICK{"itemClick"};
    /// Raised in place of `ITEM_CLICK` by the second of two quick taps.
    static constexpr Event<ListEvent> ITEM_DOUBLE_CLICK{"itemDoubleClick"};

    int index = 0;
    ListItem item{};
};

/// Styles: "skin" (the background) and "contentPadding". It scrolls by bar, wheel and drag. A tap selects its
/// row alone; with multiple selection allowed, Ctrl adds a row and Shift a range.
class List : public Control {
public:
    using RendererFactory = std::function<Ref<CellRenderer>()>;

    List();

    const Ref<DataProvider>& dataProvider() const { return provider_; }
    /// Clears the selection.
    virtual void setDataProvider(const Ref<DataProvider>& provider);
    /// Shows one row for each record.
    template <class T>
    void setRows(const std::vector<T>& records) {
        setDataProvider(DataProvider::of(records));
    }
    void addItem(ListItem item) { provider_->addItem(std::move(item)); }
    void removeAll() { provider_->removeAll(); }
    int length() const { return provider_->length(); }
    const ListItem* getItemAt(int index) const { return provider_->getItemAt(index); }
    /// Gives every visible row its item again, after the records have changed in place.
    void invalidateList();

    void setCellRenderer(RendererFactory factory);
    template <class Renderer>
    void setCellRenderer() {
        setCellRenderer([] { return make<Renderer>(); });
    }
    /// Sets a style on every row.
    void setRendererStyle(std::string_view name, const StyleValue& value);
    /// The renderer that shows a row now, or empty.
    Ref<CellRenderer> rendererAt(int index) const;
    double rowHeight() const { return rowHeight_; }
    void setRowHeight(double height);
    /// How many rows fit.
    int rowCount() const;

    bool selectable() const { return selectable_; }
    void setSelectable(bool on);
    bool allowMultipleSelection() const { return multiple_; }
    void setAllowMultipleSelection(bool on);
    /// The row selected last, or -1.
    int selectedIndex() const { return selection_.empty() ? -1 : selection_.back(); }
    void setSelectedIndex(int index) { setSelectedIndices({index}); }
    const std::vector<int>& selectedIndices() const { return selection_; }
    /// Indexes of no row are left out.
    void setSelectedIndices(std::vector<int> indices);
    void clearSelection() { setSelectedIndices({}); }
    /// Null when nothing is selected.
    const ListItem* selectedItem() const { return getItemAt(selectedIndex()); }
    std::vector<ListItem> selectedItems() const;

    /// In pixels.
    double verticalScrollPosition() const;
    void setVerticalScrollPosition(double position);
    double maxVerticalScrollPosition() const;
    void scrollToIndex(int index);
    const Ref<ScrollBar>& verticalScrollBar() const { return bar_; }

    void dispose() override;

protected:
    void draw() override;
    /// What a row shows of its item.
    virtual ListData describe(const ListItem& item, int index) const;
    /// Selects as a tap or a key does, and raises `CHANGE` if that changed anything.
    void pick(int index, bool addOne = false, bool addRange = false);
    void setDragScrolls(bool on) { dragScrolls_ = on; }

private:
    Rect viewport() const;
    void updateRange();
    void placeRows();
    Ref<CellRenderer> takeRenderer();
    void onDataChange(const DataChange& change);
    void onRowTap(const MouseEvent& event);
    void onPress(const MouseEvent& event);
    void onDrag(Point offset);
    void onWheel(const MouseEvent& event);

    Ref<DataProvider> provider_;
    Ref<Sprite> rows_;
    Ref<ScrollBar> bar_;
    Ref<DisplayObject> background_;
    Ref<PointerDrag> drag_;
    RendererFactory factory_;
    StyleTable rendererStyles_;
    std::map<int, Ref<CellRenderer>> shown_;
    std::vector<Ref<CellRenderer>> spare_;
    std::vector<int> selection_;
    double rowHeight_ = 20;
    double positionAtPress_ = 0;
    bool selectable_ = true;
    bool multiple_ = false;
    bool dragScrolls_ = true;
    bool dragged_ = false;
    bool rowsStale_ = false;
};

} // namespace korivan
