/*
 * Checks that runInParallel() runs each part once, returns or throws only after the last of them,
 * and can be called from within a part.
 */
#include "platform/Workers.hpp"

#include <gtest/gtest.h>

#include <atomic>
#include <stdexcept>
#include <thread>
#include <vector>

namespace korivan {
namespace {

TEST(Workers, RunEveryPartOnceAndReturnWhenAllAreDone) {
    EXPECT_GE(workersAtHand(), 1);
    EXPECT_LE(workersAtHand(), 4);
    // 0 must return without a call. 7 and 64 exceed the limit of 4 workers, so some must take
    // several parts, and 20 rounds vary the timing.
    for (const int parts : {0, 1, 2, 7, 64}) {
        for (int round = 0; round < 20; ++round) {
            std::vector<std::atomic<int>> runs(static_cast<std::size_t>(parts));
            runInParallel(parts, [&](int part) {
                // Some parts take long, so that the others are taken by whoever is free.
                if (part % 3 == 0) {
                    std::this_thread::yield();
                }
                ++runs[static_cast<std::size_t>(part)];
            });
            for (int part = 0; part < parts; ++part) {
                ASSERT_EQ(runs[static_cast<std::size_t>(part)], 1) << parts << " parts, part " << part;
            }
        }
    }
}

TEST(Workers, ThrowAPartsFailureOnceEveryPartHasRun) {
    std::atomic<int> runs = 0;
    // The failure of part 2 is held back until the other seven have run, so the variables they
    // capture by reference stay alive for them.
    EXPECT_THROW(runInParallel(8,
                               [&](int part) {
                                   ++runs;
                                   if (part == 2) {
                                       throw std::runtime_error("part 2 failed");
                                   }
                               }),
                 std::runtime_error);
    EXPECT_EQ(runs, 8);
    // The workers serve the next call as before.
    runs = 0;
    runInParallel(8, [&](int /*part*/) { ++runs; });
    EXPECT_EQ(runs, 8);
}

TEST(Workers, RunPartsThatAskForWorkersThemselvesOneAfterAnother) {
    std::atomic<int> runs = 0;
    // The inner calls make 4 * 3 = 12 runs. If each waited for a free worker while all were taken,
    // none would return.
    runInParallel(4, [&](int /*part*/) { runInParallel(3, [&](int /*inner*/) { ++runs; }); });
    EXPECT_EQ(runs, 12);
}

} // namespace
} // namespace korivan
