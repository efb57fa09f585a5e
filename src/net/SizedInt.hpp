/// Integers that carry their width on the wire in their type, and otherwise behave as `int`.
#pragma once

#include <fmt/format.h>

namespace korivan {

/// The number held by a sized integer. It is never narrowed in memory, only when it is sent.
struct BaseInt {
    int value = 0;

    constexpr operator int() const { return value; }
};

template <int Bits>
struct SizedInt : BaseInt {
    static constexpr int size = Bits;

    constexpr SizedInt() = default;
    constexpr SizedInt(int number) : BaseInt{number} {}
    template <int OtherBits>
    constexpr SizedInt(SizedInt<OtherBits> other) : BaseInt{other.value} {}

    constexpr SizedInt& operator+=(int amount) { return *this = value + amount; }
    constexpr SizedInt& operator-=(int amount) { return *this = value - amount; }
};

using Int8 = SizedInt<8>;
using Int16 = SizedInt<16>;
using Int32 = SizedInt<32>;

// Unsigned bit fields. Neighbours in wire order share a byte, most significant bits first.
using Int4 = SizedInt<4>;
using Int2 = SizedInt<2>;
using Int1 = SizedInt<1>;

} // namespace korivan

template <int Bits>
struct fmt::formatter<korivan::SizedInt<Bits>> : fmt::formatter<int> {};
