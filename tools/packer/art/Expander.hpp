/// Expands the templates, loops and expressions of an XML source (see docs/art.md).
#pragma once

#include <memory>
#include <string>
#include <string_view>

#include <pugixml.hpp>

#include "packer/Job.hpp"

namespace korivan::packer {

/// Files with this ending hold templates and values for their folder, and make nothing themselves.
inline constexpr std::string_view kTemplatesEnding = "templates.xml";

/// The job's source with nothing left to expand; its root element keeps its name and attributes.
/// Throws PackError, naming the file and the line.
std::unique_ptr<pugi::xml_document> expandSource(Job& job);
/// The same for markup that a converter has made from its source.
std::unique_ptr<pugi::xml_document> expandMarkup(Job& job, std::string markup);

} // namespace korivan::packer
