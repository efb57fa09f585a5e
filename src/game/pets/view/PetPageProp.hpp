/// The first page of the pet window: the pet itself on the left, its attributes and its care on the right.
#pragma once

#include "display/Sprite.hpp"

#include <array>

namespace korivan {

class CustomButton;
class CustomTextfield;
class PetSkillBufItem;
class PetVo;
class PicLoadingContent;

// Holds one pet and a plan of points for it. Taps leave as events, and the page writes none of the
// pet's fields itself.
class PetPageProp : public Sprite {
public:
    /// With the pet's id.
    static constexpr Event<int> HUAXING_CLICK{"huaxing_click"};
    static constexpr Event<> CLOSE_VIEW_PET{"pet_page_close_view"};
    static constexpr Event<> PET_ATTRIBUTE{"pet_page_attribute"};
    static constexpr Event<> PET_FUSE{"pet_page_fuse"};
    static constexpr Event<> PET_TALENTSKILL{"pet_page_talent_skill"};
    static constexpr Event<> PET_FIGHTSKILL{"pet_page_fight_skill"};

    PetPageProp();
    ~PetPageProp() override;

    void isShowRight(bool shown);
    // Takes the pet to show; call it again after the pet has changed, as the page doesn't watch
    // it.
    void setCurInfo(const Ref<PetVo>& pet);
    void addCurHead(int typeId);
    void removePetTipsGuider();
    void dispose() override;

private:
    void buildLeft();
    void buildRight();
    void showPet();
    void showSkills();
    void addPoint(int attribute);
    void confirmPoints();
    void askToRelease();

    // Null until the first setCurInfo with a pet and not reset afterwards.
    Ref<PetVo> pet_;
    Ref<Sprite> right_;
    Ref<PicLoadingContent> head_;
    Ref<CustomTextfield> name_;
    Ref<CustomTextfield> titles_;
    Ref<CustomTextfield> state_;
    Ref<CustomButton> fightButton_;
    // Visible while the pet trains, in place of trainButton_.
    Ref<CustomButton> stopTrainingButton_;
    Ref<CustomButton> trainButton_;
    std::array<Ref<CustomTextfield>, 4> attributes_{};
    // Points planned but not yet sent, in the order strength, agility, wit, physical.
    std::array<int, 4> added_{};
    Ref<CustomTextfield> figures_;
    Ref<CustomTextfield> points_;
    // Emptied and refilled by showSkills on every redraw.
    Ref<Sprite> skills_;
};

} // namespace korivan
