/// Membership in a short list, such as a table of ids.
#pragma once

#include <algorithm>

namespace korivan {

constexpr bool isListed(const auto& list, int value) {
    return std::ranges::find(list, value) != std::ranges::end(list);
}

} // namespace korivan
