/*
 * Fills the skill and treasure tables from XML, holds the own treasure that server records build
 * and patch, and writes the HTML tooltips. Each change made through these methods ends in
 * SUBWEAPON_CHANGE, which carries no data, so a listener reads the model again. Skill tooltips
 * join two sources: a treasure gives skill ids and levels, the table gives names, grades and
 * texts. The skill table must therefore be parsed before they are asked for.
 */
#include "game/treasures/SubweaponModel.hpp"

#include "core/GameDispatcher.hpp"
#include "formats/Xml.hpp"
#include "game/items/GoodsTables.hpp"
#include "game/treasures/events.hpp"

#include <algorithm>

namespace korivan {
namespace {

// Also returned for a skill or level that the table lacks, not only while the own treasure is
// still awaited.
constexpr const char* kLoadingSkill = "技能信息正在加载中...";
// Quality numbers for GoodsTables::qualityColor: this one tints the added properties, the next the
// learned skills.
constexpr int kPurple = 4;
constexpr int kGold = 3;

} // namespace

// Id 0 is answered here and never reaches the property table.
std::string treasurePropName(int propId) {
    return propId == 0 ? std::string("全抗") : GoodsTables::propertyName(propId);
}

// Flattens each skill into one row per state, repeating the id and name in every row so that a row
// can be used alone.
void SubweaponModel::parseSWSkill(const Xml& document) {
    for (const Xml& skill : document.children("skill")) {
        const int id = skill.attrInt("id");
        std::vector<SWSkillVO> levels;
        for (const Xml& state : skill.children("state")) {
            levels.push_back({.id = id,
                              .name = skill.attr("name"),
                              .lv = state.attrInt("lv"),
                              .skbook = state.attrInt("skbook"),
                              .familiar = state.attrInt("swfa"),
                              .info = state.attr("info"),
                              .xiuwei = state.attrInt("xiuwei"),
                              .copper = state.attrInt("copper")});
        }
        // A skill id met again replaces its whole list, so row pointers handed out earlier for
        // that skill must not be kept across a parse.
        skills_[id] = std::move(levels);
    }
}

void SubweaponModel::parseSubweapon(const Xml& document) {
    for (const Xml& grade : document.children("sw")) {
        SubweaponBasicVO row{.name = grade.attr("name"), .familiarLev = grade.attrInt("id")};
        for (const Xml& skill : grade.children("skill")) {
            row.skillArr.emplace_back(skill.attrInt("id"), skill.attrInt("lev"));
        }
        // std::move is only a cast here; the row is emptied by the assignment itself, after its
        // grade has served as the key. A repeated grade replaces the earlier row.
        treasures_[row.familiarLev] = std::move(row);
    }
}

// Null for an unknown grade. The pointer leads into the map, so a later parse of the same grade
// changes what it shows.
const SubweaponBasicVO* SubweaponModel::getBasicSubweapon(int grade) const {
    const auto found = treasures_.find(grade);
    return found == treasures_.end() ? nullptr : &found->second;
}

// Scans all skills by ascending id and their levels in document order; if two rows name the same
// book, the first one met wins.
const SWSkillVO* SubweaponModel::getSkillBySkbook(int bookTypeId) const {
    for (const auto& [id, levels] : skills_) {
        if (const auto found = std::ranges::find(levels, bookTypeId, &SWSkillVO::skbook);
            found != levels.end()) {
            return &*found;
        }
    }
    return nullptr;
}

const SWSkillVO* SubweaponModel::skillAt(int skillId, int level) const {
    const auto skill = skills_.find(skillId);
    if (skill == skills_.end()) {
        return nullptr;
    }
    // Matches the stored level instead of indexing, so a list may start at level 0, skip levels or
    // be unordered.
    const auto found = std::ranges::find(skill->second, level, &SWSkillVO::lv);
    return found == skill->second.end() ? nullptr : &*found;
}

int SubweaponModel::getSkbookBySkillId(int skillId, int level) const {
    const SWSkillVO* const entry = skillAt(skillId, level);
    return entry ? entry->skbook : 0;
}

// Touches neither the own treasure nor the bus, so it can also build another player's treasure
// from a record.
Ref<SubweaponVO> SubweaponModel::setDate(const SCMD46000& record) {
    const auto treasure = make<SubweaponVO>();
    treasure->playerId = record.a_playerId;
    treasure->subWeaponName = record.b_subWeaponName;
    treasure->color = record.c_color;
    treasure->step = record.d_step;
    treasure->familiar = record.e_familiar;
    treasure->familiarMax = record.f_familiarMax;
    treasure->familiarLev = record.g_familiarLev;
    treasure->upColorSuc = record.h_upColorSuc;
    treasure->upColorLuck = record.i_upColorLuck;
    treasure->upColorLuckMax = record.j_upColorLuckMax;
    treasure->stepSuc = record.k_stepSuc;
    treasure->stepLuck = record.l_stepLuck;
    treasure->stepLuckMax = record.m_stepLuckMax;
    treasure->upSuc = record.n_upSuc;
    treasure->upLuck = record.o_upLuck;
    treasure->upLuckMax = record.p_upLuckMax;
    treasure->upstepLev = record.q0_upstepLev;
    treasure->fight = record.q1_fight;
    treasure->fightProb = record.q2_fightProb;
    treasure->fight2 = record.q3_fight2;
    treasure->fightProb2 = record.q4_fightProb2;
    treasure->skillArr = record.r_skillArr;
    treasure->Prop1Arr = record.s_Prop1Arr;
    treasure->Prop2Arr = record.t_Prop2Arr;
    treasure->proChangeArr = record.u_proChangeArr;
    return treasure;
}

// Puts a new object in place of the old one; a Ref taken earlier still leads to the former
// treasure.
void SubweaponModel::initMineDate(const SCMD46000& record) {
    subweaponVO = setDate(record);
    changed();
}

// Patches the current object in place. Without an own treasure the values are dropped and no event
// is sent.
void SubweaponModel::updateProp3(int familiar, int familiarMax, int familiarLev) {
    if (!subweaponVO) {
        return;
    }
    subweaponVO->familiar = familiar;
    subweaponVO->familiarMax = familiarMax;
    subweaponVO->familiarLev = familiarLev;
    changed();
}

void SubweaponModel::updateProp5(std::optional<std::vector<SubWeaponProp>> props,
                                 std::optional<std::vector<SubWeaponProp>> washed,
                                 std::optional<std::vector<SubWeaponPropState>> states) {
    if (!subweaponVO) {
        return;
    }
    if (props) {
        subweaponVO->Prop1Arr = std::move(*props);
    }
    if (washed) {
        subweaponVO->Prop2Arr = std::move(*washed);
    }
    if (states) {
        subweaponVO->proChangeArr = std::move(*states);
    }
    // Sent once after all three lists, so a listener never sees new properties beside old
    // comparison states.
    changed();
}

// Code that writes to the public subweaponVO directly does not pass through here, and listeners
// hear nothing.
void SubweaponModel::changed() {
    bus().dispatchEvent(EventName::SUBWEAPON_CHANGE);
}

// Works on the treasure passed in, not the own one. The heading of the added properties stands
// even when there are none.
std::string SubweaponModel::getSubweaponTips(const SubweaponVO& treasure) const {
    std::string tips = "<font color='" + GoodsTables::qualityColor(treasure.color) + "' size = '15'>" +
                       treasure.subWeaponName + "</font>";
    tips += "\n\t\t\t类型：法宝类";
    tips += "\n\t\t\t品阶：" + std::to_string(treasure.familiarLev) + "阶";
    tips += "\n\t\t\t潜能：" + std::to_string(treasure.step) + "级";
    tips += "\n附加属性：<font color='" + GoodsTables::qualityColor(kPurple) + "'>";
    for (const SubWeaponProp& prop : treasure.Prop1Arr) {
        tips += "\n" + treasurePropName(prop.a_propId) + " +" + std::to_string(prop.b_propValue);
    }
    tips += "</font>";
    // Level 0 means held but not learned. Without this test, a treasure with only such skills
    // would show a heading with nothing under it.
    const bool anyLearned = std::ranges::any_of(
        treasure.skillArr, [](const SubWeaponSkill& skill) { return skill.b_skillLev > 0; });
    if (anyLearned) {
        tips += "<font color='" + GoodsTables::qualityColor(kGold) + "'>\n\n特殊技能：";
        for (const SubWeaponSkill& skill : treasure.skillArr) {
            if (skill.b_skillLev <= 0) {
                continue;
            }
            const SWSkillVO* const entry = skillAt(skill.a_skillId, skill.b_skillLev);
            // A skill missing from the table keeps its line and level, with a blank name.
            tips += "\n◆" + (entry ? entry->name : std::string()) + "  +" + std::to_string(skill.b_skillLev) +
                    "级";
        }
        tips += "</font>";
    }
    return tips;
}

std::string SubweaponModel::levelLines(const SWSkillVO& entry) const {
    // With an own grade of 3, a level requiring 4 is red and one requiring 3 is not; without an
    // own treasure every level is red.
    const bool lacking = !subweaponVO || subweaponVO->familiarLev < entry.familiar;
    return "\n技能等级：" + std::to_string(entry.lv) + "<font " + (lacking ? "color='#FF0000'" : "") +
           ">\n需要品阶：" + std::to_string(entry.familiar) + "</font>" +
           "\n<font color='#00B0F0'>技能描述：" + entry.info + "</font>";
}

std::string SubweaponModel::getDynSkillTooltip(int skillId, bool nextLevel, bool unlearnedMark) const {
    if (!subweaponVO) {
        return kLoadingSkill;
    }
    const auto held = std::ranges::find(subweaponVO->skillArr, skillId, &SubWeaponSkill::a_skillId);
    if (held == subweaponVO->skillArr.end()) {
        return kLoadingSkill;
    }
    const int level = held->b_skillLev;
    // An unlearned skill needs a level 0 row in the table too, since its name is read from there.
    const SWSkillVO* const current = skillAt(skillId, level);
    const SWSkillVO* const next = skillAt(skillId, level + 1);
    if (!current) {
        return kLoadingSkill;
    }
    std::string tips = "<font color='#00FF00'size = '13'>" + current->name +
                       (unlearnedMark && level == 0 ? "(未学习)" : "") + "</font>";
    if (level != 0) {
        tips += levelLines(*current);
    }
    // Level 0 has no lines of its own, so level 1 is shown even when nextLevel is false. At the
    // highest level next is null and the section is left out.
    if (next && (nextLevel || level == 0)) {
        tips += "\n<font color='#00FF00'>\n下一等级：</font>" + levelLines(*next);
    }
    return tips;
}

// Takes the level from the given skill, but levelLines still compares the required grade with the
// own treasure.
std::string SubweaponModel::getBasicSkillTooltip(const SubWeaponSkill* skill) const {
    if (!skill) {
        return kLoadingSkill;
    }
    const SWSkillVO* const entry = skillAt(skill->a_skillId, skill->b_skillLev);
    if (!entry) {
        return kLoadingSkill;
    }
    std::string tips = "<font color='#00FF00'size = '13'>" + entry->name + "</font>";
    if (entry->lv != 0) {
        tips += levelLines(*entry);
    }
    return tips;
}

} // namespace korivan
