// Moving stacks between the backpack and the warehouse.
#include "standin/GameServer.hpp"
#include "standin/Handlers.hpp"
#include "standin/features/inventory.hpp"

namespace korivan::standin {
namespace {

// Moves a whole stack or part of one between two bags of the same role. Deposit and withdraw share
// moveStack with the bags swapped, and it makes every check before its first change, so a refusal
// leaves the inventory as it was.
constexpr int kDone = 1;
constexpr int kNoSuchItem = 2;
constexpr int kElsewhere = 4;
constexpr int kWrongCount = 5;
constexpr int kNoRoom = 6;

struct Move {
    int result = kDone;
    /// What lies in the other bag afterwards.
    const ItemStack* stack = nullptr;
};

Move moveStack(Role& role, int id, int count, int from, int to) {
    auto& inventory = role.state<Inventory>();
    ItemStack* stack = inventory.find(id);
    if (stack == nullptr) {
        return {kNoSuchItem};
    }
    if (stack->bag != from) {
        return {kElsewhere};
    }
    if (count < 1 || count > stack->count) {
        return {kWrongCount};
    }
    // A free cell is needed even when the other bag holds the same kind of item, since stacks are
    // not merged.
    const std::vector<int> free = inventory.freeCells(to);
    if (free.empty()) {
        return {kNoRoom};
    }
    // Taking 5 of 20 leaves 15 under the old id and cell, while the copy gets an id of its own and
    // the 5. From here on stack means the copy, so the lines below move only that.
    if (count < stack->count) {
        stack->count -= count;
        stack = &inventory.stacks.emplace_back(*stack);
        stack->id = role.server.newId();
        stack->count = count;
    }
    stack->bag = to;
    stack->cell = free.front();
    return {kDone, stack};
}

void deposit(Request& request, const CCMD15041& order) {
    const Move move = moveStack(request.role, order.a_id, order.b_num, BagId::kBackpack, BagId::kWarehouse);
    request.reply(SCMD15041{move.result, order.a_id, order.b_num});
}

void withdraw(Request& request, const CCMD15042& order) {
    const Move move = moveStack(request.role, order.a_id, order.b_num, BagId::kWarehouse, BagId::kBackpack);
    SCMD15042 reply{.a_result = move.result, .b_id = order.a_id};
    // Null after a refusal, which leaves the list empty.
    if (move.stack != nullptr) {
        reply.c_goodList.push_back(listEntryOf(*move.stack));
    }
    request.reply(reply);
}

const Feature kWarehouse("warehouse", [](Handlers& handlers) {
    handlers.on<CCMD15041>(deposit);
    handlers.on<CCMD15042>(withdraw);
});

} // namespace
} // namespace korivan::standin
