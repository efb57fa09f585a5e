/// The window that the end of a VIP status opens, with a button for each of the four cards.
#pragma once

#include "ui/windows/PopContainer.hpp"

namespace korivan {

class VIPOverView : public PopContainer {
public:
    VIPOverView();

private:
    void askToBuy(int card);
};

} // namespace korivan
