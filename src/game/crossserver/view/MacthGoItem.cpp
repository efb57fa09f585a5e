#include "game/crossserver/view/MacthGoItem.hpp"

#include "game/crossserver/championship.hpp"
#include "ui/place.hpp"
#include "ui/widgets/CustomTextfield.hpp"

namespace korivan {

MacthGoItem::MacthGoItem() {
    placeSymbol(*this, "MacthGoItem", 0, 0, kWidth, kHeight);
    name_ = addLabel(*this, "",
                     {.x = 2,
                      .y = 0,
                      .width = kWidth - 4,
                      .size = 11,
                      .color = 0xFFFF00,
                      .align = TextAlign::Center,
                      .name = "name"});
    server_ = addLabel(
        *this, "",
        {.x = 2, .y = 14, .width = kWidth - 4, .size = 10, .align = TextAlign::Center, .name = "server"});
    setMouseChildren(false);
}

void MacthGoItem::setData(const BracketEntry& entry) {
    name_->setText(entry.name);
    // As the match's record and its watch window name the player's server.
    server_->setText(entry.plat + " - " + std::to_string(entry.ser));
}

void MacthGoItem::clean() {
    name_->setText("");
    server_->setText("");
}

} // namespace korivan
