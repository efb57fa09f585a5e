/// zlib streams (RFC 1950).
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>

#include "base/Bytes.hpp"
#include "formats/FormatError.hpp"

namespace korivan::zlib {

inline constexpr std::size_t kDefaultSizeLimit = std::size_t{64} << 20;

/// Throws FormatError if the stream is damaged, cut short or holds more than `sizeLimit` bytes.
Bytes uncompress(std::span<const std::uint8_t> stream, std::size_t sizeLimit = kDefaultSizeLimit);

Bytes compress(std::span<const std::uint8_t> data);

} // namespace korivan::zlib
