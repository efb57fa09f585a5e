/*
 * Shows the fighting mount's fitted souls, the pot of idle ones and the five formations, and sends
 * the player's actions over the bus. The pictures are drawn from HorseManager, and its update
 * events trigger the redraws, so the actions here do not edit the model themselves. Picked keys
 * link the pot to the equip, merge, extract and sell buttons. Automatic catching is a loop:
 * catchWith sends a request, onFormations sees the update and starts a timer, and the timer calls
 * catchWith again.
 */
#include "game/mounts/view/HorseCatchSoulView.hpp"

#include "base/text.hpp"
#include "core/GameDispatcher.hpp"
#include "game/mounts/HorseManager.hpp"
#include "game/mounts/events.hpp"
#include "game/mounts/records.hpp"
#include "game/shell/tips/TipHelps.hpp"
#include "ui/messages/toastResult.hpp"
#include "ui/place.hpp"
#include "ui/widgets/CustomButton.hpp"
#include "ui/widgets/CustomCheckBox.hpp"
#include "ui/widgets/CustomTextfield.hpp"

#include <algorithm>
#include <fmt/format.h>

namespace korivan {
namespace {

constexpr double kRepeatMs = 600;
constexpr int kSlots = 8;
// A merge takes two souls, the largest number an operation here needs.
constexpr int kMostPicked = 2;
constexpr int kLastStep = 5;
constexpr double kCell = 58;

std::string soulLabel(const EnergySoulVO& soul) {
    return fmt::format("<font color='#{:06X}'>{}</font>\nLv{}", soul.nameColor(),
                       soul.name.empty() ? "灵压" : soul.name, soul.lv);
}

// Step 0 or below reads as off. A higher step names a quality and covers it and those below, so
// step 3 shows the word for quality 3 followed by 及以下.
std::string stepText(int step) {
    return step <= 0 ? "自动萃取：关" : fmt::format("自动萃取：{}及以下", getQualityStrById(step));
}

} // namespace

HorseCatchSoulView::HorseCatchSoulView() {
    setName("horseSoulPage");
    placeSymbol(*this, "commonBg1", 10, 10, 250, 410);
    addLabel(*this, "出战坐骑的灵压", {.x = 20, .y = 16, .color = 0xFCBC08});
    fitted_ = place<Sprite>(*this, 20, 42);
    placeSymbol(*this, "commonBg1", 266, 10, 524, 240);
    addLabel(*this, "灵压空间", {.x = 276, .y = 16, .color = 0xFCBC08});
    pot_ = place<Sprite>(*this, 276, 40);
    const double y = 212;
    addButton(*this, "装备", {.x = 276, .y = y, .width = 70, .height = 30, .name = "soulEquip"},
              {this, [this] { operate(SoulOperation::kEquip, pickedKey(0), 0); }});
    // The order of picking matters: the soul picked first is sent as the first key and the later
    // one as the second.
    addButton(*this, "合并", {.x = 350, .y = y, .width = 70, .height = 30, .name = "soulMerge"},
              {this, [this] { operate(SoulOperation::kMerge, pickedKey(0), pickedKey(1)); }});
    addButton(*this, "萃取", {.x = 424, .y = y, .width = 70, .height = 30, .name = "soulToExp"},
              {this, [this] {
                   if (const int key = pickedKey(0); key > 0) {
                       bus().dispatchEvent(EventName::HORSE_SKILL_GET_EXP, {.type = 1, .key = key});
                   } else {
                       toast("请先选择灵压");
                   }
               }});
    addButton(*this, "卖出", {.x = 498, .y = y, .width = 70, .height = 30, .name = "soulSell"},
              {this, [this] {
                   if (const int key = pickedKey(0); key > 0) {
                       bus().dispatchEvent(EventName::HORSE_SKILL_SMALL, {.type = 1, .key = key});
                   } else {
                       toast("请先选择灵压");
                   }
               }});
    // Type 2 is sent without a key and needs no pick, unlike type 1 above, which names one soul.
    addButton(*this, "一键萃取", {.x = 590, .y = y, .width = 92, .height = 30, .name = "soulAllToExp"},
              {this, [] { bus().dispatchEvent(EventName::HORSE_SKILL_GET_EXP, {.type = 2}); }});
    addButton(*this, "一键卖出", {.x = 688, .y = y, .width = 92, .height = 30, .name = "soulSellAll"},
              {this, [] { bus().dispatchEvent(EventName::HORSE_SKILL_SMALL, {.type = 2}); }});
    placeSymbol(*this, "commonBg1", 266, 256, 524, 164);
    addLabel(*this, "刻阵", {.x = 276, .y = 262, .color = 0xFCBC08});
    formations_ = place<Sprite>(*this, 276, 288);
    state_ = addHtmlLabel(
        *this, "",
        {.x = 276, .y = 340, .width = 300, .size = 13, .wrap = true, .leading = 3, .name = "soulState"});
    autoCatch_ = addCheckBox(*this, "自动刻阵", {580, 338},
                             {this, [this] { setAutoCatchSoul(autoCatch_->selected()); }});
    autoCatch_->setName("autoCatch");
    stepButton_ =
        addButton(*this, stepText(0), {.x = 580, .y = 376, .width = 120, .height = 30, .name = "soulStep"},
                  {this, &HorseCatchSoulView::cycleStep});
    addButton(*this, "元宝激活", {.x = 706, .y = 338, .width = 76, .height = 30, .name = "soulGoldActivate"},
              {this, [] { bus().dispatchEvent(EventName::HORSE_SKILL_GOLD_MAKE); }});
    addButton(*this, "获得灵压", {.x = 706, .y = 376, .width = 76, .height = 30, .name = "soulGain"},
              {this, [] { bus().dispatchEvent(EventName::HORSE_GET_POTS_SKILL); }});
    bus().addEventListener(EventName::HORSE_UPDATE_SOULPOT, this, &HorseCatchSoulView::drawPot);
    bus().addEventListener(EventName::HORSE_UPDATE_GETSOUL_BUTTONS_INFO, this,
                           &HorseCatchSoulView::onFormations);
    bus().addEventListener(HorseEvent::UPDATE_HORSE_LIST, this, &HorseCatchSoulView::drawFitted);
}

// The timer's callback uses this view, so it is cancelled before anything is taken down.
void HorseCatchSoulView::dispose() {
    repeat_.cancel();
    bus().removeEventListeners(this);
    Sprite::dispose();
}

void HorseCatchSoulView::updateHorseSouls() {
    drawFitted();
    drawPot();
    drawFormations();
}

// Switching on sends nothing by itself: the loop starts with a formations update that follows a
// catch. Switching off also drops a repeat already waiting on the timer and forgets the catch in
// flight, so its late answer cannot restart the loop.
void HorseCatchSoulView::setAutoCatchSoul(bool on) {
    autoCatchSoul_ = on;
    // The checkbox's own callback leads here too, so the box is written only when it differs from
    // the new state.
    if (autoCatch_->selected() != on) {
        autoCatch_->setSelected(on);
    }
    if (!on) {
        repeat_.cancel();
        awaitingCatch_ = false;
    }
}

void HorseCatchSoulView::drawFitted() {
    fitted_->removeChildren();
    HorseManager& model = HorseManager::getInstance();
    if (!model.hasFightHorse()) {
        addLabel(*fitted_, "当前没有出战坐骑", {.x = 0, .y = 0, .width = 230, .size = 14});
        return;
    }
    const HorseDataVO& horse = *model.fightHorseVO();
    // Slots fall into three kinds. With 3 open and 2 souls fitted, slots 0 and 1 show souls with
    // their buttons, slot 2 reads as empty, and slots 3 to 7 show the ladder that opens them.
    const int open = HorseManager::getOpenSkillCount(&horse);
    for (int slot = 0; slot < kSlots; ++slot) {
        const double y = slot * 44.0;
        placeSymbol(*fitted_, "commonTxtBg1", 0, y, 230, 40);
        // Slots count from 0 here, but getOpenLadder and the level-up event below count from 1,
        // hence the slot + 1 in both.
        if (slot >= open) {
            addLabel(*fitted_, fmt::format("{}阶开启", HorseManager::getOpenLadder(slot + 1)),
                     {.x = 8, .y = y + 10, .width = 214, .size = 13, .color = 0x9A9A9A});
            continue;
        }
        if (slot >= std::ssize(horse.listEnergySoul)) {
            addLabel(*fitted_, "空", {.x = 8, .y = y + 10, .width = 100, .size = 13});
            continue;
        }
        const EnergySoulVO& soul = horse.listEnergySoul[slot];
        const auto label = addHtmlLabel(*fitted_, soulLabel(soul),
                                        {.x = 8,
                                         .y = y + 2,
                                         .width = 90,
                                         .size = 12,
                                         .wrap = true,
                                         .name = fmt::format("fittedSoul{}", slot + 1)});
        make<TipHelps>()->setToolTips(label, soul.descript());
        // Copied as plain numbers for the handlers, so a later click does not reach into a record
        // that the model may have replaced.
        const int horseId = horse.id;
        const int key = soul.keyId;
        addButton(
            *fitted_, "升级",
            {.x = 100, .y = y + 6, .width = 56, .height = 28, .name = fmt::format("soulLevelUp{}", slot + 1)},
            {this, [horseId, slot] {
                 bus().dispatchEvent(EventName::HORSE_SKILL_ADD_EXP, {.horseId = horseId, .index = slot + 1});
             }});
        addButton(
            *fitted_, "卸下",
            {.x = 162, .y = y + 6, .width = 56, .height = 28, .name = fmt::format("soulTakeOff{}", slot + 1)},
            {this, [this, key] { operate(SoulOperation::kTakeOff, key, 0); }});
    }
}

void HorseCatchSoulView::drawPot() {
    pot_->removeChildren();
    const std::optional<std::vector<EnergySoulVO>>& souls = HorseManager::getInstance().energySoulArr();
    // No pot has been received yet, which differs from an empty pot. The area stays blank and the
    // picks are left as they are.
    if (!souls) {
        return;
    }
    // Souls that have been merged, sold or fitted leave the pot, and their keys must leave the
    // picks too, or a button would send a key that is no longer there.
    std::erase_if(picked_, [&souls](int key) {
        return std::ranges::none_of(*souls, [key](const EnergySoulVO& soul) { return soul.keyId == key; });
    });
    for (int index = 0; index < std::ssize(*souls); ++index) {
        const EnergySoulVO& soul = (*souls)[index];
        // Cells run in rows of six, 84 apart across and 54 down. Index 8 falls in column 2 of row
        // 1, at x 168 and y 54.
        const double x = (index % kPotColumns) * (kCell + 26);
        const double y = (index / kPotColumns) * (kCell - 4);
        const int key = soul.keyId;
        const auto cell = addButton(
            *pot_, "",
            {.x = x, .y = y, .width = kCell + 22, .height = kCell - 8, .name = fmt::format("potSoul{}", key)},
            {this, [this, key] { pick(key); }});
        cell->setSelected("Button_OverSkin250", std::ranges::count(picked_, key) > 0);
        const auto label = addHtmlLabel(*pot_, soulLabel(soul),
                                        {.x = x + 2,
                                         .y = y + 4,
                                         .width = kCell + 18,
                                         .size = 12,
                                         .align = TextAlign::Center,
                                         .wrap = true});
        // The label lies on top of the button, so it gives up the mouse for the click to reach the
        // cell.
        label->setMouseEnabled(false);
    }
}

void HorseCatchSoulView::onFormations() {
    drawFormations();
    // Formations updates also come for other reasons, such as the window opening, so only one that
    // follows a catch starts the timer. The flag is cleared first, which keeps further updates
    // during the 600 ms from starting it again; catchWith sets it anew.
    if (awaitingCatch_ && autoCatchSoul_ && lastFormation_ > 0) {
        awaitingCatch_ = false;
        repeat_.start(kRepeatMs, {this, [this] { catchWith(lastFormation_); }});
    }
}

void HorseCatchSoulView::drawFormations() {
    formations_->removeChildren();
    const std::optional<HorseCatchSoulVO>& state = HorseManager::getInstance().catchSoulVO();
    for (int index = 1; index <= 5; ++index) {
        // The index counts from 1 while the list counts from 0. When the state is absent or its
        // list too short, the formation comes from getCatchSoulVOByIndex, so five buttons are
        // drawn in either case.
        const HorseGetSoulVO formation = state && std::ssize(state->listGetSouls) >= index
                                             ? state->listGetSouls[index - 1]
                                             : HorseManager::getCatchSoulVOByIndex(index);
        const auto button = addButton(*formations_, formation.name,
                                      {.x = (index - 1) * 102.0,
                                       .y = 0,
                                       .width = 96,
                                       .height = 36,
                                       .name = fmt::format("formation{}", index)},
                                      {this, [this, index] { catchWith(index); }});
        // A formation with activation 0 stays visible but cannot be pressed.
        button->setEnabled(formation.activation != 0);
    }
    if (state) {
        state_->setHtmlText(fmt::format("剩余经验：{}\n剩余赠送：{}", state->remainExp, state->remainGift));
        stepButton_->setLabel(stepText(state->autoStep));
    }
}

void HorseCatchSoulView::catchWith(int index) {
    // Both fields are set before the event goes out, so that an update arriving during the
    // dispatch already finds them.
    lastFormation_ = index;
    awaitingCatch_ = true;
    bus().dispatchEvent(EventName::HORSE_MAKE_NEW_SOUL, index);
}

void HorseCatchSoulView::pick(int key) {
    // A second click on a picked soul releases it. A third pick pushes out the oldest: picking 11,
    // 12 and then 13 leaves 12 and 13, and 12 becomes the first key.
    if (const auto found = std::ranges::find(picked_, key); found != picked_.end()) {
        picked_.erase(found);
    } else {
        if (std::ssize(picked_) == kMostPicked) {
            picked_.erase(picked_.begin());
        }
        picked_.push_back(key);
    }
    drawPot();
}

// 0 means that nothing is picked at that place. The callers test for keys above 0, so a real key
// has to be positive.
int HorseCatchSoulView::pickedKey(int place) const {
    return place < std::ssize(picked_) ? picked_[place] : 0;
}

// Serves the pot's buttons with picked keys and the fitted list's take-off with a key of its own.
// Only a merge needs the second key; the others pass 0.
void HorseCatchSoulView::operate(int type, int first, int second) {
    HorseManager& model = HorseManager::getInstance();
    if (first <= 0) {
        toast("请先选择灵压");
        return;
    }
    if (type == SoulOperation::kMerge && second <= 0) {
        toast("请选择两个灵压");
        return;
    }
    // Without a fighting mount the command still goes out, with a horse id of 0.
    const int horseId = model.hasFightHorse() ? model.fightHorseVO()->id : 0;
    bus().dispatchEvent(
        EventName::HORSE_SKILLS_UPGRADE,
        CCMD16027{.a_horseId = horseId, .b_type = type, .d_skill1 = first, .e_skill2 = second});
    picked_.clear();
}

void HorseCatchSoulView::cycleStep() {
    const std::optional<HorseCatchSoulVO>& state = HorseManager::getInstance().catchSoulVO();
    // Steps run from 0 to 5 and wrap: 2 becomes 3, and 5 becomes (5 + 1) % 6 = 0, which is off.
    // Before any state has arrived, the first click asks for 1.
    const int step = state ? (state->autoStep + 1) % (kLastStep + 1) : 1;
    bus().dispatchEvent(EventName::HORSE_AUTO_GETEXP_STEP, step);
    // The button's label is drawn from the model's state, not from the step just sent, so the
    // formations are requested again to bring the new value back.
    bus().dispatchEvent(EventName::HORSE_RE_LIST_GETSOUL_BUTTONS);
}

} // namespace korivan
