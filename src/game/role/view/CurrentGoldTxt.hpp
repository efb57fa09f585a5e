/// The own role's ingot balance with its icon, always current.
#pragma once

#include "display/Sprite.hpp"

namespace korivan {

class CustomTextfield;

class CurrentGoldTxt : public Sprite {
public:
    CurrentGoldTxt();

private:
    void showBalance();

    Ref<CustomTextfield> goldNum_;
};

} // namespace korivan
