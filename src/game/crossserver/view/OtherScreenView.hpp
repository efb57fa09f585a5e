/// The results of the league round's other matches.
#pragma once

#include "ui/windows/PopContainer.hpp"

namespace korivan {

class OtherScreenView : public PopContainer {
public:
    OtherScreenView();

    /// Also asks for the results, each time.
    void setIsPop(bool shown) override;
};

} // namespace korivan
