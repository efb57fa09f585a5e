/// Chooses whether the weakest or the strongest potion is drunk first.
#pragma once

#include "display/Sprite.hpp"

namespace korivan {

class RadioButtonGroup;

class HangStyleSelector : public Sprite {
public:
    HangStyleSelector();

    /// One of the orders of `HangSetVO`, at first `kOrderNotChosen`.
    int value() const;
    /// A choice cannot be taken back: any value but the two orders is ignored.
    void setValue(int order);

private:
    Ref<RadioButtonGroup> hangStyle_;
};

} // namespace korivan
