/// The become-stronger board, whose buttons open the features that the role has reached.
#pragma once

#include "ui/windows/PopContainer.hpp"

namespace korivan {

class HelpPanel : public PopContainer {
public:
    HelpPanel();

    /// Showing closes the other windows and builds the board; hiding takes it apart.
    void setIsPop(bool shown) override;

private:
    void build();
};

} // namespace korivan
