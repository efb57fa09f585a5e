// The timed system presents, the online-time presents and the gift-card codes.
#include "base/number.hpp"
#include "base/text.hpp"
#include "formats/Xml.hpp"
#include "game/festivals/records.hpp"
#include "standin/GameServer.hpp"
#include "standin/Handlers.hpp"
#include "standin/Role.hpp"
#include "standin/features/giftCards.hpp"
#include "standin/features/inventory.hpp"

#include <algorithm>
#include <array>
#include <set>
#include <string>

namespace korivan::standin {
namespace {

// Keeps two series of waiting presents and a set of gift codes for each role. The Presents state
// holds, for either series, an index into its table and the second at which that entry falls due;
// the status replies and the claims read the same two values. A claim checks for the end of the
// series first, then the clock, then whether the bag takes the gift, and only after giving does it
// raise the index and start the next wait. Codes take their own path through redeem, which
// remembers the used ones in the same state. Both series are also pushed shortly after a role
// enters.
constexpr int kPushDelayMs = 1200;

/// The day's timed presents: the seconds to wait for each, and what it holds.
struct TimedPresent {
    // Runs from the drawing of the present before, not from the start of the day: a role that
    // draws each one at once needs 30 + 60 + 120 + 300 + 600 + 900 = 2010 seconds for the series.
    int wait;
    std::vector<SCMD30070Node> gifts;
};
const std::array<TimedPresent, 6> kTimedPresents{{
    {30, {{23107, 2}, {21500, 5}}},
    {60, {{23203, 1}}},
    {120, {{21021, 1}, {21500, 5}, {23107, 2}}},
    {300, {{23303, 1}}},
    {600, {{21022, 1}}},
    {900, {{24000, 5}, {23203, 2}}},
}};

/// The online presents of a day: the wait before each, and its item.
struct OnlinePresent {
    int wait;
    int typeId;
};
// These waits add up as well: 120 + 600 + 1800 = 2520 seconds at the least.
constexpr std::array<OnlinePresent, 3> kOnlinePresents{{{120, 23203}, {600, 23303}, {1800, 21022}}};

/// The clocks start when the role is first seen.
struct Presents {
    // Both tables must have an entry, since front() is read here without a check.
    explicit Presents(Role& role)
        : timedReadyAt(role.server.seconds() + kTimedPresents.front().wait),
          onlineReadyAt(role.server.seconds() + kOnlinePresents.front().wait) {}

    /// The timed present on offer, counted from 0; the series is over at its end.
    std::size_t timed = 0;
    // In the server's seconds. Once the series is over it keeps its last value, which nobody
    // reads.
    int timedReadyAt = 0;
    // An index from 0 like timed; equal to the size of the table once all are claimed.
    std::size_t online = 0;
    int onlineReadyAt = 0;
    // Kept for each role, so a code that one role has used still works for another.
    std::set<std::string> cardsUsed;
};

// The index counts from 0 and the reply from 1. A present due at second 1030 shows 30 at second
// 1000, and 0, not a negative number, at second 1100.
SCMD30070 timedState(Role& role) {
    const Presents& presents = role.state<Presents>();
    if (presents.timed >= kTimedPresents.size()) {
        return {.a_current = SCMD30070::kLastPresent, .b_result = 1, .c_timeNum = 0};
    }
    return {.a_current = static_cast<int>(presents.timed + 1),
            .b_result = 1,
            .c_timeNum = std::max(0, presents.timedReadyAt - role.server.seconds()),
            .d_giftArr = kTimedPresents.at(presents.timed).gifts};
}

// Reads the wait of the present that the index now points at; past the last one there is nothing
// to time.
void startTimed(Role& role) {
    Presents& presents = role.state<Presents>();
    if (presents.timed < kTimedPresents.size()) {
        presents.timedReadyAt = role.server.seconds() + kTimedPresents.at(presents.timed).wait;
    }
}

// Puts the gifts into one list, so that the bag is asked about all of them together and not one by
// one.
bool hasRoomForGifts(Role& role, const std::vector<SCMD30070Node>& gifts) {
    std::vector<ItemGrant> items;
    for (const SCMD30070Node& gift : gifts) {
        items.push_back({.typeId = gift.a_goodsId, .count = gift.b_goodsNum});
    }
    return hasRoomForAll(role, items);
}

// Answers 0 when the series is over, 4 when it is too early, 3 when the bag lacks room and 1 when
// the gifts are given.
void drawTimed(Request& request) {
    Role& role = request.role;
    Presents& presents = role.state<Presents>();
    if (presents.timed >= kTimedPresents.size()) {
        request.reply(SCMD30071{.a_result = 0});
        return;
    }
    if (role.server.seconds() < presents.timedReadyAt) {
        request.reply(SCMD30071{.a_result = 4});
        return;
    }
    // Refers to the constant table, not to the index, so the reply below still names the drawn
    // gifts after the index has moved on.
    const std::vector<SCMD30070Node>& gifts = kTimedPresents.at(presents.timed).gifts;
    // Asked before the first gift is given: a bag with room for only some of them gets none, and
    // the present stays on offer.
    if (!hasRoomForGifts(role, gifts)) {
        request.reply(SCMD30071{.a_result = 3});
        return;
    }
    for (const SCMD30070Node& gift : gifts) {
        giveItems(role, gift.a_goodsId, gift.b_goodsNum);
    }
    sendBagList(role);
    ++presents.timed;
    // Must follow the increment. After the first draw at second T the index is 1, and the next
    // present is due at T + 60.
    startTimed(role);
    request.reply(SCMD30071{.a_result = 1, .b_goodsArr = gifts});
}

SCMD30900 onlineState(Role& role) {
    const Presents& presents = role.state<Presents>();
    if (presents.online >= kOnlinePresents.size()) {
        return {.a_result = 0};
    }
    return {.a_result = 1, .b_time_stamp = std::max(0, presents.onlineReadyAt - role.server.seconds())};
}

// The codes differ from those of drawTimed: 0 is success here, 1 too early, 2 the end of the
// series and 3 an item that could not be given.
void claimOnline(Request& request) {
    Role& role = request.role;
    Presents& presents = role.state<Presents>();
    if (presents.online >= kOnlinePresents.size()) {
        request.reply(SCMD30901{.a_result = 2});
        return;
    }
    if (role.server.seconds() < presents.onlineReadyAt) {
        request.reply(SCMD30901{.a_result = 1});
        return;
    }
    const int typeId = kOnlinePresents.at(presents.online).typeId;
    // With a single item, giving it is also the test for room. A failure leaves the index and the
    // clock alone, so the role can claim again.
    if (!giveItems(role, typeId)) {
        request.reply(SCMD30901{.a_result = 3});
        return;
    }
    sendBagList(role);
    ++presents.online;
    // Judged after the increment: the first claim answers a wait of 600, the third answers 0 and
    // marks the end.
    const bool isEnd = presents.online >= kOnlinePresents.size();
    int wait = 0;
    if (!isEnd) {
        wait = kOnlinePresents.at(presents.online).wait;
        presents.onlineReadyAt = role.server.seconds() + wait;
    }
    request.reply(
        SCMD30901{.a_result = 0, .b_time_stamp = wait, .c_good_id = typeId, .d_is_end = isEnd ? 1 : 0});
}

/// The cards that the stand-in knows, and what each gives. The newcomer card's pack is the one that the daily
/// hub's 新手卡礼包 shows the player, read from its activity table.
struct GiftCard {
    std::string_view code;
    int result; ///< what every use answers, unless it is 1
    // Empty for the newcomer card, whose pack is read when it is redeemed, and for cards that
    // always answer with a refusal.
    std::vector<SCMD30070Node> pack;
};
const std::array<GiftCard, 4> kGiftCards{{
    {kNewcomerCard, 1, {}},
    {"HUODONG2024", 1, {{21021, 2}}},
    {"USEDCARD01", 2, {}},
    {"OLDCARD01", 4, {}},
}};

/// "24000x5;28201x5" as items and counts; a piece that is no item and count is passed over.
std::vector<SCMD30070Node> packOf(std::string_view list) {
    std::vector<SCMD30070Node> pack;
    for (const std::string& piece : text::split(list, ";")) {
        const std::vector<std::string> sides = text::split(text::trim(piece), "x");
        // "24000" gives one side and "1x2x3" three; both are skipped without spoiling the other
        // pieces.
        if (sides.size() != 2) {
            continue;
        }
        const std::optional<double> typeId = number::tryParse(sides[0]);
        const std::optional<double> count = number::tryParse(sides[1]);
        if (typeId && count && *count > 0) {
            pack.push_back({number::toInt(*typeId), Int16(number::toInt(*count))});
        }
    }
    return pack;
}

// Takes the first entry of that name. Without one the pack is empty, which redeem answers with 3.
std::vector<SCMD30070Node> newcomerPack(GameServer& server) {
    for (const Xml& item : server.files.xml("assets/config/dailyTask.xml").children("item")) {
        if (item.attr("name") == "新手卡礼包") {
            return packOf(item.childText("intruceInfo"));
        }
    }
    return {};
}

// The code must match exactly. Codes that redeem adds itself are 0 for an unknown card, 5 for one
// this role has used, 3 for an empty pack and 6 for a full bag.
void redeem(Request& request, const CCMD15090& order) {
    const auto card = std::ranges::find(kGiftCards, order.a_card, &GiftCard::code);
    if (card == kGiftCards.end()) {
        request.reply(SCMD15090{.a_result = 0});
        return;
    }
    if (card->result != 1) {
        request.reply(SCMD15090{.a_result = card->result});
        return;
    }
    Presents& presents = request.role.state<Presents>();
    if (presents.cardsUsed.contains(order.a_card)) {
        request.reply(SCMD15090{.a_result = 5});
        return;
    }
    const std::vector<SCMD30070Node> pack =
        card->code == kNewcomerCard ? newcomerPack(request.role.server) : card->pack;
    // A card whose pack cannot be given is not spent: the player may try it again.
    if (pack.empty()) {
        request.reply(SCMD15090{.a_result = 3});
        return;
    }
    if (!hasRoomForGifts(request.role, pack)) {
        request.reply(SCMD15090{.a_result = 6});
        return;
    }
    for (const SCMD30070Node& item : pack) {
        giveItems(request.role, item.a_goodsId, item.b_goodsNum);
    }
    sendBagList(request.role);
    // Reached only after the pack was given, so every refusal above leaves the card unused.
    presents.cardsUsed.insert(order.a_card);
    request.reply(SCMD15090{.a_result = 1});
}

const Feature kPresents("presents", [](Handlers& handlers) {
    handlers.on(30070, [](Request& request) { request.reply(timedState(request.role)); });
    handlers.on(30071, drawTimed);
    handlers.on(30900, [](Request& request) { request.reply(onlineState(request.role)); });
    handlers.on(30901, claimOnline);
    handlers.on<CCMD15090>(redeem);
    handlers.hear<RoleEntered>([](const RoleEntered& news) {
        Role& role = news.role;
        // The states are worked out when the delay ends, so the seconds left are right at the
        // moment of sending.
        role.server.after(kPushDelayMs, [&role] {
            role.push(30070, timedState(role));
            role.push(30900, onlineState(role));
        });
    });
});

} // namespace

bool hasUsedNewcomerCard(Role& role) {
    return role.state<Presents>().cardsUsed.contains(std::string(kNewcomerCard));
}
} // namespace korivan::standin
