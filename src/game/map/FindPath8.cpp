#include "game/map/FindPath8.hpp"

#include <algorithm>
#include <array>
#include <cstdlib>

namespace korivan {
namespace {

constexpr int kStraightCost = 10;
constexpr int kDiagonalCost = 14;
/// Added to a diagonal step between two blocked tiles, which makes it the last resort.
constexpr int kSqueezeCost = 10000;

/// Up, left, right, down, up-left, down-left, up-right, down-right.
constexpr std::array<TilePoint, 8> kSteps{
    {{0, -1}, {-1, 0}, {1, 0}, {0, 1}, {-1, -1}, {-1, 1}, {1, -1}, {1, 1}}};

int rowAndColumnDistance(TilePoint a, TilePoint b) {
    return std::abs(a.x - b.x) + std::abs(a.y - b.y);
}

} // namespace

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
}

std::optional<TileRoute> FindPath8::find(TilePoint start, TilePoint target) {
    path_.clear();
    if (!contains(start) || !contains(target) || !node(target).passable || start == target) {
        return std::nullopt;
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
    TilePoint current = start;
    while (rowAndColumnDistance(current, target) != 1) {
        node(current).block = true;
        for (const TilePoint step : kSteps) {
            score(current, step, target);
        }
        if (openList_.Size() == 0) {
            return std::nullopt;
        }
        current = {openList_.Front().column, openList_.Front().row};
        openList_.PopFront();
    }
    return current;
}

void FindPath8::score(TilePoint from, TilePoint step, TilePoint target) {
    const TilePoint tile = from + step;
    PathNode& neighbour = node(tile);
    if (!neighbour.passable || neighbour.block) {
        return;
    }
    const std::int64_t cost = node(from).value_g + stepCost(from, step);
    if (neighbour.open && neighbour.value_g < cost) {
        return;
    }
    neighbour.value_g = cost;
    neighbour.nodeparent = indexOf(from);
    if (!neighbour.open) {
        neighbour.open = true;
        const int value_h = kStraightCost * rowAndColumnDistance(tile, target);
        const std::int64_t value_f = cost + value_h;
        openList_.Push({tile.y, tile.x, value_f});
    }
}

int FindPath8::stepCost(TilePoint from, TilePoint step) {
    if (step.x == 0 || step.y == 0) {
        return kStraightCost;
    }
    const bool squeezes =
        !node({from.x + step.x, from.y}).passable && !node({from.x, from.y + step.y}).passable;
    return squeezes ? kDiagonalCost + kSqueezeCost : kDiagonalCost;
}

/// A parent is always closed before its child, so the chain from `last` ends at the start. It may
/// pass through the target, when `last` was reached by entering the target diagonally; the route
/// then ends there instead of leaving the target to step back in.
void FindPath8::traceRoute(TilePoint last, TilePoint target) {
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
