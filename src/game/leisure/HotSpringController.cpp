/*
 * Ties the hot spring's server messages to the activity icon with its count-down, the enter page,
 * the action bar and the lotuses. The role's HotspringStat is the shared state: 0 outside, 1 on
 * the bank, higher in the water, and several handlers ask it before they act. Entering runs from
 * the server's consent through enteringSteps to a delayed step that changes the actor. The action
 * bar is made on first need by ensureActions, so code that may run earlier checks it for null.
 */
#include "game/leisure/HotSpringController.hpp"

#include "base/text.hpp"
#include "core/CodeText.hpp"
#include "core/StringTool.hpp"
#include "core/TimerManager.hpp"
#include "game/actors/HotSpringLotus.hpp"
#include "game/actors/Player.hpp"
#include "game/chat/ChatController.hpp"
#include "game/friends/FriendController.hpp"
#include "game/hud/events.hpp"
#include "game/hud/selectedPlayer.hpp"
#include "game/leisure/HotSpringActions.hpp"
#include "game/leisure/events.hpp"
#include "game/leisure/records.hpp"
#include "game/leisure/view/HotspringEnterPage.hpp"
#include "game/map/SceneManager.hpp"
#include "game/role/ownRole.hpp"
#include "game/scene/Scene.hpp"
#include "game/shell/events.hpp"
#include "game/shell/tray/NotificationsManager.hpp"
#include "game/shops/events.hpp"
#include "game/sync/SceneController.hpp"
#include "game/sync/events.hpp"
#include "net/CustomSocket.hpp"
#include "net/send.hpp"
#include "ui/AssetManagement.hpp"
#include "ui/LayerManager.hpp"
#include "ui/StageProxy.hpp"
#include "ui/events.hpp"
#include "ui/messages/Message.hpp"
#include "ui/messages/keptClearOfCards.hpp"
#include "ui/messages/toastResult.hpp"
#include "ui/place.hpp"
#include "ui/widgets/CustomTextfield.hpp"
#include "ui/windows/Alert.hpp"
#include "ui/windows/openInTurn.hpp"

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

namespace korivan {
namespace {

// Sent and received under the same number: the result of a request comes back as the command that
// asked for it.
constexpr int kEnter = 12054;
constexpr int kGather = 12063;
constexpr int kEntered = 1;
constexpr int kOpenPageLevel = 30;
constexpr int kEnterDelayMs = 1000;
constexpr int kBank = 1;
constexpr int kWater = 2;
constexpr int kVipPool = 3;
constexpr int kNoVip = 0;
constexpr int kDiamondVip = 3;
constexpr int kNotVipResult = 6;
constexpr int kLotusRefreshed = 1;
constexpr int kBarBottomMargin = 150;
constexpr int kBarOverChat = 4;

constexpr CodeText kEnterResults[] = {
    {0, "系统错误"},
    {1, "欢迎来到温泉"},
    {2, "不是温泉时间，不能进入温泉"},
    {3, "等级不足30，不能进入温泉"},
    {4, "该场景内无法进入温泉"},
    {5, "运镖、跑商状态无法进入温泉"},
    {6, "您还不是VIP，无法进入蓬莱仙泉"},
    {7, "红名状态，不能进入温泉"},
    {8, "战斗状态，不能进入温泉"},
    {9, "打坐状态，不能进入温泉"},
    {10, "凝神状态，不能进入温泉"},
    {11, "大众温泉仅在周六日开放"},
    {12, "有坐骑，不能进入温泉"},
    {13, "灰名，不能进入温泉"},
    {14, "双修的时候不能进入温泉"},
};

// Code 1 has no entry, since ActionResult turns it into a cool-down and shows no text.
constexpr CodeText kActionResults[] = {
    {0, "系统错误"},   {2, "还在冷却时间"},         {5, "超过次数了"},
    {6, "对方不在线"}, {7, "不在同一温泉，不能YY"}, {8, "不在泉水里，不能发起动作"},
};

constexpr CodeText kGatherResults[] = {
    {0, "操作失败"},   {1, "成功,开始采集"}, {2, "距离太远"},
    {3, "莲花不存在"}, {4, "过期了"},        {5, "已经在采集了"},
};

// {0} is the one who acts and {1} the one aimed at; ActionsBroadcast puts both in as coloured
// markup.
constexpr CodeText kActionTemplates[] = {
    {1, "{0}寂寞难耐,偷偷的把{1}拥入怀中"},
    {2, "{0}魅力杀招飞吻一出，{1}被电得六神无主"},
    {3, "{0}不管男女，四处偷窥{1}率先中招，飞起锅子，砸晕了"},
};

std::string twoDigits(int value) {
    return value < 10 ? "0" + std::to_string(value) : std::to_string(value);
}

// Null when the player has no actor in the scene, so callers test the result.
Ref<Player> playerOf(int id) {
    const auto& players = SceneController::getInstance().GetPlayerDic();
    const auto found = players.find(id);
    return found == players.end() ? nullptr : found->second;
}

/// Whether a player of that VIP kind may take that stage.
/// The bar of actions takes the bottom of the screen while the role is in the water.
void standTrayAside(bool aside) {
    NotificationsManager& tray = NotificationsManager::getInstance();
    tray.setRowAside(aside);
    tray.setPopsAside(aside);
    FriendController::getInstance().setChatHeadsAside(aside);
}

// Type 0 is kept out of stages 2 and 3, type 3 may take every stage, and other types are kept out
// of stage 2 alone. So type 1 gets stage 3 but not stage 2, and stage 1 is open to all.
bool mayTakeStage(int vipType, int stage) {
    if (vipType == kNoVip) {
        return stage != kWater && stage != kVipPool;
    }
    if (vipType != kDiamondVip) {
        return stage != kWater;
    }
    return true;
}

} // namespace

HotSpringController::HotSpringController() = default;
HotSpringController::~HotSpringController() = default;

void HotSpringController::init() {
    CustomSocket& socket = CustomSocket::getInstance();
    socket.addCmdListener(12052, this, &HotSpringController::ActionResult);
    socket.addCmdListener(12053, this, &HotSpringController::HotSpringOpenOrClose);
    socket.addCmdListener(12054, this, &HotSpringController::EnterHotSpringResult);
    socket.addCmdListener(12055, this, &HotSpringController::ActionTimeLimit);
    socket.addCmdListener(12056, this, &HotSpringController::ActionsBroadcast);
    socket.addCmdListener(12057, this, &HotSpringController::ExitHotSpringResult);
    socket.addCmdListener(12058, this, &HotSpringController::LotusBroadcast);
    socket.addCmdListener(12059, this, &HotSpringController::LotusDisappear);
    socket.addCmdListener(12060, this, &HotSpringController::LotusReflash);
    socket.addCmdListener(12063, this, &HotSpringController::LotusCollect);
    socket.addCmdListener(12064, this, [this] { CutDownLotusGetting(); });
    socket.addCmdListener(12065, this, &HotSpringController::InOrOutWater);

    // The icon comes first, because enteringSteps below stops the glow that createSpringSprite
    // starts.
    createSpringSprite();
    layOutActions();
    dispatcher.addEventListener(EventName::SCREENSIZE_CHANGE, this, [this](bool) { layOutActions(); });
    dispatcher.addEventListener(EventName::CHAT_RISE_CHANGE, this, [this] { layOutActions(); });
    dispatcher.addEventListener(EventName::HOTSPRING_GET_LOTUS, this, &HotSpringController::onGetLotus);
    limitMin_ = 0;
    limitSec_ = 0;
    // A role that is already in the spring at start-up goes through the steps without an enter
    // result from the server.
    if (ownRole().HotspringStat() != 0) {
        enteringSteps();
    }
    enterPage_ = makeScaled<HotspringEnterPage>();
    hasAlreadyInit_ = true;
}

void HotSpringController::createSpringSprite() {
    springSprite_ = make<Sprite>();
    springSprite_->setName("hotSpringIcon");
    springButton_ = placeSymbol(*springSprite_, "__hotSpringBtn");
    countDownText_ = addLabel(*springSprite_, "",
                              {.y = springButton_->height(),
                               .width = springButton_->width(),
                               .size = 14,
                               .align = TextAlign::Center,
                               .name = "countDownText"});
    countDownText_->setSelectable(false);
    countDownText_->setMouseEnabled(false);
    AssetManagement::scaleDisPlay(*springSprite_);
    springButtonFlashEffect_.beginGlow(springButton_);
    // Checked at each tap: the flag is off from entering until the role has left.
    onTap(springButton_, {this, [this] {
                              if (isButtonLive_) {
                                  openEnterPage();
                              }
                          }});
}

void HotSpringController::openEnterPage() {
    if (enterPage_) {
        enterPage_->setIsPop(true);
    }
}

void HotSpringController::askToEnter() {
    const auto enter = [] { send(kEnter, CCMD12054{.a_springState = 1}); };
    // A transformed role is asked first; enter goes in as the answer of the first button, and the
    // second one has no action.
    if (ownRole().deform() > 0) {
        Alert::show("幻化状态下进入温泉会取消幻化状态，确定要进入吗？", "温馨提示", Alert::kQuestion,
                    {this, enter}, {}, "确定", "取消");
    } else {
        enter();
    }
}

void HotSpringController::ensureActions() {
    if (!hotSpringActions) {
        hotSpringActions = make<HotSpringActions>();
        // Scaled before it is laid out, because layOutActions reads the scale.
        AssetManagement::scaleDisPlay(*hotSpringActions);
        keepCardsClearOf(hotSpringActions);
        layOutActions();
    }
}

// Sets the bar above the bottom margin, or higher if the chat needs the room. On a stage 800 high
// at scale 1 the margin gives 650; with a resting floor of 700, a chat rise of 60 and buttons 80
// high, the chat gives 700 - 60 - 80 - 4 = 556, and the smaller value wins.
void HotSpringController::layOutActions() {
    if (!hotSpringActions) {
        return;
    }
    const double scale = hotSpringActions->scaleY();
    double top = StageProxy::height() - kBarBottomMargin * scale;
    if (const ChatController* chat = ChatController::existing()) {
        // The chat rises as the bottom bar unfolds: the counts under the buttons keep above its lines
        // wherever it stands, and the bar comes down again with it.
        double floor = chat->restingFloor();
        if (const NotificationsManager* tray = NotificationsManager::existing()) {
            floor -= tray->chatRise();
        }
        top = std::min(top, floor - hotSpringActions->spanHeight() - kBarOverChat * scale);
    }
    // Centred by the places of all three buttons, so that the bar stands in the middle whichever of them
    // have uses left, and a hidden one leaves its gap where it stood.
    hotSpringActions->move((StageProxy::width() - hotSpringActions->spanWidth()) / 2, std::floor(top));
}

void HotSpringController::HotSpringOpenOrClose(const SCMD12053& reply) {
    // A negative time counts as 0; 3725 seconds become 62 minutes and 5 seconds.
    const int seconds = std::max(0, reply.b_springCountDownSec.value);
    limitMin_ = seconds / 60;
    limitSec_ = seconds % 60;
    // The time is already stored, so a count-down that is running goes on from it and clears the
    // icon after it gets to zero.
    if (reply.a_countDownStat != SCMD12053::kOpen) {
        return;
    }
    // A role already in the spring, as one that logs in there, is not invited into it.
    if (ownRole().lev() >= kOpenPageLevel && enterPage_ && ownRole().HotspringStat() == 0) {
        openInTurn(enterPage_, occasionEnding("hotSpring", seconds));
    }
    dispatcher.dispatchEvent(EventName::ACTIVITY_DISPLAY_ICON, springSprite_);
    TimerManager::getInstance().add(1000, {this, &HotSpringController::tickCountDown});
}

// Takes one second off, borrowing from the minutes: 02:00 becomes 01:59. At 00:00 it stops its own
// timer and withdraws the icon without touching the text, so zero stays readable for one tick.
void HotSpringController::tickCountDown() {
    if (limitSec_ > 0) {
        --limitSec_;
    } else if (limitMin_ > 0) {
        limitSec_ = 59;
        --limitMin_;
    } else {
        TimerManager::getInstance().remove({this, &HotSpringController::tickCountDown});
        dispatcher.dispatchEvent(EventName::ACTIVITY_CLEAR_ICON, springSprite_);
        return;
    }
    countDownText_->setText(twoDigits(limitMin_) + ":" + twoDigits(limitSec_));
}

void HotSpringController::EnterHotSpringResult(const SCMD12054& reply) {
    Message::show(textOfCode(kEnterResults, reply.a_result, "进入温泉返回未定义错误"));
    // Besides the message, this code offers the way to VIP: the first button has no action, the
    // second opens the VIP details.
    if (reply.a_result == kNotVipResult) {
        Alert::show("您还不是VIP，无法进入VIP温泉", "温泉提示", Alert::kYesNo, {},
                    {this, [this] { dispatcher.dispatchEvent(EventName::SHOW_UI_VIPDETAIL); }}, "确定",
                    "成为VIP");
    }
    if (reply.a_result == kEntered) {
        enteringSteps();
    }
}

// Shared by the server's consent and by a role that starts in the spring. The stat is set first,
// so that listeners of ENTER_HOT_SPRING and the delayed step already find the role inside.
void HotSpringController::enteringSteps() {
    ownRole().setHotspringStat(kBank);
    springButtonFlashEffect_.endGlow();
    isButtonLive_ = false;
    deselectPlayer();
    dispatcher.dispatchEvent(EventName::ENTER_HOT_SPRING);
    tmpTimer_.start(kEnterDelayMs, {this, &HotSpringController::onEnterDelay});
}

// The role may have left again during the second of delay, and then nothing changes. The own actor
// can be missing as well, in which case only the followers are removed.
void HotSpringController::onEnterDelay() {
    if (ownRole().HotspringStat() == 0) {
        return;
    }
    SceneController& scene = SceneController::getInstance();
    scene.SceneView().RemoveAllFollower();
    if (const Ref<Player> own = playerOf(ownRole().id)) {
        own->EnterHotSpring();
    }
}

// Applies a player's new stage to the actor, then to the own role's screen. Players without an
// actor and stages that the VIP type does not allow are ignored before anything changes. The bar
// shows from stage 2 up and goes at stage 1, where it may never have been made.
void HotSpringController::InOrOutWater(const SCMD12065& reply) {
    const Ref<Player> player = playerOf(reply.a_id);
    if (!player || !player->playerVo) {
        return;
    }
    const int stage = reply.b_stat;
    if (!mayTakeStage(player->playerVo->vipType(), stage)) {
        return;
    }
    player->EnterSpringWater(stage);
    if (reply.a_id == ownRole().id) {
        if (stage >= kWater) {
            ensureActions();
            LayerManager::uiLayer()->addChild(hotSpringActions);
            standTrayAside(true);
        } else if (stage == kBank && hotSpringActions) {
            hotSpringActions->removeFromParent();
            standTrayAside(false);
        }
    }
    if (reply.a_id == selectedPlayerId()) {
        dispatcher.dispatchEvent(EventName::STOP_FLOW_MATE);
    }
}

// Leaving brings back what enteringSteps took away: the glow and the live button. Any other result
// writes the bank stage, so the role still counts as inside.
void HotSpringController::ExitHotSpringResult(const SCMD12057& reply) {
    if (reply.a_result != SCMD12057::kLeft) {
        ownRole().setHotspringStat(kBank);
        return;
    }
    ownRole().setHotspringStat(0);
    springButtonFlashEffect_.beginGlow(springButton_);
    isButtonLive_ = true;
    if (hotSpringActions) {
        hotSpringActions->removeFromParent();
    }
}

void HotSpringController::ActionResult(const SCMD12052& reply) {
    if (reply.a_result == 1) {
        // The result can come before the bar was ever shown, so the bar is made here if needed.
        ensureActions();
        hotSpringActions->setCdTime(HotSpringActions::kCoolDownSeconds);
        return;
    }
    Message::show(textOfCode(kActionResults, reply.a_result, "温泉发起动作，未定义的返回值"));
}

void HotSpringController::ActionTimeLimit(const SCMD12055& reply) {
    ensureActions();
    // A count below 1 second leaves the cool-down as it is.
    hotSpringActions->setCdTime(reply.a_cdCount.value);
    // Ids outside 1 to 3 are skipped, and an action not listed keeps 0 and loses its button. The
    // nodes (1, 3), (2, 5), (1, 7) give the counts 3, 5 and 0.
    std::array<int, 3> counts{};
    // From last to first, so that for a repeated id the first element wins.
    for (auto node = reply.b_actions.rbegin(); node != reply.b_actions.rend(); ++node) {
        if (node->a_ID >= 1 && node->a_ID <= 3) {
            counts.at(static_cast<std::size_t>(node->a_ID - 1)) = node->b_limitTimes;
        }
    }
    hotSpringActions->SetLimitTimes(counts[0], counts[1], counts[2]);
}

void HotSpringController::ActionsBroadcast(const SCMD12056& reply) {
    if (ownRole().HotspringStat() == 0) {
        return;
    }
    const int own = ownRole().id;
    // The own role is addressed as 您; other names are escaped, as they end up inside font markup.
    const std::string launcher = reply.a_launcherID == own ? "您" : text::escapeMarkup(reply.b_launcherName);
    const std::string receiver = reply.c_receiverID == own ? "您" : text::escapeMarkup(reply.d_receiverName);
    const int action = reply.e_action;
    // A use is booked on this broadcast and not on sending, so an action that the server turns
    // down leaves the count alone. The pending action is dropped here too, or CheckAndDoAction
    // could send it again at the end of a later walk.
    if (reply.a_launcherID == own) {
        ensureActions();
        hotSpringActions->DelActionTime(action);
        hotSpringActions->ResetActionStat();
    }
    // Either player may be out of this scene; the event and the message follow all the same.
    if (const Ref<Player> actor = playerOf(reply.a_launcherID)) {
        actor->ShowHotSpringActions(action, 1);
    }
    if (const Ref<Player> actor = playerOf(reply.c_receiverID)) {
        actor->ShowHotSpringActions(action, 0);
    }
    dispatcher.dispatchEvent(
        EventName::SWIMMING_DO_ACTION,
        {.actionType = action, .luancher = reply.a_launcherID, .accepter = reply.c_receiverID});
    const std::string pattern = textOfCode(kActionTemplates, action);
    if (!pattern.empty()) {
        Message::show(StringTool::changeTxt(pattern, "<font color='#FF00FF'>" + launcher + "</font>",
                                            "<font color='#FF0000'>" + receiver + "</font>"));
    }
}

void HotSpringController::LotusReflash(const SCMD12060& reply) {
    std::vector<TilePoint> tiles;
    for (const SCMD12059& lotus : reply.a_reflashLotuse) {
        tiles.push_back({lotus.a_coordinateX, lotus.b_coordinateY});
    }
    SceneManager::getInstance().addHotspringLotus(tiles);
}

void HotSpringController::LotusDisappear(const SCMD12059& reply) {
    SceneManager::getInstance().HotSpringLotusDisappear({reply.a_coordinateX, reply.b_coordinateY});
}

void HotSpringController::LotusBroadcast(const SCMD12058& reply) {
    Message::show(reply.a_lotusBroadcast == kLotusRefreshed ? "莲花刷新了哦，亲" : "莲花刷新协议异常");
}

void HotSpringController::onGetLotus(const Ref<DisplayObject>& lotus) {
    const Ref<HotSpringLotus> flower = lotus.as<HotSpringLotus>();
    if (!flower) {
        return;
    }
    // Remembered for LotusCollect, which goes by a result code and marks the lotus of the latest
    // request.
    lotus_ = flower;
    send(kGather, CCMD12063{.a_coordinateX = flower->xx, .b_coordinateY = flower->yy});
}

void HotSpringController::LotusCollect(const SCMD12063& reply) {
    toast(textOfCode(kGatherResults, reply.a_result));
    if (reply.a_result == SCMD12063::kGathering) {
        // Nothing to mark when the lotus has gone meanwhile.
        if (const Ref<HotSpringLotus> flower = lotus_.lock()) {
            flower->startCountdown();
        }
    }
}

void HotSpringController::CutDownLotusGetting() {
    Message::show("您打断了莲花采集");
}

} // namespace korivan
