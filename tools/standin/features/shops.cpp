// The mall, the NPC shops, the honour, fashion and mysterious shops, and the VIP's free teleports.
#include "standin/features/shops.hpp"
#include "base/text.hpp"
#include "game/items/GoodsBasic.hpp"
#include "game/shops/records.hpp"
#include "game/sync/records.hpp"
#include "standin/Handlers.hpp"
#include "standin/features/battlefield.hpp"
#include "standin/features/demonTower.hpp"
#include "standin/features/guildWar.hpp"
#include "standin/features/inventory.hpp"
#include "standin/features/role.hpp"
#include "standin/features/scene.hpp"
#include "standin/features/treasures.hpp"

#include <algorithm>
#include <map>
#include <regex>
#include <set>
#include <span>

namespace korivan::standin {
namespace {

constexpr int kMall = 1;
constexpr int kHonourShop = 10222;
constexpr int kZhuXianShop = 20912;
constexpr int kFirstMysterious = 21048;
constexpr int kLastMysterious = 21051;
constexpr int kFashionShop = 20206;
constexpr int kDesignSheet = 28404;
constexpr int kHonourCity = 300;

constexpr int kVoucherTab = 5;
constexpr int kFlashSaleTab = 6;
constexpr int kPointsTab = 7;
constexpr int kFashionTab = 9;
constexpr int kCollectionTab = SCMD15013::kCollectionTab;

namespace Result {
constexpr int kCannotCarry = 0;
constexpr int kBought = 1;
constexpr int kNoSuchGood = 2;
constexpr int kMoneyShort = 3;
constexpr int kBagFull = 4;
constexpr int kOnceADay = 5;
constexpr int kOncePerRole = 6;
constexpr int kOnlyOne = 7;
constexpr int kBattlePointsShort = 8;
constexpr int kHonourShort = 9;
constexpr int kMeritShort = 10;
constexpr int kSheetsShort = 11;
constexpr int kWrongSex = 12;
constexpr int kZhuXianHonourShort = 13;
constexpr int kOfferOver = 14;
constexpr int kLimitReached = 15;
constexpr int kShopClosed = 16;
constexpr int kWrongScene = 17;
} // namespace Result

/// What a mall tab offers. Stock and time matter for the flash sale only.
struct Offer {
    int typeId;
    int tab;
    int stock = 0;
    int seconds = 0;
};

constexpr int kHour = 3600;

constexpr Offer kMallOffers[] = {
    // The fast-buy stones and charms of the workshop.
    {21100, 0},
    {21101, 0},
    {21200, 0},
    {21201, 0},
    {20100, 0},
    {20101, 0},
    {21400, 0},
    {21401, 0},
    {21402, 0},
    {21303, 0},
    {20200, 0},
    {20201, 0},
    {20000, 0},
    {20001, 0},
    {20500, 0},
    {21000, 0},
    // The roses that the dating evaluation buys on the spot.
    {28018, 0},
    {28019, 0},
    {28020, 0},
    // The design sheets that the fashion shop's quick-buy gets on the spot.
    {kDesignSheet, 0},
    // The guild token that the guild creation dialog buys on the spot.
    {28300, 0},
    // Hot.
    {21101, 1},
    {28201, 1},
    {28013, 1},
    {22000, 1},
    {28040, 1},
    // The tokens of the trade runs.
    {28406, 1},
    {28407, 1},
    {28408, 1},
    {28409, 1},
    // The token that an escort master takes for a refresh of the cart.
    {28517, 1},
    // The festival's two wheels, its roll-call card and its change card.
    {31229, 1},
    {28750, 1},
    {28055, 1},
    {28056, 1},
    // Roses, which bring a friend closer.
    {28018, 1},
    {28019, 1},
    {28020, 1},
    // Growth.
    {21100, 2},
    {21102, 2},
    {21201, 2},
    {21202, 2},
    {20101, 2},
    {20102, 2},
    {21400, 2},
    {21800, 2},
    // The protection charm and the identify stone, which the material compose makes into better ones.
    {20500, 2},
    {21000, 2},
    {24400, 2},
    {24800, 2},
    {24000, 2},
    {24120, 2},
    {24121, 2},
    {24122, 2},
    {24123, 2},
    // What the treasure's windows buy: quality, bottleneck, wash and refining stones, and the enchanting
    // stones of its potential.
    {32021, 2},
    {32022, 2},
    {32027, 2},
    {32028, 2},
    {32016, 2},
    {32026, 2},
    {21022, 2},
    {21023, 2},
    // VIP.
    {28600, 3},
    {28601, 3},
    {28602, 3},
    {28603, 3},
    // Everyday things.
    {28201, 4},
    {28200, 4},
    {28400, 4},
    {28401, 4},
    {28042, 4},
    {23200, 4},
    {23300, 4},
    {28620, 4},
    {31021, 4},
    {31022, 4},
    {31023, 4},
    // Bound ingots.
    {28010, kVoucherTab},
    {28014, kVoucherTab},
    {28200, kVoucherTab},
    // The flash sale.
    {28018, kFlashSaleTab, 5, 2 * kHour},
    {23203, kFlashSaleTab, 0, kHour},
    {28620, kFlashSaleTab, 3, 30 * 60},
    {23303, kFlashSaleTab, 2, -1},
    // Points.
    {28045, kPointsTab},
    // Personal fashion, and the fashions of the wardrobe.
    {10901, kFashionTab},
    {10902, kFashionTab},
    {16000, kFashionTab},
    {10901, kCollectionTab},
    {10902, kCollectionTab},
};

/// Once a day, once a role, one at a time.
constexpr int kDailyGood = 28620;
constexpr int kOncePerRoleGood = 28040;
constexpr int kSingleGood = 28042;

/// The apothecaries sell the potions that the catalogue has of the shop's table of sets, each set of 20.
constexpr int kPotionsShop[] = {23000, 23001, 23003, 23004, 23005, 23100, 23101, 23103, 23104, 28400};
/// The weapons of the careers that a new role can take.
constexpr int kSmithShop[] = {17001, 17010, 17013, 11006, 13006, 14006};
/// 丁香, the grocer in the south of the city, sells the orb from which a role of level 65 makes its treasure.
constexpr int kGrocer = 20207;
constexpr int kTreasureOrb = 32000;
constexpr int kGroceries[] = {kTreasureOrb};
constexpr int kHonourGoods[] = {23001, 21102, 20102, 28401};
/// What battlefield points buy, at the catalogue's [shop,jjjf,N] prices.
constexpr int kBattlefieldGoods[] = {23005, 23001, 23004, 31301, 28200, 23000, 28045};
constexpr int kZhuXianGoods[] = {21202, 20102};
constexpr int kFashions[] = {10901, 10902, 10903, 10904, 10905, 10906,
                             10907, 10908, 10909, 10910, 10911, 10912};

/// The merchant charges the list price of each good.
constexpr int kMysteriousGoods[] = {21102, 20102, 28401, 16009, 23205, 23305, 21022, 21800, 21400, 28045};
constexpr int kMysteriousStock = 3;
/// The scenes where a mysterious merchant, held back by the client, is called out when a role arrives.
constexpr int kMerchantsScenes[] = {1006, 1012, 1018, 1024};
constexpr int kInstanceBase = 10000;

/// What a role has bought, for the limits of the mall.
struct Purchases {
    std::set<int> onceOnly;
    std::map<int, int> lastDay;
    int jifen = 120;
    int flyTimesLeft = 20;
};

/// The stock of the sale and the mysterious shop, shared by all.
struct Stock {
    std::map<int, int> flashSale;
    /// The server's second at which each offer of the sale ends; the sale starts when the server first lists
    /// it.
    std::map<int, int> flashSaleEnds;
    std::map<int, int> mysterious;
};

Stock& stockOf(GameServer& server) {
    Stock& stock = server.state<Stock>();
    if (stock.flashSale.empty()) {
        for (const Offer& offer : kMallOffers) {
            if (offer.tab == kFlashSaleTab) {
                stock.flashSale[offer.typeId] = offer.stock;
                stock.flashSaleEnds[offer.typeId] = offer.seconds < 0 ? -1 : server.seconds() + offer.seconds;
            }
        }
        for (const int good : kMysteriousGoods) {
            stock.mysterious[good] = kMysteriousStock;
        }
    }
    return stock;
}

/// The seconds that an offer of the sale has left, counted from its start; -1 once it is over.
int flashSaleSecondsLeft(GameServer& server, int typeId) {
    const Stock& stock = stockOf(server);
    const auto end = stock.flashSaleEnds.find(typeId);
    if (end == stock.flashSaleEnds.end() || end->second < 0 || end->second < server.seconds()) {
        return -1;
    }
    return end->second - server.seconds();
}

bool isMysterious(int shop) {
    return shop >= kFirstMysterious && shop <= kLastMysterious;
}

/// The first [shop,WORD,N] of a template's other data; 0 without.
int tagPrice(const GoodsBasic& basic, const std::string& word) {
    const std::regex tag("\\[shop," + word + ",(\\d+)\\]", std::regex::icase);
    std::smatch match;
    return std::regex_search(basic.other_data, match, tag) ? std::stoi(match[1].str()) : 0;
}

template <std::size_t N>
bool sells(const int (&list)[N], int id) {
    return std::ranges::find(list, id) != std::end(list);
}

/// What an NPC sells for copper; empty for one that does not. The apothecaries share one stock.
std::span<const int> copperStockOf(int npc) {
    switch (npc) {
    case 10102:
    case 20205:
    case 20117: return kPotionsShop;
    case 10103: return kSmithShop;
    case kGrocer: return kGroceries;
    default: return {};
    }
}

const Offer* findOffer(int typeId, int tab) {
    const auto* offer = std::ranges::find_if(
        kMallOffers, [&](const Offer& each) { return each.typeId == typeId && each.tab == tab; });
    return offer == std::end(kMallOffers) ? nullptr : offer;
}

void pushPoints(Role& role) {
    role.push(13054, SCMD13054{role.state<Purchases>().jifen});
}

void listGoods(Request& request, const CCMD15013& page) {
    const int shop = page.a_shopSort;
    const int list = page.b_shopType;
    SCMD15013 reply{.a_shopSort = shop, .b_shopType = list, .d_result = 1};
    const auto add = [&](int typeId, int left = 0, int seconds = 0) {
        reply.c_shopGoods.push_back({.a_typeID = typeId, .b_goodsLeft = left, .c_leftTime = seconds});
    };
    Stock& stock = stockOf(request.server);
    if (shop == kMall) {
        for (const Offer& offer : kMallOffers) {
            if (offer.tab == list) {
                if (list == kFlashSaleTab) {
                    add(offer.typeId, stock.flashSale[offer.typeId],
                        flashSaleSecondsLeft(request.server, offer.typeId));
                } else {
                    add(offer.typeId, offer.stock, offer.seconds);
                }
            }
        }
    } else if (const std::span<const int> wares = copperStockOf(shop); !wares.empty()) {
        for (const int id : wares) {
            add(id);
        }
    } else if (shop == kHonourShop || shop == kZhuXianShop) {
        for (const int id :
             shop == kHonourShop ? std::span<const int>(kHonourGoods) : std::span<const int>(kZhuXianGoods)) {
            add(id);
        }
    } else if (shop == kBattlefieldShop) {
        for (const int id : kBattlefieldGoods) {
            add(id);
        }
    } else if (isGuildWarShop(shop)) {
        for (const int id : kGuildWarGoods) {
            add(id);
        }
    } else if (shop == kDemonTowerEnvoy) {
        for (const int id : kDemonTowerGoods) {
            add(id);
        }
    } else if (shop == kFashionShop) {
        for (const int id : kFashions) {
            add(id);
        }
    } else if (isMysterious(shop)) {
        // Only the first merchant has opened his stall.
        if (shop != kFirstMysterious) {
            reply.d_result = 2;
        } else {
            for (const int good : kMysteriousGoods) {
                add(good, stock.mysterious[good]);
            }
        }
    }
    request.reply(reply);
}

/// The price of one piece, and whether the role can pay for `count` of them; sets `result` when not.
struct Bill {
    int gold = 0;
    int silver = 0;
    int points = 0;
    int sheets = 0;
    int honour = 0;
    int battlePoints = 0;
    int merit = 0;
    int towerMerit = 0;
};

int refusalOf(Role& role, const CCMD15020& order, const GoodsBasic& basic, Bill& bill) {
    const int count = order.b_num;
    const int shop = order.c_shopID;
    const int tab = order.d_shopTypeID;
    Purchases& bought = role.state<Purchases>();
    if (shop == kMall) {
        // Features that buy on the spot name no tab, or another than the one that lists the good.
        const Offer* offer = findOffer(order.a_id, tab);
        if (offer == nullptr && tab != kFlashSaleTab) {
            offer = std::ranges::find(kMallOffers, order.a_id, &Offer::typeId);
            offer = offer == std::end(kMallOffers) ? nullptr : offer;
        }
        if (offer == nullptr) {
            return Result::kNoSuchGood;
        }
        if (order.a_id == kSingleGood && count > 1) {
            return Result::kOnlyOne;
        }
        if (order.a_id == kOncePerRoleGood && bought.onceOnly.contains(order.a_id)) {
            return Result::kOncePerRole;
        }
        const int today = role.server.seconds() / 86400;
        if (order.a_id == kDailyGood && tab != kFlashSaleTab && bought.lastDay.contains(order.a_id) &&
            bought.lastDay[order.a_id] == today) {
            return Result::kOnceADay;
        }
        switch (tab) {
        case kVoucherTab: bill.silver = tagPrice(basic, "lq") * count; break;
        case kFlashSaleTab:
            if (flashSaleSecondsLeft(role.server, order.a_id) < 0) {
                return Result::kOfferOver;
            }
            if (stockOf(role.server).flashSale[order.a_id] < count) {
                return Result::kCannotCarry;
            }
            bill.gold = tagPrice(basic, "th") * count;
            break;
        case kPointsTab: bill.points = tagPrice(basic, "jf") * count; break;
        case kFashionTab:
            if (tagPrice(basic, "tcs") > 0) {
                bill.sheets = tagPrice(basic, "tcs") * count;
            } else {
                bill.gold = basic.price * count;
            }
            break;
        default: bill.gold = basic.price * count; break;
        }
    } else if (shop == kHonourShop || shop == kZhuXianShop) {
        const bool listed =
            shop == kHonourShop ? sells(kHonourGoods, order.a_id) : sells(kZhuXianGoods, order.a_id);
        if (!listed) {
            return Result::kNoSuchGood;
        }
        if (shop == kZhuXianShop && role.sceneId() != kHonourCity) {
            return Result::kWrongScene;
        }
        bill.honour = tagPrice(basic, "ry") * count;
        if (role.record.zg_rongyu < bill.honour) {
            return shop == kHonourShop ? Result::kHonourShort : Result::kZhuXianHonourShort;
        }
    } else if (shop == kBattlefieldShop) {
        if (!sells(kBattlefieldGoods, order.a_id)) {
            return Result::kNoSuchGood;
        }
        bill.battlePoints = tagPrice(basic, kBattlefieldPriceTag) * count;
        if (role.record.zo2_jingjiScore < bill.battlePoints) {
            return Result::kBattlePointsShort;
        }
    } else if (isGuildWarShop(shop)) {
        if (!sells(kGuildWarGoods, order.a_id)) {
            return Result::kNoSuchGood;
        }
        bill.merit = tagPrice(basic, kGuildWarPriceTag) * count;
        if (guildWarMerit(role) < bill.merit) {
            return Result::kCannotCarry;
        }
    } else if (shop == kDemonTowerEnvoy) {
        if (!sells(kDemonTowerGoods, order.a_id)) {
            return Result::kNoSuchGood;
        }
        bill.towerMerit = tagPrice(basic, kDemonTowerPriceTag) * count;
        if (demonTowerMerit(role) < bill.towerMerit) {
            return Result::kMeritShort;
        }
    } else if (shop == kFashionShop) {
        if (!sells(kFashions, order.a_id)) {
            return Result::kNoSuchGood;
        }
        if (basic.sex != 0 && basic.sex != role.record.i_sex) {
            return Result::kWrongSex;
        }
        bill.sheets = tagPrice(basic, "tcs") * count;
    } else if (isMysterious(shop)) {
        if (shop != kFirstMysterious) {
            return Result::kShopClosed;
        }
        if (!sells(kMysteriousGoods, order.a_id)) {
            return Result::kNoSuchGood;
        }
        if (stockOf(role.server).mysterious[order.a_id] < count) {
            return Result::kLimitReached;
        }
        bill.gold = basic.price * count;
    } else {
        return Result::kNoSuchGood;
    }
    if (bill.sheets > 0 && countItems(role, kDesignSheet) < bill.sheets) {
        return Result::kSheetsShort;
    }
    // The mall has no text of its own for too few points.
    if (bought.jifen < bill.points) {
        return Result::kCannotCarry;
    }
    if (role.record.z1_jin < bill.gold || role.record.z2_yin < bill.silver) {
        return Result::kMoneyShort;
    }
    if (!hasRoomFor(role, order.a_id, count)) {
        return Result::kBagFull;
    }
    return Result::kBought;
}

/// Gives the goods and takes the price; the new bag entries go back with the reply.
std::vector<SCMDGoodsListLite> settle(Role& role, const CCMD15020& order, const Bill& bill) {
    Inventory& inventory = role.state<Inventory>();
    std::map<int, int> before;
    for (ItemStack* stack : inventory.in(BagId::kBackpack)) {
        before[stack->id] = stack->count;
    }
    role.record.z1_jin -= bill.gold;
    role.record.z2_yin -= bill.silver;
    role.record.zg_rongyu -= bill.honour;
    role.record.zo2_jingjiScore -= bill.battlePoints;
    guildWarMerit(role) -= bill.merit;
    demonTowerMerit(role) -= bill.towerMerit;
    if (bill.sheets > 0) {
        takeItems(role, kDesignSheet, bill.sheets);
    }
    giveItems(role, order.a_id, order.b_num);
    std::vector<SCMDGoodsListLite> grown;
    for (ItemStack* stack : inventory.in(BagId::kBackpack)) {
        if (stack->typeId == order.a_id &&
            (!before.contains(stack->id) || before[stack->id] != stack->count)) {
            grown.push_back({.a_id = stack->id,
                             .b_typeId = stack->typeId,
                             .c_sitGrid = stack->cell,
                             .d_number = stack->count,
                             .e_bindable = stack->bind});
        }
    }
    return grown;
}

void buy(Request& request, const CCMD15020& order) {
    Role& role = request.role;
    const Ref<GoodsBasic> basic = request.server.files.goods(order.a_id);
    Bill bill;
    int result = Result::kNoSuchGood;
    if (basic && order.b_num > 0) {
        result = refusalOf(role, order, *basic, bill);
    }
    SCMD15020 reply{
        .a_result = result, .b_type = order.a_id, .c_num = order.b_num, .d_shopID = order.c_shopID};
    if (result == Result::kBought) {
        reply.h_goodsList = settle(role, order, bill);
        Purchases& bought = role.state<Purchases>();
        bought.onceOnly.insert(order.a_id);
        bought.lastDay[order.a_id] = request.server.seconds() / 86400;
        Stock& stock = stockOf(request.server);
        if (order.c_shopID == kMall && order.d_shopTypeID == kFlashSaleTab) {
            stock.flashSale[order.a_id] -= order.b_num;
        }
        if (order.c_shopID == kMall && bill.gold > 0) {
            request.server.announce(MallSpending{role, bill.gold});
        }
        if (bill.points > 0) {
            bought.jifen -= bill.points;
            pushPoints(role);
        }
        if (isMysterious(order.c_shopID)) {
            int& left = stock.mysterious[order.a_id];
            left -= order.b_num;
            for (Role* each : request.server.onlineRoles()) {
                each->push(15141, SCMD15141{order.a_id, left});
            }
        }
    }
    reply.e0_copper = role.record.z3_tong;
    reply.e1_lockCopper = role.record.z3a_lockCopper;
    reply.f_silver = role.record.z2_yin;
    reply.g0_gold = role.record.z1_jin;
    // The battlefield's shop tells the battlefield points that are left.
    reply.g1_jifen =
        order.c_shopID == kBattlefieldShop ? role.record.zo2_jingjiScore : role.state<Purchases>().jifen;
    request.reply(reply);
}

void search(Request& request, const CCMD15034& query) {
    SCMD15034 reply;
    std::set<std::pair<int, int>> seen;
    for (const Offer& offer : kMallOffers) {
        const Ref<GoodsBasic> basic = request.server.files.goods(offer.typeId);
        if (offer.tab == 0 || offer.tab >= kFashionTab || !basic ||
            !text::contains(basic->goods_name, query.a_searchTxt) ||
            !seen.insert({offer.typeId, offer.tab}).second) {
            continue;
        }
        reply.b_goodsArray.push_back({.a_id = offer.typeId, .b_mallNodeType = offer.tab});
    }
    reply.a_result = reply.b_goodsArray.empty() ? 0 : SCMD15034::kFound;
    request.reply(reply);
}

void buyFromNpc(Request& request, const CCMD15071& order) {
    constexpr int kFailed = 0;
    constexpr int kNotFound = 2;
    Role& role = request.role;
    const bool bound = order.b_npcSubtype != 1;
    const std::span<const int> wares = copperStockOf(order.a_npcType);
    int total = 0;
    int result = Result::kBought;
    for (const CCMDItem& line : order.c_records) {
        const Ref<GoodsBasic> basic = request.server.files.goods(line.a_goodId);
        const bool listed = std::ranges::find(wares, int{line.a_goodId}) != wares.end();
        if (!basic || !listed) {
            result = kNotFound;
            break;
        }
        // A role holds one treasure, and the orb makes only the first: one who has it is not sold another,
        // which it could neither use nor sell back.
        if (line.b_count < 1 || (line.a_goodId == kTreasureOrb && treasureOf(role))) {
            result = kFailed;
            break;
        }
        total += basic->price * line.b_count;
    }
    int& purse = bound ? role.record.z3a_lockCopper : role.record.z3_tong;
    if (result == Result::kBought && purse < total) {
        result = Result::kMoneyShort;
    }
    if (result == Result::kBought) {
        for (const CCMDItem& line : order.c_records) {
            if (!hasRoomFor(role, line.a_goodId, line.b_count,
                            bound ? BindState::kBound : BindState::kUnbound)) {
                result = Result::kBagFull;
                break;
            }
        }
    }
    if (result == Result::kBought) {
        purse -= total;
        for (const CCMDItem& line : order.c_records) {
            giveItems(role, line.a_goodId, line.b_count, bound ? BindState::kBound : BindState::kUnbound);
        }
    }
    request.reply(SCMD15071{.a_result = result, .b_copperType = bound ? 2 : 1, .c_copper = purse});
}

void sellToNpc(Request& request, const CCMD15072& order) {
    Role& role = request.role;
    Inventory& inventory = role.state<Inventory>();
    int earned = 0;
    bool isSold = !order.a_records.empty();
    for (const CCMDItem& line : order.a_records) {
        ItemStack* stack = inventory.find(line.a_goodId);
        const Ref<GoodsBasic> basic = stack != nullptr ? request.server.files.goods(stack->typeId) : nullptr;
        if (stack == nullptr || !basic || basic->sell == 1 || line.b_count < 1 ||
            line.b_count > stack->count) {
            isSold = false;
            break;
        }
    }
    if (isSold) {
        for (const CCMDItem& line : order.a_records) {
            ItemStack* stack = inventory.find(line.a_goodId);
            const Ref<GoodsBasic> basic = request.server.files.goods(stack->typeId);
            earned += (stack->bind == BindState::kUnbound ? basic->sell_price : 1) * line.b_count;
            inventory.lower(*stack, line.b_count);
        }
        role.record.z3_tong += earned;
        sendBagList(role);
    }
    request.reply(SCMD15072{.a_result = isSold ? 1 : 0, .b_copperType = 1, .c_copper = role.record.z3_tong});
}

/// A VIP status that has run out ends, and the player hears of it.
void endVips(const Tick& tick) {
    if (!tick.isEvery(1000)) {
        return;
    }
    for (Role* role : tick.server.onlineRoles()) {
        SCMD13001& record = role->record;
        if (record.zp1_vipLevel > 0 && record.zp2_vipRemainTime <= tick.server.seconds()) {
            record.zp1_vipLevel = 0;
            sendRecord(*role);
            role->push(13032, SCMD13032{SCMD13032::kOver});
        }
    }
}

const Feature kShops("shops", [](Handlers& handlers) {
    handlers.on<CCMD15013>(listGoods);
    handlers.on<CCMD15020>(buy);
    handlers.on<CCMD15034>(search);
    handlers.on<CCMD15071>(buyFromNpc);
    handlers.on<CCMD15072>(sellToNpc);
    handlers.on(13031, [](Request& request) {
        request.reply(SCMD13031{request.role.state<Purchases>().flyTimesLeft});
    });
    handlers.hear<RoleEntered>([](const RoleEntered& news) { pushPoints(news.role); });
    handlers.hear<Tick>(endVips);
    handlers.hear<RoleArrived>([](const RoleArrived& news) {
        if (std::ranges::find(kMerchantsScenes, news.role.sceneId() % kInstanceBase) !=
            std::end(kMerchantsScenes)) {
            news.role.push(32002, SCMD32002{});
        }
    });
});

} // namespace
} // namespace korivan::standin
