/*
 * Shows a pet's fight skills and the skill books of the bag, and turns the player's choice among
 * them into requests. A click on an icon only records an id in skillId_ or bookId_; the buttons
 * later read those ids and raise events on the bus, so nothing here changes the pet or the bag
 * itself. setCurInfo rebuilds the skill row from the pet, and updateMaterialCount rebuilds the
 * book grid from PetModel. An id of 0 means that nothing is chosen, and study, forget and seal
 * then answer with a toast.
 */
#include "game/pets/view/CombatSkillsView.hpp"

#include "core/GameDispatcher.hpp"
#include "game/items/GoodsBasic.hpp"
#include "game/items/GoodsInfo.hpp"
#include "game/items/GoodsListManage.hpp"
#include "game/pets/PItemType.hpp"
#include "game/pets/PetModel.hpp"
#include "game/pets/PetVo.hpp"
#include "game/pets/events.hpp"
#include "game/pets/view/PetSkillBufItem.hpp"
#include "game/pets/view/petPictures.hpp"
#include "ui/icons/IconFactory.hpp"
#include "ui/icons/icons.hpp"
#include "ui/messages/toastResult.hpp"
#include "ui/place.hpp"
#include "ui/widgets/CustomButton.hpp"
#include "ui/widgets/CustomTextfield.hpp"
#include "ui/windows/confirm.hpp"

#include <fmt/format.h>

namespace korivan {
namespace {

// Step in pixels between neighbouring book icons. The skill row widens it by 8 to 54, so its sixth
// slot starts at x = 270.
constexpr double kPitch = 46;
constexpr int kStudy = 1;
// Two rows of eight; books after the sixteenth get no icon.
constexpr int kBooksShown = 16;

} // namespace

// Builds the fixed frame only. The two rows stay empty until setCurInfo and updateMaterialCount
// fill them.
CombatSkillsView::CombatSkillsView() {
    setName("combatPage");
    placeSymbol(*this, "commonBg1", 10, 10, 380, 410);
    placeSymbol(*this, "listTitleBg", 14, 14, 372, 24);
    addLabel(*this, "女神战斗技巧", {.x = 24, .y = 16, .size = 14, .color = 0xFCBC08});
    skills_ = place<Sprite>(*this, 30, 46);
    chosenSkill_ = addHtmlLabel(*this, "", {.x = 24, .y = 96, .width = 350, .size = 13});
    addButton(*this, "遗忘", {.x = 200, .y = 118, .width = 80, .height = 30, .name = "forgetFightSkill"},
              {this, &CombatSkillsView::forget});
    addButton(*this, "封印", {.x = 290, .y = 118, .width = 80, .height = 30, .name = "sealFightSkill"},
              {this, &CombatSkillsView::seal});
    placeSymbol(*this, "listTitleBg", 14, 158, 372, 24);
    addLabel(*this, "战斗技巧书", {.x = 24, .y = 160, .size = 14, .color = 0xFCBC08});
    manuals_ = addLabel(
        *this, "",
        {.x = 200, .y = 160, .width = 176, .size = 13, .color = 0xE8DCC0, .align = TextAlign::Right});
    books_ = place<Sprite>(*this, 24, 192);
    chosenBook_ = addHtmlLabel(*this, "", {.x = 24, .y = 296, .width = 350, .size = 13});
    addButton(*this, "学习", {.x = 24, .y = 370, .width = 80, .height = 34, .name = "studyFightSkill"},
              {this, &CombatSkillsView::study});
    // The manual is looked up at the click, not when the page is built, so the event carries the
    // id of one that is in the bag at that moment.
    addButton(*this, "使用宝典", {.x = 112, .y = 370, .width = 84, .height = 34, .name = "useManual"},
              {this, [] {
                   if (const Ref<GoodsInfo> manual =
                           GoodsListManage::getInstance().getGoodsByType(PItemType::PET_FIGHT_MANUAL)) {
                       bus().dispatchEvent(EventName::PET_USE_STONE_SKILL, manual->id);
                   } else {
                       toast("亲，没有女神战斗宝典了，请先购买");
                   }
               }});
    // Reads the item's basic data instead of a bag entry, so buying also works when the player
    // holds no manual. Without basic data the click does nothing.
    addButton(*this, "快速购买", {.x = 204, .y = 370, .width = 84, .height = 34, .name = "quickBuyManual"},
              {this, [] {
                   if (const Ref<GoodsBasic> manual =
                           GoodsListManage::getInstance().getBasicGood(PItemType::PET_FIGHT_MANUAL)) {
                       bus().dispatchEvent(EventName::PET_OPEN_CELERITY_BUY, {.typeId = manual->goods_id,
                                                                              .goodName = manual->goods_name,
                                                                              .goodPrice = manual->price});
                   }
               }});
    addButton(*this, "技巧图鉴", {.x = 296, .y = 370, .width = 84, .height = 34, .name = "skillCatalogue"},
              {this, [] { bus().dispatchEvent(EventName::PET_SKILL_ILLUSTRATED); }});
}

CombatSkillsView::~CombatSkillsView() = default;

void CombatSkillsView::setCurInfo(const Ref<PetVo>& pet) {
    if (!pet) {
        return;
    }
    // A refresh of the same pet keeps the chosen skill. Another a_id drops it, since forget and
    // seal would otherwise pair the new pet with a skill id picked from the old one.
    if (!pet_ || pet_->a_id != pet->a_id) {
        skillId_ = 0;
        chosenSkill_->setHtmlText("");
    }
    pet_ = pet;
    showSkills();
}

// Empties a row before it is rebuilt or the page goes away, so that old icons do not pile up under
// new ones.
void CombatSkillsView::clear(const Ref<Sprite>& row) {
    for (const Ref<DisplayObject>& icon : row->children()) {
        icon->dispose();
    }
    row->removeChildren();
}

// Needs pet_ to be set, as it is read without a check; setCurInfo stores the pet just before the
// call.
void CombatSkillsView::showSkills() {
    clear(skills_);
    const PetModel& model = PetModel::getInstance();
    for (int slot = 0; slot < kFightSlots; ++slot) {
        // Slots past the end of the array count as id 0, which marks an empty slot: with two
        // learned skills, slots 2 to 5 are empty.
        const int skillId = slot < std::ssize(pet_->fightSkillIdArr)
                                ? pet_->fightSkillIdArr[static_cast<std::size_t>(slot)]
                                : 0;
        // An empty slot borrows the picture of skill 1, while its description is asked for with id
        // 0 and the slot's index.
        const auto icon =
            place<PetSkillBufItem>(*skills_, slot * (kPitch + 8), 0,
                                   PetSkillBufItemVo{.url = petPictures::bigSkill(skillId > 0 ? skillId : 1),
                                                     .descript = model.getFightSkillProp(skillId, true, slot),
                                                     .skillId = skillId});
        icon->setName(fmt::format("fightSkill{}", slot + 1));
        // Only a filled slot reacts to clicks, so skillId_ cannot become 0 through an icon; an
        // empty slot is faded instead.
        if (skillId > 0) {
            icon->addEventListener(MouseEvent::CLICK, this, [this, skillId] { selectSkill(skillId); });
        } else {
            icon->setAlpha(0.4);
        }
    }
}

void CombatSkillsView::selectSkill(int skillId) {
    skillId_ = skillId;
    if (const PetFightSkillVo* skill = PetModel::getInstance().getSkillVoById(skillId)) {
        chosenSkill_->setHtmlText("已选：" +
                                  PetModel::getFightSkillName(skill->skillLv, skill->skillName, 13));
    }
}

void CombatSkillsView::updateMaterialCount() {
    clear(books_);
    const auto& books = PetModel::getInstance().fightSkillBooks;
    for (int index = 0; index < std::min<int>(std::ssize(books), kBooksShown); ++index) {
        const Ref<GoodsInfo>& book = books[static_cast<std::size_t>(index)];
        const auto icon =
            IconFactory::createItemIcon(book->typeId, book->id, book->name, std::to_string(book->number),
                                        GoodsListManage::getInstance().getBasicProp(book->typeId));
        // Eight to a row: index 9 falls in column 1 of row 1, at (46, 46).
        icon->move((index % 8) * kPitch, (index / 8) * kPitch);
        icon->setName(fmt::format("fightBook{}", index + 1));
        // The handler keeps the plain id and not the reference, because the model's list may have
        // changed by the time of the click.
        const int itemId = book->id;
        icon->addEventListener(MouseEvent::CLICK, this, [this, itemId] { selectBook(itemId); });
        books_->addChild(icon);
    }
    if (books.empty()) {
        chosenBook_->setHtmlText("<font color='#999999'>背包中没有战斗技巧书</font>");
    }
    manuals_->setText(fmt::format(
        "女神战斗宝典：{}", GoodsListManage::getInstance().getGoodsNumByTypeId(PItemType::PET_FIGHT_MANUAL)));
}

// Searches the current list for the name, since the handler passes on only the id.
void CombatSkillsView::selectBook(int itemId) {
    bookId_ = itemId;
    for (const Ref<GoodsInfo>& book : PetModel::getInstance().fightSkillBooks) {
        if (book->id == itemId) {
            chosenBook_->setHtmlText(fmt::format("已选：<font color='#F8EF38'>{}</font>", book->name));
        }
    }
}

void CombatSkillsView::study() {
    if (!pet_ || bookId_ == 0) {
        toast("请先选择战斗技巧书");
        return;
    }
    bus().dispatchEvent(EventName::PET_STUDY_FIGHT_SKILL,
                        {.petId = pet_->a_id, .skillBookId = bookId_, .type = kStudy});
    // The choice is dropped once the request is sent, so a second click asks for a book again and
    // does not send the same one twice.
    bookId_ = 0;
    chosenBook_->setHtmlText("");
}

void CombatSkillsView::forget() {
    if (!pet_ || skillId_ == 0) {
        toast("请先选择女神的战斗技巧");
        return;
    }
    // Copied before the question is asked, so the confirmation acts on the pet and skill chosen at
    // that time, even if setCurInfo or another click changes them while the dialog is open.
    const PetSkill skill{.petId = pet_->a_id, .skillId = skillId_};
    askToConfirm("确定遗忘这个战斗技巧吗？",
                 {this, [skill] { bus().dispatchEvent(EventName::PET_FORGET_FIGHT_SKILL, skill); }});
}

void CombatSkillsView::seal() {
    if (!pet_ || skillId_ == 0) {
        toast("请先选择女神的战斗技巧");
        return;
    }
    // Fixed before the dialog for the same reason as in forget.
    const PetSkill skill{.petId = pet_->a_id, .skillId = skillId_};
    askToConfirm("确定把这个战斗技巧封印成技巧书吗？",
                 {this, [skill] { bus().dispatchEvent(EventName::PET_SEAL_FIGHT_SKILL, skill); }});
}

void CombatSkillsView::dispose() {
    clear(skills_);
    clear(books_);
    removeFromParent();
}

} // namespace korivan
