// Re-rolling fashion: a re-roll stone rolls two or three new re-roll properties for a fashion piece, which
// wait until the player keeps the old ones or takes the new. The stone is spent either way.

#include "game/items/GoodTypes.hpp"
#include "game/items/GoodsBasic.hpp"
#include "game/workshop/records.hpp"
#include "standin/Handlers.hpp"
#include "standin/features/inventory.hpp"
#include "standin/features/role.hpp"
#include "standin/features/workshop.hpp"

#include <algorithm>
#include <map>

namespace korivan::standin {
namespace {

// Rolls replacement properties for a fashion item and holds them aside until the player decides.
// reroll() checks the item, the stone and the money, charges for them and stores the result in the
// role's Rerolls state under the item's id, leaving the item itself untouched. keep() later finds
// that entry, writes it into the item or drops it, and removes it either way. A review request
// passes the same item checks but only reports the cost and what is waiting.
enum RerollCode {
    kFailed,
    kRolled,
    kNoItem,
    kNotOwn,
    kBadPlace,
    kNotFashion,
    kTooLittleCopper,
    kReviewed,
    kTooLittleGold,
    kWrongMaterial,
    kWrongStone
};

constexpr int kBasicStone = 21800;
constexpr int kGoldenStone = 21801;
constexpr int kStoneSubtype = 18;
constexpr int kReview = 1;
constexpr int kFashions[] = {24, 26, 27};
/// The properties that a roll draws from, and the highest value of each.
constexpr std::pair<int, int> kRollable[] = {{1, 40},  {2, 40}, {3, 40},  {4, 40}, {5, 300},
                                             {6, 200}, {9, 30}, {10, 30}, {21, 5}, {22, 5}};

struct Rerolls {
    explicit Rerolls(Role& /*role*/) {}
    /// The properties that wait for the player's choice, by item id.
    std::map<int, std::vector<SCMDProperLite>> waiting;
};

// Counts only the properties that came from re-rolling; the piece's other properties do not matter
// for which stone it needs.
int rerollsOf(const ItemStack& piece) {
    return static_cast<int>(std::ranges::count_if(piece.properties, [](const SCMDPropety& property) {
        return property.a_propType == PropertyKind::kReroll;
    }));
}

int costOf(int stoneType) {
    return stoneType == kBasicStone ? 1500 : 3000;
}

// A piece that already has three re-roll properties needs the golden stone; any other may also use
// the basic one. The stone is either an item the player names or, with e_isAuto set, one bought
// for gold on the spot.
void reroll(Request& request, const CCMD15130& order) {
    Role& role = request.role;
    Rerolls& rerolls = role.state<Rerolls>();
    SCMD15130 reply{.b_itemId = order.a_itemId};
    // Looks up the waiting entry at each call, so a review or a refusal still shows an earlier
    // roll that awaits its choice, and the final answer shows the new one.
    const auto answer = [&](int code) {
        reply.a_result = static_cast<Int8>(code);
        const auto found = rerolls.waiting.find(order.a_itemId);
        reply.c_isUsed = found != rerolls.waiting.end() ? 1 : 0;
        reply.g_properites = found != rerolls.waiting.end() ? found->second : std::vector<SCMDProperLite>{};
        request.reply(reply);
    };
    ItemStack* const piece = role.state<Inventory>().find(order.a_itemId);
    if (piece == nullptr) {
        answer(kNoItem);
        return;
    }
    if (ownPiece(role, piece->id) == nullptr) {
        answer(kBadPlace);
        return;
    }
    const Ref<GoodsBasic> basic = request.server.files.goods(piece->typeId);
    if (basic == nullptr || basic->type != GoodTypes::EQUIPMENT ||
        std::ranges::find(kFashions, basic->subtype) == std::end(kFashions)) {
        answer(kNotFashion);
        return;
    }
    const int count = rerollsOf(*piece);
    // A quote by the stone that the piece needs: 3000 for three properties, otherwise 1500. Once
    // the stone is known, its own cost replaces this.
    reply.d_cost = costOf(count == 3 ? kGoldenStone : kBasicStone);
    if (order.c_isReview == kReview) {
        answer(kReviewed);
        return;
    }
    ItemStack* const stone = order.b_stoneId != 0 ? role.state<Inventory>().find(order.b_stoneId) : nullptr;
    // A named stone decides the type itself; the client's d_typeId counts only when no stone is
    // named.
    const int stoneType = stone != nullptr ? stone->typeId : order.d_typeId;
    const Ref<GoodsBasic> stoneBasic = request.server.files.goods(stoneType);
    // A stone that was named but not found is refused here, rather than quietly bought for gold.
    if ((order.b_stoneId != 0 && stone == nullptr) || stoneBasic == nullptr ||
        stoneBasic->type != GoodTypes::STONE || stoneBasic->subtype != kStoneSubtype) {
        answer(kWrongMaterial);
        return;
    }
    if (stone == nullptr && order.e_isAuto == 0) {
        answer(kWrongMaterial);
        return;
    }
    if (count == 3 && stoneType == kBasicStone) {
        answer(kWrongStone);
        return;
    }
    reply.d_cost = costOf(stoneType);
    // Tested before any gold is taken, so a player short of copper does not pay for a stone first.
    // Both kinds of copper count together.
    if (role.record.z3_tong + role.record.z3a_lockCopper < reply.d_cost) {
        answer(kTooLittleCopper);
        return;
    }
    if (stone == nullptr && !spendGold(role, stoneBasic->price)) {
        answer(kTooLittleGold);
        return;
    }
    if (stone != nullptr) {
        role.state<Inventory>().lower(*stone, 1);
    }
    spendCopper(role, reply.d_cost);
    std::vector<SCMDProperLite> rolled;
    // The golden stone gives three properties, the basic one two. Each draw is independent, so the
    // same property can come up more than once.
    for (int index = 0; index < (stoneType == kGoldenStone ? 3 : 2); ++index) {
        const auto& [id, highest] = kRollable[request.server.random(0, std::ssize(kRollable) - 1)];
        rolled.push_back({.a_propId = static_cast<Int16>(id),
                          .b_propStatus = static_cast<Int16>(request.server.random(1, highest))});
    }
    // Replaces any earlier roll still waiting for this piece, which is then lost; at most one
    // choice is open per item.
    rerolls.waiting[piece->id] = rolled;
    answer(kRolled);
}

void keep(Request& request, const CCMD15131& choice) {
    Role& role = request.role;
    Rerolls& rerolls = role.state<Rerolls>();
    SCMD15131 reply{.b_itemId = choice.a_itemId};
    ItemStack* const piece = ownPiece(role, choice.a_itemId);
    const auto found = rerolls.waiting.find(choice.a_itemId);
    // Without the piece or a waiting roll nothing changes, and a_result is left as the reply
    // record starts it. A roll whose piece is not found stays waiting.
    if (piece == nullptr || found == rerolls.waiting.end()) {
        request.reply(reply);
        return;
    }
    // Type 1 takes the new properties; any other type keeps the old ones and only drops the roll.
    if (choice.b_type == 1) {
        // All old re-roll properties go before the new ones come in, so they are replaced rather
        // than added up. Properties of other kinds stay.
        std::erase_if(piece->properties, [](const SCMDPropety& property) {
            return property.a_propType == PropertyKind::kReroll;
        });
        for (const SCMDProperLite& rolled : found->second) {
            // Ids 21 and 22 are marked with value type 1: a roll of 3 on property 21 is stored as
            // value 3, type 1, while 250 on property 5 is stored with type 0.
            const bool percent = rolled.a_propId == 21 || rolled.a_propId == 22;
            piece->properties.push_back({.a_propType = PropertyKind::kReroll,
                                         .b_propID = rolled.a_propId,
                                         .c_isCheck = 1,
                                         .d_propValue = rolled.b_propStatus,
                                         .h_valueType = percent ? 1 : 0});
        }
    }
    // Must follow the loop, which still reads found->second. Erasing for both choices means that
    // one roll cannot be applied twice.
    rerolls.waiting.erase(found);
    reply.a_result = 1;
    request.reply(reply);
}

const Feature kReroll("reroll", [](Handlers& handlers) {
    handlers.on<CCMD15130>(reroll);
    handlers.on<CCMD15131>(keep);
});

} // namespace
} // namespace korivan::standin
