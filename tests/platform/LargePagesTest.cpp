/*
 * Checks that blocks under 2 MiB are refused, and that larger ones come aligned, zeroed and
 * writable over their whole length.
 */
#include "platform/LargePages.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>

namespace korivan {
namespace {

TEST(LargePages, GiveZeroedBlocksOnTheirEdgeForLargeSurfacesOnly) {
    constexpr std::size_t kLargePage = std::size_t{2} << 20U;
    EXPECT_EQ(takeLargeBlock(kLargePage - 1), nullptr);
    for (const std::size_t bytes : {kLargePage, (3 * kLargePage) + 12345}) {
        auto* const block = static_cast<std::uint8_t*>(takeLargeBlock(bytes));
        ASSERT_NE(block, nullptr) << bytes;
        EXPECT_EQ(reinterpret_cast<std::uintptr_t>(block) % kLargePage, 0U) << bytes;
        EXPECT_TRUE(std::all_of(block, block + bytes, [](std::uint8_t byte) { return byte == 0; })) << bytes;
        // Dirtying each byte shows it is writable, and keeps the next round's zero check honest if
        // the memory is handed out again.
        std::fill(block, block + bytes, std::uint8_t{0xAB});
        giveLargeBlock(block, bytes);
    }
}

} // namespace
} // namespace korivan
