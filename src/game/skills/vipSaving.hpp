/// The share of an active skill's copper cost that a VIP does not pay.
#pragma once

#include <array>
#include <cstdint>

namespace korivan {

/// Rounded to the nearest copper. The fourth type does save less than the first.
constexpr int vipSavingOf(int coin, int vipType) {
    constexpr std::array<std::int64_t, 5> kPercentByType{0, 8, 11, 15, 5};
    if (vipType < 0 || vipType >= std::ssize(kPercentByType)) {
        return 0;
    }
    return static_cast<int>((coin * kPercentByType[static_cast<std::size_t>(vipType)] + 50) / 100);
}

} // namespace korivan
