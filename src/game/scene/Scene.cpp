/*
 * Acts as the single entrance to the map scene for the rest of the game. `init` builds a
 * `SceneParts`, and most methods then just pass their arguments to the part that does the work:
 * walking, combat, errands, targets, actor updates, drops or effects. The scene itself keeps
 * hardly any state, so a value such as the click position or the keyboard switch lives in its part
 * and is read from there. Where a method takes an id, it often looks up the actor first and hands
 * on the object.
 */
#include "game/scene/Scene.hpp"

#include "game/actors/IActorHost.hpp"
#include "game/actors/Monster.hpp"
#include "game/actors/Player.hpp"
#include "game/actors/Treasure.hpp"
#include "game/map/SceneManager.hpp"
#include "game/scene/FlyGuide.hpp"
#include "game/scene/SceneParts.hpp"
#include "game/scene/events.hpp"
#include "game/scene/hits/HitPresenter.hpp"
#include "game/scene/hits/SkillEffects.hpp"
#include "game/scene/hits/StateEffects.hpp"
#include "game/scene/input/SceneKeys.hpp"
#include "game/scene/input/SceneTargets.hpp"
#include "game/scene/lookups.hpp"
#include "game/scene/role/AutoFight.hpp"
#include "game/scene/role/OwnRole.hpp"
#include "game/scene/role/RoleCombat.hpp"
#include "game/scene/role/RoleErrands.hpp"
#include "game/scene/role/RoleWalker.hpp"
#include "game/scene/world/ActorUpdates.hpp"
#include "game/scene/world/FloorDrops.hpp"
#include "game/scene/world/SceneActors.hpp"
#include "game/scene/world/SceneFollowers.hpp"
#include "game/scene/world/SceneLayers.hpp"
#include "game/scene/world/SceneLifeCycle.hpp"
#include "game/scene/world/SceneObjects.hpp"
#include "game/scene/world/SceneScroll.hpp"
#include "game/scene/world/SceneStepper.hpp"

namespace korivan {
namespace {

// Lets actors reach the scene through the narrow `IActorHost` interface, so they need not know
// `Scene` itself. It turns their calls into an event, a nudge to the flight guide or a plain
// query.
class ActorHost final : public SceneJob, public IActorHost {
public:
    using SceneJob::SceneJob;

    void onMonsterCollect(int monsterId) override {
        scene().dispatchEvent(FightEvent::COLLECT, {.id = monsterId});
    }

    void onRoleLanded() override {
        // `existing` builds nothing, so a landing without a guide ends here. With one, the
        // animation goes and a held-back quest walk resumes.
        if (FlyGuide* const guide = FlyGuide::existing()) {
            guide->removeQingGong();
        }
    }

    double cultivationAngle() const override { return scene().cultivationAngle(); }
};

} // namespace

Scene::Scene() = default;
Scene::~Scene() = default;

// Must run before any method that uses `parts_`, since none of them checks it. Assembly is a step
// apart from construction, so `parts_` is already set while the parts are put together. The actor
// host is provided last, when the parts it leads to are assembled.
void Scene::init() {
    setName("scene");
    parts_ = make<SceneParts>(*this);
    parts_->assemble();
    Instances::provide<IActorHost>(make<ActorHost>(*parts_));
}

void Scene::step() {
    parts_->stepper->step();
}

Ref<Player> Scene::role() const {
    return parts_->ownRole->actor();
}

// Gives -1 while there is no own role, so callers must not take the result for a pose unchecked.
int Scene::getRolePose() const {
    const Ref<Player> own = role();
    return own ? own->pose() : -1;
}

Ref<Player> Scene::getPlayerById(int id) const {
    return parts_->actors->player(id);
}

// Hands out a reference, not a copy. A caller that loops over it must not cause the visited entry
// to be erased, as that would invalidate its iterator; the same holds for `MonsterDic`.
const std::map<int, Ref<Player>>& Scene::PlayerDic() const {
    return parts_->actors->players();
}

const std::map<int, Ref<Monster>>& Scene::MonsterDic() const {
    return parts_->actors->monsters();
}

Ref<BitmapData> Scene::smallBitmapData() const {
    return parts_->lifeCycle->smallBitmapData();
}

double Scene::cultivationAngle() const {
    return parts_->stepper->cultivationAngle();
}

// Removes followers of the own role only, by its id; without an own role nothing happens.
void Scene::RemoveAllFollower() {
    if (const Ref<Player> own = role()) {
        parts_->followers->removeFollowerByClient(own->id());
    }
}

void Scene::setScenedull(bool dull) {
    if (dull) {
        // Without a focus position the snapshot is taken with a default `Point`.
        parts_->layers->showGreySnapshot(SceneManager::getInstance().focusPos().value_or(Point()));
    } else {
        parts_->layers->removeGreySnapshot();
    }
}

Ref<Treasure> Scene::treasure() const {
    return parts_->objects->treasure();
}

void Scene::setTreasure(const Ref<Treasure>& treasure) {
    parts_->objects->setTreasure(treasure);
}

void Scene::removeTreasure() {
    parts_->objects->setTreasure(nullptr);
}

Ref<IElement> Scene::clickTarget() const {
    return parts_->targets->clickTarget();
}

Ref<IElement> Scene::lockTarget() const {
    return parts_->targets->lockTarget();
}

void Scene::cancelClickTarget() {
    parts_->targets->cancelClickTarget();
}

// The lookup result is passed on as it is, so an id that no player has sets a null target.
void Scene::setSelectPlayer(int id) {
    parts_->targets->setClickTarget(getPlayerById(id));
}

// The comparison protects a newer choice: if player 5 is selected and player 3 is cancelled, the
// selection of 5 stays.
void Scene::cancelSelectPlayer(int id) {
    if (clickTarget() == getPlayerById(id)) {
        cancelClickTarget();
    }
}

// The kind has to travel with the id, because a player and a monster may share one.
// `roleAttackMonsterID` and `roleAttackPlayerID` settle the same question by where they look the
// id up.
void Scene::lockAndAttackById(int id, FighterKind kind) {
    parts_->combat->lockAndAttackById(id, kind);
}

void Scene::setLockArenaPlayer() {
    parts_->combat->setLockArenaPlayer();
}

void Scene::hideMonsterCollectBar(int id) {
    // The monster may have left the scene already, in which case there is no bar to hide.
    if (const Ref<Monster> monster = parts_->actors->monster(id)) {
        monster->setCollectBar(false);
    }
}

void Scene::findMinDropPack() {
    parts_->drops->findMinDropPack();
}

std::optional<Point> Scene::roleMove(Point target, int stopDistance) {
    return parts_->walker->roleMove(target, stopDistance);
}

void Scene::roleMoveAndCancel(Point target, int stopDistance) {
    parts_->walker->roleMoveAndCancel(target, stopDistance);
}

void Scene::roleCancelMove() {
    parts_->walker->roleCancelMove();
}

// Asks a static function, so the answer does not depend on this scene's walker and is available
// even before `init`.
bool Scene::isRoleCanMove() const {
    return RoleWalker::isRoleCanMove();
}

std::optional<Point> Scene::clickPosition() const {
    return parts_->walker->clickPosition;
}

// Writes the walker's field directly. An empty value clears the position without going through
// `cancelPosition`.
void Scene::setClickPosition(std::optional<Point> target) {
    parts_->walker->clickPosition = target;
}

void Scene::cancelPosition() {
    parts_->walker->cancelPosition();
}

void Scene::setplayerFollow(int playerId) {
    parts_->walker->setplayerFollow(playerId);
}

void Scene::cancalPlayerFollow() {
    parts_->walker->cancalPlayerFollow();
}

void Scene::controlMove(double dx, double dy) {
    parts_->keys->controlMove({dx, dy});
}

void Scene::controlMove2(double dx, double dy) {
    parts_->keys->controlMove2({dx, dy});
}

bool Scene::keyBoardEnable() const {
    return parts_->keys->keyBoardEnable;
}

// The switch is kept in the key handler alone; a second copy here could fall out of step with it.
void Scene::setKeyBoardEnable(bool enabled) {
    parts_->keys->keyBoardEnable = enabled;
}

// Takes the key under which the exit is held in this scene, whereas `roleToExitById` takes a scene
// id. The two numbers are not interchangeable, although both are ints.
void Scene::roleToExitID(int portalIndex) {
    parts_->errands->roleToExit(heldUnder(parts_->objects->exits(), portalIndex));
}

void Scene::roleToExitById(int sceneId) {
    parts_->errands->roleToExitById(sceneId);
}

// An unknown id is not filtered out here; what the lookup gives goes straight to `roleTalkToNPC`.
// `roleAttackMonsterID` works the same way.
void Scene::roleTalkToNPCID(int npcId) {
    parts_->errands->roleTalkToNPC(parts_->actors->npc(npcId));
}

int Scene::lastClickNpc() const {
    return parts_->errands->lastClickNpc;
}

void Scene::setLastClickNpc(int npcId) {
    parts_->errands->lastClickNpc = npcId;
}

void Scene::roleCollectOreBody(const Ref<OreBody>& ore) {
    parts_->errands->roleCollectOreBody(ore);
}

void Scene::roleWalkToTable(const Ref<korivan::Table>& table) {
    parts_->errands->roleWalkToTable(table);
}

void Scene::setTreasureClick(const Ref<Treasure>& treasure) {
    parts_->targets->setClickTarget(treasure);
}

void Scene::roleAttackMonsterID(int id) {
    parts_->combat->roleAttackMonster(parts_->actors->monster(id));
}

void Scene::roleAttackMonsterByName(const std::string& name) {
    parts_->combat->roleAttackMonsterByName(name);
}

// Unlike the monster variant this checks the lookup, so an id without a player starts no attack
// and leaves the current one alone.
void Scene::roleAttackPlayerID(int id) {
    if (const Ref<Player> target = getPlayerById(id)) {
        parts_->combat->roleAttackPlayer(target);
    }
}

void Scene::continueAttack() {
    parts_->combat->continueAttack();
}

void Scene::stopAutoFight() {
    AutoFight::stopAutoFight();
}

// Tips and speech are addressed by NPC type id, while `npcUpdateIcon` and `roleTalkToNPCID` take
// the id of one NPC. Both are ints, so a mix-up would still compile.
void Scene::setNPCTaskTip(int npcTypeId, int mark) {
    parts_->updates->setNPCTaskTip(npcTypeId, mark);
}

void Scene::clearAllNPCTip() {
    parts_->updates->clearAllNPCTip();
}

void Scene::npcSay(int npcTypeId, const std::string& text) {
    parts_->updates->npcSay(npcTypeId, text);
}

void Scene::npcHush(int npcTypeId) {
    parts_->updates->npcHush(npcTypeId);
}

void Scene::npcUpdateIcon(int npcId, int icon) {
    parts_->updates->npcUpdateIcon(npcId, icon);
}

void Scene::monsterMove(int id, double speed, TilePoint tile) {
    parts_->updates->monsterMove(id, speed, tile);
}

void Scene::monsterMovePosition(int id, TilePoint tile) {
    parts_->updates->monsterMovePosition(id, tile);
}

void Scene::bossDropItem(const Ref<ItemVo>& drop) {
    parts_->drops->bossDropItem(drop);
}

void Scene::simulateBossDropItem(const Ref<ItemVo>& drop) {
    parts_->drops->simulateBossDropItem(drop);
}

void Scene::removeItem(int dropId) {
    parts_->drops->removeItem(dropId);
}

void Scene::playerMove(int id, TilePoint tile) {
    parts_->updates->playerMove(id, tile);
}

void Scene::playerFly(int id, TilePoint tile) {
    parts_->updates->playerFly(id, tile);
}

void Scene::playerMovePosition(int id, TilePoint tile) {
    parts_->updates->playerMovePosition(id, tile);
}

void Scene::playerPositionChange(int id, int x, int y) {
    parts_->updates->playerPositionChange(id, {x, y});
}

void Scene::playerPositionGlide(int id, int x, int y, int kind) {
    parts_->updates->playerPositionGlide(id, {x, y}, kind);
}

// Five ints in a row: the speed stands between the horse's type id and its own id, and the
// compiler will not notice a wrong order.
void Scene::changePlayerHorse(int id, int horseTypeId, int speed, int horseId, int horseLevel) {
    parts_->updates->changePlayerHorse(id, horseTypeId, speed, horseId, horseLevel);
}

void Scene::changePlayerDart(int id, int state) {
    parts_->updates->changePlayerDart(id, state);
}

void Scene::playerSay(int id, const std::string& text) {
    parts_->updates->playerSay(id, text);
}

void Scene::playerHush(int id) {
    parts_->updates->playerHush(id);
}

void Scene::playerMarry(int id, int act) {
    parts_->updates->playerMarry(id, act);
}

void Scene::roleSit(int id) {
    parts_->updates->roleSit(id);
}

void Scene::roleSitEnd(int id) {
    parts_->updates->roleSitEnd(id);
}

void Scene::roleCultivation(int id, int x, int y) {
    parts_->updates->roleCultivation(id, {x, y});
}

void Scene::roleCultivationEnd(int id) {
    parts_->updates->roleCultivationEnd(id);
}

void Scene::changePet(const Ref<FollowerSceneVo>& pet) {
    parts_->followers->changePet(pet);
}

void Scene::changeEscortNPC(const Ref<FollowerSceneVo>& escort) {
    parts_->followers->changeEscortNPC(escort);
}

void Scene::changeFollower(const Ref<FollowerSceneVo>& cart) {
    parts_->followers->changeFollower(cart);
}

// Only builds the record, through a static function; showing the escort takes a separate call to
// `changeEscortNPC`.
Ref<FollowerSceneVo> Scene::getEscortSceneVo(int playerId, int npcId, const std::string& name,
                                             int colorType) {
    return SceneFollowers::getEscortSceneVo(playerId, npcId, name, colorType);
}

void Scene::playFightMovie(const FightVo& fight) {
    parts_->hits->playFightMovie(fight);
}

void Scene::playCutMonsterMovie(const CutVo& cut) {
    parts_->hits->playCutMonsterMovie(cut);
}

// The kind is a plain int here and in the pet and subweapon calls below, not a `FighterKind`, and
// it is passed on untranslated.
void Scene::showHpChangeEffect(int id, int kind, int hp) {
    parts_->skillEffects->showHpChangeEffect(id, kind, hp);
}

void Scene::showMonsterValueChangeEffect(int monsterId, const std::vector<MonsterValueNode>& changes) {
    parts_->skillEffects->showMonsterValueChangeEffect(monsterId, changes);
}

void Scene::showPlayerEffect(int playerId, int skillId) {
    parts_->skillEffects->showPlayerEffect(playerId, skillId);
}

void Scene::showPlayerUseSkillPose(int playerId) {
    parts_->skillEffects->showPlayerUseSkillPose(playerId);
}

void Scene::petShowSkillEffect(const PetFightSkillVo& skill, int targetId, int targetKind) {
    parts_->skillEffects->petShowSkillEffect(skill, targetId, targetKind);
}

void Scene::petShowSkillStateEffect(const PetFightSkillVo& skill, int targetId, int targetKind) {
    parts_->skillEffects->petShowSkillStateEffect(skill, targetId, targetKind);
}

void Scene::showPetSkillPropertyEffect(int targetId, int amount, int targetKind) {
    parts_->skillEffects->showPetSkillPropertyEffect(targetId, amount, targetKind);
}

// The owner comes before the target, and the target's kind directly after its id; all five
// arguments are ints, so only their order tells them apart.
void Scene::showSubweaponEffect(int ownerId, int targetId, int targetKind, int skillId, int mode) {
    parts_->skillEffects->showSubweaponEffect(ownerId, targetId, targetKind, skillId, mode);
}

void Scene::screenQuake() {
    parts_->scroll->screenQuake();
}

bool Scene::isQuake() const {
    return parts_->scroll->isQuake();
}

// The result comes straight from the state effects, which are kept apart from the skill effects
// used above.
bool Scene::removeStateEffect(const Ref<Effect>& effect) {
    return parts_->states->removeStateEffect(effect);
}

} // namespace korivan
