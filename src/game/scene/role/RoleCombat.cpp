/*
 * Turns the wish to attack into a request for a blow once range, interval and weapon allow it. One
 * pass selects the target, closes in, waits out the interval and strikes through a scene event. A
 * pass that cannot go on yet starts a walk, a stop or a delay and returns. The retry, the chase or
 * the role's coming to rest then enters the attack again, and every check is made afresh. The
 * click target links these passes, and lastAttackAt_ spaces the blows.
 */
#include "game/scene/role/RoleCombat.hpp"

#include "base/text.hpp"
#include "core/GameDispatcher.hpp"
#include "game/actors/Monster.hpp"
#include "game/actors/Player.hpp"
#include "game/hud/events.hpp"
#include "game/map/MapManager.hpp"
#include "game/map/SceneManager.hpp"
#include "game/role/FigureManager.hpp"
#include "game/role/RoleManager.hpp"
#include "game/scene/Scene.hpp"
#include "game/scene/events.hpp"
#include "game/scene/input/SceneTargets.hpp"
#include "game/scene/lookups.hpp"
#include "game/scene/monsterKinds.hpp"
#include "game/scene/role/AutoFight.hpp"
#include "game/scene/role/RoleWalker.hpp"
#include "game/scene/role/bagUse.hpp"
#include "game/scene/world/SceneActors.hpp"
#include "game/scene/world/SceneLayers.hpp"
#include "game/skills/SkillManager.hpp"
#include "platform/Clock.hpp"
#include "platform/Random.hpp"
#include "ui/messages/Message.hpp"
#include "ui/windows/Alert.hpp"

#include <algorithm>
#include <array>
#include <fmt/format.h>

namespace korivan {
namespace {

constexpr int kCollectRange = 1;
// In milliseconds, as is kFightLingers.
constexpr int kChaseInterval = 500;
constexpr int kFightLingers = 3000;

// The eight tiles around a tile. {0, 0} is left out, so a step aside cannot aim at the target's
// own tile.
constexpr std::array<TilePoint, 8> kNeighbours{
    {{-1, -1}, {0, -1}, {1, -1}, {-1, 0}, {1, 0}, {-1, 1}, {0, 1}, {1, 1}}};

struct KillPrice {
    int typeId;
    int ingots;
};
constexpr std::array<KillPrice, 9> kKillPrices{{{40108, 5},
                                                {40109, 48},
                                                {40110, 225},
                                                {40111, 10},
                                                {40112, 95},
                                                {40113, 450},
                                                {40114, 20},
                                                {40115, 190},
                                                {40116, 900}}};

// The price is only shown in the question to the player. Type 40109 gives 48, and a type outside
// the table gives 0.
int priceOf(const MonsterVo& monster) {
    const auto price = std::ranges::find(kKillPrices, monster.typeId, &KillPrice::typeId);
    return price != kKillPrices.end() ? price->ingots : 0;
}

Ref<SkillVo> currentEnemySkill() {
    const Ref<SkillVo> skill = SkillManager::getInstance().currentSkill();
    return skill && skill->obj == SkillVo::kOnEnemy ? skill : nullptr;
}

} // namespace

bool RoleCombat::isAttackable(const Monster& monster) {
    return monster.hp() > 0 && monster.isInteractive() && !monster.isDisposed() &&
           model().getMonster(monster.id());
}

// The skill's att_area counts only while the role's mp covers getMp(). With getMp() at 50 and mp
// at 40, an att_area of 6 is passed over and the role's own ranger applies, as it does when there
// is no enemy skill, no level record or an att_area of 0.
int RoleCombat::attackRange() const {
    const Ref<SkillVo> skill = currentEnemySkill();
    const LevelVo* const level =
        skill && skill->getMp() <= ownRecord().mp() ? skill->getLevelVo(skill->level()) : nullptr;
    return level != nullptr && level->att_area != 0 ? level->att_area : ownRecord().ranger;
}

// The target is selected before the returns for pose, range and interval, so a later pass can find
// it again through the click target.
void RoleCombat::roleAttackMonster(const Ref<Monster>& monster) {
    const Ref<Player> own = role();
    if (!monster || !own || !isAttackable(*monster)) {
        return;
    }
    parts().walker->cancelPosition();
    parts().targets->setClickTarget(monster);
    if (!monster->isCollectable()) {
        bus().dispatchEvent(EventName::SHOW_MONSTER_PANEL, monster->id());
    }
    // A new order replaces the scheduled retry even if this pass ends early; isIntervalOver() sets
    // a new one if it is needed.
    cancelRetry();
    if (own->pose() == PoseState::ATTACK) {
        return;
    }
    if (own->pose() == PoseState::SIT) {
        scene().dispatchEvent(Scene::TO_SIT);
        return;
    }
    if (!closeIn(*monster, monster->isCollectable() ? kCollectRange : attackRange())) {
        return;
    }
    MapManager::getInstance().cancelAutoPath();
    if (!isIntervalOver()) {
        return;
    }
    // A paid monster gets no blow from this pass: the strike comes from the answer to the
    // question, whatever the role's pose is by then.
    if (monster->monsterVo->bigType == MonsterKind::kPaid) {
        askToPayFor(monster);
    } else if (own->pose() == PoseState::STAND) {
        strikeMonster(monster);
    } else {
        // Coming to rest brings the role back here.
        parts().walker->roleCancelMove();
    }
}

// False means "not ready", not "on the way": when checkPointCanMove() refuses the two tiles, no
// walk is started at all.
bool RoleCombat::closeIn(const LiveThing& target, int range) {
    const Point from = role()->position();
    if (!isWithinTiles(from, target.position(), range)) {
        if (model().checkPointCanMove(TileUtil::tileOf(from), TileUtil::tileOf(target.position()))) {
            parts().walker->roleMove(target.position(), range);
        }
        return false;
    }
    if (isWithinTiles(from, target.position(), 0)) {
        stepAside(target);
        return false;
    }
    return true;
}

// With the target on tile {10, 5}, a draw of 0 picks {-1, -1} and sends the role to {9, 4}.
void RoleCombat::stepAside(const LiveThing& target) {
    const auto choice = static_cast<std::size_t>(Random::getInstance().below(kNeighbours.size()));
    parts().walker->roleMove(
        TileUtil::centreOf(TileUtil::tileOf(target.position()) + kNeighbours.at(choice)));
}

void RoleCombat::roleAttackMonsterByName(const std::string& name) {
    const Ref<Player> own = role();
    if (own && !own->poseState->isDyingOrDead()) {
        roleAttackMonster(
            nearestTo(own->position(), parts().actors->monsters(),
                      [&name](const Monster& monster) { return monster.monsterVo->name() == name; }));
    }
}

void RoleCombat::roleAttackPlayer(const Ref<Player>& target) {
    // Refused before anything is changed, so the pending position and the selected target stay as
    // they were.
    if (ownRecord().cultivationState() == PlayerBaseVo::kDoubleCultivation) {
        Message::show("双修状态不能攻击");
        return;
    }
    RoleWalker& walker = *parts().walker;
    walker.cancelPosition();
    const Ref<Player> own = role();
    if (!target || !own) {
        return;
    }
    if (own->pose() == PoseState::SIT) {
        scene().dispatchEvent(Scene::TO_SIT);
        return;
    }
    if (target == own || own->pose() == PoseState::ATTACK || target->isDisposed() ||
        target->pose() == PoseState::DEAD) {
        return;
    }
    parts().targets->setClickTarget(target);
    const int range = attackRange();
    if (!isWithinTiles(own->position(), target->position(), range)) {
        // Each pass that finds the player out of range starts the delay again, so the walk is
        // aimed anew at a moving target about every 500 ms.
        chase_.start(kChaseInterval, {this, [this, target] { roleAttackPlayer(target); }});
        walker.roleMove(target->position(), range);
        return;
    }
    if (!isIntervalOver()) {
        return;
    }
    if (own->pose() != PoseState::STAND) {
        walker.roleCancelMove();
    }
    // Coming to rest may have struck the blow already.
    if (remainingInterval() <= 0) {
        strikePlayer(*target);
    }
}

// With the last blow at 10000 and an attackSpeed of 800, the result is 500 at 10300 and -100 at
// 10900. Without a recorded blow it is 0, so the first one need not wait.
double RoleCombat::remainingInterval() const {
    if (!lastAttackAt_) {
        return 0;
    }
    const int interval = RoleManager::getInstance().roleInfo->attackSpeed;
    return static_cast<double>(*lastAttackAt_ + interval - Clock::getInstance().now());
}

void RoleCombat::noteAttack() {
    lastAttackAt_ = Clock::getInstance().now();
}

bool RoleCombat::isIntervalOver() {
    cancelRetry();
    const double remaining = remainingInterval();
    if (remaining > 0) {
        // The retry goes through the click target, so it attacks whatever is selected when it
        // fires, which need not be the target of this pass.
        retryAfter(remaining, {this, &RoleCombat::attackClickTarget});
    }
    return remaining <= 0;
}

void RoleCombat::attackClickTarget() {
    const Ref<IElement> target = parts().targets->clickTarget();
    if (const Ref<Player> player = target.as<Player>()) {
        roleAttackPlayer(player);
    } else {
        // No target, or one of another kind, arrives here as an empty reference, which
        // roleAttackMonster() ignores.
        roleAttackMonster(target.as<Monster>());
    }
}

void RoleCombat::continueAttack() {
    const Ref<Player> own = role();
    if (own && own->pose() == PoseState::STAND && own->poseState->preState() != PoseState::DEAD) {
        attackClickTarget();
    }
}

// The name is escaped because the message is markup, where a "<" in it would be read as a tag. The
// answer may come long after the question, which is why strikeMonster() looks at disposal and hp
// again.
void RoleCombat::askToPayFor(const Ref<Monster>& monster) {
    Alert::show(fmt::format("<font color='#ffffff'>是否花费<font color='#00ff00'>{0}元宝</font>击杀"
                            "<font color='#00ff00'>{1}</font>获得海量宝物?</font>",
                            priceOf(*monster->monsterVo), text::escapeMarkup(monster->monsterVo->name())),
                "提示", Alert::kQuestion, {this, [this, monster] { strikeMonster(monster); }});
}

// More than a check: without a weapon it also ends auto-fight and drops the target, so the next
// rest does not lead straight back to the same attack.
bool RoleCombat::checkWeapon() {
    cancelRetry();
    if (FigureManager::getInstance().getFigureEquip(EquipmentVo::kWeapon)) {
        return true;
    }
    AutoFight::stopAutoFight();
    parts().targets->cancelClickTarget();
    offerBestWeapon();
    return false;
}

void RoleCombat::strikeMonster(const Ref<Monster>& monster) {
    // Disposal is tested ahead of the weapon, so a monster that is gone does not cost the role its
    // target and auto-fight. Collectable monsters need a weapon too.
    if (monster->isDisposed() || !checkWeapon() || monster->hp() <= 0) {
        return;
    }
    // Noted before the event goes out, so an attack entered from one of its listeners already
    // finds the interval running.
    noteAttack();
    if (!monster->isCollectable()) {
        scene().dispatchEvent(FightEvent::ATTACKMONSTER, {.id = monster->id()});
        return;
    }
    // A gathered monster is asked for with COLLECT. Any other needs a rope: with one only the
    // collect bar and collect(1) follow here, without one the player is told so and the monster
    // gets collect(0).
    const bool isGathered = MonsterKind::isGathered(*monster->monsterVo);
    const bool canStart = isGathered || hasCaptureRope();
    if (isGathered) {
        scene().dispatchEvent(FightEvent::COLLECT, {.id = monster->id()});
    } else if (!canStart) {
        Message::show("没有女神捉捕索");
    }
    monster->setCollectBar(canStart);
    monster->collect(canStart ? 1 : 0);
}

void RoleCombat::strikePlayer(const Player& target) {
    // The selection may have changed since the attack began, and a player who is no longer
    // selected is not struck. It is tested before the weapon because checkWeapon() clears it on
    // failure.
    if (parts().targets->clickTarget() == &target && checkWeapon() && target.hp() > 0) {
        noteAttack();
        scene().dispatchEvent(FightEvent::ATTACKPLAYER, {.id = target.id()});
    }
}

// Leaves the selection, the retry and lastAttackAt_ alone, so a cut does not shift the timing of a
// fight in progress.
void RoleCombat::cutMonster(const Ref<Monster>& monster) {
    if (monster && role() && isAttackable(*monster)) {
        scene().dispatchEvent(FightEvent::CUTMONSTER, {.id = monster->id()});
    }
}

void RoleCombat::lockAndAttackById(int id, FighterKind kind) {
    const Ref<LiveThing> fighter = parts().actors->fighter(kind, id);
    if (fighter && fighter->isInteractive() && parts().layers->elements->holds(*fighter)) {
        parts().targets->setLockTarget(fighter);
        attackClickTarget();
        if (kind == FighterKind::Monster) {
            // A role that must first stop or walk up would stand idle before a locked monster, and die.
            parts().targets->cancelLockTarget();
        }
    }
}

void RoleCombat::setLockArenaPlayer() {
    for (const Ref<IElement>& element : parts().layers->elements->frontToBack()) {
        // Each player takes over the lock from the one before, so the last one accepted, going
        // from front to back, keeps it.
        if (element->type() == ElementType::kPlayer && element != role()) {
            lockAndAttackById(element->id(), FighterKind::Player);
        }
    }
}

void RoleCombat::holdFire() {
    cancelRetry();
    const Ref<IElement> target = parts().targets->clickTarget();
    if (target.as<Player>() || target.as<Monster>()) {
        // The lock is what stops the blows at rest: RestHandler::fightOn() refuses a locked
        // monster, and a locked player unless Control is held.
        parts().targets->setLockTarget(target);
        SkillManager::getInstance().setCurrentSkillId(0);
    }
}

void RoleCombat::checkLock() {
    const Ref<LiveThing> locked = parts().targets->lockTarget().as<LiveThing>();
    if (!locked) {
        return;
    }
    // A monster never reaches the screen test below, so without an enemy skill it simply stays
    // locked, even out of sight.
    if (const Ref<Monster> monster = locked.as<Monster>()) {
        if (currentEnemySkill()) {
            roleAttackMonster(monster);
        }
    } else if (!model().checkInScreen(locked->x(), locked->y())) {
        parts().targets->cancelClickTarget();
    }
}

void RoleCombat::startFight() {
    model().setIsFighting(true);
    // Starting the delay again moves the end: calls at 0 and 2000 ms end the fight at 5000.
    fightEnd_.start(kFightLingers, {this, [] { model().setIsFighting(false); }});
}

} // namespace korivan
