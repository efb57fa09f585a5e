/// The region that holds both activity rows. A row that is slid out of it vanishes.
#pragma once

#include "display/Sprite.hpp"

namespace korivan {

class ActivityPanelMask : public Sprite {
public:
    ActivityPanelMask(double width, double height);
};

} // namespace korivan
