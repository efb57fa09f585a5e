/// The client's rules for turning texts into numbers, reals into integers, and numbers into texts.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace korivan::number {

/// A whole text as a decimal or "0x" number, blanks round it allowed; none for anything else.
std::optional<double> tryParse(std::string_view text);
/// As `tryParse`, with 0 for junk.
double parse(std::string_view text);
/// `parse`, then `toInt`.
int parseInt(std::string_view text);
/// The integer that a text begins with ("12px" is 12), or none.
std::optional<std::int64_t> parseLeadingInt(std::string_view text, int radix = 10);

/// Cuts toward zero and keeps the low 32 bits; NaN and the infinities are 0.
int toInt(double value);
std::uint32_t toUint(double value);
/// Cuts toward zero and stops at the type's limits; NaN is 0.
std::int64_t toInt64(double value);
int floor(double value);
int ceil(double value);
/// Halves go up: -2.5 is -2.
int round(double value);

/// The shortest text that reads back as the same value, without ".0".
std::string toText(double value);
/// With exactly `digits` decimals; halves go away from zero.
std::string toFixed(double value, int digits);

} // namespace korivan::number
