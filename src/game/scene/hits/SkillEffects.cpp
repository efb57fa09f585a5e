/*
 * Turns notices about health, attributes and skills into numbers and animations over the actor
 * concerned; when that actor is absent, nothing is shown. Numbers go through HitPresenter or an
 * Effect, restrictions on the own role through StateEffects, and delayed effects through
 * SceneDelays. The shared monsterNumbers_ counter spaces attribute numbers across calls, for all
 * monsters together.
 */
#include "game/scene/hits/SkillEffects.hpp"

#include "base/number.hpp"
#include "game/actors/Effect.hpp"
#include "game/actors/Follower.hpp"
#include "game/actors/Monster.hpp"
#include "game/actors/Player.hpp"
#include "game/map/SceneManager.hpp"
#include "game/map/SenceRestrict.hpp"
#include "game/pets/PetFightSkillVo.hpp"
#include "game/scene/hits/HitPresenter.hpp"
#include "game/scene/hits/StateEffects.hpp"
#include "game/scene/world/SceneActors.hpp"
#include "game/scene/world/SceneDelays.hpp"
#include "game/scene/world/SceneFollowers.hpp"
#include "game/sync/MonsterValueNode.hpp"

#include <cmath>

namespace korivan {
namespace {

// The kinds of the health updates and of the treasure skills.
constexpr int kPlayer = 1;
constexpr int kMonster = 2;
constexpr int kOwnersPet = 8;

constexpr int kTreasureSkill = 1;
constexpr int kPetSkill = 2;
/// The one treasure skill that shows on its owner.
constexpr int kOwnersTreasureSkill = 90001;

constexpr int kSkillTravelTime = 200;
/// Every attribute of a monster shows as defence.
constexpr int kMonsterPropertyCode = 15;
constexpr int kLoss = 1;

} // namespace

Ref<LiveThing> SkillEffects::fighter(bool isPlayer, int id) const {
    return parts().actors->fighter(isPlayer ? FighterKind::Player : FighterKind::Monster, id);
}

// The notice carries the new health, so the shown number is the difference from the health the
// actor still holds, and setHp has to come last. From 800 to 650 the change is -150 and 150
// appears as damage. Off the screen no number is made, but the health is still updated.
void SkillEffects::showHpChangeEffect(int id, int kind, int hp) {
    const Ref<LiveThing> actor = kind == kPlayer || kind == kMonster ? fighter(kind == kPlayer, id) : nullptr;
    if (!actor) {
        return;
    }
    const double change = static_cast<double>(hp) - actor->hp();
    if (change != 0 && model().checkInScreen(actor->x(), actor->y())) {
        if (HitPresenter::isCollectable(actor)) {
            actor.as<Monster>()->setCollectBar(true);
        } else {
            HitPresenter::showNumber(actor, number::toInt(std::abs(change)),
                                     change < 0 ? DamageKind::kNormal : DamageKind::kHealing);
        }
    }
    actor->setHp(hp);
}

void SkillEffects::showMonsterValueChangeEffect(int monsterId, const std::vector<MonsterValueNode>& changes) {
    const Ref<Monster> monster = parts().actors->monster(monsterId);
    if (!monster || changes.empty()) {
        return;
    }
    // One touch per batch, then one step per number: two changes appear after 300 and 600
    // milliseconds, and a batch one second later continues at 900. A gap of more than two seconds
    // starts again at 300.
    monsterNumbers_.touch();
    for (const MonsterValueNode& change : changes) {
        const double size = static_cast<int>(change.b_value);
        // An operation above kLoss counts as a gain: a value of 50 gives 50 for operation 2 and
        // -50 for operation 1.
        const int amount = number::toInt(change.c_operation > kLoss ? size : -size);
        const auto show = [monster, amount] {
            make<Effect>()->showPropertyEffect(amount, 0, -monster->getBodyHeight() / 2.0, monster,
                                               kMonsterPropertyCode);
        };
        parts().delays->after(monsterNumbers_.nextDelay(), {this, show});
    }
}

void SkillEffects::showPlayerEffect(int playerId, int skillId) {
    if (const Ref<Player> player = parts().actors->player(playerId)) {
        const auto show = [player, skillId] { make<Effect>()->showAddEffect(skillId, 0, 0, player); };
        parts().delays->after(kSkillTravelTime, {this, show});
    }
}

void SkillEffects::showPlayerUseSkillPose(int playerId) {
    if (const Ref<Player> player = parts().actors->player(playerId)) {
        player->toAttack();
    }
}

void SkillEffects::petShowSkillEffect(const PetFightSkillVo& skill, int targetId, int targetKind) {
    if (const Ref<LiveThing> target = fighter(targetKind != HitedVo::kMonster, targetId)) {
        make<Effect>()->showPetFightSkillEffect(skill.skillType, 0, 0, target);
    }
}

void SkillEffects::petShowSkillStateEffect(const PetFightSkillVo& skill, int targetId, int targetKind) {
    const Ref<LiveThing> target = fighter(targetKind != HitedVo::kMonster, targetId);
    if (!target) {
        return;
    }
    make<Effect>()->showStateEffect(skill.skillId, 0, 0, target, skill.effectTime, skill.effectType);
    // The effect type doubles as a restriction code when it lies in this range, both ends
    // included. It is applied to the own role alone; other targets just get the animation.
    const bool isRestriction = skill.effectType >= SenceRestrict::RESTRICT_XUANYUN &&
                               skill.effectType <= SenceRestrict::RESTRICT_ORE_STAGE;
    if (isRestriction && targetKind == HitedVo::kPlayer && target == role()) {
        parts().states->restrictRole(skill.effectType, skill.effectTime);
    }
}

void SkillEffects::showPetSkillPropertyEffect(int targetId, int amount, int targetKind) {
    if (const Ref<LiveThing> target = fighter(targetKind == HitedVo::kPlayer, targetId)) {
        HitPresenter::showNumber(target, amount, DamageKind::kNormal);
    }
}

Ref<LiveThing> SkillEffects::bearerOfSkillName(int ownerId, int targetId, int targetKind, int skillId) const {
    // The skill id decides before the kind does, so this skill goes to the owner whatever target
    // was named. For a pet the target id is unused, since the pet is found through its owner.
    if (skillId == kOwnersTreasureSkill) {
        return parts().actors->player(ownerId);
    }
    if (targetKind == kOwnersPet) {
        return parts().followers->petOf(ownerId);
    }
    return fighter(targetKind == kPlayer, targetId);
}

void SkillEffects::showSubweaponEffect(int ownerId, int targetId, int targetKind, int skillId, int mode) {
    const Ref<LiveThing> actor = bearerOfSkillName(ownerId, targetId, targetKind, skillId);
    if (!actor || !model().checkInScreen(actor->x(), actor->y())) {
        return;
    }
    // Shifts the origin left by half the body layer's width and up by half the body's height: 80
    // wide and 120 high gives (-40, -60).
    const Point at(std::floor(-actor->bodyLayer->width() / 2), -actor->getBodyHeight() / 2.0);
    if (mode == kTreasureSkill) {
        make<Effect>()->showSubweaponSkill(skillId, at.x, at.y, actor);
    } else if (mode == kPetSkill) {
        make<Effect>()->showPetFightSkill(skillId, at.x, at.y, actor);
        actor->toAttack();
    }
}

} // namespace korivan
