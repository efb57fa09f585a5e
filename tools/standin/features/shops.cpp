// The one thing that the sample world sells for ingots: transfer stones.
#include "game/shops/records.hpp"
#include "standin/Handlers.hpp"
#include "standin/features/inventory.hpp"
#include "standin/features/role.hpp"

namespace korivan::standin {
namespace {

constexpr int kTransferStone = 28201;
constexpr int kIngotsAStone = 3;

void buy(Request& request, const CCMD15020& order) {
    Role& role = request.role;
    const int count = order.b_num;
    const bool isBought = order.a_id == kTransferStone && count > 0 &&
                          hasRoomFor(role, kTransferStone, count) && spendGold(role, count * kIngotsAStone) &&
                          giveItems(role, kTransferStone, count);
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
