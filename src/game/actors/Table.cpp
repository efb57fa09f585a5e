/*
 * Loads the table's picture and centres it on the origin.
 */
#include "game/actors/Table.hpp"

#include "game/actors/ArtPicture.hpp"

namespace korivan {

Table::Table() : picture_(add<ArtPicture>()) {
    picture_->showArt(mapAssetUrl("marry/table.png"), {this, &Table::centrePicture});
}

void Table::dispose() {
    picture_->dispose();
}

void Table::centrePicture() {
    // A 200 by 100 picture goes to (-100, -50).
    picture_->move(-picture_->width() / 2, -picture_->height() / 2);
}

} // namespace korivan
