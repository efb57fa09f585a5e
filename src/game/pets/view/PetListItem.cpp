/*
 * Draws a pet as a row of the list and tells its listeners of a tap through PET_PIC_CLICK.
 * setPetVO copies the pet's present values into the picture and texts, so a later change of the
 * pet shows after another call. The fusion entry adds a drag that starts on the head picture and
 * carries the pet's id.
 */
#include "game/pets/view/PetListItem.hpp"

#include "base/text.hpp"
#include "display/Shape.hpp"
#include "game/pets/PetVo.hpp"
#include "game/pets/view/petPictures.hpp"
#include "game/shell/drop/OverPaneName.hpp"
#include "game/shell/drop/SkillDrag.hpp"
#include "resources/PicLoadingContent.hpp"
#include "ui/place.hpp"
#include "ui/widgets/CustomTextfield.hpp"

#include <fmt/format.h>

namespace korivan {
namespace {

constexpr int kHeadSide = 60;

std::string factsOf(const PetVo& pet) {
    std::string state = pet.p_fight == 1 ? "<font color='#00ff33'>出战</font>" : "休息";
    // Training is tested last and so wins over both other states.
    if (pet.x_trainingTime > 0) {
        state = "<font color='#ffcc00'>修炼中</font>";
    }
    return fmt::format("等级 {}    内涵 {}    容颜 {}\n{}", pet.f_level, pet.o1_quality, pet.o2_grow, state);
}

} // namespace

PetUpgradeItem::PetUpgradeItem() {
    placeSymbol(*this, "SinglePetIconBg", 28, 6, kHeadSide + 4, kHeadSide + 4);
    head_ = place<PicLoadingContent>(*this, 30, 8, "", Callback<>{}, kHeadSide, kHeadSide);
    head_->setName("petHead");
    name_ = addLabel(*this, "", {.x = 100, .y = 8, .width = 190, .size = 15, .bold = true});
    facts_ = addHtmlLabel(*this, "", {.x = 100, .y = 32, .width = 196, .size = 13, .color = 0xE8DCC0});
    // The veil is added last so that it lies over the picture and the texts; drawGray merely
    // switches it on and off.
    const auto veil = make<Shape>();
    veil->graphics().beginFill(0x000000, 0.55);
    veil->graphics().drawRect(0, 0, kWidth, kHeight);
    veil->setVisible(false);
    addChild(veil);
    veil_ = veil;
    // The whole row answers a tap as its picture does.
    addEventListener(MouseEvent::CLICK, this, [this] { dispatchEvent(PET_PIC_CLICK); });
}

PetUpgradeItem::~PetUpgradeItem() = default;

// The pet must not be null, as its fields are read at once.
void PetUpgradeItem::setPetVO(const Ref<PetVo>& pet) {
    pet_ = pet;
    head_->reload(petPictures::headIcon(pet->c_typeId));
    name_->setText(pet->d_name);
    name_->setTextColor(pet->getPetNameColor());
    facts_->setHtmlText(factsOf(*pet));
}

void PetUpgradeItem::drawGray(bool gray) {
    veil_->setVisible(gray);
}

void PetUpgradeItem::dispose() {
    head_->dispose();
    removeFromParent();
}

// The base constructor has already built head_, so the listener can go on it; pressing elsewhere
// on the row starts no drag.
PetBlendListItem::PetBlendListItem() : drag_(make<SkillDrag>(*this, OverPaneName::OVER_25_PETBLENDITEM)) {
    head_->addEventListener(MouseEvent::MOUSE_DOWN, this, &PetBlendListItem::beginDrag);
}

PetBlendListItem::~PetBlendListItem() = default;

void PetBlendListItem::beginDrag() {
    if (getPetVO()) {
        drag_->begin(getPetVO()->a_id, head_->myBitmapData());
    }
}

void PetBlendListItem::dispose() {
    // The drag was begun with the head's bitmap, so it is cancelled before the base class disposes
    // of the head.
    drag_->cancel();
    PetUpgradeItem::dispose();
}

} // namespace korivan
