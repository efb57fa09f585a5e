/*
 * Keeps the icons that EquipBagView builds for one page of weapons, and finds, greys or restores
 * them by id. The overrides for dropping and dragging do nothing, so the contents change through
 * `addItemIcon` and the base's clearing. Greying lives on the icons alone: after a refill the
 * owner has to lock them again.
 */
#include "game/workshop/view/EquipBagGridItem.hpp"

#include "game/items/GoodsInfo.hpp"
#include "ui/Reflection.hpp"
#include "ui/icons/icons.hpp"

#include <any>

namespace korivan {
namespace {

constexpr double kLockedAlpha = 0.5;
/// Between the cells of the background, and from its edge to the first.
constexpr int kGap = 5;
constexpr int kOffset = 9;

// Disabling matters as much as the fading: `EquipBagView::onPress` ignores an icon that isn't
// enabled.
void lockOrUnlock(IItemIcon& icon, bool locked) {
    icon.setAlpha(locked ? kLockedAlpha : 1);
    icon.setEnabled(!locked);
}

} // namespace

EquipBagGridItem::EquipBagGridItem()
    : MultipleIconSlot("EquipBagGrid", Reflection::createInstance("EquipBagGridBg"), kSide, kSide, kGap,
                       kGap) {
    setOffset(kOffset, kOffset);
}

int EquipBagGridItem::putIn(const Ref<IIcon>& /*icon*/) {
    return 0;
}

Ref<IIcon> EquipBagGridItem::pullOut(int /*index*/) {
    return nullptr;
}

void EquipBagGridItem::addItemIcon(const Ref<IItemIcon>& icon) {
    // The qualified call reaches the base's `putIn`; an unqualified one would land in the override
    // above and add nothing.
    MultipleIconSlot::putIn(icon);
}

Ref<IItemIcon> EquipBagGridItem::getIconbyId(int itemId) const {
    for (const Ref<IIcon>& each : items()) {
        const auto icon = each.as<IItemIcon>();
        if (icon && icon->itemId() == itemId) {
            return icon;
        }
    }
    return nullptr;
}

Ref<IItemIcon> EquipBagGridItem::getIconbyTypeId(int typeId) const {
    for (const Ref<IIcon>& each : items()) {
        const auto icon = each.as<IItemIcon>();
        // The pointer form of `any_cast` gives null for data of another type instead of throwing,
        // so such icons are passed over.
        const auto* const item = icon ? std::any_cast<Ref<GoodsInfo>>(&icon->data()) : nullptr;
        if (item && *item && (*item)->typeId == typeId) {
            return icon;
        }
    }
    return nullptr;
}

void EquipBagGridItem::lockIcon(int itemId) {
    for (const Ref<IIcon>& each : items()) {
        if (const auto icon = each.as<IItemIcon>(); icon && icon->itemId() == itemId) {
            lockOrUnlock(*icon, true);
        }
    }
}

void EquipBagGridItem::unlockIcon(int itemId) {
    for (const Ref<IIcon>& each : items()) {
        if (const auto icon = each.as<IItemIcon>(); icon && icon->itemId() == itemId) {
            lockOrUnlock(*icon, false);
        }
    }
}

} // namespace korivan
