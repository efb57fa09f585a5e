/*
 * Adds the band's picture first and the heading after it, so that the text lies over the picture,
 * centred in a width of 360.
 */
#include "game/pets/view/pageBand.hpp"

#include "ui/place.hpp"
#include "ui/widgets/CustomTextfield.hpp"

namespace korivan {

void placePageBand(DisplayObjectContainer& page, std::string_view heading) {
    placeSymbol(page, "_pet_buttonImg", 20, 16);
    addLabel(page, heading,
             {.x = 20,
              .y = 14,
              .width = 360,
              .size = 15,
              .color = 0xFCBC08,
              .align = TextAlign::Center,
              .name = "pageHeading"});
}

} // namespace korivan
