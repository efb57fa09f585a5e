/*
 * Places icons in the cells of a grid that is laid out when the first icon arrives. slots_ keeps
 * the cells in row order, and usedSlots_ links each icon to its cell number, because that number
 * and the icon's index in items() drift apart once icons leave. A cell must be freed before the
 * base class removes the icon, since the index finds the icon only while it is still listed.
 */
#include "ui/icons/MultipleIconSlot.hpp"

#include <algorithm>

namespace korivan {

MultipleIconSlot::MultipleIconSlot(std::string name, const Ref<DisplayObject>& background, int rows,
                                   int columns, int rowGap, int columnGap, bool showBackground)
    : IconContainerBase(std::move(name), background, showBackground),
      rows_(rows),
      columns_(columns),
      rowGap_(rowGap),
      columnGap_(columnGap) {}

void MultipleIconSlot::setOffset(int left, int top) {
    leftOffset_ = left;
    topOffset_ = top;
}

void MultipleIconSlot::format(int rows, int columns, double cellWidth, double cellHeight) {
    // Cell numbers from an earlier layout mean nothing in the new one, so both lists start afresh.
    slots_.clear();
    usedSlots_.clear();
    for (int row = 0; row < rows; ++row) {
        for (int column = 0; column < columns; ++column) {
            // With an offset of 4, cells 35 wide and a column gap of 2, the columns start at 4, 41
            // and 78.
            slots_.push_back({.x = leftOffset_ + column * (cellWidth + columnGap_),
                              .y = topOffset_ + row * (cellHeight + rowGap_),
                              .width = cellWidth,
                              .height = cellHeight});
        }
    }
    isFormated_ = true;
}

// Before the first icon there are no cells yet, and the grid does not count as full.
bool MultipleIconSlot::isFull() const {
    return isFormated_ && std::ranges::none_of(slots_, &SlotData::isEmpty);
}

int MultipleIconSlot::putIn(const Ref<IIcon>& icon) {
    if (!icon) {
        return -1;
    }
    if (!isFormated_) {
        format(rows_, columns_, icon->width(), icon->height());
    }
    const auto cell = std::ranges::find_if(slots_, &SlotData::isEmpty);
    if (cell == slots_.end()) {
        throw GridFullError();
    }
    // The cell is taken before the base class raises its event, so a listener that calls isFull
    // gets the new state.
    cell->isEmpty = false;
    icon->move(cell->x, cell->y);
    usedSlots_.push_back({icon, static_cast<std::size_t>(cell - slots_.begin())});
    return IconContainerBase::putIn(icon);
}

// A bad index changes nothing here; the base method called next then returns an empty reference.
void MultipleIconSlot::freeCellOf(int index) {
    if (index >= 0 && index < size()) {
        const Ref<IIcon>& icon = items()[index];
        if (SlotData* const cell = usedSlot(icon)) {
            cell->isEmpty = true;
        }
        std::erase_if(usedSlots_, [&](const UsedSlot& used) { return used.icon == icon.get(); });
    }
}

// Icons that stay keep their cells. With icons in cells 0, 1 and 2, pulling out index 0 leaves the
// second icon in cell 1 but at index 0; the next icon takes cell 0 and gets index 2.
Ref<IIcon> MultipleIconSlot::pullOut(int index) {
    freeCellOf(index);
    return IconContainerBase::pullOut(index);
}

Ref<IIcon> MultipleIconSlot::liftOut(int index) {
    freeCellOf(index);
    return IconContainerBase::liftOut(index);
}

void MultipleIconSlot::clear() {
    // Makes the next putIn lay the grid out again, to the size of its own icon.
    isFormated_ = false;
    usedSlots_.clear();
    IconContainerBase::clear();
}

// The pointer leads into slots_ and is good only until format rebuilds that list.
SlotData* MultipleIconSlot::usedSlot(const Ref<IIcon>& icon) {
    const auto used =
        std::ranges::find_if(usedSlots_, [&](const UsedSlot& each) { return each.icon == icon.get(); });
    return used == usedSlots_.end() ? nullptr : &slots_.at(used->cell);
}

} // namespace korivan
