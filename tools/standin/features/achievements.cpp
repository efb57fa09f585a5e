// Achievements: each of the sample world's is reached at a level. Two item rewards of the achievement list
// and one of the newcomer list are pearls, which the achievement window puts on and takes off.
#include "game/achievements/records.hpp"
#include "game/items/GoodTypes.hpp"
#include "game/items/GoodsBasic.hpp"
#include "standin/Handlers.hpp"
#include "standin/features/inventory.hpp"
#include "standin/features/role.hpp"
#include "standin/world/World.hpp"

#include <algorithm>
#include <map>
#include <set>
#include <span>

namespace korivan::standin {
namespace {

constexpr int kDone = 1;
constexpr int kCompleted = 1;
constexpr int kClaimedReward = 1;
// The list type of a claim that means the newcomer rewards; `claimReward` looks up a claim of
// another type among the treasures.
constexpr int kNewcomerList = 1;

/// The achievements of `achievement.xml`, by category, each reached at a level.
struct Goal {
    int id;
    int level;
};

constexpr Goal kTaskGoals[] = {{111, 10}, {112, 30}, {113, 60}};
constexpr Goal kEquipGoals[] = {{211, 15}, {212, 45}};
constexpr Goal kTrialGoals[] = {{311, 20}, {312, 40}};
constexpr Goal kActiveGoals[] = {{611, 12}};

/// An item reward: its goal is met once all the achievements named are complete.
struct Reward {
    int id;
    int pearl;
    std::initializer_list<int> needs;
};

// The need reached last decides: 711 needs levels 10 and 20 and so is met at 20, while 712 needs
// 30 and 40 and is met at 40.
const Reward kTreasures[] = {{711, 30002, {111, 311}}, {712, 30007, {112, 312}}};
// Without needs, the reward depends on `kNewcomerLevel` alone; see `isMet`.
const Reward kNewcomerRewards[] = {{811, 30000, {}}};
constexpr int kNewcomerLevel = 5;

/// The pearls' slots: the types 30000 + 5 (slot - 1) to that + 2, the last the best.
constexpr int kFirstPearl = 30000;
constexpr int kTypesPerSlot = 5;
// With five types to a slot, the eight slots span the types 30000 to 30039.
constexpr int kSlotCount = 8;
/// Where worn pearls lie; no bag of the client's lists it.
constexpr int kWornPearls = 17;

// What cannot be worked out from the role's level: the ids of rewards already handed out and of
// achievements already told. Everything else in these windows is computed anew for each request.
struct Claims {
    std::set<int> claimed;
    std::set<int> announced;
};

// An id in none of the tables gives 0, which every level reaches, so a mistyped need in a reward
// would count as met.
int goalLevel(int id) {
    for (const auto& goals : {std::span<const Goal>(kTaskGoals), std::span<const Goal>(kEquipGoals),
                              std::span<const Goal>(kTrialGoals), std::span<const Goal>(kActiveGoals)}) {
        for (const Goal& goal : goals) {
            if (goal.id == id) {
                return goal.level;
            }
        }
    }
    return 0;
}

// `all_of` is true for an empty list, so without the second condition a reward with no needs would
// be met at level 1.
bool isMet(const Role& role, const Reward& reward) {
    return std::ranges::all_of(reward.needs, [&role](int id) { return role.level() >= goalLevel(id); }) &&
           (reward.needs.size() > 0 || role.level() >= kNewcomerLevel);
}

// The count stops at the goal: at level 25, goal 111 shows 10 of 10 and is complete, and goal 112
// shows 25 of 30.
std::vector<SCMD38000Item> progressOf(const Role& role, std::span<const Goal> goals) {
    std::vector<SCMD38000Item> items;
    for (const Goal& goal : goals) {
        items.push_back({.a_id = goal.id,
                         .b_current = std::min(role.level(), goal.level),
                         .c_total = goal.level,
                         .d_complete = role.level() >= goal.level ? kCompleted : 0});
    }
    return items;
}

void listProgress(Request& request) {
    const Role& role = request.role;
    request.reply(SCMD38000{.a_taskArray = progressOf(role, kTaskGoals),
                            .b_equipArray = progressOf(role, kEquipGoals),
                            .c_testArray = progressOf(role, kTrialGoals),
                            .f_activeArray = progressOf(role, kActiveGoals)});
}

/// The completed achievements, the highest goal first.
void listRecent(Request& request) {
    std::vector<Goal> done;
    for (const auto& goals : {std::span<const Goal>(kTaskGoals), std::span<const Goal>(kEquipGoals),
                              std::span<const Goal>(kTrialGoals), std::span<const Goal>(kActiveGoals)}) {
        std::ranges::copy_if(goals, std::back_inserter(done),
                             [&request](const Goal& goal) { return request.role.level() >= goal.level; });
    }
    // At level 20 the list reads 311, 211, 611, 111, for the levels 20, 15, 12 and 10.
    std::ranges::sort(done, std::greater{}, &Goal::level);
    SCMD38001 reply;
    for (const Goal& goal : done) {
        reply.a_recentArray.push_back({goal.id});
    }
    request.reply(reply);
}

// The two flags are independent: a claimed reward is still reported as complete.
std::vector<SCMD38002Item> entriesOf(Role& role, std::span<const Reward> rewards) {
    std::vector<SCMD38002Item> entries;
    for (const Reward& reward : rewards) {
        entries.push_back(
            {.a_id = reward.id,
             .b_complete = isMet(role, reward) ? kCompleted : 0,
             .c_rewards = role.state<Claims>().claimed.contains(reward.id) ? kClaimedReward : 0});
    }
    return entries;
}

// The refusals are tested in a fixed order, and the first that applies is the answer, so a claimed
// reward is reported as claimed even when the backpack is full. The free cell is checked before
// the pearl is given, and only a reward that gets that far is marked as claimed.
void claimReward(Request& request, const CCMD38003& claim) {
    constexpr int kAlreadyClaimed = 2;
    constexpr int kNotYet = 3;
    constexpr int kBagFull = 4;
    constexpr int kNoSuchItem = 5;
    Role& role = request.role;
    const std::span<const Reward> rewards = claim.a_type == kNewcomerList
                                                ? std::span<const Reward>(kNewcomerRewards)
                                                : std::span<const Reward>(kTreasures);
    const auto reward = std::ranges::find(rewards, int{claim.b_id}, &Reward::id);
    const auto answer = [&](int result) {
        request.reply(SCMD38003{.a_type = claim.a_type, .b_result = result});
    };
    if (reward == rewards.end()) {
        answer(kNoSuchItem);
    } else if (role.state<Claims>().claimed.contains(reward->id)) {
        answer(kAlreadyClaimed);
    } else if (!isMet(role, *reward)) {
        answer(kNotYet);
    } else if (role.state<Inventory>().freeCells(BagId::kBackpack).empty()) {
        answer(kBagFull);
    } else {
        giveItems(role, reward->pearl);
        role.state<Claims>().claimed.insert(reward->id);
        answer(kDone);
    }
}

// Type 30002 gives (2 / 5) + 1 = slot 1, and 30007 gives slot 2. Division rounds towards zero, so
// 29999 would give slot 1 as well; `isPearl` therefore tests the lower bound itself.
int slotOf(int typeId) {
    return (typeId - kFirstPearl) / kTypesPerSlot + 1;
}

// False for a type that the goods files do not know. The range matters beside the goods type
// because a slot outside 1 to 8 has no place among the worn pearls.
bool isPearl(Role& role, const ItemStack& stack) {
    const Ref<GoodsBasic> basic = role.server.files.goods(stack.typeId);
    return basic && basic->type == GoodTypes::kDivinePearl && stack.typeId >= kFirstPearl &&
           slotOf(stack.typeId) <= kSlotCount;
}

void listWorn(Request& request) {
    SCMD38004 reply;
    // A worn pearl's cell is its slot number, as `wearPearl` stores it.
    for (const ItemStack* const pearl : request.role.state<Inventory>().in(kWornPearls)) {
        reply.a_equiped.push_back({pearl->id, pearl->typeId, pearl->cell});
    }
    request.reply(reply);
}

void listOwned(Request& request) {
    SCMD38005 reply;
    for (const ItemStack* const stack : request.role.state<Inventory>().in(BagId::kBackpack)) {
        if (isPearl(request.role, *stack)) {
            reply.a_unequip.push_back({stack->id, stack->typeId});
        }
    }
    request.reply(reply);
}

// Puts a pearl on when `b_equip` is 1 and takes it off otherwise. All checks come before the first
// change, so a refused order leaves both pearls where they were.
void wearPearl(Request& request, const CCMD38006& order) {
    constexpr int kNoSuchItem = 3;
    constexpr int kBadPlace = 5;
    constexpr int kNotAPearl = 6;
    constexpr int kLowerGrade = 7;
    Role& role = request.role;
    Inventory& inventory = role.state<Inventory>();
    ItemStack* const pearl = inventory.find(order.a_id);
    // Refusals leave the slot at 0. The lambda looks at `pearl` when it is called, so an unknown
    // id is answered with type 0.
    const auto answer = [&](int result, int slot = 0) {
        request.reply(SCMD38006{.a_result = result,
                                .b_equip = order.b_equip,
                                .c_id = order.a_id,
                                .d_typeId = pearl != nullptr ? pearl->typeId : 0,
                                .e_position = slot});
    };
    if (pearl == nullptr) {
        answer(kNoSuchItem);
        return;
    }
    if (!isPearl(role, *pearl)) {
        answer(kNotAPearl);
        return;
    }
    const int slot = slotOf(pearl->typeId);
    const std::vector<int> free = inventory.freeCells(BagId::kBackpack);
    if (order.b_equip == 1) {
        ItemStack* const worn = inventory.at(kWornPearls, slot);
        // The pearl must come from the backpack, which also refuses one that is already worn. If
        // the slot is taken, a free cell is required as well.
        if (pearl->bag != BagId::kBackpack || (worn != nullptr && free.empty())) {
            answer(kBadPlace);
            return;
        }
        // Within a slot the higher type is the better pearl: 30002 does not give way to 30001,
        // while an equal or higher type may replace it.
        if (worn != nullptr && worn->typeId > pearl->typeId) {
            answer(kLowerGrade);
            return;
        }
        // The replaced pearl takes the very cell that the new one leaves, so the exchange needs no
        // other cell and no two stacks end up in one.
        const int cell = pearl->cell;
        if (worn != nullptr) {
            worn->bag = BagId::kBackpack;
            worn->cell = cell;
        }
        pearl->bag = kWornPearls;
        pearl->cell = slot;
    } else {
        // Only a worn pearl can be taken off, and it goes to the first free cell, so a full
        // backpack refuses the order.
        if (pearl->bag != kWornPearls || free.empty()) {
            answer(kBadPlace);
            return;
        }
        pearl->bag = BagId::kBackpack;
        pearl->cell = free.front();
    }
    answer(kDone, slot);
    // Sent after the stacks have moved, so that the list shows their new places.
    sendBagList(role);
}

/// A role made at its level has completed the achievements up to it long since: none of them is news at its
/// next level.
void countAsAnnounced(Role& role) {
    Claims& claims = role.state<Claims>();
    for (const auto& goals : {std::span<const Goal>(kTaskGoals), std::span<const Goal>(kEquipGoals),
                              std::span<const Goal>(kTrialGoals), std::span<const Goal>(kActiveGoals)}) {
        for (const Goal& goal : goals) {
            if (role.level() >= goal.level) {
                claims.announced.insert(goal.id);
            }
        }
    }
}

/// Tells a role that reached a level of the achievements it completed. Claimable rewards are not announced:
/// their tray notices would pile up over the HUD of every role that levels.
void announce(Role& role) {
    Claims& claims = role.state<Claims>();
    for (const auto& goals : {std::span<const Goal>(kTaskGoals), std::span<const Goal>(kEquipGoals),
                              std::span<const Goal>(kTrialGoals), std::span<const Goal>(kActiveGoals)}) {
        for (const Goal& goal : goals) {
            // The level is tested first, since `insert` also marks the goal as told; its `second`
            // is true only the first time. A jump from level 9 to 15 pushes 111, 211 and 611, in
            // the order of the tables, and none of them again.
            if (role.level() >= goal.level && claims.announced.insert(goal.id).second) {
                role.push(38007, SCMD38007{goal.id});
            }
        }
    }
}

const Feature kAchievements("achievements", [](Handlers& handlers) {
    handlers.on(38000, listProgress);
    handlers.on(38001, listRecent);
    handlers.on(38002, [](Request& request) {
        request.reply(SCMD38002{.a_treasureArray = entriesOf(request.role, kTreasures)});
    });
    handlers.on(38014, [](Request& request) {
        request.reply(SCMD38014{.a_newArray = entriesOf(request.role, kNewcomerRewards)});
    });
    handlers.on<CCMD38003>(claimReward);
    handlers.on(38004, listWorn);
    handlers.on(38005, listOwned);
    handlers.on<CCMD38006>(wearPearl);
    // The two events fill the same `announced` set. A level gained pushes what is new, while a
    // role made at a level has its goals marked silently, so that its next level reports only
    // later ones.
    handlers.hear<RoleLevelled>([](const RoleLevelled& news) { announce(news.role); });
    handlers.hear<RoleMadeAtLevel>([](const RoleMadeAtLevel& made) { countAsAnnounced(made.role); });
});

} // namespace
} // namespace korivan::standin
