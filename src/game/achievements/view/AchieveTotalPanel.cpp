/*
 * Switches between two pages built once in the constructor: a summary page and a list page, of
 * which one is attached at a time. A click on a button, or a search for an achievement, goes
 * through choose, which marks the button, swaps the pages and fills the paged list from the model.
 * The summary and the recent list are filled separately, when the model announces new data. The
 * category lists are read from the model at the moment a category is opened.
 */
#include "game/achievements/view/AchieveTotalPanel.hpp"

#include "base/number.hpp"
#include "game/achievements/AchievementModel.hpp"
#include "game/achievements/view/AchievePieces.hpp"
#include "ui/navigation/PagingListComponent.hpp"
#include "ui/place.hpp"
#include "ui/widgets/CustomList.hpp"
#include "ui/widgets/CustomTextfield.hpp"
#include "ui/windows/Loading.hpp"

#include <string>

namespace korivan {
namespace {

constexpr double kButtonGap = 8;
constexpr double kPageLeft = 165;
constexpr double kPageWidth = 610;
constexpr double kTopHeight = 185;
constexpr double kRecentTop = 192;
constexpr double kRecentHeight = 190;
constexpr double kItemTop = 42;
constexpr double kItemGap = 5;
constexpr double kBarWidth = 230;
constexpr double kRecentRow = 26;
constexpr double kDetailRow = 31;
constexpr std::uint32_t kSummaryColour = 0xFFBA00;
/// The labels of the six categories; the fourth and fifth are named alike.
constexpr const char* kCategoryLabels[] = {"任务", "神装", "试炼", "Korivan", "Korivan", "互动"};
// Keeps the points apart from the caption after them, which the total bar follows on the same
// line.
constexpr char kBlanks[] = "               ";

std::string summaryText(int points) {
    return "当前成就点：" + number::toText(points) + kBlanks + "已获得成就：";
}

} // namespace

// The buttons and both pages must exist before resetPanel, which marks the buttons and attaches
// the summary page. The model's events are listened to last, when everything their handlers write
// to is in place.
AchieveTotalPanel::AchieveTotalPanel() {
    setName("achieveTotalPanel");
    double y = 0;
    for (int number = 0; number < kButtonCount; ++number) {
        // The number is both the button's art and the argument its click passes to choose, so 0
        // opens the summary and a higher one the category of that number.
        const auto button = place<AchieveButton>(*this, 0, y, number);
        button->addEventListener(MouseEvent::CLICK, this, [this, number] { choose(number); });
        buttons_.push_back(button);
        y += button->height() + kButtonGap;
    }
    placeSummaryPage();
    placeListPage();
    resetPanel();

    AchievementModel& model = AchievementModel::getInstance();
    model.addEventListener(AchievementModel::ACHIEVE_UPDATE_LIST, this, &AchieveTotalPanel::onProgress);
    model.addEventListener(AchievementModel::ACHIEVE_UPDATE_RECENT_LIST, this, &AchieveTotalPanel::onRecent);
}

AchieveTotalPanel::~AchieveTotalPanel() = default;

void AchieveTotalPanel::placeSummaryPage() {
    summaryPage_ = place<Sprite>(*this, kPageLeft, 0);
    summaryPage_->setName("summaryPage");
    placeSymbol(*summaryPage_, "commonBg4", 0, 0, kPageWidth, kTopHeight);
    summaryText_ = addLabel(*summaryPage_, summaryText(0),
                            {.x = 12, .y = 10, .color = kSummaryColour, .name = "summaryText"});
    totalBar_ = place<AchieveBar>(*summaryPage_, kPageWidth - kBarWidth - 14, 12, kBarWidth, 0, 0);
    totalBar_->setName("totalBar");
    for (int index = 0; index < AchievementModel::kCategoryCount; ++index) {
        // Two columns filled row by row: index 3 is in column 1 of row 1, so it lies at x 10 + 300
        // = 310 and y 42 + 45 = 87.
        const double x = 10 + (index % 2) * (AchieveTotalItem::kWidth + 10);
        const double y = kItemTop + (index / 2) * (AchieveTotalItem::kHeight + kItemGap);
        const auto item = place<AchieveTotalItem>(*summaryPage_, x, y, kCategoryLabels[index]);
        item->setName("category" + std::to_string(index + 1));
        items_.push_back(item);
    }

    placeSymbol(*summaryPage_, "commonBg4", 0, kRecentTop, kPageWidth, kRecentHeight);
    placeSymbol(*summaryPage_, "RecentCompleteAchievement", 10, kRecentTop + 8);
    recentList_ = place<CustomList>(*summaryPage_, 8, kRecentTop + 50);
    recentList_->setName("recentList");
    recentList_->setSize(595, 125);
    recentList_->setRowHeight(kRecentRow);
    recentList_->setCellRenderer<AchieveRecentlyCellRenderer>();
}

void AchieveTotalPanel::placeListPage() {
    // Made without a parent, unlike the summary page; it comes on screen when choose adds it.
    listPage_ = make<Sprite>();
    listPage_->setName("listPage");
    listPage_->move(kPageLeft, 0);
    placeSymbol(*listPage_, "commonBg4", 0, 0, 520, 350);
    placeSymbol(*listPage_, "AchievementListTitle", 10, 8);
    detailList_ = place<CustomList>(*listPage_, 12, 36);
    detailList_->setName("detailList");
    detailList_->setSize(495, 310);
    detailList_->setRowHeight(kDetailRow);
    detailList_->setCellRenderer<AchieveDetailCellRenderer>();
    pager_ = place<PagingListComponent>(*listPage_, 360, 6, detailList_, kPageSize);
    pager_->setName("detailPager");
}

void AchieveTotalPanel::choose(int button) {
    // A number outside 0 to 6 leaves no button marked and is kept as -1; the summary page is then
    // shown, as for 0.
    chosen_ = button >= 0 && button < kButtonCount ? button : -1;
    for (int index = 0; index < kButtonCount; ++index) {
        buttons_[index]->setSelected(index == chosen_);
    }
    const bool isList = button >= 1 && button <= AchievementModel::kCategoryCount;
    if (isList) {
        removeChild(summaryPage_);
        addChild(listPage_);
        showCategory(button);
    } else {
        removeChild(listPage_);
        addChild(summaryPage_);
    }
}

void AchieveTotalPanel::showCategory(int category) {
    // The choice and rows of the category shown before are dropped first, so that no selected row
    // carries over to the new list.
    detailList_->clearSelection();
    detailList_->removeAll();
    pager_->setRows(AchievementModel::getInstance().categoryList(category));
}

// Leaves the same state as choose(0). The rows of the list page stay as they are, since the next
// category opened replaces them.
void AchieveTotalPanel::resetPanel() {
    chosen_ = 0;
    for (int index = 0; index < kButtonCount; ++index) {
        buttons_[index]->setSelected(index == 0);
    }
    removeChild(listPage_);
    addChild(summaryPage_);
}

// Choosing the category comes first because it fills the pager, which must hold the rows before it
// can jump. For an id outside the categories the work ends there; for one that its category's list
// does not hold, the category stays open with no row selected.
void AchieveTotalPanel::findSpecialAchieve(int id) {
    const int category = AchievementModel::categoryOf(id);
    choose(category);
    if (category < 1 || category > AchievementModel::kCategoryCount) {
        return;
    }
    const std::vector<AchieveListVo>& list = AchievementModel::getInstance().categoryList(category);
    for (std::size_t position = 0; position < list.size(); ++position) {
        if (list[position].id == id) {
            // Pages count from 1 and rows within a page from 0: position 23 is on page 23 / 10 + 1
            // = 3, at row 3.
            pager_->jump(static_cast<int>(position) / kPageSize + 1);
            detailList_->setSelectedIndex(static_cast<int>(position) % kPageSize);
            return;
        }
    }
}

// Summaries are matched to the items by position, and the shorter of the two lists ends the loop,
// so the overall figures add up exactly the categories that were updated. An item without a
// summary keeps its former figures.
void AchieveTotalPanel::onProgress() {
    const std::vector<AchieveSummary>& summaries = AchievementModel::getInstance().sixAchieve;
    AchieveSummary all;
    for (std::size_t index = 0; index < summaries.size() && index < items_.size(); ++index) {
        const AchieveSummary& one = summaries[index];
        items_[index]->update(one.point, one.current, one.total);
        all.point += one.point;
        all.current += one.current;
        all.total += one.total;
    }
    summaryText_->setText(summaryText(all.point));
    // The text grows with the digits of the points, so the bar is moved to 4 past its new end.
    // Until the first update it stands at the constructor's place, 610 - 230 - 14 = 366.
    totalBar_->setX(summaryText_->x() + summaryText_->width() + 4);
    totalBar_->update(all.current, all.total);
    Loading::removeOpen();
}

void AchieveTotalPanel::onRecent() {
    recentList_->setRows(AchievementModel::getInstance().recenetList);
}

} // namespace korivan
