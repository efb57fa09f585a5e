/// The guild war's merit shop window, for the controller that fills it: made once, scaled to the screen.
#pragma once

#include "ui/windows/PopContainer.hpp"

#include <vector>

namespace korivan {

class GoodsBasic;

Ref<PopContainer> makeBattlegroundShopView();
void updateBattlegroundShopItems(PopContainer& view, const std::vector<Ref<GoodsBasic>>& goods);

} // namespace korivan
