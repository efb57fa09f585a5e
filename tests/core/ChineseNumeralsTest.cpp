/*
 * Checks that the numeral table and its bounds-checked lookup agree, index n standing for the
 * number n + 1 up to 108, and that the lookup gives an empty text for an index outside the table.
 */
#include "core/CHNUM.hpp"

#include <gtest/gtest.h>

#include <climits>

namespace korivan {
namespace {

TEST(ChineseNumerals, CountFromOneToOneHundredAndEightWithoutALeadingOneBeforeTen) {
    const std::pair<int, std::string_view> cases[] = {
        {0, "一"},      {8, "九"},      {9, "十"},    {10, "十一"},      {18, "十九"},      {19, "二十"},
        {20, "二十一"}, {98, "九十九"}, {99, "一百"}, {100, "一百零一"}, {107, "一百零八"},
    };
    for (const auto& [index, numeral] : cases) {
        EXPECT_EQ(CHNUM.at(index), numeral) << index;
        EXPECT_EQ(chineseNumeralAt(index), numeral) << index;
    }
}

TEST(ChineseNumerals, AnIndexOutsideTheTableReadsEmpty) {
    for (const int index : {-1, 108, INT_MIN, INT_MAX}) {
        EXPECT_EQ(chineseNumeralAt(index), "") << index;
    }
}

} // namespace
} // namespace korivan
