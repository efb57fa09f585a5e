/*
 * Hosts the social pages in one window and shows one of them at a time in tabContainer_.
 * containerArray_ holds the pages, current_ the index of the one chosen. A tab goes through
 * runTab, which maps it to a page, lets switchPage swap it in and then asks for its data with
 * requestLoadDatas; opening the window repeats the last two steps for current_. The requests leave
 * as events, and the search box hands its text on to the separate search window.
 */
#include "game/friends/view/FriendView.hpp"

#include "base/text.hpp"
#include "display/events.hpp"
#include "game/friends/FriendController.hpp"
#include "game/friends/SListContainer.hpp"
#include "game/friends/SocialTabs.hpp"
#include "game/friends/events.hpp"
#include "game/friends/view/FCellRenderer.hpp"
#include "game/friends/view/FSearchView.hpp"
#include "game/friends/view/FuncBox.hpp"
#include "game/friends/view/NearPlayerView.hpp"
#include "game/friends/view/RelationPages.hpp"
#include "game/guild/events.hpp"
#include "game/mentoring/events.hpp"
#include "game/shell/tips/ToolTipManager.hpp"
#include "ui/place.hpp"
#include "ui/widgets/CustomButton.hpp"
#include "ui/widgets/CustomTextInput.hpp"
#include "ui/widgets/CustomTextfield.hpp"
#include "ui/windows/PopManage.hpp"

namespace korivan {
namespace {

constexpr double kWidth = 400;
constexpr double kHeight = 430;
constexpr Point kPageAt{82, 50};
constexpr double kPageWidth = 308;
constexpr double kPageHeight = 316;
constexpr int kNameChars = 10;
constexpr std::uint32_t kPlaceholderColour = 0xFFFF00;
constexpr std::uint32_t kTypedColour = 0xFFFFFF;

/// The pages in the order of `containerArray`.
enum Page : std::uint8_t { kFriends, kEnemies, kGuild, kMentoring, kBlacklist, kRecentChats };

constexpr const char* kIntimacyGrades = "亲密度：\n【1级】一面之交 0~999\n"
                                        "【2级】<font color='#00B050'>点头之交 1000~3999</font>\n"
                                        "【3级】<font color='#00B050'>芝兰之交 4000~8999</font>\n"
                                        "【4级】<font color='#0070C0'>道义之交 9000~15999</font>\n"
                                        "【5级】<font color='#0070C0'>八拜之交 16000~24999</font>\n"
                                        "【6级】<font color='#0070C0'>推心之交 25000~39999</font>\n"
                                        "【7级】<font color='#FFFF00'>莫逆之交 40000~64999</font>\n"
                                        "【8级】<font color='#FFFF00'>白首之交 65000~99999</font>\n"
                                        "【9级】<font color='#FFFF00'>刎颈之交 100000以上</font>\n"
                                        "可通过赠送玫瑰、好友祝福以及组队打败各种副本怪物来增加好友亲密度。";

} // namespace

FriendView::FriendView() {
    setName("friendWindow");
    setSize(kWidth, kHeight);
    setImageTitle("socail_title");
    tabs_ = place<SocialTabs>(*this, 6, 6, *this,
                              std::vector{SocialTabs::kFriends, SocialTabs::kEnemies, SocialTabs::kBlacklist},
                              Callback<int>{this, &FriendView::runTab});
    placeSymbol(*this, "commonBg1", kPageAt.x - 4, kPageAt.y - 4, kPageWidth + 8, kPageHeight + 8);
    tabContainer_ = place<Sprite>(*this, kPageAt.x, kPageAt.y);
    // The order must match Page, whose values index this array. The last page isn't made here: it
    // is the one the controller hands out as its recent chats.
    containerArray_ = {
        make<FListContainer>(kPageWidth, kPageHeight), make<EListContainer>(kPageWidth, kPageHeight),
        make<GListContainer>(kPageWidth, kPageHeight), make<FMasterContainer>(),
        make<BListContainer>(kPageWidth, kPageHeight), FriendController::getInstance().recentChats()};
    containerArray_[kFriends]->setReload({this, [this] { requestLoadDatas(kFriends); }});
    containerArray_[kEnemies]->setReload({this, [this] { requestLoadDatas(kEnemies); }});
    containerArray_[kBlacklist]->setReload({this, [this] { requestLoadDatas(kBlacklist); }});
    placeSearch();
    addButton(*this, "附近玩家",
              {.x = 300, .y = 378, .width = 90, .height = 34, .style = 9, .name = "nearBtn"},
              {this, [] { FriendController::getInstance().nearPlayerView()->setIsPop(true); }});
    // The partners of recent private chats have no tab of their own in the shared column.
    addButton(*this, "最近联系",
              {.x = 204, .y = 378, .width = 90, .height = 34, .style = 9, .name = "recentBtn"},
              {this, [this] {
                   tabs_->highlight(-1);
                   switchPage(kRecentChats);
               }});

    addEventListener(OPEN_CONTAINER, this, &FriendView::attachCurrent);
    addEventListener(CLOSE_CONTAINER, this, [this] {
        // Each page's menu goes, so none is still open when the window comes back.
        for (const Ref<BaseListContainer>& each : containerArray_) {
            each->removeBox();
        }
        showPlaceholder();
    });
    addEventListener(MouseEvent::MOUSE_DOWN, this, &FriendView::dismissMenus);
    dispatcher.addWeakEventListener(EventName::FRIEND_CHOOSE_PAGE, this, [this](int tab) {
        // setIsPop(true) itself turns to the friends tab, so the requested tab has to be run after
        // it.
        setIsPop(true);
        tabs_->highlight(tab);
        runTab(tab);
    });
    // The controller listens only after this, so nothing is asked for yet.
    tabs_->highlight(SocialTabs::kFriends);
    switchPage(kFriends);
}

void FriendView::placeSearch() {
    addLabel(*this, "角色名称", {.x = 80, .y = 15, .size = 14, .color = 0xFFE9A0});
    placeSymbol(*this, "inputBg", 140, 11, 140, 28);
    name_ = place<CustomTextInput>(*this, 140, 11, 5);
    name_->setName("searchName");
    name_->setSize(140, 28);
    name_->setMaxChars(kNameChars);
    name_->addEventListener(FocusEvent::FOCUS_IN, this, [this] {
        useNameColour(kTypedColour);
        // Focus clears the field whatever it holds, a typed name as well as the placeholder.
        name_->setText("");
    });
    name_->addEventListener(FocusEvent::FOCUS_OUT, this, [this] {
        if (name_->text().empty()) {
            showPlaceholder();
        }
    });
    name_->addEventListener(TextInput::ENTER, this, &FriendView::search);
    const auto searchButton = placeSymbol<InteractiveObject>(*this, "searchBtn", 284, 10);
    searchButton->setName("searchBtn");
    onTap(searchButton, {this, &FriendView::search});
    const auto heart = placeSymbol<InteractiveObject>(*this, "heartBtn", 320, 10);
    heart->setName("heartBtn");
    ToolTipManager::getInstance().setToolTip(heart, kIntimacyGrades);
    showPlaceholder();
}

// The input lays its own format over the whole field when it draws, so the colour goes through it.
void FriendView::useNameColour(std::uint32_t colour) {
    name_->setTextFormat({.size = 14, .color = colour, .align = TextAlign::Center});
}

// search compares the field with kPlaceholder, so the prompt set here isn't looked up as a name.
void FriendView::showPlaceholder() {
    useNameColour(kPlaceholderColour);
    name_->textField()->setHtmlText(std::string("<font color='#FFFF00' size='14'>") + kPlaceholder +
                                    "</font>");
}

void FriendView::setIsPop(bool shown) {
    if (!shown) {
        PopContainer::setIsPop(false);
        return;
    }
    // Containers are removed before this window is shown, not after. Showing it starts at the
    // friends tab, whichever page was current before.
    PopManage::getInstance().removeAllContainer();
    PopContainer::setIsPop(true);
    setLeft();
    tabs_->highlight(SocialTabs::kFriends);
    runTab(SocialTabs::kFriends);
}

void FriendView::reset(int index) {
    runTab(index);
    tabs_->highlight(index);
}

// Takes a tab number, not a page index. The team, guild and mentoring tabs return early:
// openElsewhere handles them, and the code here neither switches the page nor sends a request.
void FriendView::runTab(int tab) {
    switch (tab) {
    case SocialTabs::kFriends: switchPage(kFriends); break;
    case SocialTabs::kEnemies: switchPage(kEnemies); break;
    case SocialTabs::kBlacklist: switchPage(kBlacklist); break;
    case SocialTabs::kTeam:
    case SocialTabs::kGuild:
    case SocialTabs::kMentoring: tabs_->openElsewhere(tab); return;
    default: return;
    }
    requestLoadDatas(current_);
}

// Takes a page index from 0 to 5. Another value, such as -1, is still stored but leaves the page
// area empty. The row menus of all pages are taken off, so a page comes back without the one it
// had when it was left.
void FriendView::switchPage(int index) {
    tabContainer_->removeChildren();
    current_ = index;
    if (current_ >= 0 && current_ <= kRecentChats) {
        tabContainer_->addChild(containerArray_.at(current_));
    }
    for (const Ref<BaseListContainer>& each : containerArray_) {
        each->removeBox();
    }
}

void FriendView::attachCurrent() {
    switchPage(current_);
    requestLoadDatas(current_);
}

// Takes a page index. Only the index changes here; the page itself is added by attachCurrent when
// OPEN_CONTAINER arrives.
void FriendView::openRecountWindow(int pageIndex) {
    tabContainer_->removeChildren();
    current_ = pageIndex;
    openWindow();
}

// Goes to the controller's page directly, so it works whichever page is on screen.
void FriendView::makeStrangerFlash(int playerId) {
    FriendController::getInstance().recentChats()->informStrangerItemFlash(playerId);
}

// Friends, enemies and blacklist are asked for by events of this window, guild and mentoring
// through dispatcher. The recent chats fall to the default, which asks for nothing.
void FriendView::requestLoadDatas(int pageIndex) {
    switch (pageIndex) {
    case kFriends: dispatchEvent(EventName::FRIEND_LOAD_FRIEND); break;
    case kEnemies: dispatchEvent(EventName::FRIEND_LOAD_ENEMY); break;
    case kGuild: dispatcher.dispatchEvent(EventName::GUILD_LOAD_MEMBER); break;
    case kMentoring: dispatcher.dispatchEvent(EventName::MENTORING_LOAD_PRENTICE_LIST); break;
    case kBlacklist: dispatchEvent(EventName::FRIEND_LOAD_BLACK); break;
    default: break;
    }
}

// The search window is asked for even when nothing was typed. Trimming only decides whether there
// is a name: a name with a space before it is passed on with that space, while three blanks aren't
// passed on.
void FriendView::search() {
    dispatchEvent(EventName::FRIEND_SHOW_SEARCH);
    const std::string typed = name_->text();
    const std::string trimmed = text::trim(typed);
    if (!trimmed.empty() && trimmed != kPlaceholder) {
        FriendController::getInstance().fSearchView()->txtName->setText(typed);
        dispatchEvent(EventName::FRIEND_SEARCH, typed);
    }
}

void FriendView::dismissMenus(const MouseEvent& event) {
    // Climbs from the pressed object towards this window. A press on a label inside a row meets
    // the row on the way and leaves the menu alone; a press on the bare page gets to the end of
    // the loop.
    for (Ref<DisplayObject> at(event.targetAs<DisplayObject>()); at && at.get() != this; at = at->parent()) {
        // The menu's own entries are spared too, or no entry could be tapped.
        if (at.as<FCellRenderer>() || at.as<FuncBox>()) {
            return;
        }
    }
    // current_ can lie outside the pages, as switchPage and openRecountWindow store whatever index
    // they get.
    if (current_ >= 0 && current_ < kPageCount) {
        containerArray_.at(current_)->removeBox();
    }
}

} // namespace korivan
