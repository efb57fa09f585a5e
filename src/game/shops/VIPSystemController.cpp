/*
 * Creates the VIP windows on first use and opens them on events, server messages or direct calls.
 * The getters build a window without showing it, so a message can fill one before the player opens
 * it. The answer to requestFlyTimes arrives separately in vipFlyTimeLeft.
 */
#include "game/shops/VIPSystemController.hpp"

#include "base/SingleGuard.hpp"
#include "game/crossserver/crossServerShield.hpp"
#include "game/shops/events.hpp"
#include "game/shops/records.hpp"
#include "game/shops/view/VIPDetailView.hpp"
#include "game/shops/view/VIPExpView.hpp"
#include "game/shops/view/VIPFastBuyView.hpp"
#include "game/shops/view/VIPOverView.hpp"
#include "net/CustomSocket.hpp"
#include "net/send.hpp"
#include "ui/AssetManagement.hpp"

namespace korivan {

VIPSystemController::VIPSystemController() {
    guardSingle(typeid(VIPSystemController));
}

VIPSystemController::~VIPSystemController() = default;

void VIPSystemController::init() {
    CustomSocket& socket = CustomSocket::getInstance();
    socket.addCmdListener(13031, this, &VIPSystemController::vipFlyTimeLeft);
    socket.addCmdListener(13032, this, &VIPSystemController::vipOverHandler);
    dispatcher.addEventListener(EventName::SHOW_UI_VIPDETAIL, this, &VIPSystemController::showVIPDetail);
    dispatcher.addEventListener(EventName::SHOW_UI_VIPFASTBUY, this, &VIPSystemController::showVIPFastBuy);
}

void VIPSystemController::requestFlyTimes() {
    send(13031);
}

const Ref<VIPDetailView>& VIPSystemController::vipDetailView() {
    return madeOnce(detail_);
}

const Ref<VIPFastBuyView>& VIPSystemController::vipFastBuyView() {
    return madeOnce(fastBuy_);
}

const Ref<VIPOverView>& VIPSystemController::vipOverView() {
    return madeOnce(over_);
}

// A second VIPFastBuyView, built with false and held apart from fastBuy_, so the seal stones and
// the VIP cards each keep their own window.
void VIPSystemController::showSealFastBuy() {
    if (!sealFastBuy_) {
        sealFastBuy_ = makeScaled<VIPFastBuyView>(false);
    }
    sealFastBuy_->setIsPop(true);
}

const Ref<VIPExpView>& VIPSystemController::vipExpView() {
    return madeOnce(trial_);
}

void VIPSystemController::toggleTrialWindow() {
    vipExpView()->togglePop();
}

// Reads trial_ directly, so hiding a trial window that was never made does nothing, whereas
// toggling creates it.
void VIPSystemController::hideTrialWindow() {
    if (trial_) {
        trial_->setIsPop(false);
    }
}

// Creates the detail window if needed but leaves it closed.
void VIPSystemController::vipFlyTimeLeft(const SCMD13031& reply) {
    vipDetailView()->setWelcomeWords(reply.a_leftTimes);
}

void VIPSystemController::vipOverHandler(const SCMD13032& reply) {
    // Values other than kOver are ignored and create no window.
    if (reply.a_isVIPOver == SCMD13032::kOver) {
        vipOverView()->setIsPop(true);
    }
}

void VIPSystemController::showVIPDetail() {
    // Asked first, so a refusal neither creates nor opens the window.
    if (refusedByCrossServerShield()) {
        return;
    }
    vipDetailView()->setIsPop(true);
}

void VIPSystemController::showVIPFastBuy() {
    vipFastBuyView()->setIsPop(true);
}

} // namespace korivan
