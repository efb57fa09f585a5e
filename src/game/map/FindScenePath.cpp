/*
 * Finds a way between scenes by a depth-first walk with backtracking, over a link table trimmed at
 * construction.
 */
#include "game/map/FindScenePath.hpp"

#include <algorithm>
#include <iterator>
#include <set>

namespace korivan {

FindScenePath::FindScenePath(const SceneLinks& graph) {
    for (const auto& [id, links] : graph) {
        // Links to unknown scenes must go, since `find` looks each scene up with `at`, which
        // throws when it is missing.
        std::ranges::copy_if(links, std::back_inserter(nodes_[id].nodeLinks),
                             [&graph](int link) { return graph.contains(link); });
    }
}

std::optional<std::vector<int>> FindScenePath::find(int from, int to) const {
    if (!nodes_.contains(from) || !nodes_.contains(to)) {
        return std::nullopt;
    }
    std::set<int> visited;
    std::vector<int> route{from};
    while (!route.empty()) {
        if (route.back() == to) {
            return route;
        }
        // Stays visited after being popped, so a dead end isn't entered twice. If 1 links to 2 and
        // 3, 2 to nothing and 3 to 4, the route from 1 to 4 goes {1, 2}, {1}, {1, 3}, {1, 3, 4}.
        visited.insert(route.back());
        const std::vector<int>& links = nodes_.at(route.back()).nodeLinks;
        const auto next =
            std::ranges::find_if(links, [&visited](int link) { return !visited.contains(link); });
        if (next == links.end()) {
            route.pop_back();
        } else {
            route.push_back(*next);
        }
    }
    return std::nullopt;
}

} // namespace korivan
