/*
 * Builds the auto-fight window and moves settings between its controls and the model's record.
 * Incoming records arrive through `HANG_SET_UPDATE` and are spread over the skill lists, potion
 * lists and form by `setHangSetVO()`. `saveSet()` goes the other way: it gathers the controls into
 * the same record and raises `MSG_SCMD26004` so that it gets stored. Dragged potion thresholds and
 * the one-key set-up both end in that save. Starting and stopping is merely requested by event,
 * and the button's label changes when `showRunning()` is called.
 */
#include "game/autofight/view/HangView.hpp"

#include "display/MovieClip.hpp"
#include "game/autofight/HangManager.hpp"
#include "game/autofight/events.hpp"
#include "game/autofight/potionOrders.hpp"
#include "game/autofight/view/BattleModeView.hpp"
#include "game/autofight/view/HangMonsterPicker.hpp"
#include "game/autofight/view/HangSettingsForm.hpp"
#include "game/autofight/view/HangSkillPage.hpp"
#include "game/role/ownRole.hpp"
#include "game/skills/SkillController.hpp"
#include "game/skills/SkillManager.hpp"
#include "platform/Clock.hpp"
#include "ui/place.hpp"
#include "ui/widgets/CustomButton.hpp"
#include "ui/windows/PopManage.hpp"

#include <fmt/format.h>

#include <algorithm>

namespace korivan {
namespace {

// These values index both `pages_` and `tabs_`, and value + 1 forms the symbol names:
// `kPotionPage` is 3 and shows "guaji_page_4". Reordering them would pair pages with the wrong
// artwork.
enum Page { kMonsterPage, kSkillPage, kPickUpPage, kPotionPage, kOtherPage, kPkPage, kPageCount };

constexpr Point kPagePlace{45, 60};
constexpr Rect kFirstTab{15, 7, 60, 57};
constexpr double kTabPitch = 65;
/// The rest of a tab lies under the page.
constexpr double kTabFaceWidth = 31;
constexpr int kTabStyle = 25;
constexpr double kButtonY = 345;
constexpr Point kArrowPlace{100, 340};

constexpr int kStartPauseMs = 1500;
constexpr int kDefaultSkillCount = 2;
constexpr const char* kStartLabel = "开始挂机";

int roleLevel() {
    return ownRole().lev();
}

// An empty skill list counts as all zeros, so it is blank too. One skill or one chosen potion
// order is enough to keep the record.
bool isBlank(const HangSetVO& settings) {
    return std::ranges::all_of(settings.skillList, [](int id) { return id == 0; }) &&
           settings.hpStyle == HangSetVO::kOrderNotChosen && settings.mpStyle == HangSetVO::kOrderNotChosen;
}

// An empty slot becomes 0 so that later skills keep their positions: slots {7, none, 9} give 7, 0,
// 9. The final resize pads with zeros, or cuts, to exactly `kSkillSlots` entries.
std::vector<int> idsOf(const HangSlotList& slots) {
    std::vector<int> ids;
    for (const std::optional<HangSkillVO>& slot : slots) {
        ids.push_back(slot ? slot->id : 0);
    }
    ids.resize(HangSetVO::kSkillSlots);
    return ids;
}

} // namespace

// The order matters: the parts below are placed on `pages_`, `showPage()` touches the save and
// one-key buttons, and the form needs the check box owned by `skills_`. The listeners come last
// because their handlers use all of these.
HangView::HangView() : model_(HangManager::getInstance()) {
    setSize(400, 430);
    setImageTitle("title_guaji", 3);
    setSparedBy(SparedBy::LeftHangSkill);
    buildPages();
    buildButtons();
    showPage(kPkPage);
    setHasCloseBtn(true);

    skills_ = make<HangSkillPage>(*pages_[kSkillPage]);
    monsters_ = make<HangMonsterPicker>(pages_[kMonsterPage]->child<Sprite>("__monsterContainer"));
    form_ = make<HangSettingsForm>(HangSettingsForm::Pages{.monsters = *pages_[kMonsterPage],
                                                           .pickUp = *pages_[kPickUpPage],
                                                           .potions = *pages_[kPotionPage],
                                                           .other = *pages_[kOtherPage]},
                                   skills_->autoSkillBox());
    battleMode_ = place<BattleModeView>(*pages_[kPkPage], 20, 5);
    setBattleModeSelected();

    model_.addEventListener(HangManager::HANG_SET_UPDATE, this, [this] { setHangSetVO(model_.hangSetVo()); });
    dispatcher.addWeakEventListener(EventName::HPSET_DRAG_CHANGE, this, &HangView::onThresholdsDragged);
}

void HangView::buildPages() {
    placeSymbol(*this, "leftMenuBg", 5, 7, 53, 417);
    // Pages without a tab keep a null entry here, which `showPage()` has to skip.
    tabs_.resize(kPageCount);
    double tabY = kFirstTab.y;
    // The tabs stand in this order, not in that of the enum, at y = 7, 72 and 137. They are placed
    // before the page background so that it covers their right-hand part.
    for (const Page page : {kPkPage, kSkillPage, kPotionPage}) {
        addTab(page, tabY);
        tabY += kTabPitch;
    }
    placeSymbol(*this, "guaji_page_bg", 70, 15);
    for (int page = 0; page < kPageCount; ++page) {
        pages_.push_back(
            placeSymbol<Sprite>(*this, fmt::format("guaji_page_{}", page + 1), kPagePlace.x, kPagePlace.y));
    }
}

void HangView::addTab(int page, double y) {
    const auto tab =
        place<CustomButton>(*this, kFirstTab.x, y, kTabStyle, "", kFirstTab.width, kFirstTab.height);
    tab->setLabel("");
    tab->addEventListener(MouseEvent::MOUSE_DOWN, this, [this, page](const MouseEvent& press) {
        press.stopPropagation();
        showPage(page);
    });
    tabs_[static_cast<std::size_t>(page)] = tab;

    const auto title = placeSymbol<Sprite>(*this, fmt::format("guaji_page_title_{}", page + 1));
    // Centres the title on the visible part of the tab: a title 21 wide and 27 high lands at x =
    // 15 + (31 - 21) / 2 = 20 and, on the first tab, y = 7 + (57 - 27) / 2 = 22.
    title->move(kFirstTab.x + (kTabFaceWidth - title->width()) / 2,
                y + (kFirstTab.height - title->height()) / 2);
    // The title lies over the tab and would otherwise catch the presses meant for it.
    title->setTouchable(false);
    tab->setName(fmt::format("hangTab{}", page));
}

void HangView::buildButtons() {
    saveButton_ = addButton(*this, "保存设置", {.x = 60, .y = kButtonY}, {this, &HangView::saveSet});
    startButton_ =
        addButton(*this, kStartLabel, {.x = 160, .y = kButtonY}, {this, &HangView::onStartPressed});
    oneKeyButton_ = addButton(*this, "一键设置", {.x = 260, .y = kButtonY}, {this, &HangView::autoSet});
}

void HangView::showPage(int page) {
    for (std::size_t index = 0; index < pages_.size(); ++index) {
        const bool isShown = index == static_cast<std::size_t>(page);
        pages_[index]->setVisible(isShown);
        if (tabs_[index]) {
            tabs_[index]->setSelected("Button_OverSkin250", isShown);
        }
    }
    // The PK page has nothing for these two buttons to save or preset; the start button stays on
    // all pages.
    saveButton_->setVisible(page != kPkPage);
    oneKeyButton_->setVisible(page != kPkPage);
}

void HangView::setIsPop(bool shown) {
    if (!shown) {
        PopContainer::setIsPop(false);
        return;
    }
    PopManage::getInstance().removeAllLeftHangSkill();
    PopContainer::setIsPop(true);
    dispatchEvent(MSG_SCMD26001);
    SkillController::getInstance().makeRoomForAutoFight();
    showPage(kSkillPage);
}

void HangView::showRunning(bool isRunning) {
    startButton_->setLabel(isRunning ? "停止挂机" : kStartLabel);
}

// Presses within 1.5 s of the last accepted one are dropped. Ignored presses do not extend the
// wait: after one at 10000 ms, 11000 is ignored and 11500 is accepted. The label serves as the
// running state, so it must stay equal to `kStartLabel` whenever auto-fight is off.
void HangView::onStartPressed() {
    const std::int64_t now = Clock::getInstance().now();
    if (lastStartPress_ && now - *lastStartPress_ < kStartPauseMs) {
        return;
    }
    lastStartPress_ = now;
    setAutoFight(startButton_->label() == kStartLabel ? CCMD26003::kOn : CCMD26003::kOff);
    // Clearing the member first lets a later `addGJarrow()` build a new arrow.
    if (const Ref<MovieClip> arrow = std::exchange(guideArrow_, nullptr)) {
        arrow->gotoAndStop(1);
        arrow->removeFromParent();
    }
}

void HangView::setHangSetVO(const HangSetVO& settings) {
    // Also for a blank record, whose save would otherwise overwrite the stored arena skills.
    skills_->showNormalSkills();
    model_.initArenaSkillList(settings.arenaSkillList);
    if (isBlank(settings)) {
        // The save inside `autoSet()` may write to the very record that `settings` refers to, so
        // nothing is read from it afterwards.
        autoSet();
        return;
    }
    model_.initSkillList(settings.skillList);
    loadPotions(settings);
    form_->fill(settings);
    leavTime = settings.leavingTime;
    announceThresholds();
}

// Skills are taken from the model's slot lists, the rest from the form. The potion lists are
// rebuilt after the form has written its orders, and the event goes out once the record is
// complete.
void HangView::saveSet() {
    HangSetVO& settings = model_.hangSetVo();
    form_->writeInto(settings);
    settings.skillList = idsOf(model_.skillList());
    settings.arenaSkillList = idsOf(model_.arenaSkillList());
    loadPotions(settings);
    monsters_->saveMonsterList();
    dispatchEvent(MSG_SCMD26004);
    announceThresholds();
}

// An order that was not chosen leaves the model's list for that potion kind as it was.
void HangView::loadPotions(const HangSetVO& settings) {
    if (settings.hpStyle == HangSetVO::kWeakestFirst) {
        model_.initHpList(LowToheightHpList(roleLevel()));
    } else if (settings.hpStyle == HangSetVO::kStrongestFirst) {
        model_.initHpList(heightToLowHpList(roleLevel()));
    }
    if (settings.mpStyle == HangSetVO::kWeakestFirst) {
        model_.initMpList(LowToheightMpList(roleLevel()));
    } else if (settings.mpStyle == HangSetVO::kStrongestFirst) {
        model_.initMpList(heightToLowMpList(roleLevel()));
    }
}

void HangView::autoSet() {
    rescanAutoMonster();
    form_->setDefalutOther();
    setDefaultSkill();
    setDefaultGoods();
    saveSet();
}

// The first two skills go to the slots of the same index. One with level 0 is passed over without
// moving the next one up: if only the second is learned, slot 1 is set and slot 0 keeps its
// content.
void HangView::setDefaultSkill() {
    const std::vector<LearnedSkill>& skills = SkillManager::getInstance().currentList();
    for (int slot = 0; slot < kDefaultSkillCount && slot < std::ssize(skills); ++slot) {
        if (const LearnedSkill& skill = skills[static_cast<std::size_t>(slot)]; skill.level > 0) {
            model_.changeSkill(skill.id, slot);
        }
    }
}

// The save that follows in `autoSet()` replaces these lists again wherever the form has an order.
void HangView::setDefaultGoods() {
    model_.initHpList(heightToLowHpList(roleLevel()));
    model_.initMpList(heightToLowMpList(roleLevel()));
}

void HangView::announceThresholds() {
    dispatcher.dispatchEvent(EventName::HPSET_VALUE_CHANGE, form_->thresholds());
}

void HangView::onThresholdsDragged(const MedicineThresholds& thresholds) {
    // The form must take the new values first, since `saveSet()` reads them back from it.
    form_->setThresholds(thresholds);
    saveSet();
}

void HangView::tickAutoUseSkill() {
    skills_->autoSkillBox()->setSelected(true);
}

void HangView::rescanAutoMonster() {
    monsters_->setAutoMonster();
}

void HangView::autoFightMonsterById(int typeId) {
    monsters_->selectOnly(typeId);
}

void HangView::addGJarrow() {
    if (!guideArrow_) {
        guideArrow_ = placeSymbol<MovieClip>(*this, "guideArrow", kArrowPlace.x, kArrowPlace.y);
        guideArrow_->setTouchable(false);
    }
    // An arrow already on show is reused and starts its animation over.
    guideArrow_->gotoAndPlay(1);
}

void HangView::setBattleModeSelected() {
    battleMode_->setSelected(ownRole().pkmode);
}

} // namespace korivan
