/// The state of the novice guide, which its controller and the guided windows share.
#pragma once

#include "base/Instances.hpp"
#include "game/guide/NoviceGuideVo.hpp"

#include <optional>
#include <string>
#include <vector>

namespace korivan {

class Sprite;

class NoviceGuideModel : public Object, public Single<NoviceGuideModel> {
public:
    /// None until the steps file has loaded.
    std::optional<GuideSteps> noviceXmlDic;
    /// The quest that the controller remembers while the steps load, its state, and its `QuestList`.
    int currentId = 0;
    int currentState = 0;
    int currentType = 0;
    /// The quest whose step last pointed into a window; 0 once it can be handed in.
    int openBagId = 0;
    /// The template ids of the bag items to highlight.
    std::optional<std::vector<std::string>> bagViewGoodsTypeIdArr;

    // A container exists while a step points into its window. Nothing is ever drawn into it.
    Ref<Sprite> bagGuideSprite;
    Ref<Sprite> petGuideSprite;
    Ref<Sprite> skillGuideSprite;
    Ref<Sprite> roleSprite;
    Ref<Sprite> equipComposeSprite;
    Ref<Sprite> euqipComposeFilterSprite;
    Ref<Sprite> npcToShopSprite;
    Ref<Sprite> shopBuyGoodsSprite;
    Ref<Sprite> npcToCopySprite;
    Ref<Sprite> TeamIntoCopySprite;
    Ref<Sprite> EquipStrengthSprite;
    Ref<Sprite> WareHouseSprite;
    Ref<Sprite> PetSkillSprite;

    // A quest sets a flag, and the window in which the player does what it asks clears it.
    bool SubSkillFirstLearn = false; ///< Learn a passive skill.
    bool EnterGuildView = false;     ///< Look for a guild.
    bool HorseOut = false;           ///< Send the first mount out.
    bool HorseTuJian = false;        ///< Open the mount album.
    bool autoPutInSkill = false;     ///< Auto-fight is to take the newly learned skill.
    bool shenbingliqi = false;       ///< Buy the weapon that the mall marks.
    bool rongheEquip = false;        ///< Fuse a weapon.
    bool jingjichangHelper = false;  ///< Enter the arena.
    bool usePetEgg = false;          ///< Extract a pet's talent.
    bool singleCopyHelper = false;   ///< Start the solo dungeon.
    bool beastFightHelper = false;   ///< Enter the mount fights.
    bool jingmaiClose = false;       ///< Leave the meridians.

    /// A quest's step by its position; null when there is none, or the steps have not loaded.
    const NoviceGuideVo* step(int taskId, int index) const;

    /// The container of a `GuideTarget`; null for the stage, which has none.
    Ref<Sprite>* containerOf(int flag);
};

} // namespace korivan
