/*
 * Shows a side panel with a ranking tab and a news tab, fed by two events of GymkhanaManager.
 * RANK_LIST_CHANGE rebuilds the rows, while UPDATE rewrites the rows already there and moves one
 * waiting broadcast line into the news. Folding goes through setVisible(), which swaps the panel
 * for a separate button on the UI layer; that button has to be added, moved and removed alongside
 * the panel. Dragging listens on the stage from press to release.
 */
#include "game/battlefield/view/SportsListView.hpp"

#include "base/number.hpp"
#include "core/GameDispatcher.hpp"
#include "display/Stage.hpp"
#include "game/battlefield/GymkhanaManager.hpp"
#include "game/hud/ActivityController.hpp"
#include "game/hud/panelRoom.hpp"
#include "ui/AssetManagement.hpp"
#include "ui/LayerManager.hpp"
#include "ui/Reflection.hpp"
#include "ui/StageProxy.hpp"
#include "ui/events.hpp"
#include "ui/place.hpp"
#include "ui/scrolling/CustomVScrollPane.hpp"
#include "ui/scrolling/ScrollPaneContent.hpp"
#include "ui/widgets/CustomTextfield.hpp"
#include "ui/widgets/TabBar.hpp"

namespace korivan {
namespace {

constexpr double kWidth = 220;
/// From below the buff row (134 down the 480-high design) to just above the chat's lines as they stand with
/// the bottom bar raised (112 above the bottom): five rows of the ranking show, and the rest scroll.
constexpr double kHeight = 480 - 112 - 134 - 6;
/// Under the hide button's row, so that the button in the top right corner covers no tab.
constexpr double kTabsY = 26;
constexpr double kPersonalY = 64;
constexpr double kSeparatorY = 84;
constexpr double kPaneY = 100;
// kHeight comes to 228, which leaves 228 - 100 - 6 = 122 here, or five and a half rows of 22.
constexpr double kPaneHeight = kHeight - kPaneY - 6;
constexpr double kRankPaneY = kPaneY;
constexpr double kLineWidth = 200;
constexpr double kBackgroundAlpha = 0.4;
constexpr std::uint32_t kYellow = 0xFFFF00;
constexpr double kShowButtonDrop = 2;
/// Below the role's portrait and fighting value, which the HUD magnifies with the screen.

constexpr std::string_view kSeparator = "------------------------------------------------";

} // namespace

// The labels' widths of 30, 90, 40 and 40 add up to kWidth, which width() reports whatever the
// texts measure.
SportItem::SportItem() {
    rank_ = addLabel(*this, "", {.x = 0, .width = 30, .size = 13, .align = TextAlign::Center});
    name_ = addLabel(*this, "", {.x = 30, .width = 90, .size = 13});
    career_ = addLabel(*this, "", {.x = 120, .width = 40, .size = 13, .align = TextAlign::Center});
    kills_ = addLabel(*this, "",
                      {.x = 160, .width = 40, .size = 13, .color = kYellow, .align = TextAlign::Center});
    setMouseChildren(false);
}

void SportItem::setData(const SportRankEntry& entry) {
    // A negative rank marks the own row.
    rank_->setText(entry.rank < 0 ? "我" : number::toText(entry.rank));
    name_->setText(entry.name);
    career_->setText(entry.career);
    kills_->setText(number::toText(entry.kill));
}

SportsListView::SportsListView() {
    setName("sportsList");
    background_ = placeSymbol(*this, "TaskFollowBg", 0, 0, kWidth, kHeight);
    background_->setAlpha(kBackgroundAlpha);
    // The background is the handle for dragging.
    if (const auto pressable = background_.as<InteractiveObject>()) {
        pressable->addEventListener(MouseEvent::MOUSE_DOWN, this, &SportsListView::startDrag);
    }

    tabs_ = place<TabBar>(*this, 6, kTabsY, 100, 36, 10);
    tabs_->setSelectedColor(kYellow);
    tabs_->setDataProvider({"当前排名", "竞技信息"});
    tabs_->addEventListener(TabBarEvent::TAB_CHANGE, this, &SportsListView::onTab);

    separator_ = addLabel(*this, kSeparator,
                          {.x = 6, .y = kSeparatorY, .width = kLineWidth, .size = 10, .color = kYellow});
    // Hidden until showPersonal() has an own row to set apart from the ranking.
    separator_->setVisible(false);

    rankPane_ = place<CustomVScrollPane>(*this, 8, kRankPaneY, kWidth - 12, kPaneHeight);
    rankContent_ = make<ScrollPaneContent>();
    rankPane_->setContent(rankContent_);
    rankPane_->setName("rankPane");
    // The news has no own row above it, so its pane starts 36 higher, at 64, and is 158 tall; both
    // panes end at 222.
    newsPane_ = place<CustomVScrollPane>(*this, 8, kPaneY - 36, kWidth - 12, kPaneHeight + 36);
    newsContent_ = make<ScrollPaneContent>();
    newsPane_->setContent(newsContent_);
    newsPane_->setName("newsPane");

    hideButton_ = Reflection::createInstance("HideTaskButton");
    hideButton_->setName("hideSportsList");
    hideButton_->move(kWidth - hideButton_->width() - 2, 2);
    addChild(hideButton_);
    onTap(hideButton_, {this, [this] { setVisible(false); }});

    // Not a child of the panel, since a child would vanish with it when the panel is folded away.
    // onAddedToStage() puts it on the UI layer.
    btnTaskFollow = Reflection::createInstance("ShowTaskButton");
    btnTaskFollow->setName("showSportsList");
    btnTaskFollow->setVisible(false);
    if (const auto button = btnTaskFollow.as<InteractiveObject>()) {
        button->addEventListener(MouseEvent::CLICK, this, [this](const MouseEvent& tap) {
            tap.stopImmediatePropagation();
            setVisible(true);
        });
    }

    GymkhanaManager& model = GymkhanaManager::getInstance();
    model.addEventListener(GymkhanaManager::RANK_LIST_CHANGE, this, &SportsListView::onRankListChange);
    model.addEventListener(GymkhanaManager::UPDATE, this, &SportsListView::onUpdate);
    bus().addWeakEventListener(EventName::SCREENSIZE_CHANGE, this, &SportsListView::onScreenSize);
    addEventListener(ADDED_TO_STAGE, this, &SportsListView::onAddedToStage);
    addEventListener(REMOVED_FROM_STAGE, this, &SportsListView::onRemovedFromStage);
    // Gives the panel and the button their first places without waiting for a size change. It
    // reads background_ and btnTaskFollow, so both must exist by now.
    onScreenSize();
}

SportsListView::~SportsListView() = default;

void SportsListView::setTabSelected(int index) {
    tabSelected_ = index;
    const bool isRanking = index == 0;
    rankPane_->setVisible(isRanking);
    newsPane_->setVisible(!isRanking);
    // The own row is made late, and the separator follows it: without a row it stays hidden on
    // either tab.
    if (personal_) {
        personal_->setVisible(isRanking);
        separator_->setVisible(isRanking);
    }
    refresh();
}

void SportsListView::onTab(const TabBarEvent& tab) {
    setTabSelected(tab.index);
}

void SportsListView::refresh() {
    // Only the pane in view is updated; the other catches up when setTabSelected() brings it
    // forward.
    CustomVScrollPane& pane = tabSelected_ == 0 ? *rankPane_ : *newsPane_;
    pane.update();
}

void SportsListView::showPersonal() {
    const GymkhanaManager& model = GymkhanaManager::getInstance();
    // With no own entry, a row shown earlier keeps its last values.
    if (model.personalList.empty()) {
        return;
    }
    if (!personal_) {
        personal_ = place<SportItem>(*this, 8, kPersonalY);
        personal_->setName("personalRow");
        // The first entry may arrive while the news is open, so the new row takes its visibility
        // from the tab.
        personal_->setVisible(tabSelected_ == 0);
        separator_->setVisible(tabSelected_ == 0);
    }
    personal_->setData(model.personalList.front());
}

// Builds the rows anew in the order of rankList(). rows_ keeps that order, and onUpdate() relies
// on it to match rows to entries by index.
void SportsListView::onRankListChange() {
    rankContent_->clear();
    rows_.clear();
    for (const SportRankEntry& entry : GymkhanaManager::getInstance().rankList()) {
        const auto row = make<SportItem>();
        row->setData(entry);
        rankContent_->addRow(row);
        rows_.push_back(row);
    }
    refresh();
    showPersonal();
}

void SportsListView::onUpdate() {
    GymkhanaManager& model = GymkhanaManager::getInstance();
    // Takes a single line per event, from the back of the list; others wait for later events.
    if (!model.broadcastList.empty()) {
        // Moved out before pop_back(), which destroys the element.
        const std::string line = std::move(model.broadcastList.back());
        model.broadcastList.pop_back();
        const auto field = make<CustomTextfield>();
        field->setWordWrap(true);
        field->setWidth(kLineWidth);
        field->setAutoSize(TextFieldAutoSize::LEFT);
        field->setSize(13);
        field->setHtmlText(line);
        field->setMouseEnabled(false);
        field->setSelectable(false);
        // Read after the width, the wrapping and the text are set, since they decide how tall the
        // field is.
        const double shift = field->height();
        for (int index = 0; index < newsContent_->numChildren(); ++index) {
            const Ref<DisplayObject> older = newsContent_->getChildAt(index);
            older->setY(older->y() + shift);
        }
        newsContent_->addChild(field);
        field->setY(0);
    }
    const std::vector<SportRankEntry>& entries = model.rankList();
    // Stops at the shorter of the two, as the ranking may have changed in length since the rows
    // were built. This adds and removes no rows; onRankListChange() does that.
    for (std::size_t index = 0; index < rows_.size() && index < entries.size(); ++index) {
        rows_.at(index)->setData(entries.at(index));
    }
    refresh();
    showPersonal();
}

void SportsListView::setVisible(bool visible) {
    Sprite::setVisible(visible);
    if (!btnTaskFollow) {
        return;
    }
    btnTaskFollow->setVisible(!visible);
    if (visible) {
        // A panel off the display tree is put back on the UI layer. onAddedToStage() then calls
        // this method again, but with a parent set it adds nothing more.
        if (!parent()) {
            if (const Ref<Sprite> layer = LayerManager::uiLayer()) {
                layer->addChild(Ref<DisplayObject>(this));
            }
        }
        // Each showing returns the panel to the left edge and leaves its y alone, so a dragged
        // panel keeps its height on the screen.
        setX(0);
    }
    // True only while the panel is both shown and attached, so folding it releases the space.
    ActivityController::keepClearOf(this, visible && parent() != nullptr);
}

void SportsListView::onAddedToStage() {
    setVisible(true);
    if (const Ref<Sprite> layer = LayerManager::uiLayer()) {
        layer->addChild(btnTaskFollow);
    }
    tabs_->setIndex(0);
}

void SportsListView::onRemovedFromStage() {
    ActivityController::keepClearOf(this, false);
    // The button is no child of the panel and would otherwise stay on the UI layer without it.
    if (btnTaskFollow->parent()) {
        btnTaskFollow->parent()->removeChild(btnTaskFollow);
    }
}

void SportsListView::onScreenSize() {
    // Below the buff row, which a top of 110 covered.
    move(StageProxy::width() - background_->width(), panelRoom::belowBuffRow());
    // Uses the y that move() has just set, so the order matters. On a stage 800 wide, a background
    // of 220 puts the panel at x 580. A size change also undoes any dragging.
    btnTaskFollow->move(StageProxy::width() - btnTaskFollow->width(), y() + kShowButtonDrop);
}

void SportsListView::startDrag(const MouseEvent& press) {
    // Presses on anything but the background itself start no drag.
    if (press.target() != static_cast<EventDispatcher*>(background_.get())) {
        return;
    }
    isDragging_ = true;
    // Remembers where the panel was gripped, so that it does not jump its corner to the pointer.
    dragOffset_ = background_->globalToLocal(press.stagePoint());
    Stage& stage = Stage::getInstance();
    // Heard on the stage, because the pointer can leave the panel during a drag and be released
    // outside it.
    stage.addEventListener(MouseEvent::MOUSE_MOVE, this, &SportsListView::drag);
    stage.addEventListener(MouseEvent::MOUSE_UP, this, &SportsListView::endDrag);
}

void SportsListView::drag(const MouseEvent& pointer) {
    if (!isDragging_ || !parent()) {
        return;
    }
    // Pointer at (300, 200) with a grip of (30, 10) puts the corner at (270, 190).
    const Point corner = parent()->globalToLocal(pointer.stagePoint()) - dragOffset_;
    const double width = background_->width();
    const double height = background_->height();
    // A move that would take any edge off the screen is dropped whole and not clamped, so the
    // panel rests at its last accepted place.
    if (corner.x < 0 || corner.y < 0 || corner.x + width > StageProxy::width() ||
        corner.y + height > StageProxy::height()) {
        return;
    }
    move(corner.x, corner.y);
}

// Runs on release wherever the pointer is, and removes both stage listeners so that later moves no
// longer reach drag().
void SportsListView::endDrag() {
    isDragging_ = false;
    Stage& stage = Stage::getInstance();
    stage.removeEventListener(MouseEvent::MOUSE_MOVE, this, &SportsListView::drag);
    stage.removeEventListener(MouseEvent::MOUSE_UP, this, &SportsListView::endDrag);
    stage.setFocus({});
}

} // namespace korivan
