/// The collaborators among which the scene view divides its work, and the base class they share.
#pragma once

#include "base/Ref.hpp"

namespace korivan {

class ActorUpdates;
class AssistSkills;
class AutoFight;
class FloorDrops;
class GoldCoins;
class HitPresenter;
class MapInput;
class OwnRole;
class Player;
class PlayerBaseVo;
class RestHandler;
class RoleCombat;
class RoleErrands;
class RoleFlight;
class RoleNumbers;
class RoleWalker;
class Scene;
class SceneActors;
class SceneCulling;
class SceneDelays;
class SceneFollowers;
class SceneKeys;
class SceneLayers;
class SceneLifeCycle;
class SceneManager;
class SceneObjects;
class SceneScroll;
class SceneStepper;
class SceneTargets;
class SkillEffects;
class StateEffects;
class TapMarks;

class SceneParts final : public Object {
public:
    explicit SceneParts(Scene& owner);
    /// Makes the parts. Until it returns they may use the layers, but no other part.
    void assemble();

    const Weak<Scene> scene;

    // What the world holds and how it is shown.
    Ref<SceneLayers> layers;
    Ref<SceneDelays> delays;
    Ref<SceneLifeCycle> lifeCycle;
    Ref<SceneActors> actors;
    Ref<SceneFollowers> followers;
    Ref<SceneObjects> objects;
    Ref<FloorDrops> drops;
    Ref<GoldCoins> coins;
    Ref<ActorUpdates> updates;
    Ref<SceneStepper> stepper;
    Ref<SceneCulling> culling;
    Ref<SceneScroll> scroll;

    // What the player points at and presses.
    Ref<TapMarks> marks;
    Ref<SceneTargets> targets;
    Ref<MapInput> input;
    Ref<SceneKeys> keys;

    // What the own role does.
    Ref<OwnRole> ownRole;
    Ref<RoleNumbers> numbers;
    Ref<RoleWalker> walker;
    Ref<RoleFlight> flight;
    Ref<RoleErrands> errands;
    Ref<RoleCombat> combat;
    Ref<AssistSkills> assist;
    Ref<AutoFight> autoFight;
    Ref<RestHandler> rest;

    // How fights look.
    Ref<HitPresenter> hits;
    Ref<SkillEffects> skillEffects;
    Ref<StateEffects> states;
};

/// One job of the scene view. It hooks the events it needs in `init`.
class SceneJob : public Object {
public:
    explicit SceneJob(SceneParts& parts) : parts_(&parts) {}

protected:
    SceneParts& parts() const { return *parts_.lock(); }
    Scene& scene() const { return *parts().scene.lock(); }
    /// The own role's actor; empty between scenes.
    Ref<Player> role() const;

    static SceneManager& model();
    static PlayerBaseVo& ownRecord();

private:
    Weak<SceneParts> parts_;
};

} // namespace korivan
