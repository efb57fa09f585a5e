/// What the two floating item tips are made of.
#pragma once

#include "display/Sprite.hpp"

namespace korivan {

/// White markup on a dark rounded box that fits it.
class FloatingTipBox : public Sprite {
public:
    explicit FloatingTipBox(std::string_view html);

    double textWidth() const { return textWidth_; }

private:
    double textWidth_ = 0;
};

/// The place of a tip that opens at `wanted`: there, or left of and above it when it would pass `limit`, but
/// never off the screen.
Point placeOfFloatingTip(const DisplayObject& tip, Point wanted, Point limit);

} // namespace korivan
