/*
 * Runs double cultivation between the own role and one partner, from the invitation to the start.
 * Server replies to an invitation or an answer send the role down one of two paths: it walks to
 * the partner's tile and reports its arrival, or it stands still and waits. The waiting side
 * starts the cultivation when the partner is already on the agreed tile, or later when both its
 * own sight of the arrival and the server's report have come, in either order. Answers travel as
 * an event of the model, so each one passes the same check in sendAnswer before it is sent.
 */
#include "game/leisure/DoubleCultivationController.hpp"

#include "base/isListed.hpp"
#include "base/text.hpp"
#include "core/CodeText.hpp"
#include "core/StringTool.hpp"
#include "game/actors/Player.hpp"
#include "game/crossserver/ServerGymkManager.hpp"
#include "game/leisure/CultivationModel.hpp"
#include "game/leisure/events.hpp"
#include "game/leisure/records.hpp"
#include "game/leisure/view/DoubleCultivaMsg.hpp"
#include "game/leisure/view/InviteCultivationView.hpp"
#include "game/leisure/view/InviteIntroView.hpp"
#include "game/map/FindVo.hpp"
#include "game/map/SceneManager.hpp"
#include "game/quests/TaskController.hpp"
#include "game/role/ownRole.hpp"
#include "game/shell/tray/NotificationView.hpp"
#include "game/shell/tray/NotificationsManager.hpp"
#include "game/sync/SceneController.hpp"
#include "net/CustomSocket.hpp"
#include "net/send.hpp"
#include "ui/AssetManagement.hpp"
#include "ui/messages/Message.hpp"
#include "ui/messages/toastResult.hpp"

#include <array>
#include <utility>

namespace korivan {
namespace {

constexpr int kNearby = 13040;
constexpr int kByName = 13041;
constexpr int kInvite = 13042;
constexpr int kAnswerSetting = 13043;
constexpr int kAnswer = 13045;
constexpr int kStartOrStop = 13046;
constexpr int kArrived = 13053;

// These are the result codes that call for more than a toast: 1 makes this role walk in both
// replies, while waiting is 14 in the reply to an invitation and 11 in the reply to an answer.
constexpr int kInviteWalk = 1;
constexpr int kInviteWait = 14;
constexpr int kAnswerWalk = 1;
constexpr int kAnswerWait = 11;

constexpr std::array kRefusedScenes{520, 750, 760, 800, 215, 216};
// Both ends belong to the range: 600, 650 and 700 are refused, 701 is not, and 750 is refused only
// through the list above.
constexpr int kFirstRefusedRange = 600;
constexpr int kLastRefusedRange = 700;

constexpr std::string_view kAlreadyCultivating = "您已经在双修状态";
// {0} takes the sponsor's id, inside the link, and {1} the name shown; for id 57 the link reads
// event:1,57.
constexpr std::string_view kRowText =
    "玩家【<a href='event:1,{0}'><font color = '#ffff00'><u>{1}</u></font></a>】\n邀请您一起双修，是否同意？";

constexpr CodeText kInviteResults[] = {
    {1, "邀请成功"},
    {2, "您发出了邀请"},
    {4, "对方拒绝了您的双修请求"},
    {5, "温泉内无法双修"},
    {6, "有坐骑不能双修邀请"},
    {7, "对方不在线"},
    {8, "对方已经在双修状态"},
    {9, "您已经在双修状态"},
    {10, "战场内无法双修"},
    {11, "帮战,辟地阵,开天阵不能双修"},
    {12, "跨服战场不能双修"},
    {13, "对方有坐骑不能接受双修邀请"},
    {14, "您自动同意邀请，请在原地等待TA的到来"},
    {15, "灰名状态不能双修"},
};

constexpr CodeText kAnswerResults[] = {
    {1, "对方接受邀请"},
    {2, "对方拒绝了您的双修请求"},
    {3, "对方不在线"},
    {4, "对方已经在双修"},
    {5, "对方拒绝了您的双修请求"},
    {6, "有坐骑不能双修"},
    {7, "已经死亡不能双修"},
    {8, "灰名不能双修"},
    {9, "醍醐灌顶中不能双修"},
    {10, "采矿中不能双修"},
    {11, "您同意了邀请，请在原地等待TA的到来"},
    {12, "此场景内无法进行双修"},
    {13, "帮战,辟地阵,开天阵不能双修"},
    {14, "在温泉里不能双修"},
    {15, "有坐骑不能双修"},
    {16, "运镖状态不能双修"},
    {17, "跑商状态不能双修"},
    {18, "灰名状态不能双修"},
};

constexpr CodeText kStartResults[] = {
    {1, "开始双修"},
    {2, "取消双修 "},
    {3, "对方不在线 "},
    {4, "对方已经在双修状态 "},
    {5, "对方拒绝了您的双修请求 "},
    {6, "对方已经移动，请重新发起邀请 "},
    {7, "取消双修成功 "},
};

bool isDoubleCultivating() {
    return ownRole().cultivationState() == PlayerBaseVo::kDoubleCultivation;
}

/// The tile on which a player's actor stands; none when it is not in the scene.
std::optional<TilePoint> tileOfPlayer(int id) {
    const Ref<Player> player = SceneController::getInstance().getPlayerByID(id);
    if (!player) {
        return std::nullopt;
    }
    return SceneManager::changeToTilePoint(player->position());
}

// Replies 13042 and 13045 both carry the partner in fields f1 to f4, so one template serves the
// two types.
template <class Reply>
InviteeDataVO partnerOf(const Reply& reply) {
    return {.inviteeId = reply.f1_inviteeId,
            .inviteeSceneId = reply.f2_inviteeSceneId,
            .inviteeX = reply.f3_inviteeX,
            .inviteeY = reply.f4_inviteeY};
}

} // namespace

DoubleCultivationController::DoubleCultivationController() = default;
DoubleCultivationController::~DoubleCultivationController() = default;

void DoubleCultivationController::init() {
    CustomSocket& socket = CustomSocket::getInstance();
    socket.addCmdListener(kNearby, this, [this](const SCMD13040& reply) {
        CultivationModel::getInstance().setCultivationArr(reply.a_list);
        onPartners();
    });
    socket.addCmdListener(kByName, this, [this](const SCMD13041& reply) {
        CultivationModel::getInstance().setCultivationArr(reply.a_list);
        onPartners();
    });
    socket.addCmdListener(kInvite, this, &DoubleCultivationController::onInviteResult);
    socket.addCmdListener(13044, this, &DoubleCultivationController::onInvitation);
    socket.addCmdListener(kAnswer, this, &DoubleCultivationController::onAnswerResult);
    socket.addCmdListener(kStartOrStop, this, [](const SCMD13046& reply) {
        toast(textOfCode(kStartResults, reply.a_result, "操作异常"));
    });
    socket.addCmdListener(kArrived, this, &DoubleCultivationController::onArrivalReported);

    // The accept and refuse handlers reach sendAnswer through this event and not by a direct call,
    // so without this listener their answers would not be sent.
    CultivationModel::getInstance().addEventListener(CultivationModel::CCMD_13045, this,
                                                     &DoubleCultivationController::sendAnswer);
    dispatcher.addEventListener(EventName::INVITE_CULTIVATION_PLAYER, this,
                                &DoubleCultivationController::invite);
    // Only asks for the players nearby; the window opens in onPartners when the reply is in.
    dispatcher.addEventListener(EventName::START_DOUBLE_CULTIVATION, this, [] { send(kNearby); });
    dispatcher.addEventListener(EventName::SHOW_ICON_CULTIVATION, this,
                                &DoubleCultivationController::showIcons);
}

const Ref<InviteCultivationView>& DoubleCultivationController::inviteView() {
    if (!inviteView_) {
        inviteView_ = makeScaled<InviteCultivationView>();
        inviteView_->addEventListener(InviteCultivationView::PLAYER_QUERY, this, [](const std::string& name) {
            send(kByName, CCMD13041{.playerName = name});
        });
        inviteView_->addEventListener(InviteCultivationView::UPDATE_INVITE_LIST, this, [] { send(kNearby); });
        inviteView_->addEventListener(InviteCultivationView::SHOW_INVITEINTRO_VIEW, this,
                                      &DoubleCultivationController::toggleIntro);
        inviteView_->addEventListener(InviteCultivationView::CLOSE_VIEW, this, [this] {
            if (introView_) {
                introView_->setIsPop(false);
            }
        });
        inviteView_->addEventListener(
            InviteCultivationView::CHANGE_INVITE_CULTIVATION_BOX, this,
            [](int setting) { send(kAnswerSetting, CCMD13043{.a_type = setting}); });
    }
    return inviteView_;
}

const Ref<NotificationView>& DoubleCultivationController::requestList() {
    if (!requestList_) {
        requestList_ = makeScaled<NotificationView>("双修请求", "", "全部忽略");
        requestList_->setName("cultivationRequests");
        // With the list closed, no sponsor counts as pending any more, so each of them can invite
        // again.
        requestList_->addEventListener(PopContainer::CLOSE_CONTAINER, this, [this] { pending_.clear(); });
    }
    return requestList_;
}

void DoubleCultivationController::toggleIntro() {
    if (!introView_) {
        introView_ = makeScaled<InviteIntroView>();
    }
    introView_->togglePop();
    introView_->move(inviteView()->x(), inviteView()->y());
}

bool DoubleCultivationController::isRefusedScene() {
    const int scene = SceneManager::getInstance().currentId;
    return isListed(kRefusedScenes, scene) || (scene >= kFirstRefusedRange && scene <= kLastRefusedRange);
}

// Serves both lists, nearby and by name. While the cross-server manager is shielded, its message
// shows instead of the window, though the model already holds the new list.
void DoubleCultivationController::onPartners() {
    ServerGymkManager& crossServer = ServerGymkManager::getInstance();
    if (crossServer.shielded()) {
        Message::show(crossServer.message);
        return;
    }
    inviteView()->setIsPop(true);
    inviteView()->onShowCanInviteList();
}

void DoubleCultivationController::invite(int playerId) {
    if (isDoubleCultivating()) {
        Message::show(kAlreadyCultivating);
        return;
    }
    if (isRefusedScene()) {
        Message::show("此场景内无法进行双修");
        return;
    }
    send(kInvite, CCMD13042{.a_id = playerId});
}

void DoubleCultivationController::onInvitation(const SCMD13044& reply) {
    const int sponsor = reply.a_sponsor_id;
    const auto item = make<DoubleCultivaMsg>(
        sponsor, reply.b_sponsor_name, NotificationCallback(this, [this] { requestList()->setIsPop(true); }));
    // One invitation per sponsor can be pending: a repeated one is disposed of before it reaches
    // the tray or the list, and the first stays.
    if (pending_.contains(sponsor)) {
        item->dispose();
        return;
    }
    pending_[sponsor] = item;
    NotificationsManager::getInstance().addCultivationNotify(item);
    // The name is escaped because the row is markup; a name with an angle bracket could otherwise
    // be read as a tag.
    const std::string row =
        StringTool::changeTxt(kRowText, sponsor, text::escapeMarkup(reply.b_sponsor_name));
    requestList()->addItem(row, item, "是",
                           NotificationCallback(this, [this, sponsor] { acceptInvitation(sponsor); }), {},
                           NotificationCallback(this, [this, sponsor] { refuseInvitation(sponsor); }));
}

// Accepting one invitation settles them all. The list is closed before the acceptance is
// dispatched, and pending_ is emptied even earlier, so a refusal that the closing brings on finds
// nothing left to erase.
void DoubleCultivationController::acceptInvitation(int sponsorId) {
    pending_.clear();
    // Closing refuses every invitation that is still listed.
    requestList()->setIsPop(false);
    CultivationModel::getInstance().dispatchEvent(CultivationModel::CCMD_13045,
                                                  {.id = sponsorId, .type = CCMD13045::kAccept});
}

void DoubleCultivationController::refuseInvitation(int sponsorId) {
    pending_.erase(sponsorId);
    CultivationModel::getInstance().dispatchEvent(CultivationModel::CCMD_13045,
                                                  {.id = sponsorId, .type = CCMD13045::kRefuse});
}

// Accepting and refusing both end here, and neither is sent while the role is already cultivating.
// Progress of an earlier walk is dropped first, so that an old target tile or arrival flag can't
// count for the new answer.
void DoubleCultivationController::sendAnswer(const CultivationAnswer& answer) {
    if (isDoubleCultivating()) {
        Message::show(kAlreadyCultivating);
        return;
    }
    resetWalk();
    send(kAnswer, CCMD13045{.a_id = answer.id, .b_type = answer.type});
}

void DoubleCultivationController::onInviteResult(const SCMD13042& reply) {
    awaited_.reset();
    toast(textOfCode(kInviteResults, reply.a1_result, "未知情况"));
    if (reply.a1_result == kInviteWalk) {
        walkToPartner(reply.a2_inviterId, reply.b_sceneId, {reply.c_x, reply.d_y});
    } else if (reply.a1_result == kInviteWait) {
        waitForPartner(partnerOf(reply));
    }
}

void DoubleCultivationController::onAnswerResult(const SCMD13045& reply) {
    awaited_.reset();
    toast(textOfCode(kAnswerResults, reply.a1_result));
    if (reply.a1_result == kAnswerWalk) {
        walkToPartner(reply.a2_inviterId, reply.b_sceneId, {reply.c_x, reply.d_y});
    } else if (reply.a1_result == kAnswerWait) {
        waitForPartner(partnerOf(reply));
    } else {
        // Any code but 1 and 11 means that no meeting follows, so the walk's state goes too.
        resetWalk();
    }
}

// Ends the role's sitting, notes the target and has the path handler lead the role there. A role
// already on the tile gets no walk whose end could be noticed later, so its arrival is reported at
// once.
void DoubleCultivationController::walkToPartner(int reportId, int sceneId, TilePoint tile) {
    const int own = ownRole().id;
    SceneController::getInstance().cancelRoleSitEnd(own);
    walking_ = true;
    targetTile_ = tile;
    reportId_ = reportId;
    // Without an actor of its own yet, the role is not on the tile, and walks.
    if (tileOfPlayer(own) == tile) {
        send(kArrived, CCMD13053{.a_id = reportId_});
        resetWalk();
        return;
    }
    TaskController::getInstance().findElementHandler(
        {.type = FindVo::kExactTile, .sceneId = sceneId, .npcId = 0, .x = tile.x, .y = tile.y});
}

// A partner who already stands on the tile starts the cultivation at once, without the two flags
// that tryToStart asks for. Otherwise awaited_ stays set and the arrival is caught later.
void DoubleCultivationController::waitForPartner(const InviteeDataVO& partner) {
    awaited_ = partner;
    if (tileOfPlayer(partner.inviteeId) == TilePoint{partner.inviteeX, partner.inviteeY}) {
        sendStart();
        awaited_.reset();
    }
}

// Reads the end of a walk in one of two ways. While the role itself is walking, only its own
// arrival on the target tile counts, and the ends of other players' walks are dropped. Otherwise
// only the awaited partner on the agreed tile counts.
void DoubleCultivationController::isToCultivation(int x, int y, int id) {
    const TilePoint tile = SceneManager::changeToTilePoint({static_cast<double>(x), static_cast<double>(y)});
    if (walking_) {
        if (id == ownRole().id && targetTile_ == tile) {
            send(kArrived, CCMD13053{.a_id = reportId_});
            resetWalk();
        }
        return;
    }
    if (awaited_ && id == awaited_->inviteeId && tile == TilePoint{awaited_->inviteeX, awaited_->inviteeY}) {
        partnerSeen_ = true;
        tryToStart();
    }
}

void DoubleCultivationController::onArrivalReported(const SCMD13053& reply) {
    if (reply.a_result != SCMD13053::kArrived || !awaited_) {
        return;
    }
    arrivalConfirmed_ = true;
    tryToStart();
}

// Called after either flag is set, and passes only once both are there. If the partner is seen
// first, that call returns and the server's report completes the pair; the other order works the
// same way.
void DoubleCultivationController::tryToStart() {
    if (!partnerSeen_ || !arrivalConfirmed_ || !awaited_) {
        return;
    }
    sendStart();
    awaited_.reset();
    resetWalk();
}

// Needs a value in awaited_: both callers make sure of it and reset it only after this call.
void DoubleCultivationController::sendStart() {
    send(kStartOrStop, CCMD13046{.a_id = awaited_->inviteeId,
                                 .b_type = CCMD13046::kStart,
                                 .c1_x = awaited_->inviteeX,
                                 .c2_y = awaited_->inviteeY});
}

void DoubleCultivationController::resetWalk() {
    walking_ = false;
    targetTile_.reset();
    reportId_ = 0;
    partnerSeen_ = false;
    arrivalConfirmed_ = false;
}

// The state changes here at once, ahead of the server's reply, and a stop names no partner: id and
// tile are 0.
void DoubleCultivationController::cancelCultivation() {
    ownRole().setCultivationState(PlayerBaseVo::kNotCultivating);
    send(kStartOrStop, CCMD13046{.a_id = 0, .b_type = CCMD13046::kStop, .c1_x = 0, .c2_y = 0});
}

void DoubleCultivationController::showIcons(bool show) {
    // The window is created here if needed, so the icon can be set before the window was ever
    // opened. In a refused scene it is passed false even when asked to show.
    const Ref<InviteCultivationView>& window = inviteView();
    window->addCultivationIcon(show && !isRefusedScene());
}

} // namespace korivan
