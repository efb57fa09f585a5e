/// An entry of the pet list: the pet's head, name, level and state.
#pragma once

#include "display/Sprite.hpp"

namespace korivan {

class CustomTextfield;
class PetVo;
class PicLoadingContent;
class SkillDrag;

/// The entry of every page but the fusion page.
class PetUpgradeItem : public Sprite {
public:
    static constexpr double kWidth = 300;
    static constexpr double kHeight = 75;
    /// Raised when its picture is tapped.
    static constexpr Event<> PET_PIC_CLICK{"pet_pic_click"};

    PetUpgradeItem();
    ~PetUpgradeItem() override;

    void setPetVO(const Ref<PetVo>& pet);
    const Ref<PetVo>& getPetVO() const { return pet_; }
    void drawGray(bool gray);
    void dispose() override;

protected:
    Ref<PicLoadingContent> head_;

private:
    Ref<PetVo> pet_;
    Ref<CustomTextfield> name_;
    Ref<CustomTextfield> facts_;
    Ref<DisplayObject> veil_;
};

/// The entry of the fusion page, which can be dragged onto a fusion slot.
class PetBlendListItem : public PetUpgradeItem {
public:
    PetBlendListItem();
    ~PetBlendListItem() override;
    void dispose() override;

private:
    void beginDrag();

    Ref<SkillDrag> drag_;
};

} // namespace korivan
