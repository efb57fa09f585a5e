/*
 * Keeps the guild's item list and passes each change on to the grid and the pager. The pager reads
 * the same list by reference, so a full update replaces the contents and then restarts the paging.
 * Single additions and removals change the list and the visible icons separately, without
 * refilling the page.
 */
#include "game/guild/view/GuildWareHouseView.hpp"

#include "core/GameDispatcher.hpp"
#include "game/bag/BagController.hpp"
#include "game/bag/BagNeighbours.hpp"
#include "game/bag/events.hpp"
#include "game/guild/view/GuildWareHouseItems.hpp"
#include "game/guild/view/GuildWareHousePager.hpp"
#include "game/shell/drop/OverPaneName.hpp"
#include "ui/LayerManager.hpp"
#include "ui/StageProxy.hpp"
#include "ui/place.hpp"
#include "ui/widgets/CustomTextfield.hpp"

#include <algorithm>

namespace korivan {
namespace {

constexpr Point kSize{260, 330};
constexpr Point kGrid{30, 24};

} // namespace

GuildWareHouseView::GuildWareHouseView() {
    setName("guildWareHouseView");
    setSize(kSize.x, kSize.y);
    setImageTitle("GuildWareHouseViewTitle");
    placeSymbol(*this, "GuildWareHouseBg", kGrid.x - 6, kGrid.y - 6);
    grid_ = place<GuildWareHouseItems>(*this, kGrid.x, kGrid.y);
    pager_ = place<GuildWareHousePager>(*this, 0, 236, grid_, records_);
    pager_->centerOn(kSize.x / 2);
    addLabel(*this, "双击物品或把物品拖出窗口可以将物品放入背包",
             {.x = 12,
              .y = 276,
              .width = kSize.x - 24,
              .size = 13,
              .color = 0xFFE38A,
              .align = TextAlign::Center,
              .wrap = true});
}

void GuildWareHouseView::setIsPop(bool shown) {
    // The old state must be read before the base call changes it; showing a window that is already
    // open then moves nothing.
    const bool wasShown = isPop();
    PopContainer::setIsPop(shown);
    if (shown && !wasShown) {
        showBesideBag();
    }
}

void GuildWareHouseView::showBesideBag() {
    // The bag has to be open before its window can be looked up and measured. If it is still not
    // found, this window stays where it is.
    if (!BagController::getInstance().isBagOpen()) {
        dispatcher.dispatchEvent(EventName::SHOW_UI_BAG, BagOpening::Show);
    }
    const auto bag = LayerManager::windowLayer()->child<PopContainer>(OverPaneName::OVER_2_BAG);
    if (!bag) {
        return;
    }
    // The two windows are centred as a pair: on a stage 1000 wide, with a bag of 300 and this
    // window of 260, they go to 220 and 480. A stage too narrow gives 0.
    const double left = std::max(0.0, (StageProxy::width() - bag->width() - width()) / 2);
    BagNeighbours::slideTo(*this, left);
    BagNeighbours::slideTo(*bag, left + width());
}

void GuildWareHouseView::updateItems(int total, std::vector<SCMDItemData> records) {
    // The list comes first, because setDataProvider fills page 1 from it at once.
    records_ = std::move(records);
    pager_->setDataProvider(total);
}

void GuildWareHouseView::addItemIcon(int itemId, int typeId, int number) {
    records_.push_back(
        {.a_itemId = itemId, .b_typeId = static_cast<Int16>(typeId), .c_number = static_cast<Int16>(number)});
    grid_->addFromPrepareList(itemId);
}

void GuildWareHouseView::removeItemIcon(int itemId) {
    std::erase_if(records_, [itemId](const SCMDItemData& record) { return record.a_itemId == itemId; });
    grid_->removeFromPrepareList(itemId);
}

void GuildWareHouseView::unlockIcon(int itemId) {
    grid_->unlockIcon(itemId);
}

} // namespace korivan
