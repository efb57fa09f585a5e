/// The panel that sells a stack which is dropped on it.
#pragma once

#include "ui/windows/PopContainer.hpp"

namespace korivan {

class SellView : public PopContainer {
public:
    SellView();
};

} // namespace korivan
