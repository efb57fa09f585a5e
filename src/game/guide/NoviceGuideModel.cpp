/*
 * Answers two lookups on the shared guide state: a quest's step by position, and the container
 * that belongs to a guide target. Both return null rather than fail when there is no match, so
 * callers must test the result.
 */
#include "game/guide/NoviceGuideModel.hpp"

#include <iterator>
#include <utility>

namespace korivan {
namespace {

// Pairs targets with members rather than with sprites, so the table can be constant while the
// containers come and go.
constexpr std::pair<int, Ref<Sprite> NoviceGuideModel::*> kContainers[] = {
    {GuideTarget::kBag, &NoviceGuideModel::bagGuideSprite},
    {GuideTarget::kPet, &NoviceGuideModel::petGuideSprite},
    {GuideTarget::kSkills, &NoviceGuideModel::skillGuideSprite},
    {GuideTarget::kRole, &NoviceGuideModel::roleSprite},
    {GuideTarget::kWeaponFusion, &NoviceGuideModel::equipComposeSprite},
    {GuideTarget::kWeaponFusionFilter, &NoviceGuideModel::euqipComposeFilterSprite},
    {GuideTarget::kNpcDialog, &NoviceGuideModel::npcToShopSprite},
    {GuideTarget::kPurchase, &NoviceGuideModel::shopBuyGoodsSprite},
    {GuideTarget::kTeam, &NoviceGuideModel::npcToCopySprite},
    {GuideTarget::kDungeonEntry, &NoviceGuideModel::TeamIntoCopySprite},
    {GuideTarget::kStrengthening, &NoviceGuideModel::EquipStrengthSprite},
    {GuideTarget::kWarehouse, &NoviceGuideModel::WareHouseSprite},
    {GuideTarget::kPetSkills, &NoviceGuideModel::PetSkillSprite},
};

} // namespace

const NoviceGuideVo* NoviceGuideModel::step(int taskId, int index) const {
    if (!noviceXmlDic) {
        return nullptr;
    }
    const auto steps = noviceXmlDic->find(taskId);
    // With three steps, 0 to 2 are valid and 3 or -1 gives null. The pointer returned leads into
    // the loaded table and dies if that is replaced.
    if (steps == noviceXmlDic->end() || index < 0 || index >= std::ssize(steps->second)) {
        return nullptr;
    }
    return &steps->second[static_cast<std::size_t>(index)];
}

Ref<Sprite>* NoviceGuideModel::containerOf(int flag) {
    for (const auto& [target, container] : kContainers) {
        if (target == flag) {
            // Gives the address of the reference itself, so the caller can fill or clear the
            // container; the reference may well be empty.
            return &(this->*container);
        }
    }
    return nullptr;
}

} // namespace korivan
