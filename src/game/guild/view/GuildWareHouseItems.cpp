/*
 * Turns drops, drags and double presses on the grid into requests, while the icons stay where they
 * are until the answer is applied. A dropped icon waits in a map under its item id until
 * addFromPrepareList places it. An icon being taken out stays in its cell, dimmed, until
 * removeFromPrepareList drops it or unlockIcon frees it. The overridden putIn and pullOut only
 * ask, so code that really moves an icon names the MultipleIconSlot version.
 */
#include "game/guild/view/GuildWareHouseItems.hpp"

#include "base/number.hpp"
#include "core/GameDispatcher.hpp"
#include "game/guild/GuildWareHouseController.hpp"
#include "game/guild/events.hpp"
#include "game/guild/records.hpp"
#include "game/items/GoodsInfo.hpp"
#include "game/items/GoodsListManage.hpp"
#include "game/shell/drop/OverPaneName.hpp"
#include "game/shell/drop/OverPanelManage.hpp"
#include "ui/icons/IconFactory.hpp"
#include "ui/icons/icons.hpp"
#include "ui/messages/toastResult.hpp"

#include <algorithm>

namespace korivan {
namespace {

constexpr double kPendingAlpha = 0.5;
/// Icons of 35 on cells of 40.
constexpr int kCellGap = 5;
constexpr int kCellInset = 2;
constexpr int kCellPitch = 40;

} // namespace

GuildWareHouseItems::GuildWareHouseItems()
    : MultipleIconSlot(OverPaneName::kGuildWarehouseGrids, {}, kRows, kColumns, kCellGap, kCellGap, false) {
    setOffset(kCellInset, kCellInset);
    // The empty cells take the drop themselves, as the icons' parent does.
    graphics().beginFill(0, 0).drawRect(0, 0, kColumns * kCellPitch, kRows * kCellPitch).endFill();
    OverPanelManage::getInstance().spriteArray.emplace_back(this);
}

// An icon made by makeIcon has no text for a count of 1, and the floor of 1 covers it; a text of
// 12 gives 12.
int GuildWareHouseItems::countOf(const IItemIcon& icon) {
    return std::max(number::parseInt(icon.text()), 1);
}

Ref<IItemIcon> GuildWareHouseItems::makeIcon(const SCMDItemData& record) {
    const int count = record.c_number;
    return IconFactory::createItemIcon(record.b_typeId, record.a_itemId, std::to_string(record.a_itemId),
                                       count > 1 ? std::to_string(count) : "", kLoadingTips, record);
}

int GuildWareHouseItems::putIn(const Ref<IIcon>& dropped) {
    const auto icon = dropped.as<IItemIcon>();
    if (!icon) {
        return kNoIcon;
    }
    const Ref<GoodsInfo> item = GoodsListManage::getInstance().getGoods(icon->itemId());
    if (!item) {
        return kRefused;
    }
    if (item->isBindable != 0) {
        toast("绑定的物品无法放入仓库");
        return kRefused;
    }
    // With no free cell the request still goes out, but the icon is not kept waiting, so
    // addFromPrepareList will find nothing to place for it.
    if (isFull()) {
        bus().dispatchEvent(EventName::GUILD_WAREHOUSE_PUTIN, icon);
        return kRefused;
    }
    // The tips are attached here because addFromPrepareList places the icon without adding them.
    // Waiting icons are keyed by item id, so a second drop of the same item replaces the first.
    giveTips(icon);
    bus().dispatchEvent(EventName::GUILD_WAREHOUSE_PUTIN, icon);
    prepareToAdd_[icon->itemId()] = icon;
    return kWaiting;
}

void GuildWareHouseItems::addItemIcon(const Ref<IItemIcon>& icon) {
    if (isFull()) {
        return;
    }
    MultipleIconSlot::putIn(icon);
    giveTips(icon);
}

void GuildWareHouseItems::giveTips(const Ref<IIcon>& icon) {
    icon->addEventListener(MouseEvent::ROLL_OVER, this, [](const MouseEvent& over) {
        if (auto* const item = over.currentTargetAs<IItemIcon>()) {
            GuildWareHouseController::getInstance().loadTips(Ref<IItemIcon>(item));
        }
    });
}

void GuildWareHouseItems::addFromPrepareList(int itemId) {
    const auto waiting = prepareToAdd_.find(itemId);
    if (waiting == prepareToAdd_.end()) {
        return;
    }
    // The icon is copied out before the erase destroys the map's own reference. The entry goes
    // even when the grid is full, so one drop places at most one icon.
    const Ref<IItemIcon> icon = waiting->second;
    prepareToAdd_.erase(waiting);
    if (!isFull()) {
        MultipleIconSlot::putIn(icon);
    }
}

void GuildWareHouseItems::removeFromPrepareList(int itemId) {
    prepareToRemove_.erase(itemId);
    // The loop runs over a copy because pulling an icon out changes the list behind items().
    for (const Ref<IIcon>& icon : std::vector(items())) {
        if (const auto item = icon.as<IItemIcon>(); item && item->itemId() == itemId) {
            icon->removeEventListeners(this);
            MultipleIconSlot::pullOut(indexOf(icon));
        }
    }
}

void GuildWareHouseItems::unlockIcon(int itemId) {
    for (const Ref<IIcon>& icon : items()) {
        if (const auto item = icon.as<IItemIcon>(); item && item->itemId() == itemId) {
            item->setAlpha(1);
            item->setMouseEnabled(true);
        }
    }
}

Ref<IIcon> GuildWareHouseItems::pullOut(int index) {
    if (index < 0 || index >= size()) {
        return {};
    }
    if (const auto icon = items()[index].as<IItemIcon>()) {
        askToTakeOut(icon);
    }
    // The result is empty in every case, since the icon keeps its cell while the request is
    // pending.
    return {};
}

void GuildWareHouseItems::askToTakeOut(const Ref<IItemIcon>& icon) {
    icon->setAlpha(kPendingAlpha);
    // With the mouse off, a pending icon cannot be pressed or dragged into a second request.
    icon->setMouseEnabled(false);
    prepareToRemove_[icon->itemId()] = true;
    bus().dispatchEvent(EventName::GUILD_WAREHOUSE_PULLOUT, icon->itemId());
}

void GuildWareHouseItems::clear() {
    // Resetting the presses keeps one press before the clear and one after it from counting as a
    // double.
    presses_.reset();
    for (const Ref<IIcon>& icon : items()) {
        icon->removeEventListeners(this);
    }
    MultipleIconSlot::clear();
}

void GuildWareHouseItems::onIconPress(const MouseEvent& event) {
    const DoublePress::Press press = presses_.press();
    if (press == DoublePress::Press::kFirst) {
        MultipleIconSlot::onIconPress(event);
        return;
    }
    if (const Ref<IItemIcon> icon = event.currentTargetAs<IItemIcon>();
        press == DoublePress::Press::kDouble && icon) {
        askToTakeOut(icon);
    }
}

} // namespace korivan
