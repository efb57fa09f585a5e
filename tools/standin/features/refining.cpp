// Suit refining: a piece of the 60-level demon-suppressing suit, four soul stones and four silver stones
// become the matching 70-level piece for copper. Without a protection charm the strengthen level falls by one
// to three; gems left in the piece are lost.

#include "game/items/GoodTypes.hpp"
#include "game/items/GoodsBasic.hpp"
#include "game/workshop/records.hpp"
#include "standin/Handlers.hpp"
#include "standin/features/inventory.hpp"
#include "standin/features/role.hpp"

#include <algorithm>
#include <string>

namespace korivan::standin {
namespace {

// Turns one backpack item into its higher-level counterpart at the price of materials and copper,
// or shows the result without charging. The handler first checks the piece, then answers a
// preview, then checks the materials, and takes copper only when nothing else can refuse. From
// that point it spends the materials, rewrites the same item stack in place and answers. Every way
// out sends one of the codes below.
enum RefineCode { kFailed, kRefined, kNoItem, kNotOwn, kBadPlace, kWrongType, kTooLittleCopper, kTooFew };

constexpr int kPreview = 1;
constexpr int kCopper = 1500000;
constexpr int kStonesNeeded = 4;
/// From a 60-level piece to its 70-level one.
constexpr int kRefinedOffset = 6;

// Reads the template id as two digits of career and three of piece, so 11239 is career 11, piece
// 239. Since refining adds 6, the results fall on pieces 245 to 250, outside the accepted range,
// and a refined piece cannot be refined again.
bool isRefinable(int typeId) {
    const std::string digits = std::to_string(typeId);
    if (digits.size() < 5) {
        return false;
    }
    const int career = std::stoi(digits.substr(0, 2));
    const int piece = std::stoi(digits.substr(2, 3));
    return career >= 11 && career <= 15 && piece >= 239 && piece <= 244;
}

void refine(Request& request, const CCMD15075& order) {
    Role& role = request.role;
    SCMD15075 reply{.d_operaType = order.b_operaType};
    // Reads the copper when called, not when defined, so an answer sent after spendCopper()
    // carries the new balance.
    const auto answer = [&](int code) {
        reply.a_resultCode = static_cast<Int8>(code);
        reply.b_copper = role.record.z3_tong;
        reply.c_lockCopper = role.record.z3a_lockCopper;
        request.reply(reply);
    };
    Inventory& inventory = role.state<Inventory>();
    ItemStack* const piece = inventory.find(order.a_equipId);
    if (piece == nullptr) {
        answer(kNoItem);
        return;
    }
    if (piece->bag != BagId::kBackpack) {
        answer(kBadPlace);
        return;
    }
    const Ref<GoodsBasic> refined = request.server.files.goods(piece->typeId + kRefinedOffset);
    if (!isRefinable(piece->typeId) || refined == nullptr) {
        answer(kWrongType);
        return;
    }
    if (order.b_operaType == kPreview) {
        // Works on a copy, so the preview changes nothing in the inventory. It comes before the
        // material checks and can be asked for without any stones.
        ItemStack shown = *piece;
        shown.typeId = refined->goods_id;
        shown.gems = {};
        reply.e_goodInfoArr.push_back(detailOf(*refined, shown));
        answer(kRefined);
        return;
    }
    int souls = 0;
    int silvers = 0;
    ItemStack* charm = nullptr;
    // This pass only counts and checks; nothing is spent until the whole list has passed. A single
    // entry that fits none of the three kinds refuses the order.
    for (const CCMDItem& item : order.c_meterialArr) {
        ItemStack* const stack = inventory.find(item.a_goodId);
        const Ref<GoodsBasic> basic = stack != nullptr ? request.server.files.goods(stack->typeId) : nullptr;
        if (basic == nullptr || stack->bag != BagId::kBackpack || item.b_count <= 0 ||
            item.b_count > stack->count) {
            answer(kTooFew);
            return;
        }
        if (basic->type == GoodTypes::STONE && basic->subtype == GoodTypes::STONE_SUB_22) {
            souls += item.b_count;
        } else if (basic->type == GoodTypes::STONE && basic->subtype == GoodTypes::STONE_SUB_23) {
            silvers += item.b_count;
        } else if (basic->type == GoodTypes::LUCKYCHARM && basic->subtype == GoodTypes::LUCKYCHARM_SUB_18) {
            charm = stack;
        } else {
            answer(kWrongType);
            return;
        }
    }
    if (souls < kStonesNeeded || silvers < kStonesNeeded) {
        answer(kTooFew);
        return;
    }
    // The last check, because it takes the copper when it succeeds. Put earlier, a later refusal
    // would cost the player money.
    if (!spendCopper(role, kCopper)) {
        answer(kTooLittleCopper);
        return;
    }
    bool bound = false;
    for (const CCMDItem& item : order.c_meterialArr) {
        ItemStack* const stack = inventory.find(item.a_goodId);
        // One bound material is enough to bind the result. If none is bound, the piece keeps the
        // binding it had.
        bound = bound || stack->bind == BindState::kBound;
        inventory.lower(*stack, int{item.b_count});
    }
    piece->typeId = refined->goods_id;
    piece->gems = {};
    if (bound) {
        piece->bind = BindState::kBound;
    }
    // The charm's stack was already lowered above, so only whether one was listed is asked here,
    // and the pointer is not followed.
    if (charm == nullptr) {
        // Never drops below zero: strengthening 2 with a roll of 3 ends at 0.
        piece->strengthen = std::max(0, piece->strengthen - request.server.random(1, 3));
    }
    answer(kRefined);
    // The refined piece lost its gems.
    if (countWornGems(request.role)) {
        sendRecord(request.role);
    }
}

const Feature kRefining("refining", [](Handlers& handlers) { handlers.on<CCMD15075>(refine); });

} // namespace
} // namespace korivan::standin
