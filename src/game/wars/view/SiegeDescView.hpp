/// The siege's full rules of sign-up, attack and defence, in a scrolling text.
#pragma once

#include "ui/windows/PopContainer.hpp"

namespace korivan {

class SiegeDescView : public PopContainer {
public:
    SiegeDescView();
};

} // namespace korivan
