/*
 * Looks up and replaces runs of items, reporting each splice as a single change.
 */
#include "ui/controls/DataProvider.hpp"

#include <fmt/format.h>
#include <stdexcept>

namespace korivan {

const ListItem* DataProvider::getItemAt(int index) const {
    return index >= 0 && index < length() ? &items_[index] : nullptr;
}

void DataProvider::splice(int index, int count, std::vector<ListItem> items) {
    // Subtracting avoids overflow in index + count, and also rejects an index past the end: 5 in a
    // list of three leaves -2, below any count.
    if (index < 0 || count < 0 || count > length() - index) {
        throw std::out_of_range(fmt::format("no {} items at {} in a list of {}", count, index, length()));
    }
    const auto gap = items_.erase(items_.begin() + index, items_.begin() + index + count);
    items_.insert(gap, std::make_move_iterator(items.begin()), std::make_move_iterator(items.end()));
    // Only the elements were moved out, so items.size() still holds the number added.
    dispatchEvent(DATA_CHANGE, {.index = index, .removed = count, .added = static_cast<int>(items.size())});
}

} // namespace korivan
