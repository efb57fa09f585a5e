/*
 * Keeps one running state animation per victim and skill in running_, so a repeated hit prolongs
 * it instead of stacking a second. Restrictions on the own role are separate: they live in the
 * scene model and end by a delay.
 */
#include "game/scene/hits/StateEffects.hpp"

#include "game/actors/Effect.hpp"
#include "game/actors/LiveThing.hpp"
#include "game/map/SceneManager.hpp"
#include "game/scene/world/SceneDelays.hpp"

#include <algorithm>

namespace korivan {

void StateEffects::startOrExtend(const Ref<LiveThing>& victim, int skillId, int duration) {
    const auto running = std::ranges::find_if(running_, [&](const State& state) {
        return state.victim == victim.get() && state.skillId == skillId;
    });
    if (running != running_.end()) {
        running->effect->continueEffect(duration);
        return;
    }
    const auto effect = make<Effect>();
    running_.push_back({victim, skillId, effect});
    effect->showStateEffect(skillId, 0, 0, victim, duration);
}

bool StateEffects::removeStateEffect(const Ref<Effect>& effect) {
    return std::erase_if(running_, [&effect](const State& state) { return state.effect == effect; }) > 0;
}

void StateEffects::endAllOn(const LiveThing& victim) {
    // Walks a copy, because removeStateEffect erases from running_ and would invalidate the loop's
    // iterators.
    for (const State& state : std::vector(running_)) {
        if (state.victim == &victim) {
            removeStateEffect(state.effect);
            state.effect->removeEffect();
        }
    }
}

void StateEffects::restrictRole(int code, int duration) {
    model().pushiRestrict(code);
    parts().delays->after(duration, {this, [code] { model().removeRestrict(code); }});
}

} // namespace korivan
