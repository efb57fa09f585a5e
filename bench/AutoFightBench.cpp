// An hour of auto-fight in a crowd of 200 at 1920 x 1080, with a friend, a team and a guild about: the real
// program against the stand-in over real sockets, at the real clock. The aim: resident memory flat after the
// first ten minutes. It runs only when asked for, with its length in minutes:
//
//     BENCH_SOAK_MINUTES=60 scripts/bench --benchmark_filter=AutoFightInACrowd
//
// The resident memory at each sixth of the time is a counter; each minute's goes to the standard error
// stream.
#include "LiveWorld.hpp"

#include "base/number.hpp"

#include <benchmark/benchmark.h>
#include <fmt/format.h>

#include <cstdio>
#include <cstdlib>
#include <thread>

namespace korivan::bench {
namespace {

using namespace std::chrono_literals;

constexpr WindowSize kFullHd{1920, 1080};
constexpr int kCrowd = 200;
constexpr int kMarks = 6;
/// Until everyone has been let onto the display and their art has come.
constexpr auto kArrival = 10s;
/// Until the first monsters have fallen.
constexpr auto kFirstKills = 60s;

int soakMinutes() {
    const char* minutes = std::getenv("BENCH_SOAK_MINUTES");
    return minutes != nullptr ? number::parseInt(minutes) : 0;
}

void AutoFightInACrowd(benchmark::State& state, int minutes) {
    LiveWorld world(kFullHd, kCrowd);
    const LiveWorld::AutoFightButtons buttons = world.locateAutoFightButtons();
    const auto client = world.startClient();
    std::this_thread::sleep_for(kArrival);
    world.startAutoFight(buttons);
    world.bringCompanions();
    const int firstLevel = world.level();
    const int firstExperience = world.experience();
    std::this_thread::sleep_for(kFirstKills);
    if (world.level() == firstLevel && world.experience() == firstExperience) {
        state.SkipWithError("the role does not fight");
        return;
    }

    const auto start = std::chrono::steady_clock::now();
    const Seconds before = client->processorTime();
    for ([[maybe_unused]] const auto soak : state) {
        for (int minute = 1; minute <= minutes; ++minute) {
            std::this_thread::sleep_until(start + std::chrono::minutes(minute));
            const double resident = client->megabytes("VmRSS");
            std::fprintf(stderr, "%d min: %.1f MB resident, level %d\n", minute, resident, world.level());
            if (minute * kMarks % minutes == 0) {
                state.counters[fmt::format("resident_mb_{}m", minute)] = resident;
            }
        }
    }
    state.counters["core_percent"] = 100 * (client->processorTime() - before) / std::chrono::minutes(minutes);
    state.counters["peak_mb"] = client->megabytes("VmHWM");
    state.counters["levels"] = world.level() - firstLevel;
    if (!world.isSomeoneInTheWorld()) {
        state.SkipWithError("the client has left the world");
    }
}

[[maybe_unused]] const bool kIsRegistered = [] {
    if (const int minutes = soakMinutes(); minutes > 0) {
        benchmark::RegisterBenchmark("AutoFightInACrowd", AutoFightInACrowd, minutes)
            ->Iterations(1)
            ->Unit(benchmark::kSecond);
    }
    return true;
}();

} // namespace
} // namespace korivan::bench
