/*
 * Shows two pages in one window and turns presses on their rows and buttons into events. The two
 * panes lie over each other, and selectPage sets up the page of a tab: the member page is built at
 * once from TeamModel, while the list page only dispatches a request and is drawn by showTeamList
 * when UPDATE_TEAM_LIST arrives. Tapping a row stores its id in selection_, which the buttons that
 * need a target read when pressed, so it is cleared when the tab changes and when the window opens
 * or closes. Membership events redraw the page in view from the model.
 */
#include "game/teams/view/TeamNewView.hpp"

#include "game/friends/SocialTabs.hpp"
#include "game/role/PlayerBaseVo.hpp"
#include "game/role/RoleManager.hpp"
#include "game/role/ownRole.hpp"
#include "game/teams/TeamModel.hpp"
#include "game/teams/events.hpp"
#include "platform/Clock.hpp"
#include "ui/messages/Message.hpp"
#include "ui/navigation/CustomTabBar.hpp"
#include "ui/place.hpp"
#include "ui/scrolling/CustomVScrollPane.hpp"
#include "ui/widgets/CustomButton.hpp"
#include "ui/windows/Alert.hpp"

namespace korivan {
namespace {

constexpr double kWidth = 400;
constexpr double kHeight = 430;
constexpr Point kPaneAt{84, 50};
constexpr double kPaneWidth = 306;
constexpr double kPaneHeight = 276;
// Teams of this size or more are left out of the list, so a row reads at most "4/5". The "/5" in
// teamRowOf is separate text and has to follow this number.
constexpr int kFullTeam = 5;
constexpr std::int64_t kInviteGapMs = 2000;
constexpr double kButtonY = 338;
constexpr double kCreateY = 382;

std::string levelText(int level) {
    return std::to_string(level) + "级";
}

TeamRow teamRowOf(const TeamInfoNode& team) {
    return {.id = team.a_id,
            .name = team.b_name,
            .level = levelText(team.c_lev),
            .camps = RoleManager::careerName(team.d_camps),
            .tribes = RoleManager::realmName(team.e_tribes),
            .teamNum = std::to_string(static_cast<int>(team.f_num)) + "/5",
            .autoJoin = team.g_autoJoin};
}

// The profession goes out twice, as a number in career and as a name in camps; the member's own
// camps value is what becomes the text in tribes.
NearRowData memberRowOf(const TeamUserVO& member) {
    return {.id = member.id,
            .name = member.state == TeamMemberStates::TEAMLEADER ? member.name + "(队长)" : member.name,
            .level = levelText(member.level),
            .career = member.professional,
            .sex = member.sex,
            .camps = RoleManager::careerName(member.professional),
            .tribes = RoleManager::realmName(member.camps),
            .corps = member.gangName};
}

} // namespace

TeamNewView::TeamNewView() {
    setName("teamListWindow");
    setSize(kWidth, kHeight);
    setImageTitle("duiwuTxt");
    side_ = place<SocialTabs>(*this, 6, 6, *this, std::vector{SocialTabs::kTeam},
                              Callback<int>{this, [](int /*tab*/) {}});
    tabs_ = place<CustomTabBar>(*this, 82, 6, 0, 2, 0, false);
    tabs_->setTab({{"组队", 80}, {"本队", 80}});
    tabs_->setName("teamTabs");
    // The selection goes with the page: an id kept from the tab just left would become the target
    // of the other tab's buttons.
    tabs_->addEventListener(CustomTabBar::TAB_CHANGE, this, [this](int index) {
        selectPage(index);
        selection_.reset();
    });
    placeSymbol(*this, "commonBg1", kPaneAt.x - 4, kPaneAt.y - 4, kPaneWidth + 8, kPaneHeight + 8);

    listPane_ = place<CustomVScrollPane>(*this, kPaneAt.x, kPaneAt.y, kPaneWidth, kPaneHeight, 1);
    listContent_ = make<TeamScrollPaneContent>();
    listPane_->setContent(listContent_);
    listPane_->addedStageWheelEventListener();
    listPane_->setName("teamListPane");
    // Takes the same rectangle as the list pane, so one of the two must be hidden at any time; the
    // window starts with the list showing.
    teamPane_ = place<CustomVScrollPane>(*this, kPaneAt.x, kPaneAt.y, kPaneWidth, kPaneHeight, 1);
    teamPane_->setContent(make<ScrollPaneContent>());
    teamPane_->addedStageWheelEventListener();
    teamPane_->verticalScrollBar()->setVisible(false);
    teamPane_->setName("ownTeamPane");
    teamPane_->setVisible(false);
    placeButtons();

    TeamModel& model = TeamModel::getInstance();
    model.addEventListener(TeamModel::UPDATE_TEAM_LIST, this, &TeamNewView::showTeamList);
    model.addEventListener(TeamModel::ADD_USER, this, &TeamNewView::onMembersChanged);
    model.addEventListener(TeamModel::REMOVE_USER_ALL, this, &TeamNewView::onMembersChanged);
}

void TeamNewView::placeButtons() {
    // Wraps an action so that selection_ is read at the press, not when the button is made. With
    // no row selected the press does nothing.
    const auto onSelection = [this](auto action) {
        return Listener<MouseEvent>{this, [this, action] {
                                        if (selection_) {
                                            action(*selection_);
                                        }
                                    }};
    };
    inviteBtn_ = addButton(*this, "邀请组队", {.x = 86, .y = kButtonY, .width = 96, .name = "invite"},
                           {this, &TeamNewView::invite});
    // Calls selectPage directly because setting the tab to the index it already has raises no
    // change. The button is visible on the list tab alone, so a press there asks for the teams
    // again.
    refreshBtn_ = addButton(*this, "更新列表", {.x = 190, .y = kButtonY, .width = 96, .name = "refresh"},
                            {this, [this] {
                                 selectPage(tabs_->getIndex());
                                 selection_.reset();
                             }});
    applyBtn_ = addButton(
        *this, "申请入队", {.x = 294, .y = kButtonY, .width = 96, .name = "apply"},
        onSelection([](int id) { GameDispatcher::getInstance().dispatchEvent(EventName::CCMD_24002, id); }));
    leaderBtn_ = addButton(*this, "委任队长", {.x = 120, .y = kButtonY, .width = 96, .name = "appoint"},
                           onSelection([this](int id) { dispatchEvent(TeamModel::CCMD_24013, id); }));
    kickBtn_ = addButton(*this, "踢出队伍", {.x = 260, .y = kButtonY, .width = 96, .name = "kick"},
                         onSelection([this](int id) { dispatchEvent(TeamModel::CCMD_24009, id); }));
    // Shares its place with the leave button below; updateCreateLeave keeps exactly one of them
    // visible.
    createBtn_ =
        addButton(*this, "创建队伍", {.x = 190, .y = kCreateY, .width = 96, .name = "create"},
                  {this, [this] { dispatchEvent(TeamModel::CCMD_24000, TeamCreation{.autoJoin = true}); }});
    leaveBtn_ = addButton(*this, "离开队伍", {.x = 190, .y = kCreateY, .width = 96, .name = "leave"},
                          {this, &TeamNewView::leave});
    recruitBtn_ = addButton(*this, "队伍招募", {.x = 294, .y = kCreateY, .width = 96, .name = "recruit"},
                            {this, [this] { dispatchEvent(EventName::SHOW_RECRUIT_VIEW); }});
    leaderBtn_->setVisible(false);
    kickBtn_->setVisible(false);
    leaveBtn_->setVisible(false);
}

void TeamNewView::setIsPop(bool shown) {
    PopContainer::setIsPop(shown);
    selection_.reset();
    // Must be read before setIndex, after which the old tab is lost. Coming from the member tab,
    // the change of tab itself runs selectPage, so the redraw below is needed only when the list
    // tab was already set.
    const bool onTheList = tabs_->getIndex() == kTeamListTab;
    // Set to the team list once more: only a change of tab raises the set-up.
    tabs_->setIndex(kTeamListTab);
    if (shown && onTheList) {
        // The teams stay as last received, but the players without a team are those of the scene the role
        // stands in now, which may not be the one where the list came.
        showTeamList();
    }
    if (shown) {
        side_->highlight(SocialTabs::kTeam);
        setLeft();
    }
}

void TeamNewView::selectPage(int index) {
    const bool list = index == kTeamListTab;
    // An unknown index leaves before any button is touched, so the page in view stays whole.
    if (index != kTeamListTab && index != kOwnTeamTab) {
        return;
    }
    for (const Ref<CustomButton>& button : {inviteBtn_, refreshBtn_, applyBtn_}) {
        button->setVisible(list);
    }
    leaderBtn_->setVisible(!list);
    kickBtn_->setVisible(!list);
    if (list) {
        // The panes are not swapped here. Until the list arrives and showTeamList runs, the member
        // pane stays in view under the list tab's buttons.
        dispatchEvent(TeamModel::CCMD_24018);
    } else {
        showMembers();
        teamPane_->setVisible(true);
        listPane_->setVisible(false);
    }
    updateCreateLeave();
}

void TeamNewView::showTeamList() {
    // The server sends the teams again whenever one changes; the member list shown stays until the team-list
    // tab, which asks for the teams once more.
    if (tabs_->getIndex() == kOwnTeamTab) {
        return;
    }
    teamPane_->setVisible(false);
    listPane_->setVisible(true);
    // The players' rows have to go before fillTeams runs, because it drops from teamRows_ the rows
    // that no longer have a parent. Cleared later, the old player rows would stay in teamRows_.
    listContent_->players()->clear();
    fillTeams();
    for (const Ref<PlayerBaseVo>& player : TeamModel::getInstance().noTeamUserList()) {
        const auto row = make<TeamScrollRender>(TeamRow{.id = player->id,
                                                        .name = player->name(),
                                                        .level = levelText(player->lev()),
                                                        .camps = RoleManager::careerName(player->career)});
        // The listener captures a bare pointer: a Ref held by the row's own listener would keep
        // the row alive for good.
        row->addEventListener(TeamScrollRender::SELECT, this,
                              [this, row = row.get()] { selectTeamRow(*row); });
        listContent_->players()->add(row);
        teamRows_.push_back(row);
    }
    // fillTeams has laid out the content already, but before the players were added. The height
    // tested below is right only after this second layout.
    listContent_->layout();
    listPane_->update();
    listPane_->verticalScrollBar()->setVisible(listContent_->height() > kPaneHeight);
}

void TeamNewView::fillTeams() {
    listContent_->teams()->clear();
    // Drops just the rows detached by the clear above. The player rows still have a parent when
    // onMembersChanged calls this alone, so they stay in teamRows_ and can still be deselected.
    std::erase_if(teamRows_, [](const Ref<TeamScrollRender>& row) { return !row->parent(); });
    for (const TeamInfoNode& team : TeamModel::getInstance().teamInfoList()) {
        if (team.f_num >= kFullTeam) {
            continue;
        }
        const auto row = make<TeamScrollRender>(teamRowOf(team));
        row->addEventListener(TeamScrollRender::SELECT, this,
                              [this, row = row.get()] { selectTeamRow(*row); });
        listContent_->teams()->add(row);
        teamRows_.push_back(row);
    }
    listContent_->layout();
}

void TeamNewView::showMembers() {
    // The pane and memberRows_ are emptied together, so selectMember walks only rows that are on
    // show.
    teamPane_->content()->clear();
    memberRows_.clear();
    for (const Ref<TeamUserVO>& member : TeamModel::getInstance().getAllUsers()) {
        const auto row = make<NearScrollRender>(memberRowOf(*member), kPaneWidth - 6);
        row->addEventListener(NearScrollRender::SELECT, this,
                              [this, row = row.get()] { selectMember(*row); });
        teamPane_->content()->addRow(row);
        memberRows_.push_back(row);
    }
    teamPane_->update();
}

void TeamNewView::onMembersChanged() {
    updateCreateLeave();
    if (tabs_->getIndex() == kOwnTeamTab) {
        showMembers();
    } else if (tabs_->getIndex() == kTeamListTab) {
        // Only the teams are refilled; the players' rows stay as showTeamList left them until the
        // next list.
        fillTeams();
        listPane_->update();
    }
}

// Any team value above 0 counts as being in a team, and the two buttons are exact opposites of
// that.
void TeamNewView::updateCreateLeave() {
    const bool inTeam = ownRole().team > 0;
    leaveBtn_->setVisible(inTeam);
    createBtn_->setVisible(!inTeam);
}

void TeamNewView::selectTeamRow(TeamScrollRender& row) {
    // teamRows_ holds teams and players alike, so a tap in one section also clears the mark in the
    // other. The tapped row is skipped and keeps its own state. The id stored may thus be that of
    // a team row or of a player row.
    for (const Ref<TeamScrollRender>& each : teamRows_) {
        if (each.get() != &row) {
            each->setSelected(false);
        }
    }
    selection_ = row.data().id;
}

void TeamNewView::selectMember(NearScrollRender& row) {
    for (const Ref<NearScrollRender>& each : memberRows_) {
        if (each.get() != &row) {
            each->setSelected(false);
        }
    }
    selection_ = row.data().id;
}

void TeamNewView::invite() {
    const std::int64_t now = Clock::getInstance().now();
    // With a gap of 2000 ms, a press 1500 ms after the last counted one is dropped without a word,
    // and one at 2000 ms passes. A dropped press does not move lastInvite_, so repeated tapping
    // cannot stretch the wait.
    if (lastInvite_ && now - *lastInvite_ < kInviteGapMs) {
        return;
    }
    // Set before the selection is tested, so a press with no row selected starts the gap too.
    lastInvite_ = now;
    if (!selection_) {
        return;
    }
    const Ref<TeamUserVO> self = TeamModel::getInstance().getUserById(ownRole().id);
    // A role without a team may invite. Inside a team only the leader may, and a role not found
    // among the model's users is refused like an ordinary member.
    if (ownRole().team > 0 && (!self || self->state != TeamMemberStates::TEAMLEADER)) {
        Message::show("您不是队长");
        return;
    }
    GameDispatcher::getInstance().dispatchEvent(EventName::CCMD_24006, {.id = *selection_});
}

void TeamNewView::leave() {
    // Nothing is dispatched at the press itself; the leave event goes out only from the handler
    // given to the alert.
    Alert::show(TeamModel::getInstance().getLeaveFBStr(), "", Alert::kYesNo,
                {this, [this] { dispatchEvent(TeamModel::CCMD_24005); }}, {}, "是", "否");
}

} // namespace korivan
