/*
 * Keeps the coins now on the map and announces a change after storing it, so a listener that reads
 * allGolds() back already finds the new state.
 */
#include "game/wars/GodEvilGoldModel.hpp"

#include <algorithm>

namespace korivan {

void GodEvilGoldModel::setAllGolds(const Coins& coins) {
    coins_ = coins;
    dispatchEvent(ADDGODEVILGOLD, coins);
}

void GodEvilGoldModel::removeGold(int index) {
    if (index == kEveryCoin) {
        coins_.reset();
    } else if (coins_) {
        const auto coin = std::ranges::find(*coins_, index, &GodEvilGoldForSCMD::a_goldIndex);
        if (coin != coins_->end()) {
            coins_->erase(coin);
        }
    }
    dispatchEvent(REMOVEGODEVILGOLD, index);
}

} // namespace korivan
