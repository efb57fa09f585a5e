/*
 * Replies are translated into plain view values and handed to the scene, which plays them. Attacks
 * 20001, 20002, 20003 and 20104 share one record layout and differ in the type given to fightOf().
 * Some replies also change state: the own role's attacks and casts reset the skill in
 * SkillManager, its casts set its mana, 20007 sets the fight flag, and pet hits write the victim's
 * health. A hit on the own role can make it lock on to the attacker.
 */
#include "game/sync/FightBroadcasts.hpp"
#include "game/pets/PetModel.hpp"

#include "game/actors/Player.hpp"
#include "game/map/MonsterVo.hpp"
#include "game/map/SceneManager.hpp"
#include "game/pets/PetFightSkillVo.hpp"
#include "game/scene/Scene.hpp"
#include "game/scene/events.hpp"
#include "game/skills/SkillManager.hpp"
#include "game/sync/FightVo.hpp"
#include "game/sync/SceneController.hpp"
#include "game/sync/SceneReplies.hpp"
#include "game/sync/fightRecords.hpp"
#include "ui/messages/Message.hpp"

namespace korivan {
namespace {

// Tested in handler20003 alone, so the screen shakes only when this skill arrives as a monster's
// attack.
constexpr int kQuakeSkill = 10072;
/// The grades of one assistant skill, which share the first one's cool-down and effect.
constexpr int kFirstSharedSkill = 10073;
constexpr int kLastSharedSkill = 10082;
/// The kind of `Scene::showHpChangeEffect`.
constexpr int kOnPlayer = 1;
// The target kind and the mode of `Scene::showSubweaponEffect`.
constexpr int kOverOwnersPet = 8;
constexpr int kPetSkillMode = 2;

// Copies the values out of the record, victims in message order, so the result does not depend on
// the reply staying alive. An empty hit list gives an empty hitedList.
FightVo fightOf(int type, const SCMD20001& attack) {
    FightVo fight{.type = type,
                  .attackId = attack.a_attackId,
                  .attackhp = attack.b_hp,
                  .attackmp = attack.c_mp,
                  .skill = attack.d1_skill,
                  .skill_level = attack.d2_level};
    for (const HitedNode& hit : attack.g_hitList) {
        fight.hitedList.push_back({.type = hit.c_type,
                                   .hitedId = hit.d_hitedId,
                                   .hitedhp = hit.e_hp,
                                   .hitedmp = hit.f_mp,
                                   .damage = hit.g_damage,
                                   .mpDamage = hit.h_mpDamage,
                                   .hitState = hit.i_state});
    }
    return fight;
}

} // namespace

FightBroadcasts::FightBroadcasts(SceneReplies& replies) {
    replies.on(20001, this, &FightBroadcasts::handler20001);
    replies.on(20002, this, &FightBroadcasts::handler20002);
    replies.on(20003, this, &FightBroadcasts::handler20003);
    // Plays the movie and nothing else: this attack neither shakes the screen nor makes the own
    // role strike back.
    replies.on(20104, this, [](const SCMD20001& attack) {
        scene().playFightMovie(fightOf(FightVo::kOtherMonsterAttack, attack));
    });
    replies.on(20006, this, &FightBroadcasts::handler20006);
    replies.on(20007, this, &FightBroadcasts::handler20007);
    replies.on(20013, this, &FightBroadcasts::handler20013);
    replies.on(20014, this, &FightBroadcasts::handler20014);
    replies.on(20103, this, [](const SCMD20103& skill) {
        scene().playFaceSkill(skill.d_id, {skill.a_x, skill.b_y}, skill.c_lastTime);
    });
    replies.on(46009, this, [](const SCMD46009& skill) {
        scene().showSubweaponEffect(skill.c_userId, skill.e_receiverId, skill.d_receiverType,
                                    skill.a_skillId);
    });
}

void FightBroadcasts::handler20001(const SCMD20001& attack) {
    showPlayerAttack(FightVo::kPlayerOnMonster, attack);
    // strikeBack() takes the attacker as the new target, so the own role's attacks must not get
    // there.
    if (!isOwn(attack.a_attackId)) {
        strikeBack(attack, FighterKind::Player);
    }
}

void FightBroadcasts::handler20002(const SCMD20001& attack) {
    showPlayerAttack(FightVo::kPlayerOnPlayer, attack);
}

void FightBroadcasts::handler20003(const SCMD20001& attack) {
    scene().playFightMovie(fightOf(FightVo::kMonsterAttack, attack));
    if (attack.d1_skill == kQuakeSkill) {
        dispatcher.dispatchEvent(EventName::SCREEN_QUAKE);
    }
    strikeBack(attack, FighterKind::Monster);
}

// The skill is reset when the server broadcasts the attack, not when the request goes out. An
// attack that is refused therefore resets nothing here.
void FightBroadcasts::showPlayerAttack(int type, const SCMD20001& attack) {
    scene().playFightMovie(fightOf(type, attack));
    if (isOwn(attack.a_attackId)) {
        SkillManager::getInstance().reset(attack.d1_skill);
    }
}

void FightBroadcasts::strikeBack(const SCMD20001& attack, FighterKind attacker) {
    // Type and id are both compared, so a monster whose id equals the role's number does not count
    // as the role.
    const bool isOwnRoleHit = std::ranges::any_of(attack.g_hitList, [](const HitedNode& hit) {
        return hit.c_type == HitedVo::kPlayer && isOwn(hit.d_hitedId);
    });
    const Ref<IElement> target = scene().clickTarget();
    // Having the own role as click target counts as having no target. Any other target is kept, so
    // a hit never pulls the player away from a chosen opponent.
    if (isOwnRoleHit && (!target || target.get() == scene().role().get())) {
        scene().lockAndAttackById(attack.a_attackId, attacker);
    }
}

void FightBroadcasts::handler20006(const SCMD20006& cast) {
    // Both ends belong to the range: 10077 and 10082 become 10073 for the reset and the effect,
    // while 10083 stays as it is.
    const bool isShared = cast.b1_skillId >= kFirstSharedSkill && cast.b1_skillId <= kLastSharedSkill;
    const int skill = isShared ? kFirstSharedSkill : cast.b1_skillId;
    if (isOwn(cast.a_id)) {
        SkillManager::getInstance().reset(skill);
        // The server's figure replaces the mana. No cost is subtracted here, so a missed reply
        // cannot make the value drift.
        own().setMp(cast.c_mp);
    }
    scene().showPlayerUseSkillPose(cast.a_id);
    // An empty list leaves just the caster's pose.
    for (const SkillTargetNode& target : cast.d_List) {
        scene().showPlayerEffect(target.a_id, skill);
        scene().showHpChangeEffect(target.a_id, kOnPlayer, target.b_hp);
    }
}

void FightBroadcasts::handler20007(const SCMD20007& fight) {
    // Any state other than kInFight counts as having left the fight.
    const bool isInFight = fight.a_state == SCMD20007::kInFight;
    SceneController::getInstance().isEnterFight = isInFight;
    Message::systemShow(isInFight ? "您已进入战斗状态" : "您已退出战斗状态");
}

void FightBroadcasts::handler20013(const SCMD20013& petAttack) {
    const int owner = petAttack.a_attackerId;
    // The owner is passed as both user and receiver, because the effect belongs over the owner's
    // pet and not over a victim.
    scene().showSubweaponEffect(owner, owner, kOverOwnersPet, petAttack.b1_skillId, kPetSkillMode);
    const PetFightSkillVo skill = PetModel::getInstance().getPetFightSkillVoById(petAttack.b1_skillId);
    for (const ScmdVictimNode& victim : petAttack.c_list) {
        // A skill with effectType 0 shows its skill effect without a state effect. If the
        // looked-up skillId is not above 0, both effects are skipped, yet the damage below still
        // applies.
        if (skill.skillId > 0 && skill.effectType != 0) {
            scene().petShowSkillStateEffect(skill, victim.c1_ForAttackerId, victim.b2_receType);
        }
        if (skill.skillId > 0) {
            scene().petShowSkillEffect(skill, victim.c1_ForAttackerId, victim.b2_receType);
        }
        if (victim.d3_detractBlood > 0) {
            hurtByPet(victim);
        }
    }
}

// The loss is only displayed, while the remaining health is stored. With d3_detractBlood 30 and
// c2_hp 170, the scene shows 30 and the record is set to 170, whatever it held before.
void FightBroadcasts::hurtByPet(const ScmdVictimNode& victim) {
    const int id = victim.c1_ForAttackerId;
    scene().showPetSkillPropertyEffect(id, victim.d3_detractBlood, victim.b2_receType);
    // Any type other than kMonster is looked up as a player.
    const Ref<LiveThingVo> record = victim.b2_receType == HitedVo::kMonster
                                        ? Ref<LiveThingVo>(model().getMonster(id))
                                        : Ref<LiveThingVo>(playerRecord(id));
    // The victim may have no record here. Its effect has been shown by then, and only the health
    // update is dropped.
    if (record) {
        record->setHp(victim.c2_hp);
    }
}

// Cuts are shown for any attacker, with no test for the own role and no skill reset.
void FightBroadcasts::handler20014(const SCMD20014& cut) {
    scene().playCutMonsterMovie({.attackId = cut.a_attackId,
                                 .attackHp = cut.b_attackHp,
                                 .attackMp = cut.c_attackMp,
                                 .defenderId = cut.d_defendId,
                                 .defenderHp = cut.e_defendHp,
                                 .defenderHurt = cut.f_defendHurt});
}

} // namespace korivan
