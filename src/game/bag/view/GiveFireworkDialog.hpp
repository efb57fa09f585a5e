/// Asks for the name of the player who is to receive a firework.
#pragma once

#include "ui/windows/PopContainer.hpp"

namespace korivan {

class CustomTextInput;

class GiveFireworkDialog : public PopContainer {
public:
    GiveFireworkDialog();

    void setData(int goodId) { goodId_ = goodId; }
    /// Hiding forgets the firework and the name.
    void setIsPop(bool shown) override;

private:
    void give();

    Ref<CustomTextInput> input_;
    int goodId_ = 0;
};

} // namespace korivan
