/// The panels that a feature puts up to be tapped while it runs, which a card that comes by itself keeps
/// clear of.
#pragma once

#include "base/Ref.hpp"
#include "base/geometry.hpp"

#include <vector>

namespace korivan {

class DisplayObject;

/// Marks a panel for as long as it lives; it counts while it shows on the stage.
void keepCardsClearOf(const Ref<DisplayObject>& panel);

/// Where the marked panels show on the stage now.
std::vector<Rect> areasKeptClearOfCards();

} // namespace korivan
