/// The arena's rules, built at each opening.
#pragma once

#include "ui/windows/PopContainer.hpp"

namespace korivan {

class CustomTextfield;

class ArenaRuleInfoView : public PopContainer {
public:
    ArenaRuleInfoView();

    void setIsPop(bool shown) override;

private:
    Ref<CustomTextfield> text_;
};

} // namespace korivan
