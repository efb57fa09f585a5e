/// The ordered items behind a list or a combo box.
#pragma once

#include "base/EventDispatcher.hpp"

#include <any>
#include <string>
#include <vector>

namespace korivan {

/// `{"全部", 0}`, or `{.data = record}` for a row that a renderer of its own draws.
struct ListItem {
    std::string label{};
    std::any data{};

    /// Throws when the data is of another type.
    template <class T>
    const T& as() const {
        return std::any_cast<const T&>(data);
    }
};

/// From `index` on, `removed` items went and `added` items came.
struct DataChange {
    int index = 0;
    int removed = 0;
    int added = 0;
};

/// An index out of range throws, except in `getItemAt`.
class DataProvider : public EventDispatcher {
public:
    static constexpr Event<DataChange> DATA_CHANGE{"dataChange"};

    DataProvider() = default;
    explicit DataProvider(std::vector<ListItem> items) : items_(std::move(items)) {}

    /// One item for each record, as its data.
    template <class T>
    static Ref<DataProvider> of(const std::vector<T>& records) {
        std::vector<ListItem> items;
        items.reserve(records.size());
        for (const T& record : records) {
            items.push_back({.data = record});
        }
        return make<DataProvider>(std::move(items));
    }

    int length() const { return static_cast<int>(items_.size()); }
    const std::vector<ListItem>& items() const { return items_; }
    /// Null when there is none; good until the next change.
    const ListItem* getItemAt(int index) const;

    void addItem(ListItem item) { addItemAt(std::move(item), length()); }
    void addItemAt(ListItem item, int index) { splice(index, 0, {std::move(item)}); }
    void replaceItemAt(ListItem item, int index) { splice(index, 1, {std::move(item)}); }
    void removeItemAt(int index) { splice(index, 1, {}); }
    void removeAll() { splice(0, length(), {}); }
    /// Replaces `count` items from `index` on, as one change.
    void splice(int index, int count, std::vector<ListItem> items);

private:
    std::vector<ListItem> items_;
};

} // namespace korivan
