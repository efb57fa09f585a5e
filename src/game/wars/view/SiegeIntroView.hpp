/// The siege's short introduction, with the one button that signs the guild up or enters the battle map.
#pragma once

#include "ui/windows/PopContainer.hpp"

namespace korivan {

class CustomButton;

class SiegeIntroView : public PopContainer {
public:
    SiegeIntroView();

    void setIsPop(bool shown) override;

private:
    void onEnroll();

    Ref<CustomButton> _enrollBtn;
};

} // namespace korivan
