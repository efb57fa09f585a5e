/*
 * Builds and tears down the actor of the own role, while its data stays in the record that
 * ownRecord gives. addRole creates the actor from that record, restores its pose, moves the view
 * to it and brings its followers; removeRole takes all this back. Death leaves the actor in the
 * scene, and reliveIfDead later replaces it by a new one made from the updated record.
 */
#include "game/scene/role/OwnRole.hpp"

#include "base/number.hpp"
#include "core/GameDispatcher.hpp"
#include "display/Tween.hpp"
#include "game/actors/Player.hpp"
#include "game/hud/events.hpp"
#include "game/map/SceneCommon.hpp"
#include "game/map/SceneManager.hpp"
#include "game/map/TileUtil.hpp"
#include "game/scene/Scene.hpp"
#include "game/scene/events.hpp"
#include "game/scene/input/SceneTargets.hpp"
#include "game/scene/input/TapMarks.hpp"
#include "game/scene/role/RestHandler.hpp"
#include "game/scene/role/RoleCombat.hpp"
#include "game/scene/role/RoleNumbers.hpp"
#include "game/scene/role/RoleWalker.hpp"
#include "game/scene/world/ActorUpdates.hpp"
#include "game/scene/world/SceneActors.hpp"
#include "game/scene/world/SceneFollowers.hpp"
#include "game/scene/world/SceneLayers.hpp"
#include "game/scene/world/SceneScroll.hpp"

#include <utility>

namespace korivan {
namespace {

constexpr double kFadeInSeconds = 2;
/// The values of `isDart` with which the role goes without its pet.
constexpr int kFirstLoneEscort = 3;
constexpr int kLastLoneEscort = 7;
constexpr int kPeacePkMode = 1;
constexpr int kTeamPkMode = 4;

} // namespace

void OwnRole::init() {
    model().addEventListener(SceneManager::ROLE_POS_CHANGE, this, [this] {
        // The position can change while there is no actor, between removeRole and the next
        // makeActor.
        if (actor_ && model().rolePos()) {
            actor_->move(*model().rolePos());
        }
    });
}

void OwnRole::addRole(Entrance entrance) {
    scene().dispatchEvent(FightEvent::ROLE_RELIVE);
    ownRecord().isRole = true;
    RoleNumbers::takeBaseline();
    // Has to precede the steps below, which use actor_ for the fade, the position and the
    // auto-fight flag.
    makeActor();
    parts().layers->removeGreySnapshot();
    takeSavedPose();
    model().clearRestrict();
    if (entrance == Entrance::FadeIn) {
        actor_->setAlpha(0);
        Tween::to(actor_, kFadeInSeconds, {.alpha = 1});
    }
    model().setRolePos(actor_->position());
    parts().scroll->jumpToFocus();
    bus().dispatchEvent(EventName::ROLE_RELIVE);
    scene().dispatchEvent(MapEvent::ROLE_ADD_TO_SCENE, {});
    bringCompany();
}

void OwnRole::makeActor() {
    PlayerBaseVo& record = ownRecord();
    const SceneParts& all = parts();
    actor_ = make<Player>();
    // The listeners are attached before the record and position are given, so that what those
    // calls raise is heard. Each one needs its counterpart in removeRole.
    all.walker->watch(*actor_);
    actor_->addEventListener(LiveThing::DEAD, this, &OwnRole::onDead);
    actor_->poseState->addEventListener(PoseState::CHANGE, all.rest, &RestHandler::onPoseChanged);
    // Corrects the record before its tile is read for the move below, which turns it into the
    // pixel at the tile's centre.
    model().correctPoint(record);
    actor_->setPlayerVo(&record);
    actor_->move(TileUtil::centreOf({number::toInt(record.x), number::toInt(record.y)}));
    all.actors->holdRole(actor_);
    all.layers->elements->addElement(actor_);
}

void OwnRole::takeSavedPose() {
    PlayerBaseVo& record = ownRecord();
    if (record.isSit()) {
        parts().updates->roleSit(record.id);
    }
    // The saved state is used up here: it becomes the model's flag and a sitting pose, and the
    // record goes back to 0.
    if (record.state() == kStateMeditating) {
        model().setIsXiuLian(true);
        parts().updates->roleSit(record.id);
        record.setState(0);
    }
}

void OwnRole::bringCompany() {
    const PlayerBaseVo& record = ownRecord();
    parts().followers->applyEscortOf(record);
    // Values 3 to 7 end the method here, so the pet, the PK mode and the auto-fight flag are all
    // skipped; 2 or 8 goes on.
    if (record.isDart >= kFirstLoneEscort && record.isDart <= kLastLoneEscort) {
        return;
    }
    parts().followers->changePet(record.petSceneVo);
    if (model().sceneKind() == SceneKind::kDungeon && record.team == 1 && record.pkmode != kPeacePkMode) {
        bus().dispatchEvent(EventName::CHANGE_PK_MODE, kTeamPkMode);
    }
    if (model().isAutoFight()) {
        actor_->setIsAutoFight(true);
    }
}

void OwnRole::removeRole() {
    // Emptied first, so a position change during the removal finds no actor and a second call
    // returns at once.
    const Ref<Player> leaving = std::exchange(actor_, nullptr);
    if (!leaving) {
        return;
    }
    const SceneParts& all = parts();
    leaving->removeEventListeners(this);
    leaving->removeEventListeners(all.walker.get());
    // This listener sits on the pose state and not on the actor, so the calls above do not reach
    // it.
    leaving->poseState->removeEventListeners(all.rest.get());
    // A fade-in may still be running if the role leaves within its two seconds.
    Tween::killTweensOf(leaving);
    all.followers->removeFollowerByClient(leaving->id());
    all.actors->releaseRole(leaving);
    all.actors->discard(leaving);
}

void OwnRole::reliveIfDead(const Ref<PlayerBaseVo>& record) {
    if (!actor_ || actor_->pose() != PoseState::DEAD) {
        return;
    }
    // The old actor goes before the record changes. addRole then reads the new values: x and y for
    // the place, isDart and petSceneVo for the company.
    removeRole();
    PlayerBaseVo& own = ownRecord();
    own.setHp(record->hp());
    own.setMp(record->mp());
    own.x = record->x;
    own.y = record->y;
    own.isDart = record->isDart;
    own.petSceneVo = record->petSceneVo;
    addRole(Entrance::FadeIn);
    // Target, destination and delayed attack belong to the life before and must not carry over.
    parts().targets->cancelClickTarget();
    parts().walker->cancelPosition();
    parts().combat->cancelRetry();
    if (model().isAutoFight()) {
        // Needed again here because bringCompany returns before setting it for some values of
        // isDart.
        actor_->setIsAutoFight(true);
    }
}

void OwnRole::onDead() {
    scene().dispatchEvent(FightEvent::ROLE_DEAD);
    parts().marks->hideClickEffect();
    scene().setScenedull(true);
    parts().targets->cancelClickTarget();
    bus().dispatchEvent(EventName::ROLE_DEADED);
}

} // namespace korivan
