/*
 * Builds and fills the merit shop window behind the PopContainer type; updating another kind of
 * window throws std::bad_cast.
 */
#include "game/shops/battlegroundShopWindow.hpp"

#include "game/shops/view/BattlegroundShopView.hpp"
#include "ui/AssetManagement.hpp"

namespace korivan {

Ref<PopContainer> makeBattlegroundShopView() {
    return makeScaled<BattlegroundShopView>();
}

void updateBattlegroundShopItems(PopContainer& view, const std::vector<Ref<GoodsBasic>>& goods) {
    dynamic_cast<BattlegroundShopView&>(view).updateItems(goods);
}

} // namespace korivan
