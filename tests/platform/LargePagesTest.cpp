#include "platform/LargePages.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>

namespace korivan {
namespace {

TEST(LargePages, AreAskedForOnlyWhereTheSystemGivesThemOnAskingAndNoOneHasSaidOtherwise) {
    struct Case {
        std::string_view pageMode;
        const char* settings;
        std::optional<std::string> wanted;
    };
    const Case cases[] = {
        {"always [madvise] never\n", nullptr, "glibc.malloc.hugetlb=1"},
        {"always [madvise] never\n", "", "glibc.malloc.hugetlb=1"},
        {"always [madvise] never\n", "glibc.malloc.arena_max=2",
         "glibc.malloc.arena_max=2:glibc.malloc.hugetlb=1"},
        {"always [madvise] never\n", "glibc.malloc.hugetlb=0", std::nullopt},
        {"always [madvise] never\n", "glibc.malloc.hugetlb=1", std::nullopt},
        {"[always] madvise never\n", nullptr, std::nullopt},
        {"always madvise [never]\n", nullptr, std::nullopt},
        {"", nullptr, std::nullopt},
    };
    for (const Case& each : cases) {
        EXPECT_EQ(settingsWithLargePages(each.pageMode, each.settings), each.wanted)
            << each.pageMode << (each.settings != nullptr ? each.settings : "(unset)");
    }
}

TEST(LargePages, GiveZeroedBlocksOnTheirEdgeForLargeSurfacesOnly) {
    constexpr std::size_t kLargePage = std::size_t{2} << 20U;
    EXPECT_EQ(takeLargeBlock(kLargePage - 1), nullptr);
    for (const std::size_t bytes : {kLargePage, (3 * kLargePage) + 12345}) {
        auto* const block = static_cast<std::uint8_t*>(takeLargeBlock(bytes));
        ASSERT_NE(block, nullptr) << bytes;
        EXPECT_EQ(reinterpret_cast<std::uintptr_t>(block) % kLargePage, 0U) << bytes;
        EXPECT_TRUE(std::all_of(block, block + bytes, [](std::uint8_t byte) { return byte == 0; })) << bytes;
        std::fill(block, block + bytes, std::uint8_t{0xAB});
        giveLargeBlock(block, bytes);
    }
}

} // namespace
} // namespace korivan
