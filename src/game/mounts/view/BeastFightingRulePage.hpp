/// The arena's rules, built each time it is shown and torn down each time it is hidden.
#pragma once

#include "ui/windows/PopContainer.hpp"

namespace korivan {

class CustomButton;
class CustomTextfield;

class BeastFightingRulePage : public PopContainer {
public:
    BeastFightingRulePage();

    void setIsPop(bool shown) override;
    void dispose() override;

private:
    void build();
    void tearDown();

    Ref<CustomTextfield> text_;
    Ref<CustomButton> button_;
};

} // namespace korivan
