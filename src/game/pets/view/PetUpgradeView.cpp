/*
 * Lays out the main pet's skills above the idle ones and turns clicks and drops into events on the
 * shared bus. The pet and both sets of skills are read from PetModel each time they are drawn, so
 * the page keeps little state of its own beyond the selected slot. Raising and forgetting work on
 * that slot, which a click sets and every redraw of the main pet clears. The page listens to the
 * model and the bus from its constructor on, so dispose() must run before it is dropped.
 */
#include "game/pets/view/PetUpgradeView.hpp"

#include "base/number.hpp"
#include "core/GameDispatcher.hpp"
#include "core/TimerManager.hpp"
#include "game/pets/NewPetSkillVO.hpp"
#include "game/pets/PetModel.hpp"
#include "game/pets/PetVo.hpp"
#include "game/pets/events.hpp"
#include "game/pets/records.hpp"
#include "game/pets/view/PetOverPanelContianer.hpp"
#include "game/pets/view/PetSkillBufItem.hpp"
#include "game/pets/view/petPictures.hpp"
#include "game/shell/drop/OverPaneName.hpp"
#include "game/shell/events.hpp"
#include "ui/messages/toastResult.hpp"
#include "ui/place.hpp"
#include "ui/widgets/CustomButton.hpp"
#include "ui/widgets/CustomTextfield.hpp"
#include "ui/windows/confirm.hpp"

#include <fmt/format.h>

namespace korivan {
namespace {

constexpr int kMainDrag = 1;
constexpr int kIdleDrag = 2;
constexpr int kFlashMs = 1500;
constexpr double kPitch = 44;
constexpr std::string_view kExplain =
    "将闲置技巧拖到主女神的技巧上即可吞噬升级；选中主女神的技巧后可用技巧经验升级或遗忘。";

// The effect is kept in hundredths of a percent: 1250 is divided to 12.5 before the sign is added.
std::string rateOf(const NewPetSkillVO& skill) {
    return number::toText(skill.skillEffect / 100.0) + "%";
}

} // namespace

PetUpgradeView::PetUpgradeView() : model_(PetModel::getInstance()) {
    setName("upgradePage");
    placeSymbol(*this, "commonBg1", 10, 10, 380, 410);
    mainPet_ = place<PetOverPanelContianer>(*this, 24, 22, std::string(OverPaneName::OVER_MAINPET_ICON));
    mainName_ = addLabel(*this, "", {.x = 104, .y = 26, .width = 270, .size = 15, .bold = true});
    addLabel(*this, "主女神技巧", {.x = 104, .y = 52, .size = 13, .color = 0xFCBC08});
    mainSkills_ = place<Sprite>(*this, 104, 72);
    selection_ = addHtmlLabel(*this, "", {.x = 24, .y = 118, .width = 350, .size = 13});
    addButton(*this, "升级技巧", {.x = 24, .y = 140, .width = 84, .height = 30, .name = "raiseSkill"},
              {this, &PetUpgradeView::raiseSelected});
    addButton(*this, "遗忘技巧", {.x = 116, .y = 140, .width = 84, .height = 30, .name = "forgetSkill"},
              {this, &PetUpgradeView::forgetSelected});
    addButton(*this, "分离技巧", {.x = 208, .y = 140, .width = 84, .height = 30, .name = "separateSkills"},
              {this, [this] {
                   if (const Ref<PetVo>& pet = model_.mainPetUpgradeVO()) {
                       bus().dispatchEvent(EventName::PET_AB_BTN_SKILLS, pet->a_id);
                   }
               }});
    addButton(*this, "一键分离", {.x = 300, .y = 140, .width = 80, .height = 30},
              {this, [] { bus().dispatchEvent(EventName::PET_BATCH_FREE_ABRUPTION, 1); }});
    placeSymbol(*this, "listTitleBg", 14, 180, 372, 24);
    addLabel(*this, "闲置技巧", {.x = 24, .y = 182, .size = 14, .color = 0xFCBC08});
    experience_ = addLabel(*this, "技巧经验：0",
                           {.x = 200,
                            .y = 182,
                            .width = 180,
                            .size = 14,
                            .color = 0x00FF33,
                            .align = TextAlign::Right,
                            .name = "skillExperience"});
    flash_ = addLabel(
        *this, "",
        {.x = 200, .y = 204, .width = 180, .size = 14, .color = 0x00FF00, .align = TextAlign::Right});
    idleSkills_ = place<Sprite>(*this, 24, 214);
    addButton(*this, "合并闲置", {.x = 24, .y = 320, .width = 84, .height = 30},
              {this, [] { bus().dispatchEvent(EventName::PET_ALL_SKILLS_UPGRADE); }});
    addButton(*this, "萃取经验", {.x = 116, .y = 320, .width = 84, .height = 30, .name = "extractSkills"},
              {this, [this] {
                   askToConfirm("确定把全部闲置技巧萃取为技巧经验吗？",
                                {this, [] { bus().dispatchEvent(EventName::PET_Extraction_ABRUPTION); }});
               }});
    addButton(*this, "批量购买", {.x = 208, .y = 320, .width = 84, .height = 30, .name = "showBatchBuy"},
              {this, [] { bus().dispatchEvent(EventName::PET_SHOW_BATCH_BUY); }});
    explain_ =
        addLabel(*this, "", {.x = 24, .y = 358, .width = 350, .size = 12, .color = 0xE8DCC0, .wrap = true});
    model_.addEventListener(PetModel::UPDATE_MAIN_PET_ICON, this, &PetUpgradeView::showMainPet);
    bus().addEventListener(EventName::PET_ABRUPTION_SKILL_ICON, this, &PetUpgradeView::onSkillMoved);
    // The listeners report later changes only, so what the model already holds is drawn once here.
    showMainPet();
    showAbruptionSkills();
    updateExpValue(model_.expValue);
}

PetUpgradeView::~PetUpgradeView() = default;

// Icons are disposed and not just removed, because disposing one also cancels a drag begun on it.
void PetUpgradeView::clearIcons(const Ref<Sprite>& row) {
    for (const Ref<DisplayObject>& icon : row->children()) {
        icon->dispose();
    }
    row->removeChildren();
}

// Redraws the pet's head, name and skill row, at construction and whenever the model reports a new
// main pet icon. Without a pet the name and the row are left empty.
void PetUpgradeView::showMainPet() {
    const Ref<PetVo>& pet = model_.mainPetUpgradeVO();
    mainPet_->setPetVo(pet);
    mainName_->setText(pet ? fmt::format("{}  Lv{}", pet->d_name, pet->f_level) : "");
    clearIcons(mainSkills_);
    // The selection belonged to the row just cleared; kept, it could make the raise button act on
    // a skill the player did not pick for this pet.
    selectedSlot_ = 0;
    selection_->setHtmlText("");
    if (!pet) {
        return;
    }
    for (int slot = 1; slot <= PetVo::kSkillSlots; ++slot) {
        const Ref<NewPetSkillVO> skill = pet->skillVO(slot);
        // Slots count from 1, while skillIndex and the position count from 0: slot 3 has index 2,
        // stands at x = 88 and is named MainPetSkillIcon_3.
        PetSkillBufItemVo record{.skillIndex = slot - 1, .petId = pet->a_id};
        if (skill && skill->skillId > 0) {
            record.skillId = skill->skillId;
            record.url = petPictures::buff(skill->skillId);
            record.vo = skill;
            record.descript =
                model_.getPetSkillDescript(skill->skillId, rateOf(*skill), skill->skillLadder, skill.get());
        } else {
            // A slot without a skill keeps its icon, and its tip tells what learning a skill there
            // demands.
            record.url = petPictures::buff(0);
            record.descript = PetModel::getStudyNextSkillDemand(slot - 1);
        }
        const auto icon = place<PetSkillBufItem>(*mainSkills_, (slot - 1) * kPitch, 0, record, false,
                                                 fmt::format("MainPetSkillIcon_{}", slot));
        icon->addEventListener(MouseEvent::CLICK, this, [this, slot] { selectSkill(slot); });
    }
}

// Reads the skill from the model again at the click. A slot without a skill is refused and the
// earlier selection stays, so a selectedSlot_ other than 0 pointed to a learned skill when it was
// set.
void PetUpgradeView::selectSkill(int slot) {
    const Ref<PetVo>& pet = model_.mainPetUpgradeVO();
    const Ref<NewPetSkillVO> skill = pet ? pet->skillVO(slot) : Ref<NewPetSkillVO>{};
    if (!skill || skill->skillId <= 0) {
        return;
    }
    selectedSlot_ = slot;
    selection_->setHtmlText(fmt::format("已选：{} Lv{}  经验 {}/{}", skill->SkillName(skill->skillLadder),
                                        skill->level, skill->exp, skill->nextExp));
}

void PetUpgradeView::showAbruptionSkills() {
    clearIcons(idleSkills_);
    const auto& skills = model_.petAbruptionSkillArr();
    // All 12 places are drawn, with blank icons after the last skill. Skills beyond the twelfth
    // get no icon.
    for (int position = 0; position < kIdleSlots; ++position) {
        PetSkillBufItemVo record{.url = petPictures::buff(0), .skillIndex = position};
        if (position < std::ssize(skills)) {
            const Ref<NewPetSkillVO>& skill = skills[static_cast<std::size_t>(position)];
            record.skillId = skill->skillId;
            record.url = petPictures::buff(skill->skillId);
            record.vo = skill;
            record.descript =
                model_.getPetSkillDescript(skill->skillId, rateOf(*skill), skill->skillLadder, skill.get());
        }
        // Eight to a row: position 9 stands in column 1 of row 1, at (44, 44), and is named
        // AbruptionSkillIcon_10.
        place<PetSkillBufItem>(*idleSkills_, (position % 8) * kPitch, (position / 8) * kPitch, record, false,
                               fmt::format("AbruptionSkillIcon_{}", position + 1));
    }
}

// formObj is where the drag began and overObj where it ended. Only a drop of an idle skill on a
// main one is handled here; the bus also carries moves in other directions, and these are ignored.
void PetUpgradeView::onSkillMoved(const SkillIconMove& move) {
    const Ref<PetVo>& pet = model_.mainPetUpgradeVO();
    if (!pet || move.formObj.dragType != kIdleDrag || move.overObj.dragType != kMainDrag) {
        return;
    }
    // The target's index goes into c2_skill_str and the source's into c3_skill_str. Swapped, they
    // would name the wrong skill as the one devoured.
    bus().dispatchEvent(EventName::PET_SKILLS_UPGRADE, CCMD41027{.a_id = pet->a_id,
                                                                 .b_dragType = kIdleDrag,
                                                                 .c2_skill_str = move.overObj.nIndex,
                                                                 .c3_skill_str = move.formObj.nIndex});
}

void PetUpgradeView::raiseSelected() {
    const Ref<PetVo>& pet = model_.mainPetUpgradeVO();
    if (!pet || selectedSlot_ == 0) {
        toast("请先选择主女神的技巧");
        return;
    }
    // This event takes the slot as text counted from 1, so slot 3 is sent as "3"; forgetting sends
    // the same slot as index 2.
    bus().dispatchEvent(EventName::PET_ONE_SKILL_UPGRADE,
                        CCMD41039{pet->a_id, std::to_string(selectedSlot_)});
}

void PetUpgradeView::forgetSelected() {
    // The pet is held by its own reference and the slot is copied, because the main pet may change
    // and clear the selection while the question is open. The answer then still applies to the
    // skill that was asked about.
    const Ref<PetVo> pet = model_.mainPetUpgradeVO();
    if (!pet || selectedSlot_ == 0) {
        toast("请先选择主女神的技巧");
        return;
    }
    const int slot = selectedSlot_;
    askToConfirm("确定遗忘这个技巧吗？",
                 {this, [pet, slot] {
                      bus().dispatchEvent(EventName::PET_FORGET_SKILL,
                                          {.petId = pet->a_id, .skillIndex = slot - 1});
                  }});
}

void PetUpgradeView::showSkillExplain() {
    explain_->setText(std::string(kExplain));
}

void PetUpgradeView::addExpFlash(int experience) {
    flash_->setText(fmt::format("+{}", experience));
    flash_->setVisible(true);
    // hideFlash takes itself off the timer on its first call, so a flash is hidden once and the
    // timer does not go on running.
    TimerManager::getInstance().add(kFlashMs, {this, &PetUpgradeView::hideFlash});
}

void PetUpgradeView::hideFlash() {
    flash_->setVisible(false);
    TimerManager::getInstance().remove({this, &PetUpgradeView::hideFlash});
}

void PetUpgradeView::updateExpValue(int experience) {
    experience_->setText(fmt::format("技巧经验：{}", experience));
}

void PetUpgradeView::dispose() {
    // The timer, the model and the bus outlive the page, so they are released first. An event
    // arriving after the icons are gone would otherwise draw into a page that has been disposed.
    TimerManager::getInstance().remove({this, &PetUpgradeView::hideFlash});
    model_.removeEventListeners(this);
    bus().removeEventListeners(this);
    clearIcons(mainSkills_);
    clearIcons(idleSkills_);
    mainPet_->dispose();
    removeFromParent();
}

} // namespace korivan
