/// The potential window: raises the own treasure's potential level once the role has the level for it.
#pragma once

#include "ui/windows/PopContainer.hpp"

namespace korivan {

class CustomButton;
class CustomCheckBox;
class CustomTextfield;
class ExtendSprite;
class MaterialBuyer;
class SWMeterialItem;
class SubWeaponItem;
class SubweaponVO;
class ValueBar;

class UpStepSubweapon : public PopContainer {
public:
    UpStepSubweapon();
    ~UpStepSubweapon() override;

    void initData();
    void setIsPop(bool shown) override;

    int materialTypeId() const { return materialTypeId_; }
    /// The pieces and copper of a raise for the role level that it requires.
    static std::pair<int, int> costOf(int requiredLevel);

private:
    void onRaise();
    void showHelp();

    Ref<SubweaponVO> shown_;
    Ref<SubWeaponItem> item_;
    Ref<CustomTextfield> name_;
    Ref<CustomTextfield> step_;
    Ref<CustomTextfield> level_;
    Ref<CustomTextfield> chance_;
    Ref<ValueBar> luck_;
    Ref<SWMeterialItem> material_;
    Ref<CustomTextfield> materialText_;
    Ref<CustomTextfield> copperText_;
    Ref<MaterialBuyer> buyer_;
    Ref<CustomCheckBox> autoBuy_;
    Ref<CustomButton> raise_;
    Ref<ExtendSprite> help_;
    int materialTypeId_ = 0;
    int pieces_ = 0;
};

} // namespace korivan
