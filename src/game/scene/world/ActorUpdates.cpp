/*
 * Applies updates that name an actor by id to that actor on the scene; if it is not there, the
 * update is dropped. `playerMove` and `monsterMove` let the actor walk to a tile, whereas the
 * corrections go through `putOn`, which sets it there at once. Actors stand at pixels while their
 * records hold tiles, and several methods have to change both. The own role takes other paths: its
 * flight goes through `RoleFlight`, sitting down during a walk through `RoleWalker`, and a
 * correction also informs the scene model.
 */
#include "game/scene/world/ActorUpdates.hpp"

#include "base/number.hpp"
#include "core/GameDispatcher.hpp"
#include "game/actors/Monster.hpp"
#include "game/actors/NPC.hpp"
#include "game/actors/Player.hpp"
#include "game/map/SceneCommon.hpp"
#include "game/map/SceneManager.hpp"
#include "game/scene/events.hpp"
#include "game/scene/lookups.hpp"
#include "game/scene/role/RoleFlight.hpp"
#include "game/scene/role/RoleWalker.hpp"
#include "game/scene/world/SceneActors.hpp"
#include "game/scene/world/SceneLayers.hpp"

namespace korivan {
namespace {

constexpr int kNoQuestMark = 1;
constexpr int kGlidingMonster = 1;
/// Above this level the faction battlefield shows no speech bubbles.
constexpr int kLastChattyLevel = 49;

// Keeps the record in tiles; the actor itself is moved separately, to the tile's centre.
void noteTile(LiveThingVo& record, TilePoint tile) {
    record.x = tile.x;
    record.y = tile.y;
}

} // namespace

void ActorUpdates::init() {
    bus().addWeakEventListener(EventName::ROLE_HEAD_MESSAGE, this, [this](const HeadMessage& message) {
        if (const Ref<Player> speaker = player(message.playerID)) {
            speaker->addHeadMessage(message.msg);
        }
    });
    bus().addWeakEventListener(EventName::ROLE_EAT_GOLD, this, [this](int playerId) {
        if (const Ref<Player> eater = player(playerId)) {
            eater->whenEatGoldEffect();
        }
    });
    bus().addWeakEventListener(EventName::SCENE_FACE_SHOW, this, [this](const SceneFace& face) {
        if (const Ref<Player> shower = player(face.playerID)) {
            shower->showBigFace(face.faceID);
        }
    });
    bus().addWeakEventListener(EventName::SWITCH_PLAYER_DIG_STATE, this, [this](const PlayerDigState& dig) {
        if (const Ref<Player> digger = player(dig.playerId)) {
            digger->setIsDiggingMine(dig.state);
        }
    });
    bus().addWeakEventListener(EventName::SWITCH_LISTPLAYER_DIG_STATE, this, &ActorUpdates::stopDigging);
}

void ActorUpdates::stopDigging(const std::vector<int>& playerIds) {
    for (const int id : playerIds) {
        if (const Ref<Player> digger = player(id)) {
            digger->setIsDiggingMine(false);
        }
    }
    // Sent once after the whole list, even if the list is empty or none of the players is here.
    bus().dispatchEvent(EventName::LISTPLAYER_STATECHANGE_END);
}

Ref<Player> ActorUpdates::player(int id) const {
    return parts().actors->player(id);
}

void ActorUpdates::setNPCTaskTip(int npcTypeId, int mark) {
    if (const Ref<NPC> npc = heldUnder(parts().actors->npcsByType(), npcTypeId)) {
        npc->setTaskState(mark);
    }
}

void ActorUpdates::clearAllNPCTip() {
    for (const auto& [typeId, npc] : parts().actors->npcsByType()) {
        npc->setTaskState(kNoQuestMark);
    }
}

void ActorUpdates::npcSay(int npcTypeId, const std::string& text) {
    const Ref<NPCVo> record = model().getNPCVoByTypeId(npcTypeId);
    // Two steps: the type id finds the record, and the record's id finds the actor. Either may be
    // missing.
    if (const Ref<NPC> npc = record ? parts().actors->npc(record->id) : nullptr) {
        npc->say(text);
    }
}

void ActorUpdates::npcHush(int npcTypeId) {
    const Ref<NPCVo> record = model().getNPCVoByTypeId(npcTypeId);
    if (const Ref<NPC> npc = record ? parts().actors->npc(record->id) : nullptr) {
        npc->hush();
    }
}

void ActorUpdates::npcUpdateIcon(int npcId, int icon) {
    if (const Ref<NPC> npc = parts().actors->npc(npcId)) {
        npc->setIcon(icon);
    }
}

void ActorUpdates::monsterMove(int id, double speed, TilePoint tile) {
    const Ref<Monster> monster = parts().actors->monster(id);
    if (!monster) {
        return;
    }
    // The speed is taken over even if the tile turns out to be the same.
    monster->setSpeed(speed);
    monster->monsterVo->speed = speed;
    // Compares where the monster stands now, not its record, so one that is already on the tile
    // gets no walk.
    if (TileUtil::tileOf(monster->position()) != tile) {
        monster->moveTo(TileUtil::centreOf(tile));
        noteTile(*monster->monsterVo, tile);
    }
}

void ActorUpdates::monsterMovePosition(int id, TilePoint tile) {
    if (const Ref<Monster> monster = parts().actors->monster(id)) {
        noteTile(*monster->monsterVo, tile);
        putOn(monster, tile);
    }
}

void ActorUpdates::playerMove(int id, TilePoint tile) {
    if (const Ref<Player> walker = player(id)) {
        noteTile(*walker->playerVo, tile);
        // A path of one node: the player heads straight for the tile, with no route search.
        walker->movePath(Player::Path{TileUtil::centreOf(tile)});
    }
}

void ActorUpdates::playerFly(int id, TilePoint tile) {
    const Ref<Player> flier = player(id);
    if (!flier) {
        return;
    }
    // The own role has to go through `takeOff`, which also resets the cooldown and disarms flight.
    if (flier == role()) {
        parts().flight->takeOff(TileUtil::centreOf(tile));
    } else {
        noteTile(*flier->playerVo, tile);
        flier->fly(TileUtil::centreOf(tile));
    }
}

void ActorUpdates::playerMovePosition(int id, TilePoint tile) {
    if (const Ref<Player> corrected = player(id)) {
        noteTile(*corrected->playerVo, tile);
        putOn(corrected, tile);
    }
}

void ActorUpdates::playerPositionChange(int id, TilePoint tile) {
    if (const Ref<Player> corrected = player(id)) {
        // Unlike `playerMovePosition`, this leaves the tile in the player's record alone.
        putOn(corrected, tile);
    }
}

void ActorUpdates::playerPositionGlide(int id, TilePoint tile, int kind) {
    // Any kind other than 1 is looked up as a player.
    const Ref<LiveThing> actor =
        parts().actors->fighter(kind == kGlidingMonster ? FighterKind::Monster : FighterKind::Player, id);
    // A point that the model does not find leaves the actor where it is.
    if (actor && model().findPoint(TileUtil::centreOf(tile))) {
        putOn(actor, tile);
    }
}

/// The walk under way ends, or its next step would undo the correction.
void ActorUpdates::putOn(const Ref<LiveThing>& actor, TilePoint tile) {
    actor->endMove();
    actor->move(TileUtil::centreOf(tile));
    // The actor's new place may change what it stands in front of.
    parts().layers->elements->markDepthChanged();
    if (const Ref<Player> corrected = actor.as<Player>()) {
        corrected->movePath(std::nullopt);
        // Read after the move, so that it belongs to the new place and not the old one.
        corrected->cultivationBobY = number::toInt(corrected->y());
    }
    const bool isOwnRole = actor == role();
    if (isOwnRole) {
        // Must follow the move: the listener added in `RoleWalker::watch` copies the role's
        // position into the scene model.
        actor->dispatchEvent(LiveThing::CHANGE_POSITION);
    }
    // An actor in another pose, such as sitting, keeps it and is done here.
    if (actor->pose() != PoseState::MOVE) {
        return;
    }
    // Coming to rest, the own role sets off again for wherever it was going.
    actor->stopWalk();
    // If `stopWalk` has already led to a new walk, that walk must not be cancelled. Only a role
    // that is still at rest drops its old target and reports the end.
    if (isOwnRole && !actor->isMoving()) {
        parts().walker->cancelPosition();
        model().walkComplete();
    }
}

void ActorUpdates::changePlayerHorse(int id, int horseTypeId, int speed, int horseId, int horseLevel) {
    if (const Ref<Player> rider = player(id)) {
        rider->playerVo->setSpeed(speed);
        rider->changeHorse(horseTypeId, horseId, speed, horseLevel);
    }
}

void ActorUpdates::changePlayerDart(int id, int state) {
    if (const Ref<Player> carrier = player(id)) {
        carrier->changeDart(state);
    }
}

void ActorUpdates::playerHush(int id) {
    if (const Ref<Player> speaker = player(id)) {
        speaker->hush();
    }
}

void ActorUpdates::playerSay(int id, const std::string& text) {
    // The level is the own role's, not the speaker's: at 49 the bubbles still show on the
    // battlefield, at 50 they do not. Other scenes show them at any level.
    if (model().sceneKind() == SceneKind::kBattlefield && ownRecord().lev() > kLastChattyLevel) {
        return;
    }
    if (const Ref<Player> speaker = player(id)) {
        speaker->say(text);
    }
}

void ActorUpdates::playerMarry(int id, int act) {
    if (const Ref<Player> spouse = player(id)) {
        spouse->toMarry(act);
    }
}

void ActorUpdates::addCultivationPlayer(Player& player) {
    // Takes the height where the player stands now, so it must run after any move to the partner's
    // tile.
    player.cultivationBobY = number::toInt(player.y());
    player.isCanCultivation = true;
}

void ActorUpdates::removeCultivationPlayer(Player& player) {
    player.cultivationBobY = number::toInt(player.y());
    player.isCanCultivation = false;
}

Ref<Player> ActorUpdates::posablePlayer(int id) const {
    const Ref<Player> own = role();
    const Ref<Player> found = own ? player(id) : nullptr;
    // Without an own role nobody is found, not even another player. A dead own role is refused,
    // while other players are returned whatever their pose.
    return found && found == own && own->pose() == PoseState::DEAD ? nullptr : found;
}

void ActorUpdates::roleSit(int id) {
    const Ref<Player> sitter = posablePlayer(id);
    if (!sitter) {
        return;
    }
    if (sitter == role() && sitter->pose() == PoseState::MOVE) {
        // The own role must end its walk first; `onWalkComplete` then sits it down. Others sit at
        // once.
        parts().walker->stopAndSit();
    } else {
        sitter->toSit();
        removeCultivationPlayer(*sitter);
    }
}

void ActorUpdates::roleSitEnd(int id) {
    if (const Ref<Player> sitter = posablePlayer(id)) {
        sitter->sitEnd();
    }
}

void ActorUpdates::roleCultivation(int id, TilePoint tile) {
    const Ref<Player> partner = posablePlayer(id);
    if (!partner) {
        return;
    }
    // Other players are stopped and set on the given tile; the own role stays where it is.
    if (partner != role()) {
        partner->stopMove();
        putOn(partner, tile);
    }
    partner->toDoubleCultivation();
    // Comes last, so that the height is taken after `putOn` has moved the player.
    addCultivationPlayer(*partner);
}

void ActorUpdates::roleCultivationEnd(int id) {
    if (const Ref<Player> partner = posablePlayer(id)) {
        partner->doubleCultivationEnd();
        removeCultivationPlayer(*partner);
    }
}

} // namespace korivan
