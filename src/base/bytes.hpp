/// Byte buffers, and reading and writing them most significant byte first.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace korivan {

using Bytes = std::vector<std::uint8_t>;
using ByteView = std::span<const std::uint8_t>;

Bytes toBytes(std::string_view text);
ByteView asBytes(std::string_view text);
std::string_view asText(ByteView bytes);

/// Outside data is not what its format demands.
class FormatError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// Reads from bytes that it does not own. Reading past the end throws `FormatError`.
class ByteReader {
public:
    explicit ByteReader(ByteView bytes) : data_(bytes.data()), size_(bytes.size()) {}

    std::size_t position() const { return position_; }
    std::size_t remaining() const { return size_ - position_; }
    bool atEnd() const { return position_ == size_; }

    std::uint8_t readU8() { return *take(1); }
    std::uint16_t readU16() {
        const std::uint8_t* b = take(2);
        return static_cast<std::uint16_t>(b[0] << 8U | b[1]);
    }
    std::uint32_t readU32() {
        const std::uint8_t* b = take(4);
        return std::uint32_t{b[0]} << 24U | std::uint32_t{b[1]} << 16U | std::uint32_t{b[2]} << 8U | b[3];
    }
    std::int8_t readI8() { return static_cast<std::int8_t>(readU8()); }
    std::int16_t readI16() { return static_cast<std::int16_t>(readU16()); }
    std::int32_t readI32() { return static_cast<std::int32_t>(readU32()); }
    float readFloat();
    double readDouble();
    ByteView readBytes(std::size_t count) { return {take(count), count}; }
    /// A text after its 16-bit count of bytes.
    std::string readText() { return std::string(asText(readBytes(readU16()))); }

private:
    [[noreturn]] static void throwEndOfData();

    const std::uint8_t* take(std::size_t count) {
        if (count > size_ - position_) {
            throwEndOfData();
        }
        position_ += count;
        return data_ + position_ - count;
    }

    const std::uint8_t* data_;
    std::size_t size_;
    std::size_t position_ = 0;
};

/// Appends to a buffer of its own. Each number is cut to its low bits.
class ByteWriter {
public:
    void write8(std::int64_t value);
    void write16(std::int64_t value);
    void write32(std::int64_t value);
    void writeFloat(float value);
    void writeDouble(double value);
    void writeBytes(ByteView bytes);
    /// A text after its 16-bit count of bytes; throws `std::length_error` when the count does not fit.
    void writeText(std::string_view text);

    std::size_t size() const { return bytes_.size(); }
    const Bytes& bytes() const { return bytes_; }
    Bytes take() { return std::move(bytes_); }

private:
    Bytes bytes_;
};

} // namespace korivan
