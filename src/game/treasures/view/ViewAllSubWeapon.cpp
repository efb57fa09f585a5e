/*
 * Lets the player page through the treasure grades and see the name, picture and skills of each.
 * The constructor builds the widgets and connects the pager to showPage, which looks the page
 * number up as a grade in SubweaponModel and refills the same widgets. The data comes from the
 * basic rows, not from the player's own treasure.
 */
#include "game/treasures/view/ViewAllSubWeapon.hpp"

#include "game/treasures/SubweaponModel.hpp"
#include "game/treasures/view/SubWeaponItem.hpp"
#include "game/treasures/view/SwSkillItem.hpp"
#include "ui/navigation/CustomPages.hpp"
#include "ui/place.hpp"
#include "ui/widgets/CustomTextfield.hpp"

#include <fmt/format.h>

namespace korivan {

ViewAllSubWeapon::ViewAllSubWeapon() {
    setName("viewAllWindow");
    setSize(400, 300);
    setImageTitle("title_ViewAllSubwp");
    placeSymbol(*this, "_ViewAllSubWeapon");
    item_ = place<SubWeaponItem>(*this, 40, 30);
    addLabel(*this, "名称：", {.x = 130, .y = 36, .size = 14});
    name_ = addLabel(*this, "", {.x = 190, .y = 36, .size = 14, .color = 0xFFD75E, .name = "nameTxt"});
    addLabel(*this, "品阶：", {.x = 130, .y = 64, .size = 14});
    grade_ = addLabel(*this, "", {.x = 190, .y = 64, .size = 14, .color = 0xFFD75E, .name = "gradeTxt"});
    addLabel(*this, "法宝技能：", {.x = 40, .y = 120, .size = 13});
    // Slots stand 76 apart from x = 60. Each background is added first, as showPage treats child 0
    // as permanent.
    for (std::size_t i = 0; i < skills_.size(); ++i) {
        skills_[i] = place<Sprite>(*this, 60 + 76.0 * static_cast<double>(i), 150);
        placeSymbol(*skills_[i], "grideBg", 0, 0, 40, 40);
    }
    pages_ = place<CustomPages>(*this, 0, 240, kGrades, 1);
    pages_->setName("treasurePages");
    pages_->centerOn(200);
    // Connected before the update below, so a page change raised there already reaches showPage.
    pages_->addEventListener(CustomPages::PAGES_CHANGE, this, &ViewAllSubWeapon::showPage);
    pages_->update(kGrades, 1);
    // The content covers the frame, so the close button comes back on top of it.
    setHasCloseBtn(true);
}

ViewAllSubWeapon::~ViewAllSubWeapon() = default;

void ViewAllSubWeapon::showPage(int page) {
    page_ = page;
    for (const Ref<Sprite>& part : skills_) {
        // Clears the skills of the former page, and index 1 always holds the next one to remove.
        while (part->numChildren() > 1) {
            const Ref<DisplayObject> old = part->getChildAt(1);
            part->removeChild(old);
            old->dispose();
        }
    }
    const SubweaponBasicVO* row = SubweaponModel::getInstance().getBasicSubweapon(page);
    // A page without a row blanks the texts; its slots are already empty by now.
    if (row == nullptr) {
        name_->setText("");
        grade_->setText("");
        return;
    }
    name_->setText(row->name);
    grade_->setText(fmt::format("{}", row->familiarLev));
    // The item takes a treasure object, so a temporary one is made that carries just the grade.
    const Ref<SubweaponVO> treasure = make<SubweaponVO>();
    treasure->familiarLev = row->familiarLev;
    item_->setData(treasure);
    for (std::size_t i = 0; i < row->skillArr.size() && i < skills_.size(); ++i) {
        const auto [id, level] = row->skillArr[i];
        place<SwSkillItem>(*skills_[i], 2, 2, SubWeaponSkill{.a_skillId = id, .b_skillLev = level}, false,
                           false, true);
    }
}

} // namespace korivan
