/// The potions that auto-fight drinks, as item type ids in the order of trying, for a role of some level.
#pragma once

#include <vector>

namespace korivan {

std::vector<int> heightToLowHpList(int level);
std::vector<int> LowToheightHpList(int level);
std::vector<int> heightToLowMpList(int level);
std::vector<int> LowToheightMpList(int level);

} // namespace korivan
