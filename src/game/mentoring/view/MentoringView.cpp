/*
 * Shows one of two pages at a time under a tab bar and asks for that page's data when it is shown.
 * Tab clicks, opening the window and outside calls to onHasReport or onHasAddMaster meet in
 * showTab, which swaps the page and dispatches its two requests. Invitations take a separate path:
 * showAddPrenticeIcon puts the same PrenticeMsg in the tray and in a list, and answer reads the
 * master's id back from it.
 */
#include "game/mentoring/view/MentoringView.hpp"

#include "base/text.hpp"
#include "core/GameDispatcher.hpp"
#include "core/StringTool.hpp"
#include "game/friends/SocialTabs.hpp"
#include "game/mentoring/events.hpp"
#include "game/mentoring/records.hpp"
#include "game/mentoring/view/MasterContainer.hpp"
#include "game/mentoring/view/PrenticeContainer.hpp"
#include "game/mentoring/view/PrenticeMsg.hpp"
#include "game/shell/tray/NotificationView.hpp"
#include "game/shell/tray/NotificationsManager.hpp"
#include "ui/AssetManagement.hpp"
#include "ui/navigation/CustomTabBar.hpp"
#include "ui/place.hpp"

namespace korivan {
namespace {

constexpr double kWidth = 760;
constexpr double kHeight = 430;
constexpr double kPageX = 84;
constexpr double kPageY = 40;
// {0} becomes the master's id and {1} the escaped name: id 7 gives the link event:1,7.
constexpr char kInvitationRow[] =
    "<a href='event:1,{0}'><font color='#FFFF00'>【<u>{1}</u>】</font></a>邀请您做TA的徒弟，是否同意？";

} // namespace

MentoringView::MentoringView() {
    setName("mentoringWindow");
    setSize(kWidth, kHeight);
    setImageTitle("mentoring_title");
    side_ = place<SocialTabs>(*this, 6, 6, *this, std::vector{SocialTabs::kMentoring},
                              Callback<int>{this, [](int /*tab*/) {}});
    tabBar_ = place<CustomTabBar>(*this, kPageX, 6, 0, 2, 10, false);
    tabBar_->setName("mentoringTabs");
    tabBar_->setTab({{"师门", 90}, {"我的徒弟", 90}});
    tabBar_->addEventListener(CustomTabBar::TAB_CHANGE, this, &MentoringView::onTab);
    tabContainer_ = place<Sprite>(*this, kPageX, kPageY);
    masterContainer = make<MasterContainer>();
    prenticeContainer = make<PrenticeContainer>();
    addEventListener(OPEN_CONTAINER, this, &MentoringView::onOpen);
}

MentoringView::~MentoringView() = default;

void MentoringView::openWindow() {
    if (isPop()) {
        setIsPop(false);
        return;
    }
    setIsPop(true);
    side_->highlight(SocialTabs::kMentoring);
    setLeft();
    move(0, 0);
}

void MentoringView::onHasReport(int tab) {
    setTab(tab);
    showTab(tab);
}

void MentoringView::onHasAddMaster(int tab) {
    setTab(tab);
    showTab(tab);
}

void MentoringView::onOpen() {
    setTab(selectedTab_);
    showTab(selectedTab_);
}

void MentoringView::onTab(int tab) {
    // Ignores changes made by setTab and a click on the tab already shown, so neither asks for the
    // data again.
    if (!settingTab_ && tab != selectedTab_) {
        showTab(tab);
    }
}

void MentoringView::setTab(int tab) {
    // The flag must span setIndex: if that raises TAB_CHANGE, onTab would call showTab, and the
    // caller's own showTab would then send the same two requests again.
    settingTab_ = true;
    tabBar_->setIndex(tab);
    settingTab_ = false;
}

void MentoringView::showTab(int tab) {
    // The removed page lives on through its Ref member, so the same object can be added again on
    // the next visit.
    tabContainer_->removeChildren();
    selectedTab_ = tab;
    GameDispatcher& bus = GameDispatcher::getInstance();
    // A tab other than 0 shows the apprentices page.
    if (tab == kSectTab) {
        tabContainer_->addChild(masterContainer);
        bus.dispatchEvent(EventName::MENTORING_ASK_MY_MASTER_INFO);
        bus.dispatchEvent(EventName::MENTORING_LOAD_MASTER_LIST);
    } else {
        tabContainer_->addChild(prenticeContainer);
        bus.dispatchEvent(EventName::MENTORING_ASK_MYSELF_INFO);
        bus.dispatchEvent(EventName::MENTORING_LOAD_PRENTICE_LIST);
    }
}

const Ref<NotificationView>& MentoringView::notiView() {
    if (!notiView_) {
        notiView_ = makeScaled<NotificationView>("收徒邀请", "", "全部忽略");
        notiView_->setName("prenticeInvitations");
    }
    return notiView_;
}

void MentoringView::showAddPrenticeIcon(const SCMD27002& invitation) {
    const auto icon = make<PrenticeMsg>(invitation.c_id, invitation.d_name,
                                        NotificationCallback(this, [this] { notiView()->setIsPop(true); }));
    NotificationsManager::getInstance().addPrenticeNotify(icon);
    // The name is escaped because the row is markup, where a < in it would otherwise be read as a
    // tag.
    const std::string row = StringTool::changeTxt(kInvitationRow, static_cast<int>(invitation.c_id),
                                                  text::escapeMarkup(invitation.d_name));
    notiView()->addItem(
        row, icon, "是",
        NotificationCallback(this, [this](const Ref<INotification>& each) { answer(each, 1); }), {},
        NotificationCallback(this, [this](const Ref<INotification>& each) { answer(each, 0); }));
}

// Relies on the notification being the PrenticeMsg that showAddPrenticeIcon stored with the row,
// since the id to answer is read from it. Result 1 accepts and closes the list; 0 declines and
// leaves the list open.
void MentoringView::answer(const Ref<INotification>& notification, int result) {
    const Ref<PrenticeMsg> invitation = notification.as<PrenticeMsg>();
    GameDispatcher::getInstance().dispatchEvent(EventName::MENTORING_AGREE_ADD_PRENTICE,
                                                {.id = invitation->playerId, .result = result});
    if (result == 1) {
        // Accepting one master answers no other: their rows and icons simply go.
        notiView()->closeWindow();
    }
}

} // namespace korivan
