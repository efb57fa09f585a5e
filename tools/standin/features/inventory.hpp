/// What a role owns, and how other features of the stand-in give and take it.
#pragma once

#include "game/bag/records.hpp"
#include "game/items/GoodTypes.hpp"
#include "standin/Role.hpp"

#include <array>
#include <list>
#include <optional>

namespace korivan {
class GoodsBasic;
}

namespace korivan::standin {

/// Where mount items go once ridden: the role's mount list. The backpack's lists carry them in cells from
/// `kFirstStableCell`, where the client keeps them apart from the bag's own cells.
inline constexpr int kStable = 16;
inline constexpr int kFirstStableCell = 200;

struct ItemStack {
    int id = 0;
    int typeId = 0;
    int count = 1;
    /// One of `BagId`, or `kStable`.
    int bag = BagId::kBackpack;
    /// From 1; for worn equipment, the slot.
    int cell = 0;
    int bind = BindState::kUnbound;
    int strengthen = 0;
    /// The gem holes opened in a piece of equipment, and the gem template in each, 0 for an empty one.
    int holds = 0;
    std::array<int, 3> gems{};
    /// A weapon's cultivation level and the spirit power put into it; a fragment's repair degree.
    int cultivation = 0;
    int spirit = 0;
    /// A purple ring's bless level and skill, 0 for none.
    int blessLevel = 0;
    int blessSkill = 0;
    /// The properties that its detail lists beside its template's.
    std::vector<SCMDPropety> properties{};
};

/// `role.state<Inventory>()`. Its methods tell the player nothing.
struct Inventory {
    ItemStack* find(int id);
    ItemStack* at(int bag, int cell);
    std::vector<ItemStack*> in(int bag);
    int capacity(int bag) const;
    /// Lowest first.
    std::vector<int> freeCells(int bag);
    /// A stack that becomes empty is gone.
    void lower(ItemStack& stack, int count);

    std::list<ItemStack> stacks{};
    int backpackCells = 48;
    int warehouseCells = 36;
};

/// Announced after a role has put equipment on or taken it off.
struct EquipmentChanged {
    Role& role;
};

/// Announced when a player uses an item. The feature that knows its effect sets `result`, a code of reply
/// 15050; after 1 the items are taken.
struct ItemUsing {
    Role& role;
    const GoodsBasic& basic;
    int count;
    std::optional<int>& result;
    /// What is used, in its cell until the use is done.
    ItemStack* stack = nullptr;
};

// These tell the player, and change nothing when they return false. Quest items lie in the task bag, all
// others in the backpack.
int countItems(Role& role, int typeId);
bool hasRoomFor(Role& role, int typeId, int count = 1, int bind = BindState::kUnbound);

/// One of several things given together, as a pack opens.
struct ItemGrant {
    int typeId = 0;
    int count = 1;
    int bind = BindState::kUnbound;
};

/// Whether all of them fit at once: what joins a stack that the bag holds takes no cell, and what comes first
/// takes cells and stack room from what follows. Tells nothing.
bool hasRoomForAll(Role& role, const std::vector<ItemGrant>& items, int freedCells = 0);
/// A stack that a use takes whole leaves its cell before the use is done, so that what it opens into may take
/// it; the client hears it go first. The use then lowers it as usual.
void vacateCell(Role& role, ItemStack& stack);
bool giveItems(Role& role, int typeId, int count = 1, int bind = BindState::kUnbound);
bool takeItems(Role& role, int typeId, int count = 1);
void giveCopper(Role& role, int amount, bool bound = false);

/// Sends reply 15010.
void sendBagList(Role& role, int bag = BagId::kBackpack);

SCMDGoodsList listEntryOf(const ItemStack& stack);
/// The backpack's list holds the stabled mounts too.
std::vector<SCMDGoodsList> listOf(Role& role, int bag);
/// The items of the role's mounts, each in a cell of its own from `kFirstStableCell`.
std::vector<ItemStack*> stabledMounts(Role& role);
SCMD15000 detailOf(const GoodsBasic& basic, const ItemStack& stack);
/// The stack's template must be in the catalogue.
SCMD15000 detailOf(GameServer& server, const ItemStack& stack);
/// The spirit power that takes a weapon from this cultivation level to the next.
int spiritForLevel(int level);
/// The most spirit power a weapon holds.
inline constexpr int kMaxWeaponSpirit = 10000;

/// Puts on, in each slot of the weapon, the armour, the ornaments and the rings, the best piece of the
/// backpack that the role may wear, where it is better than the one worn there, and counts what they add to
/// the record. Tells nobody.
void wearTheBest(Role& role);
/// Brings the record's health, mana, attack and defence in line with what the gems in the worn pieces add,
/// and tells nobody; true if they changed.
bool countWornGems(Role& role);
/// Brings the record's figures in line with what the suits of the worn pieces add, by the pieces of each
/// suit that are worn, and tells nobody; true if they changed.
bool countWornSuits(Role& role);

/// How many items of the template share a cell.
int stackLimit(const GoodsBasic& basic);

} // namespace korivan::standin
