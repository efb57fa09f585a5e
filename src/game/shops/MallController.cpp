#include "game/shops/MallController.hpp"

#include "core/CodeText.hpp"
#include "game/bag/BagController.hpp"
#include "game/bag/ClothesRoomManage.hpp"
#include "game/bag/events.hpp"
#include "game/daily/quickBuy.hpp"
#include "game/hud/ShortListManage.hpp"
#include "game/items/GoodsListManage.hpp"
#include "game/role/RoleManager.hpp"
#include "game/shops/events.hpp"
#include "game/shops/records.hpp"
#include "net/CustomSocket.hpp"
#include "ui/messages/Message.hpp"
#include "ui/messages/toastResult.hpp"

#include <algorithm>

namespace korivan {
namespace {

constexpr int kBought = 1;
constexpr int kFashionPatternMissing = 11;
constexpr int kFlashSaleTab = 6;
constexpr int kPetQualityItem = 24400;
constexpr int kFirstVipCard = 28600;
constexpr int kLastVipCard = 28604;

constexpr CodeText kResults[] = {
    {0, "购买失败！无法携带更多！"},
    {kBought, "购买成功！"},
    {2, "购买失败，物品不存在！"},
    {3, "元宝不足！"},
    {4, "背包已滿！"},
    {5, "一天只能购买一个！"},
    {6, "每个角色只能购买一次！"},
    {7, "物品只能购买一个！"},
    {kFashionPatternMissing, "时装制作图数量不足，无法购买此物品。"},
};

PackChange useOfVipCard(const SCMD15020& reply) {
    const auto card = std::ranges::find(reply.h_goodsList, reply.b_type, &SCMDGoodsListLite::b_typeId);
    return {.UseType = 2,
            .id = card == reply.h_goodsList.end() ? 0 : card->a_id,
            .typeID = reply.b_type,
            .num = 1,
            .goodsType = 80,
            .goodSubType = 16};
}

} // namespace

void MallController::init() {
    dispatcher.addEventListener(EventName::BUY_GOOD, this, &MallController::buy);
    CustomSocket::getInstance().addCmdListener(15020, this, &MallController::onPurchase);

    dispatcher.addEventListener(EventName::REQUEST_CLOTHES_GOOD, this, [](const MallPage& page) {
        CustomSocket::getInstance().sendMessage(15013, CCMD15013{page.mallType, page.mallNodeType});
    });
    CustomSocket::getInstance().addCmdListener(15013, this, [](const SCMD15013& list) {
        if (list.a_shopSort == SCMD15020::kMall && list.b_shopType == SCMD15013::kCollectionTab) {
            ClothesRoomManage::getInstance().setClothesDecorateData(list);
        }
    });
}

void MallController::buy(const GoodPurchase& order) {
    if (order.mallSubType == kFlashSaleTab && order.num > 1) {
        Message::show("热卖商品不能购买超过1个！");
        return;
    }
    CustomSocket::getInstance().sendMessage(
        15020, CCMD15020{order.id, order.num, order.mallType, order.mallSubType});
}

void MallController::onPurchase(const SCMD15020& reply) {
    if (reply.d_shopID != SCMD15020::kMall) {
        return;
    }
    if (reply.a_result == kBought) {
        takePurchase(reply);
    }
    toastResult(kResults, reply.a_result);
    if (reply.a_result == kFashionPatternMissing) {
        offerFashionPatterns();
    }
    if (!reply.h_goodsList.empty()) {
        dispatcher.dispatchEvent(EventName::SHOP_BUY_END, reply.h_goodsList.front().b_typeId);
    }
}

void MallController::takePurchase(const SCMD15020& reply) {
    GoodsListManage::getInstance().addList(reply.h_goodsList);
    PlayerInfoVo& money = *RoleManager::getInstance().roleInfo;
    money.setCopper(reply.e0_copper);
    money.setLockCopper(reply.e1_lockCopper);
    money.setSilver(reply.f_silver);
    money.setGlod(reply.g0_gold);
    BagController::getInstance().createList();
    ShortListManage::getInstance().updataList();

    if (reply.b_type == kPetQualityItem) {
        dispatcher.dispatchEvent(EventName::BUY_PET_QUALITY_MSG, reply.c_num);
    } else if (reply.b_type >= kFirstVipCard && reply.b_type <= kLastVipCard) {
        dispatcher.dispatchEvent(EventName::PACK_CHANGE, useOfVipCard(reply));
    }
}

} // namespace korivan
