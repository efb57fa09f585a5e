/*
 * Turns practice events from the bus into requests to the server and hands the replies to the
 * practice window, the transfer prompt or a system message. Opening starts with a status request,
 * and the window appears once the reply tells of a run or of none. A start, stop or speed-up
 * likewise changes the window's countdown only when its reply arrives. The window stores the money
 * left after those replies; the gold left after a transfer is stored here.
 */
#include "game/practice/OffLineController.hpp"

#include "core/CodeText.hpp"
#include "game/crossserver/crossServerShield.hpp"
#include "game/items/GoodsListManage.hpp"
#include "game/practice/events.hpp"
#include "game/practice/records.hpp"
#include "game/practice/view/GoOffLine.hpp"
#include "game/practice/view/OffLineView.hpp"
#include "game/quests/FlyShoes.hpp"
#include "game/quests/events.hpp"
#include "game/role/RoleManager.hpp"
#include "net/CustomSocket.hpp"
#include "net/send.hpp"
#include "ui/AssetManagement.hpp"
#include "ui/events.hpp"
#include "ui/messages/systemMessage.hpp"

namespace korivan {
namespace {

constexpr const char* kIllegal = "非法操作！";
constexpr const char* kTransferPrompt =
    "在主城才能进行修炼，您可以前往开天城，进入 <a href = 'event:1'><font color='#FFFF00'><u>任何地方</u></font></a> 进行修炼。"
    "<font color='#00FF00'>传送消耗VIP传送次数或者传送石。</font>";

constexpr CodeText kStartResults[] = {
    {SCMD33001::kStarted, "成功开始修炼！"},
    {SCMD33001::kTooLittleGold, "元宝不足，无法修炼！"},
    {SCMD33001::kTooLittleCopper, "铜币不足，无法修炼！"},
    {SCMD33001::kDayUsedUp, "您今天的修炼时间已经24小时，无法再修炼！"},
    {SCMD33001::kWrongState, "当前状态不符，无法修炼！"},
    {SCMD33001::kOutsideMainCity, "请到开天城进行修炼！"},
    {SCMD33001::kAlreadyRunning, "您已经在修炼中！"},
};

constexpr CodeText kSpeedRefusals[] = {
    {SCMD33004::kTooLittleGold, "元宝不足，无法加速修炼！"},
    {SCMD33004::kNotRunning, "您当前没在修炼，无法加速！"},
};

constexpr CodeText kTransferRefusals[] = {
    {2, "元宝数不足！"},
    {10, "您正在战斗中，无法传送"},
    {11, "您已经死亡，无法传送！"},
    {12, "您现在是灰名状态，无法传送！"},
    {13, "您正在挂机中，无法传送！"},
    {14, "您正在打坐中，无法传送！"},
    {15, "您正在凝神中，无法传送！"},
    {16, "您正在挖矿中，无法传送！"},
    {21, "您现在是红名状态，无法传送！"},
    {22, "您正在运镖(跑商)中，无法传送！"},
    {31, "您正在副本中，无法传送！"},
    {32, "您在帮派领地中，无法传送！"},
    {33, "您正在竞技场中，无法传送！"},
    {34, "您正在辟地阵中，无法传送！"},
    {39, "您正在温泉中，无法传送！"},
};

// Shared by opening and by `OFFLINE_LEVEL_UP`; only opening passes the cross-server check first.
void askForStatus() {
    send(33000, CCMD33000{});
}

void open() {
    if (!refusedByCrossServerShield()) {
        askForStatus();
    }
}

} // namespace

void OffLineController::init() {
    dispatcher.addEventListener(EventName::SHOW_UI_OFFLINE, this, [] { open(); });
    // The window raises this on a level change during a run and also once a countdown has ended,
    // to fetch fresh prices and state.
    dispatcher.addEventListener(EventName::OFFLINE_LEVEL_UP, this, [] { askForStatus(); });
    dispatcher.addEventListener(EventName::OFFLINE_START_PRACTICE, this,
                                [](const PracticeStart& run) { send(33001, CCMD33001{run.type, run.time}); });
    dispatcher.addEventListener(EventName::OFFLINE_STOP_PRACTICE, this, [] { send(33002, CCMD33002{}); });
    dispatcher.addEventListener(EventName::OFFLINE_SPEED_PRACTICE, this,
                                [](int speed) { send(33004, CCMD33004{speed}); });

    CustomSocket& socket = CustomSocket::getInstance();
    socket.addCmdListener(33000, this, &OffLineController::onStatus);
    socket.addCmdListener(33001, this, &OffLineController::onStarted);
    // The stop reply has no result code, so it goes straight to the window.
    socket.addCmdListener(33002, this,
                          [this](const SCMD33002& reply) { offLineView()->stopPractice(reply); });
    // Only a message: the window leaves its running state through its own countdown.
    socket.addCmdListener(33003, this, [] { raiseSystemMessage("恭喜您修炼完成！"); });
    socket.addCmdListener(33004, this, &OffLineController::onSpedUp);
    socket.addCmdListener(33005, this, &OffLineController::onTransferred);
}

const Ref<OffLineView>& OffLineController::offLineView() {
    if (!offLineView_) {
        offLineView_ = makeScaled<OffLineView>();
    }
    return offLineView_;
}

void OffLineController::onStatus(const SCMD33000& status) {
    switch (status.a_type) {
    case SCMD33000::kRunning:
    case SCMD33000::kAlsoRunning:
    case SCMD33000::kIdle:
        offLineView()->openWindow();
        offLineView()->setData(status);
        break;
    case SCMD33000::kLevelTooLow: raiseSystemMessage("您的等级不够26级，无法修炼！"); break;
    case SCMD33000::kOutsideMainCity:
        // The callback belongs to the transfer button; the link in the text walks there without a
        // transfer request.
        GoOffLine::show(kTransferPrompt, {this, &OffLineController::transferToMainCity});
        break;
    default: raiseSystemMessage(kIllegal); break;
    }
}

void OffLineController::transferToMainCity() {
    // One stone or a VIP level above 0 is enough to ask; the server still decides and may answer
    // `kNoStone`. With no stone and VIP level 0 the purchase event is raised at once.
    const bool hasStone = GoodsListManage::getInstance().getGoodsNumByTypeId(kTransferStone) > 0;
    if (hasStone || RoleManager::getInstance().roleInfo->vipVo().vipLevel > 0) {
        send(33005, CCMD33005{CCMD33005::kToPractise});
    } else {
        dispatcher.dispatchEvent(EventName::SHOW_JINGDOWIN_BUY);
    }
}

// Success and refusal both have a text in the table, with `kIllegal` for an unlisted code. The
// start button is enabled again in either case, since the press that led here disabled it. Code 4,
// for example, shows its text and leaves the countdown alone.
void OffLineController::onStarted(const SCMD33001& reply) {
    raiseSystemMessage(textOfCode(kStartResults, reply.a_result, kIllegal));
    if (reply.a_result == SCMD33001::kStarted) {
        offLineView()->startPractice(reply);
    }
    offLineView()->enableStart();
}

void OffLineController::onSpedUp(const SCMD33004& reply) {
    if (reply.a_result == SCMD33004::kDone) {
        offLineView()->speedPractice(reply);
    } else {
        raiseSystemMessage(textOfCode(kSpeedRefusals, reply.a_result));
    }
    offLineView()->enableSpeedUp();
}

void OffLineController::onTransferred(const SCMD33005& reply) {
    switch (reply.a_result) {
    case SCMD33005::kDone: RoleManager::getInstance().roleInfo->setGlod(reply.b_remainGold); break;
    case SCMD33005::kNoStone: dispatcher.dispatchEvent(EventName::SHOW_JINGDOWIN_BUY); break;
    default: raiseSystemMessage(textOfCode(kTransferRefusals, reply.a_result)); break;
    }
}

} // namespace korivan
