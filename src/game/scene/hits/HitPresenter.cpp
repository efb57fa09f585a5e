/*
 * Plays a server fight message in two stages: the attacker turns and strikes at once, and the
 * outcome for each victim waits in a Blow until a delay runs out. playFightMovie resolves the ids
 * to actors and queues the blows through landAfter; toHit then applies health, mana, states,
 * numbers and the quake. The outcome values come with the message, so nothing here computes
 * damage. Actors can vanish between the two stages, so toHit checks for disposal first.
 * playCutMonsterMovie handles the swipe cut in one stage, without a delay.
 */
#include "game/scene/hits/HitPresenter.hpp"

#include "base/number.hpp"
#include "core/CustomSoundManager.hpp"
#include "game/actors/Effect.hpp"
#include "game/actors/Monster.hpp"
#include "game/actors/Player.hpp"
#include "game/map/SceneManager.hpp"
#include "game/scene/hits/StateEffects.hpp"
#include "game/scene/input/SceneTargets.hpp"
#include "game/scene/role/RoleCombat.hpp"
#include "game/scene/role/RoleWalker.hpp"
#include "game/scene/world/SceneActors.hpp"
#include "game/scene/world/SceneDelays.hpp"
#include "game/scene/world/SceneScroll.hpp"
#include "game/skills/SkillManager.hpp"
#include "platform/Random.hpp"

namespace korivan {
namespace {

// Milliseconds from the blow to the hit.
constexpr int kMeleeDelay = 200;
constexpr int kRangedDelay = 400;

constexpr int kQuakeSkill = 10072;

/// This skill strikes twice; the server sends the sum.
constexpr std::string_view kTwinDragons = "双龙诀";
constexpr double kLeastFirstShare = 0.4;
constexpr double kFirstShareSpread = 0.2;
constexpr int kSecondStrikeDelay = 300;

/// From the middle of the body to the origin of the swipe's flash.
constexpr Point kCutFlashOffset{-150, -230};

} // namespace

void HitPresenter::showNumber(const Ref<LiveThing>& actor, int amount, int kind) {
    make<Effect>()->showDamage(amount, 0, -actor->getBodyHeight() / 2.0, actor, kind);
}

// Players are not monsters, so for them the cast gives null and the answer is false.
bool HitPresenter::isCollectable(const Ref<LiveThing>& actor) {
    const Ref<Monster> monster = actor.as<Monster>();
    return monster && monster->isCollectable();
}

// Null means either a fight type with no actor to look up or an id that the scene does not hold;
// playFightMovie sends both cases to hitFromNowhere.
Ref<LiveThing> HitPresenter::attackerOf(const FightVo& fight) const {
    switch (fight.type) {
    case FightVo::kPlayerOnPlayer:
    case FightVo::kPlayerOnMonster: return parts().actors->player(fight.attackId);
    case FightVo::kMonsterAttack:
    case FightVo::kOtherMonsterAttack: return parts().actors->monster(fight.attackId);
    default: return nullptr;
    }
}

Ref<LiveThing> HitPresenter::victimOf(const HitedVo& hit) const {
    switch (hit.type) {
    case HitedVo::kMonster: return parts().actors->monster(hit.hitedId);
    case HitedVo::kPlayer: return parts().actors->player(hit.hitedId);
    default: return nullptr;
    }
}

void HitPresenter::playFightMovie(const FightVo& fight) {
    const Ref<LiveThing> attacker = attackerOf(fight);
    const bool isByPlayer = attacker && attacker->type() == ElementType::kPlayer;
    // The test for a player comes first: with no attacker and no role both sides would be null and
    // compare equal.
    const bool isByOwnRole = isByPlayer && attacker == role();
    if (isByPlayer) {
        CustomSoundManager::getInstance().play(CustomSoundName::ATTACK);
    }
    if (isByOwnRole) {
        noteOwnAttack(fight);
    }
    const Ref<SkillVo> skill = SkillManager::getInstance().getSkill(fight.skill);
    for (const HitedVo& hit : fight.hitedList) {
        const Blow blow{victimOf(hit), hit, fight.skill, fight.skill_level, isByOwnRole};
        if (!blow.victim) {
            continue;
        }
        if (!attacker) {
            hitFromNowhere(blow);
            continue;
        }
        parts().combat->startFight();
        if (skill && skill->obj == SkillVo::kOnSelf) {
            make<Effect>()->showSkillEffect(fight.skill, 0, 0, attacker);
        }
        // The address marks the first entry, so the attacker turns and swings once however many
        // victims follow. If the first victim is absent, this block is passed over and the later
        // ones are hit without a swing.
        if (&hit == &fight.hitedList.front()) {
            attacker->dirToPoint(blow.victim->position());
            // Gathering ends the whole message here: no swing, no queued blow, and so no health
            // change from this path.
            if (isByPlayer && isCollectable(blow.victim)) {
                return;
            }
            attacker->toAttack();
        }
        blow.victim->attackId = attacker->id();
        landAfter(attacker->attackType() == LiveThing::kRanged ? kRangedDelay : kMeleeDelay, blow);
    }
}

/// Striking a locked target takes the lock off, so that the fight goes on by itself.
void HitPresenter::noteOwnAttack(const FightVo& fight) {
    SceneTargets& targets = *parts().targets;
    if (!fight.hitedList.empty() && targets.lockTarget() == victimOf(fight.hitedList.front())) {
        targets.cancelLockTarget();
    }
    parts().combat->noteAttack();
    ownRecord().setMp(fight.attackmp);
}

// With no attacker to animate, a lethal hit takes the victim out of the model at once. The Blow
// still holds a reference, so the disposal check below can be made after the removal.
void HitPresenter::hitFromNowhere(const Blow& blow) {
    if (blow.hit.hitedhp <= 0 && blow.hit.type == HitedVo::kMonster) {
        model().removeMonster(blow.hit.hitedId);
    } else if (blow.hit.hitedhp <= 0) {
        model().removePlayer(blow.hit.hitedId);
    }
    if (!blow.victim->isDisposed() && model().checkInScreen(blow.victim->x(), blow.victim->y())) {
        landAfter(kMeleeDelay, blow);
    }
}

void HitPresenter::landAfter(double delay, const Blow& blow) {
    // The blow is captured by value because the reference belongs to the caller's loop, which is
    // over before the delay ends.
    parts().delays->after(delay, {this, [this, blow] { toHit(blow); }});
}

void HitPresenter::toHit(const Blow& blow) {
    const Ref<LiveThing>& victim = blow.victim;
    if (victim->isDisposed()) {
        return;
    }
    const Ref<SkillVo> skill = SkillManager::getInstance().getSkill(blow.skillId);
    if (skill && skill->obj == SkillVo::kOnEnemy) {
        make<Effect>()->showSkillEffect(blow.skillId, 0, 0, victim);
    }
    victim->setHp(blow.hit.hitedhp);
    if (victim == role()) {
        ownRecord().setMp(blow.hit.hitedmp);
    }
    if (blow.hit.mpDamage > 0) {
        showNumber(victim, blow.hit.mpDamage, DamageKind::kManaLoss);
    }
    victim->toHited();
    if (skill) {
        leaveState(blow, *skill);
    }
    showDamage(blow, skill);
    // The quake skill shakes the screen whoever uses it; any other skill needs a critical hit by
    // the own role.
    if (blow.skillId == kQuakeSkill || (blow.isByOwnRole && blow.hit.hitState == HitedVo::kCritical)) {
        parts().scroll->screenQuake();
    }
}

void HitPresenter::leaveState(const Blow& blow, const SkillVo& skill) {
    const LevelVo* const level = skill.getLevelVo(blow.skillLevel);
    // Without level data the duration is 0, which also keeps the next condition from dereferencing
    // a null level.
    const int duration = level != nullptr ? level->lastime : 0;
    if (duration > 0 && !level->lastime_type.empty()) {
        parts().states->startOrExtend(blow.victim, blow.skillId, duration);
    }
    if (skill.limit_action > 0 && blow.victim == role()) {
        // The restriction first: stopping brings the role to rest, from where it would set off again.
        parts().states->restrictRole(skill.limit_action, duration);
        parts().walker->roleCancelMove();
    }
}

void HitPresenter::showDamage(const Blow& blow, const Ref<SkillVo>& skill) {
    const HitedVo& hit = blow.hit;
    if (skill && skill->name == kTwinDragons) {
        // The first strike takes between 0.4 and 0.6 of the sum for a random value from 0 to 1,
        // and the second gets the remainder, so rounding loses nothing. With 101 damage and a
        // random value of 0.25 the share is 0.45, the first number 45 and the second 56.
        const double share = kLeastFirstShare + kFirstShareSpread * Random::getInstance().next();
        const int first = number::toInt(hit.damage * share);
        showNumber(blow.victim, first, hit.hitState);
        // A remainder of zero queues no second number. The second strike shows as normal even when
        // the first was critical.
        if (const int rest = hit.damage - first; rest > 0) {
            parts().delays->after(kSecondStrikeDelay, {this, [victim = blow.victim, rest] {
                                                           showNumber(victim, rest, DamageKind::kNormal);
                                                       }});
        }
    } else if (!isCollectable(blow.victim) && (hit.damage != 0 || hit.hitState == HitedVo::kDodge)) {
        showNumber(blow.victim, hit.damage, hit.hitState);
    }
}

void HitPresenter::playCutMonsterMovie(const CutVo& cut) {
    const Ref<Player> attacker = parts().actors->player(cut.attackId);
    if (attacker) {
        CustomSoundManager::getInstance().play(CustomSoundName::ATTACK);
    }
    const Ref<Monster> monster = parts().actors->monster(cut.defenderId);
    if (!monster) {
        return;
    }
    const double halfHeight = monster->getBodyHeight() / 2.0;
    make<Effect>()->showAddEffect(Effect::kSwipeCutFlash, kCutFlashOffset.x, kCutFlashOffset.y + halfHeight,
                                  monster);
    make<Effect>()->showDamage(cut.defenderHurt, 0, halfHeight, monster, DamageKind::kSwipeCut);
    monster->setHp(cut.defenderHp);
    if (attacker && attacker == role()) {
        parts().targets->setClickTarget(monster);
    }
}

} // namespace korivan
