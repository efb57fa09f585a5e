/// The open list of the grid path finder: the entry with the least total cost comes first.
#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <vector>

namespace korivan {

struct OpenPathItem {
    int row = 0;
    int column = 0;
    std::int64_t total = 0;
};

class PathMinHeap {
public:
    void Push(OpenPathItem item) {
        items_.push_back(item);
        std::push_heap(items_.begin(), items_.end(), CostsMore{});
    }

    const OpenPathItem& Front() const { return items_.front(); }

    void PopFront() {
        std::pop_heap(items_.begin(), items_.end(), CostsMore{});
        items_.pop_back();
    }

    std::size_t Size() const { return items_.size(); }
    void clear() { items_.clear(); }

private:
    struct CostsMore {
        bool operator()(const OpenPathItem& a, const OpenPathItem& b) const { return a.total > b.total; }
    };

    std::vector<OpenPathItem> items_;
};

} // namespace korivan
