/*
 * Builds the scene's collaborators and gives them their common way to reach one another.
 * `SceneParts` owns each part through a `Ref`, while the parts point back through a `Weak`, as it
 * does to the scene, so ownership runs one way and forms no cycle. A `SceneJob` finds a sibling by
 * going through `parts()` at the time of the call, which works only once `assemble` has made that
 * sibling.
 */
#include "game/scene/SceneParts.hpp"

#include "game/map/SceneManager.hpp"
#include "game/role/ownRole.hpp"
#include "game/scene/Scene.hpp"
#include "game/scene/hits/HitPresenter.hpp"
#include "game/scene/hits/SkillEffects.hpp"
#include "game/scene/hits/StateEffects.hpp"
#include "game/scene/input/MapInput.hpp"
#include "game/scene/input/SceneKeys.hpp"
#include "game/scene/input/SceneTargets.hpp"
#include "game/scene/input/TapMarks.hpp"
#include "game/scene/role/AssistSkills.hpp"
#include "game/scene/role/AutoFight.hpp"
#include "game/scene/role/OwnRole.hpp"
#include "game/scene/role/RestHandler.hpp"
#include "game/scene/role/RoleCombat.hpp"
#include "game/scene/role/RoleErrands.hpp"
#include "game/scene/role/RoleFlight.hpp"
#include "game/scene/role/RoleNumbers.hpp"
#include "game/scene/role/RoleWalker.hpp"
#include "game/scene/world/ActorUpdates.hpp"
#include "game/scene/world/FloorDrops.hpp"
#include "game/scene/world/GoldCoins.hpp"
#include "game/scene/world/SceneActors.hpp"
#include "game/scene/world/SceneCulling.hpp"
#include "game/scene/world/SceneDelays.hpp"
#include "game/scene/world/SceneFollowers.hpp"
#include "game/scene/world/SceneLayers.hpp"
#include "game/scene/world/SceneLifeCycle.hpp"
#include "game/scene/world/SceneObjects.hpp"
#include "game/scene/world/SceneScroll.hpp"
#include "game/scene/world/SceneStepper.hpp"

namespace korivan {

SceneParts::SceneParts(Scene& owner) : scene(&owner) {}

void SceneParts::assemble() {
    // Must come first: `TapMarks` below takes `layers->mouse` in its constructor, and the other
    // parts may use the layers in theirs.
    layers = make<SceneLayers>(*scene.lock());
    delays = make<SceneDelays>();
    lifeCycle = make<SceneLifeCycle>(*this);
    actors = make<SceneActors>(*this);
    followers = make<SceneFollowers>(*this);
    objects = make<SceneObjects>(*this);
    drops = make<FloorDrops>(*this);
    coins = make<GoldCoins>(*this);
    updates = make<ActorUpdates>(*this);
    stepper = make<SceneStepper>(*this);
    culling = make<SceneCulling>(*this);
    scroll = make<SceneScroll>(*this);

    marks = make<TapMarks>(layers->mouse);
    targets = make<SceneTargets>(*this);
    input = make<MapInput>(*this);
    keys = make<SceneKeys>(*this);

    ownRole = make<OwnRole>(*this);
    numbers = make<RoleNumbers>(*this);
    walker = make<RoleWalker>(*this);
    flight = make<RoleFlight>(*this);
    errands = make<RoleErrands>(*this);
    combat = make<RoleCombat>(*this);
    assist = make<AssistSkills>(*this);
    autoFight = make<AutoFight>(*this);
    rest = make<RestHandler>(*this);

    hits = make<HitPresenter>(*this);
    skillEffects = make<SkillEffects>(*this);
    states = make<StateEffects>(*this);
}

Ref<Player> SceneJob::role() const {
    // Looked up afresh on each call, so a job follows a change of actor. It dereferences
    // `ownRole`, so a constructor run earlier in `assemble` must not call it.
    return parts().ownRole->actor();
}

SceneManager& SceneJob::model() {
    return SceneManager::getInstance();
}

PlayerBaseVo& SceneJob::ownRecord() {
    // Here `ownRole()` is the free function from `game/role/ownRole.hpp`, not the part of the same
    // name, so the record can be reached without any `SceneParts`.
    return ownRole();
}

} // namespace korivan
