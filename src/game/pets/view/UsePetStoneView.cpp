/*
 * Holds two windows that draw fight skills through the same events. UsePetStoneView works on the
 * manual whose id its owner puts in stoneId, which must be set before a button is used;
 * BatchRefreshSkillView looks for a manual in the bag instead, at the moment it needs one. Both
 * are filled from outside, by updateData and updateList, and keep the chosen way of paying in
 * refreshType_, which a redraw sends as the type. Redraw buttons are disabled for a short time by
 * the timer manager, whose callback enables them again.
 */
#include "game/pets/view/UsePetStoneView.hpp"

#include "core/TimerManager.hpp"
#include "game/items/GoodsInfo.hpp"
#include "game/items/GoodsListManage.hpp"
#include "game/pets/PItemType.hpp"
#include "game/pets/PetModel.hpp"
#include "game/pets/events.hpp"
#include "game/pets/records.hpp"
#include "game/pets/view/PetSkillBufItem.hpp"
#include "game/pets/view/petPictures.hpp"
#include "ui/controls/Control.hpp"
#include "ui/messages/toastResult.hpp"
#include "ui/place.hpp"
#include "ui/widgets/CustomButton.hpp"
#include "ui/widgets/CustomComboBox.hpp"
#include "ui/widgets/CustomTextfield.hpp"
#include "ui/windows/Alert.hpp"

#include <fmt/format.h>

namespace korivan {
namespace {

constexpr int kLockMs = 800;
constexpr int kBatchLockMs = 1000;
// These five numbers are sent as the type of PET_REFRESH_FIGHT_SKILL, so each must stay distinct:
// 1, 2 and 4 for a single draw, 3 and 5 for a batch.
constexpr int kFreeDraw = 1;
constexpr int kGoldDraw = 2;
constexpr int kWaterDraw = 4;
constexpr int kGoldBatch = 3;
constexpr int kWaterBatch = 5;
// The grade that makes redrawAll ask before it replaces the batch. It is compared for equality, so
// only this exact grade counts.
constexpr int kTopGrade = 4;
constexpr std::string_view kNoManual = "亲，没有女神战斗宝典了，请先购买";

std::string coloredName(int skillId, int size, bool bold = false) {
    const PetFightSkillVo* skill = PetModel::getInstance().getSkillVoById(skillId);
    // An unknown id, such as 0 when no such skill exists, gives an empty name, so callers can put
    // the result into a label or a question without a check.
    if (skill == nullptr) {
        return {};
    }
    const std::string name = PetModel::getFightSkillName(skill->skillLv, skill->skillName, size);
    return bold ? "<b>" + name + "</b>" : name;
}

/// A manual of the bag, bound ones first.
int manualInBag() {
    const Ref<GoodsInfo> manual = GoodsListManage::getInstance().getGoodsByType(PItemType::PET_FIGHT_MANUAL);
    // 0 means that the bag has no manual. Both callers test for it before they send an id.
    return manual ? manual->id : 0;
}

} // namespace

StarControlPanel::StarControlPanel() {
    // The panel draws a single star and writes the luck beside it as a number; the star does not
    // change with the value.
    placeSymbol(*this, "entityStar", 0, 0, 18, 18);
    text_ = addLabel(*this, "幸运值：0", {.x = 22, .y = 0, .size = 13, .color = 0xF8EF38});
}

void StarControlPanel::updateStar(int luck) {
    text_->setText(fmt::format("幸运值：{}", luck));
}

UsePetStoneView::UsePetStoneView() {
    setName("petManualWindow");
    setSize(320, 300);
    setImageTitle("zhanghunStoneTitle");
    placeSymbol(*this, "_useStoneView", 10, 10);
    skillName_ = addHtmlLabel(
        *this, "",
        {.x = 20, .y = 112, .width = 280, .size = 14, .align = TextAlign::Center, .name = "_skillName"});
    pictureHolder_ = place<Sprite>(*this, 142, 40);
    luck_ = place<StarControlPanel>(*this, 110, 140);
    free_ = addButton(*this, "免费刷新", {.x = 24, .y = 172, .width = 120, .height = 30, .name = "freeDraw"},
                      {this, [this] {
                           // stoneId is read when the button is clicked, not when it is built, so
                           // the owner may change it while the window exists.
                           dispatcher.dispatchEvent(EventName::PET_REFRESH_FIGHT_SKILL,
                                                    {.stoneId = stoneId, .type = kFreeDraw});
                       }});
    costs_ = place<CustomComboBox>(*this, 24, 176);
    costs_->setSize(120, 22);
    costs_->setItems({{.label = "15元宝", .data = kGoldDraw}, {.label = "1个圣水", .data = kWaterDraw}});
    // Nothing is selected at first, yet refreshType_ already starts at 2, the gold draw, so a
    // redraw without a choice is paid in gold.
    costs_->setSelectedIndex(-1);
    costs_->addEventListener(Control::CHANGE, this, [this] {
        // Only index 1 means holy water; any other index, -1 included, falls back to gold. The
        // order of the two items above must therefore stay as it is.
        refreshType_ = costs_->selectedIndex() == 1 ? kWaterDraw : kGoldDraw;
    });
    redraw_ = addButton(*this, "刷新技巧", {.x = 176, .y = 172, .width = 120, .height = 30, .name = "redraw"},
                        {this, [this] {
                             lock(redraw_);
                             dispatcher.dispatchEvent(EventName::PET_REFRESH_FIGHT_SKILL,
                                                      {.stoneId = stoneId, .type = refreshType_});
                         }});
    batch_ =
        addButton(*this, "批量刷新", {.x = 24, .y = 224, .width = 120, .height = 30, .name = "batchDraw"},
                  {this, [this] {
                       lock(batch_);
                       // The batch request carries forFree and leaves the type at its default,
                       // unlike the two single draws.
                       dispatcher.dispatchEvent(EventName::PET_REFRESH_FIGHT_SKILL,
                                                {.stoneId = stoneId, .forFree = true});
                       setIsPop(false);
                   }});
    addButton(*this, "获取技巧", {.x = 176, .y = 224, .width = 120, .height = 30, .name = "takeManualSkill"},
              {this, [this] {
                   // Type 0 takes the skill that the manual itself holds; the batch window sends a
                   // cell position from 1 to 12 instead.
                   dispatcher.dispatchEvent(EventName::PET_GET_FIGHT_SKILL, {.stoneId = stoneId, .type = 0});
               }});
}

UsePetStoneView::~UsePetStoneView() = default;

void UsePetStoneView::updateData(const PetManualState& state) {
    skillName_->setHtmlText(coloredName(state.c_skillId, 14));
    luck_->updateStar(state.b_luckTimes);
    // The holder contains only the icon of the last update. It is disposed and removed before the
    // new one is placed, or the icons would lie on top of each other.
    for (const Ref<DisplayObject>& icon : pictureHolder_->children()) {
        icon->dispose();
    }
    pictureHolder_->removeChildren();
    place<PetSkillBufItem>(
        *pictureHolder_, 0, 0,
        PetSkillBufItemVo{.url = petPictures::bigSkill(state.c_skillId),
                          .descript = PetModel::getInstance().getFightSkillProp(state.c_skillId, true)})
        ->setName("manualSkill");
    // The free button and the price box share one place on the left, so exactly one of them is
    // shown: a used count of 0 shows the button, 1 shows the box.
    free_->setVisible(state.d_usedCount <= 0);
    costs_->setVisible(state.d_usedCount > 0);
}

void UsePetStoneView::lock(const Ref<CustomButton>& button) {
    button->setEnabled(false);
    // The button comes back after 800 ms whether or not a new state has arrived.
    TimerManager::getInstance().add(kLockMs, {this, &UsePetStoneView::unlock});
}

void UsePetStoneView::unlock() {
    // One callback serves both buttons, so it enables both whichever was locked.
    redraw_->setEnabled(true);
    batch_->setEnabled(true);
    TimerManager::getInstance().remove({this, &UsePetStoneView::unlock});
}

BatchRefreshSkillView::BatchRefreshSkillView() {
    setName("petBatchRefreshWindow");
    setSize(520, 420);
    setImageTitle("zhanghunStoneTitle");
    cells_ = place<Sprite>(*this, 14, 14);
    placeSymbol(*this, "_batchRefreshMsg", 14, 330);
    luck_ = place<StarControlPanel>(*this, 20, 376);
    costs_ = place<CustomComboBox>(*this, 170, 378);
    costs_->setSize(110, 22);
    costs_->setItems({{.label = "160元宝", .data = kGoldBatch}, {.label = "12个圣水", .data = kWaterBatch}});
    costs_->setSelectedIndex(-1);
    costs_->addEventListener(Control::CHANGE, this, [this] {
        // As in the single window, only index 1 selects holy water, and until a choice is made
        // refreshType_ keeps its initial 3, the gold batch.
        refreshType_ = costs_->selectedIndex() == 1 ? kWaterBatch : kGoldBatch;
    });
    redraw_ =
        addButton(*this, "批量刷新", {.x = 380, .y = 372, .width = 110, .height = 32, .name = "batchRedraw"},
                  {this, &BatchRefreshSkillView::redrawAll});
}

BatchRefreshSkillView::~BatchRefreshSkillView() = default;

void BatchRefreshSkillView::updateList(const std::vector<SCMD41048SkillIdItem>& list, int luck) {
    // The ids are kept after the cells are drawn because redrawAll searches them for a top-grade
    // skill.
    list_.clear();
    for (const SCMD41048SkillIdItem& item : list) {
        list_.push_back(item.a_skillId);
    }
    luck_->updateStar(luck);
    for (const Ref<DisplayObject>& cell : cells_->children()) {
        cell->dispose();
    }
    cells_->removeChildren();
    // All twelve cells are built even for a shorter list. Ids beyond the twelfth get no cell,
    // though they stay in list_.
    for (int position = 1; position <= kCells; ++position) {
        // Positions count from 1 and fill rows of four. Position 6 gives column 5 % 4 = 1 and row
        // 5 / 4 = 1, so its cell stands at 124, 104.
        const auto cell = place<Sprite>(*cells_, ((position - 1) % 4) * 124, ((position - 1) / 4) * 104);
        placeSymbol(*cell, "_singleRefreshSkill", 0, 0, 118, 98);
        cell->setName(fmt::format("refreshCell{}", position));
        // Tells whether the list reaches this position. With 5 ids, position 5 is filled and reads
        // index 4, while position 6 stays empty with id 0.
        const bool has = position <= std::ssize(list_);
        const int skillId = has ? list_[static_cast<std::size_t>(position - 1)] : 0;
        if (has) {
            place<PetSkillBufItem>(
                *cell, 41, 6,
                PetSkillBufItemVo{.url = petPictures::bigSkill(skillId),
                                  .descript = PetModel::getInstance().getFightSkillProp(skillId)});
        }
        addHtmlLabel(*cell, has ? coloredName(skillId, 13, true) : "",
                     {.x = 0, .y = 44, .width = 118, .size = 13, .align = TextAlign::Center});
        const auto button =
            addButton(*cell, "获取技巧",
                      {.x = 19, .y = 66, .width = 80, .height = 26, .style = 24, .name = "takeSkill"},
                      {this, [this, position, skillId] { take(position, skillId); }});
        // An empty cell keeps its button but disabled, so take is not offered for id 0.
        button->setEnabled(has);
    }
}

void BatchRefreshSkillView::redrawAll() {
    // Captures nothing but this, because it may run from the question after redrawAll has
    // returned. The manual is looked up only now, so one used up while the question was open is
    // not sent.
    const auto send = [this] {
        redraw_->setEnabled(false);
        // The lock starts before the search for a manual, so it also applies when only the message
        // appears.
        TimerManager::getInstance().add(kBatchLockMs, {this, &BatchRefreshSkillView::unlock});
        if (const int manual = manualInBag(); manual != 0) {
            dispatcher.dispatchEvent(EventName::PET_REFRESH_FIGHT_SKILL,
                                     {.stoneId = manual, .type = refreshType_});
        } else {
            toast(kNoManual);
        }
    };
    const PetModel& model = PetModel::getInstance();
    // Finds the first top-grade skill of the batch; the question names that one even if there are
    // more. Ids without a record are passed over.
    const auto rare = std::ranges::find_if(list_, [&model](int id) {
        const PetFightSkillVo* skill = model.getSkillVoById(id);
        return skill != nullptr && skill->skillLv == kTopGrade;
    });
    if (rare != list_.end()) {
        Alert::show(fmt::format("您当前已经刷新出珍贵的{}技巧。确定要刷新吗？", coloredName(*rare, 12)),
                    "提示", Alert::kQuestion, {this, send}, {}, "确定", "取消");
        return;
    }
    send();
}

void BatchRefreshSkillView::take(int position, int skillId) {
    // The manual is chosen before the question and its id kept for the answer, so confirming takes
    // the skill with that same manual.
    const int manual = manualInBag();
    if (manual == 0) {
        toast(kNoManual);
        return;
    }
    Alert::show(fmt::format("确定获取{}技巧吗？", coloredName(skillId, 12)), "提示", Alert::kQuestion,
                {this,
                 [this, manual, position] {
                     // The position, not the skill id, tells which of the drawn skills is taken.
                     dispatcher.dispatchEvent(EventName::PET_GET_FIGHT_SKILL,
                                              {.stoneId = manual, .type = position});
                 }},
                {}, "确定", "取消");
}

void BatchRefreshSkillView::unlock() {
    redraw_->setEnabled(true);
    TimerManager::getInstance().remove({this, &BatchRefreshSkillView::unlock});
}

} // namespace korivan
