/// The rules of double cultivation, beside the invite window.
#pragma once

#include "ui/windows/PopContainer.hpp"

namespace korivan {

class InviteIntroView : public PopContainer {
public:
    InviteIntroView();
};

} // namespace korivan
