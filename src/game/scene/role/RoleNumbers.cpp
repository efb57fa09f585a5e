/*
 * Compares the role's numbers with the snapshot in the scene model's `curproperty` and shows what
 * changed over the role. One handler serves all the property events: it takes a new snapshot, then
 * schedules one effect for each shown number that differs. `takeBaseline` must have run before the
 * first change, or the differences count from whatever the model held. Max MP and the `att` values
 * are in the snapshot but raise no number.
 */
#include "game/scene/role/RoleNumbers.hpp"

#include "base/number.hpp"
#include "core/CustomSoundManager.hpp"
#include "game/actors/Effect.hpp"
#include "game/actors/Player.hpp"
#include "game/map/SceneManager.hpp"
#include "game/role/RoleManager.hpp"
#include "game/scene/world/SceneDelays.hpp"

#include <array>

namespace korivan {
namespace {

// The member pointer lets one lambda read the same field from the old and the new snapshot.
struct ShownNumber {
    int ShownRoleNumbers::* field;
    int propertyCode;
};

constexpr ShownNumber kMaxHp{&ShownRoleNumbers::maxHp, 13};
constexpr std::array<ShownNumber, 6> kFightNumbers{{{&ShownRoleNumbers::maxAttack, 11},
                                                    {&ShownRoleNumbers::minAttack, 12},
                                                    {&ShownRoleNumbers::avoid, 15},
                                                    {&ShownRoleNumbers::duobi, 16},
                                                    {&ShownRoleNumbers::mingzhong, 17},
                                                    {&ShownRoleNumbers::baoji, 18}}};

} // namespace

void RoleNumbers::init() {
    PlayerBaseVo& record = ownRecord();
    record.addEventListener(LiveThingVo::CHANGEMAXHP, this, &RoleNumbers::onPropertyChange);
    record.addEventListener(LiveThingVo::CHANGEMAXMP, this, &RoleNumbers::onPropertyChange);
    RoleManager::getInstance().roleInfo->addEventListener(PlayerInfoVo::PROPERTY_UPDATE, this,
                                                          &RoleNumbers::onPropertyChange);
    record.addEventListener(LiveThingVo::CHANGELEV, this, [this] {
        // A level that changes while no role is on the scene makes no sound.
        if (role()) {
            CustomSoundManager::getInstance().play(CustomSoundName::LEVEL_UP);
        }
    });
}

void RoleNumbers::takeBaseline() {
    const PlayerInfoVo& info = *RoleManager::getInstance().roleInfo;
    model().curproperty = {.maxHp = ownRecord().maxHp(),
                           .maxMp = ownRecord().maxMp(),
                           .maxAttack = info.maxAttack(),
                           .minAttack = info.minAttack(),
                           .avoid = info.avoid(),
                           .duobi = info.duobi(),
                           .mingzhong = info.mingzhong(),
                           .baoji = info.baoji(),
                           .attWind = info.attWind(),
                           .attFire = info.attFire(),
                           .attWater = info.attWater(),
                           .attLighting = info.attLighting(),
                           .attLand = info.attLand()};
}

void RoleNumbers::onPropertyChange() {
    // The snapshot stays as it was here, so changes made without a role count at the next event
    // unless `takeBaseline` runs first.
    if (!role()) {
        return;
    }
    // Has to be a copy taken first, since `takeBaseline` overwrites the model's snapshot.
    const ShownRoleNumbers before = model().curproperty;
    takeBaseline();
    const auto changeOf = [&before](const ShownNumber& shown) {
        // Subtracts as double, so that two far-apart ints cannot overflow. From 1000 to 1200 gives
        // 200, from 1200 to 1000 gives -200.
        return number::toInt(static_cast<double>(model().curproperty.*shown.field) - before.*shown.field);
    };
    burst_.touch();
    if (const int change = changeOf(kMaxHp); change != 0) {
        showAfter(burst_.currentDelay(), change, kMaxHp.propertyCode);
    }
    for (const ShownNumber& shown : kFightNumbers) {
        // Unchanged numbers ask for no delay, so they leave no gap in the sequence.
        if (const int change = changeOf(shown); change != 0) {
            showAfter(burst_.nextDelay(), change, shown.propertyCode);
        }
    }
}

void RoleNumbers::showAfter(double delay, int difference, int propertyCode) {
    parts().delays->after(delay, {this, [this, difference, propertyCode] {
                                      // Looked up again when the delay ends, because the role may
                                      // be gone by then.
                                      if (const Ref<Player> own = role()) {
                                          make<Effect>()->showPropertyEffect(
                                              difference, 0, -own->getBodyHeight() / 2.0, own, propertyCode);
                                      }
                                  }});
}

} // namespace korivan
