// The trade between two roles. A bot accepts too: it offers a few potions, and locks once the player has.
#include "standin/features/trade.hpp"

#include "game/items/GoodsBasic.hpp"
#include "game/trade/records.hpp"
#include "standin/GameServer.hpp"
#include "standin/Handlers.hpp"
#include "standin/features/combat.hpp"
#include "standin/features/inventory.hpp"
#include "standin/world/World.hpp"

#include <algorithm>
#include <memory>
#include <set>

namespace korivan::standin {
namespace {

// Carries a trade from invitation to exchange. Each role keeps a Trader in its state, and both
// roles share the same two Sides crosswise, so what one changes the other sees. invite and answer
// seat the two, putIn and takeBack change an offer until lock closes it, and confirm makes the
// exchange once both sides are locked and confirmed. Offers are copies and promises: nothing
// leaves a bag or purse before settle runs, so a cancelled trade has nothing to give back. A bot's
// side has no role, and the helpers take that null for a partner who needs no message, check or
// payment.
constexpr int kFailed = 0;
constexpr int kDone = 1;
constexpr int kOffline = 2;
constexpr std::size_t kOfferSlots = 24;

constexpr int kBotPotion = 23000;
constexpr int kBotPotions = 3;
constexpr int kBotCopper = 100;

struct Side {
    /// Null for a bot.
    Role* role = nullptr;
    /// As they were when they were offered.
    std::vector<ItemStack> items{};
    int copper = 0;
    // Nothing sets this back to false: a locked side stays so until the trade ends.
    bool isLocked = false;
    /// Its player pressed 交易; a bot does as soon as the player has.
    bool hasConfirmed = false;

    void tell(int command, RecordView notice = {}) const {
        if (role != nullptr) {
            role->push(command, notice);
        }
    }
};

/// `role.state<Trader>()`. Both sides are set during a trade, and neither outside one.
struct Trader {
    std::shared_ptr<Side> own{};
    std::shared_ptr<Side> other{};
    // Ids of the roles whose invitation is still unanswered; a repeated invitation adds nothing to
    // the set.
    std::set<int> invitedBy{};
};

bool isTrading(Role& role) {
    return role.state<Trader>().own != nullptr;
}

void seat(const std::shared_ptr<Side>& own, const std::shared_ptr<Side>& other, const SCMD18009& partner) {
    auto& trader = own->role->state<Trader>();
    trader.own = own;
    trader.other = other;
    own->tell(18009, partner);
}

// Needs a trade under way, since it reads through `other`. The list copies both role pointers
// before the loop clears anything, so the sides may go away midway.
void endTrade(Role& role) {
    for (Role* member : {role.state<Trader>().other->role, &role}) {
        if (member != nullptr) {
            member->state<Trader>().own = member->state<Trader>().other = nullptr;
        }
    }
}

void beginWithBot(Role& role, const SCMD18009& bot) {
    // settle puts this very stack into the player's bag, so it needs an id of its own.
    const ItemStack potions{.id = role.server.newId(), .typeId = kBotPotion, .count = kBotPotions};
    seat(std::make_shared<Side>(Side{&role}), std::make_shared<Side>(Side{nullptr, {potions}, kBotCopper}),
         bot);
    role.push(18004, SCMD18004{TradeOffer::kItem, potions.id, potions.count, potions.typeId});
    role.push(18004, SCMD18004{TradeOffer::kMoney, TradeOffer::kCopper, kBotCopper, 0});
}

void invite(Request& request, const CCMD18000& order) {
    // Result codes are local because their numbers differ from reply to reply: 3 means already
    // trading here and partner busy in answer.
    constexpr int kPartnerBusy = 0;
    constexpr int kAlreadyTrading = 3;
    constexpr int kInFight = 4;
    Role& role = request.role;
    Role* const guest = request.server.findRole(order.a_id);
    const auto& bots = zoneOf(role).bots;
    if (isTrading(role) || isInFight(role)) {
        request.reply(SCMD18000{isTrading(role) ? kAlreadyTrading : kInFight});
    } else if (const auto bot = bots.find(order.a_id); bot != bots.end()) {
        request.reply(SCMD18000{kDone});
        beginWithBot(role, {order.a_id, bot->second.record.j_name});
    } else if (guest == nullptr || !guest->isOnline()) {
        request.reply(SCMD18000{kOffline});
    } else if (guest == &role || isTrading(*guest)) {
        request.reply(SCMD18000{kPartnerBusy});
    } else {
        request.reply(SCMD18000{kDone});
        guest->state<Trader>().invitedBy.insert(role.id());
        guest->push(18001, SCMD18001{role.id(), role.name(), role.level()});
    }
}

void answer(Request& request, const CCMD18002& order) {
    constexpr int kRefused = 0;
    constexpr int kPartnerBusy = 3;
    constexpr int kAlreadyTrading = 4;
    Role& role = request.role;
    Role* const host = request.server.findRole(order.b_playerId);
    // erase runs first and uses the invitation up whatever follows, so it can be answered once; an
    // answer without one counts as offline.
    if (role.state<Trader>().invitedBy.erase(order.b_playerId) == 0 || !host->isOnline()) {
        request.reply(SCMD18002{kOffline});
    } else if (order.a_result != CCMD18002::kAccept) {
        request.reply(SCMD18002{kRefused});
        host->push(18010, SCMD18010{role.id(), role.name()});
    } else if (isTrading(role) || isTrading(*host)) {
        request.reply(SCMD18002{isTrading(role) ? kAlreadyTrading : kPartnerBusy});
    } else {
        request.reply(SCMD18002{kDone});
        // Each side is made once and passed to both seats in swapped places, so the guest's `own`
        // is the host's `other`.
        const auto guestSide = std::make_shared<Side>(Side{&role});
        const auto hostSide = std::make_shared<Side>(Side{host});
        seat(guestSide, hostSide, {host->id(), host->name()});
        seat(hostSide, guestSide, {role.id(), role.name()});
    }
}

// Only the offer changes here, not the purse. With 500 held, offers of 300 and then 200 leave 200
// on the table, and 0 withdraws the copper.
int offerCopper(Side& side, const CCMD18003& offer) {
    constexpr int kTooLittleMoney = 4;
    if (offer.b_itemId != TradeOffer::kCopper || offer.c_number < 0 ||
        offer.c_number > side.role->record.z3_tong) {
        return kTooLittleMoney;
    }
    side.copper = offer.c_number;
    return kDone;
}

int offerItem(Side& side, const CCMD18003& offer) {
    constexpr int kOfferFull = 2;
    constexpr int kNotInBag = 3;
    constexpr int kBound = 5;
    constexpr int kUntradable = 6;
    const ItemStack* stack = side.role->state<Inventory>().find(offer.b_itemId);
    // Stacks are traded whole: offering 5 of a stack of 20 ends here as not in the bag.
    if (stack == nullptr || stack->bag != BagId::kBackpack || stack->count != offer.c_number ||
        stack->typeId != offer.d_typeId) {
        return kNotInBag;
    }
    if (stack->bind == BindState::kBound) {
        return kBound;
    }
    if (side.role->server.files.goods(stack->typeId)->trade != 0) {
        return kUntradable;
    }
    // settle takes each entry's count from the bag, so a stack listed twice would be taken twice.
    if (std::ranges::count(side.items, stack->id, &ItemStack::id) > 0) {
        return kFailed;
    }
    if (side.items.size() >= kOfferSlots) {
        return kOfferFull;
    }
    side.items.push_back(*stack);
    return kDone;
}

/// The role's side while it may still be changed.
Side* openSideOf(Role& role) {
    Side* const side = role.state<Trader>().own.get();
    return side != nullptr && !side->isLocked ? side : nullptr;
}

void putIn(Request& request, const CCMD18003& offer) {
    int result = kFailed;
    if (Side* side = openSideOf(request.role)) {
        result = offer.a_type == TradeOffer::kMoney ? offerCopper(*side, offer) : offerItem(*side, offer);
    }
    request.reply(SCMD18003{result});
    if (result == kDone) {
        request.role.state<Trader>().other->tell(
            18004, SCMD18004{offer.a_type, offer.b_itemId, offer.c_number, offer.d_typeId});
    }
}

void takeBack(Request& request, const CCMD18012& order) {
    Side* const side = openSideOf(request.role);
    const bool isTaken = side != nullptr && std::erase_if(side->items, [&](const ItemStack& item) {
                                                return item.id == order.a_itemId;
                                            }) > 0;
    request.reply(SCMD18012{isTaken ? kDone : kFailed});
    if (isTaken) {
        request.role.state<Trader>().other->tell(18013,
                                                 SCMD18013{order.a_itemId, order.b_number, order.c_typeId});
    }
}

// A second lock finds no open side and is ignored, so the partner is told once.
void lock(Request& request) {
    if (Side* side = openSideOf(request.role)) {
        Side& other = *request.role.state<Trader>().other;
        side->isLocked = true;
        other.tell(18006);
        if (other.role == nullptr) {
            other.isLocked = true;
            side->tell(18006);
        }
    }
}

// Offers are copies, and the role may use or move the goods meanwhile. If 5 potions were offered
// and one was drunk, the bag holds 4 and the trade fails.
bool isStillOwned(const Side& side) {
    if (side.role == nullptr) {
        return true;
    }
    return side.copper <= side.role->record.z3_tong &&
           std::ranges::all_of(side.items, [&](const ItemStack& offered) {
               const ItemStack* held = side.role->state<Inventory>().find(offered.id);
               return held != nullptr && held->bag == BagId::kBackpack && held->count == offered.count &&
                      held->bind == offered.bind;
           });
}

// Counts the cells that the side's own goods will leave, one for each whole stack: 1 free cell and
// 2 stacks given make room for 3 received.
bool hasRoom(const Side& side, const Side& giver) {
    return side.role == nullptr ||
           side.role->state<Inventory>().freeCells(BagId::kBackpack).size() + side.items.size() >=
               giver.items.size();
}

void settle(const Side& side, const Side& giver) {
    if (side.role == nullptr) {
        return;
    }
    auto& inventory = side.role->state<Inventory>();
    // Giving comes first, because hasRoom counts these cells as free; otherwise front() below
    // could meet an empty list.
    for (const ItemStack& given : side.items) {
        inventory.lower(*inventory.find(given.id), given.count);
    }
    for (ItemStack received : giver.items) {
        // Asked for anew each time, as the stack just added fills a cell.
        received.cell = inventory.freeCells(BagId::kBackpack).front();
        inventory.stacks.push_back(received);
    }
    // Both amounts at once: giving 100 for 250 adds 150.
    side.role->record.z3_tong += giver.copper - side.copper;
    sendBagList(*side.role);
}

/// The exchange is made once both players have confirmed their locked offers; the first to confirm waits.
void confirm(Request& request) {
    // A copy, so that its shared pointers keep both sides alive after endTrade clears the roles'
    // own; the last loop still uses them.
    const Trader trader = request.role.state<Trader>();
    if (!trader.own) {
        return;
    }
    Side& own = *trader.own;
    Side& other = *trader.other;
    if (!own.isLocked || !other.isLocked) {
        own.tell(18011, SCMD18011{SCMD18011::kFailed});
        return;
    }
    // Tested before the confirmation is noted, so a full bag leaves the trade open and the player
    // can confirm again after clearing cells.
    if (!hasRoom(own, other) || !hasRoom(other, own)) {
        own.tell(18011, SCMD18011{hasRoom(own, other) ? SCMD18011::kPartnerBagFull : SCMD18011::kOwnBagFull});
        return;
    }
    own.hasConfirmed = true;
    if (other.role == nullptr) {
        other.hasConfirmed = true;
    }
    if (!other.hasConfirmed) {
        return;
    }
    // Checked last, right before the exchange, and for both sides: either both halves are made or
    // neither.
    const bool isSound = isStillOwned(own) && isStillOwned(other);
    if (isSound) {
        settle(own, other);
        settle(other, own);
    }
    endTrade(request.role);
    for (const Side* side : {&own, &other}) {
        side->tell(18011, SCMD18011{isSound ? SCMD18011::kDone : SCMD18011::kItemsChanged});
    }
}

/// Clients also cancel whenever their window closes after a trade.
void cancel(Role& role) {
    if (isTrading(role)) {
        // Must come before endTrade, which clears `other`.
        role.state<Trader>().other->tell(18007);
        endTrade(role);
    }
}

const Feature kTrade("trade", [](Handlers& handlers) {
    handlers.on<CCMD18000>(invite);
    handlers.on<CCMD18002>(answer);
    handlers.on<CCMD18003>(putIn);
    handlers.on<CCMD18012>(takeBack);
    handlers.on(18005, lock);
    handlers.on(18008, confirm);
    handlers.on(18007, [](Request& request) { cancel(request.role); });
    handlers.hear<RoleLeft>([](const RoleLeft& news) { cancel(news.role); });
});

} // namespace

const ItemStack* offeredTo(Role& role, int itemId) {
    const std::shared_ptr<Side>& partner = role.state<Trader>().other;
    if (partner == nullptr) {
        return nullptr;
    }
    const auto offered = std::ranges::find(partner->items, itemId, &ItemStack::id);
    // Points into the partner's offer, so it holds only until that offer changes or the trade
    // ends.
    return offered != partner->items.end() ? &*offered : nullptr;
}

} // namespace korivan::standin
