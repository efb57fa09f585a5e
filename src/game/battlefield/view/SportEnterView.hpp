/// The battlefield's sign-up window: its rules, and a button that signs the player up.
#pragma once

#include "ui/windows/PopContainer.hpp"

namespace korivan {

class SportEnterView : public PopContainer {
public:
    /// Raised on the window by "报名战场".
    static constexpr Event<> ENTER_FOR_SPROT{"enter_for_sport"};

    SportEnterView();
};

} // namespace korivan
