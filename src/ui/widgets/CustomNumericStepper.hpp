/// A box for typing a quantity. It has no arrows; windows add their own plus and minus buttons.
#pragma once

#include "ui/controls/NumericStepper.hpp"

namespace korivan {

class CustomNumericStepper : public NumericStepper {
public:
    CustomNumericStepper();

    /// 0 changes no skin.
    void setSkin(unsigned skin);
};

} // namespace korivan
