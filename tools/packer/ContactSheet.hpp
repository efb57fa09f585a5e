/// Draws symbols side by side, each over its name, as the client would draw them.
#pragma once

#include <string>
#include <vector>

#include "base/bytes.hpp"
#include "packer/Job.hpp"

namespace korivan::packer {

struct SheetRequest {
    Path appFolder;
    /// Symbol names, prefixes that end in "*", and paths of manifests or of their folders.
    std::vector<std::string> choices;
    /// Packages whose root is shown frame by frame.
    std::vector<Path> packages;
    double scale = 1;
};

/// A PNG file. Throws PackError for a choice that names nothing.
Bytes drawContactSheet(const SheetRequest& request);

} // namespace korivan::packer
