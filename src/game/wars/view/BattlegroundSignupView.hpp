/// The guild war's sign-up window: a short account of the rules and the button that signs the guild up.
#pragma once

#include "ui/windows/PopContainer.hpp"

namespace korivan {

class BattlegroundSignupView : public PopContainer {
public:
    BattlegroundSignupView();

    void setIsPop(bool shown) override;
};

} // namespace korivan
