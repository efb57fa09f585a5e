/*
 * Runs the trade window of an NPC shop: goods wait in one area to be bought, bag items in another
 * to be sold, each with a running total. A tap on a cell raises a bus event, and the public putIn
 * and update methods are the way back in for whoever handles it. The buy and sell buttons ask
 * first, then raise an event with the cells of their area and the shop's ids from updateShopData.
 * Neither step empties the areas; updatePlayerItems and clear() do that.
 */
#include "game/shops/view/ShopView.hpp"

#include "base/geometry.hpp"
#include "base/number.hpp"
#include "core/GameDispatcher.hpp"
#include "game/guide/NoviceGuideModel.hpp"
#include "game/guide/TaskArrowStatic.hpp"
#include "game/items/GoodsListManage.hpp"
#include "game/shops/ShopController.hpp"
#include "game/shops/events.hpp"
#include "game/shops/view/Copper.hpp"
#include "game/shops/view/ShopItems.hpp"
#include "ui/icons/IconFactory.hpp"
#include "ui/place.hpp"
#include "ui/scrolling/CustomVScrollPane.hpp"
#include "ui/scrolling/ScrollPaneContent.hpp"
#include "ui/widgets/CustomButton.hpp"
#include "ui/windows/Alert.hpp"
#include "ui/windows/PopManage.hpp"

#include <algorithm>
#include <limits>

namespace korivan {
namespace {

constexpr int kVisibleRows = 6;
constexpr int kColumns = 5;
constexpr int kShopQuest = 20337;
constexpr double kPaneWidth = 370;
constexpr double kPaneHeight = 178;
// The rows of goods to buy and of items to sell stand inside the gold borders of their panels.
constexpr Rect kBuyPanel{10, 264, 390, 156};
constexpr Rect kSalePanel{406, 264, 384, 156};
constexpr double kRowInset = 6;
constexpr double kRowTop = 300;

/// The icon's data is the bag item's id.
int bagIdOf(const IIcon& icon) {
    const int* const id = icon.dataAs<int>();
    return id != nullptr ? *id : 0;
}

bool isSpecial(int id) {
    // The list holds ids as text, so the number is converted before the search.
    return std::ranges::find(ShopController::pillItems, number::toText(id)) !=
           ShopController::pillItems.end();
}

/// The cell of the area that a special item merges into, if any: the first of the same item whose count is
/// not yet a full set.
Ref<IItemIcon> openSetOf(const MultipleIconSlot& area, int id) {
    for (const Ref<IIcon>& held : area.items()) {
        const auto item = held.as<IItemIcon>();
        if (item && item->itemId() == id && item->number() != ShopView::kFullSet) {
            return item;
        }
    }
    return {};
}

/// A total never goes below 0. Each change is at most an int times an int, so the sum has room.
std::int64_t changedTotal(std::int64_t total, std::int64_t change) {
    // Half the range leaves room for one more change: the largest total, 2^62 - 1, plus the
    // largest product of two ints, 2^62, is 2^63 - 1, which still fits.
    constexpr std::int64_t kMost = std::numeric_limits<std::int64_t>::max() / 2;
    return std::clamp<std::int64_t>(total + change, 0, kMost);
}

/// The money field shows at most the largest unsigned amount.
unsigned shownAmount(std::int64_t total) {
    // Only the display is capped. A total of 5,000,000,000 shows as 4,294,967,295, yet the full
    // amount is kept, so later subtractions start from the right number.
    return static_cast<unsigned>(std::min<std::int64_t>(total, std::numeric_limits<unsigned>::max()));
}

} // namespace

PlayerItemsSwap::PlayerItemsSwap(int rows)
    : MultipleIconSlot("playerItems", {}, rows, kColumns, 8, 40, false) {
    setOffset(3, 3);
    setDraggable(false);
    for (int row = 0; row < rows; ++row) {
        for (int column = 0; column < kColumns; ++column) {
            placeSymbol(*this, "SellableItemsBg1", column * 75, row * 43);
        }
    }
}

int PlayerItemsSwap::putIn(const Ref<IIcon>& icon) {
    const int index = MultipleIconSlot::putIn(icon);
    icon->addEventListener(MouseEvent::CLICK, this, [this](const MouseEvent& event) {
        if (auto* const held = event.currentTargetAs<IIcon>()) {
            // The index is looked up at the time of the tap, because it shifts when cells leave
            // the grid. It is the kind of index putInToForSaleSwap expects.
            bus().dispatchEvent(EventName::SHOP_PLAYER_ITEM_CLICK, indexOf(Ref<IIcon>(held)));
        }
    });
    return index;
}

WaitToBuySwap::WaitToBuySwap() : MultipleIconSlot("waitToBuy", {}, 1, ShopView::kAreaCells, 2, 40, false) {
    setOffset(6, 6);
    setDraggable(false);
    placeSymbol(*this, "WaitToBuySwapBg");
}

int WaitToBuySwap::putIn(const Ref<IIcon>& icon) {
    const int index = MultipleIconSlot::putIn(icon);
    icon->addEventListener(MouseEvent::CLICK, this, [this](const MouseEvent& event) {
        if (auto* const held = event.currentTargetAs<IIcon>()) {
            // This reference keeps the cell alive after the area lets go of it, so it can still
            // travel with the event.
            const Ref<IIcon> cell(held);
            pullOut(indexOf(cell));
            bus().dispatchEvent(EventName::SHOP_PULLOUT_WAIT_TO_BUY, cell);
        }
    });
    return index;
}

ForSaleSwap::ForSaleSwap() : MultipleIconSlot("forSale", {}, 1, ShopView::kAreaCells, 2, 40, false) {
    setOffset(6, 6);
    setDraggable(false);
    placeSymbol(*this, "ForSaleSwapBg");
}

int ForSaleSwap::putIn(const Ref<IIcon>& icon) {
    const int index = MultipleIconSlot::putIn(icon);
    icon->addEventListener(MouseEvent::CLICK, this, [this](const MouseEvent& event) {
        if (auto* const held = event.currentTargetAs<IIcon>()) {
            // The item leaves the area before the event is raised, so a handler that counts the
            // area no longer finds it there.
            const Ref<IIcon> item = liftOut(indexOf(Ref<IIcon>(held)));
            bus().dispatchEvent(EventName::SHOP_PULLOUT_FOR_SALE, item);
        }
    });
    return index;
}

ShopView::ShopView() {
    setName("shopWindow");
    setSize(800, 430);
    setImageTitle("NpcShopTitle");
    placeSymbol(*this, "commonBg4", 10, 34, 390, 224);
    placeSymbol(*this, "commonBg4", 406, 34, 384, 224);
    placeSymbol(*this, "commonBg4", kBuyPanel.x, kBuyPanel.y, kBuyPanel.width, kBuyPanel.height)
        ->setName("buyPanel");
    placeSymbol(*this, "commonBg4", kSalePanel.x, kSalePanel.y, kSalePanel.width, kSalePanel.height)
        ->setName("salePanel");

    grid_ = place<ShopItems>(*this, 26, 48);
    grid_->setName("goods");
    pager_ = place<PagingComponent>(*this, 0, 226, grid_, 6);
    pager_->centerOn(205);

    pane_ = place<CustomVScrollPane>(*this, 414, 40, kPaneWidth, kPaneHeight, 1);
    // The pane needs its content before replacePlayerItems runs, which adds the bag grid to that
    // content as a row.
    pane_->setContent(make<ScrollPaneContent>());
    pane_->addedStageWheelEventListener();
    replacePlayerItems(kVisibleRows);
    copper_ = place<Copper>(*this, 420, 228, "铜    币", 50, 100, 0xFFFF00, false);
    lockCopper_ = place<Copper>(*this, 606, 228, "绑定铜", 50, 100, 0xFFFF00, false);
    copper_->setName("copper");
    lockCopper_->setName("lockCopper");

    placeSymbol(*this, "WaitToBuy", 20, 270);
    waitToBuy_ = place<WaitToBuySwap>(*this, kBuyPanel.x + kRowInset, kRowTop);
    buyTotal_ = place<Copper>(*this, 20, 386, "购买总价:", 70, 110, 0xFFFF00, false);
    buyTotal_->setName("buyTotal");
    addButton(*this, "购买", {.x = 300, .y = 380, .width = 86, .height = 32, .name = "buy"},
              {this, [this](const MouseEvent&) { askToBuy(); }});

    placeSymbol(*this, "ForSale", 416, 270);
    forSale_ = place<ForSaleSwap>(*this, kSalePanel.x + kRowInset, kRowTop);
    saleTotal_ = place<Copper>(*this, 416, 386, "出售总价:", 70, 110, 0xFFFF00, false);
    saleTotal_->setName("saleTotal");
    addButton(*this, "出售", {.x = 692, .y = 380, .width = 86, .height = 32, .name = "sell"},
              {this, [this](const MouseEvent&) { askToSell(); }});
}

ShopView::~ShopView() = default;

void ShopView::setIsPop(bool shown) {
    if (shown && !isPop()) {
        // Other windows are closed before this one opens; afterwards it would be among the open
        // ones itself. A call that closes the window, or finds it already open, skips all this and
        // goes straight to the base class.
        PopManage::getInstance().removeAllContainer();
        PopContainer::setIsPop(true);
        if (shownBefore_) {
            setCenter();
        } else {
            move(0, 0);
        }
        shownBefore_ = true;
        return;
    }
    PopContainer::setIsPop(shown);
}

void ShopView::updateShopItems(const std::vector<Ref<GoodsBasic>>& goods) {
    pager_->setGoods(goods);
}

void ShopView::replacePlayerItems(int rows) {
    // A grid's row count is fixed when it is made, so another count needs a new grid. There is no
    // old one on the first call, from the constructor.
    if (playerItems_) {
        pane_->content()->removeChild(playerItems_);
        playerItems_->dispose();
    }
    playerItems_ = make<PlayerItemsSwap>(rows);
    pane_->content()->addRow(playerItems_);
}

void ShopView::updatePlayerItems(const std::vector<Ref<GoodsInfo>>& items) {
    // The new list is laid out in full in the bag grid, so items left in the sale area would stand
    // in both places. The sale total goes back to 0 with them; the goods waiting to be bought
    // stay.
    forSale_->clear();
    saleAmount_ = 0;
    saleTotal_->update(0);
    const int count = static_cast<int>(items.size());
    // Up to 30 items keep the six visible rows; 31 items need (31 + 4) / 5 = 7.
    replacePlayerItems(count <= kVisibleRows * kColumns ? kVisibleRows : (count + kColumns - 1) / kColumns);
    const GoodsListManage& store = GoodsListManage::getInstance();
    for (const Ref<GoodsInfo>& item : items) {
        const Ref<GoodsBasic> basic = store.getBasicGood(item->typeId);
        // An item whose type has no basic record is left out, though it was counted for the rows.
        if (!basic) {
            continue;
        }
        // The bag item's own id goes in last, as the icon's data, where bagIdOf finds it again;
        // itemId() is the type, which several bag items can share.
        const Ref<IItemIcon> icon = IconFactory::createItemIcon(
            item->typeId, item->id, basic->goods_name, number::toText(item->number),
            store.getEquipProp(item->id, item->typeId, "shop"), item->id);
        // Only items with isBindable 0 bring their listed sell price; others count as 1 each.
        icon->setMoney(item->isBindable == 0 ? basic->sell_price : 1);
        icon->addEventListener(MouseEvent::ROLL_OVER, this, &ShopView::onPlayerItemOver);
        playerItems_->putIn(icon);
    }
    pane_->update();
}

void ShopView::onPlayerItemOver(const MouseEvent& event) {
    auto* const icon = event.currentTargetAs<IItemIcon>();
    // Tips are worked on only when the pointer reaches an icon, and only if the store has no
    // dynamic entry for that bag item yet.
    if (icon != nullptr && !GoodsListManage::getInstance().getDynamic(bagIdOf(*icon))) {
        ShopController::getInstance().modifyTips(Ref<IItemIcon>(icon));
    }
}

void ShopView::updateCopper(int copper, int lockCopper) {
    // Negative amounts become 0 before the cast, which would turn -1 into 4,294,967,295.
    copper_->update(static_cast<unsigned>(std::max(copper, 0)));
    lockCopper_->update(static_cast<unsigned>(std::max(lockCopper, 0)));
}

void ShopView::updateShopData(int npcId, int subtype, bool isBind) {
    npcId_ = npcId;
    subtype_ = subtype;
    isBind_ = isBind;
}

void ShopView::updateWaitToBuyTotal(std::int64_t change) {
    // The change may be negative, for goods taken out again; with 50 in the total, a change of -80
    // leaves 0.
    buyAmount_ = changedTotal(buyAmount_, change);
    buyTotal_->update(shownAmount(buyAmount_));
}

void ShopView::updateForSaleTotal(std::int64_t change) {
    saleAmount_ = changedTotal(saleAmount_, change);
    saleTotal_->update(shownAmount(saleAmount_));
}

void ShopView::putInToWaitToBuySwap(const Ref<IItemIcon>& icon) {
    if (!icon) {
        return;
    }
    const bool special = isSpecial(icon->itemId());
    const Ref<IItemIcon> set = special ? openSetOf(*waitToBuy_, icon->itemId()) : Ref<IItemIcon>{};
    // A full area still accepts an item that merges into an open set, since that takes no new
    // cell. Otherwise the call ends here and no event is raised.
    if (waitToBuy_->isFull() && !set) {
        return;
    }
    // Raised before the merge, while the icon still carries just its own count; after a merge it
    // is disposed.
    bus().dispatchEvent(EventName::SHOP_PUTIN_WAIT_TO_BUY, icon);
    if (set) {
        // The sum is made in 64 bits and capped, so two large counts cannot overflow an int.
        set->setNumber(static_cast<int>(std::min<std::int64_t>(std::int64_t{set->number()} + icon->number(),
                                                               std::numeric_limits<int>::max())));
        icon->dispose();
    } else {
        waitToBuy_->putIn(icon);
    }
    // During the novice guide, the arrow moves on to its second place once something is waiting to
    // be bought.
    if (NoviceGuideModel::getInstance().shopBuyGoodsSprite) {
        addGuider(2);
    }
}

void ShopView::putInToForSaleSwap(int index) {
    // The index comes from outside, so it is checked against the present grid. A full sale area
    // leaves the item in the bag, with no event.
    if (forSale_->size() >= kAreaCells || index < 0 || index >= playerItems_->size()) {
        return;
    }
    // The item is lifted out before it goes into the sale area, so it never stands in both, and
    // the event follows once the move is done.
    const Ref<IIcon> item = playerItems_->liftOut(index);
    forSale_->putIn(item);
    bus().dispatchEvent(EventName::SHOP_PUTIN_FOR_SALE, item);
}

void ShopView::putBackToPlayerItemsSwap(const Ref<IItemIcon>& icon) {
    if (!playerItems_->isFull()) {
        playerItems_->putIn(icon);
    }
}

void ShopView::clear() {
    npcId_ = subtype_ = 0;
    copper_->update(0);
    lockCopper_->update(0);
    buyAmount_ = saleAmount_ = 0;
    buyTotal_->update(0);
    saleTotal_->update(0);
    forSale_->clear();
    waitToBuy_->clear();
    playerItems_->clear();
    // The pager goes back to page 1 but keeps the goods of its last setGoods.
    pager_->jump(1);
}

void ShopView::askToBuy() {
    if (waitToBuy_->size() == 0) {
        return;
    }
    // In the novice guide the purchase is raised at once, without the question.
    if (NoviceGuideModel::getInstance().shopBuyGoodsSprite) {
        raiseBuy();
        return;
    }
    Alert::show("您是否确定要购买这些物品", "", Alert::kQuestion, {this, &ShopView::raiseBuy});
}

void ShopView::raiseBuy() {
    // The event takes its own list of the cells, so a handler may clear the area while still
    // working through them.
    std::vector<Ref<DisplayObject>> items(waitToBuy_->items().begin(), waitToBuy_->items().end());
    bus().dispatchEvent(EventName::SHOP_BUY,
                        {.type = npcId_, .subtype = subtype_, .items = items, .isBind = isBind_});
}

void ShopView::askToSell() {
    if (forSale_->size() == 0) {
        return;
    }
    Alert::show("您是否确定要出售这些物品", "", Alert::kQuestion, {this, &ShopView::raiseSale});
}

void ShopView::raiseSale() {
    std::vector<Ref<DisplayObject>> items(forSale_->items().begin(), forSale_->items().end());
    // Unlike a purchase, a sale passes no isBind value.
    bus().dispatchEvent(EventName::SHOP_SALE, {.type = npcId_, .subtype = subtype_, .items = items});
}

void ShopView::addGuider(int place) {
    const auto& steps = NoviceGuideModel::getInstance().noviceXmlDic;
    if (!steps) {
        return;
    }
    const auto quest = steps->find(kShopQuest);
    // The size check covers the reads of entries 2 and 3 below. Without guide data, or without
    // this quest in it, no arrow is shown.
    if (quest == steps->end() || quest->second.size() < 5) {
        return;
    }
    TaskArrowStatic& arrow = TaskArrowStatic::getInstance();
    // Entries count from 0, so place 1 wants step 3 in the third entry and place 2 wants step 4 in
    // the fourth. If the step there differs, the arrow stays as it is.
    if (place == 1 && quest->second[2].step == 3) {
        arrow.addArrowGuider(90, -10, TaskArrowStatic::kPointsRight, Ref<ShopView>(this));
    } else if (place == 2 && quest->second[3].step == 4) {
        arrow.addArrowGuider(500, 425, TaskArrowStatic::kPointsLeft, Ref<ShopView>(this));
    }
}

void ShopView::removeGuider() {
    // The arrow is one shared instance, so this call does not depend on which place addGuider gave
    // it.
    TaskArrowStatic::getInstance().removeArrow();
}

} // namespace korivan
