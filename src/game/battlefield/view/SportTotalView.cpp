/*
 * Shows a ranking window with an all-time and a weekly tab, holding one page of rows at a time.
 * Opening the window or changing the tab asks for page 1 over the bus, and the pager sends the
 * same event for other pages. Rows come back through the manager's UPDATE_TOTAL_LIST, while the
 * page numbers and the champion are handed in through setPage() and setWinner(). The selected tab
 * is kept both here and in the pager, and the two must change together, or a page turn would ask
 * for the wrong ranking.
 */
#include "game/battlefield/view/SportTotalView.hpp"

#include "base/number.hpp"
#include "base/text.hpp"
#include "core/GameDispatcher.hpp"
#include "game/battlefield/GymkhanaManager.hpp"
#include "game/battlefield/events.hpp"
#include "ui/controls/List.hpp"
#include "ui/navigation/CustomTabBar.hpp"
#include "ui/place.hpp"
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
// Index of the second tab given to setTab(), so it has to follow the order of the tabs there.
constexpr int kWeekly = 1;

/// Rank, name, realm, career, level and wins.
class SportTotalListCellRenderer : public ListRow<TotalVo> {
public:
    SportTotalListCellRenderer() { setColumns({60, 130, 80, 70, 60, 80}, 13); }

    void show(const TotalVo& row) override {
        // The name is escaped so that markup characters in it show as text and do not format the
        // cell.
        showColumns({number::toText(row.rank), text::escapeMarkup(row.name), row.realm, row.career,
                     number::toText(row.level), number::toText(row.winNum)});
    }
};

} // namespace

SportPageList::SportPageList(const Ref<CustomList>& list, int pageSize) : list_(list), pageSize_(pageSize) {}

void SportPageList::setData(const std::vector<TotalVo>& rows) {
    list_->setRows(rows);
}

// Drops a turn that leads nowhere: on page 1 prevPage() asks for 0, and on page 5 of 5 nextPage()
// asks for 6. current_ is not changed here.
void SportPageList::ask(int page) {
    if (page < 1 || page > max_ || page == current_) {
        return;
    }
    // The wanted page travels in currentPage, while page stays 1 as in SportTotalView::ask().
    bus().dispatchEvent(EventName::SELECT_HERO_RANK_TOTAL,
                        {.selectedIndex = selectedTab, .page = 1, .currentPage = page});
}

void SportPageList::firstPage() {
    ask(1);
}

void SportPageList::prevPage() {
    ask(current_ - 1);
}

void SportPageList::nextPage() {
    ask(current_ + 1);
}

void SportPageList::lastPage() {
    ask(max_);
}

SportTotalView::SportTotalView() {
    setName("sportTotalWindow");
    setSize(kWidth, kHeight);
    setImageTitle("sport_title");
    tabs_ = place<CustomTabBar>(*this, 0, 14);
    tabs_->setTab({{"总战绩排行", 130}, {"周战绩排行", 130}});
    tabs_->addEventListener(CustomTabBar::TAB_CHANGE, this, &SportTotalView::onTab);
    placeSymbol(*this, "commonBg4", 10, 56, kWidth - 20, 310);
    placeSymbol(*this, "total_list_bar", 10, 58, kWidth - 20, 26);
    list_ = place<CustomList>(*this, 10, 86);
    list_->setName("totalList");
    list_->setSize(kWidth - 20, kRowHeight * kRowsAPage);
    list_->setRowHeight(kRowHeight);
    list_->setCellRenderer<SportTotalListCellRenderer>();
    pager_ = place<SportPageList>(*this, 0, 376, list_, kRowsAPage);
    pager_->centerOn(kWidth / 2);
    pager_->setName("totalPages");

    // Built but not yet added: setWinner() attaches it on the weekly tab, and clearList() takes it
    // off again.
    winnerGroup_ = make<Sprite>();
    winnerGroup_->move(300, 18);
    placeSymbol(*winnerGroup_, "commonTxtBg1", 0, 0, 210, 28);
    placeSymbol(*winnerGroup_, "win_pic", 4, -4);
    winner_ = addLabel(*winnerGroup_, "",
                       {.x = 40, .y = 3, .width = 166, .size = 16, .color = 0xFFFF00, .name = "champion"});

    GymkhanaManager::getInstance().addEventListener(GymkhanaManager::UPDATE_TOTAL_LIST, this, [this] {
        pager_->setData(GymkhanaManager::getInstance().totalList());
    });
    addEventListener(OPEN_CONTAINER, this, &SportTotalView::onOpen);
    addEventListener(CLOSE_CONTAINER, this, &SportTotalView::clearList);
    setCenter();
}

SportTotalView::~SportTotalView() = default;

void SportTotalView::setPage(int current, int total) {
    // The pager takes the total first, the reverse of this method's own order.
    pager_->update(total, current);
}

void SportTotalView::setWinner(const std::string& name) {
    if (selectedTab_ == kWeekly) {
        winner_->setText("上周战神：" + name);
        if (!winnerGroup_->parent()) {
            addChild(winnerGroup_);
        }
    } else if (winnerGroup_->parent()) {
        removeChild(winnerGroup_);
    }
}

void SportTotalView::openWindow() {
    if (!isPop()) {
        setIsPop(true);
    }
}

void SportTotalView::setIsPop(bool shown) {
    // Only the change from hidden to shown clears the other containers, and it does so before this
    // window is popped.
    if (shown && !isPop()) {
        PopManage::getInstance().removeAllContainer();
    }
    PopContainer::setIsPop(shown);
    setCenter();
}

void SportTotalView::ask() {
    bus().dispatchEvent(EventName::SELECT_HERO_RANK_TOTAL,
                        {.selectedIndex = selectedTab_, .page = 1, .currentPage = 1});
}

void SportTotalView::onOpen() {
    // The flag mutes onTab() should setIndex() raise TAB_CHANGE, so that opening makes just the
    // one request below. selectedTab_ outlives a closing, so the window reopens on the tab last
    // used.
    isSettingTab_ = true;
    tabs_->setIndex(selectedTab_);
    isSettingTab_ = false;
    pager_->selectedTab = selectedTab_;
    ask();
}

void SportTotalView::onTab(int index) {
    if (isSettingTab_ || index == selectedTab_) {
        return;
    }
    // Cleared before asking, so that the old tab's rows and champion do not stand under the new
    // tab until the answer comes.
    clearList();
    selectedTab_ = index;
    pager_->selectedTab = index;
    ask();
}

void SportTotalView::clearList() {
    list_->removeAll();
    pager_->reset();
    winner_->setText("");
    if (winnerGroup_->parent()) {
        removeChild(winnerGroup_);
    }
}

} // namespace korivan
