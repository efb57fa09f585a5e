/*
 * Turns a pet message into tooltip markup by way of PetModel::tipOf, with a name colour chosen
 * from the pet's aptitude. Skills are looked up in the model by id, and those found contribute
 * their ladder and effect.
 */
#include "game/pets/petTip.hpp"

#include "game/pets/NewPetSkillVO.hpp"
#include "game/pets/PetModel.hpp"
#include "game/pets/records.hpp"

namespace korivan {
namespace {

struct NameColor {
    int leastQuality;
    std::uint32_t color;
};

// Must run from highest to lowest, because the search takes the first bound reached: quality 70
// fails 100 and stops at 65, and a value under 35 gets the plain colour.
constexpr NameColor kNameColors[] = {
    {100, 0x8800FF}, {65, 0xFFFF00}, {55, 0x0000FF}, {45, 0x008000}, {35, 0xFFFFFF}};
constexpr std::uint32_t kPlainNameColor = 0x808080;

} // namespace

std::uint32_t getPetNameColor(int quality) {
    for (const NameColor& band : kNameColors) {
        if (quality >= band.leastQuality) {
            return band.color;
        }
    }
    return kPlainNameColor;
}

std::string getPetTip(const SCMD41023& pet) {
    PetModel& model = PetModel::getInstance();
    std::vector<PetTipSkill> skills;
    for (const SCMDSkillItem& skill : pet.m_skillArray) {
        // An id of 0 or less is not looked up; it and an id without an entry leave the skill out.
        const Ref<NewPetSkillVO> entry = skill.a_id > 0 ? model.getAbPetSkillDic(skill.a_id) : nullptr;
        if (entry) {
            entry->skillLadder = skill.c_skillLadder;
            skills.push_back({entry->skillLadder, entry->effect});
        }
    }
    return PetModel::tipOf({.name = pet.c_name,
                            .nameColor = getPetNameColor(pet.j_aptitude),
                            .level = pet.d_level,
                            .quality = pet.j_aptitude,
                            .growth = pet.l_grow,
                            .strength = pet.f_forza,
                            .agility = pet.h_agile,
                            .wit = pet.g_wit,
                            .physique = pet.i_physique,
                            .points = pet.e_point,
                            .skills = skills});
}

} // namespace korivan
