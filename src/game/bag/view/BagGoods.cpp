/*
 * Shows one backpack item as a cell that can be clicked, held and dragged. A press selects the
 * item and starts a delay; if the delay runs out the cell begins a drag, and the release hands a
 * moved item to the drop router. A click asks for the item's details, refreshes the tooltip and
 * then either wants the menu or, with shift, offers the item to the chat. Detail changes in the
 * store lead back to the same tooltip refresh.
 */
#include "game/bag/view/BagGoods.hpp"

#include "core/GameDispatcher.hpp"
#include "display/Shape.hpp"
#include "display/Stage.hpp"
#include "game/bag/bagGeometry.hpp"
#include "game/bag/events.hpp"
#include "game/bag/itemRules.hpp"
#include "game/bag/records.hpp"
#include "game/bag/view/BagCreate.hpp"
#include "game/items/GoodsListManage.hpp"
#include "game/items/equipTooltipPic.hpp"
#include "game/items/events.hpp"
#include "game/role/FigureManager.hpp"
#include "game/role/ownRole.hpp"
#include "game/shell/drop/OverPanelManage.hpp"
#include "game/shell/tips/TipHelps.hpp"
#include "net/CustomSocket.hpp"
#include "resources/PicLoadingContent.hpp"

namespace korivan {
namespace {

// Milliseconds that a press must last before it becomes a drag.
constexpr double kHoldMs = 400;
constexpr std::uint32_t kCoverColor = 0xEEEE00;
constexpr double kCoverAlpha = 0.5;
// The cover is 56 wide but only 56 - 4 = 52 high.
constexpr double kCoverShortfall = 4;
/// The drop router counts columns from 0, while ours begin half a gap before the first cell.
constexpr double kFirstColumnX =
    BagGeometry::kFirstCell.x - (BagGeometry::kPitch.x - BagGeometry::kCellSide) / 2;

struct Tip {
    std::string text{};
    Ref<DisplayObject> picture{};
};

Tip tipOf(const GoodsInfo& item, std::string_view location) {
    const bool isEquipment = item.type == GoodTypes::EQUIPMENT;
    // Only equipment gets a picture; other items have the text alone.
    return {GoodsListManage::getInstance().getEquipProp(item.id, item.typeId, location),
            isEquipment ? getEquipTooltipPic(item.id, item.typeId, item.icon) : nullptr};
}

/// Nothing while the role goes on foot.
Tip riddenMountTip() {
    const int ridden = ownRole().horseId;
    if (ridden == 0) {
        return {};
    }
    auto& store = GoodsListManage::getInstance();
    const Ref<GoodsDynamic> mount = store.getDynamic(ridden);
    // Without a stored detail there is nothing to compare with, so the tip stays empty.
    if (!mount) {
        return {};
    }
    return {store.getEquipProp(mount->a_id, mount->b_typeID, GoodsListManage::BACKPACK),
            getEquipTooltipPic(mount->a_id, mount->b_typeID, mount->zi4_icon)};
}

/// The tooltip of what the role wears in the place of this equipment.
Tip comparedTip(const GoodsInfo& item) {
    // Mounts are compared with the one being ridden, found by the role's horseId, instead of with
    // the figure's equipment.
    if (item.subtype == GoodTypes::HORSE) {
        return riddenMountTip();
    }
    const Ref<GoodsInfo> worn = FigureManager::getInstance().getComparedEquip(item.subtype);
    if (!worn) {
        return {};
    }
    return {GoodsListManage::getInstance().getEquipProp(worn->id, worn->typeId, GoodsListManage::FIGUREPANEL),
            getEquipTooltipPic(worn->id, worn->typeId, worn->icon)};
}

} // namespace

BagGoods::BagGoods(const Ref<GoodsInfo>& item)
    : ItemCell(item, BagGeometry::kCellSide), myTip_(make<TipHelps>()), cover_(add<Shape>()) {
    cover_->graphics().fillRect({0, 0, BagGeometry::kCellSide, BagGeometry::kCellSide - kCoverShortfall},
                                kCoverColor, kCoverAlpha);
    setEnabled(true);
    updateXY();

    addEventListener(MouseEvent::MOUSE_DOWN, this, &BagGoods::onPress);
    // Before the tooltip's own listener, which then shows the refreshed texts.
    addEventListener(MouseEvent::CLICK, this, &BagGoods::onTap);
    const Tip tip = tipOf(*item, GoodsListManage::BACKPACK);
    myTip_->setToolTips(this, tip.text, tip.picture);
    // The store outlives the cell, so dispose has to remove this listener.
    GoodsListManage::getInstance().addEventListener(GoodsListManage::CHANGE_GOODS_DYNAMIC, this,
                                                    &BagGoods::onDetail);
}

void BagGoods::updateXY() {
    move(BagGeometry::placeOf(myInfo->sitGrid));
}

void BagGoods::setEnabled(bool enabled) {
    // A disabled cell takes no mouse input, so it can be neither clicked nor dragged while the
    // cover shows.
    setMouseEnabled(enabled);
    cover_->setVisible(!enabled);
}

void BagGoods::onTap(const MouseEvent& event) {
    auto& bus = GameDispatcher::getInstance();
    if (TypeID == ItemTemplate::kTreasureMap) {
        CustomSocket::getInstance().sendMessage(15150, CCMD15150{myInfo->id});
    }
    bus.dispatchEvent(EventName::PACK_CHANGE,
                      {.UseType = PackUse::kFetchDetail, .id = myInfo->id, .goodsType = myInfo->type});
    // This uses whatever the store holds now; onDetail refreshes the tooltip again when the detail
    // changes.
    refreshTip();

    if (!event.shiftKey) {
        bubbleEvent(MENU_WANTED, myInfo);
    } else if (mayBeShownInChat(myInfo->id)) {
        bus.dispatchEvent(EventName::SEND_GOOD, {.id = myInfo->id, .typeId = TypeID, .name = myInfo->name});
    }
}

void BagGoods::refreshTip() {
    const Tip own = tipOf(*myInfo, GoodsListManage::BACKPACK);
    if (myInfo->type == GoodTypes::EQUIPMENT) {
        const Tip worn = comparedTip(*myInfo);
        myTip_->setTips(own.text, worn.text, own.picture, worn.picture);
    } else {
        myTip_->setTips(own.text);
    }
}

void BagGoods::onDetail(const GoodsDetailChange& change) {
    // The store tells every listening cell about each change, so those of other items are passed
    // over.
    if (change.id != myInfo->id) {
        return;
    }
    showStrengthening();
    // New texts would open the tooltip again, even after the window has closed.
    if (isOnStage()) {
        refreshTip();
    }
}

void BagGoods::onPress() {
    holdDelay_.start(kHoldMs, {this, &BagGoods::onHeld});
    // The stage is listened to because the button may be released far from this cell.
    Stage::getInstance().addEventListener(MouseEvent::MOUSE_UP, this, &BagGoods::onRelease);
    bubbleEvent(SELECTED, myInfo);
}

void BagGoods::onHeld() {
    bubbleEvent(HELD);
    takeDragPicture();
    followMoves();
}

void BagGoods::onRelease(const MouseEvent& event) {
    // This is read before endPress, which ends the drag.
    const bool wasHeld = isHasCopy();
    // A long hold without movement drops nothing, but still selects the item again below.
    if (hasMoved()) {
        drop(event);
    }
    endPress();
    if (wasHeld) {
        bubbleEvent(SELECTED, myInfo);
    }
}

void BagGoods::drop(const MouseEvent& event) {
    const Ref<DisplayObject> target = event.targetAs<DisplayObject>();
    // The grid converts the point, because a cell carried over a page turn is no longer its child.
    // Subtracting 15.5 puts the column border midway in the gap between cells: the first cell ends
    // at 74, the second begins at 79, and 76.5 becomes 61, exactly one pitch.
    const Point point = BagCreate::getInstance().globalToLocal(event.stagePoint());
    OverPanelManage::getInstance().goodsMove(myInfo->id, target->name(), point.x - kFirstColumnX, point.y, {},
                                             target);
}

void BagGoods::endPress() {
    holdDelay_.cancel();
    endDrag();
}

void BagGoods::dispose() {
    // A pending hold delay would otherwise still call onHeld and start a drag on a disposed cell.
    endPress();
    myTip_->dispose();
    GoodsListManage::getInstance().removeEventListeners(this);
    ItemCell::dispose();
}

} // namespace korivan
