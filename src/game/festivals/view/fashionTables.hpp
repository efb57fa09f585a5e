/// The fashions that the festivals exchange, one for each sex and career (key sex × 10 + career).
#pragma once

#include "game/festivals/view/base/festivalPage.hpp"

#include <array>

namespace korivan::FashionTables {

// Read through fashionOf, which scans for the key and returns 0 when it is absent, so a new career
// needs a row for both sexes. The ids interleave the sexes: sex 1 has the odd ids and sex 2 the
// even id right after it. Key 13 gives 10915 and key 23 gives 10916.
inline constexpr std::array<FashionRow, 10> JINGFEI_SHI_ZHUANG_ID{{{11, 10911},
                                                                   {12, 10913},
                                                                   {13, 10915},
                                                                   {14, 10917},
                                                                   {15, 10919},
                                                                   {21, 10912},
                                                                   {22, 10914},
                                                                   {23, 10916},
                                                                   {24, 10918},
                                                                   {25, 10920}}};

// Has the same ten keys as the table above, with each id 10 higher: key 24 gives 10928 here and
// 10918 there. A key added to one table has to be added to the other to keep them parallel.
inline constexpr std::array<FashionRow, 10> LONGFENG_SHI_ZHUANG_ID{{{11, 10921},
                                                                    {12, 10923},
                                                                    {13, 10925},
                                                                    {14, 10927},
                                                                    {15, 10929},
                                                                    {21, 10922},
                                                                    {22, 10924},
                                                                    {23, 10926},
                                                                    {24, 10928},
                                                                    {25, 10930}}};

} // namespace korivan::FashionTables
