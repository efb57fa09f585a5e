/*
 * Runs a board of three lists for the type held in TeamModel's recruit, which goes out with each
 * board request, sign-up, withdrawal and broadcast. The own team's list is drawn from the model;
 * the other two are replaced whole when TEAM_ALL_CHANGE brings a board. Opening the window and
 * changes in membership ask for a new board. Three buttons share one countdown: startCountdown
 * disables the button and puts its step on the timer, and stepCountdown counts down and enables it
 * again.
 */
#include "game/teams/view/TeamRecruit2View.hpp"

#include "core/GameDispatcher.hpp"
#include "core/TimerManager.hpp"
#include "display/MovieClip.hpp"
#include "display/text/TextField.hpp"
#include "game/dungeons/events.hpp"
#include "game/role/PlayerBaseVo.hpp"
#include "game/role/RoleManager.hpp"
#include "game/role/ownRole.hpp"
#include "game/sync/events.hpp"
#include "game/sync/records.hpp"
#include "game/teams/TeamModel.hpp"
#include "game/teams/events.hpp"
#include "net/send.hpp"
#include "ui/messages/Message.hpp"
#include "ui/place.hpp"
#include "ui/widgets/CustomButton.hpp"
#include "ui/windows/PopManage.hpp"

namespace korivan {
namespace {

constexpr double kListY = 40;
constexpr double kListWidth = 190;
constexpr double kListGap = 6;
constexpr double kRowHeight = 24;
// Ten rows of 24 take 240, so a list that starts at y 58 ends at 298, inside its panel, which ends
// at 310.
constexpr int kRows = 10;
constexpr int kTypes = 9;
constexpr int kQuickJoinSeconds = 5;
constexpr int kBroadcastSeconds = 180;
constexpr int kGatherSeconds = 10;
constexpr int kSecond = 1000;
constexpr int kTrialScene = 3;
constexpr int kTowerScene = 1001;
constexpr int kSkyScene = 1046;
constexpr std::uint32_t kAwayColor = 0x9A9A9A;

bool inTeam() {
    return ownRole().team == 1;
}

} // namespace

TeamRecruit2View::TeamRecruit2View() {
    setName("teamRecruitBoard");
    setSize(600, 362);
    const char* heads[] = {"teammate_title", "allTeam_title", "haveRegist_title"};
    const char* columns[] = {"角色      等级     职业", "角色       等级   人数", "角色       等级    职业"};
    Ref<Sprite>* lists[] = {&ownList_, &teamList_, &signUpList_};
    for (int index = 0; index < 3; ++index) {
        // The panels start at x 8, 204 and 400, so the last ends at 590 in a window 600 wide.
        const double x = 8 + index * (kListWidth + kListGap);
        placeSymbol(*this, "commonBg1", x, 10, kListWidth, 300);
        placeSymbol(*this, heads[index], x, 12, kListWidth, 24);
        const auto head = place<TextField>(*this, x + 6, kListY - 2);
        head->setSize(kListWidth - 12, 18);
        head->setText(columns[index]);
        *lists[index] = place<Sprite>(*this, x + 2, kListY + 18);
    }
    ownList_->setName("teammatePanel");
    teamList_->setName("allTeamPanel");
    signUpList_->setName("haveRegistPanel");

    // Returns the button so that the caller can keep it; enter and refresh are never hidden or
    // relabelled here, so theirs is not kept.
    const auto button = [this](const std::string& label, double x, double y, const char* name,
                               void (TeamRecruit2View::*action)()) {
        return addButton(*this, label, {.x = x, .y = y, .width = 90, .height = 32, .name = name},
                         {this, action});
    };
    quickJoin_ = {button("快速加入", 14, 318, "quickJoinBtn", &TeamRecruit2View::quickJoin), "快速加入",
                  kQuickJoinSeconds};
    signUpBtn_ = button("报名加入", 112, 318, "signUpBtn", &TeamRecruit2View::signUp);
    // Lies exactly over the sign-up button. onSignUpState shows one and hides the other.
    withdrawBtn_ = addButton(
        *this, "取消报名", {.x = 112, .y = 318, .width = 90, .height = 32, .name = "withdrawBtn"},
        {this, [this] { send(24027, CCMD24027{static_cast<Int16>(TeamModel::getInstance().recruit)}); }});
    withdrawBtn_->setVisible(false);
    createBtn_ =
        addButton(*this, "创建队伍", {.x = 210, .y = 318, .width = 90, .height = 32, .name = "createBtn"},
                  {this, [this] {
                       dispatchEvent(TeamModel::CCMD_24000,
                                     {.autoJoin = true, .recruit = TeamModel::getInstance().recruit});
                   }});
    // Shares the create button's place. onMembersChanged shows create without a team and broadcast
    // to a leader, so an ordinary member sees neither.
    broadcastBtn_ =
        addButton(*this, "招募广播", {.x = 210, .y = 318, .width = 90, .height = 32, .name = "broadcastBtn"},
                  {this, [this] {
                       send(24028, CCMD24028{static_cast<Int16>(TeamModel::getInstance().recruit)});
                       startCountdown(broadcast_);
                   }});
    gatherBtn_ =
        addButton(*this, "队员集合", {.x = 308, .y = 318, .width = 90, .height = 32, .name = "gatherBtn"},
                  {this, [this] {
                       send(24029, CCMD24029{static_cast<Int16>(TeamModel::getInstance().recruit)});
                       startCountdown(gather_);
                   }});
    broadcast_ = {broadcastBtn_, "招募广播", kBroadcastSeconds};
    gather_ = {gatherBtn_, "队员集合", kGatherSeconds};
    broadcastBtn_->setVisible(false);
    gatherBtn_->setVisible(false);
    button("进入副本", 406, 318, "enterBtn", &TeamRecruit2View::enter);
    button("刷新队伍", 504, 318, "refreshBtn", &TeamRecruit2View::askForBoard);
    // Bound last, because the assignments above replace each ButtonCount as a whole and would wipe
    // a step set earlier. Each step points at a member of this view.
    for (ButtonCount* each : {&quickJoin_, &broadcast_, &gather_}) {
        each->step = Callback<>(this, [this, each] { stepCountdown(*each); });
    }

    TeamModel& model = TeamModel::getInstance();
    model.addEventListener(TeamModel::ADD_USER, this, &TeamRecruit2View::onMembersChanged);
    // This event hands over the user who went, which the handler has no use for, so a lambda drops
    // the argument.
    model.addEventListener(TeamModel::REMOVE_USER, this,
                           [this](const Ref<TeamUserVO>&) { onMembersChanged(); });
    model.addEventListener(TeamModel::REMOVE_USER_ALL, this, &TeamRecruit2View::onMembersChanged);
    GameDispatcher& bus = GameDispatcher::getInstance();
    bus.addEventListener(EventName::BTN_REGIST_CHANGE, this, &TeamRecruit2View::onSignUpState);
    bus.addEventListener(EventName::TEAM_ALL_CHANGE, this, &TeamRecruit2View::showTeams);
    // Redraws only the own team's list, without asking for the board or touching the buttons.
    bus.addEventListener(TeamModel::TEAMMATE_LEAVE, this, [this](int) { showOwnTeam(); });
    // The body reaches into the frame's corner: the close button comes back on top of it.
    setHasCloseBtn(true);
}

TeamRecruit2View::~TeamRecruit2View() {
    for (ButtonCount* each : {&quickJoin_, &broadcast_, &gather_}) {
        // The steps capture this view, so a countdown still running would otherwise call into a
        // destroyed object.
        TimerManager::getInstance().remove(each->step);
    }
}

void TeamRecruit2View::setIsPop(bool shown) {
    if (shown) {
        // Done before this window is shown, so that the clearing cannot take it down again.
        PopManage::getInstance().removeAllContainer();
        PopContainer::setIsPop(true);
        askForBoard();
        showTitle();
        showOwnTeam();
    } else {
        PopContainer::setIsPop(false);
    }
}

void TeamRecruit2View::showTitle() {
    const int type = TeamModel::getInstance().recruit;
    // Types 1 to 9 have a title picture, so type 4 gives "teamRecruitTitle4". Any other type
    // leaves the title as it was.
    if (type >= 1 && type <= kTypes) {
        setImageTitle("teamRecruitTitle" + std::to_string(type));
    }
}

void TeamRecruit2View::askForBoard() {
    send(24025, CCMD24025{static_cast<Int16>(TeamModel::getInstance().recruit)});
}

void TeamRecruit2View::onMembersChanged() {
    const bool leads = TeamModel::getInstance().getLeaderState(ownRole().id) == TeamMemberStates::TEAMLEADER;
    createBtn_->setVisible(!inTeam());
    // Both tests are needed: these two buttons are for a leader who is in a team, while create
    // needs only the lack of one.
    broadcastBtn_->setVisible(inTeam() && leads);
    gatherBtn_->setVisible(inTeam() && leads);
    showOwnTeam();
    askForBoard();
}

void TeamRecruit2View::onSignUpState(int state) {
    // State 1 offers sign-up and state 0 offers withdrawal. Any other value leaves both buttons as
    // they are.
    if (state == 1 || state == 0) {
        signUpBtn_->setVisible(state == 1);
        withdrawBtn_->setVisible(state == 0);
    }
}

void TeamRecruit2View::fillList(Sprite& list, const std::vector<std::array<std::string, 3>>& rows) {
    list.removeChildren();
    // Rows past the tenth are dropped without notice, so a list can have fewer children than the
    // caller passed rows.
    for (std::size_t index = 0; index < rows.size() && index < kRows; ++index) {
        const auto row =
            placeSymbol<MovieClip>(list, "_recruitRow", 0, static_cast<double>(index) * kRowHeight);
        row->child<TextField>("col1_txt")->setText(rows[index][0]);
        row->child<TextField>("col2_txt")->setText(rows[index][1]);
        row->child<TextField>("col3_txt")->setText(rows[index][2]);
    }
}

void TeamRecruit2View::showOwnTeam() {
    std::vector<std::array<std::string, 3>> rows;
    // Filled side by side with rows, so entry n belongs to child n of the list. The own role is
    // never marked away, whatever its online flag says.
    std::vector<bool> away;
    for (const Ref<TeamUserVO>& user : TeamModel::getInstance().getAllUsers()) {
        rows.push_back(
            {user->name, std::to_string(user->level), RoleManager::careerName(user->professional)});
        away.push_back(!user->online && user->id != ownRole().id);
    }
    fillList(*ownList_, rows);
    // A teammate who has left the game stays in the team, greyed as in the friend list, until back.
    for (int index = 0; index < ownList_->numChildren() && index < static_cast<int>(away.size()); ++index) {
        if (away[static_cast<std::size_t>(index)]) {
            const Ref<MovieClip> row = ownList_->getChildAt(index).as<MovieClip>();
            for (const char* column : {"col1_txt", "col2_txt", "col3_txt"}) {
                row->child<TextField>(column)->setTextColor(kAwayColor);
            }
        }
    }
}

void TeamRecruit2View::showTeams(const RecruitBoardChange& board) {
    std::vector<std::array<std::string, 3>> teams;
    for (const SCMDAllTeam& team : board.data.b_allTeam) {
        // Full teams are listed too: three members read "3/5" and five read "5/5".
        teams.push_back({team.b_name, std::to_string(team.c_lev), std::to_string(team.d_mateNum) + "/5"});
    }
    fillList(*teamList_, teams);
    std::vector<std::array<std::string, 3>> players;
    for (const SCMDHaveRegist& player : board.data.c_haveRegist) {
        players.push_back(
            {player.b_name, std::to_string(player.c_lev), RoleManager::careerName(player.d_real)});
    }
    fillList(*signUpList_, players);
}

void TeamRecruit2View::startCountdown(ButtonCount& countdown) {
    // Taken off first so that the step is never on the timer twice, which would make the count run
    // at double speed.
    TimerManager::getInstance().remove(countdown.step);
    countdown.count = countdown.start;
    countdown.button->setLabel(std::to_string(countdown.count));
    countdown.button->setEnabled(false);
    TimerManager::getInstance().add(kSecond, countdown.step);
}

void TeamRecruit2View::stepCountdown(ButtonCount& countdown) {
    --countdown.count;
    // Zero is still shown, and the button comes back one step later. From 5 the label reads 5, 4,
    // 3, 2, 1, 0 and the sixth step restores the text, so 180 takes 181 steps.
    if (countdown.count < 0) {
        TimerManager::getInstance().remove(countdown.step);
        countdown.button->setLabel(countdown.text);
        countdown.button->setEnabled(true);
    } else {
        countdown.button->setLabel(std::to_string(countdown.count));
    }
}

void TeamRecruit2View::quickJoin() {
    if (inTeam()) {
        Message::show("您已有队伍");
        return;
    }
    // Zero stands for no leader to join. The press then does nothing, and no countdown starts.
    if (autoLeaderId == 0) {
        return;
    }
    GameDispatcher::getInstance().dispatchEvent(EventName::CCMD_24002, autoLeaderId);
    startCountdown(quickJoin_);
}

void TeamRecruit2View::signUp() {
    if (inTeam()) {
        Message::show("您已有队伍");
        return;
    }
    // The buttons do not change here; the withdraw button appears only when onSignUpState receives
    // state 0.
    send(24026, CCMD24026{static_cast<Int16>(TeamModel::getInstance().recruit)});
}

void TeamRecruit2View::enter() {
    GameDispatcher& bus = GameDispatcher::getInstance();
    // Types 3 and 4 send a scene number to the server directly, while the other listed types go
    // through an event on the bus.
    switch (TeamModel::getInstance().recruit) {
    case 1: bus.dispatchEvent(EventName::ENTER_TRAIN_PRACTICE); break;
    case 2: bus.dispatchEvent(EventName::DEMONTOWER_MULTIPLAYER); break;
    case kTrialScene: send(12005, CCMD12005{kTowerScene}); break;
    case 4: send(12005, CCMD12005{kSkyScene}); break;
    case 6: bus.dispatchEvent(EventName::ENTRANCE_FB, 930); break;
    case 7: bus.dispatchEvent(EventName::ENTRANCE_FB, 940); break;
    case 8: bus.dispatchEvent(EventName::ENTRANCE_FB, 950); break;
    case 9: bus.dispatchEvent(EventName::ENTRANCE_FB, 961); break;
    default: break;
    }
    // Runs for every type, so the window closes even for one such as 5, where nothing was sent.
    setIsPop(false);
}

} // namespace korivan
