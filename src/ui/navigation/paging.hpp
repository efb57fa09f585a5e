/// The arithmetic of paged lists. Pages count from 1, and an empty list still has its one, empty page.
#pragma once

#include <algorithm>

namespace korivan {

/// The entries of one page: from `first` up to, but not including, `end`.
struct PageSpan {
    int first;
    int end;
};

/// How many pages `count` entries fill, `perPage` to a page.
constexpr int pageCount(int count, int perPage) {
    return std::max(1, (count + perPage - 1) / perPage);
}

/// Page `page` of a list of `count` entries; a page past either end is empty.
constexpr PageSpan pageSpan(int page, int perPage, int count) {
    return {std::clamp((page - 1) * perPage, 0, count), std::clamp(page * perPage, 0, count)};
}

} // namespace korivan
