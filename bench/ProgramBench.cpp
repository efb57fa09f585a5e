// The whole program, in a window, against the stand-in on real sockets. The aims: under a second from the
// server choice to the first scene with a warm cache, under 150 MB in a crowd of 200, and under 5 % of a core
// while standing still.
#include "LiveWorld.hpp"

#include <benchmark/benchmark.h>

#include <thread>

namespace korivan::bench {
namespace {

using namespace std::chrono_literals;

constexpr WindowSize kPhone{800, 480};
constexpr WindowSize kDesktop{1280, 720};
constexpr WindowSize kFullHd{1920, 1080};
constexpr int kCrowd = 200;
/// Until everyone has been let onto the display and their art has come.
constexpr auto kArrival = 10s;
constexpr auto kWatch = 10s;

void FirstScene(benchmark::State& state) {
    LiveWorld world(kDesktop, 0);
    // An earlier run fills the cache.
    world.startClient();
    for ([[maybe_unused]] const auto entry : state) {
        state.SetIterationTime(world.timeTheEntry().count());
    }
}
BENCHMARK(FirstScene)->UseManualTime()->Iterations(1)->Unit(benchmark::kMillisecond);

/// With the windows that the game opens by itself on entering closed, such as the daily hub that a role of
/// level 30 is shown, or left open.
enum class Opened { kLeft, kClosed };

void StandStill(benchmark::State& state, WindowSize window, int crowd, Opened opened) {
    LiveWorld world(window, crowd);
    std::vector<Point> closes;
    if (opened == Opened::kClosed) {
        closes = world.locateAutoFightButtons().closes;
    }
    const auto client = world.startClient();
    std::this_thread::sleep_for(kArrival / 2);
    world.click(closes);
    std::this_thread::sleep_for(kArrival / 2);

    const Seconds before = client->processorTime();
    for ([[maybe_unused]] const auto watch : state) {
        std::this_thread::sleep_for(kWatch);
    }
    state.counters["core_percent"] = 100 * (client->processorTime() - before) / kWatch;
    state.counters["resident_mb"] = client->megabytes("VmRSS");
    state.counters["peak_mb"] = client->megabytes("VmHWM");
    if (!world.isSomeoneInTheWorld()) {
        state.SkipWithError("the client has left the world");
    }
}
BENCHMARK_CAPTURE(StandStill, village800, kPhone, 0, Opened::kLeft)->Iterations(1)->Unit(benchmark::kSecond);
BENCHMARK_CAPTURE(StandStill, village1280, kDesktop, 0, Opened::kLeft)
    ->Iterations(1)
    ->Unit(benchmark::kSecond);
BENCHMARK_CAPTURE(StandStill, village1920, kFullHd, 0, Opened::kLeft)
    ->Iterations(1)
    ->Unit(benchmark::kSecond);
BENCHMARK_CAPTURE(StandStill, crowd1280, kDesktop, kCrowd, Opened::kLeft)
    ->Iterations(1)
    ->Unit(benchmark::kSecond);
BENCHMARK_CAPTURE(StandStill, crowd1920, kFullHd, kCrowd, Opened::kLeft)
    ->Iterations(1)
    ->Unit(benchmark::kSecond);
BENCHMARK_CAPTURE(StandStill, village800Closed, kPhone, 0, Opened::kClosed)
    ->Iterations(1)
    ->Unit(benchmark::kSecond);
BENCHMARK_CAPTURE(StandStill, village1920Closed, kFullHd, 0, Opened::kClosed)
    ->Iterations(1)
    ->Unit(benchmark::kSecond);
BENCHMARK_CAPTURE(StandStill, crowd1920Closed, kFullHd, kCrowd, Opened::kClosed)
    ->Iterations(1)
    ->Unit(benchmark::kSecond);

} // namespace
} // namespace korivan::bench
