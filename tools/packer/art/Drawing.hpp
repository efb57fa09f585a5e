/// Turns the body of an expanded `<picture>` into a plain SVG document.
#pragma once

#include <string>

#include <pugixml.hpp>

namespace korivan::packer {

struct Drawing {
    std::string svg;
    /// The words that the picture shows.
    std::string words;
};

/// Resolves nested pictures, `<words>` and the gradient shorthands. Throws PackError.
Drawing drawingOf(pugi::xml_node picture);

/// An attribute that must be a number if it is there. Throws PackError.
double numberOf(pugi::xml_node element, const char* attribute, double ifMissing = 0);
std::string markupOf(pugi::xml_node element);

} // namespace korivan::packer
