/*
 * Lets the player wash the own treasure's properties and then decide between the old and the new
 * ones. initData redraws the window from SubweaponModel, and whether Prop2Arr holds anything
 * decides which buttons show: wash alone, or save and cancel. Those buttons send requests through
 * GameDispatcher and alter neither the model nor the button state here, so a result appears with
 * the next initData. The constructor has to create the widgets before it calls initData, which
 * writes to them.
 */
#include "game/treasures/view/RefreshSubweapon.hpp"

#include "core/GameDispatcher.hpp"
#include "display/MovieClip.hpp"
#include "game/items/GoodsTables.hpp"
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

// Sent as the operaType of SUBWEAPON_CHOOSE_PROP: cancel sends 1, save sends 2.
constexpr int kKeep = 1;
constexpr int kTake = 2;
/// The frames of a change mark by the change state: the same, higher, lower.
constexpr int kMarkFrames[] = {2, 1, 3};
constexpr int kBlankMark = 3;

constexpr const char* kHelp =
    "洗炼说明：<br>"
    "1.洗炼法宝，可对人物属性进行加成。每次洗炼需要消耗灵力和铜币。"
    "2.法宝的品质和潜能影响洗炼的最大值。"
    "3.额外使用洗炼石洗炼法宝会有更高概率洗炼出更好的属性。法宝品质越高，洗炼出好属性的可能性越大。"
    "<font color='#FF0000'>法宝的潜能越高级，洗炼需要的灵力和铜币越高。</font>";

} // namespace

std::pair<int, int> RefreshSubweapon::costOf(int step) {
    // Step 1 reads the first pair and step 7 the last; step 3 gives 10000 and 500000. A step
    // outside 1 to 7, such as 0 or 8, gives two zeros instead of reading past the table.
    constexpr std::pair<int, int> kCosts[] = {{2500, 80000},     {5000, 160000},   {10000, 500000},
                                              {20000, 1500000},  {40000, 5000000}, {80000, 10000000},
                                              {160000, 20000000}};
    return step >= 1 && step <= 7 ? kCosts[step - 1] : std::pair{0, 0};
}

RefreshSubweapon::RefreshSubweapon() {
    setName("refreshWindow");
    setSize(800, 430);
    setImageTitle("title_refreshsubwp");
    placeSymbol(*this, "refreshSubwp");
    placeSymbol(*this, "ImageBg", 26, 22, 88, 88);
    pictureHolder_ = place<Sprite>(*this, 30, 26);
    name_ = addHtmlLabel(*this, "", {.x = 26, .y = 118, .width = 180, .size = 15, .name = "nameTxt"});
    addLabel(*this, "潜能：", {.x = 26, .y = 144, .size = 13});
    step_ = addLabel(*this, "", {.x = 80, .y = 144, .size = 13, .name = "stepTxt"});
    addButton(*this, "提升品质", {.x = 26, .y = 176, .width = 100, .height = 32, .name = "upColorButton"},
              {this, [](const MouseEvent&) {
                   GameDispatcher::getInstance().dispatchEvent(EventName::SHOW_UI_SUBWEAPON_UPCOLOR);
               }});
    addButton(*this, "提升潜能", {.x = 26, .y = 216, .width = 100, .height = 32, .name = "upStepButton"},
              {this, [](const MouseEvent&) {
                   GameDispatcher::getInstance().dispatchEvent(EventName::SHOW_UI_SUBWEAPON_UPSTEP);
               }});
    addLabel(*this, "当前属性", {.x = 230, .y = 14, .size = 14, .color = 0xE8EF38});
    addLabel(*this, "洗炼属性", {.x = 500, .y = 14, .size = 14, .color = 0xE8EF38});
    for (std::size_t i = 0; i < kRows; ++i) {
        // Rows stand 34 apart, at 44, 78, 112 and 146. The current names are propName1 to 4 and
        // the washed ones propName5 to 8, so no two of these labels share a name.
        const double y = 44 + 34.0 * static_cast<double>(i);
        current_[i].name = addLabel(
            *this, "", {.x = 180, .y = y, .width = 80, .size = 13, .name = fmt::format("propName{}", i + 1)});
        current_[i].bar = place<ValueBar>(*this, 260, y + 4, "subweaponPropBar");
        marks_[i] = placeSymbol<MovieClip>(*this, "subweaponChangeMark", 420, y + 2);
        marks_[i]->setName(fmt::format("changeMark{}", i + 1));
        washed_[i].name = addLabel(
            *this, "", {.x = 450, .y = y, .width = 80, .size = 13, .name = fmt::format("propName{}", i + 5)});
        washed_[i].bar = place<ValueBar>(*this, 530, y + 4, "subweaponPropBar");
    }
    addLabel(*this, "消耗灵力：", {.x = 180, .y = 190, .size = 13});
    spirit_ = addLabel(*this, "", {.x = 250, .y = 190, .size = 13, .color = 0xFFD75E, .name = "spiritTxt"});
    addLabel(*this, "消耗铜币：", {.x = 380, .y = 190, .size = 13});
    copper_ = addLabel(*this, "", {.x = 450, .y = 190, .size = 13, .color = 0xFFD75E, .name = "copperTxt"});
    material_ = place<SWMeterialItem>(*this, 180, 220);
    material_->setData(kWashStone);
    // The handler looks both boxes up through this when it runs, so it may use autoBuy_ although
    // that box is created just below. Buying is offered only while the stone is to be used.
    stone_ = addCheckBox(*this, "使用洗炼石提升属性上涨概率", {230, 222},
                         {this, [this] { autoBuy_->setVisible(stone_->selected()); }});
    stone_->setName("stoneBox");
    autoBuy_ = addCheckBox(*this, "自动购买", {230, 246});
    autoBuy_->setName("autoBuy");
    autoBuy_->setVisible(false);
    buyer_ = place<MaterialBuyer>(*this, 480, 226);
    buyer_->typeId = kWashStone;
    placeCurrentGold(*this, 630, 230);
    wash_ = addButton(*this, "洗炼", {.x = 330, .y = 280, .width = 110, .height = 34, .name = "washButton"},
                      {this, [this](const MouseEvent&) { wash(); }});
    save_ = addButton(*this, "保存", {.x = 260, .y = 280, .width = 110, .height = 34, .name = "saveButton"},
                      {this, [this](const MouseEvent&) { choose(kTake); }});
    cancel_ =
        addButton(*this, "取消", {.x = 400, .y = 280, .width = 110, .height = 34, .name = "cancelButton"},
                  {this, [this](const MouseEvent&) { choose(kKeep); }});
    placeSymbol(*this, "commonBg4", 170, 324, 610, 94);
    addHtmlLabel(*this, kHelp, {.x = 180, .y = 330, .width = 590, .size = 12, .wrap = true, .leading = 3});
    initData();
    // The content covers the frame, so the close button comes back on top of it.
    setHasCloseBtn(true);
}

RefreshSubweapon::~RefreshSubweapon() = default;

// The wash button and the save and cancel pair exclude each other: with true, a new wash is out of
// reach until the waiting result is settled.
void RefreshSubweapon::setChooseState(bool choosing) {
    choosing_ = choosing;
    wash_->setVisible(!choosing);
    save_->setVisible(choosing);
    cancel_->setVisible(choosing);
}

void RefreshSubweapon::showRows(std::array<Row, kRows>& rows, const std::vector<SubWeaponProp>& props) {
    // Stops at the shorter of the two: three properties fill three rows and leave the fourth as it
    // was, and a fifth property is not shown. The rows therefore have to be blanked beforehand, as
    // initData does.
    for (std::size_t i = 0; i < kRows && i < props.size(); ++i) {
        rows[i].name->setText(treasurePropName(props[i].a_propId));
        rows[i].bar->setValue(props[i].b_propValue, props[i].c_propMaxValue);
    }
}

void RefreshSubweapon::initData() {
    name_->setHtmlText("");
    step_->setText("");
    pictureHolder_->removeChildren();
    // Rows and marks are blanked before the treasure is looked up, so neither a missing treasure
    // nor a shorter property list leaves old rows standing.
    for (std::size_t i = 0; i < kRows; ++i) {
        for (Row* row : {&current_[i], &washed_[i]}) {
            row->name->setText("");
            row->bar->clear();
        }
        marks_[i]->gotoAndStop(kBlankMark);
        // A row without a washed property has no change to mark.
        marks_[i]->setVisible(false);
    }
    const Ref<SubweaponVO>& t = SubweaponModel::getInstance().subweaponVO;
    if (!t) {
        setChooseState(false);
        return;
    }
    name_->setHtmlText(
        fmt::format("<font color='{}'>{}</font>", GoodsTables::qualityColor(t->color), t->subWeaponName));
    step_->setText(fmt::format("{}", t->step));
    showRows(current_, t->Prop1Arr);
    // A non-empty Prop2Arr is a washed result still waiting for an answer, so redrawing the window
    // brings the choice back by itself.
    setChooseState(!t->Prop2Arr.empty());
    showRows(washed_, t->Prop2Arr);
    for (std::size_t i = 0; i < kRows && i < t->proChangeArr.size(); ++i) {
        const int state = t->proChangeArr[i].b_changeState;
        // State 0 goes to frame 2, state 1 to frame 1 and state 2 to frame 3; the range check
        // keeps other values from indexing past the table.
        marks_[i]->gotoAndStop(state >= 0 && state <= 2 ? kMarkFrames[state] : kBlankMark);
        marks_[i]->setVisible(true);
    }
    place<PicLoadingContent>(*pictureHolder_, 0, 0, SubWeaponItem::pictureUrl(t->familiarLev), Callback<>{},
                             80, 80);
    const auto [copper, spirit] = costOf(t->step);
    spirit_->setText(fmt::format("{}", spirit));
    copper_->setText(fmt::format("{}", copper));
    material_->setData(kWashStone);
}

void RefreshSubweapon::wash() {
    // Only a wash with the stone takes one, so only that wash buys.
    const bool withStone = stone_->selected();
    // Unticking the stone only hides the buy box and does not untick it, so the purchase below
    // also depends on withStone.
    const bool autoBuy = autoBuy_->selected();
    // A count of 0 leaves nothing to buy. Both flags are copied into the callback, so the request
    // matches the boxes as they were at the click, even if it is sent later.
    askToBuyThen(kTreasureBuyQuestion, kWashStone, withStone && autoBuy ? missingInBag(kWashStone, 1) : 0,
                 {this, [withStone, autoBuy] {
                      GameDispatcher::getInstance().dispatchEvent(
                          EventName::SUBWEAPON_FRESH_PROP,
                          {.operaType = withStone ? 1 : 0, .isAuto = autoBuy ? 1 : 0});
                  }});
}

// Only sends the answer; the buttons change when initData next finds Prop2Arr empty.
void RefreshSubweapon::choose(int operaType) {
    GameDispatcher::getInstance().dispatchEvent(EventName::SUBWEAPON_CHOOSE_PROP, {.operaType = operaType});
}

} // namespace korivan
