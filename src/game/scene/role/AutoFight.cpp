/*
 * Decides once per timer tick, and on other calls of autoFightMonster, what the role does next in
 * auto-fight. Potions come first; then, if the role is free, it goes on with its kept target, else
 * takes the nearest fitting monster, else heads for a portal or the hunting ground. The target is
 * kept in SceneTargets and the settings in HangManager, so each pass works with their present
 * values.
 */
#include "game/scene/role/AutoFight.hpp"

#include "base/number.hpp"
#include "core/GameDispatcher.hpp"
#include "core/TimerManager.hpp"
#include "game/actors/Exit.hpp"
#include "game/actors/Monster.hpp"
#include "game/actors/Player.hpp"
#include "game/autofight/AutoMFController.hpp"
#include "game/autofight/HangManager.hpp"
#include "game/bag/useFromBag.hpp"
#include "game/items/GoodsCDList.hpp"
#include "game/items/GoodsListManage.hpp"
#include "game/map/SceneCommon.hpp"
#include "game/map/SceneManager.hpp"
#include "game/scene/input/SceneTargets.hpp"
#include "game/scene/lookups.hpp"
#include "game/scene/monsterKinds.hpp"
#include "game/scene/role/RoleCombat.hpp"
#include "game/scene/role/RoleErrands.hpp"
#include "game/scene/role/RoleWalker.hpp"
#include "game/scene/role/bagUse.hpp"
#include "game/scene/world/SceneActors.hpp"
#include "game/scene/world/SceneObjects.hpp"
#include "game/skills/SkillManager.hpp"
#include "game/skills/events.hpp"
#include "game/sync/SceneController.hpp"
#include "platform/Random.hpp"

#include <algorithm>

namespace korivan {
namespace {

constexpr int kTimerInterval = 1000;
constexpr int kSwitchedOn = 1;

// The product is taken in 64 bits, as 30,000,000 points times 100 would overflow a 32-bit int. The
// test is strict: 50 of 100 is not below 50 percent. A maximum of 0 never counts as low.
bool isBelowPercent(int value, int maximum, int percent) {
    return maximum > 0 && std::int64_t{value} * 100 < std::int64_t{maximum} * percent;
}

// At most one potion is used per call, and slot order is the priority. Empty slots, goods that are
// not found and those still cooling down are passed over.
void drinkFirstReady(const HangSlotList& slots) {
    for (const std::optional<HangSkillVO>& slot : slots) {
        const Ref<GoodsInfo> potion =
            slot ? GoodsListManage::getInstance().getGoodsByType(slot->id) : nullptr;
        if (potion && !GoodsCDList::getInstance().getCDGoods(GoodsCDList::kItem, slot->id)) {
            useFromBag(*potion);
            return;
        }
    }
}

// No list, or an empty one, admits every kind, and no range admits every place. The range is in
// tiles, so the pixel position is converted first.
bool isWanted(const Monster& monster, const HangManager& settings) {
    const auto& kinds = settings.selectedMonsterList;
    if (kinds && !kinds->empty() &&
        std::ranges::find(*kinds, monster.monsterVo->typeId, &SelectedMonster::id) == kinds->end()) {
        return false;
    }
    const TilePoint tile = TileUtil::tileOf(monster.position());
    return !settings.hangeRange || settings.hangeRange->contains(tile.x, tile.y);
}

/// Whether the scene is one floor of several, left through a portal once it is empty.
bool hasFloors(int sceneKind) {
    return sceneKind == SceneKind::kTower || sceneKind == SceneKind::kOtherTower ||
           sceneKind == SceneKind::kStoryDungeon;
}

} // namespace

void AutoFight::init() {
    model().addEventListener(SceneManager::CHANGEAUTOFIGHT, this, &AutoFight::onSwitched);
}

void AutoFight::startTimer() {
    TimerManager::getInstance().add(kTimerInterval, {this, &AutoFight::autoFightMonster});
}

void AutoFight::onSwitched() {
    const Ref<Player> own = role();
    if (!own) {
        return;
    }
    // The actor carries its own copy of the switch. Switching off also drops the target, and with
    // it any lock.
    own->setIsAutoFight(model().isAutoFight());
    if (!model().isAutoFight()) {
        parts().targets->cancelClickTarget();
    }
}

void AutoFight::stopAutoFight() {
    if (model().isAutoFight()) {
        AutoMFController::getInstance().stopAutoFight();
    }
}

void AutoFight::autoFightMonster() {
    // Stands before the checks below, so potions are taken while the role walks or strikes too.
    autoFightEat();
    const Ref<Player> own = role();
    // attackKeptTarget comes last because it acts as well as answers: it may only run once the
    // other tests have found the role free and alive.
    if (!model().isAutoFight() || !RoleWalker::isRoleCanMove() || !own || own->hp() <= 0 ||
        own->pose() == PoseState::ATTACK || own->pose() == PoseState::MOVE || attackKeptTarget()) {
        return;
    }
    if (const Ref<Monster> target = chooseTarget()) {
        parts().combat->roleAttackMonster(target);
    } else if (hasFloors(model().sceneKind())) {
        leaveByNearestPortal();
    } else {
        walkToHuntingGround();
    }
}

void AutoFight::autoFightEat() {
    const SceneController* const controller = SceneController::existing();
    // Potions also work without auto-fight, as long as an existing controller reports a fight.
    const bool isInFight = model().isAutoFight() || (controller != nullptr && controller->isEnterFight);
    const PlayerBaseVo& own = ownRecord();
    if (!isInFight || own.hp() <= 0) {
        return;
    }
    HangManager& hang = HangManager::getInstance();
    const HangSetVO& settings = hang.hangSetVo();
    if (settings.hpEat == kSwitchedOn && isBelowPercent(own.hp(), own.maxHp(), settings.hpNum)) {
        drinkFirstReady(hang.hpList());
    }
    // Independent of the health test, so one pass can use a potion of each sort.
    if (settings.mpEat == kSwitchedOn && isBelowPercent(own.mp(), own.maxMp(), settings.mpNum)) {
        drinkFirstReady(hang.mpList());
    }
}

bool AutoFight::attackKeptTarget() {
    SceneTargets& targets = *parts().targets;
    const Ref<Monster> monster = targets.clickTarget().as<Monster>();
    // A locked target is left in peace, yet the false result lets the pass choose another monster.
    if (!monster || targets.lockTarget() || !MonsterKind::isFought(*monster->monsterVo)) {
        return false;
    }
    // The selection can outlast the monster's entry in the model; it is then cancelled and a new
    // search follows.
    if (!model().getMonster(monster->id())) {
        targets.cancelClickTarget();
        return false;
    }
    parts().combat->roleAttackMonster(monster);
    // Health is read after the attack call. At 0 the answer is false, and the same pass looks for
    // the next monster.
    return monster->hp() > 0;
}

// Uses the role without a check; autoFightMonster has already made sure that there is one.
Ref<Monster> AutoFight::chooseTarget() const {
    const HangManager& settings = HangManager::getInstance();
    return nearestTo(role()->position(), parts().actors->monsters(), [&settings](const Monster& monster) {
        return MonsterKind::isFought(*monster.monsterVo) && monster.pose() != PoseState::DEAD &&
               RoleCombat::isAttackable(monster) && isWanted(monster, settings);
    });
}

void AutoFight::leaveByNearestPortal() {
    // The story dungeon lets everybody go on. In the towers a role with vipType 0 stays where it
    // is.
    if (model().sceneKind() == SceneKind::kStoryDungeon || ownRecord().vipType() > 0) {
        parts().errands->roleToExit(nearestTo(role()->position(), parts().objects->exits()));
    }
}

void AutoFight::walkToHuntingGround() {
    const HangManager& settings = HangManager::getInstance();
    if (!settings.selectedMonsterList) {
        return;
    }
    // A set range takes precedence: the role heads for its centre and the places of the chosen
    // kinds are ignored. Without one, the kind whose point is the fewest tiles away wins.
    if (settings.hangeRange) {
        const Point centre = settings.hangeRange->center();
        parts().walker->roleMove(TileUtil::centreOf({number::toInt(centre.x), number::toInt(centre.y)}));
        return;
    }
    const TilePoint here = TileUtil::tileOf(role()->position());
    const auto& kinds = *settings.selectedMonsterList;
    const auto nearest = std::ranges::min_element(kinds, {}, [here](const SelectedMonster& kind) {
        return Point::distance(Point(here.x, here.y), Point(kind.point.x, kind.point.y));
    });
    // An empty list yields the end iterator, and the role stays put.
    if (nearest != kinds.end()) {
        parts().walker->roleMove(TileUtil::centreOf(nearest->point), 1);
    }
}

void AutoFight::pickSkill() {
    HangManager& hang = HangManager::getInstance();
    if (!model().isAutoFight() || hang.hangSetVo().aotuSkill != kSwitchedOn) {
        return;
    }
    std::vector<int> usable;
    for (const std::optional<HangSkillVO>& slot : hang.skillList()) {
        const Ref<SkillVo> skill = slot ? SkillManager::getInstance().getSkill(slot->id) : nullptr;
        // The cost must be strictly below what is left: with 50 points a skill costing 50 is not
        // offered, one costing 49 is.
        if (skill && skill->getMp() < ownRecord().mp() &&
            !GoodsCDList::getInstance().getCDGoods(GoodsCDList::kSkill, skill->id)) {
            usable.push_back(skill->id);
        }
    }
    // The draw is among usable skills only, so a full bar with two ready gives a choice of two.
    // With none ready no event is sent.
    if (!usable.empty()) {
        const int choice = Random::getInstance().below(static_cast<int>(usable.size()));
        bus().dispatchEvent(EventName::PRESSSKILL, usable[static_cast<std::size_t>(choice)]);
    }
}

} // namespace korivan
