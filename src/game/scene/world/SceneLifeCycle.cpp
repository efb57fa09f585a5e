/*
 * Takes the scene view through its states as the model's events arrive. A build empties the view
 * and loads a background; only when that reports ready does `start` bring in the role, the timers,
 * the keys and the rendering. `isLive_` is true from then until the teardown, and tells the other
 * steps whether there is a role to put back or a view worth keeping. Re-entry renews the contents
 * over the same background, while a teardown also lets go of the background and the map's own
 * objects.
 */
#include "game/scene/world/SceneLifeCycle.hpp"

#include "core/KeyController.hpp"
#include "core/RenderManager.hpp"
#include "display/BitmapData.hpp"
#include "display/Stage.hpp"
#include "display/text/TextField.hpp"
#include "game/actors/Effect.hpp"
#include "game/actors/Monster.hpp"
#include "game/dialog/PlotController.hpp"
#include "game/map/SceneCommon.hpp"
#include "game/map/SceneManager.hpp"
#include "game/role/PlayerBaseVo.hpp"
#include "game/scene/Scene.hpp"
#include "game/scene/events.hpp"
#include "game/scene/hits/StateEffects.hpp"
#include "game/scene/input/SceneTargets.hpp"
#include "game/scene/role/AutoFight.hpp"
#include "game/scene/role/OwnRole.hpp"
#include "game/scene/role/RoleCombat.hpp"
#include "game/scene/role/RoleWalker.hpp"
#include "game/scene/world/BgBitmap4.hpp"
#include "game/scene/world/FloorDrops.hpp"
#include "game/scene/world/GoldCoins.hpp"
#include "game/scene/world/SceneActors.hpp"
#include "game/scene/world/SceneCulling.hpp"
#include "game/scene/world/SceneDelays.hpp"
#include "game/scene/world/SceneFollowers.hpp"
#include "game/scene/world/SceneLayers.hpp"
#include "game/scene/world/SceneObjects.hpp"
#include "game/scene/world/SceneScroll.hpp"
#include "resources/SourceCache.hpp"

#include <utility>

namespace korivan {
namespace {

/// Higher ids are instances of a scene, in which nobody rides.
constexpr int kLastSharedSceneId = 10000;

} // namespace

// The view begins hidden with rendering stopped, the same state that `tearDown` leaves; `start` is
// what undoes both.
void SceneLifeCycle::init() {
    model().addEventListener(SceneManager::BUILD, this, &SceneLifeCycle::build);
    model().addEventListener(SceneManager::CLEAR_ELEMENT, this, &SceneLifeCycle::reenter);
    model().addEventListener(SceneManager::DISPOSE, this, &SceneLifeCycle::tearDown);
    scene().setVisible(false);
    RenderManager::getInstance().add(&scene());
    RenderManager::getInstance().stop();
}

Ref<BitmapData> SceneLifeCycle::smallBitmapData() const {
    return background_ ? background_->smallBitmapData() : nullptr;
}

void SceneLifeCycle::build() {
    // A build may follow another with no dispose between, even while the first background is still
    // loading, so the field is tested here and not `isLive_`.
    if (background_) {
        tearDown();
    }
    clearAllElement();
    parts().coins->clear();
    // `clearAllElement` leaves the decorations and lotuses of the map before; `setUpMap` drops
    // them itself before it reads the new map.
    parts().objects->setUpMap(*model().sceneInfoVo());
    parts().combat->forgetLastAttack();

    background_ = parts().layers->background->add<BgBitmap4>();
    // The listener is in place before the build begins, so that even a READY sent from within that
    // call reaches `start`.
    background_->addEventListener(BgBitmap4::READY, this, &SceneLifeCycle::start);
    background_->build(model().sceneRoot());
}

void SceneLifeCycle::start() {
    isLive_ = true;
    parts().culling->startStepTimer();
    parts().autoFight->startTimer();
    // Id 10000 still keeps the mount and 10001 loses it. The record is changed before `addRole`,
    // so that the role comes in on foot.
    if (model().currentId > kLastSharedSceneId) {
        ownRecord().horseId = 0;
        ownRecord().setHorseTypeId(0);
    }
    parts().ownRole->addRole(OwnRole::Entrance::FadeIn);
    // The scene takes the keys, but from no field that the player is typing into, as the chat's input
    // during a walk into the next map: the letters would fall to the game's keys.
    Stage& stage = Stage::getInstance();
    if (const auto field = stage.focus().as<TextField>();
        !field || !field->isEditable() || !field->isShown()) {
        stage.setFocus(&scene());
    }
    KeyController::getControl().init(&scene());
    RenderManager::getInstance().start();
    if (ownRecord().lev() == 1) {
        PlotController::getInstance().onGetPlayerInfo();
    }
    scene().setVisible(true);
    scene().dispatchEvent(MapEvent::LOADMAP_COMPLETE, {});
}

// The background stays. Before it is ready no role is added here, as `start` will add it. The role
// leaves before the followers, the other way round from `tearDown`.
void SceneLifeCycle::reenter() {
    parts().targets->cancelClickTarget();
    parts().ownRole->removeRole();
    clearAllElement();
    if (isLive_) {
        parts().ownRole->addRole(OwnRole::Entrance::AtOnce);
    }
}

void SceneLifeCycle::tearDown() {
    parts().culling->stopStepTimer();
    // The view is kept while the scene is still shown and full. A scene torn down before its
    // background was ready has nothing to show, so the picture kept earlier stays as it is.
    if (std::exchange(isLive_, false)) {
        keepLastView();
    }
    KeyController::getControl().clear();
    KeyController::getControl().stop();
    scene().setVisible(false);
    RenderManager::getInstance().stop();

    parts().layers->mouse->removeChildren();
    // The field is emptied before the background is disposed of, so that `smallBitmapData` no
    // longer reaches it.
    if (const Ref<BgBitmap4> background = std::exchange(background_, nullptr)) {
        background->dispose();
        background->removeFromParent();
    }
    // The followers go before the role, so that its pet's record keeps its state for the next scene.
    clearAllElement();
    parts().ownRole->removeRole();
    parts().coins->clear();
    parts().objects->leaveMap();
    parts().scroll->reset();
    // This comes last, once the parts above have let go of what they held.
    SourceCache::getInstance().gc();
}

/// The backdrop of the next loading screen.
void SceneLifeCycle::keepLastView() {
    // The scene's own offset makes the picture match the screen: with the scene at (-300, -200),
    // its point (300, 200) is drawn at (0, 0). Without a picture to draw on, nothing is kept.
    if (const Ref<BitmapData>& picture = model().lastScenePIC()) {
        picture->draw(scene(), Matrix::translation(scene().x(), scene().y()));
    }
}

// Shared by build, re-entry and teardown. Targets, walks, retries, chases and delays are called
// off before anything is removed, so that none of them goes on to act on a figure that has left.
// Coins, decorations and lotuses are not touched here; the callers that change the map see to
// those.
void SceneLifeCycle::clearAllElement() {
    const SceneParts& all = parts();
    all.targets->forgetAll();
    all.walker->cancelPosition();
    all.combat->cancelRetry();
    all.combat->cancelChase();
    all.delays->cancelAll();

    all.layers->ground->removeAllElements();
    all.layers->elements->removeAllElements();
    all.layers->removeGreySnapshot();
    all.followers->clear();
    all.actors->clear();
    all.objects->clear();
    all.drops->clear();
    all.culling->clearQueues();
    all.states->clear();
    Effect::disposeAll();
    Monster::disposeAll();
    SceneCommon::getInstance().isPluck = false;
}

} // namespace korivan
