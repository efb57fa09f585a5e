/// A player's identity, affiliation, states and looks: the own role's, or one in the scene.
#pragma once

#include "game/role/FollowerSceneVo.hpp"
#include "game/role/LiveThingVo.hpp"

#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace korivan {

struct CharmNode;

class PlayerBaseVo : public LiveThingVo {
public:
    static constexpr Event<> SEX_CHANGE{"sex_change"};
    static constexpr Event<> BANGNAME_CHANGE{"bangNameChange"};
    static constexpr Event<> BANGCAREER_NAME_CHANGE{"bangcareer_name_change"};
    static constexpr Event<> PEIOU_CHANGE{"peiou_change"};
    static constexpr Event<> VIP_CHANGE{"vip_chang"};
    static constexpr Event<> CHANG_NAMECOLOR{"change_namecolor"};
    static constexpr Event<> CHANGE_SIEGE_STATE{"change_offanddef"};
    static constexpr Event<> CHANGE_LEADER{"change_leader"};
    static constexpr Event<> SPEED_CHANGE{"speed_change"};
    static constexpr Event<> SHIELD_SKILL_STATE{"shieldSkillState"};
    static constexpr Event<> SIT_STATE_CHANGE{"sit_state_change"};
    static constexpr Event<> DOUBLE_CULTIVATION_STATE_CHANGE{"double_cultivation_state_change"};
    static constexpr Event<> SWIMMING_STAGE_CHANGE{"swimming_stage_change"};
    static constexpr Event<> PEACH_STATE_CHANGE{"peach_state_change"};
    static constexpr Event<> CLOTH_CHANGE{"cloth_change"};
    static constexpr Event<> WEAPON_CHANGE{"weapon_change"};
    static constexpr Event<> SUITEQUIP_CHANGE{"SuitEquip_change"};
    static constexpr Event<> MAGIC_WEAPON_CHANGE{"magic_Weapon_change"};
    static constexpr Event<> MAGIC_WEAPON_LV_CHANGE{"MAGIC_WEAPON_LV_CHANGE"};
    static constexpr Event<> STRAP_CHANGE{"strap_change"};
    static constexpr Event<> STRAP_LV_CHANGE{"STRAP_LV_CHANGE"};
    static constexpr Event<> SUBWEAPON_CHANGE{"subweapon_change"};
    static constexpr Event<> DEFORM_CHANGE{"deform_change"};
    static constexpr Event<> PLAYER_HORSE_CHANGE{"player_change_horse"};
    static constexpr Event<> HORSE_LEVEL_CHANGE{"horse_level_change"};
    static constexpr Event<> CHARM_TITLE_CHANGE{"charm_title_change"};
    static constexpr Event<> MEDAL_CHANGE{"medal_change"};

    static constexpr std::uint32_t COLOR_WHITE = 0xFFFFFF;
    static constexpr std::uint32_t COLOR_YELLOW = 0xFFF68F;
    static constexpr std::uint32_t COLOR_BAYERED = 0xFF6666;
    static constexpr std::uint32_t COLOR_RED = 0xFF0000;
    static constexpr std::uint32_t COLOR_BLACK = 0x000000;
    /// A grey, despite its name.
    static constexpr std::uint32_t COLOR_BLUE = 0x686A6A;
    static constexpr std::uint32_t COLOR_XING = 0xF38BE3;
    static constexpr std::uint32_t COLOR_WA = 0xFFCF00;
    static constexpr std::uint32_t COLOR_SHENG = 0x990099;
    static constexpr std::uint32_t COLOR_FU = 0x39FF0B;

    static constexpr int kMale = 1;
    static constexpr int kFemale = 2;
    static constexpr int kSexUnknown = 5;
    /// The camp of players who have not chosen one yet.
    static constexpr int kNewcomerRealm = 100;
    static constexpr int kStateGreyName = 4;
    static constexpr int kStateSitting = 6;
    static constexpr int kCultivatingAlone = 1;
    static constexpr int kNotCultivating = 2;
    static constexpr int kDoubleCultivation = 3;
    static constexpr int kSiegeShieldShown = 1;
    static constexpr int kSiegeShieldRemoved = 2;

    /// The camp: 1 to 3, or `kNewcomerRealm`.
    int realm = 0;
    int career = 0;
    /// 1 while in a team.
    int team = 0;
    /// The guild and the post held in it.
    int bangID = 0;
    int bangCareer = 0;
    /// True on the own role's record only.
    bool isRole = false;
    int pkmode = 0;
    /// The attack range in tiles.
    int ranger = 2;
    /// The kind of escort under way; 0 is none.
    int isDart = 0;
    int escortNpcId = 0;
    std::string escortNpcName;
    Ref<FollowerSceneVo> petSceneVo;
    int horseId = 0;

    int sex() const { return sex_; }
    /// The first real sex is not announced.
    void setSex(int value);
    const std::string& bangName() const { return bangName_; }
    void setBangName(const std::string& value) { change(bangName_, value, BANGNAME_CHANGE); }
    const std::string& bangCareerName() const { return bangCareerName_; }
    void setBangCareerName(const std::string& value) {
        change(bangCareerName_, value, BANGCAREER_NAME_CHANGE);
    }
    /// The spouse's name.
    const std::string& peiou() const { return peiou_; }
    void setPeiou(const std::string& value) { change(peiou_, value, PEIOU_CHANGE); }
    int vipType() const { return vipType_; }
    void setVipType(int value) { change(vipType_, value, VIP_CHANGE); }

    /// The PK value and the state code decide the name's colour.
    int evil() const { return evil_; }
    void setEvil(int value);
    int state() const { return state_; }
    void setState(int value);
    /// In a PK group the colour tells friend from foe instead, as the own role sees them.
    std::uint32_t nameColor() const;
    void setNameColor(std::uint32_t value) { change(nameColor_, value, CHANG_NAMECOLOR); }
    int PKgroup() const { return pkGroup_; }
    void setPKgroup(int value);
    int siegeState() const { return siegeState_; }
    void setSiegeState(int value) { change(siegeState_, value, CHANGE_SIEGE_STATE); }
    int isLeader() const { return isLeader_; }
    /// The server sends PK groups in this field too: a value above 5 is one.
    void setIsLeader(int value);

    int speed() const { return speed_; }
    void setSpeed(int value) { change(speed_, value, SPEED_CHANGE); }
    bool shieldSkillState() const { return shieldSkillState_; }
    void setShieldSkillState(bool value);
    bool isSit() const { return isSit_; }
    void setIsSit(bool value);
    int cultivationState() const { return cultivationState_; }
    void setCultivationState(int value) { change(cultivationState_, value, DOUBLE_CULTIVATION_STATE_CHANGE); }
    /// 0 outside the hot spring.
    int HotspringStat() const { return hotspringStat_; }
    void setHotspringStat(int value);
    /// 1 is no peach mark.
    int peachState() const { return peachState_; }
    void setPeachState(int value) { change(peachState_, value, PEACH_STATE_CHANGE); }

    int cloth() const { return cloth_; }
    void setCloth(int value) { change(cloth_, value, CLOTH_CHANGE); }
    /// The level of the weapon's glow.
    int weapon() const { return weapon_; }
    void setWeapon(int value) { change(weapon_, value, WEAPON_CHANGE); }
    int fullStrengthenLv() const { return fullStrengthenLv_; }
    void setFullStrengthenLv(int value) { change(fullStrengthenLv_, value, WEAPON_CHANGE); }
    int isPurpleSuitEquip() const { return isPurpleSuitEquip_; }
    void setIsPurpleSuitEquip(int value) { change(isPurpleSuitEquip_, value, SUITEQUIP_CHANGE); }
    int magicWeaponId() const { return magicWeaponId_; }
    void setMagicWeaponId(int value) { change(magicWeaponId_, value, MAGIC_WEAPON_CHANGE); }
    int magicWeaponLv() const { return magicWeaponLv_; }
    void setMagicWeaponLv(int value) { change(magicWeaponLv_, value, MAGIC_WEAPON_LV_CHANGE); }
    int weaponFashionLv() const { return weaponFashionLv_; }
    void setWeaponFashionLv(int value) { change(weaponFashionLv_, value, MAGIC_WEAPON_LV_CHANGE); }
    /// The back ornament.
    int strap() const { return strap_; }
    void setStrap(int value) { change(strap_, value, STRAP_CHANGE); }
    int strapLv() const { return strapLv_; }
    void setStrapLv(int value) { change(strapLv_, value, STRAP_LV_CHANGE); }
    int subweaponFamiliarLev() const { return subweaponFamiliarLev_; }
    void setSubweaponFamiliarLev(int value) { change(subweaponFamiliarLev_, value, SUBWEAPON_CHANGE); }
    /// The shape taken; 0 is the own body.
    int deform() const { return deform_; }
    void setDeform(int value) { change(deform_, value, DEFORM_CHANGE); }
    /// 0 on foot.
    int horseTypeId() const { return horseTypeId_; }
    void setHorseTypeId(int value) { change(horseTypeId_, value, PLAYER_HORSE_CHANGE); }
    int hoserLevel() const { return hoserLevel_; }
    void setHoserLevel(int value) { change(hoserLevel_, value, HORSE_LEVEL_CHANGE); }
    const std::vector<int>& charmTitle() const { return charmTitle_; }
    void setCharmTitle(const std::vector<CharmNode>& titles);

    /// The five medal counts are announced together by `setMedalNum4`, so set that one last.
    int medalNum() const { return medals_[0]; }
    void setMedalNum(int value) { storeMedal(0, value); }
    int medalNum1() const { return medals_[1]; }
    void setMedalNum1(int value) { storeMedal(1, value); }
    int medalNum2() const { return medals_[2]; }
    void setMedalNum2(int value) { storeMedal(2, value); }
    int medalNum3() const { return medals_[3]; }
    void setMedalNum3(int value) { storeMedal(3, value); }
    int medalNum4() const { return medals_[4]; }
    void setMedalNum4(int value);

    /// The colour of the camp tag.
    std::uint32_t lagerColor() const;
    std::uint32_t vipColor() const;
    /// 1 for the ranged careers, else 0.
    int attackType() const;
    /// The name of the camp's voice room; `RoleManager::realmName` has the name that players see.
    std::string realmName() const;

private:
    void storeMedal(std::size_t index, int value);
    std::uint32_t colorInGroup(const PlayerBaseVo& viewer) const;

    int sex_ = kSexUnknown;
    int evil_ = 0;
    int state_ = 0;
    int pkGroup_ = 0;
    int isLeader_ = 0;
    int hotspringStat_ = 0;
    bool shieldSkillState_ = false;
    bool isSit_ = false;
    std::string bangName_;
    std::string bangCareerName_;
    std::string peiou_;
    int vipType_ = 0;
    int siegeState_ = 0;
    int speed_ = 0;
    int cultivationState_ = kNotCultivating;
    int peachState_ = 1;
    int cloth_ = 0;
    int weapon_ = 0;
    int fullStrengthenLv_ = 0;
    int isPurpleSuitEquip_ = 0;
    int magicWeaponId_ = 0;
    int magicWeaponLv_ = 0;
    int weaponFashionLv_ = 0;
    int strap_ = 0;
    int strapLv_ = 0;
    int subweaponFamiliarLev_ = 0;
    int deform_ = 0;
    int horseTypeId_ = 0;
    int hoserLevel_ = 0;
    std::vector<int> charmTitle_;
    std::array<int, 5> medals_{};
    bool medalsChanged_ = false;
    // Reading these two remembers the answer for the cases that have none of their own.
    mutable std::uint32_t nameColor_ = 0;
    mutable std::uint32_t lagerColor_ = COLOR_WHITE;
};

} // namespace korivan
