/// The mall's card of one good, with its price and buying, for windows outside the mall.
#pragma once

#include "display/Sprite.hpp"

namespace korivan {

struct Good;

inline constexpr double kMallCardWidth = 234;
inline constexpr double kMallCardHeight = 103;

Ref<Sprite> makeMallCard(const Good& good);

} // namespace korivan
