#include "game/crossserver/view/MacthGoItem.hpp"

#include "game/crossserver/championship.hpp"
#include "ui/place.hpp"
#include "ui/widgets/CustomTextfield.hpp"

namespace korivan {

// The main window shows the bracket four fifths as large on an 800 x 480 screen: the seat's two lines fill
// it, so that they are still ten pixels high there.
constexpr double kTextSize = 13;

MacthGoItem::MacthGoItem() {
    placeSymbol(*this, "MacthGoItem", 0, 0, kWidth, kHeight);
    name_ = addLabel(*this, "",
                     {.x = 1,
                      .y = -1,
                      .width = kWidth - 2,
                      .size = kTextSize,
                      .color = 0xFFFF00,
                      .align = TextAlign::Center,
                      .name = "name"});
    server_ = addLabel(*this, "",
                       {.x = 1,
                        .y = 13,
                        .width = kWidth - 2,
                        .size = kTextSize,
                        .align = TextAlign::Center,
                        .name = "server"});
    setMouseChildren(false);
}

void MacthGoItem::setData(const BracketEntry& entry) {
    name_->setText(entry.name);
    // As the champions above the bracket name the player's server, by the platform's name.
    server_->setText(platformName(entry.plat) + " - " + std::to_string(entry.ser));
}

void MacthGoItem::clean() {
    name_->setText("");
    server_->setText("");
}

} // namespace korivan
