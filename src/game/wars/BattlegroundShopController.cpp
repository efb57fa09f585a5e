/*
 * Runs a shop whose goods are paid for in points, from the NPC's opening event to the purchase.
 * Opening stores the NPC's id as the shop number and asks the server for the goods and the point
 * total; the goods reply fills and shows the window. Purchases are sent with the stored number,
 * and both shop replies are checked against it. A successful purchase asks for the total again,
 * which reaches the role and the event's listeners.
 */
#include "game/wars/BattlegroundShopController.hpp"

#include "base/SingleGuard.hpp"
#include "game/items/GoodsListManage.hpp"
#include "game/role/RoleManager.hpp"
#include "game/shops/battlegroundShopWindow.hpp"
#include "game/shops/events.hpp"
#include "game/shops/records.hpp"
#include "game/shops/shopGoods.hpp"
#include "game/wars/records.hpp"
#include "net/CustomSocket.hpp"
#include "net/send.hpp"
#include "resources/DelayloadedManager.hpp"

#include <algorithm>

namespace korivan {
namespace {

constexpr std::string_view kMallArt = "assets/ui/mall";
constexpr int kMeritPoints = 2;
constexpr int kBought = 1;

// Limits the value to the 16-bit range before narrowing, so it saturates instead of wrapping:
// 40000 goes out as 32767.
Int16 word(int value) {
    return static_cast<Int16>(static_cast<std::int16_t>(std::clamp(value, -32768, 32767)));
}

} // namespace

BattlegroundShopController::BattlegroundShopController() {
    guardSingle(typeid(BattlegroundShopController), "TryInstanceASinglableError");
}

BattlegroundShopController::~BattlegroundShopController() = default;

void BattlegroundShopController::init() {
    CustomSocket& socket = CustomSocket::getInstance();
    socket.addCmdListener(15013, this, &BattlegroundShopController::onLoadShopItemsHandler);
    socket.addCmdListener(15020, this, &BattlegroundShopController::onBuyHandler);
    socket.addCmdListener(39024, this, &BattlegroundShopController::onUpdateGX);
    dispatcher.addEventListener(EventName::BATTLEGROUND_RISE_SHOP, this, &BattlegroundShopController::open);
    dispatcher.addEventListener(EventName::BATTLEGROUND_BUY, this, &BattlegroundShopController::onBuy);
}

// Builds the window on the first call that finds the art loaded and keeps it for later calls. The
// load started here has an empty callback, so a caller that got null has to call again.
PopContainer* BattlegroundShopController::battlegroundShop() {
    DelayloadedManager& packages = DelayloadedManager::getInstance();
    if (!packages.has(kMallArt)) {
        packages.initComponent(std::string(kMallArt), {}, false);
        return nullptr;
    }
    if (!view_) {
        view_ = makeBattlegroundShopView();
    }
    return view_.get();
}

void BattlegroundShopController::loadShopItems(int shopNumber, int shopType) {
    send(15013, CCMD15013{word(shopNumber), word(shopType)});
}

void BattlegroundShopController::loadPoint() {
    send(39024);
}

void BattlegroundShopController::buy(int id, int count) {
    send(15020, CCMD15020{id, word(count), word(shopNumber_), kShopType});
}

void BattlegroundShopController::open(int npcId) {
    // Stored before the requests because the reply handlers compare against it.
    shopNumber_ = npcId;
    loadShopItems(npcId, kShopType);
    loadPoint();
}

void BattlegroundShopController::onBuy(const PointPurchase& purchase) {
    buy(purchase.id, purchase.total);
}

void BattlegroundShopController::onLoadShopItemsHandler(const SCMD15013& reply) {
    // No shop has the number 0: until the player opens this one, every list is another shop's.
    if (shopNumber_ == 0 || reply.a_shopSort != shopNumber_) {
        return;
    }
    DelayloadedManager& packages = DelayloadedManager::getInstance();
    if (!packages.has(kMallArt)) {
        // The reply is captured by copy, as the callback may run after this call has returned. The
        // rerun repeats the shop check, so a list is dropped if another shop was opened meanwhile.
        packages.initComponent(std::string(kMallArt),
                               {this, [this, reply] { onLoadShopItemsHandler(reply); }}, true);
        return;
    }
    const std::vector<Ref<GoodsBasic>> goods = shopGoodsById(reply);
    PopContainer* window = battlegroundShop();
    updateBattlegroundShopItems(*window, goods);
    window->setIsPop(true);
}

void BattlegroundShopController::onBuyHandler(const SCMD15020& reply) {
    if (shopNumber_ == 0 || reply.d_shopID != shopNumber_) {
        return;
    }
    if (reply.a_result == kBought) {
        loadPoint();
    }
}

void BattlegroundShopController::onUpdateGX(const SCMD39024& reply) {
    // The role is updated before the event goes out, so listeners that read it find the new total.
    RoleManager::getInstance().roleInfo->setGongxun(reply.a_total);
    dispatcher.dispatchEvent(EventName::POINTS_UPDATED, {.type = kMeritPoints, .value = reply.a_total});
}

} // namespace korivan
