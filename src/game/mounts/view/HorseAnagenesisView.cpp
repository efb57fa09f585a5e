/*
 * Shows the fighting mount beside its next-ladder form, with the material, copper and luck of an
 * attempt, and sends the request to evolve. What it shows is read afresh from HorseManager at each
 * refresh, and an attempt leaves as an event on the shared bus, with no change to the mount made
 * here. While automatic evolving is on, UPDATE_HORSE_ANAGEN also schedules the next attempt, so a
 * retry follows an update until setAutoAnagen turns it off.
 */
#include "game/mounts/view/HorseAnagenesisView.hpp"

#include "base/text.hpp"
#include "core/GameDispatcher.hpp"
#include "game/items/askToBuyThen.hpp"
#include "game/mounts/HorseManager.hpp"
#include "game/mounts/events.hpp"
#include "game/mounts/view/HorseAttributeView.hpp"
#include "ui/icons/AwardItem.hpp"
#include "ui/place.hpp"
#include "ui/widgets/CustomButton.hpp"
#include "ui/widgets/CustomCheckBox.hpp"
#include "ui/widgets/CustomTextfield.hpp"
#include "ui/widgets/ProgressBar.hpp"

#include <fmt/format.h>

namespace korivan {
namespace {

constexpr double kRepeatMs = 1000;
constexpr double kFlashMs = 1500;
constexpr int kTopLadder = 10;
constexpr std::uint32_t kShortColor = 0xFF0000;
constexpr std::uint32_t kMetColor = 0x00FF00;

std::string describe(const HorseDataVO& horse) {
    // The name is escaped because it lands inside HTML text, and the colour is padded to six
    // digits, so 0x00FF00 gives 00FF00 and not FF00.
    return fmt::format("<font color='#{:06X}'><b>{}</b></font>\n阶数：{}\n速度：{}\n灵魂值：{}",
                       getHorseNameColor(horse.quality), text::escapeMarkup(horse.name),
                       HorseManager::getHorseLadder(horse.ladder), horse.speed, horse.horseSoulValue);
}

/// The mount level that the next ladder asks for, beside the fighting mount's own, red while it falls short.
std::string levelNeeded(const HorseDataVO& horse, const HorseDataVO& next) {
    if (horse.ladder >= kTopLadder) {
        return "已经是最高阶数";
    }
    // The level is looked up by the ladder to be reached, not the current one. If the next record
    // is not ahead of the mount, the following ladder is used: a mount at 3 with a next record at
    // 0 asks for 4.
    const int ladder = next.ladder > horse.ladder ? next.ladder : horse.ladder + 1;
    const int needed = HorseManager::getNextLadderNeedLv(ladder);
    return fmt::format("进化需要坐骑等级：<font color='#{:06X}'>{}级</font>（当前{}级）",
                       horse.lv >= needed ? kMetColor : kShortColor, needed, horse.lv);
}

} // namespace

HorseAnagenesisView::HorseAnagenesisView() {
    setName("horseEvolvePage");
    setX(HorseAttributeView::kPageX);
    setY(HorseAttributeView::kPageY);
    placeSymbol(*this, "commonBg1", 0, 0, 540, 290);
    addLabel(*this, "当前坐骑", {.x = 20, .y = 10, .color = 0xFCBC08});
    now_ = addHtmlLabel(
        *this, "",
        {.x = 20, .y = 36, .width = 200, .size = 14, .wrap = true, .leading = 4, .name = "evolveNow"});
    placeSymbol(*this, "horseEvolveArrow", 232, 60);
    addLabel(*this, "进化后", {.x = 320, .y = 10, .color = 0xFCBC08});
    next_ = addHtmlLabel(
        *this, "",
        {.x = 320, .y = 36, .width = 200, .size = 14, .wrap = true, .leading = 4, .name = "evolveNext"});
    placeSymbol(*this, "separator", 10, 140, 520, 2);
    addLabel(*this, "进化材料：", {.x = 20, .y = 156});
    placeSymbol(*this, "ImageBg", 110, 150, 62, 62);
    material_ = place<AwardItem>(*this, 113, 153);
    cost_ = addHtmlLabel(
        *this, "",
        {.x = 190, .y = 160, .width = 330, .size = 14, .wrap = true, .leading = 4, .name = "evolveCost"});
    luck_ = addLabel(*this, "", {.x = 20, .y = 226, .width = 500, .size = 14, .name = "evolveLuck"});
    luckBar_ = place<ProgressBar>(*this, 20, 250, 1);
    luckBar_->setWidth(500);
    autoBuy_ = addCheckBox(*this, "材料不足时自动购买", {0, 300});
    autoBuy_->setName("evolveAutoBuy");
    autoEvolve_ = addCheckBox(*this, "自动进化", {180, 300},
                              {this, [this] { setAutoAnagen(autoEvolve_->selected()); }});
    autoEvolve_->setName("evolveAuto");
    addButton(*this, "进化", {.x = 430, .y = 296, .width = 100, .height = 36, .name = "evolveButton"},
              {this, &HorseAnagenesisView::attempt});
    flash_ = placeSymbol(*this, "horseEvolveFlash", 120, 20);
    flash_->setVisible(false);
    // The list event only redraws; binding it to onData as well would let unrelated list changes
    // trigger attempts.
    bus().addEventListener(HorseEvent::UPDATE_HORSE_ANAGEN, this, &HorseAnagenesisView::onData);
    bus().addEventListener(HorseEvent::UPDATE_HORSE_LIST, this, &HorseAnagenesisView::onUpdateHorseAnageInfo);
}

void HorseAnagenesisView::dispose() {
    // Pending timers and bus listeners call back into this page, so they are dropped before the
    // base class takes it down.
    repeat_.cancel();
    flashEnd_.cancel();
    bus().removeEventListeners(this);
    Sprite::dispose();
}

void HorseAnagenesisView::setAutoAnagen(bool on) {
    autoAnagen_ = on;
    // A click on the box arrives here with the box already equal to the new value, so the
    // comparison keeps it from being set again; other callers get the box brought into line.
    if (autoEvolve_ && autoEvolve_->selected() != on) {
        autoEvolve_->setSelected(on);
    }
    if (!on) {
        repeat_.cancel();
    }
}

void HorseAnagenesisView::onData() {
    onUpdateHorseAnageInfo();
    // Ticking the box sends nothing by itself: the first attempt comes from the button or from the
    // next such update, and this timer runs one attempt, not a series.
    if (autoAnagen_) {
        repeat_.start(kRepeatMs, {this, &HorseAnagenesisView::attempt});
    }
}

void HorseAnagenesisView::onUpdateHorseAnageInfo() {
    HorseManager& model = HorseManager::getInstance();
    const HorseAnagenesisVO& data = model.horseAnagenesisVO();
    now_->setHtmlText(model.hasFightHorse() ? describe(*model.fightHorseVO()) : "无");
    next_->setHtmlText(describe(*model.nextLadderHorseVO()));
    material_->setData(data.anagenesGoodID, data.anagenesGoodNum);
    const std::string level =
        model.hasFightHorse() ? "\n" + levelNeeded(*model.fightHorseVO(), *model.nextLadderHorseVO()) : "";
    cost_->setHtmlText(fmt::format("每次消耗材料 ×{}\n每次消耗铜币 {}{}", data.anagenesGoodNum,
                                   data.anagenesHorseCopper, level));
    luck_->setText(fmt::format("幸运值：{}/{}", data.luckValue, data.luckMaxValue));
    // The cast keeps the fraction, so 30 of 120 gives 0.25 where integer division would give 0. A
    // maximum of zero shows an empty bar.
    luckBar_->setProgress(data.luckMaxValue > 0 ? double(data.luckValue) / data.luckMaxValue : 0);
}

void HorseAnagenesisView::attempt() {
    HorseManager& model = HorseManager::getInstance();
    if (!model.hasFightHorse()) {
        setAutoAnagen(false);
        return;
    }
    const HorseDataVO& horse = *model.fightHorseVO();
    const HorseAnagenesisVO& data = model.horseAnagenesisVO();
    const bool autoBuy = autoBuy_->selected();
    // With auto-buy off the missing count is passed as 0, whatever the bag holds. The ids and the
    // box state are captured by value, so the request describes the mount at the time of asking.
    // Here isAuto reports auto-buy, not automatic evolving, and the second callback ends the
    // automatic run.
    askToBuyThen(kHorseBuyQuestion, data.anagenesGoodID,
                 autoBuy ? missingInBag(data.anagenesGoodID, data.anagenesGoodNum) : 0,
                 {this,
                  [horseId = horse.id, typeId = horse.typeId, autoBuy] {
                      bus().dispatchEvent(EventName::HORSE_CLICK_ANAGEN_BUTTON,
                                          {.horseId = horseId, .typeId = typeId, .isAuto = autoBuy ? 1 : 0});
                  }},
                 {this, [this] { setAutoAnagen(false); }});
}

// Refreshing the page does not start the flash; it is left to the caller, and the timer hides it
// after 1500 ms.
void HorseAnagenesisView::playFlash() {
    flash_->setVisible(true);
    flashEnd_.start(kFlashMs, {this, [this] { flash_->setVisible(false); }});
}

} // namespace korivan
