/*
 * Converts between text and bytes and builds the wider reads and writes out of narrower ones, high
 * half first. Floating-point numbers travel as their bit patterns, so they come back exactly.
 */
#include "base/bytes.hpp"

#include <bit>
#include <limits>

namespace korivan {

Bytes toBytes(std::string_view text) {
    return {text.begin(), text.end()};
}

// Shares the text's memory, which must outlive the view.
ByteView asBytes(std::string_view text) {
    return {reinterpret_cast<const std::uint8_t*>(text.data()), text.size()};
}

std::string_view asText(ByteView bytes) {
    return {reinterpret_cast<const char*>(bytes.data()), bytes.size()};
}

void ByteReader::throwEndOfData() {
    throw FormatError("unexpected end of data");
}

float ByteReader::readFloat() {
    return std::bit_cast<float>(readU32());
}

double ByteReader::readDouble() {
    // Read in a statement of its own, because the operands of one expression may be evaluated in
    // either order.
    const std::uint64_t high = readU32();
    return std::bit_cast<double>(high << 32U | readU32());
}

void ByteWriter::write8(std::int64_t value) {
    bytes_.push_back(static_cast<std::uint8_t>(value));
}

void ByteWriter::write16(std::int64_t value) {
    // The high bits left over are cut by write8: 0x1234 becomes 0x12, then 0x34.
    write8(value >> 8);
    write8(value);
}

void ByteWriter::write32(std::int64_t value) {
    write16(value >> 16);
    write16(value);
}

void ByteWriter::writeFloat(float value) {
    write32(std::bit_cast<std::uint32_t>(value));
}

void ByteWriter::writeDouble(double value) {
    const auto bits = std::bit_cast<std::int64_t>(value);
    write32(bits >> 32);
    write32(bits);
}

// The view must not point into this writer's own buffer, which may move as it grows.
void ByteWriter::writeBytes(ByteView bytes) {
    bytes_.insert(bytes_.end(), bytes.begin(), bytes.end());
}

void ByteWriter::writeText(std::string_view text) {
    // Checked before anything is written, so a refused text leaves the buffer unchanged.
    if (text.size() > std::numeric_limits<std::uint16_t>::max()) {
        throw std::length_error("text too long for its 16-bit count");
    }
    write16(static_cast<std::int64_t>(text.size()));
    writeBytes(asBytes(text));
}

} // namespace korivan
