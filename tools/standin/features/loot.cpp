// Picking up what lies on the floor. Anybody may take any drop; in a dungeon, the teammates inside roll for
// it.
#include "game/bag/lootRecords.hpp"
#include "game/teams/records.hpp"
#include "standin/GameServer.hpp"
#include "standin/Handlers.hpp"
#include "standin/features/combat.hpp"
#include "standin/features/inventory.hpp"
#include "standin/features/teams.hpp"
#include "standin/world/World.hpp"

#include <algorithm>
#include <vector>

namespace korivan::standin {
namespace {

/// Every drop holds one item, so it lists as a pack of one.
void listPack(Request& request, const CCMD15002& query) {
    SCMD15002 reply{.a_state = SCMD15002::kGone, .b_itemId = query.a_id};
    if (const FloorDrop* drop = findDrop(request.role, query.a_id)) {
        reply.a_state = SCMD15002::kListed;
        reply.c_list.push_back({drop->goodsId, 1});
    }
    request.reply(reply);
}

int take(Role& role, const CCMD15053& pick) {
    const FloorDrop* drop = findDrop(role, pick.a_packId);
    if (drop == nullptr) {
        return SCMD15053::kPackGone;
    }
    if (drop->goodsId != pick.b_itemId) {
        return SCMD15053::kItemGone;
    }
    return giveItems(role, drop->goodsId) ? SCMD15053::kPicked : SCMD15053::kBagFull;
}

constexpr int kHighestRoll = 100;

/// The picker and the teammates in the same dungeon with it, when there are any besides the picker.
std::vector<Role*> theTeamInside(Role& picker) {
    std::vector<Role*> inside{&picker};
    if (!zoneOf(picker).plan.isDungeon()) {
        return {};
    }
    for (Role* mate : teammatesOf(picker)) {
        if (mate != nullptr && mate->isOnline() && mate->sceneId() == picker.sceneId()) {
            inside.push_back(mate);
        }
    }
    return inside.size() > 1 ? inside : std::vector<Role*>{};
}

/// Each of the team inside rolls for the drop that one of them picked up, and the highest roll with room in
/// its bag takes it (the first of equal rolls); all of them are told the rolls and who took what.
void rollForIt(Request& request, const CCMD15053& pick, const std::vector<Role*>& team) {
    const FloorDrop* drop = findDrop(request.role, pick.a_packId);
    if (drop == nullptr || drop->goodsId != pick.b_itemId) {
        request.reply(SCMD15053{drop == nullptr ? SCMD15053::kPackGone : SCMD15053::kItemGone, pick.a_packId,
                                pick.b_itemId});
        return;
    }
    std::vector<std::pair<int, Role*>> rolls;
    SCMD24020 told{.c_goodsId = drop->goodsId};
    for (Role* member : team) {
        const int dot = request.server.random(1, kHighestRoll);
        rolls.emplace_back(dot, member);
        told.d_list.push_back({member->name(), static_cast<Int8>(dot)});
    }
    std::ranges::stable_sort(rolls, std::ranges::greater{}, &std::pair<int, Role*>::first);
    const auto winner =
        std::ranges::find_if(rolls, [&](const auto& roll) { return giveItems(*roll.second, drop->goodsId); });
    if (winner == rolls.end()) {
        request.reply(SCMD15053{SCMD15053::kBagFull, pick.a_packId, pick.b_itemId});
        return;
    }
    Role& taker = *winner->second;
    told.a_name = taker.name();
    told.b_dotNum = static_cast<Int8>(winner->first);
    // Whoever loses sees the drop gone from the floor, as when another picks it up first.
    request.reply(SCMD15053{&taker == &request.role ? SCMD15053::kPicked : SCMD15053::kPackGone,
                            pick.a_packId, pick.b_itemId});
    removeDrop(request.role, pick.a_packId);
    for (Role* member : team) {
        member->push(24020, told);
    }
    taker.push(15110, SCMD15110{.a_id = pick.b_itemId});
}

void pickUp(Request& request, const CCMD15053& pick) {
    if (const std::vector<Role*> team = theTeamInside(request.role); !team.empty()) {
        rollForIt(request, pick, team);
        return;
    }
    const int state = take(request.role, pick);
    request.reply(SCMD15053{state, pick.a_packId, pick.b_itemId});
    if (state == SCMD15053::kPicked) {
        removeDrop(request.role, pick.a_packId);
        request.role.push(15110, SCMD15110{.a_id = pick.b_itemId});
    }
}

const Feature kLoot("loot", [](Handlers& handlers) {
    handlers.on<CCMD15002>(listPack);
    handlers.on<CCMD15053>(pickUp);
});

} // namespace
} // namespace korivan::standin
