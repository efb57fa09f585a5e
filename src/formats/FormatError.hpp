/// The error that every reader raises for malformed or oversized input.
#pragma once

#include <stdexcept>

namespace korivan {

class FormatError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

} // namespace korivan
