/*
 * Runs the trade window of an NPC shop from opening to settlement. Opening stores the shop's ids,
 * fills the player's side from the bag and requests the stock, which arrives later in onList.
 * Clicks travel as dispatcher events that move icons between panes and adjust running totals,
 * until a deal is turned into item lines and sent. The reply brings the new balance, and restore
 * resets the window. npcId_ decides which stock replies are accepted, and subtype_ whether the
 * shop counts as a bound copper one.
 */
#include "game/shops/ShopController.hpp"

#include "base/SingleGuard.hpp"
#include "base/number.hpp"
#include "core/CodeText.hpp"
#include "core/events.hpp"
#include "formats/Xml.hpp"
#include "game/bag/events.hpp"
#include "game/crossserver/ServerGymkManager.hpp"
#include "game/guide/NoviceGuideModel.hpp"
#include "game/guide/TaskArrowStatic.hpp"
#include "game/items/GoodsDynamic.hpp"
#include "game/items/GoodsListManage.hpp"
#include "game/items/ItemTipLoader.hpp"
#include "game/items/records.hpp"
#include "game/quests/TaskDataModel.hpp"
#include "game/quests/records.hpp"
#include "game/role/RoleManager.hpp"
#include "game/shops/events.hpp"
#include "game/shops/records.hpp"
#include "game/shops/view/ShopView.hpp"
#include "net/CustomSocket.hpp"
#include "net/send.hpp"
#include "ui/AssetManagement.hpp"
#include "ui/icons/icons.hpp"
#include "ui/messages/toastResult.hpp"
#include "ui/windows/Alert.hpp"

#include <algorithm>
#include <cstdint>

namespace korivan {
namespace {

constexpr int kMall = 1;
constexpr int kCopperShop = 1;
constexpr int kShopQuest = 20337;
constexpr int kShopWindowReport = 3;
/// The potions that the shops keep back inside a cross-server scene.
constexpr int kKeptBackInCrossServer[] = {23011, 23013, 23108, 23109};

// Result 1 has no entry because onBought treats it as success before this table is consulted.
constexpr CodeText kBuyTexts[] = {
    {0, "购买物品失败"},
    {2, "您要购买物品不存在"},
    {3, "您的资金不足"},
    {4, "您的背包容量不足"},
};

// Dereferences roleInfo without a test, so the role must be loaded before a caller runs. The
// reference lets takeMoney write to the same object that the window's balances are read from.
PlayerInfoVo& money() {
    return *RoleManager::getInstance().roleInfo;
}

// An icon whose number is 0 or less is still ordered as one piece.
int countOf(const IItemIcon& icon) {
    return std::max(icon.number(), 1);
}

/// What a cell adds to its total: counts and prices come from the server and the catalogue, so the product is
/// taken wide.
std::int64_t worthOf(const IItemIcon& icon) {
    // The price is widened before the multiplication, so the product itself is 64 bits wide:
    // 300000 times 10000 gives 3000000000, more than a 32-bit int can hold.
    return std::int64_t{icon.money()} * icon.number();
}

} // namespace

ShopController::ShopController() {
    guardSingle(typeid(ShopController));
    tips_ = make<ItemTipLoader>();
}

ShopController::~ShopController() = default;

// With the entries id 5 set 10 and then id 5 set 20, pillItems receives "5" twice while
// specialItems keeps 10. Neither container is cleared here, so a second call would append the same
// ids to pillItems again.
void ShopController::parse(const std::vector<Xml>& items) {
    for (const Xml& item : items) {
        pillItems.push_back(item.attr("id"));
        const int id = item.attrInt("id");
        specialItems.try_emplace(id, SpecialItemData{.id = static_cast<unsigned>(id),
                                                     .number = static_cast<unsigned>(item.attrInt("set"))});
    }
}

void ShopController::init() {
    CustomSocket& socket = CustomSocket::getInstance();
    socket.addCmdListener(15013, this, &ShopController::onList);
    socket.addCmdListener(15071, this, &ShopController::onBought);
    socket.addCmdListener(15072, this, &ShopController::onSold);

    dispatcher.addEventListener(EventName::SHOW_UI_SHOP, this, &ShopController::open);
    dispatcher.addEventListener(EventName::SHOP_ITEM_CLICK, this, [this](const Ref<DisplayObject>& icon) {
        shopView()->putInToWaitToBuySwap(icon.as<IItemIcon>());
    });
    // Putting in adds the icon's worth and pulling out subtracts it, so the total returns to its
    // former value only if price and number stay the same in between.
    dispatcher.addEventListener(EventName::SHOP_PUTIN_WAIT_TO_BUY, this,
                                [this](const Ref<DisplayObject>& icon) {
                                    const auto item = icon.as<IItemIcon>();
                                    shopView()->updateWaitToBuyTotal(worthOf(*item));
                                });
    dispatcher.addEventListener(EventName::SHOP_PULLOUT_WAIT_TO_BUY, this,
                                [this](const Ref<DisplayObject>& icon) {
                                    const auto item = icon.as<IItemIcon>();
                                    shopView()->updateWaitToBuyTotal(-worthOf(*item));
                                });
    dispatcher.addEventListener(EventName::SHOP_PLAYER_ITEM_CLICK, this,
                                [this](int index) { shopView()->putInToForSaleSwap(index); });
    dispatcher.addEventListener(EventName::SHOP_PUTIN_FOR_SALE, this, [this](const Ref<DisplayObject>& icon) {
        const auto item = icon.as<IItemIcon>();
        shopView()->updateForSaleTotal(worthOf(*item));
    });
    dispatcher.addEventListener(EventName::SHOP_PULLOUT_FOR_SALE, this,
                                [this](const Ref<DisplayObject>& icon) {
                                    const auto item = icon.as<IItemIcon>();
                                    const auto& bag = GoodsListManage::getInstance().goodsList();
                                    // A bag item with isBindable above 1 counts as 1 copper a
                                    // piece. The price has to be set before the subtraction: 20
                                    // such pieces lower the total by 20, whatever price the icon
                                    // carried.
                                    if (const auto held = bag.find(item->itemId());
                                        held != bag.end() && held->second->isBindable > 1) {
                                        item->setMoney(1);
                                    }
                                    shopView()->updateForSaleTotal(-worthOf(*item));
                                    // The worth is taken off before the icon is handed back to the
                                    // player's pane.
                                    shopView()->putBackToPlayerItemsSwap(item);
                                });
    dispatcher.addEventListener(EventName::SHOP_BUY, this, &ShopController::onBuy);
    dispatcher.addEventListener(EventName::SHOP_SALE, this, &ShopController::onSale);
    // A finished pack refresh and a change in the goods store both rebuild the player's side, so
    // it follows the bag even when the change did not come from this shop.
    dispatcher.addEventListener(EventName::PACK_REFRESH_COMPLETE, this, &ShopController::loadPlayerItems);
    GoodsListManage::getInstance().addEventListener(GoodsListManage::CHANGE_GOODS, this,
                                                    &ShopController::loadPlayerItems);
    dispatcher.addEventListener(EventName::INTOSCENE, this, [this] {
        // Leaving for another scene closes the window; testing view_ avoids creating one merely to
        // hide it.
        if (view_) {
            view_->setIsPop(false);
        }
    });
}

const Ref<ShopView>& ShopController::shopView() {
    return madeOnce(view_);
}

// The ids are stored first because isBind() reads subtype_ and onList compares the reply with
// npcId_. The stock is only requested here, so the window opens before its goods have arrived.
void ShopController::open(const ShopOpening& opening) {
    npcId_ = opening.id;
    subtype_ = opening.subid;
    // Has to come before loadPlayerItems, which returns at once while view_ is null.
    const Ref<ShopView>& view = shopView();
    view->clear();
    loadPlayerItems();
    loadShopItems(npcId_, subtype_);
    view->updateShopData(npcId_, subtype_, isBind());
    view->updateCopper(money().copper(), money().lockCopper());
    view->setIsPop(true);
    if (NoviceGuideModel::getInstance().shopBuyGoodsSprite) {
        view->addGuider(1);
    }
    // There may be no main quest, hence the null test; the report goes out only while the quest is
    // kShopQuest.
    const auto& quest = TaskDataModel::getInstance().currentMainTaskVo;
    if (quest && quest->id == kShopQuest) {
        send(30010, CCMD30010{kShopWindowReport});
    }
}

void ShopController::loadShopItems(int npcId, int subtype) {
    send(15013, CCMD15013{npcId, subtype});
}

void ShopController::onList(const SCMD15013& reply) {
    // Command 15013 also answers the fashion and mysterious shops. Without this test their stock
    // would land in this window, as would a late reply for an NPC the player has since left for
    // another.
    if (reply.a_shopSort == kMall || reply.a_shopSort != npcId_) {
        return;
    }
    const bool inCrossServer = ServerGymkManager::getInstance().state == ServerGymkManager::kInLeague;
    std::vector<Ref<GoodsBasic>> goods;
    for (const SCMDShopListNew& entry : reply.c_shopGoods) {
        const Ref<GoodsBasic> basic = GoodsListManage::getInstance().getBasicGood(entry.a_typeID);
        // Entries without a template are skipped, and the potions in the list above are skipped
        // only while the cross-server state is kInLeague.
        if (!basic || (inCrossServer && std::ranges::find(kKeptBackInCrossServer, entry.a_typeID) !=
                                            std::end(kKeptBackInCrossServer))) {
            continue;
        }
        goods.push_back(basic);
    }
    // The window shows goods by template id, not in the order of the reply.
    std::ranges::stable_sort(goods, {}, &GoodsBasic::goods_id);
    shopView()->updateShopItems(goods);
}

void ShopController::loadPlayerItems() {
    // A window not yet made fills itself at its first opening.
    if (!view_) {
        return;
    }
    const GoodsListManage& store = GoodsListManage::getInstance();
    std::vector<Ref<GoodsInfo>> sellable;
    for (const auto& [id, item] : store.goodsList()) {
        const Ref<GoodsBasic> basic = store.getBasicGood(item->typeId);
        const Ref<GoodsDynamic> detail = store.getDynamic(item->id);
        // An item can be sold when its template is known, sell is not 1 and v0_lingli is 0. An
        // item with no dynamic detail passes the last condition, so missing details do not hide
        // it.
        if (basic && basic->sell != 1 && (!detail || detail->v0_lingli == 0)) {
            sellable.push_back(item);
        }
    }
    // Items of one template end up side by side, and the stable sort keeps their order from the
    // store.
    std::ranges::stable_sort(sellable, {}, &GoodsInfo::typeId);
    shopView()->updatePlayerItems(sellable);
}

// Checks the funds before anything is sent, so a purchase that is too dear ends in an alert
// without a request. The server may still refuse for other reasons, which onBought reports.
void ShopController::onBuy(const ShopDeal& deal) {
    if (deal.items.empty()) {
        return;
    }
    std::vector<CCMDItem> lines;
    std::int64_t total = 0;
    for (const Ref<DisplayObject>& object : deal.items) {
        const auto icon = object.as<IItemIcon>();
        lines.push_back({icon->itemId(), countOf(*icon)});
        total += worthOf(*icon);
    }
    // deal.isBind picks the one purse that must cover everything; the two are not added together.
    // A total equal to the balance passes: 500 against 500 is sent.
    if (deal.isBind ? total > money().lockCopper() : total > money().copper()) {
        Alert::show(deal.isBind ? "您的绑定铜币不足以支付该次操作" : "您的铜币不足以支付该次操作");
        return;
    }
    buy(deal.type, deal.subtype, lines);
}

void ShopController::buy(int npcId, int subtype, const std::vector<CCMDItem>& items) {
    send(15071, CCMD15071{npcId, subtype, items});
}

void ShopController::onSale(const ShopDeal& deal) {
    if (deal.items.empty()) {
        return;
    }
    std::vector<CCMDItem> lines;
    for (const Ref<DisplayObject>& object : deal.items) {
        const auto icon = object.as<IItemIcon>();
        lines.push_back({icon->itemId(), countOf(*icon)});
    }
    sale(deal.type, deal.subtype, lines);
}

// The message carries the items alone, so the shop's ids have no effect on a sale.
void ShopController::sale(int /*npcId*/, int /*subtype*/, const std::vector<CCMDItem>& items) {
    send(15072, CCMD15072{items});
}

void ShopController::onBought(const SCMD15071& reply) {
    if (reply.a_result != 1) {
        toastResult(kBuyTexts, reply.a_result);
        return;
    }
    // The balance must be stored before restore, which reads it back for display.
    takeMoney(reply.b_copperType, reply.c_copper);
    restore();
    NoviceGuideModel& guide = NoviceGuideModel::getInstance();
    // The first purchase ends the guide step. Emptying shopBuyGoodsSprite also keeps open from
    // adding the guider again next time.
    if (guide.shopBuyGoodsSprite) {
        guide.shopBuyGoodsSprite = {};
        guide.npcToShopSprite = {};
        TaskArrowStatic::getInstance().removeArrow();
        shopView()->setIsPop(false);
    }
}

void ShopController::onSold(const SCMD15072& reply) {
    if (reply.a_result != 1) {
        toast("出售物品失败");
        return;
    }
    takeMoney(reply.b_copperType, reply.c_copper);
    restore();
}

// copper is the new balance, not the difference: with 800 held and 650 in the reply, 650 is
// stored. Types other than kBoundCopper go to plain copper.
void ShopController::takeMoney(int copperType, int copper) {
    if (copperType == SCMD15071::kBoundCopper) {
        money().setLockCopper(copper);
    } else {
        money().setCopper(copper);
    }
}

// Brings the window back to its state before the deal. The event asks for a pack refresh, and its
// completion refills the player's side through loadPlayerItems; the shop's stock is not requested
// again.
void ShopController::restore() {
    const Ref<ShopView>& view = shopView();
    view->clear();
    dispatcher.dispatchEvent(EventName::PACK_REFRESH);
    view->updateShopData(npcId_, subtype_, isBind());
    view->updateCopper(money().copper(), money().lockCopper());
}

void ShopController::modifyTips(const Ref<IItemIcon>& icon) {
    tips_->load(icon);
}

} // namespace korivan
