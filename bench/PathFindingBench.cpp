#include "game/map/FindPath8.hpp"

#include <benchmark/benchmark.h>

#include <random>

namespace korivan {
namespace {

constexpr int kSide = 200;
constexpr unsigned kWallPercent = 20;
constexpr TilePoint kStart{0, 0};
constexpr TilePoint kTarget{kSide - 1, kSide - 1};

/// Scattered walls, with the tiles around the target open or all blocked.
WalkGrid scatteredWalls(int aroundTarget) {
    std::mt19937 random(1);
    WalkGrid grid(kSide, std::vector<int>(kSide));
    for (auto& row : grid) {
        for (int& value : row) {
            value = random() % 100 < kWallPercent ? TileValue::kBlocked : TileValue::kWalkable;
        }
    }
    grid[kSide - 2][kSide - 2] = aroundTarget;
    grid[kSide - 2][kSide - 1] = aroundTarget;
    grid[kSide - 1][kSide - 2] = aroundTarget;
    grid[kSide - 1][kSide - 1] = TileValue::kWalkable;
    return grid;
}

/// Scattered walls and a wall across the grid, from corner to corner, which a route can pass only
/// diagonally between two of its tiles: the costliest step, taken once all else is searched.
WalkGrid wallAcross() {
    WalkGrid grid = scatteredWalls(TileValue::kWalkable);
    for (int x = 0; x < kSide; ++x) {
        grid[static_cast<std::size_t>(kSide - 1 - x)][static_cast<std::size_t>(x)] = TileValue::kBlocked;
    }
    return grid;
}

void search(benchmark::State& state, const WalkGrid& grid) {
    FindPath8 finder(grid);
    for ([[maybe_unused]] auto iteration : state) {
        benchmark::DoNotOptimize(finder.find(kStart, kTarget));
    }
    state.counters["tiles"] = static_cast<double>(finder.path().size());
}

void searchAcrossTheGrid(benchmark::State& state, int aroundTarget) {
    search(state, scatteredWalls(aroundTarget));
}

void searchPastAWall(benchmark::State& state) {
    search(state, wallAcross());
}

BENCHMARK_CAPTURE(searchAcrossTheGrid, cornerToCorner, TileValue::kWalkable)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(searchAcrossTheGrid, noRoute, TileValue::kBlocked)->Unit(benchmark::kMillisecond);
BENCHMARK(searchPastAWall)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace korivan
