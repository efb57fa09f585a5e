/*
 * Keeps a ranked list up to date for one of three tabs. While the timer runs, ask() sends the
 * current tab's number out as an event every 5 seconds, and update() takes the reply, sorts it and
 * fills the list. The panel and its show button take turns: hidePanel() and showPanel() swap them
 * and tell the presents counter and the activity strip whether the panel's place is taken. The
 * owner starts polling with initTimerHandler() and ends it with disposeTimerHandler() or
 * dispose().
 */
#include "game/wars/view/SiegeBattleRecordView.hpp"

#include "base/number.hpp"
#include "base/text.hpp"
#include "core/GameDispatcher.hpp"
#include "core/TimerManager.hpp"
#include "display/events.hpp"
#include "game/festivals/coverPresentsCounter.hpp"
#include "game/hud/ActivityController.hpp"
#include "game/wars/events.hpp"
#include "ui/AssetManagement.hpp"
#include "ui/LayerManager.hpp"
#include "ui/Reflection.hpp"
#include "ui/StageProxy.hpp"
#include "ui/events.hpp"
#include "ui/place.hpp"
#include "ui/widgets/CustomCellListRenderer.hpp"
#include "ui/widgets/CustomList.hpp"
#include "ui/widgets/CustomTextfield.hpp"
#include "ui/widgets/TabBar.hpp"

#include <algorithm>
#include <array>

namespace korivan {
namespace {

constexpr double kWidth = 245;
constexpr double kHeight = 170;
/// Where the list's last row ends.
constexpr double kListFoot = 152;
constexpr int kPollMs = 5000;
constexpr double kShowButtonY = 205;
constexpr double kShowButtonInset = 11;
constexpr std::array<const char*, 3> kHeaders{"排名             帮派           帮派战功",
                                              "排名             帮派           伤害积分",
                                              "排名             角色           个人战功"};

class SiegeRecordListCellReader : public ListRow<SiegeRecordVO> {
public:
    // The columns add up to 230, which fits the list's width of 240.
    SiegeRecordListCellReader() { setColumns({50, 110, 70}, 12); }

protected:
    void show(const SiegeRecordVO& row) override {
        // The name is escaped so that characters in it cannot act as markup in the row.
        showColumns(
            {number::toText(row.ranking), text::escapeMarkup(row.a_name), number::toText(row.b_score)});
    }
};

} // namespace

SiegeBattleRecordView::SiegeBattleRecordView() : poll_(this, &SiegeBattleRecordView::ask) {
    setName("siegeRecordView");
    background_ = placeSymbol(*this, "TaskFollowBg", 0, 0, kWidth, kHeight);
    background_->setAlpha(0.5);
    const Ref<DisplayObject> hide = placeSymbol(*this, "HideTaskButton");
    hide->setName("hide");
    hide->move(kWidth - hide->width(), 0);
    onTap(hide, {this, &SiegeBattleRecordView::hidePanel});

    // The show button is placed on the UI layer and not inside this panel, because it must stay
    // visible while the panel is hidden. Its visibility and removal therefore have to be handled
    // separately.
    showButton_ = make<Sprite>();
    showButton_->setName("siegeRecordShow");
    const Ref<DisplayObject> turned = placeSymbol(*showButton_, "HideTaskButton");
    turned->setRotation(180);
    // Turning by 180 degrees swings the art to the left of and above its origin; moving it by its
    // own width and height brings it back to start at 0, 0.
    turned->move(turned->width(), turned->height());
    showButton_->setVisible(false);
    showButton_->setButtonMode(true);
    showButton_->addEventListener(MouseEvent::CLICK, this, [this](const MouseEvent& event) {
        event.stopPropagation();
        showPanel();
    });
    AssetManagement::scaleDisPlay(*showButton_);
    LayerManager::uiLayer()->addChild(showButton_);
    placeShowButton();

    tabs_ = place<TabBar>(*this, 2, 4, 70, 21, 2, 5, false, 13);
    tabs_->setName("tabs");
    tabs_->setSelectedColor(0xFFFF00);
    tabs_->setDataProvider({"帮派战功", "伤害积分", "个人战功"});
    // The first tab is chosen before the listener is added, so building the panel sends no
    // request.
    tabs_->setIndex(0);
    tabs_->addEventListener(TabBarEvent::TAB_CHANGE, this, &SiegeBattleRecordView::onTab);

    header_ = addLabel(*this, kHeaders.at(0),
                       {.x = 4, .y = 30, .width = 200, .size = 12, .color = 0xFFCC00, .name = "header"});
    header_->setMouseEnabled(false);
    list_ = place<CustomList>(*this, 2, 52);
    list_->setName("list");
    // Five rows of 20 fill the height of 100. Starting at 52, the list ends at 152, which is
    // kListFoot, so these numbers must change together.
    list_->setSize(240, 100);
    list_->setRowHeight(20);
    list_->setCellRenderer<SiegeRecordListCellReader>();

    GameDispatcher& bus = GameDispatcher::getInstance();
    bus.addEventListener(EventName::SIEGEBATTLE_SHOW_RECORDVIEW, this, &SiegeBattleRecordView::showPanel);
    bus.addEventListener(EventName::SCREENSIZE_CHANGE, this, &SiegeBattleRecordView::placeShowButton);
    // The strip's lines keep out of the panel's place while it shows, as the online presents' counter does.
    addEventListener(ADDED_TO_STAGE, this, [this] {
        coverPresentsCounter(visible());
        ActivityController::keepClearOf(this, visible());
    });
    addEventListener(REMOVED_FROM_STAGE, this, [this] {
        coverPresentsCounter(false);
        ActivityController::keepClearOf(this, false);
    });
}

SiegeBattleRecordView::~SiegeBattleRecordView() = default;

void SiegeBattleRecordView::dispose() {
    // The timer and the dispatcher hold callbacks into this object and outlive it, so both are cut
    // before the base class is disposed.
    TimerManager::getInstance().remove(poll_);
    GameDispatcher::getInstance().removeEventListeners(this);
    showButton_->removeFromParent();
    Sprite::dispose();
}

void SiegeBattleRecordView::initTimerHandler() {
    TimerManager::getInstance().add(kPollMs, poll_);
}

void SiegeBattleRecordView::disposeTimerHandler() {
    TimerManager::getInstance().remove(poll_);
    // Ending the poll also takes away the show button, which would otherwise stay on the UI layer
    // after the panel is gone.
    showButton_->setVisible(false);
}

void SiegeBattleRecordView::ask() {
    // The counter's icon may come with the day's first state after the panel, so each poll covers it again.
    coverPresentsCounter(visible() && isOnStage());
    // Tabs count from 0 here and record types from 1, so tab 0 asks for type 1; update() subtracts
    // the 1 again.
    GameDispatcher::getInstance().dispatchEvent(EventName::SIEGEBATTLE_ASK_RECORD, _currentIndex + 1);
}

void SiegeBattleRecordView::onTab(const TabBarEvent& event) {
    _currentIndex = event.index;
    // The clamp keeps the header lookup inside the three entries, while _currentIndex keeps the
    // index as it came.
    header_->setText(kHeaders.at(static_cast<std::size_t>(std::clamp(event.index, 0, 2))));
    // Asks at once so that the new tab does not wait up to 5 seconds for the next poll.
    ask();
}

void SiegeBattleRecordView::update(int type, const std::vector<SCMDBattleNode>& rows) {
    rows_.clear();
    list_->removeAll();
    if (type - 1 != _currentIndex) {
        return;
    }
    // Sorts a copy, highest score first. Equal scores keep the reply's order and still get ranks
    // of their own: 50, 80, 80 becomes 80 as 1, 80 as 2 and 50 as 3.
    std::vector<SCMDBattleNode> sorted = rows;
    std::ranges::stable_sort(sorted, [](const SCMDBattleNode& a, const SCMDBattleNode& b) {
        return a.b_score.value > b.b_score.value;
    });
    int ranking = 0;
    for (const SCMDBattleNode& row : sorted) {
        rows_.push_back({.ranking = ++ranking, .a_name = row.a_name, .b_score = row.b_score});
    }
    list_->setRows(rows_);
}

void SiegeBattleRecordView::hidePanel() {
    setVisible(false);
    showButton_->setVisible(true);
    coverPresentsCounter(false);
    ActivityController::keepClearOf(this, false);
}

void SiegeBattleRecordView::endAbove(double bottom) {
    // The stage distance is divided by the scale to get the panel's own units. At y 100 and scale
    // 1, a bottom of 260 gives 160, while 240 gives 140 and is held at 152 so that the rows keep
    // their background. A scale of zero or less falls back to the full height.
    const double room = scaleY() > 0 ? (bottom - y()) / scaleY() : kHeight;
    background_->setHeight(std::clamp(room, kListFoot, kHeight));
}

void SiegeBattleRecordView::standAside(bool aside) {
    // The flag is set only when this call did the hiding. If the player had already put the panel
    // away, it stays false and the later call with false leaves the panel hidden.
    if (aside && visible()) {
        hidePanel();
        asideForTheBar_ = true;
    } else if (!aside && asideForTheBar_) {
        showPanel();
    }
}

void SiegeBattleRecordView::showPanel() {
    // Cleared on every way back, so a panel the player reopened is not opened again by
    // standAside(false).
    asideForTheBar_ = false;
    setVisible(true);
    showButton_->setVisible(false);
    // Off the stage there is nothing to keep clear; the ADDED_TO_STAGE listener claims the place
    // once the panel is put there.
    coverPresentsCounter(isOnStage());
    ActivityController::keepClearOf(this, isOnStage());
}

void SiegeBattleRecordView::placeShowButton() {
    const auto onHud = [](double length) {
        return AssetManagement::getWidth(length, 1, false, AssetManagement::SHOW_ALL);
    };
    // The position depends on the stage's width, so it is worked out again at each
    // SCREENSIZE_CHANGE.
    showButton_->move(StageProxy::width() - showButton_->width() + onHud(kShowButtonInset),
                      onHud(kShowButtonY));
}

} // namespace korivan
