/// Puts a notice on the tray when the worn weapon can be cultivated further.
#pragma once

#include "game/bag/BagJob.hpp"

namespace korivan {

class EquipUpgradeNotification;

class WeaponUpgradeCheck : public BagJob {
public:
    /// A weapon is not announced again while its notice waits.
    void checkWeaponLevel();

protected:
    void init() override;

private:
    bool canBeCultivated(const GoodsInfo& weapon) const;
    void onNotifiactionClickHandler();

    Ref<EquipUpgradeNotification> notify_;
};

} // namespace korivan
