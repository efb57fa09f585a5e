/*
 * Turns text into numbers and back, and narrows doubles to integers with a defined result for
 * every input. Parsing trims the text and takes off the sign and hex prefix by hand, then leaves
 * the digits to from_chars. The 32-bit conversions wrap around, while the 64-bit one stops at its
 * limits.
 */
#include "base/number.hpp"

#include "base/text.hpp"

#include <fmt/format.h>

#include <charconv>
#include <cmath>
#include <limits>

namespace korivan::number {

namespace {

constexpr double kTwoTo32 = 4294967296.0;
constexpr double kTwoTo63 = 9223372036854775808.0;

/// Takes a leading sign off the text and tells whether it was a minus.
bool takeSign(std::string_view& text) {
    const bool negative = text.starts_with('-');
    if (negative || text.starts_with('+')) {
        text.remove_prefix(1);
    }
    return negative;
}

// Needed because from_chars does not accept the prefix itself.
bool takeHexPrefix(std::string_view& text) {
    const bool hex = text.starts_with("0x") || text.starts_with("0X");
    if (hex) {
        text.remove_prefix(2);
    }
    return hex;
}

} // namespace

std::optional<double> tryParse(std::string_view text) {
    const std::string trimmed = text::trim(text);
    std::string_view digits = trimmed;
    const bool negative = takeSign(digits);
    const auto format = takeHexPrefix(digits) ? std::chars_format::hex : std::chars_format::general;
    double value = 0;
    const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), value, format);
    // Refuses trailing characters, as in "12px", and a second sign, as in "--5", whose minus
    // from_chars would accept. The last test refuses "inf" and "nan", which it also reads.
    if (error != std::errc() || end != digits.data() + digits.size() || digits.starts_with('-') ||
        !std::isfinite(value)) {
        return std::nullopt;
    }
    return negative ? -value : value;
}

double parse(std::string_view text) {
    return tryParse(text).value_or(0);
}

int parseInt(std::string_view text) {
    return toInt(parse(text));
}

// Unlike tryParse, stops at the first character that is no digit: "12px" gives 12. With radix 10 a
// hex prefix switches to 16, so "0x1F" gives 31.
std::optional<std::int64_t> parseLeadingInt(std::string_view text, int radix) {
    const std::string trimmed = text::trim(text);
    std::string_view digits = trimmed;
    const bool negative = takeSign(digits);
    if ((radix == 10 || radix == 16) && takeHexPrefix(digits)) {
        radix = 16;
    }
    std::int64_t value = 0;
    const auto result = std::from_chars(digits.data(), digits.data() + digits.size(), value, radix);
    if (result.ec != std::errc() || digits.starts_with('-')) {
        return std::nullopt;
    }
    return negative ? -value : value;
}

int toInt(double value) {
    // Values past the int range wrap: 3000000000 becomes -1294967296.
    return static_cast<int>(toUint(value));
}

std::uint32_t toUint(double value) {
    // The cast to 64 bits is defined only within this range. Larger values are first reduced
    // modulo 2^32, which keeps the low 32 bits; NaN and the infinities give 0.
    if (std::abs(value) < kTwoTo63) {
        return static_cast<std::uint32_t>(static_cast<std::int64_t>(value));
    }
    return std::isfinite(value) ? toUint(std::fmod(value, kTwoTo32)) : 0;
}

std::int64_t toInt64(double value) {
    if (std::abs(value) < kTwoTo63) {
        return static_cast<std::int64_t>(value);
    }
    if (std::isnan(value)) {
        return 0;
    }
    return value < 0 ? std::numeric_limits<std::int64_t>::min() : std::numeric_limits<std::int64_t>::max();
}

int floor(double value) {
    return toInt(std::floor(value));
}

int ceil(double value) {
    return toInt(std::ceil(value));
}

int round(double value) {
    // Halves go up, also below zero: 2.5 gives 3 and -2.5 gives -2.
    return floor(value + 0.5);
}

std::string toText(double value) {
    if (std::isnan(value)) {
        return "NaN";
    }
    if (std::isinf(value)) {
        return value < 0 ? "-Infinity" : "Infinity";
    }
    // Negative zero equals zero too, so it loses its sign.
    return value == 0 ? "0" : fmt::format("{}", value);
}

std::string toFixed(double value, int digits) {
    if (!std::isfinite(value)) {
        return toText(value);
    }
    const double scale = std::pow(10.0, digits);
    // Rounds halves away from zero before formatting: 0.125 with two digits gives 12.5, then 13,
    // then "0.13".
    const double rounded = std::round(value * scale) / scale;
    // A small negative value such as -0.001 rounds to negative zero, which would otherwise print
    // as "-0.00".
    return fmt::format("{:.{}f}", rounded == 0 ? 0.0 : rounded, digits);
}

} // namespace korivan::number
