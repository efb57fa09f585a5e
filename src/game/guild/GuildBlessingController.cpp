/*
 * Runs the client side of the guild's blessing missions: it answers commands 40066 to 40078 with
 * messages, effects and updates of the windows. A successful change to the player's own mission
 * leads to askState, and the 40066 reply then fills the main window and in turn requests the
 * members' luck with 40072. Entries that need the windows pass through ready, which sees to the
 * packages and builds the windows once. currentLuck_, tipBtnData_ and memberNeedHelpID_ hold what
 * one reply or click leaves for a later one.
 */
#include "game/guild/GuildBlessingController.hpp"

#include "base/text.hpp"
#include "core/CodeText.hpp"
#include "core/StringTool.hpp"
#include "display/Stage.hpp"
#include "formats/Xml.hpp"
#include "game/chat/events.hpp"
#include "game/friends/events.hpp"
#include "game/guild/GuildBlessingMissionManager.hpp"
#include "game/guild/events.hpp"
#include "game/guild/guildMissionLuck.hpp"
#include "game/guild/view/GuildBlessingMainWindow.hpp"
#include "game/guild/view/GuildBlessingMsgButton.hpp"
#include "game/guild/view/GuildMembersLuck.hpp"
#include "game/items/GoodsBasic.hpp"
#include "game/items/GoodsListManage.hpp"
#include "game/quests/events.hpp"
#include "game/role/events.hpp"
#include "game/role/ownRole.hpp"
#include "game/shell/effects/LootItemEffectHelper.hpp"
#include "game/shell/tray/NotificationView.hpp"
#include "game/shell/tray/NotificationsManager.hpp"
#include "game/teams/events.hpp"
#include "game/trade/events.hpp"
#include "net/CustomSocket.hpp"
#include "net/send.hpp"
#include "platform/Desktop.hpp"
#include "platform/Http.hpp"
#include "resources/DelayloadedManager.hpp"
#include "ui/AssetManagement.hpp"
#include "ui/StageProxy.hpp"
#include "ui/messages/toastResult.hpp"
#include "ui/navigation/CustomDownMenu.hpp"

#include <algorithm>

namespace korivan {
namespace {

constexpr const char* kPackages[] = {"assets/ui/guild", "assets/ui/skins"};
// The result code for success in the replies that are tested for it.
constexpr int kDone = 1;

/// The quest feature's effects.
constexpr int kAcceptedEffect = 1;
constexpr int kCanHandInEffect = 2;
constexpr int kCompletedEffect = 3;

/// The reward flies from beside the middle of the screen, the token from the other side.
constexpr double kFlightOffset = 50;
// With this code onClaimed still finishes the mission, but shows no reward message, no flying
// reward and sends no new state request.
constexpr int kClaimedQuietly = 10;

/// The choices of a member's menu, the same as those of the rankings' player cards.
const char* const kMemberMenu[] = {"发起私聊", "组队邀请", "发起交易", "查看装备", "加为好友", "复制名字"};

// A table has a row for code 1 only where the handler shows its text for success too, as here, for
// giving up and for asking. The handlers of the other tables deal with success themselves and come
// to the table only on failure.
constexpr CodeText kGetResults[] = {
    {0, "获取失败"},   {1, "获取成功"},           {2, "已经获取过了"},
    {3, "您没有帮派"}, {4, "还未接帮派祝福任务"}, {5, "时间未到，无法获取任务"},
};
constexpr CodeText kRefreshResults[] = {
    {0, "刷新失败"},
    {2, "刷新时间未到,别急"},
    {3, "任务都还未获取，怎么刷新？"},
    {4, "任务已经接受了，不能再刷新"},
    {5, "您没有帮派"},
    {6, "还未接帮派祝福任务"},
};
constexpr char kRefreshOther[] = "40068返回异常";
constexpr CodeText kAcceptResults[] = {
    {0, "失败"},
    {2, "已经有任务了"},
    {3, "任务都还未有呢，怎么接"},
    {4, "您已经没有帮派了 "},
    {5, "还未接帮派祝福任务"},
};
constexpr char kAcceptOther[] = "40069返回异常";
constexpr CodeText kGiveUpResults[] = {
    {0, "失败"},
    {1, "成功放弃该任务"},
    {2, "任务还未获取"},
    {3, "仅获取了任务，还未接任务"},
    {4, "还未接帮派祝福任务"},
    /// A completed mission: the protocol leaves this text's code open, and 5 is the one chosen for it.
    {5, "任务已经完成，不必放弃"},
};
constexpr char kGiveUpOther[] = "40070返回异常";
constexpr CodeText kHelpResults[] = {
    {0, "失败"},
    {2, "您今天帮助别人刷新的次数已经用光了"},
    {3, "您已经没有帮派了，不能帮忙"},
    {4, "对方已经不在线了,等他上线再帮忙吧"},
    {5, "对方未获取任务或者任务已经完成任务"},
    {6, "对方已经接收了任务，不能刷了"},
    {7, "您已经没有帮派了"},
    {8, "您不能在这里帮自己刷新"},
};
constexpr char kHelpOther[] = "40073返回异常";
constexpr CodeText kAskResults[] = {
    {0, "系统错误"},
    {1, "邀请已经发出"},
    {2, "您没有帮派"},
    {3, "对不起,对方乐于助人，帮人刷新已经超过上限了"},
    {4, "此人已经下线了"},
    {5, "已经接受了任务了，不能找人刷啦"},
    {6, "已经不同帮派了，对方不能帮忙"},
    {7, "您已经没有帮派了"},
    {8, "怎么可以申请自己帮忙呢？"},
    {9, "您还未接帮派祝福任务"},
};
constexpr char kAskOther[] = "40075返回异常";
constexpr CodeText kClaimResults[] = {
    {0, "您丫的，看到没，系统错误！"},
    {2, "还未完成任务呢，不能领取"},
    {3, "还未获取任务，何来领取"},
    {4, "还未接任务，怎么领取"},
    {5, "已经没有帮派了"},
    {6, "任务没了"},
    {7, "您还未接帮派祝福任务"},
    {8, "背包已满，无法领取奖励，请去开天城南神婆处卖掉无用的装备"},
};
constexpr char kClaimOther[] = "40077协议异常";
constexpr CodeText kClearWaitResults[] = {
    {0, "您丫的，看到没，系统错误！"},
    {2, "铜币不足"},
    {3, "没帮派，刷个屁啊"},
    {4, "刷新时间到了，别浪费铜币啦"},
};
constexpr char kClearWaitOther[] = "40078返回异常";

// Passes `other` along as the text for a code that the table does not list; onGot is the one
// caller that gives none.
void toastCode(std::span<const CodeText> table, int code, std::string_view other = {}) {
    toast(textOfCode(table, code, other));
}

// The answer arrives in onState, which also renews the members' luck, so callers need not request
// that as well.
void askState() {
    send(40066);
}

void showQuestEffect(int effect) {
    bus().dispatchEvent(EventName::TASK_SHOW_EFFECT, effect);
}

// An unknown template gives an empty name, so the message that uses it can still be built.
std::string itemName(int typeId) {
    const Ref<GoodsBasic> basic = GoodsListManage::getInstance().getBasicGood(typeId);
    return basic ? basic->goods_name : "";
}

} // namespace

GuildBlessingController::GuildBlessingController() = default;

GuildBlessingController::~GuildBlessingController() = default;

// Requests and replies share their numbers: askState sends 40066 and onState receives it. No
// window is made here; that waits until an entry passes ready.
void GuildBlessingController::init() {
    CustomSocket& socket = CustomSocket::getInstance();
    socket.addCmdListener(40066, this, &GuildBlessingController::onState);
    socket.addCmdListener(40067, this, &GuildBlessingController::onGot);
    socket.addCmdListener(40068, this, &GuildBlessingController::onRefreshed);
    socket.addCmdListener(40069, this, &GuildBlessingController::onAccepted);
    socket.addCmdListener(40070, this, &GuildBlessingController::onGivenUp);
    socket.addCmdListener(40071, this, &GuildBlessingController::onCompleted);
    socket.addCmdListener(40072, this, &GuildBlessingController::onMembersLuck);
    socket.addCmdListener(40073, this, &GuildBlessingController::onHelped);
    socket.addCmdListener(40074, this, &GuildBlessingController::onHelpedByOther);
    socket.addCmdListener(40075, this, &GuildBlessingController::onAsked);
    socket.addCmdListener(40076, this, &GuildBlessingController::onHelpRequest);
    socket.addCmdListener(40077, this, &GuildBlessingController::onClaimed);
    socket.addCmdListener(40078, this, &GuildBlessingController::onWaitCleared);
    dispatcher.addEventListener(EventName::GUILD_BLESSING_SHOW, this,
                                &GuildBlessingController::ShowUpMainWindowEvent);
    // Nothing waits for this file, so commands may be handled before the missions have been read.
    Instances::require<Http>().send({.url = GuildBlessingMissionManager::kDataFile},
                                    {.onComplete = {this, &GuildBlessingController::onDataFile}});
}

void GuildBlessingController::onDataFile(const HttpResponse& response) {
    try {
        GuildBlessingMissionManager::getInstance().parseXml(Xml::parse(response.text()));
    } catch (const FormatError&) {
        // The missions then read as the empty mission.
    }
}

/// Every entry that makes or shows a window goes through here first. The packages are the application's,
/// so it goes on at once; a missing one would be fetched and the entry run again.
bool GuildBlessingController::ready(const Callback<>& again) {
    // On false the caller must return at once, as the windows may not exist yet. Only the first
    // missing package is requested per call; the rerun comes through here again and finds the next
    // one, so two missing packages take two rounds.
    DelayloadedManager& packages = DelayloadedManager::getInstance();
    for (const char* package : kPackages) {
        if (!packages.has(package)) {
            packages.initComponent(package, again, true);
            return false;
        }
    }
    setUp();
    return true;
}

// mainWindow_ stands for the whole set: once it exists, so do the menu and the request list, and
// code behind ready can use all three without testing them. The early return also keeps the stage
// listener from being registered twice.
void GuildBlessingController::setUp() {
    if (mainWindow_) {
        return;
    }
    mainWindow_ = makeScaled<GuildBlessingMainWindow>();
    tipBtns_ = make<CustomDownMenu>();
    tipBtns_->setName("memberLuckMenu");
    tipBtns_->setBtn({std::begin(kMemberMenu), std::end(kMemberMenu)});
    tipBtns_->addEventListener(CustomDownMenu::DOWN_MENU_CHANGE, this,
                               &GuildBlessingController::onMenuChoice);
    // Releasing the mouse anywhere outside the menu closes it. A release on the menu is left
    // alone, so that the choice can still reach onMenuChoice, and the parent test skips the work
    // while the menu is not on show.
    Stage::getInstance().addEventListener(MouseEvent::MOUSE_UP, this, [this] {
        const Point pointer = Stage::getInstance().pointer();
        if (tipBtns_->parent() && !tipBtns_->hitTestPoint(pointer.x, pointer.y)) {
            tipBtns_->removeThis();
        }
    });
    guildBlessingRequests_ = makeScaled<NotificationView>("帮派祝福请求", "", "全部忽略");
    guildBlessingRequests_->setName("guildBlessingRequests");
}

void GuildBlessingController::ShowMainWindow(bool show) {
    // The argument is captured by value, because the rerun may come after this call has returned.
    if (!ready(Callback<>(this, [this, show] { ShowMainWindow(show); }))) {
        return;
    }
    if (show) {
        // The window does not wait for the answer: it opens with what it has, and onState fills it
        // when the reply comes. Hiding needs no fresh state.
        askState();
    }
    mainWindow_->setIsPop(show);
}

void GuildBlessingController::ShowUpMainWindowEvent() {
    // ShowMainWindow makes the same check, but mainWindow_ is read here before that call, so it
    // has to exist already.
    if (!ready(Callback<>(this, &GuildBlessingController::ShowUpMainWindowEvent))) {
        return;
    }
    ShowMainWindow(!mainWindow_->isPop());
}

void GuildBlessingController::ShowMemberLuckWindow() {
    if (!ready(Callback<>(this, &GuildBlessingController::ShowMemberLuckWindow))) {
        return;
    }
    mainWindow_->ShowOtherMembersLuckWindow();
}

void GuildBlessingController::FlyButtonClicked(int id) {
    if (!ready(Callback<>(this, [this, id] { FlyButtonClicked(id); }))) {
        return;
    }
    // Opens the whole list of requests, whichever icon was pressed.
    guildBlessingRequests_->setIsPop(true);
}

// Keeps the member for onMenuChoice, which learns only the index of the chosen row. The menu
// becomes a child of the members' window, so x and y are in that window's coordinates. There is no
// call of ready here: the windows must already have been built.
void GuildBlessingController::ShowTipBtn(const MemberLuckItem& member, double x, double y) {
    tipBtnData_ = member;
    const Ref<GuildMembersLuck>& window = mainWindow_->OtherMembersLuckWindow();
    tipBtns_->removeThis();
    tipBtns_->move(x, y);
    window->addChild(tipBtns_);
}

void GuildBlessingController::onMenuChoice(int index) {
    if (!tipBtnData_) {
        return;
    }
    const MemberLuckItem& member = *tipBtnData_;
    // The cases follow the order of kMemberMenu, counted from 0, so a change to one needs the same
    // change to the other: index 5 is the last entry and copies the name.
    switch (index) {
    case 0:
        bus().dispatchEvent(
            ChatEvent::CREATE_PRIVATE_CHAT,
            {.id = member.a_id, .name = member.b_name, .career = member.d_professional, .sex = member.c_sex});
        break;
    case 1: bus().dispatchEvent(EventName::CCMD_24006, {.id = member.a_id}); break;
    case 2: bus().dispatchEvent(EventName::CCMD_18000, {member.a_id, member.b_name}); break;
    case 3: bus().dispatchEvent(EventName::SHOW_OTHER_PLAYER, member.a_id); break;
    case 4: bus().dispatchEvent(EventName::FRIEND_ADD_FRIEND, {member.a_id, member.b_name, 1}); break;
    case 5: Instances::require<Clipboard>().setText(member.b_name); break;
    default: break;
    }
}

// Replies

void GuildBlessingController::onState(const SCMD40066& state) {
    // The rerun captures a copy of the reply, since the reference may no longer be valid once a
    // package has loaded. The other reply handlers that call ready do the same.
    if (!ready(Callback<>(this, [this, state] { onState(state); }))) {
        return;
    }
    // Stored before 40072 is sent, because onMembersLuck writes this value into the player's own
    // row.
    currentLuck_ = state.d_todayLuck;
    mainWindow_->ReceiveMissionData(state);
    send(40072);
}

void GuildBlessingController::onGot(const SCMD40067& reply) {
    // The table covers success as well, so the message is shown before the result is tested.
    toastCode(kGetResults, reply.a_result);
    if (reply.a_result == kDone) {
        askState();
    }
}

void GuildBlessingController::onRefreshed(const SCMD40068& reply) {
    if (reply.a_result != kDone) {
        toastCode(kRefreshResults, reply.a_result, kRefreshOther);
        return;
    }
    // This handler does not go through ready, so the window may not have been built. The state
    // request below is sent either way, and its reply builds the window if needed.
    if (mainWindow_) {
        mainWindow_->StarReflashCoolDown(reply.b_newMissionID, reply.c_newMissionColor);
    }
    askState();
}

void GuildBlessingController::onAccepted(const SCMD40069& reply) {
    if (reply.a_result != kDone) {
        toastCode(kAcceptResults, reply.a_result, kAcceptOther);
        return;
    }
    showQuestEffect(kAcceptedEffect);
    askState();
}

void GuildBlessingController::onGivenUp(const SCMD40070& reply) {
    toastCode(kGiveUpResults, reply.a_result, kGiveUpOther);
    if (reply.a_result == kDone) {
        askState();
    }
}

// A push without a result code: its arrival means that the mission is complete. The name comes
// from the mission data, and the new state is requested so that the window follows.
void GuildBlessingController::onCompleted(const SCMD40071& push) {
    toast(
        StringTool::changeTxt("恭喜您完成了祝福任务：{0}",
                              GuildBlessingMissionManager::getInstance().GetMission(push.a_missionID).name));
    showQuestEffect(kCanHandInEffect);
    askState();
}

void GuildBlessingController::onMembersLuck(const SCMD40072& reply) {
    if (!ready(Callback<>(this, [this, reply] { onMembersLuck(reply); }))) {
        return;
    }
    // The reply is const, so the luck is corrected and the rows are sorted in a copy.
    SCMD40072 sorted = reply;
    std::vector<MemberLuckItem>& members = sorted.b_allMemberLuck;
    // The player's own row takes the luck from the latest 40066 state, so that the list agrees
    // with the main window. This has to come before the sort, or the row would stand at the rank
    // of its old value. Until a first state has arrived currentLuck_ is empty, and the row stays
    // as sent.
    if (currentLuck_) {
        const auto own = std::ranges::find(
            members, ownRole().id, [](const MemberLuckItem& each) { return static_cast<int>(each.a_id); });
        if (own != members.end()) {
            own->e_luck = static_cast<Int16>(*currentLuck_);
        }
    }
    // Sorts from the highest luck down. The sort is stable, so members with equal luck keep the
    // order of the reply: lucks of 3, 5 and 3 become 5 and then the two 3s as they came.
    std::ranges::stable_sort(members, std::ranges::greater{},
                             [](const MemberLuckItem& each) { return static_cast<int>(each.e_luck); });
    mainWindow_->SetMemberLuckData(sorted);
}

void GuildBlessingController::onHelped(const SCMD40073& reply) {
    if (reply.a_result != kDone) {
        toastCode(kHelpResults, reply.a_result, kHelpOther);
        return;
    }
    // Player names are escaped before they go into a message, so that characters in a name are not
    // read as markup.
    toast(StringTool::changeTxt("您成功将{0}的任务刷新成:{1}", text::escapeMarkup(reply.c_othersName),
                                GuildMissionLuck::GetLuckName(reply.b_othersMissionColor)));
    // Requests the members' list alone: it was another member's mission that changed, not the
    // player's own.
    send(40072);
}

void GuildBlessingController::onHelpedByOther(const SCMD40074& push) {
    toast(StringTool::changeTxt("{0}将您的任务颜色刷新为：{1}", text::escapeMarkup(push.b_helpYouGuysName),
                                GuildMissionLuck::GetLuckName(push.a_newColor)));
    // Here the player's own mission has a new colour, so the whole state is requested, and the
    // members' luck follows from onState.
    askState();
}

// The table has a text for each expected outcome, success included. Sending an invitation changes
// nothing in the windows, so no state is requested.
void GuildBlessingController::onAsked(const SCMD40075& reply) {
    toastCode(kAskResults, reply.a_result, kAskOther);
}

void GuildBlessingController::onHelpRequest(const SCMD40076& request) {
    if (!ready(Callback<>(this, [this, request] { onHelpRequest(request); }))) {
        return;
    }
    // One icon serves both places: the tray shows it as a notification, and the request list ties
    // its row to it. That lets the callbacks of the row take the right icon out of the tray.
    const auto icon = make<GuildBlessingMsgButton>(request);
    icon->setCallback({this, [this](const Ref<INotification>& pressed) { FlyButtonClicked(pressed->id()); }});
    NotificationsManager::getInstance().addGuildBlessingNotify(icon);
    // The first value goes into the link and the second is the visible name: a member with id 77
    // gets the link event:1,77.
    const std::string row = StringTool::changeTxt(
        "帮派成员<font color='#e8ef38'><a href = 'event:1,{0}'>{1}</a></font>找您帮忙刷新帮派祝福任务，是否同意？",
        static_cast<int>(request.a_id), text::escapeMarkup(request.b_name));
    guildBlessingRequests_->addItem(row, icon, "是", {this, &GuildBlessingController::agreeToHelp}, {},
                                    {this, [](const Ref<INotification>& left) {
                                         NotificationsManager::getInstance().removeNotification(left);
                                     }});
}

// Agreeing sends nothing to the server by itself. It opens the members' window, keeps the id of
// the one who asked and removes the tray icon. The id is kept even when the window still has to
// wait for its packages.
void GuildBlessingController::agreeToHelp(const Ref<INotification>& request) {
    ShowMemberLuckWindow();
    memberNeedHelpID_ = request->id();
    NotificationsManager::getInstance().removeNotification(request);
}

void GuildBlessingController::onClaimed(const SCMD40077& reply) {
    if (reply.a_result == kDone) {
        toast(StringTool::changeTxt("恭喜您完成帮派祝福任务，获得：{0}", itemName(reply.b_goodsID)));
        // Requested before finishMission empties and hides the window; the reply comes through
        // onState and fills it again with the state after the claim.
        askState();
        // On a stage 1000 wide the reward starts at 500 - 50 = 450 and the token in finishMission
        // at 500 + 50 = 550, so the two do not cover each other.
        LootItemEffectHelper::addItem({reply.b_goodsID}, StageProxy::width() / 2 - kFlightOffset,
                                      StageProxy::height() / 2);
        finishMission();
    } else if (reply.a_result == kClaimedQuietly) {
        finishMission();
    } else {
        toastCode(kClaimResults, reply.a_result, kClaimOther);
    }
}

// Shared by both successful claim codes, so the token and the completion effect appear for either.
// Only the reward itself is left to onClaimed.
void GuildBlessingController::finishMission() {
    LootItemEffectHelper::addItem({kDungeonToken}, StageProxy::width() / 2 + kFlightOffset,
                                  StageProxy::height() / 2);
    showQuestEffect(kCompletedEffect);
    // A claim reply does not pass through ready, so it can arrive before the window has been
    // built, and then there is nothing to clean or hide.
    if (mainWindow_) {
        mainWindow_->CleanUpData();
        mainWindow_->setIsPop(false);
    }
}

void GuildBlessingController::onWaitCleared(const SCMD40078& reply) {
    if (reply.a_result != kDone) {
        toastCode(kClearWaitResults, reply.a_result, kClearWaitOther);
        return;
    }
    // The cost shown is the one the reply reports; no price is kept on this side.
    toast(StringTool::changeTxt("恭喜，您用了{0}铜币清零了刷新等待时间", static_cast<int>(reply.b_YBCount)));
    // The waiting time in the window is not touched here; the new state brings whatever has
    // changed.
    askState();
}

} // namespace korivan
