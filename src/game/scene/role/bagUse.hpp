/// What the own role takes from its bag in a fight.
#pragma once

namespace korivan {

class GoodsInfo;

/// Tells the player that fighting needs a weapon, and offers the best one in the bag.
void offerBestWeapon();
bool hasCaptureRope();

} // namespace korivan
