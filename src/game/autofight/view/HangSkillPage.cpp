/*
 * Lets one strip show either the normal or the arena skills. The radio choice is stored in the
 * model's `hangSkillType`, and `rebuildStrip` reads it back from there, so a tap and a change of
 * either skill list end in the same redraw.
 */
#include "game/autofight/view/HangSkillPage.hpp"

#include "display/text/TextField.hpp"
#include "game/autofight/HangManager.hpp"
#include "game/autofight/view/HangDragSprite.hpp"
#include "game/autofight/view/hangControls.hpp"
#include "game/shell/drop/OverPaneName.hpp"
#include "ui/place.hpp"
#include "ui/widgets/CustomRadioButton.hpp"

namespace korivan {
namespace {

// The index of the radio button the constructor adds first; the two have to change together.
constexpr int kNormalChoice = 0;

} // namespace

HangSkillPage::HangSkillPage(Sprite& page)
    : aotuUseSkill_(addHangCheckBox(page, {26, 160})),
      caption_(page.child<TextField>("_autoUseSkill")),
      skillTypeRadio_(make<RadioButtonGroup>()),
      skillDragContation_(place<HangDragSprite>(page, 30, 84, OverPaneName::OVER_16_HANG_SKILL)) {
    addRadioButton(page, skillTypeRadio_, "挂机设置", {40, 14});
    addRadioButton(page, skillTypeRadio_, "竞技场设置", {190, 14});
    skillTypeRadio_->addEventListener(RadioButtonGroup::CHANGE, this, &HangSkillPage::onKindChosen);
    showNormalSkills();

    HangManager& model = HangManager::getInstance();
    model.addEventListener(HangManager::SKILL_CHANG, this, &HangSkillPage::rebuildStrip);
    model.addEventListener(HangManager::ARENA_SKILL_CHANG, this, &HangSkillPage::rebuildStrip);
}

void HangSkillPage::showNormalSkills() {
    skillTypeRadio_->setSelectedIndex(kNormalChoice);
    // Called directly, so that the page is brought up to date even if the button was already
    // selected.
    onKindChosen();
}

void HangSkillPage::onKindChosen() {
    const bool isNormal = skillTypeRadio_->selectedIndex() == kNormalChoice;
    // The arena has no such switch, so the box is hidden there, though the settings form goes on
    // reading its tick.
    aotuUseSkill_->setVisible(isNormal);
    caption_->setText(isNormal ? "自动使用技能" : "(设置竞技场中自动战斗使用的技能)");
    // Must be set before `rebuildStrip`, which picks the list by it.
    HangManager::getInstance().hangSkillType =
        isNormal ? HangManager::kNormalSkills : HangManager::kArenaSkills;
    rebuildStrip();
}

void HangSkillPage::rebuildStrip() {
    const HangManager& model = HangManager::getInstance();
    const bool isArena = model.hangSkillType == HangManager::kArenaSkills;
    skillDragContation_->buidlerSkill(isArena ? model.arenaSkillList() : model.skillList());
}

} // namespace korivan
