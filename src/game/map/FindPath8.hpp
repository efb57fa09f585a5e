/// Finds a walking route over the eight neighbours of each tile of one scene's walk grid.
#pragma once

#include "game/map/IFindPath.hpp"
#include "game/map/PathMinHeap.hpp"

#include <cstdint>
#include <vector>

namespace korivan {

/// The server sees the nodes of every walk, so the shape of a route is part of the protocol: the
/// estimate overshoots, a cheaper way never moves a node in the open list, and the last step is
/// horizontal or vertical. Routes are therefore good rather than shortest.
class FindPath8 final : public IFindPath {
public:
    /// The grid is as wide as its first row; cells missing from shorter rows are blocked.
    explicit FindPath8(const WalkGrid& grid);

    std::optional<TileRoute> find(TilePoint start, TilePoint target) override;
    const TileRoute& path() const override { return path_; }

private:
    static constexpr int kNoNode = -1;
    static constexpr int kNoRegion = -1;

    struct PathNode {
        std::int64_t value_g = 0; ///< Cost of the best known way from the start.
        int nodeparent = kNoNode;
        bool passable = false;
        bool inRow = false; ///< The walk grid has a cell here; a short row lacks its last ones.
        bool open = false;  ///< Has been put on the open list.
        bool block = false; ///< Has been the current node.
    };

    bool contains(TilePoint tile);
    int indexOf(TilePoint tile) const;
    TilePoint tileOf(int index) const;
    PathNode& node(int index) { return nodes_[static_cast<std::size_t>(index)]; }
    PathNode& node(TilePoint tile) { return node(indexOf(tile)); }

    /// Numbers the groups of passable tiles that steps between neighbours join.
    void markRegions();
    bool mayEndBeside(TilePoint start, TilePoint target);
    void reset();
    std::optional<TilePoint> searchTileBeside(TilePoint start, TilePoint target);
    /// Offers `neighbour`, at `tile`, the way from the closed node `from` that costs `cost` in all.
    void score(PathNode& neighbour, int from, std::int64_t cost, TilePoint tile, TilePoint target);
    void traceRoute(TilePoint last, TilePoint target);

    int width_ = 0;
    int height_ = 0;
    /// Row by row, inside a frame of blocked nodes that spares the search its bounds checks.
    std::vector<PathNode> nodes_;
    /// By node, the group of a passable tile; a grid never changes, so this is worked out once.
    std::vector<int> regions_;
    PathMinHeap openList_;
    TileRoute path_;
};

} // namespace korivan
