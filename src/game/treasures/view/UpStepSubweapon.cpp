/*
 * Shows the potential step of the current treasure with its required level, chance, luck and
 * costs, and requests a raise. The constructor lays out the widgets and calls initData, which
 * takes the treasure from SubweaponModel and derives the material and pieces that onRaise uses
 * later. A raise passes the level check, then the optional purchase, and ends as a
 * SUBWEAPON_UPSTEP event; the result shows only after another initData. Closing goes through
 * setIsPop, which may put a warning about accumulated luck in between.
 */
#include "game/treasures/view/UpStepSubweapon.hpp"

#include "core/GameDispatcher.hpp"
#include "core/StringTool.hpp"
#include "game/items/GoodsTables.hpp"
#include "game/items/askToBuyThen.hpp"
#include "game/role/ownRole.hpp"
#include "game/role/placeCurrentGold.hpp"
#include "game/treasures/SubweaponModel.hpp"
#include "game/treasures/events.hpp"
#include "game/treasures/view/SWMeterialItem.hpp"
#include "game/treasures/view/SubWeaponItem.hpp"
#include "game/treasures/view/treasureParts.hpp"
#include "ui/messages/toastResult.hpp"
#include "ui/place.hpp"
#include "ui/widgets/CustomButton.hpp"
#include "ui/widgets/CustomCheckBox.hpp"
#include "ui/widgets/CustomTextfield.hpp"
#include "ui/windows/ExtendSprite.hpp"

#include <fmt/format.h>

namespace korivan {
namespace {

// Steps 0 to 3 use the low material and steps from 4 on the high one. The choice depends on the
// treasure's step, while the number of pieces depends on the required role level.
constexpr int kLowMaterial = 21022;
constexpr int kHighMaterial = 21023;
constexpr int kHighFromStep = 4;

constexpr const char* kHelp =
    "人物必须达到相应的等级才能提升潜能。成功提升后，可大大提升法宝的洗炼最大值。但是洗炼需要消耗的灵力和铜币也会相应提高。\n\n"
    "每次提升失败，都可获得幸运值，幸运值会对成功率加成，成功后，幸运值清零。\n\n"
    "<font color='#FF0000'>注：如果幸运值小于200，每天凌晨3点幸运值会清0。</font>";

} // namespace

// The bounds are exclusive, so a required level of 49 gives 1 piece and 10000 copper, while 50
// already gives 2 and 30000. The pieces do not rise steadily: 69 needs 4, but 70 needs 1 with
// twice the copper. From 100 on both costs are 0.
std::pair<int, int> UpStepSubweapon::costOf(int requiredLevel) {
    if (requiredLevel < 50) {
        return {1, 10000};
    }
    if (requiredLevel < 60) {
        return {2, 30000};
    }
    if (requiredLevel < 70) {
        return {4, 90000};
    }
    if (requiredLevel < 80) {
        return {1, 180000};
    }
    if (requiredLevel < 90) {
        return {1, 300000};
    }
    if (requiredLevel < 100) {
        return {2, 400000};
    }
    return {0, 0};
}

UpStepSubweapon::UpStepSubweapon() {
    setName("upStepWindow");
    setSize(400, 430);
    setImageTitle("title_upstep");
    placeSymbol(*this, "upStep");
    item_ = place<SubWeaponItem>(*this, 36, 30);
    name_ = addHtmlLabel(*this, "", {.x = 130, .y = 24, .width = 200, .size = 16, .name = "nameTxt"});
    addLabel(*this, "潜能：", {.x = 130, .y = 52, .size = 13});
    step_ = addLabel(*this, "", {.x = 190, .y = 52, .size = 13, .name = "stepTxt"});
    addLabel(*this, "需要等级：", {.x = 130, .y = 76, .size = 13});
    level_ = addHtmlLabel(*this, "", {.x = 200, .y = 76, .size = 13, .name = "levelTxt"});
    addLabel(*this, "成功率：", {.x = 130, .y = 100, .size = 13});
    chance_ = addLabel(*this, "", {.x = 190, .y = 100, .size = 13, .color = 0x00FF00, .name = "sucTxt"});
    addLabel(*this, "幸运值：", {.x = 130, .y = 124, .size = 13});
    luck_ = place<ValueBar>(*this, 190, 128);
    luck_->setName("luckBar");
    addLabel(*this, "消耗材料：", {.x = 30, .y = 156, .size = 13});
    materialText_ =
        addLabel(*this, "", {.x = 100, .y = 156, .size = 13, .color = 0xFFD75E, .name = "materialTxt"});
    addLabel(*this, "消耗铜币：", {.x = 30, .y = 182, .size = 13});
    copperText_ =
        addLabel(*this, "", {.x = 100, .y = 182, .size = 13, .color = 0xFFD75E, .name = "copperTxt"});
    material_ = place<SWMeterialItem>(*this, 300, 156);
    buyer_ = place<MaterialBuyer>(*this, 30, 216);
    placeCurrentGold(*this, 220, 220);
    // Each change of the box is copied to the model for use outside this window; onRaise reads the
    // box itself.
    autoBuy_ =
        addCheckBox(*this, "材料不足时自动购买", {30, 256},
                    {this, [this] { SubweaponModel::getInstance().isAutoBuyUpStep = autoBuy_->selected(); }});
    autoBuy_->setName("autoBuy");
    raise_ =
        addButton(*this, "提  升", {.x = 70, .y = 300, .width = 110, .height = 34, .name = "raiseButton"},
                  {this, [this](const MouseEvent&) { onRaise(); }});
    addButton(*this, "说明", {.x = 220, .y = 300, .width = 110, .height = 34, .name = "helpButton"},
              {this, [this](const MouseEvent&) { showHelp(); }});
    // Must follow the creation of the widgets, because initData dereferences them without checks.
    initData();
    // The content covers the frame, so the close button comes back on top of it.
    setHasCloseBtn(true);
}

UpStepSubweapon::~UpStepSubweapon() = default;

// Refreshes everything from the model and keeps the treasure in shown_ for onRaise and setIsPop.
// Without a treasure it only disables the raise button and leaves the other widgets as they were.
void UpStepSubweapon::initData() {
    shown_ = SubweaponModel::getInstance().subweaponVO;
    raise_->setEnabled(static_cast<bool>(shown_));
    if (!shown_) {
        return;
    }
    const SubweaponVO& t = *shown_;
    name_->setHtmlText(
        fmt::format("<font color='{}'>{}</font>", GoodsTables::qualityColor(t.color), t.subWeaponName));
    step_->setText(fmt::format("{}级", t.step));
    // The required level turns red while the role is below it: for a requirement of 60, a role at
    // 59 sees it in red and a role at 60 sees it plain. This is the same comparison that onRaise
    // uses to refuse.
    level_->setHtmlText(ownRole().lev() < t.upstepLev
                            ? fmt::format("<font color='#FF0000'>{}</font>", t.upstepLev)
                            : fmt::format("{}", t.upstepLev));
    chance_->setText(fmt::format("{}%", t.stepSuc));
    luck_->setValue(t.stepLuck, t.stepLuckMax);
    item_->setData(shown_);
    materialTypeId_ = t.step < kHighFromStep ? kLowMaterial : kHighMaterial;
    // Only the pieces are kept as a member, because onRaise needs them to count what is missing;
    // the copper is just displayed.
    const auto [pieces, copper] = costOf(t.upstepLev);
    pieces_ = pieces;
    materialText_->setText(materialText(materialTypeId_, pieces));
    copperText_->setText(fmt::format("{}", copper));
    material_->setData(materialTypeId_);
    buyer_->typeId = materialTypeId_;
}

// Checks the treasure and the role level before any purchase is offered, so a role that is too low
// is never asked to buy material for a raise it can't request.
void UpStepSubweapon::onRaise() {
    if (!shown_) {
        raise_->setEnabled(false);
        return;
    }
    if (ownRole().lev() < shown_->upstepLev) {
        toast(StringTool::changeTxt("您的角色没有达到{0}级，暂时不能提升法宝潜能", shown_->upstepLev));
        return;
    }
    const bool autoBuy = autoBuy_->selected();
    // With the box off the count to buy is 0. The captured flag keeps the event consistent with
    // that count if the box is toggled later.
    askToBuyThen(kTreasureBuyQuestion, materialTypeId_, autoBuy ? missingInBag(materialTypeId_, pieces_) : 0,
                 {this, [autoBuy] {
                      GameDispatcher::getInstance().dispatchEvent(EventName::SUBWEAPON_UPSTEP,
                                                                  {.isAuto = autoBuy ? 1 : 0});
                  }});
}

// The panel is built on the first call and reused afterwards. Its close button only detaches it,
// and help_ keeps it alive for the next showing.
void UpStepSubweapon::showHelp() {
    if (!help_) {
        help_ = make<ExtendSprite>();
        help_->setName("upStepHelp");
        help_->setSize(380, 230);
        addHtmlLabel(*help_, kHelp, {.x = 20, .y = 20, .width = 340, .size = 13, .wrap = true, .leading = 4});
        onTap(help_->closeBtn, {this, [this] { help_->removeFromParent(); }});
        help_->move(10, 60);
    }
    addChild(help_);
}

// Only closing an open window is intercepted; opening, or closing one that is already closed, goes
// straight to the base class.
void UpStepSubweapon::setIsPop(bool shown) {
    if (shown || !isPop()) {
        PopContainer::setIsPop(shown);
        return;
    }
    const int luck = shown_ ? shown_->stepLuck : 0;
    // A true result means that the closing is left to the callback, and false means there is
    // nothing to wait for, so the window closes here. Both paths name PopContainer explicitly,
    // since a plain setIsPop(false) would come back to this override and warn again.
    if (!warnOfLuck(luck, *this, [this] { PopContainer::setIsPop(false); })) {
        PopContainer::setIsPop(false);
    }
}

} // namespace korivan
