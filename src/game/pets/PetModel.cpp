/*
 * Holds the client's picture of the player's pets and turns it into tooltip markup. Server records
 * come in through the setters, become PetVo or NewPetSkillVO objects, and changes to the list, the
 * window choices and the experience values are announced by events. Two tables, filled by
 * createPetSkillXml and parseXMLList, must be loaded before skill lookups find anything; until
 * then the lookups take their fallback paths. The window choices are references to the same PetVo
 * objects that the list holds, found by id in setPet. The text builders are mostly static and
 * depend only on their arguments and the constant texts here.
 */
#include "game/pets/PetModel.hpp"

#include "base/text.hpp"
#include "display/text/TextField.hpp"
#include "formats/Xml.hpp"
#include "game/items/GoodsInfo.hpp"
#include "game/pets/NewPetSkillVO.hpp"
#include "game/pets/PetVo.hpp"
#include "game/pets/petTitles.hpp"
#include "game/pets/records.hpp"

#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <cmath>

namespace korivan {
namespace {

constexpr std::string_view kEgg = "女神技巧经验蛋";
constexpr int kLaterSkillIndent = 13;

// Builds the indent from entities rather than plain blanks, so the result belongs only in text
// that is read as markup. A count of zero or less gives an empty string.
std::string spaces(int count) {
    std::string text;
    for (int i = 0; i < count; ++i) {
        text += "&nbsp;";
    }
    return text;
}

// Argument 0 is used twice, so the same eight-space padding stands on both sides of the words.
std::string heading(std::string_view words) {
    return fmt::format("<font size='14' color='#FCBC08'>{0}{1}{0}</font>\n", spaces(8), words);
}

std::string redLine(std::string_view label, int value) {
    return fmt::format(
        "<font size='12' color='#ff0000'>{}{}</font><font size='12' color='#ffffff'>{}</font>\n", label,
        spaces(4), value);
}

// Two parallel arrays with one entry per band. Band 1 is at index 0 and band 6 at index 5, so a
// text must keep its place in both arrays.
struct ScaleTexts {
    std::array<std::string_view, 6> values;
    std::array<std::string_view, 6> tips;
};

constexpr ScaleTexts kQualityTexts{
    {"当前获得攻击+50、气血+250、防御+200", "当前获得攻击+100、气血+500、防御+400",
     "当前获得攻击+180、气血+900、防御+400", "当前获得攻击+260、气血+1300、防御+500",
     "当前获得攻击+330、气血+1650、防御+600", "当前获得攻击+400、气血+2000、防御+700"},
    {"知书达理（需要内涵35以上，可学习2个技巧）\n攻击+50、气血+250、防御+200\n",
     "独具慧心（需要内涵45以上，可学习3个技巧）\n攻击+100、气血+500、防御+300\n",
     "仪态万千（需要内涵55以上，可学习4个技巧）\n攻击+180、气血+900、防御+400\n",
     "风华绝代（需要内涵65以上，可学习5个技巧）\n攻击+260、气血+1300、防御+500\n",
     "尽善尽美（需要内涵80以上，可学习5个技巧）\n攻击+330、气血+1650、防御+600\n",
     "精妙绝伦（需要内涵100，可学习6个技巧）\n攻击+400、气血+2000、防御+700 \n"}};

constexpr ScaleTexts kGrowthTexts{{"当前额外增加10个属性点", "当前额外增加10个属性点",
                                   "当前额外增加15个属性点", "当前额外增加15个属性点",
                                   "当前额外增加20个属性点", "当前额外增加20个属性点"},
                                  {"娇小玲珑（需要容颜30以上，每级获得3点属性）\n额外增加10点属性点\n",
                                   "亭亭玉立（需要容颜40以上，每级获得4点属性）\n额外增加10点属性点\n",
                                   "花容月貌（需要容颜50以上，每级获得5点属性）\n额外增加15点属性点\n",
                                   "风姿绰约（需要容颜60以上，每级获得6点属性）\n额外增加15点属性点\n",
                                   "沉鱼落雁（需要容颜70以上，每级获得7点属性）\n额外增加20点属性点\n",
                                   "倾国倾城（需要容颜80，每级获得8点属性）\n额外增加20点属性点\n"}};

// Band 0 means no title: the value stays "无" and desig stays empty, while msg still lists the six
// tips, in white. A band above 6 would make at() throw.
PetDesignation designationOf(const ScaleTexts& texts, int band) {
    PetDesignation designation{.index = band, .value = "无"};
    if (band > 0) {
        designation.value = std::string(texts.values.at(static_cast<std::size_t>(band - 1)));
        const std::string_view tip = texts.tips.at(static_cast<std::size_t>(band - 1));
        // The title is the part of the tip before the full-width bracket. For quality band 3 this
        // yields 仪态万千. The search is for the whole UTF-8 sequence, so the cut falls between
        // characters; a tip written with an ASCII bracket would be taken over whole.
        designation.desig = std::string(tip.substr(0, tip.find("（")));
    }
    // Counts bands, not indexes, so that each can be compared with the current band directly. With
    // band 2 the second tip gets the colour of getGrowColor(2) and the other five are white. Both
    // scales take their colours from that one function.
    for (int each = 1; each <= 6; ++each) {
        designation.msg += fmt::format("<font color = '#{:x}'>{}</font>",
                                       each == band ? petTitles::getGrowColor(each) : 0xFFFFFFU,
                                       texts.tips.at(static_cast<std::size_t>(each - 1)));
    }
    return designation;
}

// Grades 1 to 4 map to indexes 0 to 3; every other grade falls back to grey instead of reaching
// at().
std::uint32_t fightGradeColor(int grade) {
    constexpr std::array<std::uint32_t, 4> kColors{0x00FF33, 0x00FFFF, 0xF8EF38, 0x8800FF};
    return grade >= 1 && grade <= 4 ? kColors.at(static_cast<std::size_t>(grade - 1)) : 0x808080;
}

// Slots count from 0 here, unlike the pet skill slots in setPetSkillListVO, which count from 1. A
// slot outside 0 to 5 gets the demand of the first slot, 20.
int fightSlotQuality(int slot) {
    constexpr std::array<int, 6> kQualities{20, 35, 45, 55, 65, 75};
    return slot >= 0 && slot < 6 ? kQualities.at(static_cast<std::size_t>(slot)) : 20;
}

} // namespace

// Defined here because the header only forward-declares PetVo, NewPetSkillVO and the other element
// types. Creating and destroying the members needs the full types, which this file includes.
PetModel::PetModel() = default;
PetModel::~PetModel() = default;

// Replaces the whole list with new objects, so a PetVo fetched earlier is no longer the one in the
// list even when the id is the same. The event goes out after the last pet is in, so that
// listeners see the complete list.
void PetModel::setPetList(const std::vector<SCMDPet>& pets) {
    petList_.clear();
    for (const SCMDPet& pet : pets) {
        petList_.push_back(PetVo::fromList(pet));
    }
    dispatchEvent(UPDATE_PET_LIST, 0);
}

// Returns the first pet whose p_fight is 1, or an empty reference. It does not consult
// curFightPetId.
Ref<PetVo> PetModel::fightPet() const {
    const auto found =
        std::ranges::find_if(petList_, [](const Ref<PetVo>& pet) { return pet->p_fight == 1; });
    return found == petList_.end() ? Ref<PetVo>{} : *found;
}

Ref<PetVo> PetModel::searchPetList(int petId) const {
    const auto found =
        std::ranges::find_if(petList_, [petId](const Ref<PetVo>& pet) { return pet->a_id == petId; });
    return found == petList_.end() ? Ref<PetVo>{} : *found;
}

// An id that is already listed keeps its present object and the record is ignored. No event is
// sent from here, in contrast to setPetList and deleteVo.
void PetModel::addVo(const SCMD41007& pet) {
    if (!hasPet(pet.a_id)) {
        petList_.push_back(PetVo::fromOne(pet));
    }
}

void PetModel::deleteVo(int petId) {
    const auto found =
        std::ranges::find_if(petList_, [petId](const Ref<PetVo>& pet) { return pet->a_id == petId; });
    if (found == petList_.end()) {
        return;
    }
    // Taken before the erase, which invalidates the iterator. Removing the third pet sends 2. An
    // unknown id has already returned without an event.
    const int position = static_cast<int>(found - petList_.begin());
    petList_.erase(found);
    dispatchEvent(UPDATE_PET_LIST, position);
}

// A null item gives a blank skill object rather than an empty reference, so callers can use the
// result without a check.
Ref<NewPetSkillVO> PetModel::getConvSkillSCMD(const SCMDSkillItem* item) {
    const auto skill = make<NewPetSkillVO>();
    if (item == nullptr) {
        return skill;
    }
    skill->skillId = item->a_id;
    skill->level = item->b_skillLevel;
    skill->skillLadder = item->c_skillLadder;
    skill->exp = item->d_exp;
    skill->nextExp = item->e_nextExp;
    skill->skillEffect = item->f_skillEffect;
    skill->rootValue = item->g_rootValue;
    // The table entry is shared by every caller of getAbPetSkillDic, whereas the object returned
    // from here is new on each call. Ids that the table lacks skip this step.
    if (const Ref<NewPetSkillVO> entry = getAbPetSkillDic(skill->skillId)) {
        entry->copyState(*skill);
    }
    return skill;
}

void PetModel::setPetSkillListVO(const std::vector<SCMDSkillItem>& skills, PetVo& pet) {
    // Goes through the slots and not through the records, so that old skills do not survive in
    // slots the server left out. With two records, slots 1 and 2 are filled and the rest get blank
    // skills; records beyond kSkillSlots are ignored.
    for (int slot = 1; slot <= PetVo::kSkillSlots; ++slot) {
        const std::size_t index = static_cast<std::size_t>(slot - 1);
        pet.setSkillVO(slot, getConvSkillSCMD(index < skills.size() ? &skills[index] : nullptr));
    }
}

void PetModel::setAbruptionSkills(const SCMD41025& reply) {
    std::vector<Ref<NewPetSkillVO>> skills;
    for (const SCMDSkillItem& item : reply.m_skillArray) {
        skills.push_back(getConvSkillSCMD(&item));
    }
    abruptionSkills_ = std::move(skills);
}

Ref<NewPetSkillVO> PetModel::getABMovePetOVByIndex(int index) const {
    return index >= 0 && index < std::ssize(abruptionSkills_)
               ? abruptionSkills_[static_cast<std::size_t>(index)]
               : Ref<NewPetSkillVO>{};
}

bool PetModel::findFourLadderAbruptionSkill() const {
    return std::ranges::any_of(abruptionSkills_,
                               [](const Ref<NewPetSkillVO>& skill) { return skill->skillLadder >= 4; });
}

// The three fields are stored before the event, so that a listener reading them gets the new
// values.
void PetModel::setLackExpValue(const SCMD41037& reply) {
    lackValue = reply.a_lackValue;
    expValue = reply.b_exp;
    ladderGetExpSetting = reply.c_setting;
    dispatchEvent(UPDATE_LACK_EXP);
}

// An empty reference clears the choice and is announced the same way. UPDATE_HIGHT_PET goes out
// before UPDATE_HIGHT_PET_CMD, with the choice already stored.
void PetModel::setHightPet(const Ref<PetVo>& pet) {
    hightPet_ = pet;
    dispatchEvent(UPDATE_HIGHT_PET);
    dispatchEvent(UPDATE_HIGHT_PET_CMD);
}

void PetModel::setLowPet(const Ref<PetVo>& pet) {
    lowPet_ = pet;
    dispatchEvent(UPDATE_LOW_PET);
    dispatchEvent(UPDATE_LOW_PET_CMD);
}

void PetModel::setMainPetUpgradeVO(const Ref<PetVo>& pet) {
    mainPetUpgradeVO_ = pet;
    dispatchEvent(UPDATE_MAIN_PET_ICON);
}

void PetModel::setPet(Slot slot, std::optional<int> petId) {
    // Both a missing id and an id that is not in the list give an empty reference, so either one
    // clears the slot.
    const Ref<PetVo> pet = petId ? searchPetList(*petId) : Ref<PetVo>{};
    switch (slot) {
    case Slot::BlendHigh: setHightPet(pet); break;
    case Slot::BlendLow: setLowPet(pet); break;
    case Slot::Upgrade: setMainPetUpgradeVO(pet); break;
    }
}

void PetModel::createPetSkillXml(const std::vector<Xml>& items) {
    for (const Xml& item : items) {
        const auto skill = make<NewPetSkillVO>();
        skill->skillId = item.attrInt("id");
        skill->effect = item.attr("effect");
        for (const Xml& level : item.children("level")) {
            const int number = level.attrInt("id");
            skill->levelDic[number] = {.level = number,
                                       .description = level.childText("descipt"),
                                       .bufDescriton = level.childText("bufDes")};
        }
        // An id that occurs again replaces the earlier entry together with its levels. Entries
        // from earlier calls with other ids remain.
        petSkillDic_[skill->skillId] = skill;
    }
}

void PetModel::parseXMLList(const std::vector<Xml>& items) {
    for (const Xml& item : items) {
        PetFightSkillVo skill{
            .skillId = item.childInt("id"),
            .skillName = item.childText("name"),
            .skillTimeOut = item.childInt("cd") / 1000,
            .skillMsg = item.childText("desc"),
            .skillLv = item.childInt("lv"),
            // Rounded, so that a rate such as 0.29 reads as 29.
            .skillProbability = static_cast<int>(std::lround(item.childNumber("rate") * 100)),
            .nextSkillId = item.childInt("next"),
            .skillType = item.childText("type"),
            .effectType = item.childInt("effect"),
            .effectTime = item.childInt("lastime"),
        };
        petFightSkillDic_[skill.skillId] = skill;
    }
}

Ref<NewPetSkillVO> PetModel::getAbPetSkillDic(int skillId) const {
    const auto found = petSkillDic_.find(skillId);
    return found == petSkillDic_.end() ? Ref<NewPetSkillVO>{} : found->second;
}

std::string PetModel::getSkillNewVoBySkillId(int skillId, int ladder) const {
    const Ref<NewPetSkillVO> entry = getAbPetSkillDic(skillId);
    return entry ? entry->SkillName(ladder) : std::string(kEgg);
}

// The const covers the map but not the entries it refers to. A ladder or state passed in is
// written into the shared entry before getTip runs, and stays there for later callers; ladder 0
// keeps the ladder that the entry already has.
std::string PetModel::getPetSkillDescript(int skillId, const std::string& rate, int ladder,
                                          const NewPetSkillVO* state) const {
    const Ref<NewPetSkillVO> entry = getAbPetSkillDic(skillId);
    if (!entry) {
        return {};
    }
    if (ladder != 0) {
        entry->skillLadder = ladder;
    }
    if (state != nullptr) {
        entry->nextExp = state->nextExp;
        entry->exp = state->exp;
        entry->level = state->level;
        entry->skillEffect = state->skillEffect;
    }
    return entry->getTip(rate);
}

std::string PetModel::getStudyNextSkillDemand(int slot) {
    constexpr std::array<int, 6> kQualities{20, 35, 45, 55, 65, 100};
    std::string text = heading("学习要求");
    // Outside 0 to 5 the text consists of the heading alone.
    if (slot < 0 || slot >= std::ssize(kQualities)) {
        return text;
    }
    if (slot == 4) {
        text += "<font size='12' color='#ff0000'>变身成功</font>\n";
    }
    text += redLine("内涵需求:", kQualities.at(static_cast<std::size_t>(slot)));
    // The last slot has two demands, 100 for 内涵 and 80 for 容颜; the slot before it adds the 变身成功
    // line ahead of its 65.
    if (slot == 5) {
        text += redLine("容颜需求:", 80);
    }
    return text;
}

std::string PetModel::getFightSkillName(int grade, const std::string& name, int size) {
    return fmt::format("<font size='{}' color='#{:x}'>{}</font>", size, fightGradeColor(grade), name);
}

PetFightSkillVo PetModel::getPetFightSkillVoById(int fightSkillId, int slot) const {
    if (fightSkillId == 0 || fightSkillId == -1) {
        // Only the message is set, which leaves skillId at its default; getFightSkillProp
        // recognises an unlearned slot by that. For slot 3 the message asks for 55.
        return {.skillMsg = heading("学习条件") + redLine("内涵需求:", fightSlotQuality(slot))};
    }
    const PetFightSkillVo* skill = getSkillVoById(fightSkillId);
    return skill != nullptr ? *skill : PetFightSkillVo{};
}

std::string PetModel::getFightSkillProp(int fightSkillId, bool withNext, int slot) const {
    const PetFightSkillVo skill = getPetFightSkillVoById(fightSkillId, slot);
    // Covers the unlearned slot, whose message is the learning condition, and an id that the table
    // lacks, for which a default skill comes back.
    if (skill.skillId == 0) {
        return skill.skillMsg;
    }
    std::string tip = getFightSkillName(skill.skillLv, skill.skillName, 13) + "\n\n" + skill.skillMsg;
    // The next level appears only when it is asked for and is in the table, so the last skill of a
    // chain simply omits this part. Its name is coloured by its own grade.
    if (const PetFightSkillVo* next = getSkillVoById(skill.nextSkillId); withNext && next != nullptr) {
        tip +=
            "\n\n下一等级 " + getFightSkillName(next->skillLv, next->skillName, 13) + "\n" + next->skillMsg;
    }
    return tip + fmt::format("\n\n冷却时间：{}秒\n", skill.skillTimeOut);
}

// Points into the map, whose nodes stay in place when more skills are added. A later parseXMLList
// with the same id overwrites the value behind the pointer.
const PetFightSkillVo* PetModel::getSkillVoById(int fightSkillId) const {
    const auto found = petFightSkillDic_.find(fightSkillId);
    return found == petFightSkillDic_.end() ? nullptr : &found->second;
}

std::map<std::string, std::vector<PetFightSkillVo>> PetModel::getIllusList() const {
    std::map<std::string, std::vector<PetFightSkillVo>> kinds;
    for (const auto& [id, skill] : petFightSkillDic_) {
        kinds[skill.skillType].push_back(skill);
    }
    return kinds;
}

PetDesignation PetModel::getQualityDesignation(int quality) {
    return designationOf(kQualityTexts, petTitles::qualityBand(quality));
}

PetDesignation PetModel::getGrowDesig(int growth) {
    return designationOf(kGrowthTexts, petTitles::growthBand(growth));
}

std::string PetModel::tipOf(const PetTipFacts& facts) {
    const std::pair<std::string_view, int> lines[] = {
        {"等级：", facts.level},    {"内涵：", facts.quality},   {"容颜：", facts.growth},
        {"力量：", facts.strength}, {"敏捷：", facts.agility},   {"智力：", facts.wit},
        {"体质：", facts.physique}, {"剩余点数：", facts.points}};
    // The name is escaped because it is placed inside markup; a bracket in it would otherwise be
    // read as a tag.
    std::string tip = fmt::format("<p align='center'><font size='14' color='#{:x}'>{}</font></p>\n",
                                  facts.nameColor, text::escapeMarkup(facts.name));
    for (const auto& [label, value] : lines) {
        tip += fmt::format("<font color='#ffffff'>{}{}</font>\n", label, value);
    }
    tip += "\n";
    if (facts.skills.empty()) {
        return tip;
    }
    // The heading ends without a line break, so the first skill continues on its line. Later
    // skills start new lines and get the indent instead.
    tip += facts.headingSize > 0
               ? fmt::format("<font size='{}' color='#6699FF'>已学技巧:</font>", facts.headingSize)
               : std::string("<font color='#6699FF'>已学技巧:</font>");
    bool first = true;
    for (const PetTipSkill& skill : facts.skills) {
        tip += fmt::format("<font color='#6699FF'>{}{}{}</font>\n", first ? "" : spaces(kLaterSkillIndent),
                           NewPetSkillVO::getSkillLadderStr(skill.ladder), skill.effect);
        first = false;
    }
    return tip;
}

void PetModel::setPetNameColor(TextField* field, int quality) {
    if (field == nullptr) {
        return;
    }
    // Covers a quality above 60. The limits below are inclusive: 30 is white and 31 green, 60 is
    // yellow and 61 takes this colour. They are separate from the title bands of petTitles.
    std::uint32_t color = 0x8800FF;
    if (quality <= 30) {
        color = 0xFFFFFF;
    } else if (quality <= 40) {
        color = 0x008000;
    } else if (quality <= 50) {
        color = 0x0000FF;
    } else if (quality <= 60) {
        color = 0xFFFF00;
    }
    field->setTextColor(color);
}

} // namespace korivan
