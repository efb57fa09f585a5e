/*
 * Reads and writes bit fields in one byte, advancing `position` after each.
 */
#include "net/BitArray.hpp"

#include <stdexcept>

namespace korivan {

unsigned BitArray::getBits(unsigned size) {
    requireRoomFor(size);
    // For byte 0xB4, position 2 and size 3, the mask leaves 0xD0 and the shift by 5 gives 6.
    const unsigned bits = ((byte << position) & 0xFFU) >> (kBits - size);
    position += size;
    return bits;
}

void BitArray::setBits(unsigned value, unsigned size) {
    requireRoomFor(size);
    // Adds instead of replacing, so the target bits must still be 0 and `value` must fit in `size`
    // bits.
    byte += value << (kBits - position - size);
    position += size;
}

void BitArray::requireRoomFor(unsigned size) const {
    if (!hasRoomFor(size)) {
        throw std::range_error("读取位超出了范围，position+size不能大于8");
    }
}

} // namespace korivan
