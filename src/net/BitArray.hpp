/// A cursor over the bits of one byte, taken from the most significant bit downward.
#pragma once

namespace korivan {

class BitArray {
public:
    static constexpr unsigned kBits = 8;

    explicit BitArray(unsigned value = 0) : byte(value) {}

    bool hasRoomFor(unsigned size) const { return size <= kBits && position + size <= kBits; }

    /// Both throw `std::range_error`, and change nothing, when the byte has no room for `size` bits.
    unsigned getBits(unsigned size);
    void setBits(unsigned value, unsigned size);

    unsigned position = 0;
    unsigned byte;

private:
    void requireRoomFor(unsigned size) const;
};

} // namespace korivan
