/*
 * Builds a popup with a scrolling list of ranking rows when it opens and takes it apart when it
 * closes. setIsPop drives both: opening runs build, which does nothing while the pane exists, and
 * then fill, which reloads the rows from ArenaManager; closing runs dispose. pane_ and list_ are
 * set and cleared together, and pane_ alone tells whether the window is built. Each row paints one
 * record and sends the player's id over the bus when the name is clicked.
 */
#include "game/arena/view/ArenaRankingView.hpp"

#include "base/number.hpp"
#include "base/text.hpp"
#include "core/GameDispatcher.hpp"
#include "display/MovieClip.hpp"
#include "display/text/TextField.hpp"
#include "game/arena/ArenaManager.hpp"
#include "game/role/events.hpp"
#include "game/role/ownRole.hpp"
#include "ui/Reflection.hpp"
#include "ui/controls/ScrollBar.hpp"
#include "ui/place.hpp"
#include "ui/scrolling/CustomVScrollPane.hpp"
#include "ui/scrolling/ScrollPaneContent.hpp"
#include "ui/widgets/CustomCellListRenderer.hpp"
#include "ui/widgets/CustomList.hpp"
#include "ui/widgets/CustomTextfield.hpp"

#include <array>

namespace korivan {
namespace {

constexpr double kWidth = 370;
constexpr double kHeight = 430;
// Equal to the sum of kColumns: 62 + 67 + 71 + 75 + 73 = 348. Change one and the other has to
// follow.
constexpr double kRowWidth = 348;
constexpr double kRowHeight = 30;
// Twenty rows of 30 make a list 600 high inside a pane of 350, hence the scrolling.
constexpr int kRows = 20;
constexpr double kPaneWidth = 354;
constexpr double kPaneHeight = 350;
constexpr double kPaneTop = 40 + 30;
constexpr unsigned kScrollSkin = 3;
/// Each column lies under its word of the heading line, which the letter spacing spreads over the row.
constexpr std::array<double, 5> kColumns{62, 67, 71, 75, 73};
constexpr double kHeadingSpacing = 1.5;
constexpr std::uint32_t kOwn = 0xFF0000;
constexpr std::uint32_t kOther = 0xFFFFFF;
constexpr int kSteady = 0;

/// A row: rank, the name as a link, level, power, and the trend's art or a flat bar.
class ArenaRankingListCellRender : public ListRow<ArenaRankingVO> {
public:
    ArenaRankingListCellRender() {
        // All six states share one background, so hovering or selecting a row does not change it.
        for (const char* skin :
             {"upSkin", "overSkin", "downSkin", "selectedUpSkin", "selectedOverSkin", "selectedDownSkin"}) {
            setStyle(skin, "GuildCommonListBg");
        }
        setColumns(std::vector<double>(kColumns.begin(), kColumns.end()), 14);
        column(1)->setMouseEnabled(true);
        column(1)->addEventListener(TextEvent::LINK, this, &ArenaRankingListCellRender::onName);
        // The left edge of the last column, 62 + 67 + 71 + 75 = 275; the art is then centred in
        // the 73 that remain.
        const double trendX = kColumns[0] + kColumns[1] + kColumns[2] + kColumns[3];
        trend_ = Reflection::createInstance<MovieClip>("arena_rankingTrend");
        trend_->setName("trend");
        trend_->move(trendX + (kColumns[4] - trend_->width()) / 2, (kRowHeight - trend_->height()) / 2);
        addChild(trend_);
        flat_ = make<Sprite>();
        flat_->setName("steady");
        flat_->graphics().lineStyle(0.5, 0x664400);
        flat_->graphics().beginFill(0xFFFF00);
        flat_->graphics().drawRect(0, 0, trend_->width() - 2, 2);
        flat_->graphics().endFill();
        // The bar is 2 narrower than the art and 2 high, so moving it 1 in and 1 up from the
        // middle centres it on the art.
        flat_->move(trend_->x() + 1, trend_->y() + trend_->height() / 2 - 1);
        addChild(flat_);
    }

protected:
    void show(const ArenaRankingVO& row) override {
        // Kept for onName, which reads this field and not the id inside the link.
        playerId_ = row.playerId;
        // The name goes into markup, so it is escaped; otherwise a "<" in it would be read as the
        // start of a tag. The fifth text stays empty because the trend is drawn, not written.
        showColumns({number::toText(row.ranking),
                     "<a href='event:" + number::toText(row.playerId) + "'><u>" +
                         text::escapeMarkup(row.playerName) + "</u></a>",
                     number::toText(row.playerLevel), number::toText(row.playerFighting), ""});
        const bool steady = row.playerTrend == kSteady;
        flat_->setVisible(steady);
        trend_->setVisible(!steady);
        // The trend value doubles as the frame number. Other values leave the clip on its current
        // frame.
        if (row.playerTrend == 1 || row.playerTrend == 2) {
            trend_->gotoAndStop(row.playerTrend);
        }
        // The own row is recognised by name here, while onName compares ids.
        const std::uint32_t color = row.playerName == ownRole().name() ? kOwn : kOther;
        for (int index = 0; index < 4; ++index) {
            column(index)->setTextColor(color);
        }
    }

private:
    void onName() {
        // A click on the own name does nothing.
        if (playerId_ != ownRole().id) {
            bus().dispatchEvent(EventName::SHOW_OTHER_PLAYER, playerId_);
        }
    }

    Ref<MovieClip> trend_;
    Ref<Sprite> flat_;
    int playerId_ = 0;
};

} // namespace

ArenaRankingView::ArenaRankingView() {
    setName("arenaRanking");
    setSparedBy(SparedBy::LeftArenaRanking);
    popdispose();
}

void ArenaRankingView::setIsPop(bool shown) {
    if (!shown) {
        PopContainer::setIsPop(false);
        dispose();
        return;
    }
    // The order matters: fill uses the pane and list that build creates. On an already open window
    // build returns at once, and the remaining calls raise, centre and refill it.
    PopContainer::setIsPop(true);
    build();
    swapTop();
    setCenter();
    fill();
}

void ArenaRankingView::build() {
    if (pane_) {
        return;
    }
    initPopUI();
    setSize(kWidth, kHeight);
    setImageTitle("arenaRankingTitle");
    placeSymbol(*this, "arena_rankingViewItemBG", 8, 36, kWidth - 16, 30);
    const auto header = addLabel(*this, "  排名       名称       等级       战斗力       趋势",
                                 {.x = 10, .y = 40, .size = 14, .color = 0xFFFF00, .name = "header"});
    header->setTextFormat({.letterSpacing = kHeadingSpacing});
    header->setSelectable(false);
    pane_ = place<CustomVScrollPane>(*this, 8, kPaneTop, kPaneWidth, kPaneHeight, kScrollSkin);
    pane_->setName("rankingPane");
    pane_->setContent(make<ScrollPaneContent>());
    list_ = make<CustomList>();
    list_->setName("rankingList");
    list_->setSize(kRowWidth, kRowHeight * kRows);
    list_->setRowHeight(kRowHeight);
    list_->setCellRenderer<ArenaRankingListCellRender>();
    pane_->content()->addChild(list_);
    pane_->addedStageWheelEventListener();
    // Starts hidden; fill shows it once the list is higher than the pane. The pane may have no
    // bar, so both places check.
    if (pane_->verticalScrollBar()) {
        pane_->verticalScrollBar()->setVisible(false);
    }
}

void ArenaRankingView::fill() {
    list_->removeAll();
    list_->setRows(ArenaManager::getInstance().rankingInfoList);
    if (list_->height() > kPaneHeight && pane_->verticalScrollBar() &&
        !pane_->verticalScrollBar()->visible()) {
        pane_->verticalScrollBar()->setVisible(true);
    }
    // Comes last, after the rows and the bar have changed.
    pane_->update();
}

void ArenaRankingView::dispose() {
    // The checks let this run on a window that was never built.
    if (pane_) {
        pane_->destroy();
    }
    if (list_) {
        list_->removeAll();
        list_->dispose();
    }
    // Clearing pane_ is what makes the next build create everything anew.
    pane_ = nullptr;
    list_ = nullptr;
    removeChildren();
    popdispose();
}

} // namespace korivan
