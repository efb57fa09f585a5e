/// The unit of the game protocol: a 32-bit length that counts itself, a 16-bit command and a body.
#pragma once

#include "base/bytes.hpp"

#include <cstddef>

namespace korivan {

struct Frame {
    static constexpr std::size_t HEADLENGTH = 6;

    int command = 0;
    Bytes body;
};

Bytes encodeFrame(int command, ByteView body = {});

} // namespace korivan
