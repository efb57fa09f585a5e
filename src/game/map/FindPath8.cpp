/*
 * Copies the walk grid once into a flat array of nodes and numbers its connected regions, then
 * answers each query from that. `find` uses the regions to turn down a target that can't be
 * reached; otherwise it wipes the marks of the last search, closes nodes from the start until one
 * shares a side with the target, and follows the parent links back. Nodes, open list and route are
 * members reused by each call, so an instance can run only one search at a time.
 */
#include "game/map/FindPath8.hpp"

#include <algorithm>
#include <array>
#include <cstdlib>
#include <span>

namespace korivan {
namespace {

constexpr int kStraightCost = 10;
constexpr int kDiagonalCost = 14;
/// Added to a diagonal step between two blocked tiles, which makes it the last resort.
constexpr int kSqueezeCost = 10000;

/// Up, left, right, down, up-left, down-left, up-right, down-right: the four sides first.
constexpr std::array<TilePoint, 8> kSteps{
    {{0, -1}, {-1, 0}, {1, 0}, {0, 1}, {-1, -1}, {-1, 1}, {1, -1}, {1, 1}}};

// Counts steps along rows and columns only, so 1 means that the two tiles share a side; a diagonal
// neighbour gives 2.
int rowAndColumnDistance(TilePoint a, TilePoint b) {
    return std::abs(a.x - b.x) + std::abs(a.y - b.y);
}

} // namespace

// Nodes start out blocked, so the frame and the cells that a short row lacks need no further work.
// A grid of 3 by 2 tiles gets 5 * 4 = 20 nodes.
FindPath8::FindPath8(const WalkGrid& grid)
    : width_(grid.empty() ? 0 : static_cast<int>(grid.front().size())),
      height_(static_cast<int>(grid.size())),
      nodes_(static_cast<std::size_t>(width_ + 2) * static_cast<std::size_t>(height_ + 2)) {
    for (int y = 0; y < height_; ++y) {
        const std::vector<int>& row = grid[static_cast<std::size_t>(y)];
        const int cells = std::min(width_, static_cast<int>(row.size()));
        for (int x = 0; x < cells; ++x) {
            PathNode& cell = node({x, y});
            cell.inRow = true;
            cell.passable = TileValue::isOpen(row[static_cast<std::size_t>(x)]);
        }
    }
    markRegions();
}

// Each passable node without a number starts a new region, which is flooded over the same eight
// steps that the search takes, squeezes between blocked tiles included. A narrower rule here would
// turn down targets that the search can reach.
void FindPath8::markRegions() {
    const int stride = width_ + 2;
    regions_.assign(nodes_.size(), kNoRegion);
    std::vector<int> waiting;
    int region = 0;
    for (int first = 0; first < static_cast<int>(nodes_.size()); ++first) {
        if (!node(first).passable || regions_[static_cast<std::size_t>(first)] != kNoRegion) {
            continue;
        }
        regions_[static_cast<std::size_t>(first)] = region;
        waiting.push_back(first);
        while (!waiting.empty()) {
            const int here = waiting.back();
            waiting.pop_back();
            for (const TilePoint step : kSteps) {
                const int there = here + step.y * stride + step.x;
                if (node(there).passable && regions_[static_cast<std::size_t>(there)] == kNoRegion) {
                    regions_[static_cast<std::size_t>(there)] = region;
                    waiting.push_back(there);
                }
            }
        }
        ++region;
    }
}

/// The search walks every passable tile that it can reach, and ends only beside the target. When no
/// tile beside the target is among them, it would come back empty after walking them all.
bool FindPath8::mayEndBeside(TilePoint start, TilePoint target) {
    // The search ends at once in this case, so even a blocked start with no open neighbour has a
    // route.
    if (rowAndColumnDistance(start, target) == 1) {
        return true;
    }
    const auto regionOf = [this](TilePoint tile) {
        return regions_[static_cast<std::size_t>(indexOf(tile))];
    };
    std::array<int, kSteps.size()> reached{};
    std::size_t count = 0;
    if (node(start).passable) {
        reached[count++] = regionOf(start);
    } else {
        // A blocked start has no region of its own, but its first step may enter any open
        // neighbour, so up to eight numbers are collected, repeats included.
        for (const TilePoint step : kSteps) {
            if (node(start + step).passable) {
                reached[count++] = regionOf(start + step);
            }
        }
    }
    const auto isReached = [&](int region) {
        // Entries past `count` are 0, which is also a real region number, so they must stay out of
        // the comparison.
        return std::find(reached.begin(), reached.begin() + static_cast<std::ptrdiff_t>(count), region) !=
               reached.begin() + static_cast<std::ptrdiff_t>(count);
    };
    return std::ranges::any_of(std::span(kSteps).first(4), [&](TilePoint step) {
        return node(target + step).passable && isReached(regionOf(target + step));
    });
}

std::optional<TileRoute> FindPath8::find(TilePoint start, TilePoint target) {
    path_.clear();
    if (!contains(start) || !contains(target) || !node(target).passable || start == target) {
        return std::nullopt;
    }
    if (!mayEndBeside(start, target)) {
        // Still empty from the clearing above: a valid request without a route, unlike the
        // `nullopt` for a bad one.
        return path_;
    }
    reset();
    if (const std::optional<TilePoint> last = searchTileBeside(start, target)) {
        traceRoute(*last, target);
    }
    return path_;
}

bool FindPath8::contains(TilePoint tile) {
    return tile.x >= 0 && tile.x < width_ && tile.y >= 0 && tile.y < height_ && node(tile).inRow;
}

int FindPath8::indexOf(TilePoint tile) const {
    // With `width_` 3, tile {0, 0} is 1 * 5 + 0 + 1 = 6, and `tileOf(6)` gives back {6 % 5 - 1, 6
    // / 5 - 1} = {0, 0}.
    return (tile.y + 1) * (width_ + 2) + tile.x + 1;
}

TilePoint FindPath8::tileOf(int index) const {
    return {index % (width_ + 2) - 1, index / (width_ + 2) - 1};
}

void FindPath8::reset() {
    for (PathNode& each : nodes_) {
        each = {.passable = each.passable, .inRow = each.inRow};
    }
    openList_.clear();
}

/// Searches until the current tile shares a side with the target, and gives that tile.
std::optional<TilePoint> FindPath8::searchTileBeside(TilePoint start, TilePoint target) {
    const int stride = width_ + 2;
    std::array<int, kSteps.size()> offsets{};
    std::ranges::transform(kSteps, offsets.begin(),
                           [stride](TilePoint step) { return step.y * stride + step.x; });

    TilePoint current = start;
    while (rowAndColumnDistance(current, target) != 1) {
        const int here = indexOf(current);
        PathNode& closed = node(here);
        // Closed until the next `reset`: its cost and parent aren't changed again, which keeps the
        // parent links free of loops.
        closed.block = true;
        for (std::size_t k = 0; k < kSteps.size(); ++k) {
            const int there = here + offsets[k];
            PathNode& neighbour = node(there);
            if (!neighbour.passable || neighbour.block) {
                continue;
            }
            const TilePoint step = kSteps[k];
            // For the step {1, 1} these are the tiles to the right and below. One open tile of the
            // two is enough for the normal cost of 14; with both blocked the step costs 10014.
            const bool squeezes = step.x != 0 && step.y != 0 && !node(here + step.x).passable &&
                                  !node(here + step.y * stride).passable;
            const int stepCost = step.x == 0 || step.y == 0 ? kStraightCost
                                 : squeezes                 ? kDiagonalCost + kSqueezeCost
                                                            : kDiagonalCost;
            score(neighbour, here, closed.value_g + stepCost, current + step, target);
        }
        if (openList_.Size() == 0) {
            return std::nullopt;
        }
        current = {openList_.Front().column, openList_.Front().row};
        openList_.PopFront();
    }
    return current;
}

void FindPath8::score(PathNode& neighbour, int from, std::int64_t cost, TilePoint tile, TilePoint target) {
    // On equal cost the later way wins. The list entry pushed earlier keeps its old total, so a
    // better way changes the parent and the cost passed on to neighbours, but not the node's turn.
    if (neighbour.open && neighbour.value_g < cost) {
        return;
    }
    neighbour.value_g = cost;
    neighbour.nodeparent = from;
    if (!neighbour.open) {
        neighbour.open = true;
        // A target one diagonal step away is estimated at 20 although the step costs 14.
        const int value_h = kStraightCost * rowAndColumnDistance(tile, target);
        openList_.Push({tile.y, tile.x, cost + value_h});
    }
}

/// A parent is always closed before its child, so the chain from `last` ends at the start. It may
/// pass through the target, when `last` was reached by entering the target diagonally; the route
/// then ends there instead of leaving the target to step back in.
void FindPath8::traceRoute(TilePoint last, TilePoint target) {
    // Built backwards. With the start S diagonal to the target T and `last` L beside T, the list
    // goes {T, L}, then {T} when T turns up as a parent, then {T, S}, and is reversed to S, T.
    path_ = {target};
    for (int index = indexOf(last); index != kNoNode; index = node(index).nodeparent) {
        const TilePoint tile = tileOf(index);
        if (tile == target) {
            path_.clear();
        }
        path_.push_back(tile);
    }
    std::ranges::reverse(path_);
}

} // namespace korivan
