/// zlib streams (RFC 1950).
#pragma once

#include <cstddef>
#include <cstdint>

#include "base/bytes.hpp"

namespace korivan::zlib {

inline constexpr std::size_t kDefaultSizeLimit = std::size_t{64} << 20;

/// Throws FormatError if the stream is damaged, cut short or holds more than `sizeLimit` bytes.
Bytes uncompress(ByteView stream, std::size_t sizeLimit = kDefaultSizeLimit);

/// `level` runs from 1, the quickest, to 9, the smallest; the default weighs the two.
Bytes compress(ByteView data, int level = -1);

/// The CRC-32 of `data`, continuing from `crc` (as PNG chunks and ZIP entries count it).
std::uint32_t crc32(ByteView data, std::uint32_t crc = 0);

} // namespace korivan::zlib
