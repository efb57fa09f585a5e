/*
 * Shows two merit rankings on tabs that share one frame, and doubles as the closing screen of a
 * siege. A tab change swaps the page, resizes the frame and dispatches the event for that ranking;
 * the rows arrive separately through the two setters. Opening the window while the siege's phase
 * is kOver shows the two buttons, puts the shade under the window and moves the phase on to
 * kResultsShown. Closing it takes the shade away and, in the siege scene, dispatches the exit
 * event.
 */
#include "game/wars/view/SiegeRankView.hpp"

#include "base/number.hpp"
#include "base/text.hpp"
#include "core/Tools.hpp"
#include "display/Graphics.hpp"
#include "game/map/SceneManager.hpp"
#include "game/wars/SiegeBattleManager.hpp"
#include "game/wars/events.hpp"
#include "ui/LayerManager.hpp"
#include "ui/StageProxy.hpp"
#include "ui/navigation/CustomTabBar.hpp"
#include "ui/place.hpp"
#include "ui/widgets/CustomButton.hpp"
#include "ui/widgets/CustomCellListRenderer.hpp"
#include "ui/widgets/CustomList.hpp"

namespace korivan {
namespace {

constexpr double kBgX = 4;
constexpr double kBgY = 40;
constexpr double kHeight = 410;
constexpr double kBgHeight = 330;
constexpr double kButtonY = 374;
constexpr double kExitInset = 10;
constexpr double kRowHeight = 30;

// The three widths that change together with the tab; the height is the same for both pages.
struct PageSize {
    double frame;
    double background;
    double tabs;
};
constexpr PageSize kBangSize{510, 502, 517};
constexpr PageSize kPersonSize{590, 585, 596};

/// Under "siege_bangrank_bg": rank, guild, level, members, merit.
class SiegeRankBangListCellReader : public ListRow<SiegeRankBangVO> {
public:
    // The widths add up to 490, which leaves 15 of the list's 505.
    SiegeRankBangListCellReader() { setColumns({70, 150, 80, 80, 110}, 14); }

protected:
    void show(const SiegeRankBangVO& row) override {
        // The guild's name is escaped so that markup characters in it show as plain text.
        showColumns({number::toText(static_cast<int>(row.id)), text::escapeMarkup(row.a_bangName),
                     number::toText(row.b_bangLevel.value), number::toText(row.c_member.value),
                     number::toText(row.d_achieve.value)});
    }
};

/// Under "siege_personrank_bg": rank, name, career, level, kills, deaths, guild merit, personal merit,
/// exploit.
class SiegeRankPersonListCellReader : public ListRow<SiegeRankPersonVO> {
public:
    // The nine widths add up to 570, which leaves 15 of the list's 585. They have to follow the
    // header picture, since the column titles are part of it.
    SiegeRankPersonListCellReader() { setColumns({45, 110, 55, 45, 50, 50, 75, 75, 65}, 13); }

protected:
    void show(const SiegeRankPersonVO& row) override {
        showColumns({number::toText(static_cast<int>(row.id)), text::escapeMarkup(row.a_name),
                     Tools::careerConversion(row.b_career), number::toText(row.c_level.value),
                     number::toText(row.d_killNum.value), number::toText(row.e_deadNum.value),
                     number::toText(row.f_bangAchieve.value), number::toText(row.g_personAchieve.value),
                     number::toText(row.h_exploit.value)});
    }
};

template <class Row>
Ref<CustomList> addRankList(Sprite& page, const Ref<DisplayObject>& header, double width,
                            const std::string& name) {
    // The list starts right under the header picture, so the picture must already be placed and
    // have its height.
    const Ref<CustomList> list = place<CustomList>(page, 0, header->height());
    list->setName(name);
    list->setSize(width, 300);
    list->setRowHeight(kRowHeight);
    list->setCellRenderer<Row>();
    return list;
}

} // namespace

SiegeRankView::SiegeRankView() {
    setName("siegeRankView");
    setSize(kBangSize.frame, kHeight);
    setImageTitle("siege_rank_title");
    background_ = placeSymbol(*this, "commonBg1", kBgX, kBgY, kBangSize.background, kBgHeight);
    tabs_ = place<CustomTabBar>(*this, 0, 8);
    tabs_->setName("tabs");
    tabs_->setTab({{"帮派战功排行", 120}, {"个人战功排行", 120}});
    tabs_->setTabBgWidth(kBangSize.tabs);
    tabs_->addEventListener(CustomTabBar::TAB_CHANGE, this, &SiegeRankView::showPage);

    bangPage_ = make<Sprite>();
    bangPage_->setName("bangPage");
    bangPage_->move(kBgX + 2, kBgY + 4);
    const Ref<DisplayObject> bangHeader = placeSymbol(*bangPage_, "siege_bangrank_bg");
    bangList_ = addRankList<SiegeRankBangListCellReader>(*bangPage_, bangHeader, 505, "bangList");

    personPage_ = make<Sprite>();
    personPage_->setName("personPage");
    personPage_->move(kBgX + 2, kBgY + 4);
    const Ref<DisplayObject> personHeader = placeSymbol(*personPage_, "siege_personrank_bg");
    personList_ = addRankList<SiegeRankPersonListCellReader>(*personPage_, personHeader, 585, "personList");

    _signUpNextBtn = addButton(*this, "报名下一场攻城战",
                               {.x = 12, .y = kButtonY, .width = 120, .style = 9, .name = "signUpNext"},
                               {this, [this] { dispatcher.dispatchEvent(EventName::SIEGEBATTLE_SIGNUP); }});
    // No x is given here, because showPage sets it from the width of the current page.
    _exitBtn = addButton(*this, "离开", {.y = kButtonY, .style = 9, .name = "leave"},
                         {this, [this] { setIsPop(false); }});
    _signUpNextBtn->setVisible(false);
    _exitBtn->setVisible(false);

    _modeSprite = make<Sprite>();
    _modeSprite->setName("siegeRankShade");
    // The fill has alpha 0, so the shade can't be seen. Its size is the stage's at the time of
    // construction.
    _modeSprite->graphics().beginFill(0x000000, 0).drawRect(0, 0, StageProxy::width(), StageProxy::height());
}

void SiegeRankView::setIsPop(bool shown) {
    if (!shown) {
        PopContainer::setIsPop(false);
        // Closing the window in the siege scene also means leaving the siege; elsewhere it only
        // hides the ranking.
        if (SceneManager::getInstance().currentId == SiegeBattleManager::kSiegeScene) {
            dispatcher.dispatchEvent(EventName::SIEGEBATTLE_EXIT);
        }
        setMode(false);
        return;
    }
    PopContainer::setIsPop(true);
    if (tabs_->getIndex() != 0) {
        tabs_->setIndex(0);
    }
    SiegeBattleManager& siege = SiegeBattleManager::getInstance();
    const bool ended = siege.siegeTimeType == SiegeBattleManager::kOver;
    _signUpNextBtn->setVisible(ended);
    _exitBtn->setVisible(ended);
    if (ended) {
        // The end of a siege is used up by the first opening. A later one finds kResultsShown, so
        // it has neither buttons nor shade and works as a plain ranking.
        siege.siegeTimeType = SiegeBattleManager::kResultsShown;
    }
    setMode(ended);
    // setMode adds the shade as the last child, which covers this window too. Adding the window
    // again moves it above the shade, while the other windows stay beneath.
    const Ref<Sprite> windows = LayerManager::windowLayer();
    if (windows && windows->numChildren() > 0 &&
        windows->getChildAt(windows->numChildren() - 1) == _modeSprite) {
        windows->addChild(Ref<SiegeRankView>(this));
    }
}

bool SiegeRankView::hasShade() const {
    return _modeSprite->parent() != nullptr;
}

void SiegeRankView::setMode(bool on) {
    const Ref<Sprite> windows = LayerManager::windowLayer();
    if (on) {
        // A shade already in the layer keeps its place, so turning it on twice doesn't lift it
        // over the window.
        if (windows && !windows->contains(_modeSprite)) {
            windows->addChild(_modeSprite);
        }
    } else {
        _modeSprite->removeFromParent();
    }
}

void SiegeRankView::onDraging(const MouseEvent& event) {
    // In the siege scene the window stays where it is; anywhere else it drags as usual.
    if (SceneManager::getInstance().currentId != SiegeBattleManager::kSiegeScene) {
        PopContainer::onDraging(event);
    }
}

// Both pages are taken off first, so one at most is on the window whichever was shown before.
// Index 0 is the guild page and any other index the personal one.
void SiegeRankView::showPage(int index) {
    bangPage_->removeFromParent();
    personPage_->removeFromParent();
    const PageSize& size = index == 0 ? kBangSize : kPersonSize;
    addChild(index == 0 ? bangPage_ : personPage_);
    tabs_->setTabBgWidth(size.tabs);
    setSize(size.frame, kHeight);
    background_->setWidth(size.background);
    dispatcher.dispatchEvent(index == 0 ? EventName::SIEGEBATTLE_RANK_BANG
                                        : EventName::SIEGEBATTLE_RANK_PERSON);
    // Keeps the button 10 inside the right edge of the background. On the personal page its right
    // edge is at 4 + 585 - 10 = 579, on the guild page at 4 + 502 - 10 = 496.
    _exitBtn->setX(kBgX + size.background - kExitInset - _exitBtn->width());
}

// Replaces the whole ranking; an empty vector leaves the list empty. The rows need their id filled
// in, as it is printed as the rank.
void SiegeRankView::setBangRank(const std::vector<SiegeRankBangVO>& rows) {
    bangList_->removeAll();
    bangList_->setRows(rows);
}

void SiegeRankView::setPersonRank(const std::vector<SiegeRankPersonVO>& rows) {
    personList_->removeAll();
    personList_->setRows(rows);
}

} // namespace korivan
