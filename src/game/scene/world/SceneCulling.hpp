/// Decides what is on the display: only what is on or near the screen, and a crowd only bit by bit.
#pragma once

#include "game/scene/world/SceneFollowers.hpp"

#include <set>

namespace korivan {

class IElement;
class LiveThing;

/// Each pass takes one kind of element off the display when it is out of sight, and puts it on, or queues
/// it, when it is in sight. Three timers let one queued player, monster and follower in at each tick.
class SceneCulling final : public SceneJob {
public:
    using SceneJob::SceneJob;

    void startStepTimer();
    void stopStepTimer();
    void clearQueues();

    void passPlayers();
    void passMonsters();
    void passFollowers();
    void passNpcs();
    void passStatues();
    /// Flags, strongholds and the quest treasure.
    void passSites();
    void passDecorations();
    void passTables();
    void passCoins();
    /// Drops are never culled; they only fade under cover.
    void passDrops();
    /// The names over heads that the HUD's icons and words stand on fade while they do.
    void passNamesUnderTheHud();

private:
    static bool isInSight(const IElement& element);
    static void checkElementOnMask(IElement& element);
    /// True when the element has just come onto the display.
    bool showIfInSight(const Ref<IElement>& element);
    /// True when the actor is in sight but has yet to be let in.
    bool awaitsEntry(const Ref<LiveThing>& actor);
    template <class Key, class Actor>
    void pass(const std::map<Key, Ref<Actor>>& actors, std::set<Key>& queue);
    template <class Key, class Actor>
    void letOneIn(const std::map<Key, Ref<Actor>>& actors, std::set<Key>& queue);

    void addPlayerStep();
    void addMonsterStep();
    void addPetStep();

    std::set<int> waitingPlayers_;
    std::set<int> waitingMonsters_;
    std::set<SceneFollowers::Key> waitingFollowers_;
};

} // namespace korivan
