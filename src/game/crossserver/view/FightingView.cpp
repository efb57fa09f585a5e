/*
 * Builds a draggable HUD of three stacked panes, of which the tab bar shows one at a time. Each
 * FIGHTING_CHANGE reply is copied into data_, from which the two fixed text items are rewritten
 * and the ranking rows built anew. Hiding the panel leaves it on its parent and shows an arrow
 * instead, and a tap on the arrow brings the panel back to its default place. The arrow is a
 * sibling on the UI layer, so the view has to add, move and remove it by itself.
 */
#include "game/crossserver/view/FightingView.hpp"

#include "core/GameDispatcher.hpp"
#include "display/InteractiveObject.hpp"
#include "display/Stage.hpp"
#include "display/events.hpp"
#include "game/crossserver/ServerGymkController.hpp"
#include "game/crossserver/ServerGymkManager.hpp"
#include "game/crossserver/events.hpp"
#include "game/crossserver/records.hpp"
#include "game/festivals/coverPresentsCounter.hpp"
#include "game/hud/ActivityController.hpp"
#include "game/hud/panelRoom.hpp"
#include "ui/AssetManagement.hpp"
#include "ui/LayerManager.hpp"
#include "ui/Reflection.hpp"
#include "ui/StageProxy.hpp"
#include "ui/events.hpp"
#include "ui/place.hpp"
#include "ui/scrolling/CustomVScrollPane.hpp"
#include "ui/widgets/CustomButton.hpp"
#include "ui/widgets/TabBar.hpp"

namespace korivan {
namespace {

constexpr double kExtraWidth = 62;
constexpr double kBackgroundAlpha = 0.4;
constexpr double kTabsX = 24;
// Three tabs and their gaps end clear of the hide button.
constexpr double kTabWidth = 68;
constexpr double kPaneY = 30;
constexpr double kRankPitch = 27;
constexpr double kArrowDrop = 2;

} // namespace

FightingView::FightingView() {
    setName("fightingView");
    background_ = placeSymbol(*this, "TaskFollowBg");
    // Widened before anything is measured: the hide button, the panes and the default place all
    // take their positions from this width.
    background_->setWidth(background_->width() + kExtraWidth);
    background_->setAlpha(kBackgroundAlpha);
    // The wide, half-transparent backdrop would otherwise catch clicks meant for the field behind
    // it.
    if (const Ref<InteractiveObject> touchable = background_.as<InteractiveObject>()) {
        touchable->setMouseEnabled(false);
    }
    dragHandle_ = placeSymbol(*this, "Drag", 2, 4);
    dragHandle_->setName("drag");
    dragHandle_->addEventListener(MouseEvent::MOUSE_DOWN, this, &FightingView::startDrag);
    tabs_ = place<TabBar>(*this, kTabsX, 2, kTabWidth, 24.0, 2.0, 1U, false, 13.0);
    tabs_->setSelectedColor(0xFFFF00);
    tabs_->setDataProvider({"比赛信息", "活跃度", "当前排名"});
    hideButton_ = placeSymbol(*this, "HideTaskButton");
    hideButton_->setName("hideFighting");
    hideButton_->setX(background_->width() - hideButton_->width() - 2);
    hideButton_->setY(4);
    onTap(hideButton_, {this, [this] { setVisible(false); }});
    const double paneWidth = background_->width() - 8;
    const double paneHeight = background_->height() - kPaneY - 6;
    for (std::size_t i = 0; i < panes_.size(); ++i) {
        // The panes share one place, so selectTab must hide two of them whenever it shows the
        // third.
        panes_.at(i) = place<CustomVScrollPane>(*this, 4, kPaneY, paneWidth, paneHeight, 1);
        panes_.at(i)->setContent(make<ScrollPaneContent>());
        panes_.at(i)->addedStageWheelEventListener();
        panes_.at(i)->setName("fightingPane" + std::to_string(i));
    }
    fight_ = make<FightingItem>();
    fight_->createDataFight();
    panes_[0]->content()->addRow(fight_);
    // The flag is handed in where the server allows it, its own platform.
    submitFlag_ =
        addButton(*this, "提交战旗",
                  {.x = paneWidth - 84, .y = kPaneY + 2, .width = 80, .height = 28, .name = "submitFlag"},
                  {this, [](const MouseEvent&) { ServerGymkController::getInstance().submitFlag(); }});
    score_ = make<FightingItem>();
    score_->createDataScore();
    panes_[1]->content()->addRow(score_);
    // Not a child of this view, because it would then vanish together with the panel it is meant
    // to restore.
    btnTaskFollow_ = Reflection::createInstance("leftArraw");
    btnTaskFollow_->setName("fightingRestore");
    btnTaskFollow_->setVisible(false);
    onTap(btnTaskFollow_, {this, &FightingView::restore});
    // Set up after the panes and the flag button, since selectTab touches both, and before the
    // first setIndex, so that the handler is there for that selection.
    tabs_->addEventListener(TabBarEvent::TAB_CHANGE, this, &FightingView::selectTab);
    tabs_->setIndex(0);
    // Only the view's own arrival on a parent counts; an event with another target, such as a row
    // added to a pane, must not reset the tab.
    addEventListener(DisplayObject::ADDED, this, [this](const HierarchyEvent& event) {
        if (event.target() == this) {
            onAdded();
        }
    });
    addEventListener(DisplayObject::REMOVED, this, [this](const HierarchyEvent& event) {
        if (event.target() == this) {
            onRemoved();
        }
    });
    ServerGymkManager::getInstance().addWeakEventListener(GymkEvent::FIGHTING_CHANGE, this,
                                                          &FightingView::onFighting);
    GameDispatcher::getInstance().addWeakEventListener(EventName::SCREENSIZE_CHANGE, this,
                                                       &FightingView::toDefaultPlace);
    toDefaultPlace();
}

FightingView::~FightingView() = default;

int FightingView::selectedTab() const {
    return tabs_->index();
}

// Swaps the panel and the arrow. A panel without a parent is put on the UI layer first, so the
// parent test at the end already sees it there; a hidden or detached panel gives up its reserved
// place.
void FightingView::setVisible(bool visible) {
    Sprite::setVisible(visible);
    if (visible) {
        btnTaskFollow_->setVisible(false);
        if (!parent()) {
            LayerManager::uiLayer()->addChild(this);
        }
    } else {
        btnTaskFollow_->setVisible(true);
    }
    // The online presents' counter stands where the panel does, and waits while it shows; the strip's
    // lines keep out of its place.
    coverPresentsCounter(visible && parent() != nullptr);
    ActivityController::keepClearOf(this, visible && parent() != nullptr);
}

void FightingView::onAdded() {
    // The base method is enough here: the view has its parent by now, and the counter, the strip
    // and the arrow are handled below. A panel that was hidden when it left thus comes back
    // visible, on its first tab.
    Sprite::setVisible(true);
    coverPresentsCounter(true);
    ActivityController::keepClearOf(this, true);
    LayerManager::uiLayer()->addChild(btnTaskFollow_);
    btnTaskFollow_->setVisible(false);
    tabs_->setIndex(0);
}

void FightingView::onRemoved() {
    coverPresentsCounter(false);
    ActivityController::keepClearOf(this, false);
    // The arrow would otherwise stay on the UI layer after the HUD has gone.
    btnTaskFollow_->removeFromParent();
}

void FightingView::onFighting(const SCMD45015& reply) {
    panes_[2]->content()->clear();
    // Replaces the whole record, so nothing of the previous reply survives; the list starts empty
    // and is filled below.
    data_ = FightData{.redPlatform = reply.a_redPlatform,
                      .redServerName = reply.b_redServerName,
                      .redScore = reply.c_redScore,
                      .bluePlatform = reply.d_bluePlatform,
                      .blueServerName = reply.e_blueServerName,
                      .blueScore = reply.f_blueScore,
                      .flagState = reply.g_flagState,
                      .flagName = reply.h_flagName,
                      .MVPState = reply.i_MVPState,
                      .MVP = reply.j_MVP,
                      .kill = reply.k_kill,
                      .doubleKill = reply.l_doubleKill,
                      .totalScore = reply.m_totalScore,
                      .upperScore = reply.n_upperScore,
                      .periodScore = reply.o_periodScore,
                      .flagNum = reply.p_flagNum,
                      .maxFlagNum = reply.q_maxFlagNum,
                      .hitNum = reply.r_hitNum,
                      .maxHitNum = reply.s_maxHitNum,
                      .playerList = {}};
    // The rank is the position in the reply, counted from 1. Nothing is sorted here, so the order
    // received is the order shown.
    int rank = 0;
    for (const SCMDFighting& player : reply.t_playerList) {
        data_.playerList.push_back({.a_playerName = player.a_playerName,
                                    .b_career = player.b_career,
                                    .c_color = player.c_color,
                                    .d_score = player.d_score,
                                    .rank = ++rank});
    }
    fight_->setDataFight(data_);
    score_->setDataScore(data_);
    const Ref<ScrollPaneContent>& ranking = panes_[2]->content();
    // Rows stand at 0, 27, 54 and so on; three rows leave y at 81, which becomes the content
    // height. An empty list gives 0.
    double y = 0;
    for (const FightData::Ranked& row : data_.playerList) {
        Ref<FightingItem> item = make<FightingItem>();
        item->setDataRank(row);
        item->setY(y);
        ranking->addChild(item);
        y += kRankPitch;
    }
    ranking->setHeight(y);
    // Only the pane in view needs its bar now; the others get theirs when selectTab shows them.
    updateBar(tabs_->index());
}

void FightingView::selectTab(const TabBarEvent& event) {
    for (std::size_t i = 0; i < panes_.size(); ++i) {
        panes_.at(i)->setVisible(static_cast<int>(i) == event.index);
    }
    // The button lies on the view and not in the first pane, so hiding that pane does not hide it.
    if (submitFlag_) {
        submitFlag_->setVisible(event.index == 0);
    }
    updateBar(event.index);
}

void FightingView::updateBar(int index) {
    // Turns away an index such as -1 or 3, for which at() would throw.
    if (index < 0 || index >= static_cast<int>(panes_.size())) {
        return;
    }
    CustomVScrollPane& pane = *panes_.at(static_cast<std::size_t>(index));
    // The pane is updated before its height is compared with that of the content; the bar shows
    // only when the content is the taller.
    pane.update();
    pane.verticalScrollBar()->setVisible(pane.content()->height() > pane.height());
}

void FightingView::toDefaultPlace() {
    // At the right, beside the column of skill buttons and below the gift icons and the mentoring hint
    // over it, which a place 230 above the foot of the screen covered on one screen or the other.
    const double width = background_->width() * scaleX();
    // On a stage 1000 wide, with a right column of 100 and a scaled panel of 250, the left edge
    // comes to 650. This also runs on each change of screen size, which undoes a drag.
    move(StageProxy::width() - panelRoom::rightColumnWidth() - width, panelRoom::belowTopRightIcons());
    // Flush with the right edge of the screen. y() is read after the move above, so the arrow
    // takes the panel's new height on the screen.
    btnTaskFollow_->move(StageProxy::width() - (btnTaskFollow_->width() * btnTaskFollow_->scaleX()),
                         y() + kArrowDrop);
}

void FightingView::restore() {
    toDefaultPlace();
    setVisible(true);
}

// Keeps the distance from the pointer to the panel's corner: a press at (510, 120) on a panel at
// (500, 100) stores (10, 20), and a pointer at (530, 150) then puts the panel at (520, 130).
void FightingView::startDrag(const MouseEvent& event) {
    dragging_ = true;
    dragOffset_ = {event.stageX - x(), event.stageY - y()};
    const Ref<Stage> stage = StageProxy::stage();
    if (stage) {
        // Listens on the stage because a quick pointer leaves the small handle, and the release
        // may happen anywhere.
        stage->addEventListener(MouseEvent::MOUSE_MOVE, this, &FightingView::drag);
        stage->addEventListener(MouseEvent::MOUSE_UP, this, &FightingView::stopDrag);
    }
}

void FightingView::drag(const MouseEvent& event) {
    if (!dragging_) {
        return;
    }
    const double left = event.stageX - dragOffset_.x;
    const double top = event.stageY - dragOffset_.y;
    const double width = background_->width() * scaleX();
    const double height = background_->height() * scaleY();
    // A step that would take the panel over an edge is dropped whole, not clamped, so the panel
    // rests at its last valid place. Standing exactly on an edge is allowed.
    if (left < 0 || top < 0 || left > StageProxy::width() - width || top > StageProxy::height() - height) {
        return;
    }
    move(left, top);
}

void FightingView::stopDrag() {
    // Cleared first, so that drag ignores further moves even when there is no stage to take the
    // listeners from.
    dragging_ = false;
    if (const Ref<Stage> stage = StageProxy::stage()) {
        stage->removeEventListener(MouseEvent::MOUSE_MOVE, this, &FightingView::drag);
        stage->removeEventListener(MouseEvent::MOUSE_UP, this, &FightingView::stopDrag);
        stage->setFocus({});
    }
}

} // namespace korivan
