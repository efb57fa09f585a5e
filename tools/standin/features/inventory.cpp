/*
 * Keeps a role's items as one collection of stacks, each marked with its bag and cell, and tells
 * the client what changes. The item's template decides its bag, how many fit on a stack and the
 * least binding it can have. Giving checks for room first, then tops up stacks and opens new
 * cells; taking checks the count first, then lowers stacks, so both either happen in full or not
 * at all. The rest turns stacks into list entries and detail messages, and carries the gains of
 * worn gems into the role's record.
 */
#include "standin/features/inventory.hpp"

#include "game/items/GoodsBasic.hpp"
#include "game/role/FightValueModel.hpp"
#include "standin/GameServer.hpp"
#include "standin/features/role.hpp"

#include <algorithm>
#include <map>
#include <utility>

namespace korivan::standin {
namespace {

constexpr int kStackLimit = 99;
constexpr int kTaskBagCells = 24;
constexpr int kWornSlots = 16;
constexpr int kChangedEntries = 15005;
constexpr int kAttackALevel = 2;

// Giving, taking and counting look in this one bag alone, so items in the warehouse or worn on the
// body do not count.
int bagFor(const GoodsBasic& basic) {
    return basic.type == GoodTypes::kQuestItem ? BagId::kTask : BagId::kBackpack;
}

// The pointers lead to the stacks in the inventory itself, so changes through them last. Each is
// good until its own stack is removed.
std::vector<ItemStack*> stacksOf(Role& role, const GoodsBasic& basic) {
    std::vector<ItemStack*> stacks = role.state<Inventory>().in(bagFor(basic));
    std::erase_if(stacks, [&](const ItemStack* stack) { return stack->typeId != basic.goods_id; });
    return stacks;
}

// For the backpack the changed entries are enough, where a number of 0 stands for a stack that is
// gone. Other bags are sent again as a whole.
void announceChanges(Role& role, int bag, const std::vector<SCMDGoodsList>& changed) {
    if (bag == BagId::kBackpack) {
        role.push(kChangedEntries, SCMD15005{changed});
    } else {
        sendBagList(role, bag);
    }
}

// Overwrites the attack figures taken from the template, so it has to run after they are set. With
// a template maximum of 50, cultivation 3 and a highest level of 10, the maximum attack is 56 now,
// 58 at the next level and 70 in the end.
void describeCultivation(SCMD15000& detail, const GoodsBasic& basic, const ItemStack& stack) {
    const int gained = kAttackALevel * stack.cultivation;
    const int finalGain = kAttackALevel * basic.maxCultivationLevel();
    // At the highest level the next figures stay equal to the final ones instead of passing them.
    const int nextGain = std::min(gained + kAttackALevel, finalGain);
    detail.zb_xiulanLev = static_cast<Int16>(stack.cultivation);
    detail.v0_lingli = std::to_string(stack.spirit);
    detail.v1_needLingli = std::to_string(spiritForLevel(stack.cultivation));
    detail.v2_maxLingli = std::to_string(kMaxWeaponSpirit);
    detail.y_maxAtt = basic.max_attack + gained;
    detail.z0_minAtt = basic.min_attack + gained;
    detail.z1_nextMaxAtt = basic.max_attack + nextGain;
    detail.z2_nextMinAtt = basic.min_attack + nextGain;
    detail.z3_finalMaxAtt = basic.max_attack + finalGain;
    detail.z4_finalMinAtt = basic.min_attack + finalGain;
    // Cultivation leaves the hit value as the template has it.
    detail.z7_nextMingzhong = detail.z8_finalMingzhong = basic.hit;
}

/// A green piece comes with one hidden property and a blue one with two, which the forging window's
/// 鉴定 brings to light; better pieces show theirs from the start. They follow from the item's id, so that
/// giving a piece leaves the server's dice to the drops and rolls that use them.
std::vector<SCMDPropety> hiddenProperties(int id, const GoodsBasic& basic) {
    constexpr int kProperties = 8;
    constexpr int kSpread = 6;
    std::vector<SCMDPropety> hidden;
    if (basic.type != GoodTypes::EQUIPMENT || basic.subtype == GoodTypes::EQUIP_SUB_24 ||
        basic.subtype == GoodTypes::kWeddingRing ||
        (basic.color != GoodTypes::COLOR_GREEN && basic.color != GoodTypes::COLOR_BLUE)) {
        return hidden;
    }
    // The number of the colour serves as the count of properties.
    for (int index = 0; index < basic.color; ++index) {
        // Steps of 3 give the two properties of a blue piece different ids. For id 10 at level 20
        // the seeds are 10 and 13, which give property 3 with value 14 and property 6 with value
        // 11.
        const int seed = id + index * 3;
        hidden.push_back({.a_propType = PropertyKind::kRandom,
                          .b_propID = static_cast<Int16>(1 + seed % kProperties),
                          .c_isCheck = 0,
                          .d_propValue = static_cast<Int16>(std::max(1, basic.level / 2) + seed % kSpread)});
    }
    return hidden;
}

} // namespace

// Null when the role holds no stack with that id.
ItemStack* Inventory::find(int id) {
    const auto found = std::ranges::find(stacks, id, &ItemStack::id);
    return found != stacks.end() ? &*found : nullptr;
}

ItemStack* Inventory::at(int bag, int cell) {
    const auto found = std::ranges::find_if(
        stacks, [=](const ItemStack& stack) { return stack.bag == bag && stack.cell == cell; });
    return found != stacks.end() ? &*found : nullptr;
}

std::vector<ItemStack*> Inventory::in(int bag) {
    std::vector<ItemStack*> held;
    for (ItemStack& stack : stacks) {
        if (stack.bag == bag) {
            held.push_back(&stack);
        }
    }
    return held;
}

// Any bag without a case of its own has the size of the task bag.
int Inventory::capacity(int bag) const {
    switch (bag) {
    case BagId::kBackpack: return backpackCells;
    case BagId::kWarehouse: return warehouseCells;
    case BagId::kWorn: return kWornSlots;
    default: return kTaskBagCells;
    }
}

// Cells count from 1, and the result is in rising order, so its front is the lowest free cell. A
// stack at cell 0 takes up none of them.
std::vector<int> Inventory::freeCells(int bag) {
    std::vector<int> cells;
    for (int cell = 1; cell <= capacity(bag); ++cell) {
        if (at(bag, cell) == nullptr) {
            cells.push_back(cell);
        }
    }
    return cells;
}

// Removes the stack once nothing is left of it, so the caller must not touch the reference
// afterwards. Pointers to other stacks stay good.
void Inventory::lower(ItemStack& stack, int count) {
    stack.count -= count;
    stacks.remove_if([](const ItemStack& held) { return held.count <= 0; });
}

int stackLimit(const GoodsBasic& basic) {
    return basic.isEquipment() ? 1 : kStackLimit;
}

// A type id without a template counts as 0, which also makes takeItems refuse it.
int countItems(Role& role, int typeId) {
    int count = 0;
    if (const Ref<GoodsBasic> basic = role.server.files.goods(typeId)) {
        for (const ItemStack* stack : stacksOf(role, *basic)) {
            count += stack->count;
        }
    }
    return count;
}

// Stacks take in only items of the same binding, and the template can raise the binding asked for.
// With a limit of 99, two free cells and a matching stack of 90, there is room for 198 + 9 = 207.
bool hasRoomFor(Role& role, int typeId, int count, int bind) {
    const Ref<GoodsBasic> basic = role.server.files.goods(typeId);
    if (!basic) {
        return false;
    }
    const int limit = stackLimit(*basic);
    int room = limit * static_cast<int>(role.state<Inventory>().freeCells(bagFor(*basic)).size());
    for (const ItemStack* stack : stacksOf(role, *basic)) {
        room += stack->bind == std::max(bind, basic->bind) ? limit - stack->count : 0;
    }
    return count <= room;
}

// Tries out the whole list on paper, since items that fit one by one may not fit together. The
// inventory is not changed. freedCells are backpack cells to count as free although they are still
// taken; other bags get none of them.
bool hasRoomForAll(Role& role, const std::vector<ItemGrant>& items, int freedCells) {
    // The room left in the stacks of each template and binding, and the free cells of each bag, as the items
    // take them in turn.
    std::map<std::pair<int, int>, int> stackRoom;
    std::map<int, int> cellsLeft;
    for (const ItemGrant& item : items) {
        const Ref<GoodsBasic> basic = role.server.files.goods(item.typeId);
        if (!basic) {
            return false;
        }
        if (item.count <= 0) {
            continue;
        }
        const int limit = stackLimit(*basic);
        const int bind = std::max(item.bind, basic->bind);
        const int bag = bagFor(*basic);
        // The real free cells are read when a bag first comes up; later items find what the
        // earlier ones left.
        const auto [cells, isNewBag] = cellsLeft.try_emplace(bag, 0);
        if (isNewBag) {
            cells->second = static_cast<int>(role.state<Inventory>().freeCells(bag).size()) +
                            (bag == BagId::kBackpack ? freedCells : 0);
        }
        const auto [room, isNewKind] = stackRoom.try_emplace({item.typeId, bind}, 0);
        // In the same way the room in existing stacks is counted once for each template and
        // binding.
        if (isNewKind) {
            for (const ItemStack* stack : stacksOf(role, *basic)) {
                room->second += stack->bind == bind ? std::max(0, limit - stack->count) : 0;
            }
        }
        const int joining = std::min(item.count, room->second);
        room->second -= joining;
        const int rest = item.count - joining;
        // Rounded up to whole cells. For 150 items with a limit of 99 and room for 20, 20 join and
        // 130 remain, which need (130 + 98) / 99 = 2 cells.
        const int newCells = (rest + limit - 1) / limit;
        cells->second -= newCells;
        if (cells->second < 0) {
            return false;
        }
        // What the new stacks do not fill is open to later items of the same kind: 2 * 99 - 130 =
        // 68 in that case.
        room->second += newCells * limit - rest;
    }
    return true;
}

// Takes a stack out of its cell but leaves it in the inventory, so the caller has to give it a new
// place. The entry is made before the cell is cleared, because the client needs the old cell to
// empty it.
void vacateCell(Role& role, ItemStack& stack) {
    SCMDGoodsList gone = listEntryOf(stack);
    gone.d_number = 0;
    announceChanges(role, stack.bag, {gone});
    stack.cell = 0;
}

bool giveItems(Role& role, int typeId, int count, int bind) {
    // This also turns away ids without a template, so the template can be used below without a
    // check.
    if (count <= 0 || !hasRoomFor(role, typeId, count, bind)) {
        return false;
    }
    const Ref<GoodsBasic> basic = role.server.files.goods(typeId);
    const int bag = bagFor(*basic);
    // Has to come before any filling, which compares this binding with that of each stack.
    bind = std::max(bind, basic->bind);

    std::vector<SCMDGoodsList> changed;
    // Lowers the outer count as it goes, and passes over stacks that are full or bound
    // differently.
    const auto fill = [&](ItemStack& stack) {
        const int added = std::min(count, stackLimit(*basic) - stack.count);
        if (added > 0 && stack.bind == bind) {
            stack.count += added;
            count -= added;
            changed.push_back(listEntryOf(stack));
        }
    };
    // Existing stacks come first, as hasRoomFor assumed. With one stack of 90, a gift of 120 adds
    // 9 to it and then opens stacks of 99 and 12.
    for (ItemStack* stack : stacksOf(role, *basic)) {
        fill(*stack);
    }
    auto& inventory = role.state<Inventory>();
    // The room check promises a free cell for every round. A new stack starts with a count of 0
    // and the right binding, so fill always puts something on it and the loop ends.
    while (count > 0) {
        inventory.stacks.push_back(
            {role.server.newId(), typeId, 0, bag, inventory.freeCells(bag).front(), bind});
        // Set after the stack is in place because the properties are worked out from its new id.
        inventory.stacks.back().properties = hiddenProperties(inventory.stacks.back().id, *basic);
        fill(inventory.stacks.back());
    }
    announceChanges(role, bag, changed);
    return true;
}

// Takes from the stacks in the order they are held, without regard to binding. Taking 130 from
// stacks of 99 and 50 removes the first and leaves 19 on the second.
bool takeItems(Role& role, int typeId, int count) {
    if (count <= 0 || countItems(role, typeId) < count) {
        return false;
    }
    const Ref<GoodsBasic> basic = role.server.files.goods(typeId);
    std::vector<SCMDGoodsList> changed;
    for (ItemStack* stack : stacksOf(role, *basic)) {
        if (const int taken = std::min(count, stack->count); taken > 0) {
            count -= taken;
            // The entry is copied before the stack is lowered, since lower may delete it. The
            // taken amount is therefore subtracted in the copy too, which gives 0 for a stack that
            // is used up.
            changed.push_back(listEntryOf(*stack));
            changed.back().d_number -= taken;
            role.state<Inventory>().lower(*stack, taken);
        }
    }
    announceChanges(role, bagFor(*basic), changed);
    return true;
}

// The flag picks which of the two copper fields grows; the other stays as it is.
void giveCopper(Role& role, int amount, bool bound) {
    (bound ? role.record.z3a_lockCopper : role.record.z3_tong) += amount;
    sendHealthAndMoney(role);
}

// The money travels in the same message, so each list also refreshes the role's copper, silver and
// gold.
void sendBagList(Role& role, int bag) {
    role.push(15010, SCMD15010{.a_bagID = bag,
                               .b_gridNum = role.state<Inventory>().capacity(bag),
                               .c0_copper = role.record.z3_tong,
                               .c1_lockCopper = role.record.z3a_lockCopper,
                               .d_silver = role.record.z2_yin,
                               .e_gold = role.record.z1_jin,
                               .h_goodsList = listOf(role, bag)});
}

SCMDGoodsList listEntryOf(const ItemStack& stack) {
    return {.a_id = stack.id,
            .b_typeId = stack.typeId,
            .c_sitGrid = stack.cell,
            .d_number = stack.count,
            .e_bindable = stack.bind,
            .f_strengthCount = stack.strengthen};
}

std::vector<SCMDGoodsList> listOf(Role& role, int bag) {
    std::vector<SCMDGoodsList> list;
    for (const ItemStack* stack : role.state<Inventory>().in(bag)) {
        list.push_back(listEntryOf(*stack));
    }
    // Mounts in the stable are kept as a bag of their own, but the client receives them with the
    // backpack, in cells from kFirstStableCell on.
    if (bag == BagId::kBackpack) {
        for (const ItemStack* mount : stabledMounts(role)) {
            list.push_back(listEntryOf(*mount));
        }
    }
    return list;
}

// Gives a cell to each mount that has no stable cell yet, and stores it, so that a mount keeps its
// cell from one list to the next.
std::vector<ItemStack*> stabledMounts(Role& role) {
    std::vector<ItemStack*> mounts = role.state<Inventory>().in(kStable);
    // All cells in use are gathered first, so a new mount cannot be given the cell of one that
    // comes later in the list.
    std::vector<int> taken;
    for (const ItemStack* mount : mounts) {
        taken.push_back(mount->cell);
    }
    int next = kFirstStableCell;
    for (ItemStack* mount : mounts) {
        if (mount->cell >= kFirstStableCell) {
            continue;
        }
        while (std::ranges::count(taken, next) > 0) {
            ++next;
        }
        mount->cell = next;
        taken.push_back(next);
    }
    return mounts;
}

// Grows by 100 a level: 100 at level 0, 400 at level 3.
int spiritForLevel(int level) {
    constexpr int kSpiritALevel = 100;
    return kSpiritALevel * (level + 1);
}

/// What one level of a gem adds, by the last digit of its template id: 气血, 法力, 防御, 攻击.
struct GemGain {
    // Also the index into the arrays of five below, so it has to stay between 0 and 4.
    int propertyId;
    int perLevel;
};
/// The property ids that gems give.
namespace PropertyId {
// The ids start at 1, so index 0 of those arrays stays unused.
constexpr std::size_t kHealth = 1;
constexpr std::size_t kMana = 2;
constexpr std::size_t kAttack = 3;
constexpr std::size_t kDefence = 4;
} // namespace PropertyId
// The row is chosen by the last digit of the gem's template id, from 0 for health to 3 for attack,
// so the order of the rows must not change.
constexpr GemGain kGemGains[] = {{PropertyId::kHealth, 60},
                                 {PropertyId::kMana, 60},
                                 {PropertyId::kDefence, 10},
                                 {PropertyId::kAttack, 10}};

/// What the gems of the worn pieces add to the record, as last counted.
struct WornGems {
    std::array<int, 5> byProperty{};
};

// Adds up all worn gems anew and applies just the difference from the last count, so calling it
// twice changes nothing the second time. True means that the record has changed; telling the
// client of it is left to the caller.
bool countWornGems(Role& role) {
    std::array<int, 5> now{};
    for (const ItemStack* piece : role.state<Inventory>().in(BagId::kWorn)) {
        for (const int gemTypeId : piece->gems) {
            // 0 marks a hole without a gem. Its last digit would pick the health row, so the null
            // gem is what keeps it out.
            const Ref<GoodsBasic> gem = gemTypeId != 0 ? role.server.files.goods(gemTypeId) : nullptr;
            const std::size_t kind = static_cast<std::size_t>(gemTypeId % 10);
            if (gem != nullptr && kind < std::size(kGemGains)) {
                // A level 3 gem whose id ends in 2 adds 30 defence. A gem of level 0 counts as
                // level 1.
                now.at(static_cast<std::size_t>(kGemGains[kind].propertyId)) +=
                    kGemGains[kind].perLevel * std::max(gem->level, 1);
            }
        }
    }
    std::array<int, 5>& counted = role.state<WornGems>().byProperty;
    if (now == counted) {
        return false;
    }
    // Negative when gems have been taken off, which lowers the record again.
    const auto change = [&](std::size_t property) { return now.at(property) - counted.at(property); };
    SCMD13001& record = role.record;
    record.f_hp_lim += change(PropertyId::kHealth);
    record.h_mp_lim += change(PropertyId::kMana);
    record.o0_maxAttack += change(PropertyId::kAttack);
    record.o1_minAttack += change(PropertyId::kAttack);
    record.p_avoid += change(PropertyId::kDefence);
    // The limits may just have dropped, and current health and mana must not stay above them.
    record.e_hp = std::min(record.e_hp, record.f_hp_lim);
    record.g_mp = std::min(record.g_mp, record.h_mp_lim);
    // A gem adds to the worth of its piece as the piece's own figures do: attack and defence ten a point,
    // health and mana one.
    constexpr int kPointWeight = 10;
    // For example, 20 more attack and 60 more health add 10 * 20 + 60 = 260.
    addFightValue(record, FightValueModel::equipmentFightValue,
                  kPointWeight * (change(PropertyId::kAttack) + change(PropertyId::kDefence)) +
                      change(PropertyId::kHealth) + change(PropertyId::kMana));
    // Stored last, because change compares with the old count until here.
    counted = now;
    return true;
}

SCMD15000 detailOf(GameServer& server, const ItemStack& stack) {
    // The other overload assigns the property list as a whole, so the gems can be appended only
    // after it. The stack's type id must have a template, since it is used unchecked.
    SCMD15000 detail = detailOf(*server.files.goods(stack.typeId), stack);
    // Every inlaid gem lists what it adds, so that the holes can name their gems.
    for (const int gemTypeId : stack.gems) {
        const Ref<GoodsBasic> gem = gemTypeId != 0 ? server.files.goods(gemTypeId) : nullptr;
        const std::size_t kind = static_cast<std::size_t>(gemTypeId % 10);
        if (gem == nullptr || kind >= std::size(kGemGains)) {
            continue;
        }
        // One entry for each gem, not summed, so two equal gems appear twice.
        detail.zl_propety.push_back(
            {.a_propType = PropertyKind::kGem,
             .b_propID = static_cast<Int16>(kGemGains[kind].propertyId),
             .d_propValue = static_cast<Int16>(kGemGains[kind].perLevel * std::max(gem->level, 1)),
             .g_baseId = gemTypeId});
    }
    return detail;
}

// Figures that all pieces of a kind share come from the template; what belongs to this one piece,
// such as its binding, holes and strengthening, comes from the stack.
SCMD15000 detailOf(const GoodsBasic& basic, const ItemStack& stack) {
    SCMD15000 detail{.a_id = stack.id,
                     .b_typeID = stack.typeId,
                     .c_sit = stack.cell,
                     .d_number = stack.count,
                     .e_isBind = stack.bind,
                     .f_isBusiness = basic.trade,
                     .g_isSell = basic.sell,
                     .h_isDiscard = basic.isdrop,
                     .i_durable = basic.attrition,
                     .j_color = basic.color,
                     .l0_strengthen = stack.strengthen,
                     .m_holds = stack.holds,
                     .n_hold1 = stack.gems[0],
                     .o_hold2 = stack.gems[1],
                     .p_hold3 = stack.gems[2],
                     .q_setID = basic.suit_id,
                     .s0_liliang = basic.forza,
                     .s1_tizhi = basic.physique,
                     .t_minjie = basic.agile,
                     .u_zhili = basic.wit,
                     .w_HP = basic.hp,
                     .x_MP = basic.mp,
                     .y_maxAtt = basic.max_attack,
                     .z0_minAtt = basic.min_attack,
                     .z5_avoid = basic.def,
                     .z6_mingzhong = basic.hit,
                     .z9_duobi = basic.dodge,
                     .za_baoji = basic.crit,
                     .zc_jie = basic.step,
                     .zi0_speed = basic.speed};
    detail.zi1_blessLev = stack.blessLevel;
    detail.zi2_blessSkillId = stack.blessSkill;
    detail.zl_propety = stack.properties;
    // The field v0_lingli has two uses: for a weapon it is the spirit gathered for cultivation,
    // for other items a repair degree, left unset when that is 0.
    if (basic.isWeapon()) {
        describeCultivation(detail, basic, stack);
    } else if (stack.spirit > 0) {
        // A fragment's repair degree.
        detail.v0_lingli = std::to_string(stack.spirit);
    }
    return detail;
}

} // namespace korivan::standin
