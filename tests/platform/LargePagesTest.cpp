#include "platform/LargePages.hpp"

#include <gtest/gtest.h>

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

} // namespace
} // namespace korivan
