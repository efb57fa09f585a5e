/*
 * Builds the pet page once and redraws it from pet_. setCurInfo stores the pet and calls showPet,
 * which rewrites the texts, swaps the training buttons and rebuilds the skill icons. The plus
 * buttons only collect points in added_, and confirmPoints sends them in one event. Other buttons
 * raise events, some on the page itself for its owner and some on the shared bus, and the new
 * state comes back through setCurInfo.
 */
#include "game/pets/view/PetPageProp.hpp"

#include "base/text.hpp"
#include "core/GameDispatcher.hpp"
#include "game/pets/NewPetSkillVO.hpp"
#include "game/pets/PetModel.hpp"
#include "game/pets/PetVo.hpp"
#include "game/pets/events.hpp"
#include "game/pets/petTitles.hpp"
#include "game/pets/records.hpp"
#include "game/pets/view/PetSkillBufItem.hpp"
#include "game/pets/view/petPictures.hpp"
#include "resources/PicLoadingContent.hpp"
#include "ui/messages/toastResult.hpp"
#include "ui/place.hpp"
#include "ui/widgets/CustomButton.hpp"
#include "ui/widgets/CustomTextfield.hpp"
#include "ui/windows/confirm.hpp"

#include <fmt/format.h>

#include <numeric>

namespace korivan {
namespace {

constexpr double kRightX = 400;
constexpr int kHeadSide = 180;
// This order is shared by valueOf, added_, attributes_ and the fields sent in confirmPoints;
// change it in all of them together, or points go to the wrong attribute.
constexpr std::array<std::string_view, 4> kAttributeNames{"力量", "敏捷", "智力", "体质"};

// An index outside 0 to 3 makes at() throw.
int valueOf(const PetVo& pet, int attribute) {
    const std::array<int, 4> values{pet.k_curStrength, pet.m_curAgility, pet.l_curWit, pet.n_curPhysical};
    return values.at(static_cast<std::size_t>(attribute));
}

} // namespace

PetPageProp::PetPageProp() {
    buildLeft();
    buildRight();
}

PetPageProp::~PetPageProp() = default;

void PetPageProp::buildLeft() {
    placeSymbol(*this, "_pet_header_bg", 124, 40, kHeadSide + 16, kHeadSide + 16);
    head_ = place<PicLoadingContent>(*this, 132, 48, "", Callback<>{}, kHeadSide, kHeadSide);
    head_->setName("petFigure");
    name_ = addLabel(*this, "",
                     {.x = 44,
                      .y = 250,
                      .width = 350,
                      .size = 18,
                      .align = TextAlign::Center,
                      .bold = true,
                      .name = "petName"});
    titles_ =
        addHtmlLabel(*this, "", {.x = 44, .y = 276, .width = 350, .size = 14, .align = TextAlign::Center});
    // The handlers that use the pet test pet_ themselves, because the buttons can be tapped before
    // setCurInfo has brought one.
    const struct {
        std::string_view label;
        std::string_view name;
        Callback<> action;
    } actions[] = {
        {"出战",
         "fightButton",
         {this,
          [this] {
              // The same event goes out whether the caption offers to fight or to rest, so the
              // listener has to look at the pet's state.
              if (pet_) {
                  bus().dispatchEvent(EventName::PET_JOIN_FIGHT, pet_);
              }
          }}},
        {"改名",
         "renameButton",
         {this,
          [this] {
              if (pet_) {
                  bus().dispatchEvent(EventName::PET_SHOW_CHANGE_NAME, pet_);
              }
          }}},
        {"放生", "releaseButton", {this, &PetPageProp::askToRelease}},
        {"变身",
         "petTransform",
         {this,
          [this] {
              if (pet_) {
                  dispatchEvent(HUAXING_CLICK, pet_->a_id);
              }
          }}},
    };
    double x = 56;
    for (const auto& [label, name, action] : actions) {
        const auto button =
            addButton(*this, std::string(label),
                      {.x = x, .y = 304, .width = 76, .height = 30, .name = std::string(name)},
                      {this, [action] { action(); }});
        // Kept because showPet changes this caption later.
        if (name == "fightButton") {
            fightButton_ = button;
        }
        x += 84;
    }
    // The first four raise events on the page for its owner to handle; the last two go straight to
    // the bus.
    const struct {
        std::string_view label;
        Callback<> action;
    } pages[] = {
        {"属性", {this, [this] { dispatchEvent(PET_ATTRIBUTE); }}},
        {"融合", {this, [this] { dispatchEvent(PET_FUSE); }}},
        {"技巧", {this, [this] { dispatchEvent(PET_TALENTSKILL); }}},
        {"战斗技巧", {this, [this] { dispatchEvent(PET_FIGHTSKILL); }}},
        {"内涵", {this, [] { bus().dispatchEvent(EventName::PET_UPGRADE_QUALITY); }}},
        {"容颜", {this, [] { bus().dispatchEvent(EventName::PET_UPGRADE_GROW); }}},
    };
    x = 46;
    for (const auto& [label, action] : pages) {
        // size() counts bytes, and these characters take three each in UTF-8: two characters make
        // 6 and get 48, four make 12 and get 74. The wide fourth button therefore starts at 208
        // and the fifth at 288.
        const double width = label.size() > 6 ? 74 : 48;
        addButton(*this, std::string(label), {.x = x, .y = 342, .width = width, .height = 30, .style = 12},
                  {this, [action] { action(); }});
        x += width + 6;
    }
}

void PetPageProp::buildRight() {
    right_ = place<Sprite>(*this, kRightX, 0);
    placeSymbol(*right_, "commonBg1", 10, 10, 380, 410);
    placeSymbol(*right_, "listTitleBg", 14, 14, 372, 26);
    addLabel(*right_, "女神属性",
             {.x = 14, .y = 16, .width = 372, .size = 15, .color = 0xFCBC08, .align = TextAlign::Center});
    figures_ =
        addHtmlLabel(*right_, "", {.x = 24, .y = 46, .width = 350, .size = 14, .wrap = true, .leading = 4});
    // Rows stand at y 150, 178, 206 and 234. The button captures the attribute by value, so each
    // keeps its own index after the loop has moved on.
    for (int attribute = 0; attribute < 4; ++attribute) {
        const double y = 150 + attribute * 28;
        addLabel(*right_, fmt::format("{}：", kAttributeNames.at(static_cast<std::size_t>(attribute))),
                 {.x = 24, .y = y, .size = 14, .color = 0xE8DCC0});
        attributes_.at(static_cast<std::size_t>(attribute)) =
            addHtmlLabel(*right_, "", {.x = 80, .y = y, .width = 150, .size = 14});
        addButton(*right_, "+",
                  {.x = 236,
                   .y = y - 3,
                   .width = 28,
                   .height = 26,
                   .style = 12,
                   .name = fmt::format("addPoint{}", attribute)},
                  {this, [this, attribute] { addPoint(attribute); }});
    }
    points_ = addLabel(*right_, "", {.x = 24, .y = 264, .width = 200, .size = 14, .color = 0x00FF33});
    addButton(*right_, "加点", {.x = 286, .y = 150, .width = 80, .height = 30, .name = "confirmPoints"},
              {this, &PetPageProp::confirmPoints});
    // Drops the planned points and redraws; nothing was sent, so there is nothing to take back.
    addButton(*right_, "重置", {.x = 286, .y = 188, .width = 80, .height = 30}, {this, [this] {
                                                                                     added_ = {};
                                                                                     showPet();
                                                                                 }});
    addButton(*right_, "洗点", {.x = 286, .y = 226, .width = 80, .height = 30, .name = "washPoints"},
              {this, [this] {
                   if (pet_) {
                       bus().dispatchEvent(EventName::PET_WASH_ABILITY, pet_->a_id);
                   }
               }});
    state_ = addLabel(*right_, "", {.x = 24, .y = 292, .width = 350, .size = 14, .color = 0xFFCC00});
    addButton(*right_, "侍奉", {.x = 20, .y = 316, .width = 80, .height = 30, .name = "feedButton"},
              {this, [] { bus().dispatchEvent(EventName::PET_SHOW_FEED); }});
    addButton(*right_, "升级", {.x = 108, .y = 316, .width = 80, .height = 30, .name = "levelButton"},
              {this, [this] {
                   if (pet_) {
                       bus().dispatchEvent(EventName::PET_UP_LEVEL, pet_->a_id);
                   }
               }});
    trainButton_ =
        addButton(*right_, "修炼", {.x = 196, .y = 316, .width = 80, .height = 30, .name = "trainButton"},
                  {this, [this] {
                       if (pet_) {
                           bus().dispatchEvent(EventName::PET_SHOW_TRAININGVIEW, pet_);
                       }
                   }});
    // Lies at the same spot as the training button; showPet shows one and hides the other.
    stopTrainingButton_ = addButton(
        *right_, "停止修炼", {.x = 196, .y = 316, .width = 92, .height = 30, .name = "stopTraining"},
        {this, [this] {
             if (pet_) {
                 bus().dispatchEvent(EventName::PET_TRAINING_STOP, CCMD41017{pet_->a_id});
             }
         }});
    addLabel(*right_, "已学技巧", {.x = 24, .y = 356, .size = 14, .color = 0x6699FF});
    skills_ = place<Sprite>(*right_, 96, 352);
}

// Hides the attributes and care as one, since they are all children of right_; the left half stays
// in use.
void PetPageProp::isShowRight(bool shown) {
    right_->setVisible(shown);
}

// Null is ignored and the last pet stays on show. A refresh of the same pet keeps the points
// planned so far, while another id clears them, so they can't be spent on the wrong pet. The ids
// must be compared before pet_ is replaced.
void PetPageProp::setCurInfo(const Ref<PetVo>& pet) {
    if (!pet) {
        return;
    }
    if (!pet_ || pet_->a_id != pet->a_id) {
        added_ = {};
    }
    pet_ = pet;
    addCurHead(pet->c_typeId);
    showPet();
}

// Changes the figure alone. showPet doesn't touch it, so a picture set from outside lasts until
// the next setCurInfo.
void PetPageProp::addCurHead(int typeId) {
    head_->reload(petPictures::head(typeId));
}

void PetPageProp::removePetTipsGuider() {}

// Also runs after a tap on plus or reset, so it has to cope with no pet and with planned points.
// The pet's own figures are only read.
void PetPageProp::showPet() {
    if (!pet_) {
        return;
    }
    const PetVo& pet = *pet_;
    name_->setText(fmt::format("{}  Lv{}", pet.d_name, pet.f_level));
    name_->setTextColor(pet.getPetNameColor());
    titles_->setHtmlText(petTitles::getDesignationStr(pet.o1_quality, pet.o2_grow));
    // The caption names what a tap would do, not the present state: a fighting pet is offered
    // rest.
    fightButton_->setLabel(pet.p_fight == 1 ? "休息" : "出战");
    figures_->setHtmlText(fmt::format("等级：{}\n经验：{}/{}\n快乐：{}/{}\n内涵：{}    {}\n容颜：{}    {}",
                                      pet.f_level, pet.g_curExp, pet.h_maxExp, pet.i_curHappy, pet.maxHappy,
                                      pet.o1_quality, PetModel::getQualityDesignation(pet.o1_quality).desig,
                                      pet.o2_grow, PetModel::getGrowDesig(pet.o2_grow).desig));
    // Planned points are taken off for display only: with 5 left and 2 planned the page shows 3,
    // while the pet still holds 5.
    const int spent = std::accumulate(added_.begin(), added_.end(), 0);
    for (int attribute = 0; attribute < 4; ++attribute) {
        const int added = added_.at(static_cast<std::size_t>(attribute));
        attributes_.at(static_cast<std::size_t>(attribute))
            ->setHtmlText(
                added > 0 ? fmt::format("{} <font color='#00ff33'>+{}</font>", valueOf(pet, attribute), added)
                          : std::to_string(valueOf(pet, attribute)));
    }
    points_->setText(fmt::format("剩余点数：{}", pet.j_residualPoints - spent));
    const bool training = pet.x_trainingTime > 0;
    // Training is tested first, so its text wins over the fighting one; a resting pet gets an
    // empty line.
    state_->setText(training ? "女神修炼中，无法出战" : pet.p_fight == 1 ? "女神出战中" : "");
    trainButton_->setVisible(!training);
    stopTrainingButton_->setVisible(training);
    showSkills();
}

void PetPageProp::showSkills() {
    // The icons are disposed of while they are still children; after removeChildren the loop would
    // find none.
    for (const Ref<DisplayObject>& icon : skills_->children()) {
        icon->dispose();
    }
    skills_->removeChildren();
    PetModel& model = PetModel::getInstance();
    // Slots count from 1 but skillIndex and the study texts count from 0, hence slot - 1. Slot 3
    // has index 2 and stands at x 92. Empty slots are drawn too, with the picture for id 0 and the
    // demand for learning a skill there.
    for (int slot = 1; slot <= PetVo::kSkillSlots; ++slot) {
        const Ref<NewPetSkillVO> skill = pet_->skillVO(slot);
        PetSkillBufItemVo record{.skillIndex = slot - 1, .petId = pet_->a_id};
        if (skill && skill->skillId > 0) {
            record.skillId = skill->skillId;
            record.url = petPictures::buff(skill->skillId);
            record.vo = skill;
            record.descript =
                model.getPetSkillDescript(skill->skillId, fmt::format("{}%", skill->skillEffect / 100.0),
                                          skill->skillLadder, skill.get());
        } else {
            record.url = petPictures::buff(0);
            record.descript = PetModel::getStudyNextSkillDemand(slot - 1);
        }
        place<PetSkillBufItem>(*skills_, (slot - 1) * 46, 0, record);
    }
}

void PetPageProp::addPoint(int attribute) {
    if (!pet_) {
        return;
    }
    // The test comes before the increment, so the plan can reach the points left but not pass
    // them: with 3 left the third tap counts and the fourth gets the message.
    if (std::accumulate(added_.begin(), added_.end(), 0) >= pet_->j_residualPoints) {
        toast("没有剩余点数");
        return;
    }
    ++added_.at(static_cast<std::size_t>(attribute));
    showPet();
}

// Sends the increments, not the new totals. A missing pet and an empty plan get the same message.
void PetPageProp::confirmPoints() {
    if (!pet_ || std::accumulate(added_.begin(), added_.end(), 0) == 0) {
        toast("请先分配属性点");
        return;
    }
    bus().dispatchEvent(EventName::PET_CHANGE_ATTRIBUTES, {.pet_id = pet_->a_id,
                                                           .curStrength = added_[0],
                                                           .curAgility = added_[1],
                                                           .curWit = added_[2],
                                                           .curPhysical = added_[3]});
    // Cleared because setCurInfo keeps the plan for the same id: the refreshed pet would otherwise
    // show the sent points as still to be added. The texts stay as they are until the next
    // showPet.
    added_ = {};
}

void PetPageProp::askToRelease() {
    if (!pet_) {
        return;
    }
    // The dialog keeps its own reference, so choosing another pet while it is open doesn't change
    // which one is released.
    const Ref<PetVo> pet = pet_;
    // The name is escaped so that markup characters in it appear as plain text in the question.
    askToConfirm(fmt::format("确定放生女神{}吗？放生后将永久消失。", text::escapeMarkup(pet->d_name)),
                 {this, [pet] { bus().dispatchEvent(EventName::PET_ABANDON, pet); }});
}

void PetPageProp::dispose() {
    head_->dispose();
    removeFromParent();
}

} // namespace korivan
