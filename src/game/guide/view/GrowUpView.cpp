/*
 * Builds the buttons and pages of the articles up front, then shows one group's layer and one
 * article's page at a time. A tab change makes the group's layer visible and selects its first
 * article, and a tap on a picture button selects another. Both ways end in select, which swaps the
 * page and the glow together and records them in shown_.
 */
#include "game/guide/view/GrowUpView.hpp"

#include "game/guide/FreshmanGurdeManager.hpp"
#include "game/guide/view/GrowUpLitBtn.hpp"
#include "game/guide/view/GrowUpTxtView.hpp"
#include "ui/place.hpp"
#include "ui/widgets/CustomButton.hpp"
#include "ui/widgets/TabBar.hpp"
#include <array>
#include <fmt/format.h>
#include <utility>

namespace korivan {
namespace {

constexpr Point kSize{500, 450};
constexpr std::array kTabs{"怎么升级", "怎么挣钱", "获得装备", "怎么变强", "PK玩法"};
constexpr Point kTabSize{102, 39};
constexpr double kTabGap = 10;
constexpr unsigned kTabSkin = 24;

constexpr Point kFirstButton{140, 35};
constexpr Point kButtonPitch{67, 67};
constexpr int kTopRowButtons = 5;
constexpr Point kPage{135, 188};

} // namespace

GrowUpView::GrowUpView() {
    setName("growUpView");
    setSize(kSize.x, kSize.y);
    setImageTitle("growup_title");
    placeSymbol(*this, "growBg2", 12, 26, 110, 410);
    placeSymbol(*this, "growBg3", 126, 26, 360, 148);
    placeSymbol(*this, "growBg4", 126, 179, 360, 257);

    tabs_ =
        place<TabBar>(*this, 16, 36, kTabSize.x, kTabSize.y, kTabGap, kTabSkin, true, 14, 0xFFFFFF, 0xFFFF00);
    tabs_->setDirection(TabBarDirection::VERTICAL);
    tabs_->setDataProvider({kTabs.begin(), kTabs.end()});
    // A tab takes the bar's text format only once it has been current.
    for (int index = 1; index < std::ssize(kTabs); ++index) {
        // The tab listener is added after this loop, so going through the tabs here does not reach
        // onTabChange while there are no layers yet. The bar is left on the last tab until the
        // window is shown.
        tabs_->setIndex(index);
    }
    tabs_->addEventListener(TabBarEvent::TAB_CHANGE, this, &GrowUpView::onTabChange);
    addButton(*this, "常见问题", {.x = 19, .y = 391, .width = 96},
              {this, [this] { dispatchEvent(ASK_QUESTIONS); }});

    for (const GrowGroup& group : FreshmanGurdeManager::getInstance().growList) {
        // Groups beyond the number of tabs are dropped, since no tab could show them.
        if (layers_.size() < kTabs.size()) {
            addGroup(group);
        }
    }
}

void GrowUpView::addGroup(const GrowGroup& group) {
    const Ref<Sprite> layer = layers_.emplace_back(place<Sprite>(*this, kFirstButton.x, kFirstButton.y));
    for (const GrowArticle& article : group.itemArr) {
        // The count is taken before the button is added, so it is the new button's index. The
        // sixth button has index 5 and goes to row 1, column 0, at (0, 67) in the layer. Later
        // ones all stay in that second row.
        const int index = layer->numChildren();
        const int row = index < kTopRowButtons ? 0 : 1;
        const int column = index - row * kTopRowButtons;
        const auto button =
            place<GrowUpLitBtn>(*layer, column * kButtonPitch.x, row * kButtonPitch.y, article);
        onTap(button, {this, [this, name = article.name] { select(name); }});

        // The page is kept in articles_ without being on display; select adds it to the window, so
        // kPage is in window coordinates. Article names must be unique across the groups, as a
        // repeated one replaces the earlier entry.
        const auto page = make<GrowUpTxtView>(article);
        page->move(kPage);
        articles_[article.name] = {button, page};
    }
}

void GrowUpView::setIsPop(bool shown) {
    if (shown) {
        tabs_->setIndex(0);
    }
    PopContainer::setIsPop(shown);
}

void GrowUpView::onTabChange(const TabBarEvent& tab) {
    for (int index = 0; index < std::ssize(layers_); ++index) {
        layers_[index]->setVisible(index == tab.index);
    }
    // Article names are expected to start with the group's number, counted from 1: tab index 1
    // selects "21".
    select(fmt::format("{}1", tab.index + 1));
}

void GrowUpView::select(const std::string& articleName) {
    // shown_ is emptied before the lookup, so an unknown name leaves no page on display and no
    // stale entry to remove next time.
    if (const Article old = std::exchange(shown_, {}); old.page) {
        old.button->setSelected(false);
        removeChild(old.page);
    }
    if (const auto found = articles_.find(articleName); found != articles_.end()) {
        shown_ = found->second;
        shown_.button->setSelected(true);
        addChild(shown_.page);
    }
}

} // namespace korivan
