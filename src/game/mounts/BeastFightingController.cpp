/*
 * Connects the beast arena's windows and model with the socket. Once the game starts, it registers
 * for the show event and the arena replies, and most replies make sure that both windows exist,
 * since these listen to the model. Replies with data go into BeastFightingModel, which announces
 * them; result codes other than success become toasts. Opening takes a round trip:
 * onShowMainWindow() sets iconClicked_ and sends 16042, and the window pops up only when a
 * successful answer finds that flag set.
 */
#include "game/mounts/BeastFightingController.hpp"

#include "core/CodeText.hpp"
#include "game/crossserver/crossServerShield.hpp"
#include "game/mounts/BeastFightingModel.hpp"
#include "game/mounts/events.hpp"
#include "game/mounts/view/BeastFightingMainWindow.hpp"
#include "game/mounts/view/BeastFightingWindow.hpp"
#include "game/session/events.hpp"
#include "net/CustomSocket.hpp"
#include "net/send.hpp"
#include "ui/AssetManagement.hpp"
#include "ui/messages/toastResult.hpp"

#include <fmt/format.h>

namespace korivan {
namespace {

// The result code that these handlers treat as success.
constexpr int kDone = 1;

// Has no row for 1, since the handler looks here only after a refusal.
constexpr CodeText kOpenTexts[] = {{2, "等级未达到35级"}, {3, "服务器繁忙，请稍后"}, {4, "您还没有出战坐骑"}};
constexpr CodeText kChallengeTexts[] = {{2, "您没有出战坐骑"},
                                        {3, "该坐骑不属于您"},
                                        {4, "超出挑战范围，请重新打开面板"},
                                        {5, "您今天的挑战次数已达到上限"}};
constexpr CodeText kBuyTexts[] = {{1, "成功增加挑战次数"}, {2, "对不起，您元宝不足"}};
constexpr CodeText kClaimTexts[] = {
    {1, "成功领取斗兽排名奖励"}, {2, "还没到下一次领取时间"}, {3, "背包空间不足"}};

} // namespace

BeastFightingController::BeastFightingController() : model_(BeastFightingModel::getInstance()) {}

BeastFightingController::~BeastFightingController() = default;

void BeastFightingController::init() {
    dispatcher.addEventListener(EventName::GAME_START, this, &BeastFightingController::onGameStart);
}

void BeastFightingController::onGameStart() {
    // Taken off at once, so a repeated GAME_START cannot register the listeners below twice.
    dispatcher.removeEventListener(EventName::GAME_START, this, &BeastFightingController::onGameStart);
    dispatcher.addEventListener(BeastFightingEvent::SHOW_MAIN_WINDOW, this,
                                &BeastFightingController::onShowMainWindow);
    CustomSocket& socket = CustomSocket::getInstance();
    socket.addCmdListener(16042, this, &BeastFightingController::receiveMainWIndowData);
    socket.addCmdListener(16043, this, &BeastFightingController::receiveFightingAuttribute);
    socket.addCmdListener(16044, this, &BeastFightingController::receiveFightingData);
    socket.addCmdListener(16045, this, &BeastFightingController::receiveOrderList);
    socket.addCmdListener(16046, this, &BeastFightingController::receiveAddChallengeTimesResult);
    socket.addCmdListener(16048, this, &BeastFightingController::receiveGetRewardsResult);
    socket.addCmdListener(16049, this, &BeastFightingController::receiveFightingRewardsResult);
}

void BeastFightingController::initView() {
    // Runs at the start of most handlers; the flag keeps it from replacing windows that are
    // already in use.
    if (hasInit_) {
        return;
    }
    mainWindow_ = makeScaled<BeastFightingMainWindow>();
    mainWindow_->setCenter();
    fightingWindow_ = makeScaled<BeastFightingWindow>();
    fightingWindow_->setCenter();
    hasInit_ = true;
}

void BeastFightingController::onShowMainWindow() {
    initView();
    if (refusedByCrossServerShield()) {
        return;
    }
    // Set only after the shield has let the player through; a refused opening leaves no flag
    // behind for a later reply.
    iconClicked_ = true;
    send(16042);
}

void BeastFightingController::receiveMainWIndowData(const SCMD16042& reply) {
    initView();
    // The flag is read and cleared before the result is checked. Otherwise a refused opening would
    // leave it set, and the next plain refresh would pop the window up.
    const bool asked = iconClicked_;
    iconClicked_ = false;
    if (reply.a_result != kDone) {
        toastResult(kOpenTexts, reply.a_result);
        return;
    }
    model_.setCache16042(reply);
    // 16042 is also requested after rewards; those answers update the model without opening
    // anything.
    if (asked) {
        mainWindow_->setIsPop(true);
    }
}

void BeastFightingController::receiveFightingAuttribute(const SCMD16043& reply) {
    initView();
    model_.setCache16043(reply);
}

void BeastFightingController::receiveFightingData(const SCMD16044& reply) {
    initView();
    if (reply.a_result == kDone) {
        // Shown first, so that the window hears the fight that the model announces.
        fightingWindow_->setIsPop(true);
    } else {
        toastResult(kChallengeTexts, reply.a_result);
    }
    // Refusals are passed on as well, because the model has to strike the awaited challenge off
    // its count.
    model_.receiveFight(reply);
}

void BeastFightingController::receiveOrderList(const SCMD16045& reply) {
    initView();
    model_.setCache16045(reply);
}

void BeastFightingController::receiveAddChallengeTimesResult(const SCMD16046& reply) {
    initView();
    // The table has a text for success too, so the toast comes before the check.
    toastResult(kBuyTexts, reply.a_result);
    if (reply.a_result == kDone) {
        model_.addChallengeTimeSuccessful();
    }
}

void BeastFightingController::receiveGetRewardsResult(const SCMD16048& reply) {
    initView();
    toastResult(kClaimTexts, reply.a_result);
    if (reply.a_result == kDone) {
        // A claim changes the main window's data, so it is fetched afresh.
        send(16042);
    }
}

std::string BeastFightingController::rewardText(const SCMD16049& reply) {
    // For result 1, 500 copper and 20 gold the line says 胜利 and then 500绑定铜，20绑定元宝. A result other
    // than 1 or 2 leaves the outcome word out.
    const char* outcome = reply.a_result == 1 ? "胜利" : reply.a_result == 2 ? "失败" : "";
    return fmt::format("挑战{}，获得<font color='#e8ef38'>{}绑定铜，{}绑定元宝</font>", outcome,
                       int{reply.c_lockCopper}, int{reply.b_liquan});
}

void BeastFightingController::receiveFightingRewardsResult(const SCMD16049& reply) {
    // Makes no windows itself: without a playback window the line has nowhere to go.
    if (fightingWindow_) {
        fightingWindow_->setRewards(rewardText(reply));
    }
    // In this reply 1 stands for a won fight, as rewardText() shows; after a defeat the main data
    // is not requested.
    if (reply.a_result == kDone) {
        send(16042);
    }
}

} // namespace korivan
