/*
 * Lists titles as scrolling rows whose buttons send requests rather than change the list
 * themselves. `readTitles` copies the model's three lists into `titles_` when the model announces
 * an update, and `getTitle` and `useTitle` alter single entries of that copy once an outcome is
 * reported. Rows are not edited in place: a change to `titles_` is followed by a rebuild through
 * `showTitles`, or through `showNewList` when the set of titles may differ.
 */
#include "game/role/view/TitleView.hpp"

#include "core/GameDispatcher.hpp"
#include "game/achievements/events.hpp"
#include "game/role/ownRole.hpp"
#include "ui/controls/ScrollBar.hpp"
#include "ui/place.hpp"
#include "ui/scrolling/CustomVScrollPane.hpp"
#include "ui/scrolling/ScrollPaneContent.hpp"
#include "ui/widgets/CustomButton.hpp"
#include "ui/widgets/CustomTextfield.hpp"

#include <algorithm>

namespace korivan {
namespace {

constexpr Rect kList{38, 52, 306, 352};
constexpr unsigned kScrollSkin = 3;
constexpr double kRowGap = 3;
constexpr double kLastButtonX = 226;
constexpr double kButtonPitch = 58;

// The states of `AchieveTitleVo::complete`.
constexpr int kUnearned = 0;
constexpr int kEarned = 1;
constexpr int kClaimed = 2;

} // namespace

TitleView::TitleView() {
    placeSymbol(*this, "figure_titlesBg");
    emptyNote_ = addLabel(*this, "还没有称号",
                          {.x = kList.x,
                           .y = kList.y + kList.height / 2,
                           .width = kList.width,
                           .color = 0xB0B8A8,
                           .align = TextAlign::Center});
    pane_ = place<CustomVScrollPane>(*this, kList.x, kList.y, kList.width, kList.height, kScrollSkin);
    pane_->setContent(make<ScrollPaneContent>());
    pane_->addedStageWheelEventListener();
    AchievementModel::getInstance().addEventListener(AchievementModel::ACHIEVE_UPDATE_TITLE_LIST, this,
                                                     &TitleView::readTitles);
    // Until the event above arrives the page has no rows and shows the note.
    clear();
}

void TitleView::clear() {
    titles_.clear();
    showNewList();
}

void TitleView::readTitles() {
    const auto& model = AchievementModel::getInstance();
    const std::vector<int>& worn = ownRole().charmTitle();
    titles_.clear();
    // This order is the order on the page: special titles, then normal ones, then achievement
    // titles.
    for (const auto* const list : {&model.specialTitle, &model.normalTitle, &model.achieveTitle}) {
        titles_.insert(titles_.end(), list->begin(), list->end());
    }
    for (AchieveTitleVo& title : titles_) {
        // The list does not say which achievement titles are worn.
        title.used = title.used == 1 || std::ranges::count(worn, title.id) > 0 ? 1 : 0;
    }
    showNewList();
}

void TitleView::getTitle(int id) {
    if (const auto title = std::ranges::find(titles_, id, &AchieveTitleVo::id); title != titles_.end()) {
        // Marks only the page's copy; the next `readTitles` replaces it with what the model holds.
        // An unknown id changes nothing and rebuilds nothing.
        title->complete = kClaimed;
        showTitles();
    }
}

void TitleView::useTitle(int id, bool isInUse) {
    if (const auto title = std::ranges::find(titles_, id, &AchieveTitleVo::id); title != titles_.end()) {
        title->used = isInUse ? 1 : 0;
        showTitles();
    }
}

void TitleView::getAndUseTitle(int id) {
    getTitle(id);
    useTitle(id, true);
}

void TitleView::showNewList() {
    showTitles();
    pane_->update();
    // Needs the rows in place, because the bar shows only when their height exceeds the pane's.
    pane_->verticalScrollBar()->setVisible(pane_->content()->height() > pane_->height());
    emptyNote_->setVisible(titles_.empty());
}

void TitleView::showTitles() {
    ScrollPaneContent& rows = *pane_->content();
    const double scrolledTo = rows.y();
    rows.clear();
    for (const AchieveTitleVo& title : titles_) {
        rows.addRow(makeRow(title), kRowGap);
    }
    rows.setY(scrolledTo);
}

Ref<Sprite> TitleView::makeRow(const AchieveTitleVo& title) {
    auto row = make<Sprite>();
    row->setName("title" + std::to_string(title.id));
    placeSymbol(*row, title.used == 1 ? "figure_wornTitleRow" : "figure_titleRow");
    // A worn title counts as owned even while `complete` says unearned, so it gets the bright
    // colour and the button that takes it off.
    const bool isOwned = title.complete != kUnearned || title.used == 1;
    addLabel(*row, title.title,
             {.x = 8, .y = 6, .size = 16, .color = isOwned ? 0xFFD75Eu : 0xA8B0A0u, .bold = true});
    addHtmlLabel(*row, title.info, {.x = 8, .y = 36, .width = 272, .size = 12, .color = 0xE0DCC8});

    double x = kLastButtonX;
    const auto addAction = [&](std::string label, Event<int> request) {
        // The id is copied, because `title` refers to an entry that may be gone by the time the
        // button is tapped.
        addButton(
            *row, std::move(label), {.x = x, .y = 5, .width = 54, .height = 29},
            {this, [request, id = title.id] { GameDispatcher::getInstance().dispatchEvent(request, id); }});
        // Buttons run from right to left: the first stands at 226, the next at 226 - 58 = 168,
        // which leaves a gap of 4 between buttons 54 wide.
        x -= kButtonPitch;
    };
    if (title.used == 1) {
        addAction("取消", EventName::ACHIEVEMENT_CANCEL_TITLE);
    } else if (!isOwned) {
        addLabel(*row, "未达成", {.x = x, .y = 8, .size = 14, .color = 0xA8B0A0});
    } else {
        addAction("使用", EventName::ACHIEVEMENT_USE_TITLE);
        if (title.complete == kEarned) {
            addAction("领取", EventName::ACHIEVEMENT_GET_TITLE);
        }
    }
    return row;
}

} // namespace korivan
