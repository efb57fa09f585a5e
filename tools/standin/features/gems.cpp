// The gem window of the workshop: opening holes in equipment, composing, inlaying and removing gems, and
// purifying gold equipment to purple.

#include "game/items/GoodTypes.hpp"
#include "game/items/GoodsBasic.hpp"
#include "game/workshop/records.hpp"
#include "standin/Handlers.hpp"
#include "standin/features/inventory.hpp"
#include "standin/features/role.hpp"
#include "standin/features/workshop.hpp"

namespace korivan::standin {
namespace {

constexpr int kMostHoles = 3;
constexpr int kHoleCosts[kMostHoles] = {10000, 30000, 50000};

/// The perforate stone that a piece of this colour takes.
int perforateStoneFor(int colour) {
    switch (colour) {
    case GoodTypes::COLOR_GOLD: return 21401;
    case GoodTypes::COLOR_PURPLE: return 21402;
    default: return 21400;
    }
}

enum PerforateCode {
    kPerforateFailed,
    kPerforated,
    kNoPiece,
    kNotOwn,
    kBadPlace,
    kWrongStone,
    kFullOfHoles,
    kPoor
};

/// Opens the next hole of a piece with the perforate stone of its colour, placed or bought with gold.
void perforate(Request& request, const CCMD15063& order) {
    Role& role = request.role;
    SCMD15063 reply{.b_id = order.a_id};
    const auto answer = [&](int code) {
        reply.a_state = code;
        reply.e0_newMoney = role.record.z3_tong;
        reply.e1_lockCopper = role.record.z3a_lockCopper;
        request.reply(reply);
    };
    ItemStack* const piece = ownPiece(role, order.a_id);
    const Ref<GoodsBasic> basic = piece != nullptr ? request.server.files.goods(piece->typeId) : nullptr;
    if (basic == nullptr) {
        answer(kNoPiece);
        return;
    }
    if (basic->type != GoodTypes::EQUIPMENT) {
        answer(kWrongStone);
        return;
    }
    if (piece->holds >= kMostHoles) {
        answer(kFullOfHoles);
        return;
    }
    const int cost = kHoleCosts[piece->holds];
    if (role.record.z3_tong + role.record.z3a_lockCopper < cost) {
        answer(kPoor);
        return;
    }
    const int wanted = perforateStoneFor(basic->color);
    ItemStack* const stone =
        order.b_perforatedStoneId != 0 ? role.state<Inventory>().find(order.b_perforatedStoneId) : nullptr;
    if (stone != nullptr) {
        if (stone->typeId != wanted) {
            answer(kWrongStone);
            return;
        }
        if (stone->bind == BindState::kBound) {
            piece->bind = BindState::kBound;
        }
        role.state<Inventory>().lower(*stone, 1);
    } else {
        const Ref<GoodsBasic> bought = request.server.files.goods(order.c_stoneTypeId);
        if (order.d_isAuto == 0 || order.c_stoneTypeId != wanted || bought == nullptr) {
            answer(kWrongStone);
            return;
        }
        if (!spendGold(role, bought->price)) {
            answer(kPoor);
            return;
        }
    }
    spendCopper(role, cost);
    ++piece->holds;
    reply.c_newPerforatedCount = piece->holds;
    reply.d_perforatedNewCount = countItems(role, wanted);
    answer(kPerforated);
}

const Feature kGems("gems", [](Handlers& handlers) { handlers.on<CCMD15063>(perforate); });

} // namespace
} // namespace korivan::standin
