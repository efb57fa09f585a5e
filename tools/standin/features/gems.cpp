// The gem window of the workshop: opening holes in equipment, composing, inlaying and removing gems, and
// purifying gold equipment to purple.

#include "formats/Xml.hpp"
#include "game/items/GoodTypes.hpp"
#include "game/items/GoodsBasic.hpp"
#include "game/workshop/BuildRules.hpp"
#include "game/workshop/records.hpp"
#include "standin/Handlers.hpp"
#include "standin/features/inventory.hpp"
#include "standin/features/role.hpp"
#include "standin/features/workshop.hpp"

namespace korivan::standin {
namespace {

// Carries out the five orders of the gem window. Each handler looks up the piece or gem with its
// template, answers with a result code as soon as something does not fit, and only then takes
// materials and money and changes the piece or the bag. Composing, inlaying and removing end in a
// roll whose chance grows in quarters; opening a hole and purifying succeed once paid. Which gems
// compose and which pieces take them is read from an XML file into the role's state, while costs
// and charm ids stand in the code. A bound material passes its bind on to the result.
struct GemRules {
    // Parsing in the constructor means the rules are there before a handler's first lookup through
    // role.state<GemRules>().
    explicit GemRules(Role& role) {
        rules.parse(role.server.files.xml("assets/config/buildrule.xml").children());
    }

    BuildRules rules;
};

/// A gem of the next or the last level is ten templates away.
constexpr int kLevelStep = 10;
// In percent, against a roll from 1 to 100: four steps make success certain.
constexpr int kRateStep = 25;

// Sizes the cost tables as well. Raising it without adding entries would leave zeros at their
// ends, and those steps would cost nothing.
constexpr int kMostHoles = 3;
// Indexed by the holes a piece has already: the first costs 10000, the third 50000.
constexpr int kHoleCosts[kMostHoles] = {10000, 30000, 50000};

/// The perforate stone that a piece of this colour takes.
int perforateStoneFor(int colour) {
    switch (colour) {
    case GoodTypes::COLOR_GOLD: return 21401;
    case GoodTypes::COLOR_PURPLE: return 21402;
    default: return 21400;
    }
}

// Sent to the client as plain numbers, so a name's position is its meaning on the wire. The same
// holds for the other code lists below.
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
    // Reads the purse at the moment of answering, so a call after the payment shows what is left.
    // `reply` is captured by reference, and fields set before the call go out with it.
    const auto answer = [&](int code) {
        reply.a_state = code;
        reply.e0_newMoney = role.record.z3_tong;
        reply.e1_lockCopper = role.record.z3a_lockCopper;
        request.reply(reply);
    };
    ItemStack* const piece = ownPiece(role, order.a_id);
    // Stays null for a missing piece as well, so one test covers both an unknown item and a
    // template without data.
    const Ref<GoodsBasic> basic = piece != nullptr ? request.server.files.goods(piece->typeId) : nullptr;
    if (basic == nullptr) {
        answer(kNoPiece);
        return;
    }
    if (basic->type != GoodTypes::EQUIPMENT) {
        answer(kWrongStone);
        return;
    }
    // Has to come before the cost lookup, as three holes would index past the end of kHoleCosts.
    if (piece->holds >= kMostHoles) {
        answer(kFullOfHoles);
        return;
    }
    const int cost = kHoleCosts[piece->holds];
    // Loose and locked copper count together. The check comes before a stone or gold is taken, so
    // a player who is too poor loses neither.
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
        // A placed stone that is bound binds the piece; one bought with gold leaves the bind as it
        // is.
        if (stone->bind == BindState::kBound) {
            piece->bind = BindState::kBound;
        }
        role.state<Inventory>().lower(*stone, 1);
    } else {
        const Ref<GoodsBasic> bought = request.server.files.goods(order.c_stoneTypeId);
        // A stone can be bought only if the order allows it, names the very stone this colour
        // takes, and that template exists. A placed stone id that is not found leads here too.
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

enum ComposeCode {
    kComposeFailed,
    kComposed,
    kNoGem,
    kNotOwnGem,
    kGemMisplaced,
    kNotAGem,
    kWrongCount,
    kNoComposeRule,
    kTooPoor,
    kBagFull
};

/// The charm that composing gems of this level takes.
int composeCharmFor(int level) {
    if (level < 4) {
        return 20100;
    }
    return level <= 5 ? 20101 : 20102;
}

/// The charm that was placed or bought; false when the order names one that cannot be had.
bool takeComposeCharm(Request& request, const CCMD15064& order, int level, bool& bound) {
    Role& role = request.role;
    // A placed charm decides alone: if it does not fit, gold is not tried instead. `bound` can
    // only be raised here, so a bind already found on the gems is kept.
    if (order.a_luckycharmId != 0) {
        ItemStack* const charm = role.state<Inventory>().find(order.a_luckycharmId);
        if (charm == nullptr || charm->typeId != composeCharmFor(level)) {
            return false;
        }
        bound = bound || charm->bind == BindState::kBound;
        role.state<Inventory>().lower(*charm, 1);
        return true;
    }
    // The bought charm does not pass through the bag: its price is paid and it counts as used.
    if (order.b2_auto != 0 && order.b1_runeTypeId == composeCharmFor(level)) {
        const Ref<GoodsBasic> bought = request.server.files.goods(order.b1_runeTypeId);
        return bought != nullptr && spendGold(role, bought->price);
    }
    return false;
}

/// Two to four gems of one template become one of the next level; a failure lowers them all by a level.
void composeGems(Request& request, const CCMD15064& order) {
    Role& role = request.role;
    const auto answer = [&](int code) { request.reply(SCMD15064{.a_state = code, .b_id = 0}); };
    const Ref<GoodsBasic> basic = request.server.files.goods(order.b0_typeId);
    if (basic == nullptr) {
        answer(kNoGem);
        return;
    }
    if (basic->type != GoodTypes::STONE || basic->subtype != GoodTypes::STONE_SUB_13) {
        answer(kNotAGem);
        return;
    }
    int gems = 0;
    bool bound = false;
    // The stacks are only read in this loop. One that is missing, outside the backpack, of another
    // template or too small refuses the order, and a single bound one makes the outcome bound.
    for (const GoodNode& node : order.c_goods) {
        ItemStack* const stack = role.state<Inventory>().find(node.a_goodId);
        if (stack == nullptr) {
            answer(kNoGem);
            return;
        }
        if (stack->bag != BagId::kBackpack) {
            answer(kGemMisplaced);
            return;
        }
        if (stack->typeId != order.b0_typeId || stack->count < node.b_count) {
            answer(kWrongCount);
            return;
        }
        bound = bound || stack->bind == BindState::kBound;
        gems += node.b_count;
    }
    // One gem would have a chance of 0, and four with a charm already reach 100 percent.
    if (gems < 2 || gems > 4) {
        answer(kWrongCount);
        return;
    }
    const int next = order.b0_typeId + kLevelStep;
    const ComposeRuleVO rule = role.state<GemRules>().rules.compose(order.b0_typeId);
    // A stoneId of 0 means that there is no rule for this gem. The next template must exist too,
    // or there would be nothing to give.
    if (rule.stoneId == 0 || request.server.files.goods(next) == nullptr) {
        answer(kNoComposeRule);
        return;
    }
    if (role.record.z3_tong + role.record.z3a_lockCopper < rule.money) {
        answer(kTooPoor);
        return;
    }
    if (!hasRoomFor(role, next)) {
        answer(kBagFull);
        return;
    }
    // A charm that does not fit, or gold that does not suffice, does not stop the composing: it
    // goes on at the plain chance.
    const bool charmed = (order.a_luckycharmId != 0 || order.b2_auto != 0) &&
                         takeComposeCharm(request, order, basic->level, bound);
    spendCopper(role, static_cast<int>(rule.money));
    // Takes by template and total; the stacks named in the order served for counting and for the
    // bind.
    takeItems(role, order.b0_typeId, gems);
    // Two gems give 25 percent, three 50 and four 75. A charm adds 25, so three gems with one
    // succeed on a roll up to 75.
    const int chance = (gems - 1) * kRateStep + (charmed ? kRateStep : 0);
    if (request.server.random(1, 100) <= chance) {
        giveItems(role, next, 1, bound ? BindState::kBound : BindState::kUnbound);
        answer(kComposed);
        return;
    }
    // As many gems come back as went in, each a level lower: three of level 4 become three of
    // level 3. From the first level nothing returns.
    if (const int lower = order.b0_typeId - kLevelStep;
        basic->level > 1 && request.server.files.goods(lower)) {
        giveItems(role, lower, gems, bound ? BindState::kBound : BindState::kUnbound);
    }
    answer(kComposeFailed);
}

enum InlayCode {
    kInlayFailed,
    kInlaid,
    kNoInlayItem,
    kNotOwnInlayItem,
    kInlayMisplaced,
    kSameKindInlaid,
    kNoFreeHole,
    kNoInlayRule,
    kInlayTooPoor,
    kCannotTake
};

// Indexed by the gems already in the piece, not by the place that gets filled.
constexpr int kInlayFees[kMostHoles] = {10000, 30000, 50000};
// Three charms bring the chance to 4 * 25 = 100 percent, so more would add nothing. Removing
// shares this limit.
constexpr int kMostInlayCharms = 3;

/// The inlay charm that suits a gem of this level.
int inlayCharmFor(int level) {
    if (level < 4) {
        return 20200;
    }
    return level <= 5 ? 20201 : 20202;
}

/// Puts a gem into the first empty open hole of a piece; each fitting charm, placed or bought, adds a quarter
/// to the chance, and a failed gem comes back a level lower.
void inlayGem(Request& request, const CCMD15065& order) {
    Role& role = request.role;
    SCMD15065 reply{.b_id = order.a_id};
    const auto answer = [&](int code) {
        reply.a_state = code;
        reply.e0_newMoney = role.record.z3_tong;
        reply.e1_newLockMoney = role.record.z3a_lockCopper;
        request.reply(reply);
    };
    Inventory& inventory = role.state<Inventory>();
    ItemStack* const piece = ownPiece(role, order.a_id);
    // Here the order names a stack in the bag, while a piece keeps its gems as template ids.
    ItemStack* const gem = order.b0_stoneId != 0 ? inventory.find(order.b0_stoneId) : nullptr;
    const Ref<GoodsBasic> pieceBasic = piece != nullptr ? request.server.files.goods(piece->typeId) : nullptr;
    const Ref<GoodsBasic> gemBasic = gem != nullptr ? request.server.files.goods(gem->typeId) : nullptr;
    if (pieceBasic == nullptr || gemBasic == nullptr) {
        answer(kNoInlayItem);
        return;
    }
    if (gem->bag != BagId::kBackpack) {
        answer(kInlayMisplaced);
        return;
    }
    if (pieceBasic->type != GoodTypes::EQUIPMENT || gemBasic->subtype != GoodTypes::STONE_SUB_13) {
        answer(kCannotTake);
        return;
    }
    if (std::ranges::find(piece->gems, gem->typeId) != piece->gems.end()) {
        answer(kSameKindInlaid);
        return;
    }
    const int inlaid =
        static_cast<int>(std::ranges::count_if(piece->gems, [](int each) { return each != 0; }));
    // A 0 marks an empty place, and the first one must lie within the opened holes. With two
    // holes, gems 7, 0, 0 leave index 1 to fill, while 7, 8, 0 offer only index 2, which is not
    // open. A gap left by removeGem is filled before later places.
    const auto hole = std::ranges::find(piece->gems, 0);
    if (inlaid >= piece->holds || hole == piece->gems.end() || hole - piece->gems.begin() >= piece->holds) {
        answer(kNoFreeHole);
        return;
    }
    const MosaicRuleVO rule = role.state<GemRules>().rules.mosaic(gem->typeId);
    if (rule.stoneId == 0) {
        answer(kNoInlayRule);
        return;
    }
    // The rule lists the subtypes as text, hence the conversion of the piece's number.
    const bool takes = std::ranges::any_of(rule.equipmentType, [&](const std::string& subtype) {
        return subtype == std::to_string(pieceBasic->subtype);
    });
    if (!takes || rule.lowLevel > pieceBasic->level) {
        answer(kCannotTake);
        return;
    }
    // `inlaid` is below the number of holes here, and perforate stops at three, so the index stays
    // within the table. A third gem costs 50000.
    const int fee = kInlayFees[inlaid];
    if (role.record.z3_tong + role.record.z3a_lockCopper < fee) {
        answer(kInlayTooPoor);
        return;
    }
    int charms = 0;
    bool bound = gem->bind == BindState::kBound;
    // This loop only checks and the next one consumes, so a wrong charm ends the order before
    // another is used up.
    for (const GoodNode& node : order.c_goods) {
        ItemStack* const charm = inventory.find(node.a_goodId);
        if (charm == nullptr || charm->typeId != inlayCharmFor(gemBasic->level) ||
            charm->count < node.b_count) {
            answer(kNoInlayItem);
            return;
        }
        charms += node.b_count;
    }
    for (const GoodNode& node : order.c_goods) {
        ItemStack* const charm = inventory.find(node.a_goodId);
        bound = bound || charm->bind == BindState::kBound;
        inventory.lower(*charm, node.b_count);
    }
    // Gold supplies what is missing from three: with one charm placed, two are paid for. If the
    // gold does not suffice, the attempt goes on with those placed.
    if (order.b2_auto != 0 && charms < kMostInlayCharms &&
        order.b1_runeType == inlayCharmFor(gemBasic->level)) {
        const Ref<GoodsBasic> bought = request.server.files.goods(order.b1_runeType);
        if (bought != nullptr && spendGold(role, bought->price * (kMostInlayCharms - charms))) {
            charms = kMostInlayCharms;
        }
    }
    spendCopper(role, fee);
    // Copied before the stack is lowered, which may take its last gem.
    const int gemType = gem->typeId;
    const int gemBind = gem->bind;
    inventory.lower(*gem, 1);
    // A bound gem or charm binds the piece even if the roll below fails.
    if (bound) {
        piece->bind = BindState::kBound;
    }
    // No charm gives 25 percent, one 50, two 75 and three 100.
    if (request.server.random(1, 100) <= kRateStep * (1 + std::min(charms, kMostInlayCharms))) {
        *hole = gemType;
        answer(kInlaid);
        // A gem in a worn piece adds to the role at once.
        if (countWornGems(role)) {
            sendRecord(role);
        }
        return;
    }
    // The lower gem keeps the bind of the lost one, whatever the charms were. A gem of the first
    // level is gone.
    if (gemBasic->level > 1 && request.server.files.goods(gemType - kLevelStep) != nullptr) {
        giveItems(role, gemType - kLevelStep, 1, gemBind);
    }
    answer(kInlayFailed);
}

enum RemoveCode {
    kRemoveFailed,
    kRemoved,
    kNoRemoveItem,
    kNotOwnRemoveItem,
    kRemoveMisplaced,
    kRemoveWrongType,
    kRemoveTooPoor,
    kRemoveBagFull,
    kNoGemToRemove
};

// Indexed by the gems in the piece with the one to be removed included, hence the leading 0 for
// none: taking one of three costs 50000.
constexpr int kRemoveCosts[kMostHoles + 1] = {0, 10000, 30000, 50000};

/// The removal charm that suits a gem of this level.
int removeCharmFor(int level) {
    if (level <= 3) {
        return 20000;
    }
    return level <= 5 ? 20001 : 20002;
}

/// Takes the named gem out of a piece; each fitting charm adds a quarter to a chance that starts at a
/// quarter, and a failed gem comes back a level lower, or not at all from the first level.
void removeGem(Request& request, const CCMD15066& order) {
    Role& role = request.role;
    SCMD15066 reply{.b_id = order.a_equipId};
    const auto answer = [&](int code) {
        reply.a_state = code;
        reply.c0_newMoney = role.record.z3_tong;
        reply.c1_newLockMeney = role.record.z3a_lockCopper;
        request.reply(reply);
    };
    Inventory& inventory = role.state<Inventory>();
    ItemStack* const piece = ownPiece(role, order.a_equipId);
    // Here the order names the gem by template, not by a stack, since a gem inside a piece exists
    // only as its template id.
    const Ref<GoodsBasic> gemBasic = request.server.files.goods(order.b0_stoneId);
    if (piece == nullptr || gemBasic == nullptr) {
        answer(kNoRemoveItem);
        return;
    }
    const auto hole = std::ranges::find(piece->gems, order.b0_stoneId);
    if (hole == piece->gems.end()) {
        answer(kNoGemToRemove);
        return;
    }
    const int gems = static_cast<int>(std::ranges::count_if(piece->gems, [](int each) { return each != 0; }));
    if (role.record.z3_tong + role.record.z3a_lockCopper < kRemoveCosts[gems]) {
        answer(kRemoveTooPoor);
        return;
    }
    // Asked for before anything is paid, because the gem leaves the piece whatever the roll says
    // and needs a place to go.
    if (!hasRoomFor(role, order.b0_stoneId)) {
        answer(kRemoveBagFull);
        return;
    }
    int charms = 0;
    // Checks the listed charms before the second loop uses them, as in inlayGem.
    for (const GoodNode& node : order.c_luckycharmArray) {
        ItemStack* const charm = inventory.find(node.a_goodId);
        if (charm == nullptr || charm->typeId != removeCharmFor(gemBasic->level) ||
            charm->count < node.b_count) {
            answer(kRemoveWrongType);
            return;
        }
        charms += node.b_count;
    }
    bool bound = false;
    for (const GoodNode& node : order.c_luckycharmArray) {
        ItemStack* const charm = inventory.find(node.a_goodId);
        bound = bound || charm->bind == BindState::kBound;
        inventory.lower(*charm, node.b_count);
    }
    if (order.b2_isAuto != 0 && charms < kMostInlayCharms &&
        order.b1_RuneTypeId == removeCharmFor(gemBasic->level)) {
        const Ref<GoodsBasic> bought = request.server.files.goods(order.b1_RuneTypeId);
        if (bought != nullptr && spendGold(role, bought->price * (kMostInlayCharms - charms))) {
            charms = kMostInlayCharms;
        }
    }
    spendCopper(role, kRemoveCosts[gems]);
    *hole = 0;
    // The gem is out before the roll, which decides only what returns to the bag. The worn gems
    // are counted after that, so a worn piece loses its gain at once.
    if (countWornGems(role)) {
        sendRecord(role);
    }
    if (bound) {
        piece->bind = BindState::kBound;
    }
    // Read after a bound charm has bound the piece, so the returned gem takes over that bind too.
    const int gemBind = piece->bind;
    if (request.server.random(1, 100) <= kRateStep * (1 + std::min(charms, kMostInlayCharms))) {
        giveItems(role, order.b0_stoneId, 1, gemBind);
        reply.d_newStoneId = order.b0_stoneId;
        answer(kRemoved);
        return;
    }
    if (gemBasic->level > 1 && request.server.files.goods(order.b0_stoneId - kLevelStep) != nullptr) {
        giveItems(role, order.b0_stoneId - kLevelStep, 1, gemBind);
        // Names the template that came back; the field stays as constructed when the gem is lost.
        reply.d_newStoneId = order.b0_stoneId - kLevelStep;
    }
    answer(kRemoveFailed);
}

enum PurifyCode {
    kPurifyFailed,
    kPurified,
    kNoPurifyItem,
    kNotOwnPurifyItem,
    kPurifyMisplaced,
    kWrongStep,
    kWrongColour,
    kCultivated,
    kStrengthened,
    kPerforatedAlready,
    kPurifyTooPoor,
    kHiddenProperties,
    kPurifyWrongType,
    kPurifyWrongCount,
    kTooFewCrystals,
    kRingLevel,
    kTooFewJades,
    kEnchanted
};

/// The copper that purifying a piece of this template costs, as the client shows it.
int purifyCost(const GoodsBasic& basic) {
    constexpr int kPurpleAccessory[] = {15000, 15000, 30000, 50000, 100000, 150000, 200000, 250000};
    constexpr int kOther[] = {140000, 280000, 560000, 1120000, 2240000, 4480000, 8960000, 17920000};
    if (basic.level >= 100) {
        return 0;
    }
    // Level 30 gives 3 - 2 = 1 and level 99 gives 9 - 2 = 7, the last entry; the return above
    // keeps level 100 from running past it. Below 20 the formula would turn negative, so
    // everything under 30 shares band 0.
    const int band = basic.level < 30 ? 0 : basic.level / 10 - 2;
    const bool accessory = basic.subtype == GoodTypes::EQUIP_SUB_21;
    if (accessory && basic.color == GoodTypes::COLOR_PURPLE) {
        return kPurpleAccessory[band];
    }
    // These two subtypes pay half: a ring of level 45 is in band 2 and costs 560000 / 2 = 280000.
    return accessory || basic.subtype == GoodTypes::EQUIP_SUB_23 ? kOther[band] / 2 : kOther[band];
}

/// A gold weapon with eight crystals of its step, or a ring with four jades of its tier, becomes the purple
/// template that follows its own; a purple accessory has its hidden properties woken.
void purify(Request& request, const CCMD15057& order) {
    Role& role = request.role;
    const auto answer = [&](int code) {
        request.reply(SCMD15057{.a_resultCode = code,
                                .b_copper = role.record.z3_tong,
                                .c_lockCopper = role.record.z3a_lockCopper});
    };
    Inventory& inventory = role.state<Inventory>();
    ItemStack* const piece = ownPiece(role, order.a_equipId);
    const Ref<GoodsBasic> basic = piece != nullptr ? request.server.files.goods(piece->typeId) : nullptr;
    if (basic == nullptr) {
        answer(kNoPurifyItem);
        return;
    }
    if (basic->type != GoodTypes::EQUIPMENT) {
        answer(kPurifyWrongType);
        return;
    }
    // Holes and strengthening are both refused, so neither is carried over to the purple template.
    if (piece->holds > 0) {
        answer(kPerforatedAlready);
        return;
    }
    if (piece->strengthen > 0) {
        answer(kStrengthened);
        return;
    }
    // Relies on the order of the templates: the purple form has the id after the gold one. Both
    // colours are checked, so a neighbour of another colour is refused.
    const Ref<GoodsBasic> purple = request.server.files.goods(piece->typeId + 1);
    if (basic->color != GoodTypes::COLOR_GOLD || purple == nullptr ||
        purple->color != GoodTypes::COLOR_PURPLE) {
        answer(kWrongColour);
        return;
    }
    // Rounds the level up to tens: 40 gives 4 and 41 gives 5. A jade's level is compared with
    // this.
    const int tier = (basic->level + 9) / 10;
    int crystals = 0;
    int jades = 0;
    for (const GoodNode& node : order.b_stoneArr) {
        ItemStack* const stone = inventory.find(node.a_goodId);
        const Ref<GoodsBasic> stoneBasic =
            stone != nullptr ? request.server.files.goods(stone->typeId) : nullptr;
        if (stoneBasic == nullptr || stone->count < node.b_count) {
            answer(kPurifyWrongCount);
            return;
        }
        // One stone that is neither a crystal of the piece's step nor a jade of its tier refuses
        // the whole order.
        if (stoneBasic->subtype == GoodTypes::STONE_SUB_15 && stoneBasic->step == basic->step) {
            crystals += node.b_count;
        } else if (stoneBasic->subtype == GoodTypes::STONE_SUB_17 && stoneBasic->level == tier) {
            jades += node.b_count;
        } else {
            answer(kWrongStep);
            return;
        }
    }
    const bool ring = basic->subtype == GoodTypes::EQUIP_SUB_23;
    // Eight crystals are asked of subtypes before kBracers and four jades of rings; other pieces
    // go on with what was placed.
    if (!ring && basic->subtype < GoodTypes::kBracers && crystals < 8) {
        answer(kTooFewCrystals);
        return;
    }
    if (ring && jades < 4) {
        answer(kTooFewJades);
        return;
    }
    // Checks and takes the copper in one call, so it comes after the other refusals: past this
    // line the order goes through.
    if (!spendCopper(role, purifyCost(*basic))) {
        answer(kPurifyTooPoor);
        return;
    }
    bool bound = piece->bind == BindState::kBound;
    for (const GoodNode& node : order.b_stoneArr) {
        ItemStack* const stone = inventory.find(node.a_goodId);
        bound = bound || stone->bind == BindState::kBound;
        inventory.lower(*stone, node.b_count);
    }
    // The item stays the same one and only changes its template. Its bind changes only if the
    // piece or a stone was bound.
    piece->typeId = purple->goods_id;
    piece->bind = bound ? BindState::kBound : piece->bind;
    answer(kPurified);
}

const Feature kGems("gems", [](Handlers& handlers) {
    handlers.on<CCMD15057>(purify);
    handlers.on<CCMD15066>(removeGem);
    handlers.on<CCMD15063>(perforate);
    handlers.on<CCMD15065>(inlayGem);
    handlers.on<CCMD15064>(composeGems);
});

} // namespace
} // namespace korivan::standin
