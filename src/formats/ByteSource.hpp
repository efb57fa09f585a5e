/// Bytes kept elsewhere, such as a file in the device's store, read a part at a time.
#pragma once

#include <cstdint>
#include <span>

namespace korivan {

class ByteSource {
public:
    ByteSource() = default;
    ByteSource(const ByteSource&) = delete;
    ByteSource& operator=(const ByteSource&) = delete;
    virtual ~ByteSource() = default;

    virtual std::uint64_t size() const = 0;
    /// Fills `into` from `offset`. False if those bytes cannot be had, or are no longer those that were there
    /// when the source was made; then nothing in `into` is to be used.
    virtual bool readAt(std::uint64_t offset, std::span<std::uint8_t> into) = 0;
};

} // namespace korivan
