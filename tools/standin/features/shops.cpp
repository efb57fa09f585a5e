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
};

/// The transfer stone, the acupoint raising charm, the horn and the stone that the guide offers.
constexpr Offer kOffers[] = {{28201, 3}, {22000, 18}, {28013, 5}, {21101, 30}};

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

const Feature kShops("shops", [](Handlers& handlers) { handlers.on<CCMD15020>(buy); });

} // namespace
} // namespace korivan::standin
