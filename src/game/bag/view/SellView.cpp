/*
 * Builds a small panel that enters itself, under a fixed name, in the list of places where dragged
 * items may land.
 */
#include "game/bag/view/SellView.hpp"

#include "game/shell/drop/OverPaneName.hpp"
#include "game/shell/drop/OverPanelManage.hpp"
#include "ui/place.hpp"

namespace korivan {

SellView::SellView() {
    setName(OverPaneName::OVER_12_SELL);
    setSize(200, 150);
    setImageTitle("title_sell");
    placeSymbol(*this, "bag_sellArea", 14, 30);
    OverPanelManage::getInstance().spriteArray.emplace_back(this);
}

} // namespace korivan
