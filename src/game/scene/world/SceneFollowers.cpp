/*
 * Keeps the pets, escorts and carts that walk with players, in one map keyed by record id and
 * kind. Each change arrives as a record whose `state` says whether the follower is to stand or go,
 * and the public calls stamp the kind on it before it reaches `addFollow` or `removeFollow`. A
 * follower is made only for an owner that `SceneActors` already holds, so the player has to be
 * added first. Removed followers are handed to `SceneActors::discard`.
 */
#include "game/scene/world/SceneFollowers.hpp"

#include "game/actors/Follower.hpp"
#include "game/actors/Player.hpp"
#include "game/map/SceneManager.hpp"
#include "game/role/FollowerSceneVo.hpp"
#include "game/scene/lookups.hpp"
#include "game/scene/world/SceneActors.hpp"

#include <algorithm>
#include <array>

namespace korivan {
namespace {

constexpr Point kBesideOwner{10, 10};
constexpr int kEscortLongDistance = 300;
constexpr int kEscortShortDistance = 150;
constexpr int kDefaultEscortArt = 10000;

struct EscortArt {
    int npcId;
    int artId;
};
constexpr std::array<EscortArt, 7> kEscortArt{{{10225, 10000},
                                               {10112, 10010},
                                               {10020, 10020},
                                               {10031, 10031},
                                               {10032, 10032},
                                               {10033, 10033},
                                               {10034, 10034}}};

SceneFollowers::Key keyOf(const FollowerSceneVo& record) {
    return {record.id, record.typeStr};
}

} // namespace

void SceneFollowers::init() {
    model().addEventListener(SceneManager::REMOVEFLOWER, this, [this](const CartFollowerChange& cart) {
        changeFollower(getEscortSceneVo(cart.pid, cart.fid, cart.name));
    });
}

// The player's id serves as the record's id, so a player has at most one follower of each escort
// kind. The NPC's id becomes the state, so an id of 0 asks for removal.
Ref<FollowerSceneVo> SceneFollowers::getEscortSceneVo(int playerId, int npcId, const std::string& name,
                                                      int colorType) {
    const auto art = std::ranges::find(kEscortArt, npcId, &EscortArt::npcId);
    const auto record = make<FollowerSceneVo>();
    record->typeStr = FollowerSceneVo::kEscortNpc;
    record->playerId = playerId;
    record->id = playerId;
    record->state = npcId;
    record->name = name;
    record->colorType = colorType;
    // NPC 10112 gets art 10010; an id absent from the table, such as 10500, gets 10000.
    record->urlId = art != kEscortArt.end() ? art->artId : kDefaultEscortArt;
    record->longDis = kEscortLongDistance;
    record->shortDis = kEscortShortDistance;
    record->beforeDis = kEscortShortDistance;
    return record;
}

// Searches by owner because a pet's key holds the record's id, not the player's; null when there
// is none.
Ref<Follower> SceneFollowers::petOf(int playerId) const {
    for (const auto& [key, follower] : followers_) {
        if (key.second == FollowerSceneVo::kPet && follower->petSceneVo()->playerId == playerId) {
            return follower;
        }
    }
    return nullptr;
}

void SceneFollowers::changePet(const Ref<FollowerSceneVo>& pet) {
    if (!pet) {
        return;
    }
    pet->typeStr = FollowerSceneVo::kPet;
    if (pet->state == 0) {
        // With a nonzero `HotspringStat`, a pet with a nonzero state is ignored, and one already
        // standing stays.
        removeFollow(keyOf(*pet));
    } else if (ownRecord().HotspringStat() == 0) {
        addFollow(pet);
    }
}

void SceneFollowers::changeEscortNPC(const Ref<FollowerSceneVo>& escort) {
    changeEscort(escort, FollowerSceneVo::kEscortNpc);
}

void SceneFollowers::changeFollower(const Ref<FollowerSceneVo>& cart) {
    changeEscort(cart, FollowerSceneVo::kCartNpc);
}

void SceneFollowers::applyEscortOf(const PlayerBaseVo& player) {
    changeEscortNPC(getEscortSceneVo(player.id, player.escortNpcId, player.escortNpcName));
}

void SceneFollowers::changeEscort(const Ref<FollowerSceneVo>& record, const char* kind) {
    if (!record) {
        return;
    }
    // Must come before `keyOf`, which reads the kind: a cart's record arrives from
    // `getEscortSceneVo` marked as an escort.
    record->typeStr = kind;
    if (record->state > 0) {
        addFollow(record);
    } else {
        removeFollow(keyOf(*record));
    }
}

void SceneFollowers::addFollow(const Ref<FollowerSceneVo>& record) {
    // Comes before the owner check, so the old follower goes even when no new one can be made.
    removeFollow(keyOf(*record));
    const Ref<Player> owner = parts().actors->player(record->playerId);
    if (!owner) {
        return;
    }
    const auto follower = make<Follower>(record, !Follower::isCartArt(record->urlId));
    follower->setOwner(owner);
    follower->move(owner->position() + kBesideOwner);
    followers_[keyOf(*record)] = follower;
}

void SceneFollowers::removeFollow(const Key& key) {
    parts().actors->discard(takeFrom(followers_, key));
}

void SceneFollowers::removeFollowerByClient(int playerId) {
    // Keys are gathered first, since removing inside the loop would invalidate its iterator.
    std::vector<Key> owned;
    for (const auto& [key, follower] : followers_) {
        if (follower->petSceneVo()->playerId == playerId) {
            follower->petSceneVo()->state = 0;
            owned.push_back(key);
        }
    }
    for (const Key& key : owned) {
        removeFollow(key);
    }
}

void SceneFollowers::clear() {
    // The map is already empty when the first follower is discarded.
    for (const auto& [key, follower] : std::exchange(followers_, {})) {
        parts().actors->discard(follower);
    }
}

} // namespace korivan
