// The event controller's side of the server-opening panel and of the festival panels' pages.
#include "core/CodeText.hpp"
#include "game/festivals/KaiFuActivityController.hpp"
#include "game/festivals/events.hpp"
#include "game/festivals/records.hpp"
#include "game/festivals/view/ActivityView.hpp"
#include "game/festivals/view/HuoDongPanel.hpp"
#include "net/CustomSocket.hpp"
#include "net/send.hpp"
#include "ui/messages/toastResult.hpp"

#include <array>

namespace korivan {
namespace {

// Passes requests and replies between the server and two kinds of pages. The server-opening pages
// are set directly through the event window, which is made if a reply comes before it exists. The
// festival pages are reached only by events: their state is sent on through the dispatcher, and a
// successful claim or exchange asks for the states it changed, so that those pages refresh.
constexpr int kVipPage = 1;
constexpr int kEquipPage = 2;
constexpr int kClaimed = 1;
constexpr int kExchanged = 6;

constexpr std::array<CodeText, 8> kKaiFuGiftResults{{
    {1, "领取成功"},
    {2, "累计充值金额不足100元宝"},
    {3, "背包不足"},
    {4, "已经领取过了"},
    {5, "系统繁忙，稍后再试"},
    {6, "活动已经结束"},
    {7, "累计充值金额不足1000元宝"},
    {8, "数据异常"},
}};

// Codes 1 and 6 are both successes, a claim and an exchange; statesAfter tells them apart because
// they refresh different states.
constexpr std::array<CodeText, 7> kHuoDongGiftResults{{
    {0, "领取失败"},
    {1, "领取成功"},
    {2, "领取条件不足"},
    {3, "背包已满"},
    {4, "数量不足"},
    {5, "不是活动指定的时间"},
    {6, "兑换成功"},
}};

/// The states that show what a claim or an exchange of `type` changed. The numbers of two festivals mix here.
std::vector<int> statesAfter(int type, int result) {
    // Several claims can share one state: claiming type 6 asks for state 5, and claiming type 14
    // asks for 13. A type without a case of its own, such as 9, asks for itself.
    if (result == kClaimed) {
        switch (type) {
        case 2:
        case 3:
        case 4: return {2};
        case 5:
        case 6: return {5};
        case 7:
        case 8: return {7};
        case 13:
        case 14: return {13};
        default: return {type};
        }
    }
    // The same type can lead elsewhere after an exchange: type 5 asks for state 4 here but for 5
    // after a claim, so the two tables cannot be merged. Types 10 to 12 touch two states.
    if (result == kExchanged) {
        switch (type) {
        case 3: return {2};
        case 5: return {4};
        case 10:
        case 11:
        case 12: return {2, 4};
        case 13:
        case 14: return {13};
        default: return {type};
        }
    }
    // A refusal changed nothing, so the empty list means that no state is asked for.
    return {};
}

} // namespace

void KaiFuActivityController::listenToPanels() {
    CustomSocket& socket = CustomSocket::getInstance();
    dispatcher.addEventListener(ActivityView::CHECK_KAIFU_STATE, this,
                                &KaiFuActivityController::askKaiFuState);
    socket.addCmdListener(30088, this, &KaiFuActivityController::onKaiFuState);
    dispatcher.addEventListener(EventName::LINGQU_KAIFU_GIFT, this, &KaiFuActivityController::claimKaiFuGift);
    socket.addCmdListener(30089, this, &KaiFuActivityController::onKaiFuGift);
    dispatcher.addEventListener(ActivityView::GET_EQUIP_INFO, this, &KaiFuActivityController::askEquipInfo);
    socket.addCmdListener(15097, this, &KaiFuActivityController::onEquipInfo);
    dispatcher.addEventListener(EventName::CHECK_HUODONG_STATE, this,
                                &KaiFuActivityController::askHuoDongState);
    socket.addCmdListener(15092, this, &KaiFuActivityController::onHuoDongState);
    dispatcher.addEventListener(EventName::GET_HUODONG_GIFT, this,
                                &KaiFuActivityController::claimHuoDongGift);
    // The New Year's Day panel claims by an event of its own.
    dispatcher.addEventListener(HuoDongPanel::GET_GIFT, this, &KaiFuActivityController::claimHuoDongGift);
    socket.addCmdListener(15093, this, &KaiFuActivityController::onHuoDongGift);
}

void KaiFuActivityController::askKaiFuState(int kind) {
    send(30088, CCMD30088{.a_type = kind});
}

// The type in the reply picks the page, 1 or 2; a reply of another type is ignored.
void KaiFuActivityController::onKaiFuState(const SCMD30088& reply) {
    if (reply.a_type == kVipPage) {
        activityView()->setKaiFuVIPState(reply.b_state, reply.c_chargeNum);
    } else if (reply.a_type == kEquipPage) {
        activityView()->setKaiFuGetEquipState(reply.b_state, reply.c_chargeNum);
    }
}

void KaiFuActivityController::claimKaiFuGift(int kind) {
    send(30089, CCMD30089{.a_type = kind});
}

// Only the result is told here: unlike a festival claim, no new state is asked for afterwards.
void KaiFuActivityController::onKaiFuGift(const SCMD30089& reply) {
    toastResult(kKaiFuGiftResults, reply.a_result);
}

// The first reply removes its listener, so a later request would still be sent but its reply would
// not reach onEquipInfo.
void KaiFuActivityController::askEquipInfo() {
    send(15097);
}

void KaiFuActivityController::onEquipInfo(const SCMD15097& reply) {
    activityView()->setEquipInfo(reply);
    // The equipment's tooltip is set once a run.
    CustomSocket::getInstance().removeCmdListener(15097, this, &KaiFuActivityController::onEquipInfo);
}

void KaiFuActivityController::askHuoDongState(int requestType) {
    send(15092, CCMD15092{.a_type = requestType});
}

// The reply goes out unchanged, type included, so each listener has to pick out the states that
// concern it.
void KaiFuActivityController::onHuoDongState(const SCMD15092& reply) {
    dispatcher.dispatchEvent(EventName::RESPONSE_HUODONG_STATE, reply);
}

void KaiFuActivityController::claimHuoDongGift(int requestType) {
    send(15093, CCMD15093{.a_type = requestType});
}

// A reply for type 11 with result 6 sends two requests, for states 2 and 4, and then shows the
// exchange toast.
void KaiFuActivityController::onHuoDongGift(const SCMD15093& reply) {
    for (const int type : statesAfter(reply.a_type, reply.b_result)) {
        askHuoDongState(type);
    }
    toastResult(kHuoDongGiftResults, reply.b_result);
}

} // namespace korivan
