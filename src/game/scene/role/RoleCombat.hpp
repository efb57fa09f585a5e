/// When and at whom the own role strikes: it closes in, waits out its attack interval and asks for the blow.
#pragma once

#include "game/scene/FighterKind.hpp"
#include "game/scene/PendingDelay.hpp"
#include "game/scene/SceneParts.hpp"

#include <cstdint>
#include <optional>
#include <string>

namespace korivan {

class LiveThing;
class Monster;

/// The server decides every hit. An empty reference is ignored.
class RoleCombat final : public SceneJob {
public:
    using SceneJob::SceneJob;

    /// Whether the monster is alive, takes taps and is still known to the scene model.
    static bool isAttackable(const Monster& monster);

    void roleAttackMonster(const Ref<Monster>& monster);
    void roleAttackMonsterByName(const std::string& name);
    void roleAttackPlayer(const Ref<Player>& target);
    /// A swipe needs neither range nor interval.
    void cutMonster(const Ref<Monster>& monster);
    void continueAttack();
    void lockAndAttackById(int id, FighterKind kind);
    /// Locks and attacks every other player on screen in turn.
    void setLockArenaPlayer();
    /// The player walks away: the target stays selected, but is no longer attacked.
    void holdFire();
    /// Attacks a locked monster while a skill is aimed at it, and lets go of a locked player out of sight.
    void checkLock();

    /// True when the target is within `range` tiles but not underfoot; otherwise the role sets off, if it
    /// can.
    bool closeIn(const LiveThing& target, int range);

    /// Milliseconds until the role may strike again; 0 or less when it may now.
    double remainingInterval() const;
    void noteAttack();
    void forgetLastAttack() { lastAttackAt_.reset(); }
    /// There is one retry at a time, whatever the kind of attack.
    void retryAfter(double milliseconds, const Callback<>& attempt) { retry_.start(milliseconds, attempt); }
    void cancelRetry() { retry_.cancel(); }
    void cancelChase() { chase_.cancel(); }

    /// The scene model counts as fighting until three seconds after the last call.
    void startFight();

private:
    int attackRange() const;
    void stepAside(const LiveThing& target);
    /// False, with a retry pending, while the attack interval runs.
    bool isIntervalOver();
    void attackClickTarget();
    void askToPayFor(const Ref<Monster>& monster);
    bool checkWeapon();
    void strikeMonster(const Ref<Monster>& monster);
    void strikePlayer(const Player& target);

    std::optional<std::int64_t> lastAttackAt_;
    PendingDelay retry_;
    PendingDelay chase_;
    PendingDelay fightEnd_;
};

} // namespace korivan
