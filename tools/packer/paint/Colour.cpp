/*
 * Parses a hex colour into channels, doubling the digits of the short form, and throws for text
 * without a hash, of another length or with a character that is no hex digit.
 */
#include "packer/paint/Colour.hpp"

#include <charconv>
#include <string>

#include "packer/PackError.hpp"

namespace korivan::packer {

Colour Colour::parse(std::string_view text) {
    std::string digits(text.substr(text.starts_with('#') ? 1 : text.size()));
    if (digits.size() == 3) {
        digits = {digits[0], digits[0], digits[1], digits[1], digits[2], digits[2]};
    }
    std::uint32_t value = 0;
    const char* end = digits.data() + digits.size();
    if (digits.size() != 6 || std::from_chars(digits.data(), end, value, 16).ptr != end) {
        throw PackError("'" + std::string(text) + "' is no colour");
    }
    return ofPixel(value);
}

} // namespace korivan::packer
