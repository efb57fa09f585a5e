/// What the own role takes from its bag in a fight.
#pragma once

namespace korivan {

class GoodsInfo;

/// Asks the bag to drink or put on one of the item.
void useFromBag(const GoodsInfo& item);
/// Tells the player that fighting needs a weapon, and offers the best one in the bag.
void offerBestWeapon();
bool hasCaptureRope();

} // namespace korivan
