// The few things that the sample world sells for ingots.
#include "game/shops/records.hpp"
#include "standin/Handlers.hpp"
#include "standin/features/inventory.hpp"
#include "standin/features/role.hpp"

#include <algorithm>

namespace korivan::standin {
namespace {

struct Offer {
    int typeId;
    int ingots;
    /// The tab of the mall that lists it, if any.
    int tab = 0;
};

/// The transfer stone, the acupoint raising charm, the horn, the stone that the guide offers, the pill that
/// changes the sex, and two outfits.
constexpr Offer kOffers[] = {{28201, 3},
                             {22000, 18},
                             {28013, 5},
                             {21101, 30},
                             {28042, 300},
                             {10901, 188, SCMD15013::kCollectionTab},
                             {10902, 188, SCMD15013::kCollectionTab}};

void listOffers(Request& request, const CCMD15013& page) {
    SCMD15013 reply{.a_shopSort = page.a_shopSort, .b_shopType = page.b_shopType, .d_result = 1};
    for (const Offer& offer : kOffers) {
        if (page.a_shopSort == SCMD15020::kMall && offer.tab != 0 && page.b_shopType == offer.tab) {
            reply.c_shopGoods.push_back({.a_typeID = offer.typeId});
        }
    }
    request.reply(reply);
}

void buy(Request& request, const CCMD15020& order) {
    Role& role = request.role;
    const int count = order.b_num;
    const Offer* offer = std::ranges::find(kOffers, order.a_id, &Offer::typeId);
    const bool isBought = offer != std::end(kOffers) && count > 0 && hasRoomFor(role, order.a_id, count) &&
                          spendGold(role, count * offer->ingots) && giveItems(role, order.a_id, count);
    request.reply(SCMD15020{.a_result = isBought ? 1 : 0,
                            .b_type = order.a_id,
                            .c_num = count,
                            .d_shopID = order.c_shopID,
                            .e0_copper = role.record.z3_tong,
                            .e1_lockCopper = role.record.z3a_lockCopper,
                            .f_silver = role.record.z2_yin,
                            .g0_gold = role.record.z1_jin});
}

const Feature kShops("shops", [](Handlers& handlers) {
    handlers.on<CCMD15013>(listOffers);
    handlers.on<CCMD15020>(buy);
});

} // namespace
} // namespace korivan::standin
