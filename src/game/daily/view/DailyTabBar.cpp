/*
 * Adds centred heads along a running x: after widths of 158 and 82, the third starts at 240.
 */
#include "game/daily/view/DailyTabBar.hpp"

#include "ui/widgets/CustomTextfield.hpp"

namespace korivan {

void DailyTabBar::addItem(std::string_view label, double width) {
    addLabel(*this, label, {.x = tempX, .y = 4, .width = width, .align = TextAlign::Center});
    tempX += width;
    ++n;
}

} // namespace korivan
