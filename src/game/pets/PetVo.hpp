/// One of the player's pets.
#pragma once

#include "base/Object.hpp"
#include "base/Ref.hpp"

#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace korivan {

class NewPetSkillVO;
struct SCMDPet;
struct SCMD41007;

class PetVo : public Object {
public:
    static constexpr int kSkillSlots = 6;

    static Ref<PetVo> fromList(const SCMDPet& pet);
    static Ref<PetVo> fromOne(const SCMD41007& pet);

    int a_id = 0;
    int b_player_id = 0;
    /// Also names the pet's pictures.
    int c_typeId = 311002;
    std::string d_name{};
    int e_renameCount = 0;
    int f_level = 0;
    int g_curExp = 0;
    int h_maxExp = 0;
    int i_curHappy = 0;
    int j_residualPoints = 0;
    int k_curStrength = 0;
    int l_curWit = 0;
    int m_curAgility = 0;
    int n_curPhysical = 0;
    /// "内涵"
    int o1_quality = 0;
    /// "容颜"
    int o2_grow = 0;
    /// 1 fights beside the player.
    int p_fight = 0;
    int u_time = 0;
    int v_successRatios = 0;
    int w_cost = 0;
    /// Not 0 while the pet trains.
    int x_trainingTime = 0;
    /// 0 none, 1 transformed, 2 the ultimate transformation.
    int isChange = 0;
    std::vector<int> fightSkillIdArr{};
    int maxHappy = 1000;

    /// Slot 1 to 6. Slots 1 to 4 are empty references until set; 5 and 6 make an empty skill when read.
    Ref<NewPetSkillVO> skillVO(int slot);
    void setSkillVO(int slot, const Ref<NewPetSkillVO>& skill);
    /// The skill id of a slot, 0 when it is empty.
    int skillIdAt(int slot);

    /// The table's entries of the learned skills, in slot order, each given the slot's state first.
    std::vector<Ref<NewPetSkillVO>> petSkillList();
    /// The tooltip, in markup.
    std::string tip();
    std::uint32_t getPetNameColor() const;

private:
    std::array<Ref<NewPetSkillVO>, kSkillSlots> skills_{};
};

} // namespace korivan
