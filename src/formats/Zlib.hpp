/// zlib streams (RFC 1950).
#pragma once

#include <cstddef>
#include <cstdint>

#include "base/bytes.hpp"

namespace korivan::zlib {

inline constexpr std::size_t kDefaultSizeLimit = std::size_t{64} << 20;

/// Throws FormatError if the stream is damaged, cut short or holds more than `sizeLimit` bytes.
Bytes uncompress(ByteView stream, std::size_t sizeLimit = kDefaultSizeLimit);

Bytes compress(ByteView data);

} // namespace korivan::zlib
