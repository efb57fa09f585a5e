/*
 * Shows the role in a chosen look, building the preview and the close button on the first addBody
 * and reusing them for later looks.
 */
#include "game/bag/view/ClothesPreView.hpp"

#include "game/bag/view/BaseClothesPreview.hpp"
#include "ui/place.hpp"

namespace korivan {

ClothesPreView::ClothesPreView() {
    setName("clothesPreview");
    setSize(183, 256);
    setImageTitle("putOnClothesRoomTitleJianTi");
}

ClothesPreView::~ClothesPreView() = default;

void ClothesPreView::addBody(int typeId) {
    if (!preview_) {
        preview_ = place<BaseClothesPreview>(*this, 0, 2);
        setHasCloseBtn(true);
    }
    preview_->showLook(typeId);
}

} // namespace korivan
