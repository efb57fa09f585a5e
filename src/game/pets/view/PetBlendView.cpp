/*
 * Lets the player put a main and a second pet into two slots, shows their figures and a preview of
 * the result, and asks for the fusion. The chosen pets live in the shared pet model, not here: its
 * two update events run onSlotChanged, which checks the choice and redraws that slot. The view
 * tells its listeners which pets to grey out and when to fuse. The preview pet is supplied from
 * outside through prePetInfo.
 */
#include "game/pets/view/PetBlendView.hpp"

#include "base/text.hpp"
#include "core/GameDispatcher.hpp"
#include "display/MovieClip.hpp"
#include "display/text/TextField.hpp"
#include "game/pets/PetModel.hpp"
#include "game/pets/PetVo.hpp"
#include "game/pets/events.hpp"
#include "game/pets/view/PetOverPanelContianer.hpp"
#include "game/pets/view/pageBand.hpp"
#include "game/shell/drop/OverPaneName.hpp"
#include "ui/messages/toastResult.hpp"
#include "ui/place.hpp"
#include "ui/widgets/CustomButton.hpp"
#include "ui/widgets/CustomTextfield.hpp"

#include <fmt/format.h>

namespace korivan {
namespace {

// Text for the player only. This class computes none of these results, so changing a rule here
// changes just what is displayed.
constexpr std::string_view kRules = "1、融合后，保留主女神的外貌和技巧。\n"
                                    "2、新女神的等级、内涵、容颜、加点、变身状态取综合最高的那个。\n"
                                    "3、当女神内涵相等，融合后主女神内涵+1\n"
                                    "4、融合后，副女神永久消失。";

} // namespace

PetBlendView::PetBlendView() : model_(PetModel::getInstance()) {
    placeSymbol(*this, "commonBg1", 10, 10, 380, 410);
    placePageBand(*this, "女神融合");
    const auto art = placeSymbol<MovieClip>(*this, "_petBlend", 14, 40);
    // Builds both slots alike. The suffix, 1 for the main pet and 2 for the second, picks the
    // matching text fields in the shared art; a field the art lacks stays null, so later code
    // tests each one.
    const auto makeSlot = [&](Slot& slot, const char* name, double x, std::string_view title, int suffix) {
        addLabel(*this, title,
                 {.x = x, .y = 44, .width = 90, .size = 14, .color = 0xFCBC08, .align = TextAlign::Center});
        slot.panel = place<PetOverPanelContianer>(*this, x + 9, 66, std::string(name));
        slot.name = addHtmlLabel(
            *this, "", {.x = x - 10, .y = 142, .width = 110, .size = 14, .align = TextAlign::Center});
        slot.figures = {art->child<TextField>(fmt::format("_petLevel_{}", suffix)),
                        art->child<TextField>(fmt::format("_petQuality_{}", suffix)),
                        art->child<TextField>(fmt::format("_petGrow_{}", suffix))};
    };
    makeSlot(main_, OverPaneName::OVER_23_HIGHT_PETBLEND, 24, "主女神", 1);
    makeSlot(second_, OverPaneName::OVER_24_LOW_PETBLEND, 124, "副女神", 2);
    addLabel(*this, "融合预览",
             {.x = 234, .y = 44, .width = 90, .size = 14, .color = 0xFCBC08, .align = TextAlign::Center});
    preview_ = place<PetOverPanelContianer>(*this, 243, 66);
    info_ = place<PetInfoPanel>(*this, 214, 142);
    addHtmlLabel(
        *this, std::string(kRules),
        {.x = 22, .y = 252, .width = 186, .size = 12, .color = 0xE8DCC0, .wrap = true, .leading = 3});
    addButton(*this, "融合", {.x = 250, .y = 366, .width = 100, .height = 34, .name = "blendButton"},
              {this, &PetBlendView::fuse});
    // Registered last because onSlotChanged uses both slots and the info panel, which must exist
    // by then.
    model_.addEventListener(PetModel::UPDATE_HIGHT_PET, this, [this] { onSlotChanged(true); });
    model_.addEventListener(PetModel::UPDATE_LOW_PET, this, [this] { onSlotChanged(false); });
}

PetBlendView::~PetBlendView() = default;

void PetBlendView::onSlotChanged(bool isMain) {
    Slot& slot = isMain ? main_ : second_;
    const Ref<PetVo> pet = isMain ? model_.hightPet() : model_.lowPet();
    const auto clear = [&] { isMain ? model_.setHightPet(nullptr) : model_.setLowPet(nullptr); };
    if (pet) {
        // A fighting pet is not turned away: the event goes out and the slot is still filled. A
        // pet in training is taken out of the model again, and the same pet in both slots empties
        // both, with a message.
        if (pet->p_fight == 1) {
            GameDispatcher::getInstance().dispatchEvent(EventName::PET_JOIN_FIGHT, pet);
        } else if (pet->x_trainingTime > 0) {
            clear();
            return;
        } else if (model_.hightPet() && model_.lowPet() && model_.hightPet()->a_id == model_.lowPet()->a_id) {
            model_.setHightPet(nullptr);
            model_.setLowPet(nullptr);
            toast("不能和自身进行融合");
            return;
        }
    }
    slot.panel->setPetVo(pet);
    // shownId remembers which pet this slot greyed out, with 0 for none. The old one is released
    // before the new one is marked: replacing pet 7 by pet 9 sends false for 7, then true for 9.
    // In the opposite order, showing the same pet again would leave it unmarked.
    if (slot.shownId != 0) {
        dispatchEvent(DARW_GRAY, {.draw = false, .petId = slot.shownId});
    }
    // The zeros only avoid reading a null pet; an empty slot shows blank figures, not 0.
    const int values[] = {pet ? pet->f_level : 0, pet ? pet->o1_quality : 0, pet ? pet->o2_grow : 0};
    for (std::size_t field = 0; field < slot.figures.size(); ++field) {
        if (slot.figures[field]) {
            slot.figures[field]->setText(pet ? std::to_string(values[field]) : "");
        }
    }
    if (pet) {
        slot.shownId = pet->a_id;
        dispatchEvent(DARW_GRAY, {.draw = true, .petId = pet->a_id});
        // The name goes into markup text, so it is escaped; otherwise a "<" in a pet's name would
        // be read as the start of a tag.
        slot.name->setHtmlText(fmt::format("<font color='#{:x}'>{}</font>", pet->getPetNameColor(),
                                           text::escapeMarkup(pet->d_name)));
    } else {
        slot.shownId = 0;
        slot.name->setHtmlText("");
        info_->hideTip();
    }
}

void PetBlendView::prePetInfo(const Ref<PetVo>& pet) {
    preview_->setPetVo(pet);
    // The tip is taken from the pet itself, so it can be shown only when there is one; a null pet
    // just empties the preview panel.
    if (pet) {
        info_->showTip(pet->tip());
    }
}

void PetBlendView::clearView() {
    // Empties the choice in the model as well as the display, so that fuse finds no pets left over
    // from before.
    model_.setHightPet(nullptr);
    model_.setLowPet(nullptr);
    for (Slot* slot : {&main_, &second_}) {
        for (const Ref<TextField>& field : slot->figures) {
            if (field) {
                field->setText("");
            }
        }
    }
    preview_->setPetVo(nullptr);
    info_->hideTip();
}

void PetBlendView::fuse() {
    const Ref<PetVo>& high = model_.hightPet();
    const Ref<PetVo>& low = model_.lowPet();
    if (!high || !low) {
        toast("请选择两只女神进行融合");
        return;
    }
    // Only the second pet is tested for a skill in position 1, since it is the one that
    // disappears; the main pet may carry skills.
    if (low->skillIdAt(1) > 0) {
        toast("副女神携有技巧，请分离后再进行融合");
        return;
    }
    // Carries no pet ids; the chosen pair stays in the model, where a listener can read it.
    dispatchEvent(BLEND_PET);
}

void PetBlendView::dispose() {
    // The model is shared, so its listeners are removed first and no update reaches onSlotChanged
    // while the panels are being disposed of.
    model_.removeEventListeners(this);
    main_.panel->dispose();
    second_.panel->dispose();
    preview_->dispose();
    removeFromParent();
}

} // namespace korivan
