// The workshop: the counters and bind states of equipment, the preview of a piece at its highest level, and
// strengthening with stones, lucky charms and protection charms by the build rules.

#include "standin/features/workshop.hpp"
#include "formats/Xml.hpp"
#include "game/items/GoodTypes.hpp"
#include "game/items/GoodsBasic.hpp"
#include "game/workshop/BuildRules.hpp"
#include "game/workshop/records.hpp"
#include "standin/Handlers.hpp"
#include "standin/features/inventory.hpp"
#include "standin/features/role.hpp"

#include <algorithm>
#include <map>

namespace korivan::standin {
namespace {

// Both the ceiling that strengthening refuses to pass and the level shown by the preview, so the
// two change together.
constexpr int kHighestLevel = 10;
/// From this level on a failure costs a level, unless a protection charm is placed.
constexpr int kFirstLosingLevel = 3;
// The goods subtype that the item named in g_luckyCharm must have; another subtype is refused as
// wrong material.
constexpr int kProtectionSubtype = 14;

// The numbers go out as a_state and follow from the order here, from kFailed as 0 and kDone as 1
// to kTooLittleGold as 11, so a name put in between shifts every code after it.
enum StrengthenCode {
    kFailed,
    kDone,
    kNoItem,
    kNotOwn,
    kBadPlace,
    kWrongMaterial,
    kNoRule,
    kTooLittleCopper,
    kAtTop,
    kRidden,
    kFlying,
    kTooLittleGold
};

// Charm type id and the points that one such charm adds to the chance out of 100. Points add up by
// count: two of 20306 give 36.
constexpr std::pair<int, int> kCharmBonuses[] = {
    {20300, 5}, {20301, 10}, {20302, 10}, {20303, 8}, {20304, 12}, {20305, 15}, {20306, 18}, {20315, 10},
};

// What a role's workshop keeps between requests. Both maps go by item id and not by type, so two
// pieces of the same type have their own failure bonus and their own waiting roll.
struct Workshop {
    explicit Workshop(Role& role) {
        rules.parse(role.server.files.xml("assets/config/buildrule.xml").children());
    }

    BuildRules rules;
    /// The failure bonus of each piece, by item id.
    std::map<int, int> failAdded;
    /// Enchant rolls that wait for the player's choice, by item id.
    std::map<int, std::vector<AttachMagicProp>> rolls;
};

// Decides which of the two stone families a piece takes. The first test relies on the numbering of
// GoodTypes, where every subtype below kBracers counts as a weapon.
bool isWeaponClass(int subtype) {
    return subtype < GoodTypes::kBracers || subtype == GoodTypes::HORSE ||
           subtype == GoodTypes::kWeaponFashion;
}

// The level is the one the piece has now, not the one it is to reach. Levels 0 to 2 take tier 0, 3
// to 5 tier 1, and 6 and up tier 2: a weapon at level 4 needs 21101, a piece of the other family
// at level 7 needs 21202.
int stoneFor(int level, int subtype) {
    const int tier = level < 3 ? 0 : (level < 6 ? 1 : 2);
    return (isWeaponClass(subtype) ? 21100 : 21200) + tier;
}

// Searches the table by the first half of each pair. A type that is not listed gives 0 and is no
// error.
int bonusOf(int typeId) {
    const auto* const found = std::ranges::find(kCharmBonuses, typeId, &std::pair<int, int>::first);
    return found == std::end(kCharmBonuses) ? 0 : found->second;
}

// Serves both the count in sendCounters and the search in appraise, so each property identified
// lowers the count by one.
bool isHidden(const SCMDPropety& property) {
    return property.a_propType == PropertyKind::kRandom && property.c_isCheck == 0;
}

void sendCounters(Request& request, const CCMD15014& query) {
    // Any place asked for other than the worn one is answered with the backpack.
    const int place = query.type == BagId::kWorn ? BagId::kWorn : BagId::kBackpack;
    SCMD15014 reply;
    for (ItemStack* stack : request.role.state<Inventory>().in(place)) {
        const Ref<GoodsBasic> basic = request.server.files.goods(stack->typeId);
        if (basic == nullptr || basic->type != GoodTypes::EQUIPMENT) {
            continue;
        }
        // Reading failAdded by index enters a 0 for a piece that has never failed, which is the
        // right bonus for it. A gem of 0 is an empty socket and is left out of the count.
        reply.a_Equip.push_back(
            {.a_id = stack->id,
             .b_holds = stack->holds,
             .c_strengthen = stack->strengthen,
             .d_failAddedProb = request.role.state<Workshop>().failAdded[stack->id],
             .e_unCheckNum = static_cast<int>(std::ranges::count_if(stack->properties, isHidden)),
             .f_embedStoneNum =
                 static_cast<int>(std::ranges::count_if(stack->gems, [](int gem) { return gem != 0; }))});
    }
    request.reply(reply);
}

// The place asked for is only echoed; the list is that of the backpack whatever it says.
void sendBindStates(Request& request, const CCMD15015& query) {
    SCMD15015 reply{.a_pos = query.a_pos};
    for (ItemStack* stack : request.role.state<Inventory>().in(BagId::kBackpack)) {
        reply.b_goodsArray.push_back({.a_id = stack->id, .b_isBind = stack->bind});
    }
    request.reply(reply);
}

void sendHighestLevel(Request& request, const CCMD15006& query) {
    // Only pieces in the backpack or worn can be previewed; for anything else the answer is an
    // empty SCMD15000.
    ItemStack* const piece = ownPiece(request.role, query.a_goodsId);
    if (piece == nullptr) {
        request.reply(SCMD15000{});
        return;
    }
    // A copy, so that raising the level for the preview leaves the player's own piece as it was.
    ItemStack best = *piece;
    best.strengthen = kHighestLevel;
    request.reply(detailOf(request.server, best));
}

/// Checks the stone and pays for it; the code of the refusal, or none.
std::optional<int> takeStone(Request& request, const CCMD15062& order, int wanted) {
    Role& role = request.role;
    // A placed stone decides alone: if it is missing or of the wrong type the order is refused,
    // even when automatic buying is on.
    if (order.b_strengthenStoneId != 0) {
        ItemStack* const stone = role.state<Inventory>().find(order.b_strengthenStoneId);
        if (stone == nullptr || stone->typeId != wanted) {
            return kWrongMaterial;
        }
        role.state<Inventory>().lower(*stone, 1);
        return std::nullopt;
    }
    // Buying needs both the flag and the right type named in the order, so gold goes only for the
    // stone that this level calls for.
    if (order.h1_isAuto == 0 || order.h0_typeId != wanted) {
        return kWrongMaterial;
    }
    const Ref<GoodsBasic> basic = request.server.files.goods(wanted);
    // The price comes from the goods data, not from the order. An unknown type stops the test
    // before spendGold is called, and is answered with the same code as a lack of gold.
    if (basic == nullptr || !spendGold(role, basic->price)) {
        return kTooLittleGold;
    }
    return std::nullopt;
}

/// The bonus of the lucky charms named, which are taken; none when one is missing.
std::optional<int> takeCharms(Role& role, const CCMD15062& order) {
    // The four charm slots of the order as item id and count; an id of 0 is an empty slot.
    const std::pair<int, int> pairs[] = {{order.c0_luckyStoneId1, order.c1_luckyStoneNum1},
                                         {order.d0_luckyStoneId2, order.d1_luckyStoneNum2},
                                         {order.e0_luckyStoneId3, order.e1_luckyStoneNum3},
                                         {order.f0_luckyStoneId4, order.f1_luckyStoneNum4}};
    Inventory& inventory = role.state<Inventory>();
    // All slots are checked before the first charm is taken, so a refusal here leaves the charms
    // untouched.
    for (const auto& [id, count] : pairs) {
        if (id != 0 && (inventory.find(id) == nullptr || inventory.find(id)->count < count)) {
            return std::nullopt;
        }
    }
    int bonus = 0;
    for (const auto& [id, count] : pairs) {
        // A slot with a count of 0 or less passes the check above, but takes nothing and adds
        // nothing.
        if (id != 0 && count > 0) {
            ItemStack* const charm = inventory.find(id);
            // The type is read before the stack is lowered, and the stack is not touched
            // afterwards. Two charms of 20304 and one of 20301 make 2 * 12 + 10 = 34.
            bonus += bonusOf(charm->typeId) * count;
            inventory.lower(*charm, count);
        }
    }
    // With all slots empty this is 0, which is a success; the caller must test whether there is a
    // value, not whether it is zero.
    return bonus;
}

/// The bag's and the worn pieces, and the mounts of the mount list, which are strengthened as they stand.
ItemStack* pieceToStrengthen(Role& role, int id) {
    if (ItemStack* const piece = ownPiece(role, id)) {
        return piece;
    }
    // ownPiece knows only the backpack and the worn pieces, so the item is looked up again and let
    // through only if it is in the stable.
    ItemStack* const mount = role.state<Inventory>().find(id);
    return mount != nullptr && mount->bag == kStable ? mount : nullptr;
}

// Refusals over the piece, its level, the rule, the copper and the protection charm all come
// before the first payment. Then stone, lucky charms, copper and protection charm are taken, and a
// single roll decides. Keep new checks of the piece above takeStone.
void strengthen(Request& request, const CCMD15062& order) {
    Role& role = request.role;
    Workshop& workshop = role.state<Workshop>();
    SCMD15062 reply{.b_id = order.a_gId};
    // Reads the money and the failure bonus at the moment it is called, so it must come after
    // whatever was spent or changed for the answer to show it.
    const auto answer = [&](int code) {
        reply.a_state = code;
        reply.d0_newMoney = role.record.z3_tong;
        reply.d1_newBindMoney = role.record.z3a_lockCopper;
        reply.e1_failAdded = workshop.failAdded[order.a_gId];
        request.reply(reply);
    };
    ItemStack* const piece = pieceToStrengthen(role, order.a_gId);
    // A missing piece gives a null basic too, so the one test below covers both an unknown item
    // and an unknown type.
    const Ref<GoodsBasic> basic = piece != nullptr ? request.server.files.goods(piece->typeId) : nullptr;
    if (basic == nullptr || basic->type != GoodTypes::EQUIPMENT) {
        answer(kNoItem);
        return;
    }
    // The mount in use is refused; the others in the stable can be strengthened.
    if (piece->id == role.record.za1_horseId) {
        answer(kRidden);
        return;
    }
    if (piece->strengthen >= kHighestLevel) {
        answer(kAtTop);
        return;
    }
    const int wanted = stoneFor(piece->strengthen, basic->subtype);
    // The rule is looked up for the level to reach, while the stone goes by the present one: a
    // piece at level 5 asks for the rule of level 6 with a tier 1 stone.
    const StrengthenRuleVO rule = workshop.rules.strengthen(piece->strengthen + 1, wanted, basic->subtype);
    // A ratio of 0 or less stands for no rule, so charms and failure bonus cannot make up for it.
    if (rule.successRatio <= 0) {
        answer(kNoRule);
        return;
    }
    // Free and locked copper count together toward the price.
    if (role.record.z3_tong + role.record.z3a_lockCopper < rule.money) {
        answer(kTooLittleCopper);
        return;
    }
    ItemStack* const protection =
        order.g_luckyCharm != 0 ? role.state<Inventory>().find(order.g_luckyCharm) : nullptr;
    // No protection charm is fine, but one that is named must exist and be of the right subtype;
    // otherwise the player would lose a level believing the piece protected.
    if (order.g_luckyCharm != 0 &&
        (protection == nullptr || request.server.files.goods(protection->typeId) == nullptr ||
         request.server.files.goods(protection->typeId)->subtype != kProtectionSubtype)) {
        answer(kWrongMaterial);
        return;
    }
    if (const std::optional<int> refused = takeStone(request, order, wanted)) {
        answer(*refused);
        return;
    }
    const std::optional<int> bonus = takeCharms(role, order);
    if (!bonus) {
        answer(kWrongMaterial);
        return;
    }
    // The copper is due whether the roll succeeds or fails.
    spendCopper(role, static_cast<int>(rule.money));
    const bool isProtected = protection != nullptr;
    // The protection charm is used up by the attempt, also when it succeeds or when the level is
    // too low to be lost.
    if (isProtected) {
        role.state<Inventory>().lower(*protection, 1);
    }
    // All three parts are points out of 100. A ratio of 40, two charms of 20303 and three earlier
    // failures give 40 + 16 + 3 = 59, so rolls from 1 to 59 succeed; from 100 points on success is
    // certain.
    const int chance = static_cast<int>(rule.successRatio) + *bonus + workshop.failAdded[piece->id];
    if (request.server.random(1, 100) <= chance) {
        ++piece->strengthen;
        // Success uses up the bonus gathered by failing, and the next level starts from 0.
        workshop.failAdded[piece->id] = 0;
        reply.c_newLevel = piece->strengthen;
        answer(kDone);
        return;
    }
    // Each failure makes the next attempt one point likelier, with or without a protection charm.
    ++workshop.failAdded[piece->id];
    // Tests the level before the loss: an unprotected piece at 3 falls to 2, and one at 2 stays
    // there.
    if (piece->strengthen >= kFirstLosingLevel && !isProtected) {
        --piece->strengthen;
    }
    reply.c_newLevel = piece->strengthen;
    answer(kFailed);
}

// Sent as a_result. The gap is part of the numbering: kNoPiece is 2, kWrongType 5, kNothingHidden
// 6 and kNoGoldToBuy 7.
enum AppraisalCode { kAppraised = 1, kNoPiece, kWrongType = 5, kNothingHidden, kNoGoldToBuy };

/// Identifies one hidden property of the piece with an identify stone, placed or bought.
void appraise(Request& request, const CCMD15068& order) {
    Role& role = request.role;
    SCMD15068 reply{.b_equipId = order.a_equipId};
    // The stones left are counted when the answer is made, so one just taken is no longer among
    // them.
    const auto answer = [&](int code) {
        reply.a_result = code;
        reply.c_leftStone = countItems(role, order.c_typeId);
        request.reply(reply);
    };
    ItemStack* const piece = ownPiece(role, order.a_equipId);
    const Ref<GoodsBasic> basic = piece != nullptr ? request.server.files.goods(piece->typeId) : nullptr;
    if (basic == nullptr) {
        answer(kNoPiece);
        return;
    }
    if (basic->type != GoodTypes::EQUIPMENT) {
        answer(kWrongType);
        return;
    }
    // Takes the first hidden property in the piece's own order. The iterator is used again at the
    // end, so nothing in between may add to or remove from the properties.
    const auto hidden = std::ranges::find_if(piece->properties, isHidden);
    if (hidden == piece->properties.end()) {
        answer(kNothingHidden);
        return;
    }
    // An id that finds nothing leaves the stone null, and the order then goes on as if none had
    // been placed, by way of buying.
    ItemStack* const stone = order.b_stoneId != 0 ? role.state<Inventory>().find(order.b_stoneId) : nullptr;
    const Ref<GoodsBasic> stoneBasic = stone != nullptr ? request.server.files.goods(stone->typeId) : nullptr;
    if (stone != nullptr) {
        if (stoneBasic == nullptr || stoneBasic->type != GoodTypes::STONE ||
            stoneBasic->subtype != GoodTypes::STONE_SUB_11) {
            answer(kWrongType);
            return;
        }
        // A bound stone binds the piece. This is read before the stone is lowered.
        if (stone->bind == BindState::kBound) {
            piece->bind = BindState::kBound;
        }
        role.state<Inventory>().lower(*stone, 1);
    } else {
        const Ref<GoodsBasic> bought = request.server.files.goods(order.c_typeId);
        if (order.d_isAuto == 0 || bought == nullptr) {
            answer(kWrongType);
            return;
        }
        if (!spendGold(role, bought->price)) {
            answer(kNoGoldToBuy);
            return;
        }
    }
    // Only the flag changes: the property and its value were on the piece already, and nothing is
    // rolled here.
    hidden->c_isCheck = 1;
    reply.d_propArr.push_back({.a_propId = hidden->b_propID, .b_propStatus = 1});
    answer(kAppraised);
}

// Sent as a_resultCode, with gaps that matter: kNoEnchantPiece is 2, and kNothingWaits follows 9
// as 10.
enum EnchantCode {
    kEnchantFailed,
    kEnchanted,
    kNoEnchantPiece,
    kWrongEnchantType = 5,
    kWrongColour = 7,
    kNoCopperToEnchant = 9,
    kNothingWaits,
    kNoGoldForStone = 12
};
// The operation that only shows the waiting roll again and costs nothing.
constexpr int kAskForTheRoll = 2;
/// The properties that an enchant may roll, as indices of the property names.
constexpr int kEnchantable[] = {1, 2, 3, 4, 5, 6, 7, 8};

// The colour is the index, with an unused 0 in front: colour 3 costs 200. Colours outside 1 to 4
// cost nothing and never reach the table.
int enchantCost(int colour) {
    constexpr int kCosts[] = {0, 50, 100, 200, 500};
    return colour >= 1 && colour <= 4 ? kCosts[colour] : 0;
}

/// Rolls the enchant properties of a piece: at most one more than its colour, the locked ones kept.
std::vector<AttachMagicProp> rollEnchant(GameServer& server, int colour,
                                         const std::vector<SCMDProperLite>& locks) {
    // The locked properties go in first and count toward the total drawn below. They carry one
    // star, whatever they had before.
    std::vector<AttachMagicProp> rolled;
    for (const SCMDProperLite& lock : locks) {
        rolled.push_back({{.a_propId = lock.a_propId, .b_propStatus = lock.b_propStatus}, 1});
    }
    // The count is a total, not a number of additions. For colour 3 it lies between 1 and 4: with
    // two locks, a count of 3 adds one property, and a count of 1 adds none but still keeps both.
    const int count = server.random(1, colour + 1);
    while (std::ssize(rolled) < count) {
        const int stars = server.random(1, 5);
        // The value grows with the stars: three stars give 12 to 24. Nothing keeps a property from
        // being drawn twice.
        rolled.push_back({{.a_propId = kEnchantable[server.random(0, std::ssize(kEnchantable) - 1)],
                           .b_propStatus = stars * server.random(4, 8)},
                          stars});
    }
    return rolled;
}

// Pays for a roll and stores it in the workshop without touching the piece's properties; they
// change only when chooseEnchant takes the roll.
void enchant(Request& request, const CCMD15133& order) {
    Role& role = request.role;
    Workshop& workshop = role.state<Workshop>();
    SCMD15133 reply{.b_equipId = order.a_equipId};
    const auto answer = [&](int code) {
        reply.a_resultCode = code;
        reply.e_copper = role.record.z3_tong;
        reply.f_lockCopper = role.record.z3a_lockCopper;
        // Every answer, refusals included, carries the roll that waits for this piece, so an
        // earlier one stays in view.
        const auto waiting = workshop.rolls.find(order.a_equipId);
        reply.c_hasUnUseProp = waiting != workshop.rolls.end() ? 1 : 0;
        if (waiting != workshop.rolls.end()) {
            reply.g_propArr = waiting->second;
        }
        request.reply(reply);
    };
    ItemStack* const piece = ownPiece(role, order.a_equipId);
    const Ref<GoodsBasic> basic = piece != nullptr ? request.server.files.goods(piece->typeId) : nullptr;
    if (basic == nullptr) {
        answer(kNoEnchantPiece);
        return;
    }
    // Answered before the checks of stone and copper, as asking for the roll spends nothing.
    if (order.c_operaType == kAskForTheRoll) {
        answer(workshop.rolls.contains(piece->id) ? kEnchanted : kNothingWaits);
        return;
    }
    if (basic->type != GoodTypes::EQUIPMENT || basic->color < 1) {
        answer(kWrongEnchantType);
        return;
    }
    ItemStack* const stone = order.b0_stoneId != 0 ? role.state<Inventory>().find(order.b0_stoneId) : nullptr;
    // Uses the placed stone's type, or else the type named for buying, so that the checks of
    // subtype and colour below hold for both ways.
    const Ref<GoodsBasic> stoneBasic =
        request.server.files.goods(stone != nullptr ? stone->typeId : order.b1_stoneTypeId);
    if (stoneBasic == nullptr || stoneBasic->subtype != GoodTypes::STONE_SUB_20 ||
        (stone == nullptr && order.b2_auto == 0)) {
        answer(kWrongEnchantType);
        return;
    }
    if (stoneBasic->color != basic->color) {
        answer(kWrongColour);
        return;
    }
    const int cost = enchantCost(basic->color);
    // Checked before the stone or the gold is taken, though the copper itself is spent later, so a
    // lack of copper costs the player nothing.
    if (role.record.z3_tong + role.record.z3a_lockCopper < cost) {
        answer(kNoCopperToEnchant);
        return;
    }
    if (stone != nullptr) {
        if (stone->bind == BindState::kBound) {
            piece->bind = BindState::kBound;
        }
        role.state<Inventory>().lower(*stone, 1);
    } else if (!spendGold(role, stoneBasic->price)) {
        answer(kNoGoldForStone);
        return;
    }
    // Comes after the gold, so that a refused purchase leaves the copper alone.
    spendCopper(role, cost);
    reply.d_cost = cost;
    // Replaces a roll that still waits for the piece; there is at most one for each.
    workshop.rolls[piece->id] = rollEnchant(request.server, basic->color, order.d_lockPropArr);
    answer(kEnchanted);
}

/// Keeps the piece's enchant properties, or takes the waiting roll in their place.
void chooseEnchant(Request& request, const CCMD15134& order) {
    Role& role = request.role;
    Workshop& workshop = role.state<Workshop>();
    ItemStack* const piece = ownPiece(role, order.a_goodsId);
    // Found by the same item id under which enchant stored it.
    const auto waiting = workshop.rolls.find(order.a_goodsId);
    if (piece == nullptr || waiting == workshop.rolls.end()) {
        request.reply(SCMD15134{.a_resultCode = piece == nullptr ? kNoEnchantPiece : kNothingWaits,
                                .b_goodsId = order.a_goodsId});
        return;
    }
    // Only 1 takes the roll; any other value keeps the old properties and drops it.
    if (order.b_operaType == 1) {
        // All the old enchant properties go, locked ones too: those live on only because
        // rollEnchant copied them into the roll.
        std::erase_if(piece->properties, [](const SCMDPropety& property) {
            return property.a_propType == PropertyKind::kEnchantment;
        });
        for (const AttachMagicProp& rolled : waiting->second) {
            piece->properties.push_back({.a_propType = PropertyKind::kEnchantment,
                                         .b_propID = rolled.a_propId,
                                         .c_isCheck = 1,
                                         .d_propValue = rolled.b_propStatus,
                                         .i_attachStarLev = rolled.c_attachLev});
        }
    }
    // The roll is gone after either choice and cannot be taken twice. This must follow the loop,
    // which reads through the same iterator.
    workshop.rolls.erase(waiting);
    request.reply(SCMD15134{.a_resultCode = kEnchanted, .b_goodsId = order.a_goodsId});
}

// Sent as a_result, again with a gap: kNoDecomposeRule is 5, kNoCopperToDecompose 6 and kNoRoom 7.
enum DecomposeCode {
    kDecomposed = 1,
    kNoDecomposePiece,
    kNoDecomposeRule = 5,
    kNoCopperToDecompose,
    kNoRoom
};
constexpr int kFirstDecomposedLevel = 20;
/// The stones of each colour, from green to purple.
constexpr int kColourStones[] = {21500, 21501, 21502, 21503};
// Given once for each purple piece, on top of the stones of its colour.
constexpr int kRedStone = 21504;
/// The lucky charm that a piece strengthened to +7 and higher gives.
constexpr int kStrengthenCharms[] = {20303, 20304, 20305, 20306};
// The level that matches the first entry of kStrengthenCharms; the two must change together.
constexpr int kFirstCharmLevel = 7;

/// What decomposing the pieces gives, and its copper; none when one of them cannot be decomposed.
std::optional<int> decomposition(Request& request, const std::vector<int>& ids,
                                 std::vector<DecomposeItem>& gives) {
    // The entries are filled in while the pieces are checked, so after a refusal the list may hold
    // part of them; the caller must not use it then.
    int cost = 0;
    for (const int id : ids) {
        ItemStack* const piece = request.role.state<Inventory>().find(id);
        // Worn pieces and mounts are refused, unlike in ownPiece, so a piece has to be taken off
        // first.
        if (piece == nullptr || piece->bag != BagId::kBackpack) {
            return std::nullopt;
        }
        const Ref<GoodsBasic> basic = request.server.files.goods(piece->typeId);
        if (basic == nullptr || basic->type != GoodTypes::EQUIPMENT || basic->level < kFirstDecomposedLevel ||
            basic->color < GoodTypes::COLOR_GREEN) {
            return std::nullopt;
        }
        // The message writes bound as 2, which decompose turns back into BindState::kBound. Only
        // the charm entry carries it on from the piece.
        const Int8 bound{piece->bind == BindState::kBound ? 2 : 0};
        // Whole tens of the level count: a piece of level 45 gives 4 stones. The colour check
        // above keeps the index from falling below 0.
        gives.push_back({.a_goodsId = kColourStones[basic->color - 1], .b_goodsNum = basic->level / 10});
        if (basic->color == GoodTypes::COLOR_PURPLE) {
            gives.push_back({.a_goodsId = kRedStone, .b_goodsNum = 1});
        }
        if (piece->strengthen >= kFirstCharmLevel) {
            // Level 7 gives 20303, 9 gives 20305 and 10 gives 20306; the cap at 10 keeps the index
            // inside the four entries.
            gives.push_back(
                {.a_goodsId = kStrengthenCharms[std::min(piece->strengthen, 10) - kFirstCharmLevel],
                 .b_goodsNum = 1,
                 .c_isBand = bound});
        }
        // A piece of level 45 adds 4500 copper.
        cost += basic->level * 100;
    }
    return cost;
}

// Preview and real order run through the same calculation, so the preview shows the very stones,
// charms and cost that the order would bring.
void decompose(Request& request, const CCMD15058& order) {
    Role& role = request.role;
    SCMD15058 reply{.b_type = order.a_type};
    std::vector<DecomposeItem> gives;
    const std::optional<int> cost = decomposition(request, order.b_items, gives);
    // Tests for a missing value and not for 0, since an empty list costs 0 and is still answered
    // as decomposed.
    if (!cost) {
        reply.a_result = order.b_items.empty() ? kDecomposed : kNoDecomposeRule;
        request.reply(reply);
        return;
    }
    reply.c_cost = *cost;
    // Nothing to decompose has nothing to succeed at.
    reply.d_success = order.b_items.empty() ? 0 : 100;
    reply.e_mtArray = gives;
    // Type 0 is the preview: it ends before copper and room are looked at, and takes nothing.
    if (order.a_type == 0) {
        reply.a_result = kDecomposed;
        request.reply(reply);
        return;
    }
    if (role.record.z3_tong + role.record.z3a_lockCopper < *cost) {
        reply.a_result = kNoCopperToDecompose;
        request.reply(reply);
        return;
    }
    // Asked before anything is taken, while the pieces still lie in the bag, so the places they
    // are about to free do not count as room.
    for (const DecomposeItem& item : gives) {
        if (!hasRoomFor(role, item.a_goodsId, item.b_goodsNum, item.c_isBand == 2 ? BindState::kBound : 0)) {
            reply.a_result = kNoRoom;
            request.reply(reply);
            return;
        }
    }
    // The pieces leave the bag before the results are given, which makes their places free for
    // these.
    for (const int id : order.b_items) {
        role.state<Inventory>().lower(*role.state<Inventory>().find(id), 1);
    }
    spendCopper(role, *cost);
    for (const DecomposeItem& item : gives) {
        giveItems(role, item.a_goodsId, item.b_goodsNum, item.c_isBand == 2 ? BindState::kBound : 0);
    }
    reply.a_result = kDecomposed;
    request.reply(reply);
}

// Ties each message type to its function; a new request of the workshop is not heard until it has
// a line here.
const Feature kWorkshop("workshop", [](Handlers& handlers) {
    handlers.on<CCMD15058>(decompose);
    handlers.on<CCMD15133>(enchant);
    handlers.on<CCMD15134>(chooseEnchant);
    handlers.on<CCMD15068>(appraise);
    handlers.on<CCMD15006>(sendHighestLevel);
    handlers.on<CCMD15014>(sendCounters);
    handlers.on<CCMD15015>(sendBindStates);
    handlers.on<CCMD15062>(strengthen);
});

} // namespace

// Shared through the header, hence outside the unnamed namespace. Gives null both for an unknown
// id and for an item kept elsewhere, such as a mount in the stable, so callers need only the one
// test.
ItemStack* ownPiece(Role& role, int id) {
    ItemStack* const stack = role.state<Inventory>().find(id);
    return stack != nullptr && (stack->bag == BagId::kBackpack || stack->bag == BagId::kWorn) ? stack
                                                                                              : nullptr;
}

} // namespace korivan::standin
