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

void searchAcrossTheGrid(benchmark::State& state, int aroundTarget) {
    FindPath8 finder(scatteredWalls(aroundTarget));
    for ([[maybe_unused]] auto iteration : state) {
        benchmark::DoNotOptimize(finder.find(kStart, kTarget));
    }
    state.counters["tiles"] = static_cast<double>(finder.path().size());
}

BENCHMARK_CAPTURE(searchAcrossTheGrid, cornerToCorner, TileValue::kWalkable)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(searchAcrossTheGrid, noRoute, TileValue::kBlocked)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace korivan
