/*
 * Keeps health and mana within their limits and dispatches events on the record after changes.
 */
#include "game/role/LiveThingVo.hpp"

namespace korivan {

void LiveThingVo::setName(std::string value) {
    name_ = std::move(value);
    dispatchEvent(CHANGENAME);
}

void LiveThingVo::setLev(int value) {
    // Storing the first level here leaves `change` no difference to announce.
    if (lev_ == 0) {
        lev_ = value;
    }
    change(lev_, value, CHANGELEV);
}

void LiveThingVo::setHp(int value) {
    changeCapped(hp_, value, maxHp_, CHANGEHP);
}

void LiveThingVo::setMaxHp(int value) {
    // Lowering the limit from 100 to 50 with 80 health first announces health 50, then the limit.
    if (value != maxHp_ && hp_ > value) {
        setHp(value);
    }
    change(maxHp_, value, CHANGEMAXHP);
}

void LiveThingVo::setMp(int value) {
    changeCapped(mp_, value, maxMp_, CHANGEMP);
}

void LiveThingVo::setMaxMp(int value) {
    if (value != maxMp_ && mp_ > value) {
        setMp(value);
    }
    change(maxMp_, value, CHANGEMAXMP);
}

void LiveThingVo::changeCapped(int& field, int value, int limit, Event<> event) {
    if (field != value) {
        field = limit > 0 && value > limit ? limit : value;
        dispatchEvent(event);
    }
}

} // namespace korivan
