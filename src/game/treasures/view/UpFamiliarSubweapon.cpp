/*
 * Shows the familiarity, grade and picture of the current treasure and sends requests to spend
 * refining stones on it. The constructor builds the widgets once and then calls initData, which
 * copies the values from SubweaponModel and can be called again whenever they change. Both buttons
 * lead to use, which may first ask about buying a stone and then dispatches SUBWEAPON_UPFAMILIAR.
 * The window never alters the treasure itself, so new numbers appear only with the next initData.
 */
#include "game/treasures/view/UpFamiliarSubweapon.hpp"

#include "core/GameDispatcher.hpp"
#include "game/items/askToBuyThen.hpp"
#include "game/role/placeCurrentGold.hpp"
#include "game/treasures/SubweaponModel.hpp"
#include "game/treasures/events.hpp"
#include "game/treasures/view/SWMeterialItem.hpp"
#include "game/treasures/view/SubWeaponItem.hpp"
#include "game/treasures/view/treasureParts.hpp"
#include "resources/PicLoadingContent.hpp"
#include "ui/place.hpp"
#include "ui/widgets/CustomButton.hpp"
#include "ui/widgets/CustomCheckBox.hpp"
#include "ui/widgets/CustomTextfield.hpp"

#include <fmt/format.h>

namespace korivan {
namespace {

// These two values travel as operaType in the event, so they must stay in step with its handler.
constexpr int kUseOne = 1;
constexpr int kUseAll = 2;

constexpr const char* kHelp = "每次触发技能都能增加一点熟练度。"
                              "使用精炼石，可快速提升熟练度"
                              "当熟练度满时，可进行突破瓶颈，获得更强的法宝。更高阶的法宝可学习更强的技能。";

} // namespace

UpFamiliarSubweapon::UpFamiliarSubweapon() {
    setName("upFamiliarWindow");
    setSize(400, 430);
    setImageTitle("title_upFamiliar");
    placeSymbol(*this, "upFamiliar");
    placeSymbol(*this, "ImageBg", 26, 22, 88, 88);
    pictureHolder_ = place<Sprite>(*this, 30, 26);
    addLabel(*this, "熟练度：", {.x = 130, .y = 36, .size = 14});
    familiar_ =
        addLabel(*this, "", {.x = 200, .y = 36, .size = 14, .color = 0xFFD75E, .name = "familiarTxt"});
    addLabel(*this, "品阶：", {.x = 130, .y = 66, .size = 14});
    grade_ = addLabel(*this, "", {.x = 200, .y = 66, .size = 14, .color = 0xFFD75E, .name = "gradeTxt"});
    addLabel(*this, "精炼石：", {.x = 30, .y = 136, .size = 13});
    material_ = place<SWMeterialItem>(*this, 100, 126);
    material_->setData(kRefiningStone);
    buyer_ = place<MaterialBuyer>(*this, 160, 132);
    buyer_->typeId = kRefiningStone;
    autoBuy_ = addCheckBox(*this, "材料不足时自动购买", {30, 184});
    autoBuy_->setName("autoBuy");
    placeCurrentGold(*this, 220, 184);
    addButton(*this, "使用", {.x = 70, .y = 222, .width = 110, .height = 34, .name = "useButton"},
              {this, [this](const MouseEvent&) { use(kUseOne); }});
    addButton(*this, "全部使用", {.x = 220, .y = 222, .width = 110, .height = 34, .name = "useAllButton"},
              {this, [this](const MouseEvent&) { use(kUseAll); }});
    placeSymbol(*this, "commonBg4", 20, 272, 360, 130);
    addLabel(*this, kHelp, {.x = 30, .y = 280, .width = 340, .size = 13, .wrap = true, .leading = 4});
    initData();
    // The content covers the frame, so the close button comes back on top of it.
    setHasCloseBtn(true);
}

UpFamiliarSubweapon::~UpFamiliarSubweapon() = default;

// Needs all widgets in place, which is why the constructor calls it after the layout. With no
// treasure in the model it returns early and leaves the former texts and picture untouched.
void UpFamiliarSubweapon::initData() {
    const Ref<SubweaponVO>& t = SubweaponModel::getInstance().subweaponVO;
    if (!t) {
        return;
    }
    familiar_->setText(fmt::format("{}/{}", t->familiar, t->familiarMax));
    grade_->setText(fmt::format("{}", t->familiarLev));
    // Each call places a new picture for the grade, so the old one has to go first or the pictures
    // would pile up in the holder.
    pictureHolder_->removeChildren();
    place<PicLoadingContent>(*pictureHolder_, 0, 0, SubWeaponItem::pictureUrl(t->familiarLev), Callback<>{},
                             80, 80);
    material_->setData(kRefiningStone);
}

void UpFamiliarSubweapon::use(int operaType) {
    // With no stone in the bag, either use buys the one stone it then spends.
    const bool autoBuy = autoBuy_->selected();
    // The box is read once and captured, so the isAuto flag in the event matches the choice the
    // purchase was worked out from, even if the box changes before the callback runs. With the box
    // off the count to buy is 0.
    askToBuyThen(kTreasureBuyQuestion, kRefiningStone, autoBuy ? missingInBag(kRefiningStone, 1) : 0,
                 {this, [operaType, autoBuy] {
                      GameDispatcher::getInstance().dispatchEvent(
                          EventName::SUBWEAPON_UPFAMILIAR,
                          {.operaType = operaType, .isAuto = autoBuy ? 1 : 0});
                  }});
}

} // namespace korivan
