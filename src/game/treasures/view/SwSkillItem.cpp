/*
 * Builds a 36 by 36 skill icon whose picture, level and tooltip are settled in the constructor.
 * Nothing here updates them later, so a changed skill needs a new item, as SubWeaponView::setData
 * makes.
 */
#include "game/treasures/view/SwSkillItem.hpp"

#include "core/ConfigManager.hpp"
#include "display/Graphics.hpp"
#include "game/shell/tips/ToolTipManager.hpp"
#include "game/treasures/SubweaponModel.hpp"
#include "resources/PicLoadingContent.hpp"
#include "ui/place.hpp"
#include "ui/widgets/CustomTextfield.hpp"

#include <fmt/format.h>

namespace korivan {
namespace {

constexpr int kSize = 36;

} // namespace

std::string SwSkillItem::pictureUrl(int skillId) {
    return fmt::format("{}assets/mapAssets/subweapon/skill/{}.png", ConfigManager::getInstance().root,
                       skillId);
}

SwSkillItem::SwSkillItem(const SubWeaponSkill& skill, bool nextLevel, bool unlearnedMark, bool fixedLevel)
    : skill_(skill) {
    setName("swSkillItem");
    picture_ = place<PicLoadingContent>(*this, 0, 0, pictureUrl(skill.a_skillId), Callback<>{}, kSize, kSize);
    if (skill.b_skillLev <= 0) {
        // Held but not learned: greyed.
        picture_->setAlpha(0.45);
    }
    // Level 3 prints 3; level 0 or below prints nothing, which goes with the greyed picture.
    addLabel(*this, skill.b_skillLev > 0 ? fmt::format("{}", int{skill.b_skillLev}) : std::string{},
             {.x = 0, .y = kSize - 16, .width = kSize - 2, .size = 11, .align = TextAlign::Right});
    const Ref<Sprite> hotspot = add<Sprite>();
    hotspot->graphics().beginFill(0x000000, 0).drawRect(0, 0, kSize, kSize);
    hotspot_ = hotspot;
    SubweaponModel& model = SubweaponModel::getInstance();
    // fixedLevel takes precedence: nextLevel and unlearnedMark are then not used. The pointer goes
    // to the member, which lasts as long as the item, and not to the caller's argument.
    const std::string tips = fixedLevel ? model.getBasicSkillTooltip(&skill_)
                                        : model.getDynSkillTooltip(skill.a_skillId, nextLevel, unlearnedMark);
    ToolTipManager::getInstance().setToolTip(hotspot_, tips);
}

void SwSkillItem::dispose() {
    if (picture_) {
        picture_->dispose();
    }
    removeChildren();
    Sprite::dispose();
}

} // namespace korivan
