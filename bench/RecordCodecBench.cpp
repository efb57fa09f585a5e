// The table-driven codec against a hand-written reader of the same bag list. It may cost twice as much.
#include "game/bag/records.hpp"
#include "net/RecordCodec.hpp"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>

namespace korivan {
namespace {

// Serves as the grid count and as the number of entries. It must stay within 32767, because
// b_gridNum and the cell numbers are read back as signed 16-bit values.
constexpr int kItems = 200;
constexpr double kAllowedRatio = 2;

Bytes bagListBody() {
    SCMD15010 bag{.a_bagID = 4, .b_gridNum = kItems};
    for (int cell = 1; cell <= kItems; ++cell) {
        bag.h_goodsList.push_back(
            {.a_id = 90'000 + cell, .b_typeId = 23'000 + cell, .c_sitGrid = cell, .d_number = 5});
    }
    return packageData(bag);
}

// The order and width of the reads are the wire format, so this must change together with the
// record's fields. The header takes 26 bytes and each item 18, which makes 26 + 200 * 18 = 3626
// bytes for the benchmark's list.
SCMD15010 readByHand(ByteView body) {
    ByteReader in(body);
    SCMD15010 bag;
    bag.a_bagID = in.readI16();
    bag.b_gridNum = in.readI16();
    bag.c0_copper = in.readI32();
    bag.c1_lockCopper = in.readI32();
    bag.d_silver = in.readI32();
    bag.e_gold = in.readI32();
    bag.f_soldLockCopperLimit = in.readI16();
    bag.g_soldCopperLimit = in.readI16();
    bag.h_goodsList.resize(in.readU16());
    for (SCMDGoodsList& item : bag.h_goodsList) {
        item.a_id = in.readI32();
        item.b_typeId = in.readI32();
        item.c_sitGrid = in.readI16();
        item.d_number = in.readI16();
        item.e_bindable = in.readI8();
        item.f_strengthCount = in.readI8();
        item.g_icon = in.readI32();
    }
    return bag;
}

SCMD15010 readByCodec(ByteView body) {
    return mappingObject<SCMD15010>(body);
}

/// The nanoseconds that one reading takes, averaged over a short burst.
double timeOf(SCMD15010 (*read)(ByteView), ByteView body) {
    constexpr int kBurst = 100;
    const auto start = std::chrono::steady_clock::now();
    for (int i = 0; i < kBurst; ++i) {
        // Keeps the compiler from dropping a reading whose result nobody uses.
        benchmark::DoNotOptimize(read(body));
    }
    return std::chrono::duration<double, std::nano>(std::chrono::steady_clock::now() - start).count() /
           kBurst;
}

/// The two take turns and the best burst of each counts, so a busy machine favours neither.
void DecodeItemList(benchmark::State& state) {
    const Bytes body = bagListBody();
    // Encoding both results again compares every encoded field without an equality operator. A
    // mismatch ends the run before anything is timed.
    if (packageData(readByHand(body)) != packageData(readByCodec(body))) {
        state.SkipWithError("the two readers disagree");
        return;
    }
    // One burst of each before the loop gives the minima a real starting value.
    double byCodec = timeOf(readByCodec, body);
    double byHand = timeOf(readByHand, body);
    for ([[maybe_unused]] auto round : state) {
        byCodec = std::min(byCodec, timeOf(readByCodec, body));
        byHand = std::min(byHand, timeOf(readByHand, body));
    }
    state.counters["codec_ns"] = byCodec;
    state.counters["by_hand_ns"] = byHand;
    state.counters["ratio"] = byCodec / byHand;
    // The label only marks the result and does not fail the run. With 3000 ns by hand, 6000 ns
    // still passes.
    if (byCodec > kAllowedRatio * byHand) {
        state.SetLabel("SLOWER THAN ALLOWED");
    }
}
BENCHMARK(DecodeItemList);

} // namespace
} // namespace korivan
