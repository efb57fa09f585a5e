/*
 * Builds a pet from either of two message structs and answers for its six skill slots, its tooltip
 * and its name colour. Both builders share one field copy, then hand the partly filled pet to
 * PetModel with the message's skill array. Slot reads go through one accessor that may create a
 * skill, so reading can change the pet. The tooltip is built on the skill list, which writes slot
 * state into PetModel's entries on the way.
 */
#include "game/pets/PetVo.hpp"

#include "game/pets/NewPetSkillVO.hpp"
#include "game/pets/PetModel.hpp"
#include "game/pets/records.hpp"

namespace korivan {
namespace {

// A template because the two message types are separate structs that share these field names.
// Fight skills, training time and change state are spelled differently in each, so the builders
// copy those themselves.
template <class Pet>
void copyCommon(PetVo& vo, const Pet& pet) {
    vo.a_id = pet.a_id;
    vo.b_player_id = pet.b_player_id;
    vo.c_typeId = pet.c_typeId;
    vo.d_name = pet.d_name;
    vo.e_renameCount = pet.e_renameCount;
    vo.f_level = pet.f_level;
    vo.g_curExp = pet.g_curExp;
    vo.h_maxExp = pet.h_maxExp;
    vo.i_curHappy = pet.i_curHappy;
    vo.j_residualPoints = pet.j_residualPoints;
    vo.k_curStrength = pet.k_curStrength;
    vo.l_curWit = pet.l_curWit;
    vo.m_curAgility = pet.m_curAgility;
    vo.n_curPhysical = pet.n_curPhysical;
    vo.o1_quality = pet.o1_quality;
    vo.o2_grow = pet.o2_grow;
    vo.p_fight = pet.p_fight;
    vo.u_time = pet.u_time;
    vo.v_successRatios = pet.v_successRatios;
    vo.w_cost = pet.w_cost;
}

std::vector<int> fightSkillIds(const std::vector<SCMDFightSkillItem>& skills) {
    std::vector<int> ids;
    for (const SCMDFightSkillItem& skill : skills) {
        ids.push_back(skill.a_fightSkillId);
    }
    return ids;
}

// Slots count from 1 and the array from 0. Callers test the range before subtracting, as slot 0
// would otherwise wrap to a huge index.
bool isSlot(int slot) {
    return slot >= 1 && slot <= PetVo::kSkillSlots;
}

} // namespace

Ref<PetVo> PetVo::fromList(const SCMDPet& pet) {
    const auto vo = make<PetVo>();
    copyCommon(*vo, pet);
    PetModel::getInstance().setPetSkillListVO(pet.s_skillArray, *vo);
    vo->fightSkillIdArr = fightSkillIds(pet.y2_fightSkillArray);
    vo->x_trainingTime = pet.x_traningTime;
    vo->isChange = pet.y1_ischange;
    return vo;
}

Ref<PetVo> PetVo::fromOne(const SCMD41007& pet) {
    const auto vo = make<PetVo>();
    copyCommon(*vo, pet);
    PetModel::getInstance().setPetSkillListVO(pet.s_skillArray, *vo);
    vo->fightSkillIdArr = fightSkillIds(pet.z2_fightSkillArray);
    vo->x_trainingTime = pet.x_trainingTime;
    vo->isChange = pet.z1_isChangeBody;
    return vo;
}

Ref<NewPetSkillVO> PetVo::skillVO(int slot) {
    if (!isSlot(slot)) {
        return {};
    }
    Ref<NewPetSkillVO>& skill = skills_.at(static_cast<std::size_t>(slot - 1));
    // The new skill is stored in its slot, so repeated reads of slot 5 return the same object, at
    // index 4, and changes made through it last.
    if (!skill && slot > 4) {
        skill = make<NewPetSkillVO>();
    }
    return skill;
}

void PetVo::setSkillVO(int slot, const Ref<NewPetSkillVO>& skill) {
    if (isSlot(slot)) {
        skills_.at(static_cast<std::size_t>(slot - 1)) = skill;
    }
}

int PetVo::skillIdAt(int slot) {
    const Ref<NewPetSkillVO> skill = skillVO(slot);
    return skill ? skill->skillId : 0;
}

std::vector<Ref<NewPetSkillVO>> PetVo::petSkillList() {
    std::vector<Ref<NewPetSkillVO>> list;
    for (int slot = 1; slot <= kSkillSlots; ++slot) {
        const Ref<NewPetSkillVO> skill = skillVO(slot);
        if (!skill || skill->skillId <= 0) {
            continue;
        }
        // A learned id without a table entry is dropped, so the list may be shorter than the
        // number of learned skills.
        if (const Ref<NewPetSkillVO> entry = PetModel::getInstance().getAbPetSkillDic(skill->skillId)) {
            entry->copyState(*skill);
            list.push_back(entry);
        }
    }
    return list;
}

std::string PetVo::tip() {
    std::vector<PetTipSkill> skills;
    for (const Ref<NewPetSkillVO>& skill : petSkillList()) {
        skills.push_back({skill->skillLadder, skill->effect});
    }
    return PetModel::tipOf({.name = d_name,
                            .nameColor = getPetNameColor(),
                            .level = f_level,
                            .quality = o1_quality,
                            .growth = o2_grow,
                            .strength = k_curStrength,
                            .agility = m_curAgility,
                            .wit = l_curWit,
                            .physique = n_curPhysical,
                            .points = j_residualPoints,
                            .skills = skills,
                            .headingSize = 12});
}

std::uint32_t PetVo::getPetNameColor() const {
    // Each bound is inclusive: 30 is white, 31 to 40 green, 61 and above violet. The free function
    // of the same name in petTip tests lower bounds instead, so quality 35 is green here and white
    // there.
    if (o1_quality <= 30) {
        return 0xFFFFFF;
    }
    if (o1_quality <= 40) {
        return 0x00FF33;
    }
    if (o1_quality <= 50) {
        return 0x00FFFF;
    }
    return o1_quality <= 60 ? 0xF8EF38 : 0x8800FF;
}

} // namespace korivan
