/// The train page: the fighting mount's four soul values and what one training takes.
#pragma once

#include "display/Sprite.hpp"

namespace korivan {

class AwardItem;
class CustomCheckBox;
class CustomTextfield;

class HorseDomesticateView : public Sprite {
public:
    HorseDomesticateView();

    void onUpdateHorseDomesInfo();
    void dispose() override;

private:
    void train();

    Ref<CustomTextfield> souls_;
    Ref<CustomTextfield> cost_;
    Ref<AwardItem> material_;
    Ref<CustomCheckBox> autoBuy_;
};

} // namespace korivan
