/// The bag's two buttons for VIP members: the pharmacy and the warehouse from afar.
#pragma once

#include "display/Sprite.hpp"

namespace korivan {

/// Both always show; membership is tested on the tap.
class VipBackPertain : public Sprite {
public:
    VipBackPertain();
};

} // namespace korivan
