/*
 * A request is first checked against the scene and the role's escort state, then mounts at once
 * or, in a fight, through a delayed call. Level and current mount are looked at only when the
 * mounting itself runs, so a delayed call judges the role as it is by then.
 */
#include "game/quests/AutoMount.hpp"

#include "core/GameDispatcher.hpp"
#include "game/bag/fightHorseItem.hpp"
#include "game/items/GoodsInfo.hpp"
#include "game/map/SceneManager.hpp"
#include "game/mounts/HorseManager.hpp"
#include "game/mounts/events.hpp"
#include "game/role/PlayerBaseVo.hpp"
#include "game/role/ownRole.hpp"

namespace korivan {
namespace {

constexpr int kFightDelayMs = 5000;
constexpr int kFirstRidingLevel = 13;

// Both ends of the range belong to it: 1001 and 1045 are walked on foot, 1000 and 1046 are not.
bool isWalkedOnFoot(int sceneId) {
    return sceneId == 600 || (sceneId >= 1001 && sceneId <= 1045);
}

std::optional<MountLook> mountToRide() {
    if (const Ref<HorseDataVO>& horse = HorseManager::getInstance().fightHorseVO()) {
        return MountLook{horse->id, horse->typeId};
    }
    // Asked only when the manager has no fight horse, so that horse wins over the item.
    if (const Ref<GoodsInfo> item = getFightHorseGoodsInfo()) {
        return MountLook{item->id, item->typeId};
    }
    return std::nullopt;
}

} // namespace

void AutoMount::request(bool isInFight) {
    const SceneManager& scene = SceneManager::getInstance();
    const bool isEscorting = ownRole().isDart > 0;
    if (isWalkedOnFoot(baseSceneId(scene.currentId)) || scene.isXiuLian() || isEscorting) {
        return;
    }
    if (isInFight) {
        Loop& loop = Loop::getInstance();
        loop.cancel(pending_);
        pending_ = loop.delay(kFightDelayMs, {this, &AutoMount::mount});
    } else {
        mount();
    }
}

void AutoMount::mount() {
    pending_ = 0;
    const PlayerBaseVo& role = ownRole();
    // Level 13 itself passes. A role that already has a horse type is left as it is.
    if (role.lev() < kFirstRidingLevel || role.horseTypeId() > 0) {
        return;
    }
    if (const std::optional<MountLook> look = mountToRide()) {
        GameDispatcher::getInstance().dispatchEvent(EventName::HORSE_CHANGEBODY_OP, *look);
    }
}

} // namespace korivan
