/*
 * Builds the demon tower shop window and updates its goods and points through PopContainer, so
 * callers must pass back a DemonTowerShopView or the cast throws std::bad_cast.
 */
#include "game/shops/demonTowerShopWindow.hpp"

#include "game/shops/view/BattlegroundShopView.hpp"
#include "ui/AssetManagement.hpp"

namespace korivan {

Ref<PopContainer> makeDemonTowerShopView() {
    return makeScaled<DemonTowerShopView>();
}

void updateDemonTowerShopItems(PopContainer& view, const std::vector<Ref<GoodsBasic>>& goods) {
    dynamic_cast<DemonTowerShopView&>(view).updateItems(goods);
}

void updateDemonTowerShopPoint(PopContainer& view, int total) {
    dynamic_cast<DemonTowerShopView&>(view).updatePoint(total);
}

} // namespace korivan
