/*
 * Draws the mount list, the page tabs and the figures of one chosen mount, and turns the buttons
 * into events for other code to carry out. List updates rebuild the rows and settle which mount is
 * chosen; choose then lights its row and showChosen fills the right side. The chosen record is the
 * shared state: the order, ride and discard buttons act on it, and nothing is sent while it is
 * empty. The tabs only dispatch navigation events, and the owner answers through markPage and
 * isShowRight.
 */
#include "game/mounts/view/HorseAttributeView.hpp"

#include "base/text.hpp"
#include "core/GameDispatcher.hpp"
#include "display/Tween.hpp"
#include "game/items/GoodsInfo.hpp"
#include "game/mounts/HorseManager.hpp"
#include "game/mounts/events.hpp"
#include "game/mounts/records.hpp"
#include "game/role/FigureController.hpp"
#include "game/role/PlayerBaseVo.hpp"
#include "game/role/ownRole.hpp"
#include "resources/PicLoadingContent.hpp"
#include "ui/place.hpp"
#include "ui/widgets/CustomButton.hpp"
#include "ui/widgets/CustomTextfield.hpp"
#include "ui/windows/confirm.hpp"

#include <fmt/format.h>

namespace korivan {
namespace {

constexpr double kRowHeight = 27;
constexpr std::uint32_t kGold = 0xFCBC08;
/// An order's outcome, under the mount in its picture.
constexpr double kNoticeY = 240;
constexpr std::uint32_t kNoticeColour = 0xFFFF00;
constexpr double kNoticeSeconds = 2.5;
constexpr double kNoticeFadeSeconds = 0.5;

struct Tab {
    const char* label;
    const char* name;
};

// The order must match kNavigation, because a tab's index picks the event it sends. The assertion
// below compares only the lengths, so swapped entries would still compile.
constexpr Tab kTabs[] = {{"总览", "tabOverview"},
                         {"进化", "tabEvolve"},
                         {"培养", "tabTrain"},
                         {"刻阵", "tabSoul"},
                         {"坐骑展示", "tabAlbum"}};
static_assert(std::size(kTabs) == std::size(HorseAttributeView::kNavigation));

// The colour is padded to six digits, so 0x00FF00 becomes #00FF00 and not #FF00. The words go in
// as markup, so text such as a mount's name has to be escaped by the caller.
std::string tinted(std::uint32_t color, std::string_view words) {
    return fmt::format("<font color='#{:06X}'>{}</font>", color, words);
}

} // namespace

HorseAttributeView::HorseAttributeView() {
    setName("horseOverview");
    buildLeft();
    buildRight();
    bus().addEventListener(HorseEvent::UPDATE_HORSE_LIST, this, &HorseAttributeView::updateAppendHorseList);
    bus().addEventListener(EventName::UPDATE_FIGHT_HORSE_INFO, this, &HorseAttributeView::showChosen);
    ownRole().addEventListener(PlayerBaseVo::PLAYER_HORSE_CHANGE, this, &HorseAttributeView::showRideLabel);
}

// Listeners were registered on two dispatchers, the bus and the own role, and both have to let go
// before the sprite is disposed of. Otherwise a later event could still reach this view.
void HorseAttributeView::dispose() {
    bus().removeEventListeners(this);
    ownRole().removeEventListeners(this);
    Sprite::dispose();
}

void HorseAttributeView::buildLeft() {
    left_ = add<Sprite>();
    placeSymbol(*left_, "commonBg1", 0, 0, 170, 390)->setName("horseListPanel");
    placeSymbol(*left_, "listTitleBg", 4, 4, 162, 26);
    count_ = addLabel(
        *left_, "",
        {.x = 4, .y = 7, .width = 162, .color = kGold, .align = TextAlign::Center, .name = "horseCount"});
    rows_ = place<Sprite>(*left_, 8, 36);
    addButton(*left_, "添加坐骑", {.x = 35, .y = 344, .width = 100, .height = 34, .name = "addHorseButton"},
              {this, [this] { bus().dispatchEvent(EventName::HORSE_ADD_PANEL); }});
    // The tabs belong to the left sprite, so they stay usable when isShowRight hides the right
    // one. They stand 92 apart from x 184, which puts the third at 180 + 4 + 2 * 92 = 368.
    for (int index = 0; index < std::ssize(kTabs); ++index) {
        const auto tab = addButton(*left_, kTabs[index].label,
                                   {.x = kPageX + 4 + index * 92.0,
                                    .y = 0,
                                    .width = 88,
                                    .height = 32,
                                    .style = 25,
                                    .name = kTabs[index].name},
                                   {this, [this, index] { dispatchEvent(*kNavigation[index]); }});
        tab->index = index;
        tabs_.push_back(tab);
    }
}

void HorseAttributeView::buildRight() {
    right_ = place<Sprite>(*this, kPageX, kPageY);
    placeSymbol(*right_, "horsePicBg", 0, 0, 270, 290);
    picture_ = place<PicLoadingContent>(*right_, 45, 50, std::string{}, Callback<>{}, 180, 180);
    title_ = addHtmlLabel(
        *right_, "", {.x = 0, .y = 10, .width = 270, .align = TextAlign::Center, .name = "horseTitleLine"});
    notice_ = addLabel(*right_, "",
                       {.x = 0,
                        .y = kNoticeY,
                        .width = 270,
                        .color = kNoticeColour,
                        .align = TextAlign::Center,
                        .bold = true,
                        .name = "horseNotice"});
    // The notice lies over the picture and must not take the mouse from what is beneath it.
    notice_->setMouseEnabled(false);
    placeSymbol(*right_, "commonBg1", 278, 0, 262, 290);
    values_ = addHtmlLabel(
        *right_, "",
        {.x = 290, .y = 8, .width = 240, .size = 14, .wrap = true, .leading = 3, .name = "horseValues"});
    souls_ = addHtmlLabel(
        *right_, "",
        {.x = 290, .y = 150, .width = 110, .size = 14, .wrap = true, .leading = 3, .name = "horseSouls"});
    bonuses_ = addHtmlLabel(
        *right_, "",
        {.x = 396, .y = 150, .width = 144, .size = 13, .wrap = true, .leading = 1, .name = "horseBonuses"});
    const double y = 300;
    // The order is decided at the click from the chosen record, not from the button's label: a
    // mount with fight 1 is sent to rest, another one to fight.
    fightButton_ = addButton(
        *right_, "出战", {.x = 0, .y = y, .width = 84, .height = 34, .name = "fightButton"},
        {this, [this] { order(chosen_ && chosen_->fight == 1 ? HorseOrder::kRest : HorseOrder::kFight); }});
    rideButton_ =
        addButton(*right_, "骑乘", {.x = 92, .y = y, .width = 84, .height = 34, .name = "rideButton"},
                  {this, &HorseAttributeView::rideOrDismount});
    addButton(*right_, "侍奉", {.x = 184, .y = y, .width = 84, .height = 34, .name = "serveButton"},
              {this, [this] { bus().dispatchEvent(EventName::OPEN_FEED_HORSE_VIEW); }});
    addButton(*right_, "改名", {.x = 276, .y = y, .width = 84, .height = 34, .name = "renameButton"},
              {this, [this] { bus().dispatchEvent(EventName::OPEN_HORSE_CHANGENAME_VIEW); }});
    addButton(*right_, "丢弃", {.x = 368, .y = y, .width = 84, .height = 34, .name = "discardButton"},
              {this, [this] {
                   if (chosen_) {
                       askToConfirm(fmt::format("确定丢弃坐骑{}吗？", text::escapeMarkup(chosen_->name)),
                                    {this, [this] { order(HorseOrder::kDiscard); }});
                   }
               }});
}

// False means that nothing was shown because the right side is hidden or the view is off the
// stage, so the caller can report the text in another way.
bool HorseAttributeView::tell(std::string_view text) {
    if (!right_ || !right_->visible() || !isOnStage()) {
        return false;
    }
    // A fade still running from the previous notice would also fade the new one. Alpha goes back
    // to 1 because a finished fade leaves it at 0.
    Tween::killTweensOf(notice_);
    notice_->setText(text);
    notice_->setAlpha(1);
    // A text stays for 2.5 seconds and fades during the next 0.5, so it is gone after 3. An empty
    // text just clears the line and starts no fade.
    if (!text.empty()) {
        Tween::to(notice_, kNoticeFadeSeconds, {.alpha = 0, .delay = kNoticeSeconds});
    }
    return true;
}

void HorseAttributeView::updateAppendHorseList() {
    HorseManager& model = HorseManager::getInstance();
    const std::vector<Ref<HorseDataVO>>& horses = model.horseArr();
    count_->setText(fmt::format("我的坐骑 {}/{}", horses.size(), HorseManager::HORSE_COUNT));
    for (const Ref<CustomButton>& row : rowButtons_) {
        row->dispose();
    }
    rows_->removeChildren();
    rowButtons_.clear();
    // The choice is remembered by id, not by reference, so it survives when the model holds a new
    // record for the same mount. 0 stands for none.
    const int chosenId = chosen_ ? chosen_->id : 0;
    chosen_ = {};
    for (int index = 0; index < std::ssize(horses); ++index) {
        const Ref<HorseDataVO>& horse = horses[index];
        const std::string label =
            fmt::format("{} {}{}", horse->name, HorseManager::getHorseLadder(horse->ladder),
                        horse->fight == 1 ? "(出战)" : "");
        // Each row's handler holds its own reference to the record, so a click does not depend on
        // the row's position.
        auto row = addButton(*rows_, label,
                             {.x = 0,
                              .y = index * (kRowHeight + 2),
                              .width = 154,
                              .height = kRowHeight,
                              .name = fmt::format("horseRow{}", index)},
                             {this, [this, horse] { choose(horse); }});
        row->setTextColor(getHorseNameColor(horse->quality));
        rowButtons_.push_back(row);
        if (horse->id == chosenId) {
            chosen_ = horse;
        }
    }
    // Reached on the first fill, or when the chosen mount has left the list. The fighting mount is
    // preferred, then the first in the list; with an empty list the choice stays empty and
    // showChosen draws the placeholder texts.
    if (!chosen_ && !horses.empty()) {
        chosen_ = model.hasFightHorse() ? model.fightHorseVO() : horses.front();
    }
    choose(chosen_);
}

void HorseAttributeView::choose(const Ref<HorseDataVO>& horse) {
    chosen_ = horse;
    const std::vector<Ref<HorseDataVO>>& horses = HorseManager::getInstance().horseArr();
    for (int index = 0; index < std::ssize(rowButtons_); ++index) {
        // Rows and model records are paired by index, so the model's list must still be the one
        // the rows were built from. The match is by record, not by id, and a null choice lights no
        // row.
        rowButtons_[index]->setSelected("Button_OverSkin250", horse && horses[index] == horse);
    }
    showChosen();
}

// Also runs by itself on UPDATE_FIGHT_HORSE_INFO, when it reads the chosen record again without
// rebuilding the rows.
void HorseAttributeView::showChosen() {
    const Ref<HorseDataVO>& horse = chosen_;
    // With no mount, every field is overwritten, since the texts, picture and button label of the
    // previous one would otherwise stay on show.
    if (!horse) {
        title_->setHtmlText(tinted(0xFFFFFF, "无"));
        values_->setHtmlText("请先添加坐骑");
        souls_->setHtmlText("");
        bonuses_->setHtmlText("");
        picture_->reload("");
        fightButton_->setLabel("出战");
        showRideLabel();
        return;
    }
    const std::uint32_t color = getHorseNameColor(horse->quality);
    title_->setHtmlText(tinted(color, fmt::format("<b>{}</b> {}", text::escapeMarkup(horse->name),
                                                  HorseManager::getHorseLadder(horse->ladder))));
    picture_->reload(fmt::format("assets/icon/horse/large/{}.png", horse->lookTypeId()));
    // Name and title are escaped because these fields parse markup; a "<" in either would
    // otherwise be read as a tag.
    const std::string design = horse->designation.empty() ? "无" : text::escapeMarkup(horse->designation);
    values_->setHtmlText(fmt::format(
        "等级：{}\n经验：{}/{}\n品质：{}\n速度：{}\n亲密度：{}\n称号：{}\n{}", horse->lv, horse->exp,
        horse->nextExp, tinted(color, getQualityStrById(horse->quality)), horse->speed, horse->loveValue,
        design, tinted(0xFFFF00, fmt::format("战斗力：{}", horse->fightValue))));
    // Argument 4 is the one maximum shared by all four lines. With a power of 30, a heart of 20
    // and a maximum of 100, the first two read 30/100 and 20/100.
    souls_->setHtmlText(
        tinted(0x00FF00, fmt::format("力量：{0}/{4}\n防御：{1}/{4}\n体质：{2}/{4}\n敏捷：{3}/{4}",
                                     horse->currPowerSoul, horse->currHeartSoul, horse->currBodySoul,
                                     horse->currGasSoul, horse->soulMaxValue)));
    // The position in this array is the use type minus 1, so the order must follow the types that
    // getSoulUseStrByType takes. A value moved here would appear under another label.
    const int values[] = {horse->sapValue,      horse->faliValue,  horse->attackValue, horse->recoValue,
                          horse->straightValue, horse->duckValue,  horse->baoJiValue,  horse->windValue,
                          horse->fireValue,     horse->waterValue, horse->mineValue,   horse->earthValue};
    std::string bonuses;
    // Each line pairs a type with the one six above it. The first shows types 1 and 7 from
    // values[0] and values[6], the last types 6 and 12 from values[5] and values[11].
    for (int useType = 1; useType <= 6; ++useType) {
        bonuses += fmt::format("{}+{}    {}+{}\n", getSoulUseStrByType(useType), values[useType - 1],
                               getSoulUseStrByType(useType + 6), values[useType + 5]);
    }
    bonuses_->setHtmlText(bonuses);
    fightButton_->setLabel(horse->fight == 1 ? "休息" : "出战");
    showRideLabel();
}

void HorseAttributeView::order(int type) {
    if (chosen_) {
        bus().dispatchEvent(EventName::HORSE_GOTO_FIGHT, {.horseId = chosen_->id, .type = type});
    }
}

// Mounting is only requested through the bus, while getting off goes straight to FigureController.
// The label is not touched here; it follows when the role reports PLAYER_HORSE_CHANGE.
void HorseAttributeView::rideOrDismount() {
    if (ridesTheChosen()) {
        FigureController::getInstance().dismount();
    } else if (chosen_) {
        bus().dispatchEvent(EventName::HORSE_CHANGEBODY_OP, {.id = chosen_->id, .typeId = chosen_->typeId});
    }
}

bool HorseAttributeView::ridesTheChosen() const {
    // A matching id is not enough: the role must also have a horse type above 0. With horseId 7
    // and type 0, mount 7 does not count as ridden and the button offers to ride it.
    return chosen_ && ownRole().horseTypeId() > 0 && ownRole().horseId == chosen_->id;
}

// The label depends on both the role and the chosen mount, so it is refreshed when either changes.
void HorseAttributeView::showRideLabel() {
    rideButton_->setLabel(ridesTheChosen() ? "下马" : "骑乘");
}

// Only visibility changes. The list and the figures keep following events while hidden, so they
// are current when shown again, but tell returns false meanwhile.
void HorseAttributeView::isShowRight(bool show) {
    right_->setVisible(show);
}

void HorseAttributeView::markPage(int page) {
    // Each button is set on every call, so the previous one goes dark by itself. Page 2 lights the
    // third tab, and a page outside 0 to 4 lights none.
    for (int index = 0; index < std::ssize(tabs_); ++index) {
        tabs_[static_cast<std::size_t>(index)]->setSelected("Button_OverSkin250", index == page);
    }
}

} // namespace korivan
