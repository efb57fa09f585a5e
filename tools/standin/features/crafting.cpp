// Material composing by the formulas of `composeFormula.xml`: the materials and copper of every compose are
// taken at once, and each compose makes its item with the formula's chance. And fragment repair: the
// dragon-scale fragment takes equipment and skill books of levels 20 to 59 and repair stones, the
// phoenix-feather fragment only spirit sources, each worth the degree that `worthOf` gives; at its full
// degree a fragment is the complete item.

#include "formats/Xml.hpp"
#include "game/items/GoodTypes.hpp"
#include "game/items/GoodsBasic.hpp"
#include "game/workshop/records.hpp"
#include "standin/AppFiles.hpp"
#include "standin/Handlers.hpp"
#include "standin/features/inventory.hpp"
#include "standin/features/role.hpp"

#include <algorithm>
#include <optional>
#include <utility>
#include <vector>

namespace korivan::standin {
namespace {

// The values go out as `a_result` of the answer, so their order is part of the protocol: a new
// code belongs at the end.
enum ComposeCode { kFailed, kComposed, kNoFormula, kTooLittleCopper, kTooFewMaterials, kBagFull };

// The top of the percentage roll; a formula whose success reaches it skips the roll altogether.
constexpr int kCertain = 100;

// Costs and amounts are for a single compose, and `success` is a percentage. Each material is a
// pair of item type and count.
struct Formula {
    int target = 0;
    int cost = 0;
    int success = 0;
    std::vector<std::pair<int, int>> materials;
};

// Takes the first formula in file order that bears the id, or nothing if none does.
std::optional<Formula> formulaOf(GameServer& server, int id) {
    const Xml root = server.files.xml("assets/config/composeFormula.xml");
    for (const Xml& formula : root.select("ca/subca/formula")) {
        if (formula.attrInt("id") != id) {
            continue;
        }
        Formula found{.target = formula.attrInt("tStoneId"),
                      .cost = formula.attrInt("cost"),
                      .success = formula.attrInt("success")};
        for (const Xml& material : formula.children("mt")) {
            found.materials.emplace_back(material.attrInt("stoneId"), material.attrInt("num"));
        }
        return found;
    }
    return std::nullopt;
}

// Everything that can refuse the order is checked before the first material leaves the bag, so a
// refused compose costs nothing.
void compose(Request& request, const CCMD15059& order) {
    Role& role = request.role;
    const auto answer = [&](int code, int made = 0, int failed = 0) {
        request.reply(SCMD15059{.a_result = static_cast<Int8>(code),
                                .b_succNum = static_cast<Int16>(made),
                                .c_failNum = static_cast<Int16>(failed)});
    };
    const std::optional<Formula> formula = formulaOf(request.server, order.a_formulaId);
    if (!formula || request.server.files.goods(formula->target) == nullptr) {
        answer(kNoFormula);
        return;
    }
    const int times = order.b_composeTimes;
    if (times <= 0) {
        answer(kTooFewMaterials);
        return;
    }
    // The whole batch must be covered: at 3 of a material for each compose, 4 composes need 12 in
    // the bag.
    for (const auto& [material, count] : formula->materials) {
        if (countItems(role, material) < count * times) {
            answer(kTooFewMaterials);
            return;
        }
    }
    // Room is asked for as if every try succeeded, and while the materials still fill their slots,
    // since the number made is known only after they are gone.
    if (!hasRoomFor(role, formula->target, times)) {
        answer(kBagFull);
        return;
    }
    // This both tests and pays, so it has to be the last check: a refusal after it would keep the
    // copper.
    if (!spendCopper(role, formula->cost * times)) {
        answer(kTooLittleCopper);
        return;
    }
    for (const auto& [material, count] : formula->materials) {
        takeItems(role, material, count * times);
    }
    int made = 0;
    // Each try rolls on its own, so a batch can end partly made. With a success of 30, a roll of
    // 30 still makes the item and 31 fails.
    for (int each = 0; each < times; ++each) {
        if (formula->success >= kCertain || request.server.random(1, kCertain) <= formula->success) {
            ++made;
        }
    }
    if (made > 0) {
        giveItems(role, formula->target, made);
    }
    // A batch in which every try failed is answered with this code too; only the two counts tell
    // the outcome.
    answer(kComposed, made, times - made);
}

// Sent as numbers, like the compose codes, so the order must hold.
enum RepairCode { kRepairFailed, kRepaired, kNoSuchItem, kNotOwn, kBadPlace, kCannotRepair, kNoCopper };

// `full` is the degree at which an item of `typeId` turns into one of `complete`.
struct Fragment {
    int typeId;
    int full;
    int complete;
};
constexpr Fragment kFragments[] = {{21600, 1000, 21601}, {21602, 300, 21603}};
constexpr int kSpiritSource = 21611;
constexpr int kSourceWorth = 100;
// Charged for each entry of the material list, however many items its stack holds.
constexpr int kRepairCopper = 50;
constexpr int kSkillBook = 40;
constexpr int kRepairSubtype = 24;

/// The degree that a material gives a fragment; none when it cannot repair it.
std::optional<int> worthOf(const GoodsBasic& basic, const ItemStack& stack, const Fragment& fragment) {
    // This fragment is settled here, so the rules below apply to the other one alone. Three spirit
    // sources give 300, its full degree.
    if (fragment.typeId == 21602) {
        return basic.goods_id == kSpiritSource ? std::optional<int>{kSourceWorth * stack.count}
                                               : std::nullopt;
    }
    const bool levelled = basic.level >= 20 && basic.level < 60;
    // Equipment that carries spirit or a gem is turned away, as are the ids 18001 to 18999. A
    // piece that passes gives its level once, with no regard to the stack's count.
    if (basic.type == GoodTypes::EQUIPMENT && levelled &&
        !(basic.goods_id > 18000 && basic.goods_id < 19000) && stack.spirit == 0 &&
        std::ranges::all_of(stack.gems, [](int gem) { return gem == 0; })) {
        return basic.level;
    }
    if (basic.type == kSkillBook && levelled) {
        return basic.level * stack.count;
    }
    // Each stone gives 100 / 10 = 10, so changing `kSourceWorth` changes these too. The id test
    // keeps a fragment from being fed with its own kind.
    if (basic.type == GoodTypes::STONE && basic.subtype == kRepairSubtype &&
        basic.goods_id != fragment.typeId) {
        return kSourceWorth / 10 * stack.count;
    }
    return std::nullopt;
}

// The degree reached so far is kept in the fragment's own `spirit`. The materials are first
// valued, then paid for, and only then used up, so one unfit material refuses the whole order with
// nothing taken.
void repair(Request& request, const CCMD15081& order) {
    Role& role = request.role;
    const auto answer = [&](int code, int progress = 0) {
        request.reply(SCMD15081{.a_result = static_cast<Int16>(code),
                                .b_repairProgress = progress,
                                .c_copper = role.record.z3_tong,
                                .d_lockcopper = role.record.z3a_lockCopper});
    };
    Inventory& inventory = role.state<Inventory>();
    ItemStack* const piece = inventory.find(order.a_yuID);
    if (piece == nullptr) {
        answer(kNoSuchItem);
        return;
    }
    // This may be the end of the table, so `fragment` must not be read before the check below has
    // passed.
    const auto* const fragment = std::ranges::find(kFragments, piece->typeId, &Fragment::typeId);
    if (piece->bag != BagId::kBackpack) {
        answer(kBadPlace);
        return;
    }
    if (fragment == std::end(kFragments) || order.b_materialArr.empty()) {
        answer(kCannotRepair);
        return;
    }
    int gained = 0;
    for (const int id : order.b_materialArr) {
        ItemStack* const material = inventory.find(id);
        if (material == nullptr) {
            answer(kNoSuchItem);
            return;
        }
        const Ref<GoodsBasic> basic = request.server.files.goods(material->typeId);
        // The piece cannot be its own material. The test of `basic` comes before `worthOf`, which
        // needs the item's data.
        const std::optional<int> worth = material->bag == BagId::kBackpack && material != piece && basic
                                             ? worthOf(*basic, *material, *fragment)
                                             : std::nullopt;
        if (!worth) {
            answer(kCannotRepair);
            return;
        }
        gained += *worth;
    }
    if (!spendCopper(role, kRepairCopper * static_cast<int>(order.b_materialArr.size()))) {
        answer(kNoCopper);
        return;
    }
    for (const int id : order.b_materialArr) {
        ItemStack* const material = inventory.find(id);
        // Binding passes from the materials to this fragment only; the other one keeps the binding
        // it had.
        if (material->bind == BindState::kBound && fragment->typeId == 21602) {
            piece->bind = BindState::kBound;
        }
        // The whole stack goes, which matches `worthOf` having counted all of it.
        inventory.lower(*material, material->count);
    }
    // What exceeds the full degree is lost: 950 and a gain of 100 make 1000.
    piece->spirit = std::min(piece->spirit + gained, fragment->full);
    // Read before the reset below, so that a completed fragment is answered with its full degree
    // and not with 0.
    const int progress = piece->spirit;
    if (progress >= fragment->full) {
        // The stack is changed in place, so the complete item keeps the fragment's slot and its
        // binding.
        piece->typeId = fragment->complete;
        piece->spirit = 0;
    }
    answer(kRepaired, progress);
}

const Feature kCrafting("crafting", [](Handlers& handlers) {
    handlers.on<CCMD15059>(compose);
    handlers.on<CCMD15081>(repair);
});

} // namespace
} // namespace korivan::standin
