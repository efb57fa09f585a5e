/// The count stepper of a goods card: minus, the typed count, plus.
#pragma once

#include "display/Sprite.hpp"

namespace korivan {

class CustomNumericStepper;

class NewMallNumPage : public Sprite {
public:
    static constexpr int kMinimum = 1;
    static constexpr int kMaximum = 99;

    NewMallNumPage();

    /// The count, from 1 to 99; a typed count is read as it stands.
    int value() const;
    void setValue(int value);

private:
    void step(int by);

    Ref<CustomNumericStepper> stepper_;
};

} // namespace korivan
