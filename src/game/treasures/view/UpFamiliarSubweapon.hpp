/// The familiarity window: refining stones raise the own treasure's familiarity, one or all at once.
#pragma once

#include "ui/windows/PopContainer.hpp"

namespace korivan {

class CustomCheckBox;
class CustomTextfield;
class MaterialBuyer;
class SWMeterialItem;

class UpFamiliarSubweapon : public PopContainer {
public:
    static constexpr int kRefiningStone = 32026;

    UpFamiliarSubweapon();
    ~UpFamiliarSubweapon() override;

    void initData();

private:
    void use(int operaType);

    Ref<Sprite> pictureHolder_;
    Ref<CustomTextfield> familiar_;
    Ref<CustomTextfield> grade_;
    Ref<SWMeterialItem> material_;
    Ref<MaterialBuyer> buyer_;
    Ref<CustomCheckBox> autoBuy_;
};

} // namespace korivan
