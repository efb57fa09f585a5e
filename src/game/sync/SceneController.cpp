/*
 * Builds the parts that keep the scene in step with the server and passes public calls on to them.
 * `init` creates the scene view and the shared `SceneReplies` first, then the parts that use them.
 * Parts that are called later have their own fields; the others are merely kept in `listeners_`
 * and work through the events and replies they registered for. Lookups of players and monsters go
 * straight to the scene.
 */
#include "game/sync/SceneController.hpp"

#include "game/actors/Monster.hpp"
#include "game/actors/Player.hpp"
#include "game/scene/Scene.hpp"
#include "game/sync/ActorSync.hpp"
#include "game/sync/AppearanceSync.hpp"
#include "game/sync/DeathFlow.hpp"
#include "game/sync/DungeonExit.hpp"
#include "game/sync/FightBroadcasts.hpp"
#include "game/sync/FightRequests.hpp"
#include "game/sync/MovementSync.hpp"
#include "game/sync/PillarLinks.hpp"
#include "game/sync/PoseSync.hpp"
#include "game/sync/SceneChange.hpp"
#include "game/sync/SceneFeatureSync.hpp"
#include "game/sync/SceneRelays.hpp"
#include "game/sync/SceneReplies.hpp"

namespace korivan {

SceneController::SceneController() = default;
SceneController::~SceneController() = default;

void SceneController::init() {
    // Called for its effect: the view exists before the parts, some of which hook listeners to it
    // in their constructors.
    Scene::getInstance();
    // Must precede the parts below, which are handed this object by reference.
    replies_ = make<SceneReplies>();
    dungeonExit_ = make<DungeonExit>();
    poses_ = make<PoseSync>(*replies_);
    death_ = make<DeathFlow>(*replies_);
    listeners_ = {
        make<SceneChange>(replies_, dungeonExit_),
        make<MovementSync>(*replies_),
        make<ActorSync>(*replies_),
        make<AppearanceSync>(*replies_),
        make<SceneFeatureSync>(*replies_),
        make<FightRequests>(*replies_),
        make<FightBroadcasts>(*replies_),
        make<PillarLinks>(*replies_),
        make<SceneRelays>(),
    };
}

Scene& SceneController::GetScene() const {
    return Scene::getInstance();
}

const std::map<int, Ref<Player>>& SceneController::GetPlayerDic() const {
    return GetScene().PlayerDic();
}

const std::map<int, Ref<Monster>>& SceneController::GetMonsterDic() const {
    return GetScene().MonsterDic();
}

Ref<Player> SceneController::getPlayerByID(int id) const {
    return GetScene().getPlayerById(id);
}

double SceneController::GetPlayerCultivationAngle() const {
    return GetScene().cultivationAngle();
}

void SceneController::resquestToSit() {
    poses_->toggleSit();
}

void SceneController::cancelRoleSitEnd(int id) {
    poses_->standUp(id);
}

void SceneController::monsterSaying(int typeId, const std::string& text) {
    // An id of 0 or less stands for no type and makes nobody speak, even if a monster's record
    // held such a value.
    if (typeId <= 0) {
        return;
    }
    for (const auto& [id, monster] : GetMonsterDic()) {
        if (monster->monsterVo->typeId == typeId) {
            monster->say(text);
        }
    }
}

FBLeaveView& SceneController::fb_LeaveView() {
    return dungeonExit_->prompt();
}

DeadedView& SceneController::deadedReiveView() {
    return death_->window();
}

} // namespace korivan
