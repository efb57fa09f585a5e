/*
 * Holds the pet slot and the tip panel of the fusion page. A slot given a name gets a drag object
 * and a mouse listener, while a nameless one just displays. setPetVo fills or empties the slot,
 * and a drag starts only while it holds a pet.
 */
#include "game/pets/view/PetOverPanelContianer.hpp"

#include "game/pets/PetVo.hpp"
#include "game/pets/view/petPictures.hpp"
#include "game/shell/drop/SkillDrag.hpp"
#include "resources/PicLoadingContent.hpp"
#include "ui/place.hpp"
#include "ui/widgets/CustomTextfield.hpp"

namespace korivan {

PetOverPanelContianer::PetOverPanelContianer(std::string slotName) : slotName_(std::move(slotName)) {
    placeSymbol(*this, "SinglePetIconBg", 0, 0, kSide + 8, kSide + 8);
    head_ = place<PicLoadingContent>(*this, 4, 4, "", Callback<>{}, static_cast<int>(kSide),
                                     static_cast<int>(kSide));
    head_->setVisible(false);
    if (!slotName_.empty()) {
        setName(slotName_);
        // With its children out of mouse handling, a press on the picture counts as a press on the
        // slot itself.
        setMouseChildren(false);
        drag_ = make<SkillDrag>(*this, slotName_);
        addEventListener(MouseEvent::MOUSE_DOWN, this, &PetOverPanelContianer::beginDrag);
    }
}

PetOverPanelContianer::~PetOverPanelContianer() = default;

// Null empties the slot: the head is hidden and its last picture stays loaded until the next pet
// replaces it.
void PetOverPanelContianer::setPetVo(const Ref<PetVo>& pet) {
    pet_ = pet;
    head_->setVisible(static_cast<bool>(pet));
    if (pet) {
        head_->reload(petPictures::headIcon(pet->c_typeId));
    }
}

void PetOverPanelContianer::beginDrag() {
    if (pet_ && drag_) {
        drag_->begin(pet_->a_id, head_->myBitmapData());
    }
}

void PetOverPanelContianer::dispose() {
    // A nameless slot has no drag_ to cancel.
    if (drag_) {
        drag_->cancel();
    }
    head_->dispose();
    removeFromParent();
}

PetInfoPanel::PetInfoPanel() {
    placeSymbol(*this, "commonBg4", 0, 0, 170, 210);
    const auto text = addHtmlLabel(*this, "", {.x = 6, .y = 6, .width = 158, .size = 13, .wrap = true});
    text->setName("previewTip");
    text_ = text;
    // Needs text_ to be set already, as hideTip clears it.
    hideTip();
}

void PetInfoPanel::showTip(const std::string& html) {
    text_.as<CustomTextfield>()->setHtmlText(html);
    setVisible(true);
}

void PetInfoPanel::hideTip() {
    text_.as<CustomTextfield>()->setHtmlText("");
    setVisible(false);
}

} // namespace korivan
