// Picking up what lies on the floor. Anybody may take any drop.
#include "game/bag/lootRecords.hpp"
#include "standin/GameServer.hpp"
#include "standin/Handlers.hpp"
#include "standin/features/combat.hpp"
#include "standin/features/inventory.hpp"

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

void pickUp(Request& request, const CCMD15053& pick) {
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
