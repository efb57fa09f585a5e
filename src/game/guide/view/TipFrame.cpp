/*
 * Builds a hint from a plate and a wrapped HTML label. The direction selects a row of a table that
 * says which skin to use, how far to turn it, how much taller to make it and where the text goes.
 */
#include "game/guide/view/TipFrame.hpp"

#include "ui/place.hpp"
#include "ui/widgets/CustomTextfield.hpp"

#include <array>

namespace korivan {
namespace {

// textPlace is relative to the frame and not to the skin, so the label does not turn with it.
struct Look {
    const char* skin;
    double angle;
    Point textPlace;
    double extraHeight;
};

/// By direction, from 1.
constexpr std::array kLooks{
    Look{"TaskLeftGuider", 0, {-35, 0}, 0},   Look{"TaskLeftGuider", 180, {-80, -35}, 0},
    Look{"TaskRightGuider", 0, {-82, 0}, 0},  Look{"TaskRightGuider", 180, {-35, -37}, 0},
    Look{"TaskLeftGuider", 0, {-35, 0}, 20},  Look{"TaskLeftGuider", 180, {-80, -35}, 20},
    Look{"TaskRightGuider", 0, {-82, 0}, 20}, Look{"TaskRightGuider", 180, {-35, -54}, 20},
};

} // namespace

TipFrame::TipFrame(std::string_view html, int direction) {
    setTouchable(false);
    Point textPlace;
    // Directions count from 1 and the table from 0: direction 6 reads index 5, the left skin
    // turned by 180 degrees and 20 taller, with its text at -80, -35.
    if (direction >= 1 && direction <= static_cast<int>(kLooks.size())) {
        const Look& look = kLooks[direction - 1];
        const auto skin = placeSymbol(*this, look.skin);
        skin->setHeight(skin->height() + look.extraHeight);
        skin->setRotation(look.angle);
        textPlace = look.textPlace;
    }
    text_ = addHtmlLabel(
        *this, html,
        {.x = textPlace.x, .y = textPlace.y, .width = 120, .size = 12, .wrap = true, .leading = 3});
}

std::string TipFrame::tips() const {
    return text_->text();
}

} // namespace korivan
