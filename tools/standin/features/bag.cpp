// The backpack and the worn equipment: lists, details and the everyday operations.
#include "game/items/GoodsBasic.hpp"
#include "game/role/EquipmentVo.hpp"
#include "game/role/FightValueModel.hpp"
#include "game/sync/records.hpp"
#include "standin/GameServer.hpp"
#include "standin/Handlers.hpp"
#include "standin/features/inventory.hpp"
#include "standin/features/role.hpp"
#include "standin/world/World.hpp"

#include <algorithm>
#include <iterator>
#include <map>
#include <optional>
#include <tuple>

namespace korivan::standin {
namespace {

// The result codes that the operations share.
constexpr int kFailed = 0;
constexpr int kDone = 1;
constexpr int kNoSuchItem = 2;
constexpr int kElsewhere = 4;
constexpr int kNotAllowed = 5;
constexpr int kWrongCount = 6;

// Taken by rateItem for each rating of a piece of equipment, in copper through spendCopper.
constexpr int kRatingFee = 1000;

/// A career's first weapon, the better one that waits in the backpack, and the first of its suit.
struct CareerGear {
    // The weapon is worn from the start, while the other two go into the backpack through
    // giveItems.
    int weapon;
    int nextWeapon;
    int robe;
};
// Rows are indexed by career less one, so career 3 takes the third row. giveFirstItems clamps the
// index, so career 0 gets the first row and a career past the end gets the last.
constexpr CareerGear kCareerGear[] = {{17001, 11006, 11141},
                                      {17004, 12006, 12141},
                                      {17010, 13006, 13141},
                                      {17013, 14006, 14141},
                                      {17016, 15006, 15141}};

struct Supply {
    int typeId;
    int count;
};
constexpr Supply kSupplies[] = {{23000, 20}, {23100, 20}, {23003, 10}, {10106, 1}, {10104, 1},
                                {10201, 1},  {31043, 2},  {28201, 10}, {28400, 3}, {21300, 5},
                                {21303, 2},  {28013, 3},  {28014, 2},  {28605, 1}, {28200, 1}};

// The four combat values count tenfold and hp once: attack 20, def 5, hit 3, crit 2 and hp 50 give
// 10 * 30 + 50 = 350. The same figure feeds the fight value, the rating and the last tie-break of
// rankOf, so a new weight shifts all three.
int scoreOf(const GoodsBasic& basic) {
    constexpr int kAttackWeight = 10;
    return kAttackWeight * (basic.max_attack + basic.def + basic.hit + basic.crit) + basic.hp;
}

void giveFirstItems(Role& role) {
    const int last = static_cast<int>(std::size(kCareerGear)) - 1;
    const CareerGear& gear = kCareerGear[std::clamp(role.record.m_career - 1, 0, last)];
    // The weapon goes straight into its worn slot without putOn, so applyAttributes does not run
    // and its attributes are not added to the record a second time.
    role.state<Inventory>().stacks.push_back(
        {role.server.newId(), gear.weapon, 1, BagId::kWorn, EquipmentVo::kWeapon, BindState::kBound});
    // The fight value is the one part of the weapon that still has to be added here.
    addFightValue(role.record, FightValueModel::equipmentFightValue,
                  scoreOf(*role.server.files.goods(gear.weapon)));
    for (const Supply& supply : kSupplies) {
        giveItems(role, supply.typeId, supply.count);
    }
    giveItems(role, gear.nextWeapon);
    giveItems(role, gear.robe);
}

/// An item that a request names, and why it cannot be used if it is not where it should be.
struct NamedItem {
    // An unknown id leaves `stack` null. An item in another bag keeps its stack and its basic data
    // but carries a refusal, so callers check `refusal` before they change anything.
    NamedItem(Role& role, int id, int bag = BagId::kBackpack)
        : inventory(role.state<Inventory>()), stack(inventory.find(id)) {
        if (stack == nullptr) {
            refusal = kNoSuchItem;
            return;
        }
        basic = role.server.files.goods(stack->typeId);
        if (stack->bag != bag) {
            refusal = kElsewhere;
        }
    }

    /// Gives the first reason.
    void refuseIf(bool condition, int code) {
        // Because the first reason stays, the order of the calls decides which code the client
        // sees. The caller works out each condition even after a refusal, so conditions must hold
        // up without a stack.
        if (condition && !refusal) {
            refusal = code;
        }
    }
    void requireCount(int count) {
        // Both ends are allowed: a stack of 5 accepts 1 to 5. The null check is needed because
        // this also runs for an id that was not found.
        refuseIf(stack != nullptr && (count < 1 || count > stack->count), kWrongCount);
    }
    int result() const { return refusal.value_or(kDone); }

    Inventory& inventory;
    // Null when no stack has the id; `refusal` is set in that case.
    ItemStack* stack;
    // Starts as an empty record, so that handlers can read level, career or subtype before they
    // look at the refusal.
    Ref<GoodsBasic> basic = make<GoodsBasic>();
    std::optional<int> refusal;
};

void sendDetail(Request& request, const CCMD15000& query) {
    // The lookup goes by id alone, whichever bag holds the stack. An unknown id is answered with
    // an empty detail.
    const ItemStack* stack = request.role.state<Inventory>().find(query.a_id);
    request.reply(stack != nullptr ? detailOf(request.server, *stack) : SCMD15000{});
}

void sendTemplateDetail(Request& request, const CCMD15004& query) {
    // The detail is built from a temporary stack that has nothing but a type, so no role needs to
    // own the item. A type that the files do not know gets no reply.
    if (request.server.files.goods(query.a_typeId)) {
        request.reply(detailOf(request.server, {.typeId = query.a_typeId}));
    }
}

void sendDetails(Request& request, const CCMD15017& query) {
    SCMD15017 reply{.a_result = kDone, .b_loc = query.a_location};
    std::vector<ItemStack*> stacks = request.role.state<Inventory>().in(query.a_location);
    // Stabled mounts are kept apart from what `in` returns for the backpack, so they are appended
    // for that location only.
    if (query.a_location == BagId::kBackpack) {
        std::ranges::copy(stabledMounts(request.role), std::back_inserter(stacks));
    }
    for (const ItemStack* stack : stacks) {
        reply.c_dynamicGood.push_back(detailOf(request.server, *stack));
    }
    request.reply(reply);
}

/// A stack dropped on another of the same item and binding fills it as far as it holds, and what is left
/// stays where it was. The changes go out as 15005; the move's own answer then only has the client draw the
/// page anew.
bool mergeStacks(Request& request, ItemStack& moved, ItemStack* target) {
    // Has the same number as kNoSuchItem, but moveItem reports all its refusals as kFailed, so the
    // two cannot be confused in a 15040 reply.
    constexpr int kMerged = 2;
    // No target means an empty cell, which is a plain move. A stack dropped on its own cell must
    // be left out too, or it would be filled from itself.
    if (target == nullptr || target == &moved || target->typeId != moved.typeId ||
        target->bind != moved.bind) {
        return false;
    }
    // With a limit of 99, 20 pieces dropped on 90 find room for 9: the target ends at 99 and 11
    // stay behind.
    const int room = stackLimit(*request.server.files.goods(moved.typeId)) - target->count;
    // A full target is no merge, and moveItem then swaps the two stacks instead.
    if (room <= 0) {
        return false;
    }
    const int taken = std::min(room, moved.count);
    target->count += taken;
    // The entry is copied and its number worked out before `lower` touches the stack. A stack that
    // is used up is thus reported with number 0.
    SCMDGoodsList left = listEntryOf(moved);
    left.d_number = static_cast<Int16>(moved.count - taken);
    std::vector<SCMDGoodsList> changed{listEntryOf(*target), left};
    request.role.state<Inventory>().lower(moved, taken);
    request.role.push(15005, SCMD15005{std::move(changed)});
    request.reply(SCMD15040{.a_result = kMerged});
    return true;
}

void moveItem(Request& request, const CCMD15040& move) {
    const NamedItem item(request.role, move.a_id);
    // Cells count from 1 up to the capacity. This check also guards the dereference of
    // `item.stack` in the merge below.
    if (item.refusal || move.c_newGrid < 1 || move.c_newGrid > item.inventory.backpackCells) {
        request.reply(SCMD15040{.a_result = kFailed});
        return;
    }
    // Merging is tried before moving, since a swap of two like stacks would leave both partly
    // filled.
    if (mergeStacks(request, *item.stack, item.inventory.at(BagId::kBackpack, move.c_newGrid))) {
        return;
    }
    // The old cell is recorded here, before the swap overwrites it.
    SCMD15040 reply{.a_result = kDone,
                    .b_oldID = move.a_id,
                    .c_oldType = item.stack->typeId,
                    .d_oldSit = item.stack->cell,
                    .g_newSit = move.c_newGrid};
    // The occupant moves into the cell being vacated, and this has to happen before the moved
    // stack gets its new cell, or both would end up in the same one.
    if (ItemStack* other = item.inventory.at(BagId::kBackpack, move.c_newGrid)) {
        other->cell = item.stack->cell;
        reply.e_newID = other->id;
        reply.f_newType = other->typeId;
    }
    item.stack->cell = move.c_newGrid;
    request.reply(reply);
}

void splitStack(Request& request, const CCMD15023& split) {
    constexpr int kBackpackFull = 7;
    NamedItem item(request.role, split.a_goodsId);
    const std::vector<int> free = item.inventory.freeCells(BagId::kBackpack);
    item.refuseIf(item.basic->isEquipment(), kNotAllowed);
    // The two checks together make sure that something stays behind. From a stack of 5, splitting
    // off 5 passes the first but fails the second with 6, so 1 to 4 are allowed. The first is
    // still needed, because 0 would pass the second as 1.
    item.requireCount(split.b_goodsNum);
    item.requireCount(split.b_goodsNum + 1);
    item.refuseIf(free.empty(), kBackpackFull);
    if (!item.refusal) {
        item.stack->count -= split.b_goodsNum;
        // The new stack gets an id of its own and keeps the binding, so splitting cannot turn
        // bound items into unbound ones. `free.front()` exists, as an empty list was refused
        // above.
        item.inventory.stacks.push_back({request.server.newId(), item.stack->typeId, split.b_goodsNum,
                                         BagId::kBackpack, free.front(), item.stack->bind});
    }
    request.reply(SCMD15023{item.result()});
}

void sortBackpack(Request& request) {
    auto& inventory = request.role.state<Inventory>();
    std::vector<ItemStack*> stacks = inventory.in(BagId::kBackpack);
    // Sorting by type and then binding puts stacks that can merge next to each other, which the
    // single pass below relies on.
    std::ranges::stable_sort(stacks, {},
                             [](const ItemStack* stack) { return std::pair(stack->typeId, stack->bind); });

    // The stack placed last, which the next one may fill up. With a limit of 99, stacks of 60, 50
    // and 30 become 99 in cell 1 and 41 in cell 2: the second gives 39 and keeps 11, then the
    // third goes into it whole.
    ItemStack* open = nullptr;
    int cell = 0;
    for (ItemStack* stack : stacks) {
        if (open != nullptr && open->typeId == stack->typeId && open->bind == stack->bind) {
            const int room = stackLimit(*request.server.files.goods(stack->typeId)) - open->count;
            const int moved = std::min(room, stack->count);
            // Must be worked out before `lower`, which changes the count it compares with.
            const bool isEmptied = moved == stack->count;
            open->count += moved;
            inventory.lower(*stack, moved);
            if (isEmptied) {
                continue;
            }
        }
        // Only stacks with something left get a cell, so the cells run from 1 without gaps. When
        // the open stack is full, nothing moves and the next stack simply starts its own cell.
        stack->cell = ++cell;
        open = stack;
    }
    request.reply(SCMD15052{listOf(request.role, BagId::kBackpack)});
}

void discardItem(Request& request, const CCMD15051& discard) {
    NamedItem item(request.role, discard.a_id);
    // Zero is the value that permits the discard; any other refuses it. The `sell` field in
    // sellItem works the same way.
    item.refuseIf(item.basic->isdrop != 0, kNotAllowed);
    item.requireCount(discard.b_num);
    if (!item.refusal) {
        item.inventory.lower(*item.stack, discard.b_num);
    }
    request.reply(SCMD15051{item.result(), discard.a_id, discard.b_num});
}

void sellItem(Request& request, const CCMD15021& sale) {
    SCMD13001& record = request.role.record;
    NamedItem item(request.role, sale.a_id);
    item.refuseIf(item.basic->sell != 0, kNotAllowed);
    item.requireCount(sale.b_num);
    if (!item.refusal) {
        // The binding decides which purse is paid: bound items bring locked copper, others plain
        // copper. Three pieces at a price of 5 add 15. It is read before `lower` takes the pieces
        // away.
        const bool isBound = item.stack->bind == BindState::kBound;
        (isBound ? record.z3a_lockCopper : record.z3_tong) += item.basic->sell_price * sale.b_num;
        item.inventory.lower(*item.stack, sale.b_num);
    }
    request.reply(SCMD15021{item.result(), sale.a_id, sale.b_num, record.z3_tong, record.z3a_lockCopper});
}

/// The price of one more page, by the capacity before it.
struct PagePrice {
    int pos;
    int cells;
    int newCells;
    int gold;
};
// Each row starts at the capacity where the one before it for that place ends. A capacity without
// a row, such as 96 for the backpack or 108 for the warehouse, cannot grow further.
constexpr PagePrice kPagePrices[] = {{CCMD15022::kBackpack, 24, 48, 10},
                                     {CCMD15022::kBackpack, 48, 72, 100},
                                     {CCMD15022::kBackpack, 72, 96, 300},
                                     {CCMD15022::kWarehouse, 36, 72, 80},
                                     {CCMD15022::kWarehouse, 72, 108, 120}};

void expand(Request& request, const CCMD15022& order) {
    constexpr int kTooLittleGold = 2;
    constexpr int kLargest = 3;
    auto& inventory = request.role.state<Inventory>();
    // A reference, so the assignment below changes the inventory itself. A position that is
    // neither place falls to the backpack's count here, but matches no price row and ends as
    // kLargest.
    int& cells = order.a_pos == CCMD15022::kWarehouse ? inventory.warehouseCells : inventory.backpackCells;
    const auto* price = std::ranges::find_if(
        kPagePrices, [&](const PagePrice& row) { return row.pos == order.a_pos && row.cells == cells; });

    int result = kDone;
    if (price == std::end(kPagePrices)) {
        result = kLargest;
    } else if (spendGold(request.role, price->gold)) {
        // Reached only once spendGold has taken the price, so a role that is short of gold keeps
        // its old capacity.
        cells = price->newCells;
    } else {
        result = kTooLittleGold;
    }
    request.reply(SCMD15022{order.a_pos, result, request.role.record.z1_jin, cells});
}

/// The slots that equipment may go into, the preferred one first; none for what is not worn.
std::vector<int> slotsFor(const GoodsBasic& basic) {
    // Where a kind has two slots, their order matters: slotFor fills the first free one and
    // prefers the earlier among equals.
    static const std::map<int, std::vector<int>> kSlots = {
        {GoodTypes::kBracers, {EquipmentVo::kBracers}},
        {GoodTypes::kGloves, {EquipmentVo::kGloves}},
        {GoodTypes::kTrousers, {EquipmentVo::kTrousers}},
        {GoodTypes::kShoes, {EquipmentVo::kShoes}},
        {GoodTypes::kBelt, {EquipmentVo::kBelt}},
        {GoodTypes::kClothes, {EquipmentVo::kClothes}},
        {GoodTypes::kRing, {EquipmentVo::kFirstRing, EquipmentVo::kSecondRing}},
        {GoodTypes::EQUIP_SUB_21, {EquipmentVo::kFirstOrnament, EquipmentVo::kSecondOrnament}},
        {GoodTypes::EQUIP_SUB_23, {EquipmentVo::kFirstRing, EquipmentVo::kSecondRing}},
        {GoodTypes::EQUIP_SUB_24, {EquipmentVo::kFashion}},
        {GoodTypes::kWeddingRing, {EquipmentVo::kWeddingRing}},
        {GoodTypes::kWeaponFashion, {EquipmentVo::kWeaponFashion}},
        {GoodTypes::kPendantFashion, {EquipmentVo::kPendant}},
    };
    // Weapons are recognised by isWeapon and need no entry in the map.
    if (basic.isWeapon()) {
        return {EquipmentVo::kWeapon};
    }
    // The equipment check comes first, so another kind of item whose subtype number is also in the
    // map gets no slot.
    return basic.isEquipment() && kSlots.contains(basic.subtype) ? kSlots.at(basic.subtype)
                                                                 : std::vector<int>{};
}

/// `sign` is 1 for an item put on and -1 for one taken off. A new role's record already counts its weapon.
void applyAttributes(SCMD13001& record, const GoodsBasic& basic, int sign) {
    record.f_hp_lim += sign * basic.hp;
    record.h_mp_lim += sign * basic.mp;
    // Current hp and mp are only capped, never raised. A piece with 100 hp turns 500/500 into
    // 500/600; taking it off at 580/600 leaves 500/500.
    record.e_hp = std::min(record.e_hp, record.f_hp_lim);
    record.g_mp = std::min(record.g_mp, record.h_mp_lim);
    record.o0_maxAttack += sign * basic.max_attack;
    record.o1_minAttack += sign * basic.min_attack;
    record.q_liliang += sign * basic.forza;
    record.r0_tizhi += sign * basic.physique;
    record.r_minjie += sign * basic.agile;
    record.s_zhili += sign * basic.wit;
    record.p_avoid += sign * basic.def;
    record.t_mingzhong += sign * basic.hit;
    record.u_tuobi += sign * basic.dodge;
    record.v_baoji += sign * basic.crit;
    record.z6_speed += sign * basic.speed;
    addFightValue(record, FightValueModel::equipmentFightValue, sign * scoreOf(basic));
}

/// The better piece has the higher level, then the finer colour, then the greater score.
auto rankOf(const GoodsBasic& basic) {
    // Tuples compare from the left, so a piece of level 20 outranks one of level 10 whatever their
    // colours and scores.
    return std::tuple(basic.level, basic.color, scoreOf(basic));
}

/// Of the slots that a piece may go into (two rings, two ornaments), the first that is free, else the one
/// whose piece is worst, the first of equals.
int slotFor(Role& role, const GoodsBasic& basic) {
    Inventory& inventory = role.state<Inventory>();
    // Dereferences the worn piece, so it may only be asked about an occupied slot. The loop
    // returns at a free slot before it gets that far.
    const auto rankIn = [&](int slot) {
        return rankOf(*role.server.files.goods(inventory.at(BagId::kWorn, slot)->typeId));
    };
    std::optional<int> chosen;
    for (const int slot : slotsFor(basic)) {
        if (inventory.at(BagId::kWorn, slot) == nullptr) {
            return slot;
        }
        if (!chosen || rankIn(slot) < rankIn(*chosen)) {
            chosen = slot;
        }
    }
    // 0 means that the item has no slot at all. Both callers rule that out with slotsFor before
    // they come here.
    return chosen.value_or(0);
}

/// Puts a backpack piece into the slot and counts what it adds to the record; the piece worn there before
/// goes to the piece's cell and is returned.
ItemStack* putOn(Role& role, ItemStack& piece, int slot) {
    Inventory& inventory = role.state<Inventory>();
    // The new piece is added before the old one is removed, so that the cap on hp does not bite in
    // between. At 600/600, changing a piece of 100 hp for one of 120 gives 600/620; the other way
    // round, hp would drop to 500 on the way and stay there.
    applyAttributes(role.record, *role.server.files.goods(piece.typeId), 1);
    // Looked up before the piece moves, or the slot would also hold the piece itself.
    ItemStack* old = inventory.at(BagId::kWorn, slot);
    if (old != nullptr) {
        old->bag = BagId::kBackpack;
        // The old piece inherits the cell that the new one leaves, so a change of equipment works
        // with a full backpack. The cell must be read before it is overwritten below.
        old->cell = piece.cell;
        applyAttributes(role.record, *role.server.files.goods(old->typeId), -1);
    }
    piece.bag = BagId::kWorn;
    piece.cell = slot;
    return old;
}

/// Those who see the role walk at the pace that its pieces now give it.
void tellTheNewPace(const Role& role, int oldSpeed) {
    const SCMD13001& record = role.record;
    // Compares with the speed that the caller noted before the change, so pieces that leave the
    // speed alone cause no message.
    if (record.z6_speed != oldSpeed) {
        tellThoseWhoSee(role, 12010,
                        SCMD12010{role.id(), record.z6_speed, record.za0_horseTypeID, record.za1_horseId});
    }
}

void wearItem(Request& request, const CCMD15030& wear) {
    constexpr int kWrongLevel = 7;
    constexpr int kWrongCareer = 8;
    constexpr int kWrongSex = 9;
    const SCMD13001& record = request.role.record;
    NamedItem item(request.role, wear.a_id);
    const GoodsBasic& basic = *item.basic;
    // These checks run even when the id was not found, on the empty basic data; the earlier
    // refusal then stands.
    item.refuseIf(slotsFor(basic).empty(), kNotAllowed);
    item.refuseIf(basic.level > record.j_level, kWrongLevel);
    // A career of 0 on the item fits every career, and a sex of 0 fits both.
    item.refuseIf(basic.career != 0 && basic.career != record.m_career, kWrongCareer);
    item.refuseIf(basic.sex != 0 && basic.sex != record.i_sex, kWrongSex);
    SCMD15030 reply{.a_result = item.result(), .b_id = wear.a_id};
    if (item.refusal) {
        request.reply(reply);
        return;
    }

    // Copied now, because `record` refers to the live record that putOn changes.
    const int oldSpeed = record.z6_speed;
    if (const ItemStack* old = putOn(request.role, *item.stack, slotFor(request.role, basic))) {
        // putOn has already moved the old piece, so this is its new cell in the backpack, the one
        // the worn piece came from.
        reply.e_oldSit = old->cell;
        reply.c_oldID = old->id;
        reply.d_oldType = old->typeId;
    }
    request.reply(reply);
    request.server.announce(EquipmentChanged{request.role});
    // Gems and suits are counted again before the record is sent and the pace compared, so that
    // both take in whatever the counts change.
    countWornGems(request.role);
    countWornSuits(request.role);
    sendRecord(request.role);
    tellTheNewPace(request.role, oldSpeed);
}

void takeOffItem(Request& request, const CCMD15031& takeOff) {
    constexpr int kBackpackFull = 6;
    // The item has to be worn; one that lies in the backpack is refused as being elsewhere.
    NamedItem item(request.role, takeOff.a_id, BagId::kWorn);
    const std::vector<int> free = item.inventory.freeCells(BagId::kBackpack);
    item.refuseIf(free.empty(), kBackpackFull);
    if (item.refusal) {
        request.reply(SCMD15031{.a_result = item.result(), .b_id = takeOff.a_id});
        return;
    }
    item.stack->bag = BagId::kBackpack;
    item.stack->cell = free.front();
    // Noted before the attributes are taken off, for the comparison at the end.
    const int oldSpeed = request.role.record.z6_speed;
    applyAttributes(request.role.record, *item.basic, -1);
    request.reply(SCMD15031{kDone, takeOff.a_id, item.stack->typeId, item.stack->cell});
    request.server.announce(EquipmentChanged{request.role});
    countWornGems(request.role);
    countWornSuits(request.role);
    sendRecord(request.role);
    tellTheNewPace(request.role, oldSpeed);
}

void rateItem(Request& request, const CCMD15080& rating) {
    constexpr int kTooLittleCopper = 2;
    // Only the basic data is used, so a worn piece can be rated like one in the backpack. An
    // unknown id is left with the empty data.
    const NamedItem item(request.role, rating.a_goodId);
    const GoodsBasic& basic = *item.basic;
    SCMD15080 reply{.a_result = kFailed, .b_goodId = rating.a_goodId};
    if (basic.isEquipment()) {
        reply.a_result = spendCopper(request.role, kRatingFee) ? kDone : kTooLittleCopper;
        reply.c_score = scoreOf(basic);
    }
    // Read after the fee is taken, so the client gets the new balances.
    reply.d_copper = request.role.record.z3_tong;
    reply.e_lockCopper = request.role.record.z3a_lockCopper;
    request.reply(reply);
}

/// The client lowers the count itself, or asks for the list, so no changed entry is sent.
void useItem(Request& request, const CCMD15050& use) {
    constexpr int kLevelTooLow = 8;
    NamedItem item(request.role, use.a_id);
    item.requireCount(use.b_num);
    item.refuseIf(item.basic->level > request.role.level(), kLevelTooLow);
    if (!item.refusal) {
        // Left empty unless a listener to the announcement below takes on the item and sets its
        // result.
        std::optional<int> result;
        request.server.announce(ItemUsing{request.role, *item.basic, use.b_num, result, item.stack});
        // An empty result also differs from kDone, so an item that no listener handles is refused
        // as kNotAllowed. Any other code from a listener goes to the client as it is.
        item.refuseIf(result != kDone, result.value_or(kNotAllowed));
    }
    if (!item.refusal) {
        // The items are used up only after the effect succeeded. The reply then takes its values
        // from the request and the basic data, not from the stack, which may be spent.
        item.inventory.lower(*item.stack, use.b_num);
    }
    const SCMD13001& record = request.role.record;
    request.reply(
        SCMD15050{item.result(), use.a_id, item.basic->goods_id, use.b_num, record.e_hp, record.g_mp});
}

const Feature kBag("bag", [](Handlers& handlers) {
    handlers.hear<RoleCreated>([](const RoleCreated& created) { giveFirstItems(created.role); });
    handlers.on<CCMD15010>(
        [](Request& request, const CCMD15010& query) { sendBagList(request.role, query.a_bagId); });
    handlers.on<CCMD15000>(sendDetail);
    handlers.on<CCMD15004>(sendTemplateDetail);
    handlers.on<CCMD15017>(sendDetails);
    handlers.on<CCMD15040>(moveItem);
    handlers.on<CCMD15023>(splitStack);
    handlers.on(15052, sortBackpack);
    handlers.on<CCMD15051>(discardItem);
    handlers.on<CCMD15021>(sellItem);
    handlers.on<CCMD15022>(expand);
    handlers.on<CCMD15030>(wearItem);
    handlers.on<CCMD15031>(takeOffItem);
    handlers.on<CCMD15080>(rateItem);
    handlers.on<CCMD15050>(useItem);
    // This request and the next get a fixed answer and change nothing in the inventory.
    handlers.on(15012, [](Request& request) { request.reply(SCMD15012{}); });
    handlers.on(15016, [](Request& request) { request.reply(SCMD15016{.a_result = kDone}); });
});

} // namespace

void wearTheBest(Role& role) {
    const SCMD13001& record = role.record;
    Inventory& inventory = role.state<Inventory>();
    const auto rank = [&](const ItemStack& stack) { return rankOf(*role.server.files.goods(stack.typeId)); };
    // The candidates are gathered before anything is put on, because putOn sends replaced pieces
    // back to the backpack, and those are not to be tried again.
    std::vector<ItemStack*> pieces;
    for (ItemStack* stack : inventory.in(BagId::kBackpack)) {
        const GoodsBasic& basic = *role.server.files.goods(stack->typeId);
        const std::vector<int> slots = slotsFor(basic);
        // Applies the same level, career and sex rules as wearItem, and in addition leaves out
        // kinds whose first slot is numbered above the second ring's.
        const bool mayWear = !slots.empty() && slots.front() <= EquipmentVo::kSecondRing &&
                             basic.level <= record.j_level &&
                             (basic.career == 0 || basic.career == record.m_career) &&
                             (basic.sex == 0 || basic.sex == record.i_sex);
        if (mayWear) {
            pieces.push_back(stack);
        }
    }
    // With the best first, two ring slots end up with the two best rings. If ranks 3 and 5 are
    // worn and 9 and 4 wait, 9 replaces 3, and 4 then meets 5 as the worst and stays in the
    // backpack.
    std::ranges::stable_sort(pieces,
                             [&](const ItemStack* a, const ItemStack* b) { return rank(*a) > rank(*b); });
    for (ItemStack* piece : pieces) {
        const int slot = slotFor(role, *role.server.files.goods(piece->typeId));
        const ItemStack* worn = inventory.at(BagId::kWorn, slot);
        // A piece of equal rank does not replace the worn one.
        if (worn == nullptr || rank(*worn) < rank(*piece)) {
            putOn(role, *piece, slot);
        }
    }
    // Counted once after all changes. Nothing is sent to the client from here, so a caller whose
    // client is already in has to send the record itself.
    countWornGems(role);
    countWornSuits(role);
}

} // namespace korivan::standin
