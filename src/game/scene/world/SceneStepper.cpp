/*
 * Runs one frame of the scene: the keyboard's upkeep, the actors' steps with their culling, the
 * passes over the other objects, then the scroll and the words near the top. A frame counter goes
 * up first, and a pass runs when its interval divides that number. The depth sort, the players'
 * pass and the followers' pass compete for one turn a frame, claimed in that order. Automatic
 * fighting, following and skills go by the clock instead.
 */
#include "game/scene/world/SceneStepper.hpp"

#include "display/Stage.hpp"
#include "game/actors/DungenoLord.hpp"
#include "game/actors/Follower.hpp"
#include "game/actors/Monster.hpp"
#include "game/actors/NPC.hpp"
#include "game/actors/Player.hpp"
#include "game/map/SceneCommon.hpp"
#include "game/map/SceneManager.hpp"
#include "game/scene/Scene.hpp"
#include "game/scene/input/SceneKeys.hpp"
#include "game/scene/input/SceneTargets.hpp"
#include "game/scene/lookups.hpp"
#include "game/scene/role/AssistSkills.hpp"
#include "game/scene/role/AutoFight.hpp"
#include "game/scene/role/RoleCombat.hpp"
#include "game/scene/role/RoleWalker.hpp"
#include "game/scene/world/GoldCoins.hpp"
#include "game/scene/world/SceneActors.hpp"
#include "game/scene/world/SceneCulling.hpp"
#include "game/scene/world/SceneLayers.hpp"
#include "game/scene/world/SceneObjects.hpp"
#include "game/scene/world/SceneScroll.hpp"
#include "game/scene/world/staggerLabels.hpp"
#include "game/scene/world/wordsInSight.hpp"
#include "platform/Clock.hpp"

#include <utility>

namespace korivan {
namespace {

/// In frames.
namespace Every {
constexpr int kNames = 4;
constexpr int kCoinPickup = 5;
constexpr int kHeldKeys = 15;
constexpr int kLockCheck = 15;
constexpr int kPlayers = 17;
// Shared by the statues, NPCs, sites and coins, whose passes therefore fall in the same frames:
// 20, 40, 60.
constexpr int kStanding = 20;
constexpr int kDepthAndHover = 23;
constexpr int kTables = 25;
constexpr int kMonsters = 27;
constexpr int kDrops = 30;
constexpr int kFollowers = 31;
constexpr int kDecorations = 35;
} // namespace Every

constexpr int kTickMilliseconds = 500;
constexpr double kBobPerFrame = 0.1;

/// A step may add or remove actors, so it walks a copy.
template <class Key, class Actor>
void stepAll(const std::map<Key, Ref<Actor>>& actors) {
    // An actor added by one of these steps gets its own first step in the next frame at the
    // earliest.
    for (const Ref<Actor>& actor : allOf(actors)) {
        actor->step();
    }
}

} // namespace

void SceneStepper::step() {
    const SceneParts& all = parts();
    ++frame_;
    // Must be cleared before the first takeHeavyTurn, or the turn taken in an earlier frame would
    // block the heavy passes from then on.
    hadHeavyPass_ = false;
    keepKeyboardFocus();
    if (takeHeavyTurn(Every::kDepthAndHover)) {
        all.targets->updateHover();
        all.layers->elements->sortByDepth();
    }
    if (isDue(Every::kHeldKeys)) {
        all.keys->keycontrolMove();
    }
    tickHalfSecond();
    cultivationAngle_ += kBobPerFrame;
    stepActors();
    cullObjects();
    // The scroll comes after the actors have stepped, so it eases by where they stand in this
    // frame.
    all.scroll->step();
    keepWordsUnderTheTop(all.actors->players());
}

// A pass that loses its turn is dropped, not put off: in frame 391, which both 23 and 17 divide,
// the depth sort runs and the players' pass waits until 408. isDue is asked first, so a pass that
// is not due leaves the turn to the others.
bool SceneStepper::takeHeavyTurn(int interval) {
    return isDue(interval) && !std::exchange(hadHeavyPass_, true);
}

/// After a tap on a button nothing holds the focus, and the held keys would go unheard.
void SceneStepper::keepKeyboardFocus() {
    Stage& stage = Stage::getInstance();
    // A focus held elsewhere, as by a text field being typed in, is left alone.
    if (!stage.focus() && scene().isOnStage()) {
        stage.setFocus(&scene());
    }
}

// The first call ticks at once, as lastTickAt_ is still empty. After a tick at 1000 ms, one at
// 1500 is too early and one at 1501 runs. A long stall brings a single tick, since the next wait
// counts from now.
void SceneStepper::tickHalfSecond() {
    const std::int64_t now = Clock::getInstance().now();
    if (lastTickAt_ && now - *lastTickAt_ <= kTickMilliseconds) {
        return;
    }
    lastTickAt_ = now;
    parts().autoFight->autoFightMonster();
    parts().walker->follow();
    parts().assist->autoUseShortSkill();
}

void SceneStepper::stepActors() {
    const SceneParts& all = parts();
    stepAll(all.actors->players());
    if (isDue(Every::kLockCheck)) {
        all.combat->checkLock();
    }
    if (takeHeavyTurn(Every::kPlayers)) {
        all.culling->passPlayers();
    }
    stepAll(all.objects->statues());
    if (isDue(Every::kStanding)) {
        all.culling->passStatues();
    }
    stepAll(all.followers->all());
    // On a battlefield the followers still step but get no pass. The scene is checked first so
    // that the turn is not claimed there for nothing.
    if (model().sceneKind() != SceneKind::kBattlefield && takeHeavyTurn(Every::kFollowers)) {
        all.culling->passFollowers();
    }
    stepAll(all.actors->npcs());
    if (isDue(Every::kStanding)) {
        all.culling->passNpcs();
    }
    stepAll(all.actors->monsters());
    if (isDue(Every::kMonsters)) {
        all.culling->passMonsters();
    }
}

void SceneStepper::cullObjects() {
    SceneCulling& culling = *parts().culling;
    if (isDue(Every::kDrops)) {
        culling.passDrops();
    }
    if (isDue(Every::kNames)) {
        staggerStandingNames(parts().actors->players(), parts().actors->monsters(), parts().actors->npcs(),
                             parts().objects->receivers(), role().get());
        culling.passNamesUnderTheHud();
    }
    if (isDue(Every::kStanding)) {
        culling.passSites();
    }
    if (isDue(Every::kDecorations)) {
        culling.passDecorations();
    }
    if (isDue(Every::kTables)) {
        culling.passTables();
    }
    // What stands below this return runs in the coins' scene alone; a pass meant for other scenes
    // belongs above it.
    if (model().currentId != GoldCoins::kGodEvilScene) {
        return;
    }
    if (isDue(Every::kStanding)) {
        culling.passCoins();
    }
    if (isDue(Every::kCoinPickup)) {
        parts().coins->eatCoinsInReach();
    }
}

} // namespace korivan
