/*
 * Lists pending requests as rows in a scroll pane and sees that each answered one also leaves the
 * tray. A row's own button arrives at `onRowAnswered`, which removes that row and closes the gap.
 * Accepting all, hiding and `closeWindow` go through `answerAll`, which empties the list, and then
 * raise `ALL_SELECT`. The rows are not stored separately: the children of `container_` are the
 * list, and their order is the order on screen.
 */
#include "game/shell/tray/NotificationView.hpp"

#include "game/shell/tray/NotificationItem.hpp"
#include "game/shell/tray/NotificationsManager.hpp"
#include "ui/place.hpp"
#include "ui/scrolling/CustomVScrollPane.hpp"
#include "ui/widgets/CustomButton.hpp"

#include <algorithm>

namespace korivan {
namespace {

constexpr double kRowHeight = NotificationItem::kHeight;
constexpr int kVisibleRows = 4;
constexpr Rect kPane{12, 15, NotificationItem::kWidth, kVisibleRows* kRowHeight};
constexpr unsigned kPaneSkin = 3;
constexpr double kSlideSeconds = 0.5;

// The window before its first row.
constexpr Point kEmptySize{300, 300};
constexpr double kEmptyTitleOffset = 14;
constexpr Point kRightButton{200, 268};
constexpr Point kLeftButton{25, 268};

// The window with four rows or more.
constexpr Point kFullSize{320, 350};
constexpr double kFullButtonsY = 280;
constexpr double kTitleOffsetPerMissingRow = 4;

} // namespace

NotificationView::NotificationView(std::string title, std::string_view acceptAllLabel,
                                   std::string_view ignoreAllLabel)
    : titleStr_(std::move(title)), container_(make<ScrollPaneContent>()) {
    setSize(kEmptySize.x, kEmptySize.y);
    setTextTitle(titleStr_, kEmptyTitleOffset);
    scroll_ = make<CustomVScrollPane>(kPane.width, kPane.height, kPaneSkin);
    scroll_->move(kPane.topLeft());
    scroll_->setContent(container_);
    scroll_->addedStageWheelEventListener();
    scroll_->verticalScrollBar()->setVisible(false);
    addChild(scroll_);

    if (!acceptAllLabel.empty()) {
        yesBtn = addButton(*this, std::string(acceptAllLabel), {.x = kRightButton.x, .y = kRightButton.y},
                           {this, &NotificationView::acceptAll});
    }
    if (!ignoreAllLabel.empty()) {
        // The ignore button takes the right-hand place when there is no accept button.
        const Point place = yesBtn ? kLeftButton : kRightButton;
        noBtn = addButton(*this, std::string(ignoreAllLabel), {.x = place.x, .y = place.y},
                          {this, [this] { setIsPop(false); }});
    }
    setHasCloseBtn(true);
    setCenter();
}

// The result is a separate list, so callers can take rows out of the container while they go
// through it.
std::vector<Ref<NotificationItem>> NotificationView::rows() const {
    std::vector<Ref<NotificationItem>> found;
    for (const Ref<DisplayObject>& child : container_->children()) {
        found.push_back(child.as<NotificationItem>());
    }
    return found;
}

void NotificationView::addItem(std::string_view html, const Ref<INotification>& notification,
                               std::string_view acceptLabel, NotificationCallback accept,
                               std::string_view ignoreLabel, NotificationCallback ignore) {
    const std::vector<Ref<NotificationItem>> listed = rows();
    const int id = notification->id();
    // Only ids above 0 are compared, so requests without an id are all listed.
    if (id > 0 && std::ranges::any_of(listed, [id](const auto& row) { return row->notify()->id() == id; })) {
        return;
    }
    const auto row = make<NotificationItem>(html, notification, acceptLabel, std::move(accept), ignoreLabel,
                                            std::move(ignore));
    row->addEventListener(NotificationItem::NOTIFICATION_ITEM_REMOVE, this, &NotificationView::onRowAnswered);
    // The new row starts below the last one's present position, which may be in mid-slide. If that
    // one is at 90 on its way to 60, the new row starts at 150 and slides to 120.
    row->setY(listed.empty() ? 0 : listed.back()->y() + kRowHeight);
    container_->addChild(row);
    slideRowsIntoPlace();
    updateScrollBar();
    fitToRows();
}

void NotificationView::onRowAnswered(const NoPayload& /*none*/, const EventFlow& flow) {
    const Ref<NotificationItem> row = flow.targetAs<NotificationItem>();
    // The row goes first, so that the sliding, the scroll bar and the window size count only the
    // rows that remain.
    takeOut(row);
    slideRowsIntoPlace();
    NotificationsManager::getInstance().removeNotification(row->notify());
    updateScrollBar();
    fitToRows();
    if (container_->numChildren() == 0) {
        // The base version is called because the override would raise `ALL_SELECT`, which is not
        // meant for a single answer.
        PopContainer::setIsPop(false);
    }
}

void NotificationView::takeOut(const Ref<NotificationItem>& row) {
    // A row whose function closed the window still raises its event afterwards. Without its
    // listener, that no longer reaches `onRowAnswered`.
    row->removeEventListeners(this);
    container_->removeChild(row);
}

void NotificationView::slideRowsIntoPlace() {
    double place = 0;
    for (const Ref<NotificationItem>& row : rows()) {
        // Row n belongs at n * 60, counted from 0. When the second of three leaves, the third
        // slides from 120 to 60 and the first stays.
        if (row->y() != place) {
            Tween::to(row, kSlideSeconds, {.y = place});
        }
        place += kRowHeight;
    }
}

void NotificationView::answerAll(Answer answer) {
    for (const Ref<NotificationItem>& row : rows()) {
        // An earlier row's function may have closed the window, and dealt with the rest.
        if (!container_->contains(row)) {
            continue;
        }
        // Read before the answer, because `callFun` and `ignoreFun` dispose the row, which empties
        // its `notify()`.
        const Ref<INotification> notification = row->notify();
        // The row leaves before its function runs, so that a function that closes the window does
        // not meet the same row again.
        takeOut(row);
        if (answer == Answer::Accept) {
            row->callFun();
        } else if (answer == Answer::Ignore) {
            row->ignoreFun();
        }
        NotificationsManager::getInstance().removeNotification(notification);
        // This matters for `Answer::None`, where nothing else has disposed the row.
        row->dispose();
    }
    updateScrollBar();
}

void NotificationView::acceptAll() {
    answerAll(Answer::Accept);
    // The override would go through the ignore path and raise `ALL_SELECT` a second time.
    PopContainer::setIsPop(false);
    dispatchEvent(ALL_SELECT);
}

void NotificationView::setIsPop(bool shown) {
    if (!shown) {
        answerAll(Answer::Ignore);
        dispatchEvent(ALL_SELECT);
    }
    PopContainer::setIsPop(shown);
}

void NotificationView::closeWindow() {
    answerAll(Answer::None);
    dispatchEvent(ALL_SELECT);
    PopContainer::setIsPop(false);
}

void NotificationView::updateScrollBar() {
    ScrollBar& bar = *scroll_->verticalScrollBar();
    // The position is saved around `update` and put back, so that a reader who has scrolled down
    // stays there. Four settled rows fill the pane's 240 exactly and need no bar; a fifth does.
    const double position = bar.scrollPosition();
    scroll_->update();
    const bool overflows = container_->height() > scroll_->height();
    bar.setVisible(overflows);
    if (overflows) {
        bar.setScrollPosition(position);
    }
}

void NotificationView::fitToRows() {
    // With one row, three are missing: the height is 350 - 180 = 170, the title offset 12 and the
    // buttons' y 100. From four rows on nothing is missing, and the window stops growing.
    const int missing = std::max(0, kVisibleRows - container_->numChildren());
    setSize(kFullSize.x, kFullSize.y - missing * kRowHeight);
    setTextTitle(titleStr_, missing * kTitleOffsetPerMissingRow);
    for (const Ref<CustomButton>& button : {yesBtn, noBtn}) {
        if (button) {
            button->setY(kFullButtonsY - missing * kRowHeight);
        }
    }
}

} // namespace korivan
