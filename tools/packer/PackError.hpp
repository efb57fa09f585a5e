/// The error that stops the packing of one source file.
#pragma once

#include <stdexcept>

namespace korivan::packer {

class PackError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

} // namespace korivan::packer
