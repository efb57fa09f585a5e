/*
 * Fills one slot with an item and, on request, raises an event that carries the item to be rated.
 * The held item, `curItem_`, is set in `onPutIn` when the slot reports an icon and given up in
 * `releaseItem` when the slot reports that it is empty. `putInItem` and `clearUp` therefore work
 * on the slot alone and leave `curItem_` to those two listeners. Taking and giving up an item are
 * each announced on the bus by item id, so that the bag can follow.
 */
#include "game/bag/view/JudgeGoodView.hpp"

#include "game/bag/events.hpp"
#include "game/bag/itemRules.hpp"
#include "game/items/GoodsListManage.hpp"
#include "game/shell/drop/OverPanelManage.hpp"
#include "game/workshop/placeEquipmentSlot.hpp"
#include "ui/icons/IconFactory.hpp"
#include "ui/icons/SingleIconSlot.hpp"
#include "ui/icons/icons.hpp"
#include "ui/place.hpp"
#include "ui/scrolling/CustomVScrollPane.hpp"
#include "ui/scrolling/ScrollPaneContent.hpp"
#include "ui/widgets/CustomButton.hpp"
#include "ui/widgets/CustomTextfield.hpp"

namespace korivan {
namespace {

/// The slot is the icon's own square, in the middle of the frame of the art.
constexpr Rect kSlot{133, 116, 35, 35};
constexpr Rect kExplanation{24, 272, 256, 88};
// Taken off the width of the text: it wraps at 256 - 20 = 236, clear of the pane's scroll bar.
constexpr double kScrollBarRoom = 20;
constexpr std::uint32_t kFeeColor = 0xFEDD00;

} // namespace

JudgeGoodView::JudgeGoodView() {
    setSize(300, 430);
    setImageTitle("title_JudgeEquip");
    placeSymbol(*this, "judgeEquipBg", 14, 28);
    addLabel(*this, "1,000", {.x = 166, .y = 219, .color = kFeeColor});

    goodSlot_ = placeEquipmentSlot(*this, kSlot.x, kSlot.y, "judgeEquipIcon");
    goodSlot_->graphics().fillRect({0, 0, kSlot.width, kSlot.height}, 0, 0);
    goodSlot_->addEventListener(IconContainerEvent::PUT_IN, this, &JudgeGoodView::onPutIn);
    goodSlot_->addEventListener(IconContainerEvent::PULL_OUT, this, &JudgeGoodView::releaseItem);
    // The slot goes on the drop list, not the whole dialog.
    OverPanelManage::getInstance().spriteArray.emplace_back(goodSlot_);

    placeSymbol(*this, "commonBg4", 14, 260, 272, 108);
    const auto pane = place<CustomVScrollPane>(*this, kExplanation.x, kExplanation.y, kExplanation.width,
                                               kExplanation.height);
    pane->setContent(make<ScrollPaneContent>());
    pane->content()->addRow(addLabel(
        *this,
        "请将要评分的装备拖入格子中，点击评分，就可以得到该武器在游戏中的排名了。排名将在排行榜武器排行和防具排行上显示。",
        {.width = kExplanation.width - kScrollBarRoom, .size = 14, .wrap = true, .leading = 4}));
    pane->update();

    addButton(*this, "评分", {.x = 50, .y = 380}, {this, &JudgeGoodView::rate});
    addButton(*this, "取消", {.x = 167, .y = 380}, {this, [this] { setIsPop(false); }});
}

// The slot is emptied first in either case, so a null item just clears the dialog.
void JudgeGoodView::putInItem(const Ref<GoodsInfo>& item) {
    clearUp();
    if (item) {
        const std::string tips =
            GoodsListManage::getInstance().getEquipProp(item->id, item->typeId, GoodsListManage::BACKPACK);
        // An item with icon 0 is drawn by its template id instead.
        goodSlot_->putIn(IconFactory::createItemIcon(item->icon != 0 ? item->icon : item->typeId, item->id,
                                                     item->name, "1", tips));
    }
}

// The event brings just an icon, so the item is looked up again by its id. One that the store
// lacks or that may not be rated is pulled out before `curItem_` is set or the bag is told.
void JudgeGoodView::onPutIn(const IconContainerEvent& event) {
    const Ref<GoodsInfo> item = GoodsListManage::getInstance().getGoods(event.icon.as<IItemIcon>()->itemId());
    if (!item || !mayBeRated(*item)) {
        goodSlot_->pullOut();
        return;
    }
    curItem_ = item;
    dispatcher.dispatchEvent(EventName::PACK_DISABLED_ITEM, item->id);
}

void JudgeGoodView::releaseItem() {
    // `curItem_` is null before the event goes out, so a second call, even from a listener,
    // announces nothing.
    if (const Ref<GoodsInfo> item = std::exchange(curItem_, nullptr)) {
        dispatcher.dispatchEvent(EventName::PACK_ENABLED_ITEM, item->id);
    }
}

void JudgeGoodView::clearUp() {
    goodSlot_->pullOut();
}

void JudgeGoodView::setIsPop(bool shown) {
    PopContainer::setIsPop(shown);
    // This runs on every hiding, the cancel button's included, so no item stays held behind a
    // closed dialog.
    if (!shown) {
        clearUp();
    }
}

void JudgeGoodView::rate() {
    if (curItem_) {
        dispatcher.dispatchEvent(JUDGEGOOD, curItem_);
    }
}

} // namespace korivan
