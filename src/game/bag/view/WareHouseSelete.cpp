/*
 * Holds one selected id with its count and moves the glow to the matching cell of the warehouse
 * window.
 */
#include "game/bag/view/WareHouseSelete.hpp"

#include "game/bag/WareHouseController.hpp"
#include "game/bag/view/WareHouseItem.hpp"
#include "game/bag/view/WareHouseView.hpp"

namespace korivan {

void WareHouseSelete::setSelete(int id, int number) {
    if (id == seleteID) {
        return;
    }
    clearSelete();
    seleteID = id;
    seleteNumber = number;
    showGlow(true);
}

void WareHouseSelete::clearSelete() {
    // The glow goes out while `seleteID` still names its cell.
    showGlow(false);
    seleteID = 0;
    seleteNumber = 0;
}

void WareHouseSelete::showGlow(bool glowing) const {
    const auto& cells = WareHouseController::getInstance().wareHouseView()->wareHouseList;
    // The id may have no cell on the shown page, and 0 stands for no selection.
    if (const auto cell = cells.find(seleteID); cell != cells.end()) {
        cell->second->setGlowing(glowing);
    }
}

} // namespace korivan
