/*
 * Shows three rankings on tabbed pages of one window, with the rows of the player's own guild or
 * own name in red. The flush methods fill the lists whichever tab is open, since the other pages
 * are merely hidden. Two independent states shape its behaviour: the battleground flag shows the
 * leave button and makes closing ask the controller to leave, while the shade sprite, which exists
 * from fixed() until unfixed(), makes the window modal. Showing the window puts an existing shade
 * back beneath it.
 */
#include "game/wars/view/BattlegroundRankView.hpp"

#include "base/number.hpp"
#include "base/text.hpp"
#include "core/Tools.hpp"
#include "display/Bitmap.hpp"
#include "display/Graphics.hpp"
#include "game/map/SceneManager.hpp"
#include "game/role/ownRole.hpp"
#include "game/wars/BattlegroundController.hpp"
#include "resources/TembriBitMapData.hpp"
#include "ui/AssetManagement.hpp"
#include "ui/LayerManager.hpp"
#include "ui/StageProxy.hpp"
#include "ui/navigation/CustomTabBar.hpp"
#include "ui/place.hpp"
#include "ui/widgets/CustomButton.hpp"
#include "ui/widgets/CustomCellListRenderer.hpp"
#include "ui/widgets/CustomList.hpp"

#include <fmt/format.h>

namespace korivan {
namespace {

constexpr double kWidth = 520;
constexpr double kHeight = 430;
constexpr Point kPagesAt{5, 38};
constexpr double kHeaderX = 3;
constexpr double kListWidth = 505;
constexpr double kListHeight = 300;
constexpr double kRowHeight = 30;
constexpr double kLeaveRight = 500;
constexpr double kLeaveY = 380;
constexpr std::uint32_t kOwnColor = 0xff0000;
constexpr std::uint32_t kOtherColor = 0xffffff;
// Indexed like the tabs and the pages, so the three must keep the same order.
constexpr std::array<std::string_view, 3> kTitles{"ResultForBattlegroundRankViewTitle",
                                                  "GuildBPWeeklyForBattlegroundRankViewTitle",
                                                  "PersonalBPForBattlegroundRankViewTitle"};

/// The row's cells in the colour that tells the player's own row from the others.
std::vector<std::string> coloured(const std::vector<std::string>& cells, bool own) {
    std::vector<std::string> out;
    out.reserve(cells.size());
    for (const std::string& cell : cells) {
        // The cells go into markup as they are, so names must be escaped by the caller. The colour
        // is padded to six hex digits: 0xff0000 gives #ff0000, and a value such as 0x00ff00 would
        // keep its leading zeros.
        out.push_back(fmt::format("<font color='#{:06x}'>{}</font>", own ? kOwnColor : kOtherColor, cell));
    }
    return out;
}

// Common base of the three row kinds, which differ in their column widths and in how they fill the
// cells. The background symbol sits at y 28 of a row 30 high.
template <class Record>
class RankRow : public ListRow<Record> {
public:
    explicit RankRow(const std::vector<double>& widths) {
        // The rule runs under the row: stretched over it, it would leave the red of the own row unreadable.
        placeSymbol(*this, "GuildCommonListBg", 0, kRowHeight - 2, 540, 0);
        // Needs this-> because the base class depends on the template parameter, and the name
        // would not be looked up there otherwise.
        this->setColumns(widths, 14);
    }
};

class BattlegroundLastResultCellReader : public RankRow<LastBattlegroundResult> {
public:
    // The widths add up to 505, the width of the list.
    BattlegroundLastResultCellReader() : RankRow({60, 115, 95, 115, 120}) {}

protected:
    void show(const LastBattlegroundResult& row) override {
        // Ownership is decided on the raw guild name, while the cell shows the escaped one.
        showColumns(coloured({number::toText(static_cast<double>(row.id)), text::escapeMarkup(row.a_name),
                              number::toText(row.b_lv.value), number::toText(row.c_menber.value),
                              number::toText(row.d_total.value)},
                             row.a_name == ownRole().bangName()));
    }
};

class BattlegroundWeeklyRankCellReader : public RankRow<WeeklyRank> {
public:
    BattlegroundWeeklyRankCellReader() : RankRow({65, 110, 95, 120, 120}) {}

protected:
    void show(const WeeklyRank& row) override {
        showColumns(coloured({number::toText(static_cast<double>(row.id)), text::escapeMarkup(row.a_name),
                              number::toText(row.b_lv.value), number::toText(row.c_total.value),
                              number::toText(row.d_weeklyTotal.value)},
                             row.a_name == ownRole().bangName()));
    }
};

class BattlegroundDailyPersonalCellReader : public RankRow<DailyPersonalRank> {
public:
    BattlegroundDailyPersonalCellReader() : RankRow({40, 75, 50, 45, 55, 60, 60, 60, 65}) {}

protected:
    void show(const DailyPersonalRank& row) override {
        // These rows are players, so the own row is found by the role's name and not by its guild.
        showColumns(
            coloured({number::toText(static_cast<double>(row.id)), text::escapeMarkup(row.a_name),
                      Tools::careerConversion(row.b_classes), number::toText(row.c_lv.value),
                      number::toText(row.d_numberForkill.value), number::toText(row.e_numberForDead.value),
                      number::toText(row.f_numberForFlag.value), number::toText(row.g_numberForCore.value),
                      number::toText(row.h_battlegroundPoint.value)},
                     row.a_name == ownRole().name()));
    }
};

// Puts a header picture on the page and an empty list of the given row type under it. With a
// stretched height the picture is forced to 503 wide and that height; without one it keeps its
// natural size.
template <class Row>
Ref<CustomList> addPage(Sprite& page, std::string_view header, std::optional<double> stretchedHeight,
                        double gap, const std::string& name) {
    const Ref<Bitmap> picture =
        place<Bitmap>(page, kHeaderX, 0, TembriBitMapData::getBitMapDataByKey(std::string(header)));
    picture->setName("header");
    if (stretchedHeight) {
        picture->setWidth(503);
        picture->setHeight(*stretchedHeight);
    }
    // Placed only after any stretching, because its position comes from the picture's final
    // height: 38 with a gap of 3 puts the list at y 41.
    const Ref<CustomList> list = place<CustomList>(page, 0, picture->height() + gap);
    list->setName(name);
    list->setSize(kListWidth, kListHeight);
    list->setRowHeight(kRowHeight);
    list->setSelectable(false);
    list->setCellRenderer<Row>();
    return list;
}

} // namespace

BattlegroundRankView::BattlegroundRankView() {
    setName("battlegroundRankView");
    setSize(kWidth, kHeight);
    setImageTitle(kTitles[0]);
    tabs_ = place<CustomTabBar>(*this, 0, 0);
    tabs_->setName("tabs");
    tabs_->setTab({{"本场战斗结果", 140, 40}, {"本周战功排行", 140, 40}, {"当日个人战功排行", 160, 40}});
    // Selected before the listener is added, so that this first choice cannot reach showPage while
    // the pages are still null.
    tabs_->setIndex(0);
    tabs_->addEventListener(CustomTabBar::TAB_CHANGE, this, &BattlegroundRankView::showPage);
    for (std::size_t i = 0; i < pages_.size(); ++i) {
        pages_.at(i) = place<Sprite>(*this, kPagesAt.x, kPagesAt.y);
        pages_.at(i)->setName(fmt::format("page{}", i));
        pages_.at(i)->setVisible(i == 0);
    }
    last_ = addPage<BattlegroundLastResultCellReader>(*pages_[0], "BattlegroundLastListTitle", 38, 3, "last");
    weekly_ =
        addPage<BattlegroundWeeklyRankCellReader>(*pages_[1], "BattlegroundWeeklyListTitle", {}, 3, "weekly");
    daily_ = addPage<BattlegroundDailyPersonalCellReader>(*pages_[2], "BattlegroundPersonalListTitle", {}, 0,
                                                          "daily");
    leave_ = addButton(*this, "离开", {.y = kLeaveY, .style = 10, .name = "leave"},
                       {this, [] { BattlegroundController::getInstance().leave(CCMD39004::kFromRankView); }});
    // The width is known only once the button exists; subtracting it keeps the right edge at 500
    // whatever the caption's length.
    leave_->setX(kLeaveRight - leave_->width());
    // Stays hidden until setAtBattleground(true).
    leave_->setVisible(false);
    // Made through its own getter, not the windows' maker, it fits itself to the screen as they are fitted.
    AssetManagement::scaleDisPlay(*this);
}

int BattlegroundRankView::selectedTab() const {
    return tabs_->getIndex();
}

void BattlegroundRankView::showPage(int index) {
    for (const Ref<Sprite>& page : pages_) {
        page->setVisible(false);
    }
    // An index outside the pages falls back to the first: -1 and 3 both give page 0. The size is
    // cast to int so that a negative index is compared as negative.
    const std::size_t shown = index >= 0 && index < static_cast<int>(pages_.size()) ? index : 0;
    pages_.at(shown)->setVisible(true);
    setImageTitle(kTitles.at(shown));
}

void BattlegroundRankView::flush(const std::vector<LastBattlegroundResult>& last,
                                 const std::vector<WeeklyRank>& weekly,
                                 const std::vector<DailyPersonalRank>& daily) {
    flushLastResult(last);
    flushWeekly(weekly);
    flushDaily(daily);
}

void BattlegroundRankView::flushLastResult(const std::vector<LastBattlegroundResult>& rows) {
    last_->removeAll();
    last_->setRows(rows);
}

void BattlegroundRankView::flushWeekly(const std::vector<WeeklyRank>& rows) {
    weekly_->removeAll();
    weekly_->setRows(rows);
}

void BattlegroundRankView::flushDaily(const std::vector<DailyPersonalRank>& rows) {
    daily_->removeAll();
    daily_->setRows(rows);
}

void BattlegroundRankView::setIsPop(bool shown) {
    // Hiding through the base's signature counts as leaving; a caller that only wants the window
    // gone passes false as the second argument.
    setIsPop(shown, true);
}

void BattlegroundRankView::setIsPop(bool shown, bool leaving) {
    if (!shown) {
        // Read before the base call changes it. Without it, hiding a window that is already hidden
        // would ask the controller to leave once more.
        const bool wasShown = isPop();
        PopContainer::setIsPop(false);
        if (modeSprite_) {
            // Only detached, not dropped: modeSprite_ stays set, so the window is still modal and
            // the next showing puts the shade back.
            modeSprite_->removeFromParent();
        }
        if (wasShown && leaving && _battleground) {
            BattlegroundController::getInstance().leave(CCMD39004::kFromRankView);
        }
        return;
    }
    PopContainer::setIsPop(true);
    setCenter();
    if (modeSprite_) {
        putShade();
    }
}

void BattlegroundRankView::putShade() {
    const Ref<Sprite> windows = LayerManager::windowLayer();
    if (!windows) {
        return;
    }
    // Adding a child puts it on top of the layer, so the shade goes first and the window is added
    // again after it, which leaves other windows below the shade.
    windows->addChild(modeSprite_);
    if (isPop()) {
        // The shade lies right under the window.
        windows->addChild(Ref<BattlegroundRankView>(this));
    }
}

void BattlegroundRankView::setAtBattleground(bool value) {
    // Changes only the button and what closing does; the window is neither shown nor hidden here.
    _battleground = value;
    leave_->setVisible(value);
}

void BattlegroundRankView::fixed() {
    // A second call keeps the existing shade, so one unfixed() is enough to undo any number of
    // calls.
    if (modeSprite_) {
        return;
    }
    modeSprite_ = make<Sprite>();
    modeSprite_->setName("battlegroundRankShade");
    // The invisible fill gives the sprite an area that can catch taps; a sprite with nothing drawn
    // would let them through.
    modeSprite_->graphics()
        .beginFill(0x000000, 0)
        .drawRect(0, 0, StageProxy::startWidth(), StageProxy::startHeight());
    putShade();
}

void BattlegroundRankView::unfixed() {
    if (!modeSprite_) {
        return;
    }
    // Detached before the reference is dropped, since the layer would otherwise still hold the
    // shade and go on showing it.
    modeSprite_->removeFromParent();
    modeSprite_.reset();
}

void BattlegroundRankView::onDraging(const MouseEvent& event) {
    // In the war scene drags are swallowed and the window stays where it is; in other scenes the
    // base moves it as usual.
    if (SceneManager::getInstance().currentId != BattlegroundController::kWarScene) {
        PopContainer::onDraging(event);
    }
}

} // namespace korivan
