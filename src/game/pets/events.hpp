/// Bus events of the goddess pets.
#pragma once

#include "base/Event.hpp"
#include "base/Ref.hpp"
#include "game/shell/events.hpp"

#include <optional>
#include <string>
#include <vector>

namespace korivan {

// PetVo appears below only inside Ref, and the five message structs only as payload types, so
// declarations are enough here. Code that builds or reads one of those payloads needs its
// definition.
class PetVo;
struct CCMD41015;
struct CCMD41016;
struct CCMD41017;
struct CCMD41027;
struct CCMD41039;

// Carried by both PET_STATE_CHANGE and PET_LEFT_STATE_BAR, so a field changed here reaches the
// listeners of both.
struct PetFightState {
    int isFight = 0;
    int petId = 0;
};

// A snapshot by value: later changes to the pet do not show in it until the event is raised again.
// The two skill lists are separate vectors, and nothing in the type keeps their lengths equal.
struct PetBarState {
    std::string petName{};
    int exp = 0;
    int maxExp = 0;
    int happy = 0;
    int maxHappy = 0;
    int level = 0;
    int typeId = 0;
    int petId = 0;
    std::vector<int> skillArr{};
    std::vector<int> skillEffectArr{};
};

// maxHappy starts at 0 here but at 1000 in PetVo, so a sender that leaves it out reports a maximum
// of 0, which matters to a listener that divides by it.
struct PetHappiness {
    int petId = 0;
    int happy = 0;
    int maxHappy = 0;
};

// Happiness comes before experience, the reverse of PetBarState. All six fields are ints, so
// values given by position in the wrong order still compile.
struct PetExperience {
    int petId = 0;
    int happy = 0;
    int maxHappy = 0;
    int exp = 0;
    int maxExp = 0;
    int level = 0;
};

struct PetGrowth {
    int petId = 0;
    int grow = 0;
};

struct PetRenaming {
    int id = 0;
    std::string name{};
};

// num stays 0 unless the sender sets it; there is no default of one.
struct PetFeeding {
    int id = 0;
    int goodId = 0;
    int num = 0;
};

struct PetCreation {
    int id = 0;
    int cardId = 0;
};

// The order is strength, agility, wit, physical, while PetVo declares wit before agility. Filling
// this by position in PetVo's order would swap the two without a compile error: strength 10, wit
// 20, agility 30 would arrive as agility 20 and wit 30.
struct PetAttributes {
    int pet_id = 0;
    int curStrength = 0;
    int curAgility = 0;
    int curWit = 0;
    int curPhysical = 0;
};

struct PetQualityOrder {
    int petId = 0;
    int qualityOperId = 0;
    int useProtectId = 0;
    int isAutoType = 0;
};

struct PetSkillDraw {
    int type = 0;
    int index = 0;
};

// Name and price travel with the type id, so a listener can show them without looking the item up.
struct PetQuickBuy {
    int typeId = 0;
    std::string goodName{};
    int goodPrice = 0;
};

// Shared by PET_GET_FIGHT_SKILL and PET_REFRESH_FIGHT_SKILL; the event alone tells which is meant.
// A free use has to be asked for, since forFree starts false.
struct PetStoneUse {
    int stoneId = 0;
    int type = 0;
    bool forFree = false;
};

struct PetSkillStudy {
    int petId = 0;
    int skillBookId = 0;
    int type = 0;
};

// Names a skill by its id, for both forgetting and sealing a fight skill.
struct PetSkill {
    int petId = 0;
    int skillId = 0;
};

// Names a skill by its index, not its id. PET_FORGET_SKILL takes this while PET_FORGET_FIGHT_SKILL
// takes PetSkill, so the two are not interchangeable.
struct PetSkillSlot {
    int petId = 0;
    int skillIndex = 0;
};

namespace EventName {
/// True opens the window, false closes it.
inline constexpr Event<bool> SHOW_UI_PET{"showUIPet"};
// Has no payload, so unlike SHOW_UI_PET it cannot ask for closing.
inline constexpr Event<> SHOW_UI_PET_FROM_TASK{"show_ui_pet_task"};
/// The card to select.
inline constexpr Event<std::optional<int>> PET_OPEN_SHOP{"pet_open_shop"};
inline constexpr Event<> PET_LOAD_LIST{"pet_load_list"};
inline constexpr Event<PetFightState> PET_STATE_CHANGE{"pet_state_change"};
inline constexpr Event<PetFightState> PET_LEFT_STATE_BAR{"pet_left_state_bar"};
inline constexpr Event<PetBarState> PET_REFRESH_LEFT_BAR{"pet_refresh_left_bar"};
inline constexpr Event<PetHappiness> PET_HAPPY_CHANGE{"pet_happy_change"};
// Happiness is in this payload too, so a listener that tracks it has to follow this event as well
// as PET_HAPPY_CHANGE.
inline constexpr Event<PetExperience> PET_EXP_CHANGE{"pet_exp_change"};
inline constexpr Event<PetGrowth> PET_GROW_CHANGE{"petGrowChange"};
/// The manual's item id.
inline constexpr Event<int> PET_USE_STONE_SKILL{"pet_use_stone_skill"};
inline constexpr Event<> PET_OPEN_SKILL_EXPEGG{"PET_OPEN_SKILL_EXPEGG"};
inline constexpr Event<> PET_UPGRADE_QUALITY{"pet_upgrade_quality"};
inline constexpr Event<> PET_UPGRADE_QUALITY_PROTECTID{"pet_upgrade_quality_proectied"};
inline constexpr Event<> PET_UPGRADE_GROW{"petUpgradeGrow"};
inline constexpr Event<> PET_SHOW_FEED{"pet_show_feed"};
inline constexpr Event<> PET_SHOW_BATCH_BUY{"pet_show_batch_buy_View"};
inline constexpr Event<Ref<PetVo>> PET_SHOW_CHANGE_NAME{"pet_show_change_name"};
inline constexpr Event<Ref<PetVo>> PET_SHOW_TRAININGVIEW{"showPetStartTraining"};
inline constexpr Event<> PET_SHOW_AB_SKILLS{"PET_SHOW_AB_SKILLS"};
inline constexpr Event<> PET_SKILL_ILLUSTRATED{"onOpenSkillIllustrated"};
// Carries only the id and the name, whereas PET_SHOW_CHANGE_NAME passes the pet itself.
inline constexpr Event<PetRenaming> PET_CHANGE_NAME{"pet_change_name"};
inline constexpr Event<Ref<PetVo>> PET_ABANDON{"pet_abandon"};
inline constexpr Event<Ref<PetVo>> PET_JOIN_FIGHT{"pet_join_fight"};
/// Rests the pet that fights.
inline constexpr Event<> PET_SLEEP{"pet_sleep"};
inline constexpr Event<PetFeeding> PET_FEED{"pet_feed"};
inline constexpr Event<PetCreation> PET_CREATE_NEW{"pet_create_new"};
/// The pet's id.
inline constexpr Event<int> PET_GET_ONE{"pet_get_one"};
/// The pet's id.
inline constexpr Event<int> PET_UP_LEVEL{"pet_up_level"};
/// The pet's id.
inline constexpr Event<int> PET_WASH_ABILITY{"pet_wash_ability"};
/// The pet's id.
inline constexpr Event<int> PET_AB_BTN_SKILLS{"Pet_AB_btn_skills"};
inline constexpr Event<PetAttributes> PET_CHANGE_ATTRIBUTES{"pet_change_attributes"};
inline constexpr Event<PetQualityOrder> PET_CHANGE_QUALITY{"pet_change_qulity"};
inline constexpr Event<CCMD41015> PET_CHANGE_GROW{"pet_change_grow"};
inline constexpr Event<CCMD41016> PET_TRAINING_START{"petStartStraining"};
inline constexpr Event<CCMD41017> PET_TRAINING_STOP{"petStopStraining"};
inline constexpr Event<CCMD41027> PET_SKILLS_UPGRADE{"Pet_skills_Upgrade"};
inline constexpr Event<CCMD41039> PET_ONE_SKILL_UPGRADE{"Pet_one_skill_upgrade"};
inline constexpr Event<> PET_ALL_SKILLS_UPGRADE{"Pet_All_skills_Upgrade"};
/// The operation.
inline constexpr Event<int> PET_BATCH_FREE_ABRUPTION{"pet_batch_free_Abruption"};
inline constexpr Event<> PET_Extraction_ABRUPTION{"PET_Extraction_ABRUPTION"};
inline constexpr Event<SkillIconMove> PET_ABRUPTION_SKILL_ICON{"Pet_AbruptionSkillIcon"};
/// The operation.
inline constexpr Event<int> PET_EGG_SKILL_EXT_OP{"PET_EGG_SKILL_EXT_OP"};
inline constexpr Event<PetSkillDraw> PET_UPDATE_SKILL_FOR_FREE{"PET_UPDATE_SKILL_FOR_FREE"};
inline constexpr Event<PetQuickBuy> PET_OPEN_CELERITY_BUY{"pet_open_Celerity_BuyView"};
inline constexpr Event<PetStoneUse> PET_GET_FIGHT_SKILL{"pet_get_fightSkill"};
inline constexpr Event<PetStoneUse> PET_REFRESH_FIGHT_SKILL{"pet_refrash_fightSkill"};
inline constexpr Event<PetSkillStudy> PET_STUDY_FIGHT_SKILL{"pet_study_fightSkill"};
inline constexpr Event<PetSkill> PET_FORGET_FIGHT_SKILL{"pet_forget_fightSkill"};
inline constexpr Event<PetSkill> PET_SEAL_FIGHT_SKILL{"pet_seal_fightSkill"};
inline constexpr Event<PetSkillSlot> PET_FORGET_SKILL{"pet_forget_skill"};
inline constexpr Event<> SHOW_FIGHT_SKILLS_BOOKS{"pet_request_skillBooks"};
inline constexpr Event<> PET_BLEAND_CLICK{"pet_bleand_click"};
/// The pet's id.
inline constexpr Event<int> PET_HUAXING_CLICK{"pet_huaxin_click"};
/// True asks for the batch-buy offer.
inline constexpr Event<bool> OPEN_PET_BATCH_VIEW{"open_pet_batch_view"};
/// 0 buys the whole offer, 1 to 6 one slot of it.
inline constexpr Event<int> BATCH_BUY_BUTTON{"batch_buy_button"};
/// The tier at and below which bought skills turn into experience; 0 is off.
inline constexpr Event<int> AUTO_GET_EXP_BY_STEP{"AutoGetExpByStep"};
/// The pet that the pet window shows.
inline constexpr Event<Ref<PetVo>> UPDATE_DRAW_GRAY{"UPDATE_DRAW_GRAY"};
// Named in the shared event table, but raised and heard by nothing.
inline constexpr Event<> PET_GET_NEXT_PIC{"pet_get_next_change_pic"};
inline constexpr Event<> PET_BATCH_REFRESH_SKILL{"BatchRefreshSkillView"};
inline constexpr Event<> PET_OPEN_PILIANG_VIEW{"PET_OPEN_PILIANG_VIEW"};
} // namespace EventName

} // namespace korivan
