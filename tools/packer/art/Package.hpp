/// Builds art packages from expanded sources.
#pragma once

#include <string>
#include <vector>

#include <pugixml.hpp>

#include "base/bytes.hpp"
#include "packer/Job.hpp"

namespace korivan::packer {

/// The package whose symbols are the children of `symbols`. Throws PackError.
Bytes packageOf(pugi::xml_node symbols, Job& job);

/// Joins packages into one whose manifest only lists names, so that loading it parses next to nothing.
/// Returns a warning for each symbol that is drawn twice; the first drawing is kept.
std::vector<std::string> mergePackages(const std::vector<Path>& packages, const std::string& name, Job& job);

} // namespace korivan::packer
