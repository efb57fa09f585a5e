/// Bytes written as bytes.
#pragma once

#include "base/bytes.hpp"

#include <string_view>

namespace korivan::test {

/// Reads pairs of hexadecimal digits, with blanks anywhere between them: `hex("0000000D 2718")`.
Bytes hex(std::string_view digits);

} // namespace korivan::test
