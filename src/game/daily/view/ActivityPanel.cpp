/*
 * Shows one announcement page in a scroll pane and lets five tab clips choose which part of it is
 * seen. The constructor sends 34002 and opens the last tab at once, so the page shows its
 * placeholder until setAffiches hands over the reply. Both selectTab and setAffiches change the
 * text, so both copy the page's new height to the scroll content.
 */
#include "game/daily/view/ActivityPanel.hpp"

#include "display/MovieClip.hpp"
#include "game/daily/view/AffichePage.hpp"
#include "net/send.hpp"
#include "ui/place.hpp"
#include "ui/scrolling/CustomScroller.hpp"
#include "ui/scrolling/ScrollPaneContent.hpp"

namespace korivan {
namespace {

constexpr double kWidth = 720;
constexpr double kHeight = 290;
constexpr double kTextTop = 34;
// Reaches the panel's bottom edge: 275 - 34 + 15 = 256, and 34 + 256 = 290.
constexpr double kTextHeight = 275 - kTextTop + 15;
constexpr int kTabs = 5;

} // namespace

ActivityPanel::ActivityPanel() {
    placeSymbol(*this, "commonBg4", 0, 0, kWidth, kHeight);
    _tab = placeSymbol<MovieClip>(*this, "activity_tab", 6, 4);
    for (int tab = 1; tab <= kTabs; ++tab) {
        const auto clip = _tab->child<MovieClip>("tab_" + std::to_string(tab));
        clip->setButtonMode(true);
        onTap(clip, {this, [this, tab] { selectTab(tab); }});
    }
    _textContianer = make<ScrollPaneContent>();
    _scrollPane = place<CustomScroller>(*this, 0, kTextTop);
    _scrollPane->setTarget(_textContianer, kWidth, kTextHeight);
    _scrollPane->start();
    if (!_affichePage) {
        _affichePage = make<AffichePage>();
        send(34002);
    }
    _textContianer->addChild(_affichePage);
    selectTab(kTabs);
}

ActivityPanel::~ActivityPanel() = default;

void ActivityPanel::selectTab(int tab) {
    for (int each = 1; each <= kTabs; ++each) {
        _tab->child<MovieClip>("tab_" + std::to_string(each))->gotoAndStop(each == tab ? 2 : 1);
    }
    if (tab >= 1 && tab <= kTabs) {
        // Tabs count from 1 but announcements from 0, so tab 5 shows those whose a_tab is 4. The
        // height is read afterwards because it depends on the new text.
        _affichePage->setContent(tab - 1);
        _textContianer->setHeight(_affichePage->height());
    }
    _textContianer->setY(0);
}

void ActivityPanel::setAffiches(const SCMD34002& affiches) {
    _affichePage->setAffiches(affiches);
    _textContianer->setHeight(_affichePage->height());
}

} // namespace korivan
