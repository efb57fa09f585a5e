/*
 * Stacks the side buttons in one column and routes each press. A press first moves the highlight,
 * then looks the tab up in the window's own list: a listed tab goes to the window's callback, and
 * any other closes the window and raises the event for the one that takes its place.
 */
#include "game/friends/SocialTabs.hpp"

#include "core/GameDispatcher.hpp"
#include "display/events.hpp"
#include "game/friends/events.hpp"
#include "game/guild/events.hpp"
#include "game/mentoring/events.hpp"
#include "game/teams/events.hpp"
#include "ui/place.hpp"
#include "ui/widgets/CustomButton.hpp"
#include "ui/windows/PopContainer.hpp"

#include <algorithm>

namespace korivan {
namespace {

constexpr int kStyle = 25;
constexpr double kX = 4;
constexpr double kTop = 8;
constexpr double kPitch = 65;
constexpr double kWidth = 60;
constexpr double kHeight = 57;
constexpr const char* kHighlight = "Button_OverSkin25";

} // namespace

SocialTabs::SocialTabs(PopContainer& window, std::vector<int> own, Callback<int> choose)
    : window_(window), own_(std::move(own)), choose_(std::move(choose)) {
    placeSymbol(*this, "leftMenuBg");
    for (int tab = 0; tab < kCount; ++tab) {
        // Tabs count from 0 but the symbols from 1, so tab 0 shows "friend_menu1" yet is named
        // "p_0". With a pitch of 65, tab 5 starts at 8 + 325 = 333.
        const auto button = place<CustomButton>(*this, kX, kTop + kPitch * tab, kStyle,
                                                "friend_menu" + std::to_string(tab + 1), kWidth, kHeight);
        button->setName("p_" + std::to_string(tab));
        button->setLabel("");
        button->setSelected(kHighlight, false);
        button->addEventListener(MouseEvent::MOUSE_DOWN, this, [this, tab] { press(tab); });
        buttons_.at(tab) = button;
    }
}

// A number outside 0 to 5 matches no button and so clears every highlight, but is still stored.
void SocialTabs::highlight(int tab) {
    for (int each = 0; each < kCount; ++each) {
        buttons_.at(each)->setSelected(kHighlight, each == tab);
    }
    highlighted_ = tab;
}

void SocialTabs::press(int tab) {
    highlight(tab);
    if (std::ranges::find(own_, tab) != own_.end()) {
        choose_(tab);
    } else {
        openElsewhere(tab);
    }
}

void SocialTabs::openElsewhere(int tab) {
    window_.setIsPop(false);
    GameDispatcher& bus = GameDispatcher::getInstance();
    switch (tab) {
    case kTeam: bus.dispatchEvent(EventName::SHOW_UI_SQUAD); break;
    case kGuild: bus.dispatchEvent(EventName::SHOW_UI_FACTION); break;
    case kMentoring: bus.dispatchEvent(EventName::SHOW_UI_MENTORING); break;
    // Friends, enemies and blacklist are pages of one window, so the tab number travels along as
    // the page: tab 4 opens it on the enemies.
    default: bus.dispatchEvent(EventName::SHOW_UI_FRIEND, tab); break;
    }
}

} // namespace korivan
