/*
 * Holds one bag item for a mail and keeps its bag cell in step with the slot. Putting an item in
 * raises PACK_DISABLED_ITEM, and taking it out or clearing the slot raises PACK_ENABLED_ITEM for
 * the id remembered in itemId_.
 */
#include "game/mail/view/MailItem.hpp"

#include "core/GameDispatcher.hpp"
#include "display/InteractiveObject.hpp"
#include "game/bag/events.hpp"
#include "game/shell/drop/OverPanelManage.hpp"
#include "ui/icons/icons.hpp"
#include "ui/place.hpp"

namespace korivan {
namespace {

constexpr double kIconInset = 2.5;

} // namespace

MailItem::MailItem(std::string name) : SingleIconSlot(std::move(name)) {
    // A drop lands on the slot itself, not on its picture.
    if (const auto cell = placeSymbol<InteractiveObject>(*this, "grideBg", 0, 0, kSize, kSize)) {
        cell->setMouseEnabled(false);
    }
    // The shared list gets a weak reference, so it does not keep the slot alive.
    OverPanelManage::getInstance().spriteArray.push_back(Weak<DisplayObject>(this));
}

int MailItem::putIn(const Ref<IIcon>& icon) {
    const auto item = icon.as<IItemIcon>();
    if (!item) {
        return -1;
    }
    // The former item leaves first, because pullOut frees the cell named by itemId_, which is
    // overwritten just below.
    if (!items().empty()) {
        pullOut(0);
    }
    itemId_ = item->itemId();
    GameDispatcher::getInstance().dispatchEvent(EventName::PACK_DISABLED_ITEM, itemId_);
    item->move(kIconInset, kIconInset);
    return SingleIconSlot::putIn(item);
}

Ref<IIcon> MailItem::pullOut(int index) {
    Ref<IIcon> icon = SingleIconSlot::pullOut(index);
    freeCell();
    return icon;
}

void MailItem::clear() {
    SingleIconSlot::clear();
    freeCell();
}

// The id is reset as it is read, so a second call with no new item in between reports 0 and not
// the same item again.
void MailItem::freeCell() {
    GameDispatcher::getInstance().dispatchEvent(EventName::PACK_ENABLED_ITEM, std::exchange(itemId_, 0));
}

} // namespace korivan
