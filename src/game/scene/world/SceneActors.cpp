/*
 * Keeps the players, monsters and NPCs of the scene by id and follows the scene model's add and
 * remove events. An add first drops whatever was held under the same id, then builds, registers
 * and places the new actor. Whatever leaves goes through `discard`, which other scene parts use
 * for their elements too. The own role also lives in `players_`, but it is entered and released
 * from outside and survives `clear` and `removePlayer`. In some dungeons the monsters are also
 * counted, to announce when the last has gone.
 */
#include "game/scene/world/SceneActors.hpp"

#include "base/number.hpp"
#include "core/GameDispatcher.hpp"
#include "game/actors/Monster.hpp"
#include "game/actors/NPC.hpp"
#include "game/actors/Player.hpp"
#include "game/map/SceneCommon.hpp"
#include "game/map/SceneManager.hpp"
#include "game/quests/TaskController.hpp"
#include "game/quests/TaskDataModel.hpp"
#include "game/scene/events.hpp"
#include "game/scene/hits/StateEffects.hpp"
#include "game/scene/input/SceneTargets.hpp"
#include "game/scene/lookups.hpp"
#include "game/scene/role/OwnRole.hpp"
#include "game/scene/role/RoleWalker.hpp"
#include "game/scene/world/ActorUpdates.hpp"
#include "game/scene/world/SceneFollowers.hpp"
#include "game/scene/world/SceneLayers.hpp"

#include <algorithm>
#include <array>
#include <utility>

namespace korivan {
namespace {

/// The dungeons that are cleared when their last monster has gone.
constexpr std::array kCountedScenes{911, 920, 930, 940, 950};

bool countsMonsters(const SceneManager& model) {
    return std::ranges::find(kCountedScenes, baseSceneId(model.currentId)) != kCountedScenes.end();
}

Point placeOf(const LiveThingVo& record) {
    return TileUtil::centreOf({number::toInt(record.x), number::toInt(record.y)});
}

} // namespace

void SceneActors::init() {
    model().addEventListener(SceneManager::ADDPLAYER, this, &SceneActors::addPlayer);
    model().addEventListener(SceneManager::REMOVEPLAYER, this, &SceneActors::removePlayer);
    model().addEventListener(SceneManager::ADDNPC, this, &SceneActors::addNPC);
    model().addEventListener(SceneManager::REMOVENPC, this, &SceneActors::removeNPC);
    model().addEventListener(SceneManager::ADDMONSTER, this, &SceneActors::addMonster);
    model().addEventListener(SceneManager::REMOVEMONSTER, this, &SceneActors::removeMonster);
}

Ref<Player> SceneActors::player(int id) const {
    return heldUnder(players_, id);
}

Ref<Monster> SceneActors::monster(int id) const {
    return heldUnder(monsters_, id);
}

Ref<NPC> SceneActors::npc(int id) const {
    return heldUnder(npcs_, id);
}

Ref<LiveThing> SceneActors::fighter(FighterKind kind, int id) const {
    if (kind == FighterKind::Player) {
        return player(id);
    }
    return monster(id);
}

void SceneActors::holdRole(const Ref<Player>& role) {
    players_[role->id()] = role;
}

void SceneActors::releaseRole(const Ref<Player>& role) {
    // Matches the player itself and not its id, so another player now held under that id stays.
    std::erase_if(players_, [&role](const auto& entry) { return entry.second == role; });
}

void SceneActors::discard(const Ref<IElement>& element) {
    if (!element) {
        return;
    }
    // Listeners go first, so that nothing sent during the removal or disposal calls back into this
    // class.
    element->removeEventListeners(this);
    element->removeFromParent();
    element->dispose();
    parts().targets->forget(*element);
}

void SceneActors::clear() {
    const Ref<Player> own = role();
    for (const auto& [id, player] : std::exchange(players_, {})) {
        // The maps are emptied before anything is discarded, so the own role has to be entered
        // again here.
        if (player == own) {
            holdRole(own);
        } else {
            discard(player);
        }
    }
    for (const auto& [id, monster] : std::exchange(monsters_, {})) {
        discard(monster);
    }
    for (const auto& [id, npc] : std::exchange(npcs_, {})) {
        discard(npc);
    }
    npcsByType_.clear();
    // Reset directly, so leaving a counted dungeon does not announce `MONSTER_CLEAN`.
    model().monsterNum = 0;
}

void SceneActors::addPlayer(const Ref<PlayerBaseVo>& record) {
    // The own role is never built from a scene record; its record can only revive it.
    if (record->id == ownRecord().id) {
        parts().ownRole->reliveIfDead(record);
        return;
    }
    removePlayer(record->id);
    const auto player = make<Player>();
    players_[record->id] = player;
    player->setPlayerVo(record);
    player->addEventListener(LiveThing::DEAD, this, &SceneActors::onPlayerDead);
    // Placed before the pose is applied, because `addCultivationPlayer` bobs the player round the
    // height it has at that moment.
    player->move(placeOf(*record));

    if (record->state() == PlayerBaseVo::kStateSitting || record->state() == OwnRole::kStateMeditating) {
        player->toSit();
    } else if (record->state() == PoseState::DOUBLE_CULTIVATION) {
        player->toDoubleCultivation();
        ActorUpdates::addCultivationPlayer(*player);
    }
    parts().followers->applyEscortOf(*record);
    parts().followers->changePet(record->petSceneVo);
}

void SceneActors::removePlayer(int id) {
    const Ref<Player> leaving = player(id);
    // An unknown id is ignored, and the own role cannot be removed this way.
    if (!leaving || leaving == role()) {
        return;
    }
    // The walker and the followers are told while the player is still registered and not yet
    // disposed.
    parts().walker->onPlayerLeaving(*leaving);
    parts().followers->removeFollowerByClient(id);
    discard(takeFrom(players_, id));
}

void SceneActors::addNPC(const Ref<NPCVo>& record) {
    removeNPC(record->id);
    const auto npc = make<NPC>(record);
    npc->move(TileUtil::centreOf({record->x, record->y}));
    npc->showNameOn(parts().layers->npcNames);
    npcs_[record->id] = npc;
    // With several NPCs of one type, the one added last is found by type.
    npcsByType_[record->typeId] = npc;
}

void SceneActors::removeNPC(int id) {
    const Ref<NPC> npc = takeFrom(npcs_, id);
    // The type entry goes only if it points to this NPC. If 1 and then 2 of the same type were
    // added, removing 1 leaves the entry for 2.
    if (npc && heldUnder(npcsByType_, npc->npcVo->typeId) == npc) {
        npcsByType_.erase(npc->npcVo->typeId);
    }
    discard(npc);
}

void SceneActors::addMonster(const Ref<MonsterVo>& record) {
    const bool isReplacement = dropMonster(record->id);
    const auto monster = make<Monster>(record);
    monsters_[record->id] = monster;
    monster->move(placeOf(*record));
    monster->addEventListener(LiveThing::DEAD, this, &SceneActors::onMonsterDead);
    monster->addEventListener(LiveThing::REMOVEDEADBODY, this, &SceneActors::onRemoveDeadBody);
    // A record that replaces a monster leaves the number as it was, since `dropMonster` does not
    // lower it.
    if (!isReplacement && countsMonsters(model())) {
        ++model().monsterNum;
    }
    // Comes last, when the monster is registered and placed and can be found as a target.
    huntOnSight(*record);
}

/// A quest's hunt that found every monster of its kind dead stays stored while the role stands by; one of the
/// kind coming back into sight is hunted, as one in sight would be when the role next comes to rest.
void SceneActors::huntOnSight(const MonsterVo& record) {
    const std::optional<FindVo>& quarry = TaskDataModel::getInstance().findMonster();
    const Ref<Player> own = role();
    // `npcId` is compared with the monster's type, so any living one of the kind will do. The hunt
    // starts only for a role that stands idle, without a clicked target or automatic fighting, and
    // in the quest's scene.
    if (!quarry || quarry->npcId != record.typeId || record.hp() <= 0 || !own ||
        own->pose() != PoseState::STAND || parts().targets->clickTarget() || model().isAutoFight() ||
        !TaskController::checkFindSceneId(quarry->sceneId, baseSceneId(model().currentId))) {
        return;
    }
    TaskController::getInstance().roleMoveToElementId(quarry->npcId, quarry->type);
}

void SceneActors::removeMonster(int id) {
    // The order of the tests matters: the number falls only if a monster was really held and the
    // scene is a counted one. With one left it falls to 0 and the event goes out; a repeated
    // removal changes nothing.
    if (dropMonster(id) && countsMonsters(model()) && --model().monsterNum <= 0) {
        bus().dispatchEvent(EventName::MONSTER_CLEAN);
    }
}

// Tells whether a monster was held and leaves `monsterNum` to the callers, so that a replacement
// cannot announce an empty dungeon.
bool SceneActors::dropMonster(int id) {
    const Ref<Monster> monster = takeFrom(monsters_, id);
    discard(monster);
    return static_cast<bool>(monster);
}

void SceneActors::onPlayerDead(NoPayload /*payload*/, const EventFlow& flow) {
    const Ref<Player> player = flow.targetAs<Player>();
    // The dead player stays in `players_`; only its layer changes, while its followers, state
    // effects and targeting end.
    parts().layers->ground->addElement(player);
    parts().followers->removeFollowerByClient(player->id());
    parts().states->endAllOn(*player);
    parts().targets->forget(*player);
}

// Death alone neither unregisters the monster nor lowers `monsterNum`; both wait for
// `removeMonster`.
void SceneActors::onMonsterDead(NoPayload /*payload*/, const EventFlow& flow) {
    const Ref<Monster> monster = flow.targetAs<Monster>();
    parts().layers->ground->addElement(monster);
    parts().targets->forget(*monster);
}

void SceneActors::onRemoveDeadBody(NoPayload /*payload*/, const EventFlow& flow) {
    // Goes through the model, so that its records change too; this class drops the monster when
    // `REMOVEMONSTER` is announced.
    model().removeMonster(flow.targetAs<Monster>()->id());
}

} // namespace korivan
