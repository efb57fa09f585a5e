/*
 * Places the entry's skin and makes the entry a single click target, with its label kept in the
 * skin's own text field.
 */
#include "game/meridians/view/MeridianItem.hpp"

#include "display/MovieClip.hpp"
#include "display/text/TextField.hpp"
#include "ui/place.hpp"

namespace korivan {

MeridianItem::MeridianItem() : skin_(placeSymbol<MovieClip>(*this, "_JmText")) {
    setMouseChildren(false);
    setButtonMode(true);
}

MeridianItem::~MeridianItem() = default;

std::string MeridianItem::labText() const {
    return skin_->child<TextField>("_jmLgName")->text();
}

void MeridianItem::setLabText(std::string_view text) {
    skin_->child<TextField>("_jmLgName")->setText(text);
}

void MeridianItem::showSelectedLook() {
    // Read before the frame changes and written back afterwards, since frame 2 may bring its own
    // text.
    const std::string label = labText();
    skin_->gotoAndStop(2);
    setLabText(label);
}

} // namespace korivan
