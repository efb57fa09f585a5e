/*
 * Stores the own player's numbers and keeps the previous experience, spirit and cultivation, so
 * that listeners can work out a gain. An unchanged value is dropped by `change` but announced by
 * `store`.
 */
#include "game/role/PlayerInfoVo.hpp"

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace korivan {

void PlayerInfoVo::setExp(int value) {
    // An equal value must not get through, or `curExp` would lose the earlier amount.
    if (exp_ != value) {
        curExp = exp_;
        store(exp_, value, CHANGEEXP);
    }
}

void PlayerInfoVo::setExpLim(int value) {
    if (expLim_ != value) {
        dispatchEvent(CHANGEEXPLIM, {.preExpLim = expLim_});
        expLim_ = value;
    }
}

void PlayerInfoVo::setLingli(double value) {
    if (lingli_ == value) {
        return;
    }
    // Without an earlier value the new one is recorded, so that the first change reports no gain.
    const bool hasEarlierValue = !std::isnan(curLingli) && curLingli != 0;
    curLingli = hasEarlierValue ? lingli_ : value;
    lingli_ = value;
    dispatchEvent(CHANGE_LINGLI);
}

void PlayerInfoVo::setXiuwei(int value) {
    if (xiuwei_ != value) {
        curXiuWei = curXiuWei != 0 ? xiuwei_ : value;
        store(xiuwei_, value, CHANGE_XIUWEI);
    }
}

int PlayerInfoVo::allcopper() const {
    // Adding in 64 bits keeps two large amounts from overflowing before the cap applies.
    const std::int64_t sum = std::int64_t{copper_} + lockCopper_;
    return static_cast<int>(std::min<std::int64_t>(sum, std::numeric_limits<int>::max()));
}

void PlayerInfoVo::setVipVo(VipVo value) {
    vipVo_ = value;
    dispatchEvent(CHANGE_VIPLEV);
}

void PlayerInfoVo::store(int& field, int value, Event<> event) {
    field = value;
    dispatchEvent(event);
}

void PlayerInfoVo::change(int& field, int value, Event<> event) {
    if (field != value) {
        store(field, value, event);
    }
}

} // namespace korivan
