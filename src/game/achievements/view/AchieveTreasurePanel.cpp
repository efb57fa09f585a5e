/*
 * Shows whichever reward list the model announces last, rebuilding all the rows each time. The
 * button merely asks for the other list over the game's bus; its label, the rows and
 * showsNewcomers_ change together when a list arrives. The event does not say which list it
 * carries, so the panel finds out by comparing it with the two that the model keeps.
 */
#include "game/achievements/view/AchieveTreasurePanel.hpp"

#include "core/GameDispatcher.hpp"
#include "game/achievements/AchievementModel.hpp"
#include "game/achievements/events.hpp"
#include "game/achievements/view/AchieveTreasureItem.hpp"
#include "ui/controls/ScrollBar.hpp"
#include "ui/place.hpp"
#include "ui/scrolling/CustomVScrollPane.hpp"
#include "ui/widgets/CustomButton.hpp"
#include "ui/windows/Loading.hpp"

#include <algorithm>

namespace korivan {
namespace {

constexpr double kWidth = 780;
constexpr double kHeight = 350;
constexpr double kPaneWidth = 760;
constexpr double kPaneHeight = 320;
constexpr double kPaneTop = 28;
constexpr unsigned kScrollSkin = 3;
constexpr char kNewcomerLabel[] = "新手奖励";
constexpr char kTreasureLabel[] = "奇珍异宝";

// Entries are compared by id and in order, so a changed progress or claim does not matter, while a
// different length or order makes the lists differ.
bool sameEntries(const std::vector<AchieveTreasureVo>& one, const std::vector<AchieveTreasureVo>& other) {
    return std::ranges::equal(one, other, {}, &AchieveTreasureVo::id, &AchieveTreasureVo::id);
}

} // namespace

AchieveTreasurePanel::AchieveTreasurePanel() {
    setName("achieveTreasurePanel");
    placeSymbol(*this, "commonBg4", 0, 0, kWidth, kHeight);
    placeSymbol(*this, "RealTreasureListTitle", 8, 4);
    // The newcomer rewards have a list of their own; this button asks for the list that is not shown.
    switchBtn_ = addButton(*this, kNewcomerLabel,
                           {.x = kWidth - 110, .y = 0, .width = 100, .height = 28, .name = "otherRewards"},
                           {this, [this] {
                                // The flag is read at the tap, not when the button is made, so the
                                // request fits the list on show at that time.
                                bus().dispatchEvent(showsNewcomers_ ? EventName::ACHIEVEMENT_GET_TREASURE_INFO
                                                                    : EventName::ACHIEVEMENT_GET_NEW_INFO);
                            }});
    pane_ = place<CustomVScrollPane>(*this, 8, kPaneTop, kPaneWidth, kPaneHeight, kScrollSkin);
    pane_->setName("treasurePane");
    pane_->setContent(make<ScrollPaneContent>());
    pane_->addedStageWheelEventListener();
    pane_->verticalScrollBar()->setVisible(false);
    AchievementModel::getInstance().addEventListener(AchievementModel::ACHIEVE_UPDATE_TREASURE_LIST, this,
                                                     &AchieveTreasurePanel::onTreasureList);
}

AchieveTreasurePanel::~AchieveTreasurePanel() = default;

void AchieveTreasurePanel::onTreasureList(const std::vector<AchieveTreasureVo>& list) {
    const AchievementModel& model = AchievementModel::getInstance();
    // The newcomer list must match and the treasure list must not. An empty list, or one that
    // matches both, counts as the treasures, and the button then offers the newcomer rewards.
    showsNewcomers_ =
        !list.empty() && sameEntries(list, model.newList) && !sameEntries(list, model.treasureList);
    switchBtn_->setLabel(showsNewcomers_ ? kTreasureLabel : kNewcomerLabel);
    // The old rows are disposed before rows_ and the content let go of them, because disposing is
    // what takes down their icons and children.
    for (const Ref<AchieveTreasureItem>& row : rows_) {
        row->dispose();
    }
    rows_.clear();
    const Ref<ScrollPaneContent>& content = pane_->content();
    content->clear();
    for (const AchieveTreasureVo& entry : list) {
        const auto row = make<AchieveTreasureItem>(entry);
        content->addRow(row);
        rows_.push_back(row);
    }
    const Ref<ScrollBar>& bar = pane_->verticalScrollBar();
    // Read before the pane is updated for the new rows, so that the player's place can be put back
    // after a refresh, such as one that follows a claim.
    const double position = bar->scrollPosition();
    pane_->update();
    // The bar is shown when the rows are taller than the pane's 320; otherwise it is hidden and
    // the former position is dropped.
    const bool overflows = content->height() > kPaneHeight;
    bar->setVisible(overflows);
    if (overflows) {
        // A shorter list may end above the former place: a position of 400 with a new maximum of
        // 230 becomes 230.
        bar->setScrollPosition(std::min(position, bar->maxScrollPosition()));
    }
    Loading::removeOpen();
}

} // namespace korivan
