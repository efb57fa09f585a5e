#include "harness/items.hpp"

#include "game/bag/view/BagCDShow.hpp"
#include "game/bag/view/ItemCell.hpp"
#include "game/items/GoodsListManage.hpp"
#include "game/role/RoleManager.hpp"
#include "harness/HeadlessClient.hpp"
#include "harness/Player.hpp"
#include "harness/ScriptedServer.hpp"
#include "standin/features/inventory.hpp"
#include "ui/icons/icons.hpp"

namespace korivan::test {
namespace {

/// Longer than the bag takes to open an item's menu.
constexpr int kMenuMs = 50;

// Works on its own copy, so the caller's items keep their 0. The place counts every item, also
// those with a cell of their own: cells {0, 7, 0} become {1, 7, 3}. Nothing looks for duplicates,
// and {2, 0} would put both items in cell 2.
std::vector<SampleItem> withCells(std::vector<SampleItem> items) {
    int place = 0;
    for (SampleItem& item : items) {
        ++place;
        item.cell = item.cell != 0 ? item.cell : place;
    }
    return items;
}

standin::ItemStack stackOf(const SampleItem& item) {
    return {.id = item.id,
            .typeId = item.typeId,
            .count = item.count,
            .cell = item.cell,
            .bind = item.bind,
            .strengthen = item.strengthen};
}

/// The topmost cell that shows the item or else, if there is none, the topmost icon.
Ref<DisplayObject> findSlot(const Screen& screen, int id) {
    Ref<DisplayObject> found;
    for (const Ref<IItemIcon>& icon : screen.findAll<IItemIcon>()) {
        found = icon->itemId() == id ? icon.as<DisplayObject>() : found;
    }
    // Runs after the icons so that a matching cell replaces an icon already found; without one,
    // the icon stays. Neither loop stops early, as the last match is the one wanted.
    for (const Ref<ItemCell>& cell : screen.findAll<ItemCell>()) {
        found = cell->myInfo->id == id ? cell.as<DisplayObject>() : found;
    }
    return found;
}

} // namespace

SCMDGoodsList SampleItem::entry() const {
    return standin::listEntryOf(stackOf(*this));
}

SCMD15000 SampleItem::detail() const {
    // The template is dereferenced, so the catalogue must be loaded and contain `typeId`.
    return standin::detailOf(*GoodsListManage::getInstance().getBasicGood(typeId), stackOf(*this));
}

SCMD15010 bagWith(const std::vector<SampleItem>& items, int bag, int cells) {
    const PlayerInfoVo& money = *RoleManager::getInstance().roleInfo;
    SCMD15010 reply{bag, cells, money.copper(), money.lockCopper(), money.silver(), money.glod()};
    for (const SampleItem& item : withCells(items)) {
        reply.h_goodsList.push_back(item.entry());
    }
    return reply;
}

SCMD15017 detailsOf(const std::vector<SampleItem>& items, int location) {
    SCMD15017 reply{.a_result = 1, .b_loc = location};
    for (const SampleItem& item : withCells(items)) {
        reply.c_dynamicGood.push_back(item.detail());
    }
    return reply;
}

// `count` is how many were used up, not how many remain: a stack of 5 with the default 1 goes on
// to show 4.
SCMD15050 used(const SampleItem& item, int count) {
    return {.a_result = 1, .b_id = item.id, .c_typeID = item.typeId, .d_num = count};
}

// Both replies number the same list by the same rule, so an item has the same cell in each.
void stockBag(ScriptedServer& server, const std::vector<SampleItem>& items, int cells) {
    server.push(15010, bagWith(items, BagId::kBackpack, cells));
    server.push(15017, detailsOf(items));
}

// An item without a cell takes its place in the list as the slot, so the first one goes to slot 1.
void wear(ScriptedServer& server, const std::vector<SampleItem>& items) {
    server.push(15017, detailsOf(items, BagId::kWorn));
}

// A slot that holds no sweep at all counts as not cooling down.
bool ItemSlot::isCoolingDown() const {
    const Ref<BagCDShow> sweep = find<BagCDShow>();
    return sweep && sweep->isSweeping();
}

bool Screen::hasItem(const SampleItem& item) const {
    return static_cast<bool>(findSlot(*this, item.id));
}

ItemSlot Screen::slotOf(const SampleItem& item) const {
    const Ref<DisplayObject> slot = findSlot(*this, item.id);
    if (!slot) {
        fail("the item " + std::to_string(item.id) + " is not shown");
    }
    return {*this, slot};
}

Player& Player::tapItem(const SampleItem& item) {
    tap(screen_.slotOf(item).object);
    // Lets the menu open, so that a chained `tapText` finds its entries.
    screen_.client().advance(kMenuMs);
    return *this;
}

Player& Player::dragItem(const SampleItem& item, const Aim& to) {
    constexpr int kHoldMs = 450;
    // Located before the press, while the screen is still as the caller saw it.
    const Point target = locate(to);
    press(screen_.slotOf(item).object);
    screen_.client().advance(kHoldMs);
    // Arrives one pixel off and then moves onto the exact point: for (200, 100), first (201, 101),
    // then (200, 100), where it lets go.
    return moveTo(target + Point(1, 1)).moveTo(target).release();
}

} // namespace korivan::test
