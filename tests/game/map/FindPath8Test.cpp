/*
 * Checks the grid search in two ways. A table of small layouts fixes the exact answer for each,
 * and then 4000 searches on random grids are held against the rules a route must keep and against
 * a plain flood fill that tells whether there has to be one. Both tests rest on find() giving
 * three kinds of answer: no value for a start or target it does not accept, an empty route when
 * there is no way, and otherwise the tiles from start to target.
 */
#include "game/map/FindPath8.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <random>
#include <string>

namespace korivan::test {
namespace {

/// One text a row: '.' is walkable, '#' blocked, a digit that value.
WalkGrid gridOf(const std::vector<std::string>& rows) {
    WalkGrid grid;
    for (const std::string& row : rows) {
        std::vector<int>& values = grid.emplace_back();
        for (const char cell : row) {
            values.push_back(cell == '.' ? 0 : cell == '#' ? 1 : cell - '0');
        }
    }
    return grid;
}

/// Whether a walk over open tiles from the start, in any of the eight directions, comes to a tile
/// beside the target: the only place where a search ends with a route.
bool reachesASideOfTheTarget(const WalkGrid& grid, TilePoint start, TilePoint target) {
    // The width is that of the first row, so the grid needs at least one row, and all rows must be
    // equally long.
    const int height = static_cast<int>(grid.size());
    const int width = static_cast<int>(grid.front().size());
    std::vector<bool> seen(static_cast<std::size_t>(width * height));
    std::vector<TilePoint> waiting{start};
    // The start's own value is not looked at, because a route may lead out of a blocked start.
    seen[static_cast<std::size_t>(start.y * width + start.x)] = true;
    while (!waiting.empty()) {
        // Taking the newest tile first will do, since only reaching counts and not the length of
        // the way.
        const TilePoint here = waiting.back();
        waiting.pop_back();
        // The two distances add up to 1 on the four sides only; a diagonal neighbour gives 2.
        if (std::abs(here.x - target.x) + std::abs(here.y - target.y) == 1) {
            return true;
        }
        for (int dy = -1; dy <= 1; ++dy) {
            for (int dx = -1; dx <= 1; ++dx) {
                const TilePoint there{here.x + dx, here.y + dy};
                if (there.x < 0 || there.x >= width || there.y < 0 || there.y >= height) {
                    continue;
                }
                const auto index = static_cast<std::size_t>(there.y * width + there.x);
                // The target is walked over like any open tile, and a diagonal step may pass
                // between two blocked ones. With the rows ".##" and "#.." the walk goes from (0,0)
                // onto the target (1,1) and from there to its side (2,1).
                if (!seen[index] &&
                    grid[static_cast<std::size_t>(there.y)][static_cast<std::size_t>(there.x)] == 0) {
                    seen[index] = true;
                    waiting.push_back(there);
                }
            }
        }
    }
    return false;
}

TEST(GridPath, FindsTheRouteOfEachLayout) {
    const struct {
        const char* what;
        std::vector<std::string> rows;
        TilePoint start;
        TilePoint target;
        std::optional<TileRoute> route;
    } cases[] = {
        {"a neighbour", {".."}, {0, 0}, {1, 0}, TileRoute{{0, 0}, {1, 0}}},
        {"the last step is never diagonal", {".#", ".."}, {0, 0}, {1, 1}, TileRoute{{0, 0}, {0, 1}, {1, 1}}},
        {"values 2 and 3 are passable", {".", "2", "3"}, {0, 0}, {0, 2}, TileRoute{{0, 0}, {0, 1}, {0, 2}}},
        {"out of a blocked start", {"#.."}, {0, 0}, {2, 0}, TileRoute{{0, 0}, {1, 0}, {2, 0}}},
        {"past one corner", {".##", "..."}, {0, 0}, {2, 1}, TileRoute{{0, 0}, {1, 1}, {2, 1}}},
        {"between two walls when it must", {".##", "#.."}, {0, 0}, {2, 1}, TileRoute{{0, 0}, {1, 1}, {2, 1}}},
        {"the long way round before a squeeze",
         {"....", "..#.", ".#..", "###."},
         {1, 1},
         {2, 2},
         TileRoute{{1, 1}, {2, 0}, {3, 1}, {3, 2}, {2, 2}}},
        {"a target reached only diagonally", {".##", "#.."}, {0, 0}, {1, 1}, TileRoute{{0, 0}, {1, 1}}},
        {"a target walled in on four sides", {".#", "#."}, {0, 0}, {1, 1}, TileRoute{}},
        {"a target in a closed room",
         {"......", ".####.", ".#..#.", ".####.", "......"},
         {0, 0},
         {2, 2},
         TileRoute{}},
        {"out of a blocked start past a closed corner",
         {".#...", "##.##", "....."},
         {1, 0},
         {0, 2},
         TileRoute{{1, 0}, {2, 1}, {1, 2}, {0, 2}}},
        {"an unknown value blocks", {".4."}, {0, 0}, {2, 0}, TileRoute{}},
        {"a short row is blocked beyond its end", {"..", "."}, {0, 0}, {1, 1}, std::nullopt},
        {"a start beyond the end of its row", {"..", "."}, {1, 1}, {0, 0}, std::nullopt},
        {"a blocked target", {".#"}, {0, 0}, {1, 0}, std::nullopt},
        {"the start itself", {".."}, {0, 0}, {0, 0}, std::nullopt},
        {"a target outside", {".."}, {0, 0}, {2, 0}, std::nullopt},
        {"a start outside", {".."}, {0, -1}, {1, 0}, std::nullopt},
        {"no grid", {}, {0, 0}, {1, 0}, std::nullopt},
    };
    for (const auto& each : cases) {
        FindPath8 finder(gridOf(each.rows));
        EXPECT_EQ(finder.find(each.start, each.target), each.route) << each.what;
        // path() does not tell a refused search from a fruitless one: it is empty after both.
        EXPECT_EQ(finder.path(), each.route.value_or(TileRoute{})) << each.what;
    }
}

TEST(GridPath, EverySearchOfACrowdedGridEndsWithAWalkableRoute) {
    constexpr int kSide = 12;
    // The fixed seed gives the same grids and tiles in every run, so a failure can be repeated.
    std::mt19937 random(7);
    const auto anyTile = [&] {
        return TilePoint{static_cast<int>(random() % kSide), static_cast<int>(random() % kSide)};
    };
    int diagonalEnds = 0;
    int unreachable = 0;
    for (int round = 0; round < 200; ++round) {
        WalkGrid grid(kSide, std::vector<int>(kSide));
        for (auto& row : grid) {
            std::ranges::generate(row, [&] { return random() % 100 < 40 ? 1 : 0; });
        }
        // One finder serves all twenty searches of a grid, so anything an earlier search leaves
        // behind shows in the comparison with a fresh finder below.
        FindPath8 finder(grid);
        for (int search = 0; search < 20; ++search) {
            const TilePoint start = anyTile();
            const TilePoint target = anyTile();
            const std::optional<TileRoute> found = finder.find(start, target);
            if (!found) {
                continue;
            }
            const TileRoute& route = *found;
            if (route.empty()) {
                ASSERT_FALSE(reachesASideOfTheTarget(grid, start, target)) << "a route was given up";
                ++unreachable;
                continue;
            }
            ASSERT_EQ(route, FindPath8(grid).find(start, target))
                << "an earlier search left something behind";
            ASSERT_EQ(route.front(), start);
            ASSERT_EQ(route.back(), target);
            ASSERT_EQ(std::ranges::count(route, target), 1);
            // Counting from 1 leaves out the value of the start, which may be blocked. A greatest
            // difference of 1 allows the eight neighbours but no standing still.
            for (std::size_t i = 1; i < route.size(); ++i) {
                ASSERT_EQ(
                    std::max(std::abs(route[i].x - route[i - 1].x), std::abs(route[i].y - route[i - 1].y)),
                    1);
                ASSERT_EQ(
                    grid.at(static_cast<std::size_t>(route[i].y)).at(static_cast<std::size_t>(route[i].x)),
                    0);
            }
            // A start equal to the target gives no value, so a route that gets here has at least
            // two tiles.
            const TilePoint before = route[route.size() - 2];
            diagonalEnds += before.x != target.x && before.y != target.y ? 1 : 0;
        }
    }
    // Without the two counters the test could pass on grids that never raised these rarer cases.
    EXPECT_GT(diagonalEnds, 0) << "no search met a parent chain through its own target";
    EXPECT_GT(unreachable, 0) << "every target could be reached";
}

} // namespace
} // namespace korivan::test
