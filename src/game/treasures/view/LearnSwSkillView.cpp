/*
 * Shows what a skill book teaches and sends the request to learn it. setData takes the item and
 * its type, looks up the taught level in SubweaponModel and fills the labels; the learn button
 * later sends the two stored ids. forget is the shared reset: it runs at the start of setData and
 * when the window is hidden. While the window is open, a SUBWEAPON_INFO_BACK event fills it again,
 * as the own treasure's grade decides the colour of the requirement.
 */
#include "game/treasures/view/LearnSwSkillView.hpp"

#include "core/GameDispatcher.hpp"
#include "game/treasures/SubweaponModel.hpp"
#include "game/treasures/events.hpp"
#include "game/treasures/view/SwSkillItem.hpp"
#include "resources/PicLoadingContent.hpp"
#include "ui/icons/AwardItem.hpp"
#include "ui/place.hpp"
#include "ui/widgets/CustomButton.hpp"
#include "ui/widgets/CustomTextfield.hpp"

#include <fmt/format.h>

namespace korivan {

LearnSwSkillView::LearnSwSkillView() {
    setName("learnSwSkillWindow");
    setSize(288, 312);
    setImageTitle("title_learnSWSkill");
    placeSymbol(*this, "commonBg1", 10, 6, 268, 296);
    placeSymbol(*this, "grideBg", 22, 18, 40, 40);
    picture_ = place<Sprite>(*this, 24, 20);
    name_ = addHtmlLabel(*this, "", {.x = 74, .y = 18, .width = 190, .size = 14, .name = "skillName"});
    grade_ = addHtmlLabel(*this, "", {.x = 74, .y = 42, .width = 190, .size = 13, .name = "gradeTxt"});
    info_ = addLabel(
        *this, "",
        {.x = 22, .y = 70, .width = 244, .size = 13, .wrap = true, .leading = 3, .name = "skillInfo"});
    xiuwei_ = addLabel(*this, "", {.x = 22, .y = 150, .size = 13, .name = "xiuweiTxt"});
    copper_ = addLabel(*this, "", {.x = 22, .y = 174, .size = 13, .name = "copperTxt"});
    placeSymbol(*this, "grideBg", 226, 150, 40, 40);
    book_ = place<Sprite>(*this, 228, 152);
    addLabel(*this, "学习需要法宝技能书（技能书可通过诛魔功勋兑换）",
             {.x = 22, .y = 204, .width = 244, .size = 12, .color = 0xE8EF38, .wrap = true});
    addButton(*this, "确定", {.x = 40, .y = 254, .width = 90, .height = 32, .name = "learnButton"},
              {this, [this](const MouseEvent&) {
                   // The ids are read at the click, not when the button is built, so the request
                   // carries whatever setData stored last.
                   GameDispatcher::getInstance().dispatchEvent(EventName::SUBWEAPON_LEARNSKILL,
                                                               {.id = itemId_, .typeId = typeId_});
               }});
    addButton(*this, "取消", {.x = 158, .y = 254, .width = 90, .height = 32, .name = "cancelButton"},
              {this, [this](const MouseEvent&) { setIsPop(false); }});
    dispatcher.addEventListener(EventName::SUBWEAPON_INFO_BACK, this, &LearnSwSkillView::onTreasure);
    setCenter();
    // The content covers the frame, so the close button comes back on top of it.
    setHasCloseBtn(true);
}

LearnSwSkillView::~LearnSwSkillView() = default;

void LearnSwSkillView::forget() {
    picture_->removeChildren();
    // Disposal runs while the children are still listed; after removeChildren the loop would find
    // none.
    for (const Ref<DisplayObject>& child : book_->children()) {
        child->dispose();
    }
    book_->removeChildren();
    itemId_ = 0;
    typeId_ = 0;
}

void LearnSwSkillView::setData(int itemId, int typeId) {
    // forget zeroes both ids, so it has to come before they are stored. onTreasure passes the
    // members themselves, which works because the parameters are copies.
    forget();
    itemId_ = itemId;
    typeId_ = typeId;
    const SWSkillVO* level = SubweaponModel::getInstance().getSkillBySkbook(typeId);
    book_->add<AwardItem>()->setData(typeId, AwardItem::kNoCount);
    // A book without a known skill level still shows its own icon, but the texts are emptied so
    // that nothing of the previous book remains.
    if (level == nullptr) {
        name_->setHtmlText("");
        info_->setText("");
        grade_->setHtmlText("");
        xiuwei_->setText("");
        copper_->setText("");
        return;
    }
    place<PicLoadingContent>(*picture_, 0, 0, SwSkillItem::pictureUrl(level->id), Callback<>{}, 36, 36);
    info_->setText(level->info);
    name_->setHtmlText(fmt::format("<font size='14'>{}</font>", level->name));
    const Ref<SubweaponVO>& own = SubweaponModel::getInstance().subweaponVO;
    // Without an own treasure nothing is marked. With own grade 3, a level that asks for 4 turns
    // red and one that asks for 3 does not.
    const bool lacking = own && own->familiarLev < level->familiar;
    grade_->setHtmlText(
        fmt::format("<font {}>品阶：{}</font>", lacking ? "color='#FF0000'" : "", level->familiar));
    xiuwei_->setText(fmt::format("需要修为：{}", level->xiuwei));
    copper_->setText(fmt::format("需要铜币：{}", level->copper));
}

void LearnSwSkillView::setIsPop(bool shown) {
    PopContainer::setIsPop(shown);
    if (!shown) {
        forget();
    }
}

void LearnSwSkillView::onTreasure(const TreasureInfo& /*info*/) {
    if (isPop() && itemId_ != 0) {
        setData(itemId_, typeId_);
    }
}

} // namespace korivan
