/// The world graph: which scene's portals lead to which scenes, and the search for a way over it.
#pragma once

#include <map>
#include <optional>
#include <vector>

namespace korivan {

/// Scene id to the ids of the scenes its portals lead to, in the server's order.
using SceneLinks = std::map<int, std::vector<int>>;

class FindScenePath {
public:
    explicit FindScenePath(const SceneLinks& graph);

    /// The scenes from `from` to `to`, both included. The walk is depth first and takes links in
    /// their listed order, so the route is the first one met, not the shortest.
    std::optional<std::vector<int>> find(int from, int to) const;

private:
    struct SceneNode {
        /// The linked scenes that the graph knows.
        std::vector<int> nodeLinks;
    };

    std::map<int, SceneNode> nodes_;
};

} // namespace korivan
