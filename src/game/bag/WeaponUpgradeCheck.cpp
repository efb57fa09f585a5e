/*
 * Reminds the player after a level-up that the worn weapon can be cultivated further. Each
 * level-up checks the weapon against the goods store and the role's values, and posts a
 * notification if it qualifies. At most one is kept in notify_ until it is clicked, and the click
 * opens the upgrade window.
 */
#include "game/bag/WeaponUpgradeCheck.hpp"

#include "game/bag/view/EquipUpgradeNotification.hpp"
#include "game/role/FigureManager.hpp"
#include "game/role/RoleManager.hpp"
#include "game/role/events.hpp"
#include "game/shell/tray/NotificationsManager.hpp"
#include "game/workshop/events.hpp"

namespace korivan {
namespace {

constexpr int kLastQuietLevel = 20;
constexpr int kLeastLevelsBehind = 2;

Ref<GoodsInfo> wornWeapon() {
    return FigureManager::getInstance().getFigureEquip(EquipmentVo::kWeapon);
}

} // namespace

void WeaponUpgradeCheck::init() {
    dispatcher.addEventListener(EventName::ROLE_UP_LEVEL, this, &WeaponUpgradeCheck::checkWeaponLevel);
}

void WeaponUpgradeCheck::checkWeaponLevel() {
    const Ref<GoodsInfo> weapon = wornWeapon();
    if (!weapon || !canBeCultivated(*weapon)) {
        return;
    }
    // A notification still waiting is pointed at the current weapon instead of adding a second
    // one.
    if (notify_) {
        notify_->goodId = weapon->id;
        return;
    }
    notify_ = make<EquipUpgradeNotification>(
        weapon->id, NotificationCallback(this, &WeaponUpgradeCheck::onNotifiactionClickHandler));
    NotificationsManager::getInstance().addItemNotify(notify_);
}

// Missing records count as no, and are tested before they are read. At role level 21 a weapon at
// 19 passes (21 - 19 = 2) and one at 20 does not; role level 20 is still too low. The lingli must
// exceed the need, so an equal amount fails.
bool WeaponUpgradeCheck::canBeCultivated(const GoodsInfo& weapon) const {
    const Ref<GoodsDynamic> detail = store.getDynamic(weapon.id);
    const Ref<GoodsBasic> basic = store.getBasicGood(weapon.typeId);
    const auto& role = RoleManager::getInstance();
    const int level = role.roleBaseInfo->lev();
    return detail && basic && level > kLastQuietLevel && level - detail->zb_xiulanLev >= kLeastLevelsBehind &&
           detail->zb_xiulanLev < basic->maxCultivationLevel() &&
           role.roleInfo->lingli() > detail->v1_needLingli;
}

void WeaponUpgradeCheck::onNotifiactionClickHandler() {
    // Cleared first, so that the next level-up can post a new notification.
    notify_ = nullptr;
    // The weapon is looked up again because it may have been changed or taken off since the notice
    // was posted; with none worn, nothing opens.
    if (const Ref<GoodsInfo> weapon = wornWeapon()) {
        dispatcher.dispatchEvent(EventName::SHOW_UI_EQUIPUPGRADE, weapon->id);
    }
}

} // namespace korivan
