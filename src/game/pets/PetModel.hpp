/// The player's pets, the choices of the pet windows, the idle skills and the skill tables.
#pragma once

#include "base/EventDispatcher.hpp"
#include "base/Instances.hpp"
#include "base/Ref.hpp"
#include "game/pets/PetFightSkillVo.hpp"
#include "game/shell/drop/dropTargets.hpp"

#include <cstdint>
#include <map>
#include <string>
#include <vector>

namespace korivan {

class GoodsInfo;
class NewPetSkillVO;
class PetVo;
class TextField;
class Xml;
struct SCMDBuyPetsItem;
struct SCMDPet;
struct SCMDSkillItem;
struct SCMD41007;
struct SCMD41025;
struct SCMD41037;

/// A title of the quality or the growth scale.
struct PetDesignation {
    /// The band, 0 to 6.
    int index = 0;
    std::string desig{};
    /// The bonus that the band gives now; "无" in band 0.
    std::string value{};
    /// The tip of all six titles, the current one in its colour.
    std::string msg{};
};

/// A learned skill as a tooltip lists it.
struct PetTipSkill {
    int ladder = 0;
    std::string effect{};
};

/// What a pet's tooltip shows.
struct PetTipFacts {
    std::string name{};
    std::uint32_t nameColor = 0xFFFFFF;
    int level = 0;
    int quality = 0;
    int growth = 0;
    int strength = 0;
    int agility = 0;
    int wit = 0;
    int physique = 0;
    int points = 0;
    std::vector<PetTipSkill> skills{};
    /// 0 leaves the heading at the default size.
    int headingSize = 0;
};

class PetModel : public EventDispatcher, public Single<PetModel>, public IPetDropTarget {
public:
    /// With 0 after the list was replaced, or with the old position of a released pet.
    static constexpr Event<int> UPDATE_PET_LIST{"update_pet_list"};
    static constexpr Event<> UPDATE_HIGHT_PET{"update_hight_pet"};
    static constexpr Event<> UPDATE_HIGHT_PET_CMD{"update_hight_pet_cmd"};
    static constexpr Event<> UPDATE_LOW_PET{"update_low_pet"};
    static constexpr Event<> UPDATE_LOW_PET_CMD{"update_low_pet_cmd"};
    static constexpr Event<> UPDATE_MAIN_PET_ICON{"update_main_pet_icon"};
    static constexpr Event<> UPDATE_LACK_EXP{"update_lack_exp"};

    PetModel();
    ~PetModel() override;

    // The pet list.
    const std::vector<Ref<PetVo>>& petList() const { return petList_; }
    void setPetList(const std::vector<SCMDPet>& pets);
    Ref<PetVo> fightPet() const;
    Ref<PetVo> searchPetList(int petId) const;
    bool hasPet(int petId) const { return static_cast<bool>(searchPetList(petId)); }
    void addVo(const SCMD41007& pet);
    void deleteVo(int petId);

    /// The pet that the controller treats as fighting; -1 none.
    int curFightPetId = -1;

    // Skills of pets.
    Ref<NewPetSkillVO> getConvSkillSCMD(const SCMDSkillItem* item);
    void setPetSkillListVO(const std::vector<SCMDSkillItem>& skills, PetVo& pet);
    void setAbruptionSkills(const SCMD41025& reply);
    const std::vector<Ref<NewPetSkillVO>>& petAbruptionSkillArr() const { return abruptionSkills_; }
    Ref<NewPetSkillVO> getABMovePetOVByIndex(int index) const;
    bool findFourLadderAbruptionSkill() const;
    void setLackExpValue(const SCMD41037& reply);
    int lackValue = 0;
    int expValue = 0;
    int ladderGetExpSetting = 0;

    // The choices of the windows.
    const Ref<PetVo>& hightPet() const { return hightPet_; }
    void setHightPet(const Ref<PetVo>& pet);
    const Ref<PetVo>& lowPet() const { return lowPet_; }
    void setLowPet(const Ref<PetVo>& pet);
    const Ref<PetVo>& mainPetUpgradeVO() const { return mainPetUpgradeVO_; }
    void setMainPetUpgradeVO(const Ref<PetVo>& pet);
    void setPet(Slot slot, std::optional<int> petId) override;

    /// The fight-skill books of the bag, as last read.
    std::vector<Ref<GoodsInfo>> fightSkillBooks;
    /// The pets of the shop bought in this period, and the seconds to the shop's refresh.
    std::vector<SCMDBuyPetsItem> _buyTimeSCMDArr;
    int _buyTime = 0;

    // The skill tables.
    void createPetSkillXml(const std::vector<Xml>& items);
    void parseXMLList(const std::vector<Xml>& items);
    Ref<NewPetSkillVO> getAbPetSkillDic(int skillId) const;
    /// The named tier of a skill; "女神技巧经验蛋" for an id that the table lacks.
    std::string getSkillNewVoBySkillId(int skillId, int ladder) const;
    /// The tip of a skill, empty for an id that the table lacks.
    std::string getPetSkillDescript(int skillId, const std::string& rate = "0.10%", int ladder = 0,
                                    const NewPetSkillVO* state = nullptr) const;
    /// What learning into a skill slot (0 to 5) asks.
    static std::string getStudyNextSkillDemand(int slot);

    static std::string getFightSkillName(int grade, const std::string& name, int size = 12);
    /// For the ids 0 and -1 an empty skill whose message is the learning condition of the slot.
    PetFightSkillVo getPetFightSkillVoById(int fightSkillId, int slot = 0) const;
    std::string getFightSkillProp(int fightSkillId, bool withNext = false, int slot = 0) const;
    const PetFightSkillVo* getSkillVoById(int fightSkillId) const;
    /// Every fight skill by its kind, in the order of the ids.
    std::map<std::string, std::vector<PetFightSkillVo>> getIllusList() const;

    // Texts of pets.
    static PetDesignation getQualityDesignation(int quality);
    static PetDesignation getGrowDesig(int growth);
    static std::string tipOf(const PetTipFacts& facts);
    /// Colours a text by a pet's quality.
    static void setPetNameColor(TextField* field, int quality);

private:
    std::vector<Ref<PetVo>> petList_;
    std::vector<Ref<NewPetSkillVO>> abruptionSkills_;
    Ref<PetVo> hightPet_;
    Ref<PetVo> lowPet_;
    Ref<PetVo> mainPetUpgradeVO_;
    std::map<int, Ref<NewPetSkillVO>> petSkillDic_;
    std::map<int, PetFightSkillVo> petFightSkillDic_;
};

} // namespace korivan
