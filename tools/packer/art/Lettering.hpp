/// Turns words into outlines, so that a picture of words needs no font and scales like any shape.
#pragma once

#include <string>

namespace korivan::packer {

struct LetteringStyle {
    double size = 14;
    double spacing = 0;
    /// Wider words are squeezed to this width; 0 for no limit.
    double fit = 0;
    /// Where the anchor lies in the words' width: 0 left, 0.5 centre, 1 right.
    double anchor = 0.5;
    bool vertical = false;
};

/// SVG path data of the words, with the middle of their height at y = 0.
std::string outlineOf(const std::string& words, const LetteringStyle& style);

} // namespace korivan::packer
