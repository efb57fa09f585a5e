/*
 * Shows a long list with only as many row objects as the view needs. Data, selection, size and
 * scroll changes all end in redraw(); draw() then sets the scroll bar's range and placeRows()
 * matches rows to the visible indices, moving those that left the view to a spare pool for reuse.
 * The selection is a set of indices kept apart from the rows, so it outlasts scrolling and is
 * shifted when items come or go. Taps select rows, unless the press has turned into a drag, which
 * scrolls instead.
 */
#include "ui/controls/List.hpp"

#include "base/number.hpp"
#include "ui/controls/PointerDrag.hpp"
#include "ui/controls/ScrollBar.hpp"

#include <algorithm>
#include <cmath>

namespace korivan {
namespace {

constexpr double kDragThreshold = 8;

} // namespace

List::List()
    : Control("List", 100, 100),
      rows_(add<Sprite>()),
      bar_(add<ScrollBar>()),
      drag_(make<PointerDrag>(*this, Callback<Point>(this, &List::onDrag),
                              Callback<>(this, [this] { rows_->setMouseChildren(true); }))),
      factory_([] { return make<CellRenderer>(); }) {
    bar_->addEventListener(ScrollEvent::SCROLL, this, &List::redraw);
    rows_->addEventListener(MouseEvent::MOUSE_DOWN, this, &List::onPress);
    addEventListener(MouseEvent::MOUSE_WHEEL, this, &List::onWheel);
    List::setDataProvider(nullptr);
}

void List::setDataProvider(const Ref<DataProvider>& provider) {
    if (provider_) {
        provider_->removeEventListeners(this);
    }
    // A null provider becomes an empty one, so provider_ can be used without a check from here on.
    provider_ = provider ? provider : make<DataProvider>();
    provider_->addEventListener(DataProvider::DATA_CHANGE, this, &List::onDataChange);
    selection_.clear();
    invalidateList();
}

void List::onDataChange(const DataChange& change) {
    const int end = change.index + change.removed;
    // Replacing items one for one keeps their selection. Otherwise removed indices are dropped and
    // later ones shift: with {1, 4} selected, two items removed at 1 and one added leave {3}.
    if (change.removed != change.added) {
        std::erase_if(selection_, [&](int index) { return index >= change.index && index < end; });
    }
    for (int& index : selection_) {
        index += index >= end ? change.added - change.removed : 0;
    }
    invalidateList();
}

void List::invalidateList() {
    // Tells placeRows() to refill rows that stay in view; a plain redraw only moves them and
    // updates their state.
    rowsStale_ = true;
    redraw();
}

void List::setCellRenderer(RendererFactory factory) {
    factory_ = std::move(factory);
    // Rows in view and spare ones both came from the old factory, so all are dropped.
    rows_->removeChildren();
    shown_.clear();
    spare_.clear();
    redraw();
}

void List::setRendererStyle(std::string_view name, const StyleValue& value) {
    rendererStyles_.insert_or_assign(std::string(name), value);
    // Spare rows lack the new style, so they are discarded; later ones get the whole table in
    // takeRenderer().
    spare_.clear();
    for (const auto& [index, row] : shown_) {
        row->setStyle(name, value);
    }
}

Ref<CellRenderer> List::rendererAt(int index) const {
    const auto found = shown_.find(index);
    return found == shown_.end() ? nullptr : found->second;
}

void List::setRowHeight(double height) {
    rowHeight_ = std::max(1.0, height);
    redraw();
}

int List::rowCount() const {
    return number::floor(viewport().height / rowHeight_);
}

void List::setSelectable(bool on) {
    selectable_ = on;
    // Filters the present selection again, which empties it when selecting is turned off.
    setSelectedIndices(selection_);
}

void List::setAllowMultipleSelection(bool on) {
    multiple_ = on;
    if (!on) {
        setSelectedIndex(selectedIndex());
    }
}

void List::setSelectedIndices(std::vector<int> indices) {
    std::erase_if(indices, [this](int index) { return !selectable_ || getItemAt(index) == nullptr; });
    selection_ = std::move(indices);
    redraw();
}

std::vector<ListItem> List::selectedItems() const {
    std::vector<ListItem> items;
    for (const int index : selection_) {
        // at() relies on selected indices being in range, which setSelectedIndices() and
        // onDataChange() maintain.
        items.push_back(provider_->items().at(index));
    }
    return items;
}

void List::pick(int index, bool addOne, bool addRange) {
    const std::vector<int> before = selection_;
    std::vector<int> wanted{index};
    // The first selected row anchors the range and stays in front: with {5} selected, a range to 2
    // gives {5, 4, 3, 2}, and a further one to 7 gives {5, 6, 7}.
    if (multiple_ && addRange && !before.empty()) {
        wanted = {before.front()};
        while (wanted.back() != index) {
            wanted.push_back(wanted.back() + (index > wanted.back() ? 1 : -1));
        }
    } else if (multiple_ && addOne) {
        wanted = before;
        if (std::erase(wanted, index) == 0) {
            wanted.push_back(index);
        }
    }
    setSelectedIndices(std::move(wanted));
    // Compared after filtering, so a tap in a list that is not selectable raises no CHANGE.
    if (selection_ != before) {
        dispatchEvent(CHANGE);
    }
}

double List::verticalScrollPosition() const {
    return std::min(bar_->scrollPosition(), maxVerticalScrollPosition());
}

void List::setVerticalScrollPosition(double position) {
    // The items or the size may have changed since the last draw, so the bar needs the present
    // range before it is given a position.
    updateRange();
    bar_->setScrollPosition(position);
}

double List::maxVerticalScrollPosition() const {
    return std::max(length() * rowHeight_ - viewport().height, 0.0);
}

void List::scrollToIndex(int index) {
    if (getItemAt(index) != nullptr) {
        const double top = index * rowHeight_;
        const double shownAtBottom = top + rowHeight_ - viewport().height;
        // Scrolls no further than needed. With rows of 32 in a view of 160, row 7 is fully visible
        // from 96 to 224: position 0 becomes 96, 300 becomes 224, and 150 stays.
        setVerticalScrollPosition(std::min(std::max(verticalScrollPosition(), shownAtBottom), top));
    }
}

void List::dispose() {
    drag_->end();
    Control::dispose();
    // Called to drop the rows in view and the spare ones; its redraw does nothing, as the control
    // is already disposed.
    setCellRenderer(factory_);
}

ListData List::describe(const ListItem& item, int index) const {
    return {.label = item.label, .index = index};
}

Rect List::viewport() const {
    const double padding = numberStyle("contentPadding", 0);
    return box().inflated(-padding, -padding);
}

void List::updateRange() {
    bar_->setLineScrollSize(rowHeight_);
    bar_->setScrollProperties(viewport().height, 0, maxVerticalScrollPosition());
}

void List::draw() {
    showSkin(background_, "skin", box());
    updateRange();
    const Rect view = viewport();
    // Must be settled before placeRows(), which takes the bar's thickness off the row width only
    // while the bar is visible.
    bar_->setVisible(maxVerticalScrollPosition() > 0);
    bar_->setEnabled(enabled());
    bar_->move(view.right() - ScrollBar::kThickness, view.y);
    bar_->setHeight(view.height);
    placeRows();
}

void List::placeRows() {
    const Rect view = viewport();
    const double width = view.width - (bar_->visible() ? ScrollBar::kThickness : 0);
    const double top = std::round(verticalScrollPosition());
    rows_->move(view.topLeft());
    // Rows keep their place in the full list, at index * rowHeight_, and this window slides over
    // them.
    rows_->setScrollRect(Rect(0, top, width, view.height));

    // Rows partly in view count too: scrolled to 40 with rows of 32 in a view of 160, first is 1
    // and end is 7.
    const int first = number::floor(top / rowHeight_);
    const int end = std::min(number::ceil((top + view.height) / rowHeight_), length());
    // Rows that left the view are freed before new ones are taken, so scrolling can reuse them.
    std::erase_if(shown_, [&](const auto& entry) {
        const bool gone = entry.first < first || entry.first >= end;
        if (gone) {
            rows_->removeChild(entry.second);
            spare_.push_back(entry.second);
        }
        return gone;
    });
    const bool refill = std::exchange(rowsStale_, false);
    for (int index = first; index < end; ++index) {
        const bool isNew = !shown_.contains(index);
        const Ref<CellRenderer> row = isNew ? shown_[index] = takeRenderer() : shown_[index];
        row->setSize(width, rowHeight_);
        row->move(0, index * rowHeight_);
        row->setEnabled(enabled());
        const bool selected = std::ranges::find(selection_, index) != selection_.end();
        if (isNew || refill) {
            // A copy, so the row's setters can't be left with a dangling item if they change the
            // provider.
            const ListItem item = provider_->items().at(index);
            row->setData(item);
            row->setListData(describe(item, index));
        }
        if (isNew || refill || selected != row->selected()) {
            row->setSelected(selected);
        }
        // Added last, so a new row off the stage gathers its size, data and selection before it is
        // drawn.
        if (isNew) {
            rows_->addChild(row);
        }
    }
}

Ref<CellRenderer> List::takeRenderer() {
    if (!spare_.empty()) {
        Ref<CellRenderer> row = spare_.back();
        spare_.pop_back();
        return row;
    }
    Ref<CellRenderer> row = factory_();
    for (const auto& [name, value] : rendererStyles_) {
        row->setStyle(name, value);
    }
    // Attached once, when the row is made; onRowTap() reads the index from the row's current data,
    // so reuse needs no new listeners.
    row->addEventListener(MouseEvent::CLICK, this, &List::onRowTap);
    row->addEventListener(MouseEvent::DOUBLE_CLICK, this, &List::onRowTap);
    return row;
}

void List::onRowTap(const MouseEvent& event) {
    const int index = event.currentTargetAs<CellRenderer>()->listData().index;
    if (dragged_ || getItemAt(index) == nullptr) {
        return;
    }
    // Looked up before pick(), whose CHANGE listeners may alter the items and so what the index
    // refers to.
    const ListEvent tapped{.index = index, .item = *getItemAt(index)};
    pick(index, event.ctrlKey, event.shiftKey);
    const bool isDouble = event.type() == MouseEvent::DOUBLE_CLICK.name;
    dispatchEvent(isDouble ? ListEvent::ITEM_DOUBLE_CLICK : ListEvent::ITEM_CLICK, tapped);
}

void List::onPress(const MouseEvent& event) {
    dragged_ = false;
    positionAtPress_ = verticalScrollPosition();
    if (dragScrolls_ && maxVerticalScrollPosition() > 0) {
        drag_->begin(event);
    }
}

void List::onDrag(Point offset) {
    // Once past the threshold the press stays a drag, even if the finger returns. An offset of 8
    // is still a tap, 9 is not.
    dragged_ = dragged_ || std::abs(offset.y) > kDragThreshold;
    if (dragged_) {
        // The row follows the finger, so its release would otherwise tap whatever it pressed.
        rows_->setMouseChildren(false);
        // Counted from the position at the press: from 100, a finger 30 higher gives 130.
        setVerticalScrollPosition(positionAtPress_ - offset.y);
    }
}

void List::onWheel(const MouseEvent& event) {
    // One row per wheel event, however large the delta.
    setVerticalScrollPosition(verticalScrollPosition() + (event.delta < 0 ? rowHeight_ : -rowHeight_));
}

} // namespace korivan
