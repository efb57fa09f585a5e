/// Explains the high-experience area and offers to go there.
#pragma once

#include "ui/windows/PopContainer.hpp"

namespace korivan {

class HangTimeEnterView : public PopContainer, public Single<HangTimeEnterView> {
public:
    /// A role of sufficient level wants to go.
    static constexpr Event<> ENTER_FOR_HangTime{"enter_for_hangTime"};

    HangTimeEnterView();

private:
    void enter();
};

} // namespace korivan
