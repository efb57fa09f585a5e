/*
 * Drives the window of the running events, where a server-opening page and a festival page take
 * turns in one container. A list given to setViewState fills the pages, rebuilds the tabs and sets
 * two counters of seconds; a timer runs both down and, when neither has time left, closes the
 * window and announces that the event icon can go. Festival panels are made at first need and
 * kept. The tabsHandled_ flag decides whether a tab change may swap the pages.
 */
#include "game/festivals/view/ActivityView.hpp"

#include "core/GameDispatcher.hpp"
#include "core/TimerManager.hpp"
#include "game/festivals/HuoDongConfigManager.hpp"
#include "game/festivals/events.hpp"
#include "game/festivals/records.hpp"
#include "game/festivals/view/AnniversaryPanel.hpp"
#include "game/festivals/view/AprilPanel.hpp"
#include "game/festivals/view/BigSpringFestivalPanel.hpp"
#include "game/festivals/view/HuoDongPanel.hpp"
#include "game/festivals/view/KaifuPanel.hpp"
#include "game/festivals/view/LabourDayPanel.hpp"
#include "game/festivals/view/MarchPanel.hpp"
#include "game/festivals/view/SmallSpringFestivalPanel.hpp"
#include "game/festivals/view/ValentinePanel.hpp"
#include "game/festivals/view/WhiteValentinePanel.hpp"
#include "game/festivals/view/YuanXiaoPanel.hpp"
#include "game/session/MainController.hpp"
#include "platform/Clock.hpp"
#include "ui/navigation/CustomTabBar.hpp"
#include "ui/place.hpp"

#include <fmt/format.h>

#include <algorithm>
#include <cstdint>

namespace korivan {
namespace {

/// A running event's period, in the words of the data file's times:
/// "2024年5月14日10时至2024年5月21日10时00分".
std::string periodText(long long beginSeconds, long long endSeconds) {
    const Clock& clock = Clock::getInstance();
    const LocalTime begin = clock.toLocal(beginSeconds * 1000);
    const LocalTime end = clock.toLocal(endSeconds * 1000);
    // The begin time stops at the hour, while the end time also has its minutes, padded to two
    // digits: minute 5 reads 05分.
    return fmt::format("{}年{}月{}日{}时至{}年{}月{}日{}时{:02}分", begin.year, begin.month, begin.day,
                       begin.hour, end.year, end.month, end.day, end.hour, end.minute);
}

/// The data file holds the items of the one festival that runs: its pages name the period that the server
/// gives the event, which a file cannot know. The panel's own rules for some platforms still come after.
void datePagesBy(const SCMD30087Node& entry) {
    // Every item gets the same period. The callers do this only before the festival's panel
    // exists, so a later list with other times leaves the items as they are.
    const std::string period = periodText(entry.c_beginTime, entry.d_endTime);
    for (HuoDongItemVO& item : HuoDongConfigManager::getInstance().huodongDataList()) {
        item.setTimeStr(period);
    }
}

constexpr int kDay = 86'400;
constexpr int kKaiFuDays = 7;
constexpr double kTabWidth = 70;
constexpr double kTabLabelMargin = 11;
constexpr double kTabBgWidth = 660;
constexpr double kTabBgHeight = 407;
constexpr char kKaiFuCaption[] = "开服活动";

constexpr char kMarchBg[] = "assets/mapAssets/mid_autumn/whiteValentineBG.png";
constexpr char kAprilBg[] = "assets/mapAssets/mid_autumn/aprilBG.png";
constexpr char kLabourDayBg[] = "assets/mapAssets/mid_autumn/labourdayBG.png";
constexpr char kValentineBg[] = "assets/mapAssets/mid_autumn/valentineBG.png";
constexpr char kWhiteValentineBg[] = "assets/mapAssets/mid_autumn/whiteValentineBG.png";

// Makes the panel on the first call and returns the member itself. The arguments count only on
// that call; later ones are ignored.
template <class T, class... Args>
const Ref<T>& madePanel(Ref<T>& panel, Args&&... args) {
    if (!panel) {
        panel = make<T>(static_cast<Args&&>(args)...);
    }
    return panel;
}

} // namespace

ActivityView::ActivityView() {
    setName("activityView");
    setSize(660, 420);
    setImageTitle("task_dialy_title");
    // The container goes in before the tab bar, and the two pages stay outside the window until
    // showPage puts one of them into the container.
    pageContainer_ = place<Sprite>(*this, 0, 0);
    pageContainer_->setName("pageContainer");
    kaifuPage_ = make<Sprite>();
    kaifuPage_->setName("kaifuPage");
    kaifuPage_->addChild(kaifuPanel());
    festivalPage_ = make<Sprite>();
    festivalPage_->setName("festivalPage");
    tabBar_ = place<CustomTabBar>(*this, 0, 0);
    tabBar_->setName("tabs");
    // Four characters in a 70-wide tab: with this margin they stay well inside the tab's frame.
    tabBar_->setLabelMargin(kTabLabelMargin);
    tabBar_->setTab({{kKaiFuCaption, kTabWidth}, {"周年活动", kTabWidth}});
    tabBar_->setTabBgWidth(kTabBgWidth);
    tabBar_->setTabBgHeight(kTabBgHeight);
    tabBar_->addEventListener(CustomTabBar::TAB_CHANGE, this, &ActivityView::onTabChange);
    tabBar_->setIndex(0);
    // Shown directly, so that the first page is there whether or not the bar reports a change for
    // index 0. The festival page has no panel until a list names a festival.
    showPage(kaifuPage_);
}

ActivityView::~ActivityView() = default;

// An empty list leaves pages and tabs as they were, but still goes on to setCountdown, which
// starts the timer.
void ActivityView::setViewState(const std::vector<SCMD30087Node>& list) {
    if (list.size() == 1) {
        showOnePage(list.front());
    } else if (!list.empty()) {
        showTwoPages(list);
    }
    setCountdown(list);
}

void ActivityView::showOnePage(const SCMD30087Node& entry) {
    // Takes only the pages out of the container; the panels stay on their pages and come back with
    // them.
    pageContainer_->removeChildren();
    if (entry.a_type == SCMD30087Node::kKaiFu) {
        caption_ = kKaiFuCaption;
        showPage(kaifuPage_);
        kaifuPanel()->setTime(calculateDay(entry.c_beginTime, entry.d_endTime), entry.c_beginTime);
    } else {
        switch (entry.a_type) {
        case SCMD30087Node::kMarch:
            caption_ = "三月活动";
            // Tests the member, because marchPanel() would make the panel, and the items have to
            // be dated before that. The other festivals follow the same order.
            if (!marchPanel_) {
                datePagesBy(entry);
            }
            putOnFestivalPage(marchPanel());
            break;
        case SCMD30087Node::kApril:
            caption_ = "四月活动";
            if (!aprilPanel_) {
                datePagesBy(entry);
            }
            putOnFestivalPage(aprilPanel());
            break;
        case SCMD30087Node::kLabourDay:
            caption_ = "五一活动";
            if (!labourDayPanel_) {
                datePagesBy(entry);
            }
            putOnFestivalPage(labourDayPanel());
            break;
        // An unknown type adds no panel and leaves the former caption, yet the festival page is
        // still shown.
        default: break;
        }
        showPage(festivalPage_);
    }
    // A single tab has index 0 even when it stands for a festival, while onTabChange takes index 0
    // for the server-opening page. Handling tab changes here would replace the festival page with
    // the wrong one.
    tabsHandled_ = false;
    tabBar_->setTab({{caption_, kTabWidth}});
}

// Takes the entries in any order: the server-opening entry gives the times, and a festival entry
// gives the second tab its caption and panel. If several festivals are listed, the last one names
// the tab.
void ActivityView::showTwoPages(const std::vector<SCMD30087Node>& list) {
    long long begin = 0;
    long long end = 0;
    for (const SCMD30087Node& entry : list) {
        switch (entry.a_type) {
        case SCMD30087Node::kKaiFu:
            begin = entry.c_beginTime;
            end = entry.d_endTime;
            break;
        case SCMD30087Node::kMarch:
            caption_ = "三月活动";
            if (!marchPanel_) {
                datePagesBy(entry);
            }
            putOnFestivalPage(marchPanel());
            break;
        case SCMD30087Node::kApril:
            caption_ = "四月活动";
            if (!aprilPanel_) {
                datePagesBy(entry);
            }
            putOnFestivalPage(aprilPanel());
            break;
        case SCMD30087Node::kLabourDay:
            caption_ = "劳动活动";
            if (!labourDayPanel_) {
                datePagesBy(entry);
            }
            putOnFestivalPage(labourDayPanel());
            break;
        default: break;
        }
    }
    // Without a server-opening entry both times are still 0, which gives 0 days. The cast loses
    // nothing, as begin comes from a 32-bit field.
    kaifuPanel()->setTime(calculateDay(begin, end), static_cast<int>(begin));
    pageContainer_->removeChildren();
    showPage(kaifuPage_);
    // Changes reported while the tabs are being replaced must not swap pages. Handling is on again
    // before index 0 is chosen, so the tabs work from then on.
    tabsHandled_ = false;
    tabBar_->setTab({{kKaiFuCaption, kTabWidth}, {caption_, kTabWidth}});
    tabsHandled_ = true;
    tabBar_->setIndex(0);
}

void ActivityView::putOnFestivalPage(const Ref<DisplayObject>& panel) {
    festivalPage_->addChild(panel);
}

// Sets one counter for the server-opening event and one for the festivals, where the last festival
// in the list decides. A kind that the list lacks keeps its former counter.
void ActivityView::setCountdown(const std::vector<SCMD30087Node>& list) {
    for (const SCMD30087Node& entry : list) {
        // Wide sums: the server's times are any 32-bit values.
        if (entry.a_type == SCMD30087Node::kKaiFu) {
            // Counts from d_endTime to seven days after c_beginTime. If d_endTime is two days
            // after the beginning, 604,800 - 172,800 leaves 432,000 seconds.
            kaifuSeconds_ = static_cast<int>(std::clamp<long long>(static_cast<long long>(entry.c_beginTime) +
                                                                       kKaiFuDays * kDay - entry.d_endTime,
                                                                   INT32_MIN, INT32_MAX));
        } else {
            // A festival's time is measured from the login time that MainController holds: an end
            // 600 seconds after it gives a counter of 600.
            const long long now = MainController::getInstance().loginTime();
            festivalSeconds_ =
                static_cast<int>(std::clamp<long long>(entry.d_endTime - now, INT32_MIN, INT32_MAX));
        }
    }
    TimerManager::getInstance().add(1000, {this, &ActivityView::tick});
}

void ActivityView::tick() {
    // Both counters must have run out. With 0 and 2 seconds, two ticks lead to -2 and 0, and the
    // third one closes the window and ends the timer.
    if (kaifuSeconds_ <= 0 && festivalSeconds_ <= 0) {
        if (isPop()) {
            setIsPop(false);
        }
        TimerManager::getInstance().remove({this, &ActivityView::tick});
        bus().dispatchEvent(EventName::DISAPPEAR_ACTIVITY_ICON);
        return;
    }
    // The counter that runs out first goes on below zero while the other still has time, so it
    // stops at the lowest value instead of overflowing.
    if (kaifuSeconds_ > INT32_MIN) {
        --kaifuSeconds_;
    }
    if (festivalSeconds_ > INT32_MIN) {
        --festivalSeconds_;
    }
}

void ActivityView::onTabChange(int index) {
    if (!tabsHandled_) {
        return;
    }
    pageContainer_->removeChildren();
    if (index == 0) {
        showPage(kaifuPage_);
    } else if (index == 1) {
        // The page has to be in the container first, since shownFestivalPanels() returns nothing
        // for a page that is not shown.
        showPage(festivalPage_);
        for (const Ref<BaseHuoDongPanel>& panel : shownFestivalPanels()) {
            panel->setDefaultIndex();
        }
    }
}

void ActivityView::showPage(const Ref<Sprite>& page) {
    pageContainer_->addChild(page);
}

// Gives the event panels of the festival page, or none while that page is out of the container.
// Other children are skipped because the cast gives null for them.
std::vector<Ref<BaseHuoDongPanel>> ActivityView::shownFestivalPanels() const {
    std::vector<Ref<BaseHuoDongPanel>> panels;
    if (festivalPage_->parent() != pageContainer_.get()) {
        return panels;
    }
    for (int i = 0; i < festivalPage_->numChildren(); ++i) {
        if (Ref<BaseHuoDongPanel> panel = festivalPage_->getChildAt(i).as<BaseHuoDongPanel>()) {
            panels.push_back(std::move(panel));
        }
    }
    return panels;
}

void ActivityView::setIsPop(bool shown) {
    // Without a real change the call only goes to the base class: no centring, and no panel is
    // reset or cleared.
    if (shown == isPop()) {
        PopContainer::setIsPop(shown);
        return;
    }
    if (shown) {
        PopContainer::setIsPop(true);
        setCenter();
        // The Labour Day panel opens on its first page at every opening; so do the March and April panels,
        // whose pagers have no pages until then.
        for (const Ref<BaseHuoDongPanel>& panel : shownFestivalPanels()) {
            panel->setDefaultIndex();
        }
        // Comes after the panels are reset: with two tabs this can bring back the server-opening
        // page, and the festival panels would then no longer count as shown.
        tabBar_->setIndex(0);
        return;
    }
    // Clears the panels while the window is still open, and only those on a festival page that is
    // in the container.
    for (const Ref<BaseHuoDongPanel>& panel : shownFestivalPanels()) {
        panel->clear();
    }
    PopContainer::setIsPop(false);
}

void ActivityView::setKaiFuTime(int day, int begin) {
    kaifuPanel()->setTime(day, begin);
}

void ActivityView::setKaiFuVIPState(int state, int chargeNum) {
    kaifuPanel()->setVIPState(state, chargeNum);
}

void ActivityView::setKaiFuGetEquipState(int state, int chargeNum) {
    kaifuPanel()->setGetEquipState(state, chargeNum);
}

void ActivityView::setEquipInfo(const SCMD15000& detail) {
    kaifuPanel()->setEquipInfo(detail);
}

// Rounds a started day up: a span of 90,000 seconds gives 1 + 1 = 2 days, and exactly 172,800 also
// gives 2. Equal times give 0.
int ActivityView::calculateDay(long long begin, long long end) {
    const long long span = end - begin;
    const long long days = span / kDay + (span % kDay == 0 ? 0 : 1);
    return static_cast<int>(std::clamp<long long>(days, INT32_MIN, INT32_MAX));
}

// The constructor already calls this, so the setters above can fill the panel before the window is
// first opened.
const Ref<KaifuPanel>& ActivityView::kaifuPanel() {
    return madePanel(kaifuPanel_);
}

const Ref<MarchPanel>& ActivityView::marchPanel() {
    return madePanel(marchPanel_, std::string(kMarchBg));
}

const Ref<AprilPanel>& ActivityView::aprilPanel() {
    return madePanel(aprilPanel_, std::string(kAprilBg));
}

const Ref<LabourDayPanel>& ActivityView::labourDayPanel() {
    return madePanel(labourDayPanel_, std::string(kLabourDayBg));
}

const Ref<ValentinePanel>& ActivityView::valentinePanel() {
    return madePanel(valentinePanel_, std::string(kValentineBg));
}

const Ref<WhiteValentinePanel>& ActivityView::whiteValentinePanel() {
    return madePanel(whiteValentinePanel_, std::string(kWhiteValentineBg));
}

const Ref<AnniversaryPanel>& ActivityView::anniversaryPanel() {
    return madePanel(anniversaryPanel_);
}

const Ref<BigSpringFestivalPanel>& ActivityView::bigSpringPanel() {
    return madePanel(bigSpringPanel_);
}

const Ref<SmallSpringFestivalPanel>& ActivityView::smallSpringPanel() {
    return madePanel(smallSpringPanel_);
}

const Ref<YuanXiaoPanel>& ActivityView::yuanxiaoPanel() {
    return madePanel(yuanxiaoPanel_);
}

const Ref<HuoDongPanel>& ActivityView::huodongPanel() {
    return madePanel(huodongPanel_);
}

void ActivityView::dispose() {
    // Uses existing() so that disposing of the window does not create a timer manager. The tick is
    // removed before the base class disposes, or the timer could still call into a disposed
    // window.
    if (TimerManager* timers = TimerManager::existing()) {
        timers->remove({this, &ActivityView::tick});
    }
    PopContainer::dispose();
}

} // namespace korivan
