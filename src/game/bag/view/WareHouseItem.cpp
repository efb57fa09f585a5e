/*
 * Turns touches on one warehouse cell into a selection, a withdrawal or a drag. A press selects
 * the item and starts to follow the stage; the release hands a moved press to the drop router and
 * ends the drag. A double click raises the withdrawal at once. Hovering asks for the item's
 * details, which come back through the item store to `onDetail`. The cell listens to the stage and
 * the store, both of which it must leave in `dispose`.
 */
#include "game/bag/view/WareHouseItem.hpp"

#include "core/GameDispatcher.hpp"
#include "display/Stage.hpp"
#include "game/bag/events.hpp"
#include "game/bag/view/WareHouseSelete.hpp"
#include "game/items/GoodsListManage.hpp"
#include "game/items/equipTooltipPic.hpp"
#include "game/shell/drop/OverPaneName.hpp"
#include "game/shell/drop/OverPanelManage.hpp"
#include "game/shell/tips/TipHelps.hpp"
#include "resources/PicLoadingContent.hpp"

#include <utility>

namespace korivan {
namespace {

// As the slots of "warehouseCom1" lie.
constexpr int kColumns = 6;
constexpr double kSide = 50;
constexpr Point kFirstCell{22, 72};
constexpr Point kPitch{61, 52};

} // namespace

WareHouseItem::WareHouseItem(const Ref<GoodsInfo>& item, int sitNum)
    : ItemCell(item, kSide), mySitNum(sitNum), myTip_(make<TipHelps>()) {
    // Cells count from 1 and run row by row: cell 8 has index 7, so row 1 and column 1, and lies
    // at 22 + 61 = 83, 72 + 52 = 124.
    const int row = (sitNum - 1) / kColumns;
    move(kFirstCell + Point(kPitch.x * ((sitNum - 1) % kColumns), kPitch.y * row));
    showCount();

    setDoubleClickEnabled(true);
    addEventListener(MouseEvent::MOUSE_DOWN, this, &WareHouseItem::onPress);
    addEventListener(MouseEvent::DOUBLE_CLICK, this, &WareHouseItem::takeOut);
    addEventListener(MouseEvent::MOUSE_OVER, this, &WareHouseItem::askForDetail);
    // The item's own text serves until `onDetail` brings the full one.
    myTip_->setToolTips(this, item->explain, tooltipPicture());
    GoodsListManage::getInstance().addEventListener(GoodsListManage::CHANGE_GOODS_DYNAMIC, this,
                                                    &WareHouseItem::onDetail);
}

Ref<DisplayObject> WareHouseItem::tooltipPicture() const {
    return myInfo->type == GoodTypes::EQUIPMENT ? getEquipTooltipPic(myInfo->id, TypeID, myInfo->icon)
                                                : nullptr;
}

void WareHouseItem::askForDetail() {
    GameDispatcher::getInstance().dispatchEvent(
        EventName::PACK_CHANGE, {.UseType = PackUse::kFetchWarehouseDetail, .id = myInfo->id});
}

void WareHouseItem::onDetail(const GoodsDetailChange& change) {
    // New texts would open the tooltip again, even after the window has closed.
    if (change.id == myInfo->id && isOnStage()) {
        // The store tells all its listeners of a change, hence the test of the id above.
        const auto& store = GoodsListManage::getInstance();
        myTip_->setTips(store.getEquipProp(change.id, change.typeID, GoodsListManage::WAREHOUSEPANEL), {},
                        tooltipPicture());
    }
}

void WareHouseItem::takeOut() {
    // Takes the whole stack, by the count the cell was built with.
    GameDispatcher::getInstance().dispatchEvent(EventName::WAREHOUSE_CHANGE,
                                                {WarehouseChange::kWithdraw, myInfo->id, myNumber});
}

void WareHouseItem::onPress() {
    WareHouseSelete::getInstance().setSelete(myInfo->id, myNumber);
    takeDragPicture();
    followMoves();
    // The release is awaited on the stage, since a drag ends outside this cell.
    Stage::getInstance().addEventListener(MouseEvent::MOUSE_UP, this, &WareHouseItem::onRelease);
}

void WareHouseItem::onRelease(const MouseEvent& event) {
    // A press that never moved is a plain selection and bothers no router.
    if (hasMoved()) {
        const Ref<DisplayObject> target = event.targetAs<DisplayObject>();
        OverPanelManage::getInstance().goodsMove(myInfo->id, target->name(), event.localX, event.localY,
                                                 OverPaneName::OVER_13_WAREHOUSE);
    }
    endDrag();
}

void WareHouseItem::dispose() {
    // A cell can go in the middle of a drag, when the page is rebuilt; the stage must not call it
    // afterwards.
    endDrag();
    myTip_->dispose();
    GoodsListManage::getInstance().removeEventListeners(this);
    ItemCell::dispose();
}

} // namespace korivan
