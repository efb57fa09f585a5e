/*
 * Shows one bracket and one zone of heroes at a time and asks for others over the bus. A tap on
 * another tab or zone empties the list and dispatches SELECT_HERO_RANK_PREV. Content enters by two
 * ways: setInfo sets the tab, strip and selection, while the manager's UPDATE_PREV_LIST brings the
 * rows. While the leave button exists the tabs are locked, and closing the window also leaves the
 * battlefield. For the modal form, setMode(true) goes before openWindow, which lifts the window
 * above the blocker.
 */
#include "game/battlefield/view/SportHeroView.hpp"

#include "base/number.hpp"
#include "base/text.hpp"
#include "core/GameDispatcher.hpp"
#include "core/StringTool.hpp"
#include "display/Shape.hpp"
#include "game/battlefield/GymkhanaManager.hpp"
#include "game/battlefield/events.hpp"
#include "ui/LayerManager.hpp"
#include "ui/StageProxy.hpp"
#include "ui/controls/List.hpp"
#include "ui/navigation/CustomTabBar.hpp"
#include "ui/navigation/PagingListComponent.hpp"
#include "ui/place.hpp"
#include "ui/widgets/CustomButton.hpp"
#include "ui/widgets/CustomCellListRenderer.hpp"
#include "ui/widgets/CustomList.hpp"
#include "ui/widgets/CustomTextfield.hpp"
#include "ui/windows/PopManage.hpp"

#include <algorithm>

namespace korivan {
namespace {

constexpr double kWidth = 525;
constexpr double kHeight = 430;
constexpr double kRowHeight = 26;
constexpr int kRowsAPage = 10;
// The paged strip stops before this zone number, whatever areaNum says.
constexpr int kNoZoneButtonFrom = 100;
constexpr double kZoneWidth = 78;
constexpr double kZoneGap = 10;
constexpr std::uint32_t kSelected = 0xFFFF00;
constexpr std::uint32_t kUnselected = 0xFFFFFF;
constexpr double kArrowAlpha = 0.35;
constexpr int kTabsLeft = 6;

/// Place, name, realm, career, level, side, wins and score.
class SportHeroListCellRenderer : public ListRow<PrevVo> {
public:
    // The eight widths pair by position with the eight texts in show, so a column must be added or
    // moved in both.
    SportHeroListCellRenderer() { setColumns({40, 110, 60, 50, 40, 50, 50, 60}, 13); }

    void show(const PrevVo& hero) override {
        // The name is escaped so that markup characters in it appear as plain text.
        showColumns({number::toText(hero.rank), text::escapeMarkup(hero.name), hero.realm, hero.career,
                     number::toText(hero.level), hero.camp, number::toText(hero.winNum),
                     number::toText(hero.score)});
    }
};

void enable(DisplayObject& arrow, bool enabled) {
    arrow.setAlpha(enabled ? 1 : kArrowAlpha);
    // Dimming works on any display object, but only an interactive one can have its mouse input
    // switched.
    if (auto* const pressable = dynamic_cast<InteractiveObject*>(&arrow)) {
        pressable->setMouseEnabled(enabled);
    }
}

std::string winnerText(int camp) {
    // A camp outside 1 to 3, such as 0, gives an empty text, which leaves the winner label blank.
    const bool isCamp = camp >= 1 && camp <= 3;
    return isCamp ? "获胜方：" + GymkhanaManager::campName(camp) : "";
}

} // namespace

SportHeroView::SportHeroView() {
    setName("sportHeroWindow");
    setSize(kWidth, kHeight);
    setImageTitle("sport_title");
    tabs_ = place<CustomTabBar>(*this, 0, 14, 0.0, 2, kTabsLeft);
    tabs_->setTab({{"初级战场(35-49级)", 170}, {"中级战场(50-69级)", 170}, {"高级战场(70级以上)", 170}});
    tabs_->addEventListener(CustomTabBar::TAB_CHANGE, this, &SportHeroView::onTab);
    // The listener is already attached, but index 0 equals the initial selectedTab_, so onTab
    // returns without sending a request.
    tabs_->setIndex(0);

    prevArrow_ = placeSymbol(*this, "btn_pagePrev", 12, 56);
    prevArrow_->setName("zonesPrev");
    onTap(prevArrow_, {this, &SportHeroView::prevZones});
    nextArrow_ = placeSymbol(*this, "btn_pageNext", kWidth - 36, 56);
    nextArrow_->setName("zonesNext");
    onTap(nextArrow_, {this, &SportHeroView::nextZones});
    enable(*prevArrow_, false);
    enable(*nextArrow_, false);
    strip_ = place<Sprite>(*this, 42, 52);

    placeSymbol(*this, "prev_list_bar", 10, 96, kWidth - 20, 26);
    list_ = place<CustomList>(*this, 10, 122);
    list_->setName("heroList");
    list_->setSize(kWidth - 20, kRowHeight * kRowsAPage);
    list_->setRowHeight(kRowHeight);
    list_->setCellRenderer<SportHeroListCellRenderer>();
    pager_ = place<PagingListComponent>(*this, 0, 390, list_, kRowsAPage);
    pager_->centerOn(kWidth / 2);

    placeSymbol(*this, "win_pic", 20, 386);
    winner_ = addLabel(*this, "",
                       {.x = 56, .y = 392, .width = 140, .size = 16, .color = kSelected, .name = "winner"});

    // The fill has alpha 0, so the shape is invisible yet has an area of the stage's start size.
    // It stays off the display list until setMode(true).
    blocker_ = make<Shape>();
    blocker_->graphics()
        .beginFill(0x000000, 0)
        .drawRect(0, 0, StageProxy::startWidth(), StageProxy::startHeight());
    blocker_->setName("heroBlocker");

    // Rows are pulled from the manager when it announces them; setInfo doesn't touch the list.
    GymkhanaManager::getInstance().addEventListener(GymkhanaManager::UPDATE_PREV_LIST, this, [this] {
        pager_->setRows(GymkhanaManager::getInstance().prevList());
    });
    addEventListener(CLOSE_CONTAINER, this, &SportHeroView::onClose);
    // The third tab reaches under the frame's corner: the close button stays on top of it.
    setHasCloseBtn(true);
    setCenter();
}

// Defined here because the header only forward-declares the types that the Ref members hold.
SportHeroView::~SportHeroView() = default;

void SportHeroView::setInfo(int level, int area, int areaNum, int hasBtn) {
    selectedTab_ = level;
    // Setting the tab can raise TAB_CHANGE; the flag makes onTab ignore it, so showing a result
    // doesn't request it again.
    isSettingTab_ = true;
    tabs_->setIndex(level);
    isSettingTab_ = false;
    tabs_->setAble(level, hasBtn);
    // The strip comes first, so that selectArea finds the new buttons to mark. They are coloured
    // by the old selectedArea_ until then.
    buildStrip(area, areaNum, hasBtn);
    selectArea(area);
}

void SportHeroView::buildStrip(int area, int areaNum, int hasBtn) {
    // With a leave button the strip holds just the given zone, and both arrows are off.
    if (hasBtn != 0) {
        strip_->removeChildren();
        zoneButtons_.clear();
        addZoneButton(area);
        enable(*prevArrow_, false);
        enable(*nextArrow_, false);
        return;
    }
    // Without zones, or with a zone beyond the count, the present strip and its range stay as they
    // are.
    if (areaNum <= 0 || area > areaNum) {
        return;
    }
    // Rounds down to the first zone of the page. Area 7 of 12 gives start 5 and end 10, so zones 5
    // to 9 show and both arrows work.
    start_ = area - (area % kZonesAPage);
    end_ = std::min(areaNum, start_ + kZonesAPage);
    enable(*prevArrow_, start_ > 0);
    enable(*nextArrow_, end_ < areaNum);
    strip_->removeChildren();
    zoneButtons_.clear();
    for (int zone = start_; zone < end_ && zone < kNoZoneButtonFrom; ++zone) {
        addZoneButton(zone);
    }
}

void SportHeroView::addZoneButton(int area) {
    // The position follows from the number of buttons so far: the third stands at 2 * 88 = 176.
    // The vector must therefore be emptied together with the strip.
    const double x = static_cast<double>(zoneButtons_.size()) * (kZoneWidth + kZoneGap);
    const auto button = addButton(
        *strip_, StringTool::changeTxt("第{0}战区", chineseNumeralAt(area)),
        {.x = x, .width = kZoneWidth, .height = 36, .style = 24, .name = "zone" + number::toText(area)},
        {this, [this, area] { onZone(area); }});
    button->setToggle(true);
    button->index = area;
    button->setTextColor(area == selectedArea_ ? kSelected : kUnselected);
    button->setSelected(area == selectedArea_);
    zoneButtons_.push_back(button);
}

void SportHeroView::markZone(int area, bool selected) {
    const auto found =
        std::ranges::find(zoneButtons_, area, [](const Ref<CustomButton>& button) { return button->index; });
    // The selected zone may lie on another page of the strip; then there is no button to change,
    // and addZoneButton colours it when its page returns.
    if (found != zoneButtons_.end()) {
        (*found)->setSelected(selected);
        (*found)->setTextColor(selected ? kSelected : kUnselected);
    }
}

void SportHeroView::selectArea(int area) {
    if (area != selectedArea_) {
        markZone(selectedArea_, false);
        selectedArea_ = area;
    }
    markZone(area, true);
}

void SportHeroView::clearList() {
    winner_->setText("");
    start_ = 0;
    end_ = 0;
    list_->removeAll();
    pager_->setRows(std::vector<PrevVo>{});
    pager_->reset();
}

// Empties the strip as well as the list, but keeps the selected tab and zone and the leave button.
void SportHeroView::clear() {
    strip_->removeChildren();
    zoneButtons_.clear();
    clearList();
}

void SportHeroView::onTab(int index) {
    if (isSettingTab_ || index == selectedTab_ || isLeaveShown()) {
        // While the leave button is up, a tap on another tab is undone by setting the old index
        // again, with the flag raised against the nested event.
        if (index != selectedTab_) {
            isSettingTab_ = true;
            tabs_->setIndex(selectedTab_);
            isSettingTab_ = false;
        }
        return;
    }
    selectedTab_ = index;
    clearList();
    strip_->removeChildren();
    zoneButtons_.clear();
    bus().dispatchEvent(EventName::SELECT_HERO_RANK_PREV, {.level = index, .area = 0});
}

void SportHeroView::onZone(int area) {
    if (area == selectedArea_) {
        // The button is a toggle, so it is marked again to stay selected after a second tap; no
        // request goes out.
        markZone(area, true);
        return;
    }
    selectArea(area);
    clearList();
    bus().dispatchEvent(EventName::SELECT_HERO_RANK_PREV, {.level = selectedTab_, .area = area});
}

void SportHeroView::prevZones() {
    // Only the strip turns: the list and selectedArea_ stay. From start 5 this passes zone 0, the
    // first of the page before.
    buildStrip(start_ - kZonesAPage, GymkhanaManager::getInstance().areaNum, 0);
}

void SportHeroView::nextZones() {
    buildStrip(start_ + kZonesAPage, GymkhanaManager::getInstance().areaNum, 0);
}

void SportHeroView::showLeaveBtn(int hasBtn) {
    if (hasBtn != 0) {
        if (!leaveButton_) {
            // The button only hides the window; the leave event comes from onClose, so other ways
            // of closing send it too.
            leaveButton_ =
                addButton(*this, "离开战场",
                          {.x = kWidth - 110, .y = 384, .width = 90, .style = 24, .name = "leaveBattlefield"},
                          {this, [this] { setIsPop(false); }});
        }
    } else if (leaveButton_) {
        removeChild(leaveButton_);
        leaveButton_.reset();
    }
}

bool SportHeroView::isLeaveShown() const {
    return static_cast<bool>(leaveButton_);
}

void SportHeroView::setWinner(int camp) {
    winner_->setText(winnerText(camp));
}

void SportHeroView::setMode(bool isModal) {
    const Ref<Sprite> layer = LayerManager::windowLayer();
    if (isModal) {
        if (layer && !blocker_->parent()) {
            // The blocker is added on top of the layer, and so covers this window too if it is
            // already there, until openWindow is called.
            layer->addChild(blocker_);
        }
    } else if (blocker_->parent()) {
        blocker_->parent()->removeChild(blocker_);
    }
}

void SportHeroView::openWindow() {
    if (!isPop()) {
        setIsPop(true);
    }
    const Ref<Sprite> layer = LayerManager::windowLayer();
    // Adding the window again moves it to the top, above a blocker that setMode has just put
    // there.
    if (layer && layer->numChildren() > 0 && layer->getChildAt(layer->numChildren() - 1) == blocker_) {
        layer->addChild(Ref<DisplayObject>(this));
    }
}

void SportHeroView::setIsPop(bool shown) {
    // Other windows are closed only when this one goes from hidden to shown; a repeated call with
    // true leaves them alone.
    if (shown && !isPop()) {
        PopManage::getInstance().removeAllContainer();
    }
    PopContainer::setIsPop(shown);
    setCenter();
}

void SportHeroView::onClose() {
    // Read before the clean-up, while the event is sent after it, so listeners find the window
    // already cleared and the blocker gone.
    const bool wasLeaving = isLeaveShown();
    clear();
    setMode(false);
    if (wasLeaving) {
        bus().dispatchEvent(EventName::SPORT_LEAVE_AREA);
    }
}

} // namespace korivan
