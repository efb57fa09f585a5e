/// The bless bottle's window: what the bottle is for, what it holds, and the button that claims it.
#pragma once

#include "ui/windows/PopContainer.hpp"

namespace korivan {

class CustomButton;
class CustomTextfield;

class FBlessBottleView : public PopContainer {
public:
    FBlessBottleView();

    void setExpAndSprite(int exp);
    void setBtnEnable(bool enabled);
    void dispose() override;

private:
    Ref<CustomTextfield> stored_;
    Ref<CustomButton> claim_;
};

} // namespace korivan
