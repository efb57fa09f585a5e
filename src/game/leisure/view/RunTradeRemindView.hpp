/// What the double-reward period of trade runs brings, with a way to the merchant who gives the runs.
#pragma once

#include "ui/windows/PopContainer.hpp"

namespace korivan {

class RunTradeRemindView : public PopContainer {
public:
    RunTradeRemindView();
};

} // namespace korivan
