/// How another feature has the bag use one of an item.
#pragma once

namespace korivan {

class GoodsInfo;

/// Asks the bag to use one of the item, which drinks it, puts it on or reads it, as its kind asks.
void useFromBag(const GoodsInfo& item);

} // namespace korivan
