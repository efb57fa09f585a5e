/*
 * Turns hexadecimal text into bytes, dropping blanks first, so that a blank may even split a pair.
 */
#include "harness/hex.hpp"

#include "base/text.hpp"

namespace korivan::test {

Bytes hex(std::string_view digits) {
    const std::string packed = text::replaceAll(digits, " ", "");
    if (packed.size() % 2 != 0) {
        throw std::invalid_argument("half a byte in " + packed);
    }
    Bytes bytes;
    for (std::size_t i = 0; i < packed.size(); i += 2) {
        // Base 16 without a prefix: "0D" gives 13.
        bytes.push_back(static_cast<std::uint8_t>(std::stoi(packed.substr(i, 2), nullptr, 16)));
    }
    return bytes;
}

} // namespace korivan::test
