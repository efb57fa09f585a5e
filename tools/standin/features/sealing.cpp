// Demon sealing: paid draws in four tiers whose winnings go to a warehouse of 750 places, the moves from it
// into the bag, and the server's list of wins, each also told to everyone as a line of the system chat.

#include "formats/Xml.hpp"
#include "game/chat/ChatString.hpp"
#include "game/chat/records.hpp"
#include "game/items/GoodsBasic.hpp"
#include "game/sealing/records.hpp"
#include "standin/Handlers.hpp"
#include "standin/features/inventory.hpp"
#include "standin/features/role.hpp"

#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <map>

namespace korivan::standin {
namespace {

// Each request here changes or reads a list of stacks kept with the role, while a second list,
// shared by the whole server, holds the notable wins. A draw checks its limits, takes the gold,
// picks prizes from its tier's preview list and adds them up into stacks under fresh ids. Later
// requests find a stack by that id to hand it to the bag or throw it away. Moves give the goods
// before the stack is erased, so a stack that a full bag refuses stays where it is.
constexpr int kPlaces = 750;
constexpr int kMostRecords = 50;
constexpr int kLastTierLevel = 60;
constexpr std::int64_t kLeastGapMs = 500;
constexpr int kGemsPlaceholder = 4;
constexpr int kEquipmentPlaceholder = 5;
/// A win of this quality or better is told to everyone.
constexpr int kNotableColor = 4;

struct Tier {
    const char* demon;
    // Prices in gold, in the same order as `kDraws`. In the first tier one draw costs 4, ten cost
    // 36 and fifty cost 166.
    std::array<int, 3> costs;
    int gem;
    int equipment;
};

constexpr Tier kTiers[] = {
    {"精怪小妖", {4, 36, 166}, 21300, 11208},
    {"嗜血妖王", {8, 72, 332}, 21301, 11214},
    {"地狱妖皇", {16, 144, 664}, 21302, 11220},
    {"仙帝巨妖", {40, 380, 1800}, 21303, 11220},
};

constexpr int kDraws[] = {1, 10, 50};

// One place of the warehouse, however large `total` is. Two stacks may share a `typeId` when they
// come from different draws, so only `itemId` tells them apart.
struct Stack {
    int itemId = 0;
    int typeId = 0;
    int total = 0;
};

struct SealStore {
    std::vector<Stack> stacks;
    // Starts one gap below zero, so that a first draw passes even at time 0: 0 - (-500) is 500,
    // which is not less than the gap.
    std::int64_t lastDraw = -kLeastGapMs;
};

struct SealRecords {
    std::vector<SCMDSealRecordInfo> records;
    // Goes on counting when old records are dropped, so no two records of the list share a number.
    int lastAid = 0;
};

/// The preview lists of the four tiers, read once.
struct SealPrizes {
    std::array<std::vector<int>, 4> tiers;

    explicit SealPrizes(GameServer& server) {
        const Xml root = server.files.xml("assets/config/seal_preview.xml");
        const std::vector<Xml> lists = root.children("items");
        // Lists belong to tiers by their order in the file, the first to code 1. Lists beyond the
        // fourth are ignored, and a tier without a list stays empty, which `prizeOf` allows for.
        for (std::size_t i = 0; i < lists.size() && i < tiers.size(); ++i) {
            for (const Xml& item : lists[i].children("item")) {
                tiers[i].push_back(item.attrInt("id"));
            }
        }
    }
};

std::string nameOf(GameServer& server, int typeId) {
    const Ref<GoodsBasic> basic = server.files.goods(typeId);
    return basic ? basic->goods_name : std::string();
}

SCMDSealItemData dataOf(GameServer& server, const Stack& stack) {
    return {.a_itemId = stack.itemId,
            .b_total = stack.total,
            .c_typeId = stack.typeId,
            .d_name = nameOf(server, stack.typeId)};
}

// The two placeholder entries of a list stand for the tier's own goods: in the second tier 4
// becomes 21301 and 5 becomes 11214. Other entries are type ids already. An empty list pays the
// gem, so a draw that was paid for still yields something.
int prizeOf(Request& request, const Tier& tier, const std::vector<int>& list) {
    if (list.empty()) {
        return tier.gem;
    }
    const int drawn = list[request.server.random(0, static_cast<int>(list.size()) - 1)];
    if (drawn == kGemsPlaceholder) {
        return tier.gem;
    }
    return drawn == kEquipmentPlaceholder ? tier.equipment : drawn;
}

/// The win told in the system chat, with the links that the sealing window reads its record lines from.
std::string broadcastOf(const Role& role, const Tier& tier, const Stack& prize, const std::string& name) {
    // The role's id, {0}, fills both links: beside its name in the first, and after the stack's id
    // in the second.
    return fmt::format("恭喜[<a href='event:1,{0},{1}'><u>{1}</u></a>]在镇妖中成功击杀{2}，获得"
                       "<a href='event:2,{3},{0},1'><font color='#F070FF'> <u> {4} </u> </font></a>！",
                       role.id(), role.name(), tier.demon, prize.itemId, name);
}

void tellTheWin(Request& request, const Tier& tier, int code, const Stack& prize) {
    GameServer& server = request.server;
    SealRecords& list = server.state<SealRecords>();
    const std::string name = nameOf(server, prize.typeId);
    list.records.push_back({.a_aid = ++list.lastAid,
                            .a_playerId = request.role.id(),
                            .b_itemId = prize.itemId,
                            .b_typeId = prize.typeId,
                            .c_type = code,
                            .d_playerName = request.role.name(),
                            .e_itemName = name});
    // One record is added at a time, so dropping the oldest one is enough to stay at the limit.
    if (list.records.size() > kMostRecords) {
        list.records.erase(list.records.begin());
    }
    server.broadcast(11080,
                     SCMD11080{SystemLineKind::kSealing, broadcastOf(request.role, tier, prize, name)});
}

void draw(Request& request, const CCMD28002& ask) {
    const int code = ask.a_sealType;
    const int count = ask.b_total;
    // Both figures become indexes below, so they are checked first. `count` picks an entry of
    // `kDraws` and is not itself a number of draws: 3 means fifty.
    if (code < 1 || code > 4 || count < 1 || count > 3) {
        request.reply(SCMD28002{.a_result = SCMD28002::kFailed});
        return;
    }
    SealStore& store = request.role.state<SealStore>();
    const Tier& tier = kTiers[code - 1];
    const int draws = kDraws[count - 1];
    const std::int64_t now = request.server.now();
    int result = SCMD28002::kDone;
    if (now - store.lastDraw < kLeastGapMs) {
        result = SCMD28002::kTooFast;
    } else if (code == 4 && request.role.level() < kLastTierLevel) {
        // Only the fourth tier asks for a level.
        result = SCMD28002::kLevelTooLow;
    } else if (static_cast<int>(store.stacks.size()) + draws > kPlaces) {
        result = SCMD28002::kNoRoom;
    } else if (!spendGold(request.role, tier.costs[count - 1])) {
        result = SCMD28002::kTooLittleGold;
    }
    if (result != SCMD28002::kDone) {
        request.reply(SCMD28002{.a_result = result, .b_type = code});
        return;
    }
    // Set only by a draw that succeeds, so refused attempts do not lengthen the wait.
    store.lastDraw = now;
    const std::vector<int>& list = request.server.state<SealPrizes>().tiers[code - 1];
    std::map<int, int> won;
    for (int i = 0; i < draws; ++i) {
        // Equal prizes of one request add up: ten draws that give seven of one type and three of
        // another make two stacks.
        ++won[prizeOf(request, tier, list)];
    }
    SCMD28002 reply{.a_result = SCMD28002::kDone, .b_type = code};
    std::vector<Stack> notable;
    for (const auto& [typeId, total] : won) {
        const Stack stack{.itemId = request.server.newId(), .typeId = typeId, .total = total};
        store.stacks.push_back(stack);
        reply.c_records.push_back(dataOf(request.server, stack));
        const Ref<GoodsBasic> basic = request.server.files.goods(typeId);
        if (basic && basic->color >= kNotableColor) {
            notable.push_back(stack);
        }
    }
    request.reply(reply);
    for (const Stack& prize : notable) {
        tellTheWin(request, tier, code, prize);
    }
}

std::vector<SCMDSealItemData> warehouseOf(Request& request) {
    std::vector<SCMDSealItemData> list;
    for (const Stack& stack : request.role.state<SealStore>().stacks) {
        list.push_back(dataOf(request.server, stack));
    }
    return list;
}

std::vector<Stack>::iterator findStack(std::vector<Stack>& stacks, int itemId) {
    return std::ranges::find(stacks, itemId, &Stack::itemId);
}

void moveToBag(Request& request, const CCMD28004& move) {
    std::vector<Stack>& stacks = request.role.state<SealStore>().stacks;
    const auto stack = findStack(stacks, move.a_itemId);
    int result = SCMD28005::kDone;
    // A stack moves whole or not at all, so a request whose count differs from the stack's is
    // refused.
    if (stack == stacks.end() || stack->total != move.b_total) {
        result = SCMD28005::kFailed;
    } else if (!giveItems(request.role, stack->typeId, stack->total)) {
        result = SCMD28005::kNoRoom;
    } else {
        stacks.erase(stack);
    }
    request.reply(SCMD28004{.a_result = result, .b_index = move.c_index});
}

void drop(Request& request, const CCMD28005& dropped) {
    std::vector<Stack>& stacks = request.role.state<SealStore>().stacks;
    const auto stack = findStack(stacks, dropped.a_itemId);
    if (stack == stacks.end()) {
        request.reply(SCMD28005{.a_result = SCMD28005::kFailed});
        return;
    }
    stacks.erase(stack);
    request.reply(SCMD28005{.a_result = SCMD28005::kDone});
}

/// Nothing to move fails; a bag without room for every stack takes none of them.
void moveAllToBag(Request& request) {
    std::vector<Stack>& stacks = request.role.state<SealStore>().stacks;
    if (stacks.empty()) {
        request.reply(SCMD28007{.a_result = SCMD28005::kFailed});
        return;
    }
    std::map<int, int> wanted;
    for (const Stack& stack : stacks) {
        // Stacks of one type are asked for as one amount. Stacks of 3 and 5 might each fit alone
        // where 8 do not.
        wanted[stack.typeId] += stack.total;
    }
    const bool fits = std::ranges::all_of(wanted, [&request](const auto& entry) {
        return hasRoomFor(request.role, entry.first, entry.second);
    });
    if (!fits) {
        request.reply(SCMD28007{.a_result = SCMD28005::kNoRoom});
        return;
    }
    for (const auto& [typeId, total] : wanted) {
        giveItems(request.role, typeId, total);
    }
    stacks.clear();
    request.reply(SCMD28007{.a_result = SCMD28005::kDone});
}

const Feature kSealing("sealing", [](Handlers& handlers) {
    handlers.on(28001, [](Request& request) {
        request.reply(SCMD28001{.a_records = request.server.state<SealRecords>().records});
    });
    handlers.on<CCMD28002>(draw);
    handlers.on(28003, [](Request& request) { request.reply(SCMD28003{.a_records = warehouseOf(request)}); });
    handlers.on<CCMD28004>(moveToBag);
    handlers.on<CCMD28005>(drop);
    handlers.on(28006, [](Request& request) {
        // Throws away everything without giving any of it to the bag, and answers done even when
        // there was nothing.
        request.role.state<SealStore>().stacks.clear();
        request.reply(SCMD28006{.a_result = SCMD28005::kDone});
    });
    handlers.on(28007, moveAllToBag);
    handlers.on(28008, [](Request& request) {
        const int used = static_cast<int>(request.role.state<SealStore>().stacks.size());
        // Counts stacks, not goods: a stack of ten uses one of the 750 places.
        request.reply(SCMD28008{.a_last = kPlaces - used});
    });
});

} // namespace
} // namespace korivan::standin
