/// The god-evil event's rules, with the way in.
#pragma once

#include "ui/windows/PopContainer.hpp"

namespace korivan {

class GodEvilFightingEnterPage : public PopContainer {
public:
    GodEvilFightingEnterPage();

private:
    void enter();
};

} // namespace korivan
