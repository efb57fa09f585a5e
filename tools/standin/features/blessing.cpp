// Ring blessing: a purple ring in the backpack rises one bless level at a time, up to the cap of its template
// level, for bless crystals and copper; the first bless gives it one of five skills. A removal charm clears
// the bless so that the ring can be blessed afresh.

#include "game/items/GoodTypes.hpp"
#include "game/items/GoodsBasic.hpp"
#include "game/workshop/records.hpp"
#include "standin/Handlers.hpp"
#include "standin/features/inventory.hpp"
#include "standin/features/role.hpp"

#include <algorithm>
#include <map>
#include <optional>

namespace korivan::standin {
namespace {

// The enumerators count from 0 to 11, and `bless` sends them to the client as numbers in
// `a_result`, so inserting or reordering one changes the meaning of each code after it.
enum BlessCode {
    kFailed,
    kDone,
    kNoItem,
    kNotOwn,
    kBadPlace,
    kWrongType,
    kWrongColour,
    kAtCap,
    kTooLittleCopper,
    kTooFewCrystals,
    kNoRemovalCharm,
    kWrongCount
};

constexpr int kBless = 1;
constexpr int kRemove = 2;
constexpr int kCrystalSubtype = 16;
constexpr int kRemovalSubtype = 17;
constexpr int kFirstSkill = 25601;
constexpr int kSkills = 5;
// Both tables are indexed by the ring's level before the bless: entry 0 pays for level 0 to 1,
// entry 4 for level 4 to 5. Raising the highest cap above 5 needs longer tables.
constexpr int kBlessCrystals[] = {2, 5, 11, 15, 22};
constexpr int kBlessCopper[] = {10000, 15000, 20000, 25000, 30000};

/// The bless cap of a purple ring by its template level; none above 76.
int blessCap(int level) {
    // Integer division makes steps of ten levels: 46 gives 19 / 10 + 1 = 2, and 76 gives 5. The
    // clamp lifts low levels to 1, such as 10, which would otherwise give 0.
    return level > 76 ? 0 : std::clamp((level - 27) / 10 + 1, 1, 5);
}

int removalCopper(int level) {
    // The price stops rising at bless level 4: level 1 costs 15000, levels 4 and 5 both 30000.
    return 10000 + 5000 * std::min(level, 4);
}

/// Checks the materials of an order: each a stack of the role's of the subtype; their total by id.
std::optional<std::map<int, int>> materials(Request& request, const CCMD15132& order, int subtype,
                                            int& code) {
    // Nodes that name the same stack are summed, so two nodes of 3 against a stack of 5 fail at
    // the second with 6. An empty order yields an empty map rather than a refusal, which leaves
    // the total for the caller to check.
    std::map<int, int> counts;
    for (const BlessRingNode& node : order.c_luckycharmArr) {
        ItemStack* const stack = request.role.state<Inventory>().find(node.a_goodId);
        const Ref<GoodsBasic> basic = stack != nullptr ? request.server.files.goods(stack->typeId) : nullptr;
        // An unknown id leaves `basic` null, so this first test also keeps `stack` from being
        // dereferenced when null.
        if (basic == nullptr || stack->bag != BagId::kBackpack || basic->type != GoodTypes::LUCKYCHARM ||
            basic->subtype != subtype) {
            code = subtype == kCrystalSubtype ? kTooFewCrystals : kNoRemovalCharm;
            return std::nullopt;
        }
        counts[node.a_goodId] += node.b_count;
        if (node.b_count <= 0 || counts[node.a_goodId] > stack->count) {
            code = kWrongCount;
            return std::nullopt;
        }
    }
    return counts;
}

// Each refusal returns before anything is taken; materials, copper and ring change only after the
// last check.
void bless(Request& request, const CCMD15132& order) {
    Role& role = request.role;
    SCMD15132 reply{.b_ringId = order.a_ringId, .e_type = order.b_blessType};
    // The purses are read when the answer is sent, so a success reports them as they stand after
    // the spending.
    const auto answer = [&](int code) {
        reply.a_result = static_cast<Int8>(code);
        reply.c_newCopper = role.record.z3_tong;
        reply.d_newBindCopper = role.record.z3a_lockCopper;
        request.reply(reply);
    };
    ItemStack* const ring = role.state<Inventory>().find(order.a_ringId);
    if (ring == nullptr) {
        answer(kNoItem);
        return;
    }
    if (ring->bag != BagId::kBackpack) {
        answer(kBadPlace);
        return;
    }
    const Ref<GoodsBasic> basic = request.server.files.goods(ring->typeId);
    if (basic == nullptr || basic->type != GoodTypes::EQUIPMENT ||
        basic->subtype != GoodTypes::EQUIP_SUB_23) {
        answer(kWrongType);
        return;
    }
    if (basic->color != GoodTypes::COLOR_PURPLE) {
        answer(kWrongColour);
        return;
    }
    const bool blessing = order.b_blessType == kBless;
    if (!blessing && order.b_blessType != kRemove) {
        answer(kWrongType);
        return;
    }
    // This check also keeps the level within the cost tables indexed below. Removal skips it.
    if (blessing && ring->blessLevel >= blessCap(basic->level)) {
        answer(kAtCap);
        return;
    }
    if (!blessing && ring->blessLevel == 0) {
        answer(kFailed);
        return;
    }
    const int copper = blessing ? kBlessCopper[ring->blessLevel] : removalCopper(ring->blessLevel);
    if (role.record.z3_tong + role.record.z3a_lockCopper < copper) {
        answer(kTooLittleCopper);
        return;
    }
    int refused = kFailed;
    const std::optional<std::map<int, int>> placed =
        materials(request, order, blessing ? kCrystalSubtype : kRemovalSubtype, refused);
    if (!placed) {
        answer(refused);
        return;
    }
    int total = 0;
    for (const auto& [id, count] : *placed) {
        total += count;
    }
    if (blessing && total < kBlessCrystals[ring->blessLevel]) {
        answer(kTooFewCrystals);
        return;
    }
    // Counts are positive, so a total of 0 means that the order listed no charm.
    if (!blessing && total != 1) {
        answer(total == 0 ? kNoRemovalCharm : kWrongCount);
        return;
    }
    bool bound = false;
    for (const auto& [id, count] : *placed) {
        ItemStack* const stack = role.state<Inventory>().find(id);
        // One bound material is enough to bind the ring; unbound ones never unbind it.
        bound = bound || stack->bind == BindState::kBound;
        role.state<Inventory>().lower(*stack, count);
    }
    spendCopper(role, copper);
    if (bound) {
        ring->bind = BindState::kBound;
    }
    if (blessing) {
        // The skill is drawn only on the step from level 0, so this test must precede the
        // increment. Later blesses keep the skill, and removal resets both fields so that the next
        // bless draws again.
        if (ring->blessLevel == 0) {
            ring->blessSkill = kFirstSkill + request.server.random(0, kSkills - 1);
        }
        ++ring->blessLevel;
    } else {
        ring->blessLevel = 0;
        ring->blessSkill = 0;
    }
    answer(kDone);
}

const Feature kBlessing("blessing", [](Handlers& handlers) { handlers.on<CCMD15132>(bless); });

} // namespace
} // namespace korivan::standin
