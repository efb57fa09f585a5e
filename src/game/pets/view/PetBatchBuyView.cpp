/*
 * Shows an offer of six skills or experience eggs that can be bought or drawn again one by one or
 * all together. Server replies come in through updateBatchList and updateLackSettingValue, which
 * fill the cells, the luck bar and the extraction setting; clicks go out as events. Cells are
 * numbered from 1 in these events, which leaves 0 free to mean the whole offer. Buying or
 * redrawing everything disables its button for a short time, and one timer shared by both buttons
 * ends the lock.
 */
#include "game/pets/view/PetBatchBuyView.hpp"

#include "core/GameDispatcher.hpp"
#include "core/TimerManager.hpp"
#include "display/MovieClip.hpp"
#include "game/pets/PetModel.hpp"
#include "game/pets/events.hpp"
#include "game/pets/records.hpp"
#include "game/pets/view/petPictures.hpp"
#include "game/shell/tips/ToolTipManager.hpp"
#include "resources/PicLoadingContent.hpp"
#include "ui/controls/Control.hpp"
#include "ui/place.hpp"
#include "ui/widgets/CustomButton.hpp"
#include "ui/widgets/CustomCheckBox.hpp"
#include "ui/widgets/CustomComboBox.hpp"
#include "ui/widgets/CustomTextfield.hpp"
#include "ui/windows/Alert.hpp"

#include <fmt/format.h>

#include <algorithm>

namespace korivan {
namespace {

// The two lock times are in milliseconds. They must not be 0, as lockMs_ uses 0 to say that no
// timer is running.
constexpr int kBuyLockMs = 1000;
constexpr int kRefreshLockMs = 800;
// The tier from which a skill makes refreshAll ask first; tier 4 itself is included.
constexpr int kRareLadder = 4;
constexpr int kWholeOffer = 0;
// The two draw values fill the type field of the same event and tell a redraw of the whole offer
// from that of one cell.
constexpr int kBatchDraw = 3;
constexpr int kSingleDraw = 2;

} // namespace

PetSkillIConCasing::PetSkillIConCasing() {
    placeSymbol(*this, "commonBg4", 0, 0, 110, kHeight);
    placeSymbol(*this, "SkillBigIconBg", 35, 4, 40, 40);
    name_ = addHtmlLabel(*this, "", {.x = 0, .y = 46, .width = 110, .size = 13, .align = TextAlign::Center});
    addButton(*this, "购买", {.x = 10, .y = 68, .width = 44, .height = 24, .style = 12, .name = "buyOne"},
              {this, [this] {
                   // A cell starts with isNothing set, so its buttons do nothing until
                   // updateCasing has given it a record and a position.
                   if (!vo_.isNothing) {
                       bus().dispatchEvent(EventName::BATCH_BUY_BUTTON, position_);
                   }
               }});
    addButton(*this, "刷新", {.x = 58, .y = 68, .width = 44, .height = 24, .style = 12, .name = "drawOne"},
              {this, [this] {
                   if (!vo_.isNothing) {
                       // The position is read at the click, so the event names the cell's latest
                       // number and not the 0 it was built with.
                       bus().dispatchEvent(EventName::PET_UPDATE_SKILL_FOR_FREE,
                                           {.type = kSingleDraw, .index = position_});
                   }
               }});
}

void PetSkillIConCasing::updateCasing(const PetCasingVo& record, int position) {
    vo_ = record;
    position_ = position;
    setName(fmt::format("casing{}", position));
    name_->setHtmlText(record.skillName);
    // The picture is created with the first record and reused afterwards; later records only
    // reload it with another image.
    if (!picture_) {
        picture_ = place<PicLoadingContent>(*this, 38, 7, "", Callback<>{}, 35, 35);
    }
    picture_->reload(petPictures::bigSkill(record.skillId));
}

void PetSkillIConCasing::dispose() {
    // A cell that never received a record has no picture to dispose of.
    if (picture_) {
        picture_->dispose();
    }
    removeFromParent();
}

PetBatchBuyView::PetBatchBuyView() {
    setName("petBatchBuyWindow");
    setSize(400, 420);
    setImageTitle("PetBatchBuyViewJianTitle");
    placeSymbol(*this, "commonBg1", 10, 10, 380, 400);
    counter_ = addLabel(*this, "（今日免费刷新剩余次数：5/6, 24点 重置）",
                        {.x = 20, .y = 18, .width = 360, .size = 13, .color = 0xE8DCC0, .wrap = true});
    for (int cell = 0; cell < kCells; ++cell) {
        // Cells run down each column before moving right: cell 0 sits at (22, 56), cell 1 at (22,
        // 158) and cell 2 at (142, 56). The offer's order therefore reads top to bottom in pairs.
        const int column = cell / 2;
        const int row = cell % 2;
        cells_.at(static_cast<std::size_t>(cell)) =
            place<PetSkillIConCasing>(*this, 22 + column * 120, 56 + row * (PetSkillIConCasing::kHeight + 6));
    }
    const auto panel = placeSymbol<MovieClip>(*this, "BatchBuyPanel", 20, 262);
    luckText_ = addLabel(*this, "0/1000",
                         {.x = 290,
                          .y = 268,
                          .width = 90,
                          .size = 14,
                          .color = 0x00FF33,
                          .align = TextAlign::Right,
                          .name = "batchLuck"});
    // The bar is looked up inside the panel's art. If the art lacks it, luckBar_ stays null and
    // only the luck text is updated.
    if (const auto bar = panel->child<MovieClip>("LuckProgress")) {
        luckBar_ = bar->child("lackValueBar");
    }
    buyButton_ =
        addButton(*this, "批量购买", {.x = 60, .y = 300, .width = 110, .height = 32, .name = "batchBuyBtn"},
                  {this, &PetBatchBuyView::buyAll});
    refreshButton_ = addButton(*this, "批量刷新",
                               {.x = 220, .y = 300, .width = 110, .height = 32, .name = "batchUpdateBtn"},
                               {this, &PetBatchBuyView::refreshAll});
    ToolTipManager::getInstance().setToolTip(refreshButton_, "刷新不能获得女神技巧和技巧经验");
    autoExtract_ = addCheckBox(*this, "自动萃取", {24, 344}, {this, &PetBatchBuyView::onAutoExtract});
    autoExtract_->setName("autoExtract");
    ladders_ = place<CustomComboBox>(*this, 124, 342);
    ladders_->setName("extractLadder");
    ladders_->setSize(50, 22);
    ladders_->setItems({{.label = "1", .data = 0},
                        {.label = "2", .data = 1},
                        {.label = "3", .data = 2},
                        {.label = "4", .data = 3}});
    // Starts without a chosen tier, which onAutoExtract treats as off. The listener is added after
    // this line, so setting up the list cannot send a setting.
    ladders_->setSelectedIndex(-1);
    ladders_->addEventListener(Control::CHANGE, this, &PetBatchBuyView::onAutoExtract);
    addLabel(*this, "阶及其以下技巧.", {.x = 180, .y = 344, .size = 14});
    addHtmlLabel(*this,
                 "<font color='#ff3300'>购买、刷新次数越多，幸运值越高，得到高阶技巧的概率越高。获得</font>"
                 "<font color='#ffff00'>五阶技巧</font><font color='#ff3300'>或每天24点将清零。</font>",
                 {.x = 20, .y = 372, .width = 360, .size = 12, .wrap = true});
    // The body reaches into the frame's corner: the close button comes back on top of it.
    setHasCloseBtn(true);
}

// The header only forward-declares the widget classes held in its Ref members; here they are
// complete when the members are released.
PetBatchBuyView::~PetBatchBuyView() = default;

void PetBatchBuyView::setIsPop(bool shown) {
    PopContainer::setIsPop(shown);
    setCenter();
    // The event goes out on opening only, whereas centring happens on closing as well.
    if (shown) {
        dispatcher.dispatchEvent(EventName::OPEN_PET_BATCH_VIEW, true);
    }
}

void PetBatchBuyView::updateBatchList(const SCMD41035& reply) {
    // The reply carries the total and the number used, so the remainder is worked out here: a
    // total of 6 with 1 used shows 5.
    counter_->setText(fmt::format("今日免费刷新剩余次数:{}, 每天0点重置;每次刷新需要消耗10元宝。",
                                  reply.a1_totalCount - reply.a0_count));
    const PetModel& model = PetModel::getInstance();
    // Bounded by both the list and the six cells. A shorter list leaves the remaining cells with
    // their earlier content, and surplus entries are ignored.
    for (std::size_t index = 0; index < reply.a2_list.size() && index < cells_.size(); ++index) {
        const PetBatchBuyItem& item = reply.a2_list[index];
        // Type 0 marks an experience egg, which gets a fixed name instead of one from the model.
        // The record's isPet flag carries this answer, so there it means "is a skill".
        const bool isSkill = item.a_type != 0;
        cells_[index]->updateCasing(
            {.isPet = isSkill,
             .isNothing = false,
             .typeId = isSkill ? int{item.a_type} : 0,
             .skillId = item.b_skillId,
             .skillLadder = item.c_ladder,
             .skillName =
                 isSkill ? model.getSkillNewVoBySkillId(item.b_skillId, item.c_ladder) : "女神技巧经验蛋"},
            static_cast<int>(index) + 1);
        cells_[index]->freeTotalCount = reply.a1_totalCount;
        cells_[index]->updateCount = reply.a0_count;
    }
}

void PetBatchBuyView::updateLackSettingValue(int luck, int setting) {
    luckText_->setText(fmt::format("{}/1000", luck));
    if (luckBar_) {
        // A luck of 250 scales the bar to 0.25. The clamp keeps the bar inside its frame for
        // values outside 0 to 1000, while the text shows the number as received.
        luckBar_->setScaleX(std::clamp(luck / 1000.0, 0.0, 1.0));
    }
    // The setting is the highest tier to extract, counted from 1: 3 selects index 2 and ticks the
    // box. With 0 the box is cleared but the chosen tier stays, and a negative value changes
    // neither.
    if (setting > 0) {
        ladders_->setSelectedIndex(setting - 1);
        autoExtract_->setSelected(true);
    } else if (setting == 0) {
        autoExtract_->setSelected(false);
    }
}

void PetBatchBuyView::onAutoExtract() {
    // Serves both the box and the tier list. It sends the tier from 1 to 4, so index 2 is sent as
    // 3, or 0 when the box is off or no tier is chosen.
    const int ladder =
        autoExtract_->selected() && ladders_->selectedIndex() >= 0 ? ladders_->selectedIndex() + 1 : 0;
    dispatcher.dispatchEvent(EventName::AUTO_GET_EXP_BY_STEP, ladder);
}

void PetBatchBuyView::buyAll() {
    dispatcher.dispatchEvent(EventName::BATCH_BUY_BUTTON, kWholeOffer);
    lock(buyButton_, kBuyLockMs);
}

void PetBatchBuyView::refreshAll() {
    const bool hasRare = std::ranges::any_of(cells_, [](const Ref<PetSkillIConCasing>& cell) {
        // An egg is never rare, whatever tier and id the offer gives it.
        return cell->vo().isPet && cell->vo().skillLadder >= kRareLadder && cell->vo().skillId != 0 &&
               !cell->vo().isNothing;
    });
    const auto send = [this] {
        // Locking is part of sending, so a player who cancels the question finds the refresh
        // button still enabled.
        lock(refreshButton_, kRefreshLockMs);
        dispatcher.dispatchEvent(EventName::PET_UPDATE_SKILL_FOR_FREE, {.type = kBatchDraw, .index = 1});
    };
    if (hasRare) {
        Alert::show("4阶以上的女神技巧非常珍贵，您确定要刷新吗？", "提示", Alert::kQuestion, {this, send}, {},
                    "确定", "取消");
        return;
    }
    send();
}

void PetBatchBuyView::lock(const Ref<CustomButton>& button, int milliseconds) {
    button->setEnabled(false);
    // A nonzero lockMs_ means the timer is already running. A second button pressed in that time
    // is disabled too, but adds no timer of its own and is released together with the first.
    if (lockMs_ == 0) {
        lockMs_ = milliseconds;
        TimerManager::getInstance().add(milliseconds, {this, &PetBatchBuyView::unlock});
    }
}

void PetBatchBuyView::unlock() {
    buyButton_->setEnabled(true);
    refreshButton_->setEnabled(true);
    // Back to 0, so that the next lock starts a timer again; left nonzero, the next button pressed
    // would stay disabled.
    lockMs_ = 0;
    TimerManager::getInstance().remove({this, &PetBatchBuyView::unlock});
}

} // namespace korivan
