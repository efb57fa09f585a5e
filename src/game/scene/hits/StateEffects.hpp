/// The lasting states that hits leave: their animations on the victims, and the own role's restrictions.
#pragma once

#include "game/scene/SceneParts.hpp"

#include <vector>

namespace korivan {

class Effect;
class LiveThing;

class StateEffects final : public SceneJob {
public:
    using SceneJob::SceneJob;

    /// Starts the skill's state on the victim, or makes the running one end `duration` milliseconds from now.
    void startOrExtend(const Ref<LiveThing>& victim, int skillId, int duration);
    /// Forgets an effect that has ended; false when it is not one of these.
    bool removeStateEffect(const Ref<Effect>& effect);
    void endAllOn(const LiveThing& victim);
    void clear() { running_.clear(); }

    /// Puts a `SenceRestrict` code on the own role for a while.
    void restrictRole(int code, int duration);

private:
    struct State {
        Weak<LiveThing> victim;
        int skillId = 0;
        Ref<Effect> effect;
    };

    std::vector<State> running_;
};

} // namespace korivan
