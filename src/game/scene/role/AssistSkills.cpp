/*
 * Turns a change of skill into an action: enemy skills go to RoleCombat, friend skills become a
 * USESKILL event. That event brings useSkillHandler into play, which closes the distance, waits
 * out the attack interval and then lets cast do the final checks. The receiver is taken from the
 * click target at the moment of casting, not from the event.
 */
#include "game/scene/role/AssistSkills.hpp"

#include "core/GameDispatcher.hpp"
#include "game/actors/Monster.hpp"
#include "game/actors/Player.hpp"
#include "game/hud/ShortListManage.hpp"
#include "game/map/SceneManager.hpp"
#include "game/scene/Scene.hpp"
#include "game/scene/events.hpp"
#include "game/scene/input/SceneTargets.hpp"
#include "game/scene/role/RoleCombat.hpp"
#include "game/skills/SkillManager.hpp"
#include "game/sync/events.hpp"
#include "ui/events.hpp"
#include "ui/messages/Message.hpp"

namespace korivan {
namespace {

constexpr int kToggleSitting = 1;

Ref<SkillVo> currentAssistSkill() {
    const Ref<SkillVo> skill = SkillManager::getInstance().currentSkill();
    return skill && skill->skillType == SkillVo::kAssist ? skill : nullptr;
}

} // namespace

void AssistSkills::init() {
    SkillManager::getInstance().addEventListener(SkillManager::CHANGESKILL, this,
                                                 &AssistSkills::onSkillChanged);
    bus().addWeakEventListener(EventName::USESKILL, this, &AssistSkills::useSkillHandler);
}

void AssistSkills::onSkillChanged() {
    const Ref<SkillVo> skill = SkillManager::getInstance().currentSkill();
    const Ref<Player> own = role();
    if (!skill || !own) {
        return;
    }
    const Ref<IElement> target = parts().targets->clickTarget();
    const Ref<Player> player = target.as<Player>();
    const Ref<Monster> monster = target.as<Monster>();
    if (skill->obj == SkillVo::kOnEnemy) {
        // The own role as click target is not attacked; the call below then gets an empty monster,
        // as it does when nothing is selected.
        if (player && player != own) {
            parts().combat->roleAttackPlayer(player);
        } else {
            parts().combat->roleAttackMonster(monster);
        }
    } else if (skill->obj == SkillVo::kOnFriend) {
        // A selected player receives the skill, the own role included. With a monster selected
        // nothing is cast; with no target or some other element the skill falls to the own role,
        // unless it is dead.
        if (player) {
            castOnFriend(player->id(), *skill);
        } else if (!monster && own->pose() != PoseState::DEAD) {
            castOnFriend(own->id(), *skill);
        }
    }
}

void AssistSkills::castOnFriend(int playerId, const SkillVo& skill) {
    // Sent only while the role sits, so a standing role is left as it is.
    if (model().isRoleSit()) {
        bus().dispatchEvent(EventName::ROLE_ACTION_SIT_DOWN, kToggleSitting);
    }
    bus().dispatchEvent(EventName::USESKILL, {.playerId = playerId, .skillId = skill.id});
}

void AssistSkills::useSkillHandler() {
    const Ref<SkillVo> skill = currentAssistSkill();
    if (!skill || !role()) {
        return;
    }
    RoleCombat& combat = *parts().combat;
    const LevelVo* const level = skill->getLevelVo(skill->level());
    // A level without data gives range 0, which skips closing in altogether.
    const int range = level != nullptr ? level->att_area : 0;
    const Ref<Player> target = parts().targets->clickTarget().as<Player>();
    const bool needsRange = target && target != role() && skill->obj == SkillVo::kOnFriend && range > 0;
    // While closeIn returns false this attempt ends here, before a pending retry is cancelled.
    if (needsRange && !combat.closeIn(*target, range)) {
        return;
    }
    // An earlier retry is dropped first, so two quick uses leave one delayed cast and not two.
    combat.cancelRetry();
    if (const double remaining = combat.remainingInterval(); remaining > 0) {
        Message::show("您点太快了！");
        combat.retryAfter(remaining, {this, &AssistSkills::cast});
    } else {
        cast();
    }
}

// May run later than the request, through the retry, so skill, role and target are read afresh and
// a role that died meanwhile casts nothing.
void AssistSkills::cast() {
    const Ref<SkillVo> skill = currentAssistSkill();
    const Ref<Player> own = role();
    if (!skill || !own || own->poseState->isDyingOrDead()) {
        return;
    }
    // Exactly enough is accepted: a cost of 50 passes with 50 points and is refused with 49.
    if (skill->getMp() > ownRecord().mp()) {
        bus().dispatchEvent(EventName::SYSTEM_MESSAGE, {"法力不足"});
        SkillManager::getInstance().setCurrentSkillId(0);
        return;
    }
    if (skill->obj != SkillVo::kOnSelf && skill->obj != SkillVo::kOnFriend) {
        return;
    }
    const Ref<Player> selected = parts().targets->clickTarget().as<Player>();
    // A friend skill without a selected player, and every self skill, goes to the own role.
    const Ref<Player> receiver = skill->obj == SkillVo::kOnFriend && selected ? selected : own;
    parts().combat->noteAttack();
    scene().dispatchEvent(FightEvent::USERASSISTANTSKILL, {.id = receiver->id()});
}

void AssistSkills::autoUseShortSkill() {
    SkillManager& skills = SkillManager::getInstance();
    const Ref<SkillVo> skill = skills.getSkill(ShortListManage::getInstance().autoUseSkillId());
    if (!skills.currentSkill() && skill && skill->skillType == SkillVo::kAssist) {
        skills.setCurrentSkillId(skill->id);
    }
}

} // namespace korivan
