/*
 * Scene events become requests, with the skill picked from SkillManager at the moment of sending.
 * An attack that succeeds is not answered here but in FightBroadcasts; this class hears of
 * refusals and of gathering results. A refusal is handled by table: its code selects a row of
 * kRefusals, and the flags of that row tell handler20005 what to do. Clearing the current skill
 * changes the shared SkillManager, so it also affects later attacks.
 */
#include "game/sync/FightRequests.hpp"

#include "core/CodeText.hpp"
#include "game/hud/events.hpp"
#include "game/pets/records.hpp"
#include "game/role/PlayerBaseVo.hpp"
#include "game/scene/Scene.hpp"
#include "game/scene/events.hpp"
#include "game/skills/SkillManager.hpp"
#include "game/sync/SceneReplies.hpp"
#include "game/sync/events.hpp"
#include "game/sync/fightRecords.hpp"
#include "ui/messages/Message.hpp"
#include "ui/messages/toastResult.hpp"

#include <algorithm>

namespace korivan {
namespace {

/// What follows from a refused attack.
enum Outcome : unsigned {
    // Each value is a bit of its own, so a row can combine several. Toasts go to Message::show and
    // reports to Message::systemShow. Code 4, for example, carries 16 + 32 + 8 = 56: clear the
    // skill, attack again, report with prefix.
    kToast = 1U << 0U,
    kPrefixedToast = 1U << 1U,
    kReport = 1U << 2U,
    kPrefixedReport = 1U << 3U,
    kClearSkill = 1U << 4U,
    kAttackAgain = 1U << 5U,
};

struct Refusal {
    int code;
    std::string_view reason;
    unsigned outcomes;
};

// The rows with an empty reason, 7 and 20, carry no message flag, so they act without showing a
// blank text.
constexpr Refusal kRefusals[] = {
    {1, "对方没血", kPrefixedReport},
    {2, "出手太快", kPrefixedReport},
    {3, "自己没血", kPrefixedReport},
    {4, "距离太远", kClearSkill | kAttackAgain | kPrefixedReport},
    {5, "mp不够", kClearSkill | kAttackAgain | kPrefixedReport},
    {6, "技能数据有误", kPrefixedReport},
    {7, "", kClearSkill},
    {8, "当前模式无法攻击目标", kPrefixedToast | kPrefixedReport},
    {9, "昏迷不能攻击", kPrefixedToast | kPrefixedReport},
    {10, "24级或24级前在保护期不可以pk", kPrefixedToast},
    {11, "安全区不能PK", kToast | kPrefixedReport},
    {12, "封技不能使用技能", kPrefixedReport},
    {13, "对方处于和平状态不能被攻击", kToast | kPrefixedReport},
    {14, "在帮派领地里，不能PK", kToast},
    {15, "战场不可以打同阵营的人", kToast},
    {16, "处于无敌状态不能攻击！", kToast | kPrefixedReport},
    {17, "处于答题状态，不能PK", kToast},
    {18, "帮战战场不可以打相同帮派的人！", kReport | kPrefixedReport},
    {19, "和平模式下不能攻击野外BOSS", kToast | kReport},
    {20, "", kAttackAgain},
    {21, "不能攻击本方战旗", kToast},
    {22, "您是防守方不能攻击龙柱", kToast},
    {23, "竞技场准备时间不能攻击对方", kToast},
    {24, "观战状态不能攻击", kToast},
    {25, "技能还在冷却中", kToast},
};

// Must stay equal to the code of the success row in kGatherTexts, since the follow-up request
// depends on it.
constexpr int kGoddessCaught = 10;

constexpr CodeText kGatherTexts[] = {
    {0, "失败"}, {1, "成功"}, {2, "没有捕兽索"}, {3, "生成女神失败"}, {4, "女神已满"}, {10, "捕捉女神成功"},
};

// An unlisted code, say 40, gets an empty reason and kPrefixedReport, so the player still sees the
// prefix in the system messages.
Refusal refusalOf(int code) {
    const auto* const found = std::ranges::find(kRefusals, code, &Refusal::code);
    return found != std::end(kRefusals) ? *found : Refusal{code, "", kPrefixedReport};
}

// Assistant skills never strike. A skill meant for friends is ruled out against monsters only,
// since a player may be its target.
bool canStrike(const SkillVo& skill, FighterKind target) {
    const bool isForFriends = target == FighterKind::Monster && skill.obj == SkillVo::kOnFriend;
    return skill.skillType != SkillVo::kAssist && !isForFriends;
}

// Looks at the first learned skill only. The result is 0, the plain attack, if the list is empty,
// that skill has no level or no record, or its cost exceeds the mana: a cost of 30 with 20 mana
// gives 0, with 30 mana the skill's id.
int fallBackSkill(const SkillManager& skills, int mana) {
    const std::vector<LearnedSkill>& learned = skills.currentList();
    if (learned.empty() || learned.front().level <= 0) {
        return 0;
    }
    const Ref<SkillVo> first = skills.getSkill(learned.front().id);
    return first && first->getMp() <= mana ? learned.front().id : 0;
}

} // namespace

FightRequests::FightRequests(SceneReplies& replies) {
    scene().addEventListener(FightEvent::ATTACKPLAYER, this, &FightRequests::attackPlayer);
    scene().addEventListener(FightEvent::ATTACKMONSTER, this, &FightRequests::attackMonster);
    scene().addEventListener(FightEvent::USERASSISTANTSKILL, this, &FightRequests::assist);
    scene().addEventListener(FightEvent::CUTMONSTER, this,
                             [](const FightEvent& cut) { send(20014, CCMD20014{cut.id}); });
    scene().addEventListener(FightEvent::COLLECT, this,
                             [](const FightEvent& gathering) { send(20100, CCMD20100{gathering.id}); });
    // Only tells the server. This class hides the bar when reply 20102 comes back.
    dispatcher.addEventListener(EventName::HIDE_COLLECT_BAR, this,
                                [](int id) { send(20102, CCMD20102{id}); });

    replies.on(20005, this, &FightRequests::handler20005);
    replies.on(20100, this, &FightRequests::handler20100);
    replies.on(20102, this, [](const SCMD20102& stop) { scene().hideMonsterCollectBar(stop.a_monsterId); });
}

void FightRequests::attackPlayer(const FightEvent& attack) {
    // Sent before the request, so the panel event goes out even for an attack that is then
    // refused.
    dispatcher.dispatchEvent(EventName::SHOW_PLAYER_PANEL, attack.id);
    send(20002, CCMD20002{attack.id, chooseSkill(FighterKind::Player)});
}

void FightRequests::attackMonster(const FightEvent& attack) {
    send(20001, CCMD20001{attack.id, chooseSkill(FighterKind::Monster)});
}

void FightRequests::assist(const FightEvent& cast) {
    // Does not go through chooseSkill(): there is no mana test and no fallback, and without a
    // current skill nothing is sent.
    if (const SkillManager& skills = SkillManager::getInstance(); skills.currentSkill()) {
        send(20006, CCMD20006{cast.id, skills.currentSkillId()});
    }
}

// Suppose the current skill costs 50, the mana is 40 and the first learned skill costs 10. The
// player is told that mana is short, the current skill is cleared and the first skill's id is
// returned. Were that one too costly as well, the result would be 0.
int FightRequests::chooseSkill(FighterKind target) {
    SkillManager& skills = SkillManager::getInstance();
    if (const Ref<SkillVo> skill = skills.currentSkill()) {
        const bool isTooCostly = skill->getMp() > own().mp();
        if (isTooCostly) {
            systemMessage("法力不足");
        }
        // A skill unfit for the target is dropped silently; the message is for lack of mana only.
        if (isTooCostly || !canStrike(*skill, target)) {
            skills.setCurrentSkillId(0);
        }
    }
    return skills.currentSkillId() != 0 ? skills.currentSkillId() : fallBackSkill(skills, own().mp());
}

void FightRequests::handler20005(const SCMD20005& refusal) {
    const auto [code, reason, outcomes] = refusalOf(refusal.a_code);
    const std::string prefixed = fmt::format("战斗发起失败,{}", reason);
    if ((outcomes & kToast) != 0) {
        Message::show(reason);
    }
    if ((outcomes & kPrefixedToast) != 0) {
        Message::show(prefixed);
    }
    // Must come before continueAttack(). Codes 4 and 5 ask for both, and the renewed attack would
    // otherwise choose the refused skill again.
    if ((outcomes & kClearSkill) != 0) {
        SkillManager::getInstance().setCurrentSkillId(0);
    }
    if ((outcomes & kAttackAgain) != 0) {
        scene().continueAttack();
    }
    if ((outcomes & kReport) != 0) {
        Message::systemShow(reason);
    }
    if ((outcomes & kPrefixedReport) != 0) {
        Message::systemShow(prefixed);
    }
}

void FightRequests::handler20100(const SCMD20100& gathering) {
    toastResult(kGatherTexts, gathering.a_result);
    // Follows the toast, and for this one result only; every other result ends with its text.
    if (gathering.a_result == kGoddessCaught) {
        send(41008, CCMD41008{own().id});
    }
}

} // namespace korivan
