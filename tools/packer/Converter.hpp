/// Turns sample sources with one file ending into files of the app folder.
#pragma once

#include <string_view>

#include "packer/Job.hpp"

namespace korivan::packer {

/// Each converter is one file in `converters/` that defines a constant of this type:
///
///     const Converter kMaps{".map.xml", [](Job& job) { job.write("map.xx",
///     encode(job.readText(job.source()))); }};
///
/// It reports bad input by throwing.
class Converter {
public:
    using Function = void (*)(Job&);

    Converter(std::string_view ending, Function convert) noexcept;

    /// The function with the longest ending that fits; a file that none fits is copied.
    static Function forFile(const Path& source);

private:
    std::string_view ending_;
    Function convert_;
    const Converter* next_;
};

} // namespace korivan::packer
