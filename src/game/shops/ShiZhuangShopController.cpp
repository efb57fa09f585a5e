/*
 * Runs the fashion shop windows and sends their purchases. SHIZHUANG_RISE stores the NPC in npcId_
 * and requests its stock; the reply handler accepts only that NPC's stock and then fills and opens
 * the window. The same npcId_ goes into single purchases, so a rise event has to come before buy.
 */
#include "game/shops/ShiZhuangShopController.hpp"

#include "base/SingleGuard.hpp"
#include "game/items/GoodsListManage.hpp"
#include "game/shops/MallModel.hpp"
#include "game/shops/events.hpp"
#include "game/shops/records.hpp"
#include "game/shops/shopGoods.hpp"
#include "game/shops/view/MallView.hpp"
#include "game/shops/view/ShiZhuangShopView.hpp"
#include "net/CustomSocket.hpp"
#include "net/send.hpp"
#include "ui/AssetManagement.hpp"

namespace korivan {

ShiZhuangShopController::ShiZhuangShopController() {
    guardSingle(typeid(ShiZhuangShopController));
}

ShiZhuangShopController::~ShiZhuangShopController() = default;

void ShiZhuangShopController::init() {
    dispatcher.addEventListener(EventName::SHIZHUANG_RISE, this, &ShiZhuangShopController::onRise);
    dispatcher.addEventListener(EventName::SHIZHUANG_BUY, this, &ShiZhuangShopController::onBuy);
    dispatcher.addEventListener(EventName::SHIZHUANG_PREVIEW, this, &ShiZhuangShopController::onPreview);
    CustomSocket::getInstance().addCmdListener(15013, this, &ShiZhuangShopController::onLoadShopItemsHandler);
}

const Ref<ShiZhuangShopView>& ShiZhuangShopController::view() {
    return madeOnce(view_);
}

// Placing the preview needs the shop window, so view() creates that too if it does not exist yet.
const Ref<ShiZhuangPreview>& ShiZhuangShopController::preview() {
    if (!preview_) {
        preview_ = makeScaled<ShiZhuangPreview>();
        preview_->placeBeside(view());
    }
    return preview_;
}

// Leaves npcId_ alone, so the reply to a request for another shop is dropped by
// onLoadShopItemsHandler.
void ShiZhuangShopController::loadShopItems(int shopSort, int shopType) {
    send(15013, CCMD15013{shopSort, shopType});
}

void ShiZhuangShopController::buy(int id) {
    send(15020, CCMD15020{id, 1, npcId_, 1});
}

void ShiZhuangShopController::onRise(int npcId) {
    npcId_ = npcId;
    loadShopItems(npcId_, 1);
}

void ShiZhuangShopController::onBuy(const FashionPurchase& order) {
    // A num of 0 marks a single piece from the NPC shop; another number is sent as a mall purchase
    // of that many.
    if (order.num == 0) {
        buy(order.id);
        return;
    }
    send(15020, CCMD15020{order.id, order.num, MallTypes::MALL, MallView::GE_XING});
}

void ShiZhuangShopController::onPreview(int id) {
    preview()->show(id);
}

void ShiZhuangShopController::onLoadShopItemsHandler(const SCMD15013& reply) {
    // While npcId_ is 0 no shop has been opened, and stock replies requested elsewhere must not
    // pop up this window.
    if (npcId_ == 0 || reply.a_shopSort != npcId_) {
        return;
    }
    const std::vector<Ref<GoodsBasic>> fashions = shopGoodsById(reply);
    view()->updateItems(fashions);
    view()->setIsPop(true);
}

} // namespace korivan
