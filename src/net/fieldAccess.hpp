/// How the codec reaches a field that it knows only by its address and kind.
#pragma once

#include "net/RecordLayout.hpp"

namespace korivan::wire {

/// A sized integer is reached as the `int` that is its only member.
template <class T>
T& valueAt(std::byte* address) {
    return *reinterpret_cast<T*>(address);
}

template <class T>
const T& valueAt(const std::byte* address) {
    return *reinterpret_cast<const T*>(address);
}

/// For reading only.
inline ListElements elementsAt(const ListAccess& list, const std::byte* address) {
    return list.elements(const_cast<std::byte*>(address));
}

/// 0 unless the kind is a bit field.
constexpr unsigned bitWidthOf(WireKind kind) {
    switch (kind) {
    case WireKind::Bits1: return 1;
    case WireKind::Bits2: return 2;
    case WireKind::Bits4: return 4;
    default: return 0;
    }
}

} // namespace korivan::wire
