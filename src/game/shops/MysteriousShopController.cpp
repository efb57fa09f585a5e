/*
 * Shows the stock of a merchant and keeps its counts current. A SHOW_SHOP_VIEW event only sends a
 * request; the window opens when the reply reaches onStock, which first stores the goods in
 * MysteriousShopManager and then has the view refresh. Later count messages change the stored good
 * and, if there is a window, the number it shows.
 */
#include "game/shops/MysteriousShopController.hpp"

#include "base/SingleGuard.hpp"
#include "game/items/GoodsListManage.hpp"
#include "game/shops/events.hpp"
#include "game/shops/records.hpp"
#include "game/shops/view/MysteriousShopView.hpp"
#include "net/CustomSocket.hpp"
#include "net/send.hpp"
#include "ui/AssetManagement.hpp"
#include "ui/messages/toastResult.hpp"

#include <algorithm>

namespace korivan {
namespace {

constexpr int kShopType = 1;
constexpr int kNotOpen = 2;

// Both ends belong to the range, so exactly the ids 21048, 21049, 21050 and 21051 pass.
bool isMerchant(int npcId) {
    return npcId >= MysteriousShopController::kFirstMerchant &&
           npcId <= MysteriousShopController::kLastMerchant;
}

} // namespace

MysteriousShopManager::MysteriousShopManager() {
    guardSingle(typeid(MysteriousShopManager));
}

// Replaces the whole stock, which ends the life of pointers handed out earlier by find. The
// merchant's id is kept in mallType, and the count left comes from the entry while name, price and
// colour come from the template.
void MysteriousShopManager::setList(const std::vector<SCMDShopListNew>& entries, int shop) {
    const auto& store = GoodsListManage::getInstance();
    list_.clear();
    for (const SCMDShopListNew& entry : entries) {
        const Ref<GoodsBasic> basic = store.getBasicGood(entry.a_typeID);
        if (!basic) {
            continue;
        }
        list_.push_back({.mallType = shop,
                         .mallNodeType = kShopType,
                         .id = entry.a_typeID,
                         .name = basic->goods_name,
                         .cost = static_cast<double>(basic->price),
                         .description = store.getBasicProp(entry.a_typeID),
                         .color = basic->color,
                         .leftNum = entry.b_goodsLeft,
                         .otherData = basic->other_data});
    }
}

Good* MysteriousShopManager::find(int id) {
    const auto good = std::ranges::find(list_, id, &Good::id);
    return good == list_.end() ? nullptr : &*good;
}

MysteriousShopController::MysteriousShopController() {
    guardSingle(typeid(MysteriousShopController));
}

MysteriousShopController::~MysteriousShopController() = default;

void MysteriousShopController::init() {
    CustomSocket& socket = CustomSocket::getInstance();
    socket.addCmdListener(15013, this, &MysteriousShopController::onStock);
    socket.addCmdListener(15141, this, &MysteriousShopController::onStockChange);
    dispatcher.addEventListener(EventName::SHOW_SHOP_VIEW, this, &MysteriousShopController::open);
}

const Ref<MysteriousShopView>& MysteriousShopController::shopView() {
    return madeOnce(view_);
}

void MysteriousShopController::open(int npcId) {
    if (isMerchant(npcId)) {
        send(15013, CCMD15013{npcId, kShopType});
    }
}

// Other controllers listen to 15013 too, so replies for other shop types or for sellers outside
// the merchant range are dropped here. A closed shop returns before setList, which leaves the
// previous stock in place.
void MysteriousShopController::onStock(const SCMD15013& reply) {
    if (reply.b_shopType != kShopType || !isMerchant(reply.a_shopSort)) {
        return;
    }
    if (reply.d_result == kNotOpen) {
        toast("神秘商店未开启");
        return;
    }
    // The list must be filled first, since updateGoodList is given no goods of its own.
    MysteriousShopManager::getInstance().setList(reply.c_shopGoods, reply.a_shopSort);
    const Ref<MysteriousShopView>& view = shopView();
    view->updateGoodList();
    if (!view->isPop()) {
        view->setIsPop(true);
    }
}

// Counts for goods not in the stored list are ignored.
void MysteriousShopController::onStockChange(const SCMD15141& reply) {
    MysteriousShopManager& shop = MysteriousShopManager::getInstance();
    Good* const good = shop.list().empty() ? nullptr : shop.find(reply.a_goodId);
    if (good == nullptr) {
        return;
    }
    good->leftNum = reply.b_leftNum;
    // Tests view_ instead of calling shopView(), so a count message alone never creates the
    // window.
    if (view_) {
        view_->updateGoodLeftNumById(reply.a_goodId, reply.b_leftNum);
    }
}

} // namespace korivan
