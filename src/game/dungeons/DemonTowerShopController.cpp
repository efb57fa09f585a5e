/*
 * Runs a shop window from server messages. Opening it stores the NPC's id, then asks for the goods
 * and the merit total; the goods reply fills the window and pops it up. A successful purchase asks
 * for the merit again, and each merit reply updates the window and is passed on as an event. The
 * stored id ties goods and purchase replies to this shop, since other shops' replies arrive under
 * the same message numbers.
 */
#include "game/dungeons/DemonTowerShopController.hpp"

#include "base/SingleGuard.hpp"
#include "game/dungeons/records.hpp"
#include "game/items/GoodsListManage.hpp"
#include "game/shops/demonTowerShopWindow.hpp"
#include "game/shops/events.hpp"
#include "game/shops/records.hpp"
#include "game/shops/shopGoods.hpp"
#include "net/CustomSocket.hpp"
#include "net/send.hpp"

namespace korivan {
namespace {

constexpr int kMeritPoints = 4;
constexpr int kBought = 1;

} // namespace

DemonTowerShopController::DemonTowerShopController() {
    guardSingle(typeid(DemonTowerShopController));
}

DemonTowerShopController::~DemonTowerShopController() = default;

void DemonTowerShopController::init() {
    CustomSocket& socket = CustomSocket::getInstance();
    socket.addCmdListener(15013, this, &DemonTowerShopController::onLoadShopItemsHandler);
    socket.addCmdListener(15020, this, &DemonTowerShopController::onBuyHandler);
    socket.addCmdListener(43007, this, &DemonTowerShopController::onLoadPoint);
    dispatcher.addEventListener(EventName::DEMONTOWER_SHOP, this, &DemonTowerShopController::open);
    dispatcher.addEventListener(EventName::DEMONTOWER_BUY, this, &DemonTowerShopController::onBuy);
}

PopContainer& DemonTowerShopController::window() {
    // Made on first need, by whichever reply comes first, goods or merit.
    if (!view_) {
        view_ = makeDemonTowerShopView();
    }
    return *view_;
}

void DemonTowerShopController::loadShopItems(int npcId, int shopType) {
    send(15013, CCMD15013{static_cast<Int16>(npcId), static_cast<Int16>(shopType)});
}

void DemonTowerShopController::loadPoint() {
    send(43007);
}

void DemonTowerShopController::buy(int id, int count) {
    send(15020, CCMD15020{id, static_cast<Int16>(count), static_cast<Int16>(npcId_), kShopType});
}

void DemonTowerShopController::open(int npcId) {
    // Set before the requests go out, because the replies are compared with it and dropped on a
    // mismatch.
    npcId_ = npcId;
    loadShopItems(npcId, kShopType);
    loadPoint();
}

void DemonTowerShopController::onBuy(const PointPurchase& purchase) {
    buy(purchase.id, purchase.total);
}

void DemonTowerShopController::onLoadShopItemsHandler(const SCMD15013& reply) {
    // No shop has the number 0: until the player opens this one, every list is another shop's.
    if (npcId_ == 0 || reply.a_shopSort != npcId_) {
        return;
    }
    const std::vector<Ref<GoodsBasic>> goods = shopGoodsById(reply);
    // Filled before it is popped up, so the window does not open on old goods.
    updateDemonTowerShopItems(window(), goods);
    window().setIsPop(true);
}

void DemonTowerShopController::onBuyHandler(const SCMD15020& reply) {
    if (npcId_ == 0 || reply.d_shopID != npcId_) {
        return;
    }
    // The new merit is not computed here but asked for; other results change nothing.
    if (reply.a_result == kBought) {
        loadPoint();
    }
}

void DemonTowerShopController::onLoadPoint(const SCMD43007& reply) {
    // No shop check: a merit total that arrives before the shop was opened still makes the window,
    // without popping it up.
    updateDemonTowerShopPoint(window(), reply.a_total);
    dispatcher.dispatchEvent(EventName::POINTS_UPDATED, {.type = kMeritPoints, .value = reply.a_total});
}

} // namespace korivan
