/*
 * Connects the mall window, the goods model and the server. List replies are sorted by tab: most
 * fill goods from their templates into MallModel and pass them on to the window, while flash-sale
 * and collection replies go straight to their own receivers. Purchases arrive as events from any
 * feature, and a successful one updates the bag and the money before it is announced. The window
 * is made on first need, so code that must not create it tests view_ instead of calling mallView.
 */
#include "game/shops/MallController.hpp"

#include "core/CodeText.hpp"
#include "formats/Xml.hpp"
#include "game/bag/BagController.hpp"
#include "game/bag/ClothesRoomManage.hpp"
#include "game/bag/events.hpp"
#include "game/crossserver/crossServerShield.hpp"
#include "game/daily/quickBuy.hpp"
#include "game/hud/ShortListManage.hpp"
#include "game/items/GoodTypes.hpp"
#include "game/items/GoodsListManage.hpp"
#include "game/role/RoleManager.hpp"
#include "game/role/ownRole.hpp"
#include "game/session/events.hpp"
#include "game/shops/MallModel.hpp"
#include "game/shops/ShiZhuangShopController.hpp"
#include "game/shops/events.hpp"
#include "game/shops/records.hpp"
#include "game/shops/view/MallView.hpp"
#include "net/CustomSocket.hpp"
#include "net/send.hpp"
#include "ui/AssetManagement.hpp"
#include "ui/messages/toastResult.hpp"

#include <algorithm>

namespace korivan {
namespace {

// The refusal text in toggle spells out 30 as well, so the two have to change together.
constexpr int kOpeningLevel = 30;
constexpr int kBought = 1;
constexpr int kFashionPatternMissing = 11;
constexpr int kFlashSaleTab = 6;
constexpr int kPetQualityItem = 24400;
constexpr int kFirstVipCard = 28600;
constexpr int kLastVipCard = 28604;
/// The use that the bag gives a VIP card bought here.
constexpr int kVipCardType = 80;
constexpr int kVipCardSubtype = 16;

// Texts for the result codes of a purchase, success included. Codes 8 to 10 have no entry.
constexpr CodeText kResults[] = {
    {0, "购买失败！无法携带更多！"},
    {kBought, "购买成功！"},
    {2, "购买失败，物品不存在！"},
    {3, "元宝不足，请充值！"},
    {4, "背包已滿！"},
    {5, "一天只能购买一个！"},
    {6, "每个角色只能购买一次！"},
    {7, "物品只能购买一个！"},
    {kFashionPatternMissing, "时装制作图数量不足，无法购买此物品。"},
};

constexpr int kFashionTab = 9;

// Builds the bag message that uses one card. The card's own id is that of the first received item
// whose type equals the bought type; if the reply lists none, the id is 0.
PackChange useOfVipCard(const SCMD15020& reply) {
    const auto card = std::ranges::find(reply.h_goodsList, reply.b_type, &SCMDGoodsListLite::b_typeId);
    return {.UseType = PackUse::kUse,
            .id = card == reply.h_goodsList.end() ? 0 : card->a_id,
            .typeID = reply.b_type,
            .num = 1,
            .goodsType = kVipCardType,
            .goodSubType = kVipCardSubtype};
}

MallModel& model() {
    return MallModel::getInstance();
}

/// What fills a good from its template, besides the name, price, level, colour and tooltip.
struct TemplateFields {
    bool types = false;
    bool otherData = false;
};

/// Fills a good from its template; false when there is none.
bool describe(Good& good, TemplateFields fields) {
    // The good's id must be set beforehand, since both lookups go by it. Without a template the
    // function returns before writing, so the good keeps what the caller gave it.
    const auto& store = GoodsListManage::getInstance();
    const Ref<GoodsBasic> basic = store.getBasicGood(good.id);
    if (!basic) {
        return false;
    }
    good.name = basic->goods_name;
    good.cost = basic->price;
    good.level = basic->level;
    good.color = basic->color;
    good.description = store.getBasicProp(good.id);
    if (fields.types) {
        good.goodType = basic->type;
        good.goodSubType = basic->subtype;
    }
    if (fields.otherData) {
        good.otherData = basic->other_data;
    }
    return true;
}

// An item without a template counts as neither kind and is left out.
bool isFastBuyKind(int id) {
    const Ref<GoodsBasic> basic = GoodsListManage::getInstance().getBasicGood(id);
    return basic && (basic->type == GoodTypes::STONE || basic->type == GoodTypes::LUCKYCHARM);
}

// Gives null for a type outside 0 to kListCount - 1. That covers the -1 that parseBandGood uses
// when the attribute is missing.
std::vector<BandGood>* banListOf(int type) {
    return type >= 0 && type < MallModel::kListCount ? &model().bandGoods[type] : nullptr;
}

} // namespace

MallController::MallController() = default;
MallController::~MallController() = default;

void MallController::init() {
    CustomSocket& socket = CustomSocket::getInstance();
    socket.addCmdListener(15013, this, &MallController::onList);
    socket.addCmdListener(15020, this, &MallController::onPurchase);
    socket.addCmdListener(15034, this, &MallController::onSearch);
    socket.addCmdListener(13054, this, &MallController::onPoints);

    dispatcher.addEventListener(EventName::BUY_GOOD, this, &MallController::buy);
    dispatcher.addEventListener(EventName::SHOW_UI_MALL, this, &MallController::toggle);
    dispatcher.addEventListener(EventName::GAME_START, this, &MallController::askForFastBuy);
    dispatcher.addEventListener(EventName::CHANGE_CAREER_CLOTH, this, &MallController::refreshFashion);
    dispatcher.addEventListener(EventName::REQUEST_CLOTHES_GOOD, this, [](const MallPage& page) {
        send(15013, CCMD15013{page.mallType, page.mallNodeType});
    });
}

// The two request listeners are attached only when the window is made, so repeated calls do not
// make one tab change send several requests.
const Ref<MallView>& MallController::mallView() {
    if (!view_) {
        view_ = makeScaled<MallView>();
        view_->addEventListener(EventName::REQUEST_GOOD, this, [](const MallPage& page) {
            send(15013, CCMD15013{page.mallType, page.mallNodeType});
        });
        view_->addEventListener(EventName::SEARCH_GOOD, this,
                                [](const std::string& text) { send(15034, CCMD15034{text}); });
    }
    return view_;
}

void MallController::closeGuidedWindow() {
    if (view_) {
        view_->clearFilter();
        view_->setIsPop(false);
    }
}

// Works on its own copy, so the model keeps the full list and can be filtered again after a career
// change. With the filter off, the list comes back as it was, even with goods that have no
// template.
std::vector<Good> MallController::filtrateCloth(std::vector<Good> list) {
    if (!ShiZhuangShopController::getInstance().isFilterable) {
        return list;
    }
    const PlayerBaseVo& role = ownRole();
    const auto& store = GoodsListManage::getInstance();
    std::erase_if(list, [&](const Good& good) {
        const Ref<GoodsBasic> basic = store.getBasicGood(good.id);
        // Career 0 suits everyone, and sex is then not looked at. For a role of career 2 and sex
        // 1, a piece of career 2 and sex 2 goes, while one of career 0 and sex 2 stays.
        return !basic || (basic->career != 0 && (basic->career != role.career || basic->sex != role.sex()));
    });
    return list;
}

void MallController::parse(const std::vector<Xml>& lists) {
    for (const Xml& list : lists) {
        // A list without a type reads as -1 and is skipped, which keeps the index below within the
        // array.
        const int type = list.attrInt("type", -1);
        if (type < 0 || type >= MallModel::kListCount) {
            continue;
        }
        for (const Xml& item : list.children("item")) {
            // Entries are appended in file order and nothing is cleared first, so parsing the same
            // data twice would pin the goods twice.
            model().setFirstGoods[type].push_back(item.attrInt("typeId"));
        }
    }
}

void MallController::parseBandGood(const std::vector<Xml>& lists) {
    for (const Xml& list : lists) {
        std::vector<BandGood>* const bans = banListOf(list.attrInt("type", -1));
        if (bans == nullptr) {
            continue;
        }
        for (const Xml& item : list.children("item")) {
            bans->push_back({.id = item.attrInt("typeId"),
                             .lastTime = item.attrInt("lastTime"),
                             .startTime = item.attrInt("startTime")});
        }
    }
}

// The listener is removed first, so this list is asked for only at the first game start.
void MallController::askForFastBuy() {
    dispatcher.removeEventListener(EventName::GAME_START, this, &MallController::askForFastBuy);
    send(15013, CCMD15013{MallTypes::MALL, MallModel::kFastBuy});
}

void MallController::toggle(const std::optional<int>& index) {
    if (ownRole().lev() < kOpeningLevel) {
        toast("玩家等级达到30级开启商城功能！");
        return;
    }
    if (refusedByCrossServerShield()) {
        return;
    }
    const Ref<MallView>& view = mallView();
    view->setIsPop(!view->isPop());
    // The hot tab is asked for once in the controller's life; later openings rely on what the
    // model holds.
    if (!hotAskedFor_) {
        hotAskedFor_ = true;
        send(15013, CCMD15013{MallTypes::MALL, MallModel::kHot});
    }
    // An index of 0 counts as no index and leaves the window's tab alone. Any other index resets
    // the window, even when this call has just hidden it.
    if (index.value_or(0) != 0) {
        view->reset(*index);
    }
}

// The limit of one applies to the flash-sale tab only: an order for 2 there is refused before
// anything is sent, while other orders go out with their number unchanged. The order names its own
// shop, but onPurchase handles only replies for the mall.
void MallController::buy(const GoodPurchase& order) {
    if (order.mallSubType == kFlashSaleTab && order.num > 1) {
        toast("热卖商品不能购买超过1个！");
        return;
    }
    send(15020, CCMD15020{order.id, order.num, order.mallType, order.mallSubType});
}

void MallController::onList(const SCMD15013& reply) {
    if (reply.a_shopSort != MallTypes::MALL) {
        return;
    }
    const int tab = reply.b_shopType;
    // This branch must stay ahead of the mallView call below: the list is requested at game start,
    // and handling it later would build the window before the player opens it.
    if (tab == MallModel::kFastBuy) {
        for (const SCMDShopListNew& entry : reply.c_shopGoods) {
            Good good{.mallType = reply.a_shopSort, .mallNodeType = tab, .id = entry.a_typeID};
            // The kind is checked first, so only stones and lucky charms reach the fast-buy list,
            // and only if their template exists.
            if (isFastBuyKind(entry.a_typeID) && describe(good, {.types = true})) {
                model().addMallGood(good, MallModel::kFastBuy);
            }
        }
        return;
    }
    const Ref<MallView>& view = mallView();
    // The window takes the raw reply, so this branch neither describes nor stores goods.
    if (tab == kFlashSaleTab) {
        view->setLowPriceData(reply);
        return;
    }
    if (tab == kFashionTab) {
        for (const SCMDShopListNew& entry : reply.c_shopGoods) {
            Good good{.mallType = reply.a_shopSort, .mallNodeType = tab, .id = entry.a_typeID};
            if (describe(good, {.types = true, .otherData = true})) {
                model().addMallGood(good, MallModel::kFashion);
            }
        }
        model().sort();
        // An empty reply leaves the window's current goods in place.
        if (!reply.c_shopGoods.empty()) {
            showFashion();
        }
        return;
    }
    // This tab feeds the clothes room, not the mall window.
    if (tab == SCMD15013::kCollectionTab) {
        ClothesRoomManage::getInstance().setClothesDecorateData(reply);
        return;
    }
    for (const SCMDShopListNew& entry : reply.c_shopGoods) {
        Good good{.mallType = reply.a_shopSort,
                  .mallNodeType = tab,
                  .id = entry.a_typeID,
                  .leftNum = entry.b_goodsLeft};
        // The result is not tested, so a good without a template is still listed, with just its
        // id, tab and stock.
        describe(good, {.otherData = true});
        model().addMallGood(good, tab);
    }
    model().sort();
    view->setGoods(model().getGoodByType(tab));
}

void MallController::onPurchase(const SCMD15020& reply) {
    if (reply.d_shopID != MallTypes::MALL) {
        return;
    }
    // Goods and money are taken in before the toast and before SHOP_BUY_END, so listeners of that
    // event find the new state already stored.
    if (reply.a_result == kBought) {
        takePurchase(reply);
        askForFlashSaleAfter(reply.b_type);
    }
    toastResult(kResults, reply.a_result);
    if (reply.a_result == kFashionPatternMissing) {
        offerFashionPatterns();
    }
    // Any result code gets here; what counts is that the reply lists goods. Only the type of the
    // first one is announced.
    if (!reply.h_goodsList.empty()) {
        dispatcher.dispatchEvent(EventName::SHOP_BUY_END, reply.h_goodsList.front().b_typeId);
    }
}

// The money fields replace the player's balances rather than being added to them. Goods and
// balances are stored before the bag and the shortcut list are told to update.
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
        // Both ends belong to the range: 28600 and 28604 are sent to the bag for use, 28605 is
        // not.
        dispatcher.dispatchEvent(EventName::BUY_PET_QUALITY_MSG, reply.c_num);
    } else if (reply.b_type >= kFirstVipCard && reply.b_type <= kLastVipCard) {
        dispatcher.dispatchEvent(EventName::PACK_CHANGE, useOfVipCard(reply));
    }
}

// A piece bought from the sale lowers its stock, which only the sale's list tells, so an open mall asks for
// it again.
void MallController::askForFlashSaleAfter(int typeId) {
    // The match goes by type alone, so buying the same type from another tab also asks for the
    // sale list again.
    const std::vector<Good> sale = model().getGoodByType(MallModel::kFlashSale);
    if (!std::ranges::any_of(sale, [typeId](const Good& good) { return good.id == typeId; })) {
        return;
    }
    if (view_ && view_->isPop()) {
        send(15013, CCMD15013{MallTypes::MALL, kFlashSaleTab});
    }
}

void MallController::onSearch(const SCMD15034& reply) {
    // Emptying the list before the result is checked keeps earlier finds from mixing with new ones
    // or outliving a failed search.
    model().resetTab(MallModel::kSearch);
    if (reply.a_result != SCMD15034::kFound) {
        // The goods listed before were not found by this search: the list empties, as when every find was a
        // flash-sale piece.
        toast("没有找到相关物品。");
        // A failed search refreshes only an open window, while a successful one makes the window
        // if needed.
        if (view_ && view_->isPop()) {
            view_->showSearchResult();
        }
        return;
    }
    for (const ShopSearchGood& hit : reply.b_goodsArray) {
        // Flash-sale finds are left out, so a search that finds nothing else shows an empty list
        // without the toast.
        if (hit.b_mallNodeType == kFlashSaleTab) {
            continue;
        }
        // The good keeps the tab it was found in, although it is stored in the search list.
        Good good{.mallType = MallTypes::MALL, .mallNodeType = hit.b_mallNodeType, .id = hit.a_id};
        describe(good, {.otherData = true});
        model().addMallGood(good, MallModel::kSearch);
    }
    model().sort();
    mallView()->showSearchResult();
}

void MallController::onPoints(const SCMD13054& reply) {
    RoleManager::getInstance().roleInfo->setJifen(reply.a_jifen);
}

// With no fashions stored, the list is requested and onList shows it when it arrives. Otherwise
// the stored pieces are filtered again for the current role without asking the server.
void MallController::refreshFashion() {
    if (model().getGoodByType(MallModel::kFashion).empty()) {
        send(15013, CCMD15013{MallTypes::MALL, kFashionTab});
    } else {
        showFashion();
    }
}

void MallController::showFashion() {
    mallView()->setGoods(filtrateCloth(model().getGoodByType(MallModel::kFashion)));
}

} // namespace korivan
