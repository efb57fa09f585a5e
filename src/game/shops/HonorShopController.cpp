/*
 * Runs two shops through one flow: an event brings a shop id, the id is kept and the goods are
 * asked for with the player's career, and the reply fills and shows the window of that shop.
 * Purchases reuse the kept id, so they belong to the shop opened last. MallController hears the
 * same two commands, and the shop id in a reply decides which controller acts on it.
 */
#include "game/shops/HonorShopController.hpp"

#include "base/SingleGuard.hpp"
#include "core/events.hpp"
#include "game/items/GoodsListManage.hpp"
#include "game/role/RoleManager.hpp"
#include "game/role/ownRole.hpp"
#include "game/shops/events.hpp"
#include "game/shops/records.hpp"
#include "game/shops/shopGoods.hpp"
#include "game/shops/view/HonorShopView.hpp"
#include "net/CustomSocket.hpp"
#include "net/send.hpp"
#include "ui/AssetManagement.hpp"

#include <algorithm>

namespace korivan {
namespace {

constexpr int kHonourPoints = 3;

int career() {
    return ownRole().career;
}

} // namespace

HonorShopController::HonorShopController() {
    guardSingle(typeid(HonorShopController));
}

HonorShopController::~HonorShopController() = default;

void HonorShopController::init() {
    CustomSocket& socket = CustomSocket::getInstance();
    socket.addCmdListener(15013, this, &HonorShopController::onList);
    socket.addCmdListener(15020, this, &HonorShopController::onPurchase);
    dispatcher.addEventListener(EventName::HONOR_SHOP_RISE, this, &HonorShopController::open);
    dispatcher.addEventListener(EventName::ZHUXIAN_HONOR_POP, this, &HonorShopController::open);
    dispatcher.addEventListener(EventName::HONOR_BUY, this, &HonorShopController::buy);
    dispatcher.addEventListener(EventName::ZHUXIAN_HONOR_BUY, this, &HonorShopController::buy);
    dispatcher.addEventListener(EventName::INTOSCENE, this, [this] {
        if (honorView_) {
            honorView_->setIsPop(false);
        }
    });
}

const Ref<HonorShopView>& HonorShopController::honorView() {
    return madeOnce(honorView_);
}

const Ref<ZhuXianHonorShopView>& HonorShopController::zhuXianView() {
    return madeOnce(zhuXianView_);
}

void HonorShopController::loadPoint() {
    dispatcher.dispatchEvent(EventName::POINTS_UPDATED,
                             {.type = kHonourPoints, .value = RoleManager::getInstance().roleInfo->rongyu()});
}

// The id is stored before the request leaves because onList compares the reply with it. If 20912
// is opened while the list of 10222 is still on its way, the late list is dropped.
void HonorShopController::open(int npcId) {
    npcId_ = npcId;
    send(15013, CCMD15013{npcId_, career()});
}

void HonorShopController::buy(int id) {
    send(15020, CCMD15020{id, 1, npcId_, career()});
}

void HonorShopController::onList(const SCMD15013& reply) {
    // Zero means that no shop has been opened yet.
    if (npcId_ == 0 || reply.a_shopSort != npcId_) {
        return;
    }
    const std::vector<Ref<GoodsBasic>> goods = shopGoodsById(reply);
    if (npcId_ == kZhuXianShop) {
        zhuXianView()->updateItems(goods);
        zhuXianView()->setIsPop(true);
    } else if (npcId_ == kHonorShop) {
        honorView()->updateItems(goods);
        honorView()->setIsPop(true);
    }
}

void HonorShopController::onPurchase(const SCMD15020& reply) {
    if (reply.d_shopID != npcId_ || npcId_ == 0 || reply.a_result != 1) {
        return;
    }
    // A negative amount would turn into a huge unsigned number; the clamp makes -1 into 0.
    const auto copper = static_cast<unsigned>(std::max(reply.e0_copper, 0));
    // Testing the fields instead of calling the accessors avoids making a window just to update
    // its copper.
    if (honorView_) {
        honorView_->updateCopper(copper);
    }
    if (zhuXianView_) {
        zhuXianView_->updateCopper(copper);
    }
}

} // namespace korivan
