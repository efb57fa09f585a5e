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

void StandStill(benchmark::State& state, WindowSize window, int crowd) {
    LiveWorld world(window, crowd);
    const auto client = world.startClient();
    std::this_thread::sleep_for(kArrival);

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
BENCHMARK_CAPTURE(StandStill, village800, kPhone, 0)->Iterations(1)->Unit(benchmark::kSecond);
BENCHMARK_CAPTURE(StandStill, village1280, kDesktop, 0)->Iterations(1)->Unit(benchmark::kSecond);
BENCHMARK_CAPTURE(StandStill, village1920, kFullHd, 0)->Iterations(1)->Unit(benchmark::kSecond);
BENCHMARK_CAPTURE(StandStill, crowd1280, kDesktop, kCrowd)->Iterations(1)->Unit(benchmark::kSecond);
BENCHMARK_CAPTURE(StandStill, crowd1920, kFullHd, kCrowd)->Iterations(1)->Unit(benchmark::kSecond);

} // namespace
} // namespace korivan::bench
