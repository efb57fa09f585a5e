/*
 * Builds a pane holding a list of pets and keeps one of them selected. addPetList wraps each pet
 * in a list entry, creates the list view on the first call that has pets, and hands the selected
 * pet to PetModel. The entries stay in source_ between calls, so that updateDrawGray can find one
 * by pet id and the next addPetList can dispose of them. createButton and createTextField are
 * helpers for derived windows.
 */
#include "game/pets/view/BasePetPopContainer.hpp"

#include "core/GameDispatcher.hpp"
#include "game/guide/NoviceGuideModel.hpp"
#include "game/guide/events.hpp"
#include "game/pets/PetModel.hpp"
#include "game/pets/PetVo.hpp"
#include "game/pets/view/PListView.hpp"
#include "game/pets/view/PetListItem.hpp"
#include "ui/events.hpp"
#include "ui/place.hpp"
#include "ui/widgets/CustomButton.hpp"
#include "ui/widgets/CustomTextInput.hpp"
#include "ui/windows/ExtendSprite.hpp"

namespace korivan {
namespace {

constexpr double kPaneWidth = 345;
constexpr double kPaneHeight = 212;
constexpr int kFusionPage = 2;
constexpr int kCentredInput = 5;

} // namespace

// Builds the pane but does not add it to the window: nothing in this class does, so a derived
// class has to place helpSprite.
BasePetPopContainer::BasePetPopContainer() : petModel(PetModel::getInstance()) {
    helpSprite = make<ExtendSprite>();
    helpSprite->setName("petListPane");
    helpSprite->setSize(kPaneWidth, kPaneHeight);
    helpSprite->setImageTitle("petAnimal_nvpuliebiao");
}

BasePetPopContainer::~BasePetPopContainer() = default;

void BasePetPopContainer::addPetList(const std::vector<Ref<PetVo>>& pets, int /*currentIndex*/, int page) {
    for (const Ref<PetUpgradeItem>& entry : source_) {
        entry->dispose();
    }
    source_.clear();
    if (pets.empty()) {
        return;
    }
    int highest = 0;
    int highestLevel = 0;
    int fighting = -1;
    int chosen = -1;
    // Stops at the first null pet, which keeps an entry's position in source_ equal to its pet's
    // position in the input. The indices gathered below rely on that.
    for (std::size_t index = 0; index < pets.size() && pets[index]; ++index) {
        const Ref<PetVo>& pet = pets[index];
        const Ref<PetUpgradeItem> entry =
            page == kFusionPage ? Ref<PetUpgradeItem>(make<PetBlendListItem>()) : make<PetUpgradeItem>();
        entry->setPetVO(pet);
        source_.push_back(entry);
        const int n = static_cast<int>(index);
        // The strict comparison keeps the first pet among equals: levels 10, 30, 30 give index 1.
        if (pet->f_level > highestLevel) {
            highestLevel = pet->f_level;
            highest = n;
        }
        if (pet->p_fight == 1) {
            fighting = n;
        }
        if (petData_ && pet->a_id == petData_->a_id) {
            chosen = n;
        }
    }
    // The view and its click listener are created once; later calls only replace the source, so
    // clicks are not handled twice.
    if (!petListView) {
        petListView = make<PListView>(330, 210, 7, 0, PetUpgradeItem::kWidth, PetUpgradeItem::kHeight, true);
        petListView->setName("petListView");
        petListView->move(8, 36);
        helpSprite->addChild(petListView);
        petListView->addEventListener(EventName::LIST_CLICK, this, &BasePetPopContainer::onPetListViewClick);
    }
    petListView->setSource(source_);
    // The fallbacks use -1 for "not found": with chosen -1 and fighting 2, entry 2 is selected;
    // with both at -1, highest is used, which starts at 0.
    petListView->setSelectIndex(chosen >= 0 ? chosen : fighting >= 0 ? fighting : highest);
    if (const Ref<PetUpgradeItem> selected = petListView->getItem(petListView->selectIndex())) {
        petModel.setMainPetUpgradeVO(selected->getPetVO());
    }
    NoviceGuideModel& guide = NoviceGuideModel::getInstance();
    if (guide.petGuideSprite) {
        addChild(guide.petGuideSprite);
        GameDispatcher::getInstance().dispatchEvent(EventName::HIDE_STAGE_GUIDE);
    }
}

// Changes the first entry with this id and stops; an id that is not listed changes nothing.
void BasePetPopContainer::updateDrawGray(int petId, bool gray) {
    for (const Ref<PetUpgradeItem>& entry : source_) {
        if (entry->getPetVO() && entry->getPetVO()->a_id == petId) {
            entry->drawGray(gray);
            return;
        }
    }
}

// Without a parent the button comes back unattached, and the caller must add it.
Ref<CustomButton> BasePetPopContainer::createButton(const std::string& label, double x, double y,
                                                    double width, double height,
                                                    DisplayObjectContainer* parent) {
    const auto button = make<CustomButton>(12);
    button->setLabel(label);
    button->setSize(width, height);
    button->move(x, y);
    if (parent != nullptr) {
        parent->addChild(button);
    }
    return button;
}

Ref<CustomTextInput> BasePetPopContainer::createTextField(const std::string& text, double x, double y,
                                                          double width, double height, std::uint32_t color,
                                                          bool bold) {
    // The background goes in before the field, at the same position and size, so that the text is
    // drawn over it.
    placeSymbol(*this, "text_bg", x, y, width, height);
    const auto field = place<CustomTextInput>(*this, x, y, kCentredInput);
    field->setStyle("upSkin", std::string("text_bg"));
    field->setSize(width, height);
    field->textField()->setTextColor(color);
    if (bold) {
        field->textField()->applyFormat({.bold = true});
    }
    field->setText(text);
    return field;
}

} // namespace korivan
