// The escort run: 总镖头 hands out the cart of the role's level band for a fee, three a day, the escort
// masters refresh it for a token, the hand-in pays by its colour and gives the fee back, and three times a
// day the triple-reward period makes both three times as large.
#include "standin/features/escort.hpp"
#include "game/daily/records.hpp"
#include "game/hud/records.hpp"
#include "game/quests/records.hpp"
#include "game/sync/records.hpp"

#include "standin/Handlers.hpp"
#include "standin/features/calendar.hpp"
#include "standin/features/daily.hpp"
#include "standin/features/inventory.hpp"
#include "standin/features/quests.hpp"
#include "standin/features/role.hpp"
#include "standin/features/scene.hpp"

#include <algorithm>
#include <array>

namespace korivan::standin {
namespace {

constexpr int kRefreshToken = 28517;
constexpr std::array kEscortQuests{61008, 61012, 61013, 61014, 61038, 61039, 61041};
constexpr int kEscortsADay = 3;
constexpr int kEscortHeld = 114;
constexpr int kEscortsFull = 115;
constexpr int kFeeShort = 111;
/// The carts from white to purple: the look over the role's head, and what each pays of its quest's copper
/// and experience, in tenths.
constexpr std::array kCartLooks{1, 20, 21, 22};
constexpr std::array kCartTenths{10, 15, 20, 30};
constexpr int kTopCart = static_cast<int>(kCartLooks.size());
constexpr std::array kMasters{20920, 20922, 20924};
/// The fee is this share of the quest's copper, and comes back with the reward; a cart given up keeps it.
constexpr int kFeeDivisor = 2;
/// The triple-reward periods begin at these hours of the server's day (UTC+8) and last an hour.
constexpr std::array kTripleHours{0, 14, 19};
constexpr int kTripleSeconds = 3600;
constexpr int kTriple = 3;
constexpr int kDaySeconds = 24 * 3600;
constexpr int kZoneSeconds = 8 * 3600;
/// Long enough for the client to have reached the world.
constexpr int kPushDelayMs = 1500;

struct EscortState {
    /// 0 no cart; 1 white, 2 green, 3 blue, 4 purple.
    int cart = 0;
    std::array<int, kMasters.size()> mastersUsed{};
    /// The fee paid for the cart under way, and whether it was taken in a triple-reward period.
    int fee = 0;
    bool isTriple = false;
    /// The escort runs taken on `day`.
    int taken = 0;
    int day = -1;
    /// Counts the role's entries, so that only the latest one goes on telling it of the periods.
    int entry = 0;
};

bool isEscort(int questId) {
    return std::ranges::find(kEscortQuests, questId) != kEscortQuests.end();
}

int secondOfDay(const GameServer& server) {
    return (server.seconds() + kZoneSeconds) % kDaySeconds;
}

/// The seconds left of the triple-reward period that is on, or 0.
int tripleSecondsLeft(const GameServer& server) {
    const int second = secondOfDay(server);
    for (const int hour : kTripleHours) {
        const int begins = hour * 3600;
        if (second >= begins && second < begins + kTripleSeconds) {
            return begins + kTripleSeconds - second;
        }
    }
    return 0;
}

int secondsUntilNextTriple(const GameServer& server) {
    const int second = secondOfDay(server);
    int soonest = kDaySeconds;
    for (const int hour : kTripleHours) {
        soonest = std::min(soonest, ((hour * 3600 - second) % kDaySeconds + kDaySeconds) % kDaySeconds);
    }
    return soonest;
}

/// Tells the role's client of the period that is on, and again whenever one begins or ends, for as long as
/// the role stays in the game.
void tellOfTriplePeriods(Role& role, int entry, bool isChange) {
    if (role.account.playing != &role || role.state<EscortState>().entry != entry) {
        return;
    }
    const int left = tripleSecondsLeft(role.server);
    if (left > 0 || isChange) {
        role.push(30300, SCMD30300{.a_result = static_cast<Int8>(left > 0 ? 1 : 0), .c_time = left});
    }
    if (isChange) {
        // The escorts on offer pay as the period that has begun or ended has them.
        role.push(30006, SCMD30006{QuestNotice::kBothLists, 0});
    }
    const int next = left > 0 ? left : secondsUntilNextTriple(role.server);
    role.server.after(std::int64_t{next} * 1000, [&role, entry] { tellOfTriplePeriods(role, entry, true); });
}

EscortState& today(Role& role) {
    EscortState& state = role.state<EscortState>();
    const CalendarDay date = standin::today(role.server);
    const int day = date.year * 10'000 + date.month * 100 + date.day;
    if (state.day != day) {
        state.day = day;
        state.taken = 0;
    }
    return state;
}

/// Everybody who sees the role sees its cart, or that it has none, and so do those who come into sight later.
void showCart(Role& role, int cart) {
    const int look = cart > 0 ? kCartLooks.at(static_cast<std::size_t>(cart - 1)) : 0;
    role.carriedLook = look;
    tellThoseWhoSee(role, 12041, SCMD12041{.a_playerId = role.id(), .b_isDart = static_cast<Int8>(look)});
}

/// The fee is paid in copper, never in bound copper, since it comes back as copper.
bool payFee(Role& role, int fee) {
    if (role.record.z3_tong < fee) {
        return false;
    }
    role.record.z3_tong -= fee;
    sendHealthAndMoney(role);
    return true;
}

/// An escort goes in the camp mode, where the other camps may rob the cart.
void toCampMode(Role& role) {
    role.record.zb_pkMode = PkMode::kRealm;
    role.push(13012, SCMD13012{.a_succed = SCMD13012::kChanged, .b_pkmode = PkMode::kRealm});
}

/// One escort at a time, three a day, for a fee; an accepted one puts a white cart under the role.
void takeEscort(const QuestAccepting& accepting) {
    Role& role = accepting.role;
    const int questId = accepting.order.a_taskId;
    const auto refuse = [&](int code) {
        accepting.isRefused = true;
        role.push(30003, SCMD30003{questId, code});
    };
    const QuestPlan* quest = isEscort(questId) ? findQuest(role.server, questId) : nullptr;
    if (quest == nullptr) {
        return;
    }
    EscortState& state = today(role);
    const bool isTriple = tripleSecondsLeft(role.server) > 0;
    const int fee = quest->record.f2_copper / kFeeDivisor * (isTriple ? kTriple : 1);
    const bool fitsBand = role.level() >= quest->record.b_level &&
                          (quest->highestLevel == 0 || role.level() <= quest->highestLevel);
    if (std::ranges::any_of(kEscortQuests, [&](int held) { return hasReceivedQuest(role, held); })) {
        refuse(kEscortHeld);
    } else if (state.taken >= kEscortsADay) {
        refuse(kEscortsFull);
    } else if (fitsBand && !payFee(role, fee)) {
        refuse(kFeeShort);
    } else if (fitsBand) {
        ++state.taken;
        state.cart = 1;
        state.mastersUsed = {};
        state.fee = fee;
        state.isTriple = isTriple;
        showCart(role, state.cart);
        toCampMode(role);
    }
}

/// What the cart under way pays of its quest's copper and experience, in tenths: a better one more, one taken
/// in a triple period three times as much.
int paidTenths(const EscortState& state) {
    return kCartTenths.at(static_cast<std::size_t>(std::clamp(state.cart, 1, kTopCart) - 1)) *
           (state.isTriple ? kTriple : 1);
}

/// The escort under way names the copper and experience that its cart pays, so that the guide and the hand-in
/// list what the hand-in gives; one offered in a triple-reward period names the white cart's pay of the
/// period, whose half the fee takes.
void nameEscortPay(const QuestListing& listing) {
    const EscortState& state = listing.role.state<EscortState>();
    if (!isEscort(listing.quest.a_id)) {
        return;
    }
    int tenths = 0;
    if (listing.isOffer) {
        tenths = tripleSecondsLeft(listing.role.server) > 0 ? kCartTenths.front() * kTriple : 0;
    } else if (state.cart != 0) {
        tenths = paidTenths(state);
    }
    if (tenths == 0) {
        return;
    }
    listing.quest.f2_copper = listing.quest.f2_copper * tenths / 10;
    listing.quest.g_experience = listing.quest.g_experience * tenths / 10;
}

/// The cart is handed in: it pays by its colour and period, the fee comes back, and the role walks on without
/// it.
void deliverEscort(const QuestHandedIn& news) {
    if (!isEscort(news.plan.id())) {
        return;
    }
    Role& role = news.role;
    EscortState& state = role.state<EscortState>();
    const int tenths = paidTenths(state);
    // The quest itself has paid its copper and experience once.
    giveCopper(role, news.plan.record.f2_copper * (tenths - 10) / 10 + state.fee);
    grantExperience(role, news.plan.record.g_experience * (tenths - 10) / 10);
    state = {.taken = state.taken, .day = state.day, .entry = state.entry};
    showCart(role, 0);
    countLiveness(role, Liveness::kEscort);
}

void refreshCart(Request& request, const CCMD30104& order) {
    EscortState& state = request.role.state<EscortState>();
    const auto master = std::ranges::find(kMasters, order.a_npcId.value);
    const auto used = static_cast<std::size_t>(master - kMasters.begin());
    int result = 1;
    if (master == kMasters.end()) {
        result = 3;
    } else if (state.cart == 0) {
        result = 8;
    } else if (state.mastersUsed.at(used) != 0) {
        result = 5;
    } else if (state.cart >= kTopCart) {
        result = 6;
    } else if (!takeItems(request.role, kRefreshToken)) {
        result = 7;
    } else {
        state.mastersUsed.at(used) = 1;
        result = request.server.random(0, 1) == 1 ? 1 : 2;
        state.cart += result == 1 ? 1 : 0;
    }
    request.reply(SCMD30104{result});
    if (result == 1) {
        showCart(request.role, state.cart);
        // The better cart pays more, and the quest's rewards say so.
        request.role.push(30006, SCMD30006{QuestNotice::kReceivedList, 0});
    }
}

const Feature kEscort("escort", [](Handlers& handlers) {
    handlers.on(30103, [](Request& request) {
        const auto& used = request.role.state<EscortState>().mastersUsed;
        request.reply(SCMD30103{used[0], used[1], used[2]});
    });
    handlers.on<CCMD30104>(refreshCart);
    handlers.hear<QuestAccepting>(takeEscort);
    handlers.hear<QuestListing>(nameEscortPay);
    handlers.hear<QuestHandedIn>(deliverEscort);
    // A cart given up is lost, and its fee with it; one still under way follows the role into every scene.
    handlers.hear<QuestDropped>([](const QuestDropped& news) {
        if (isEscort(news.questId)) {
            EscortState& state = news.role.state<EscortState>();
            state = {.taken = state.taken, .day = state.day, .entry = state.entry};
            showCart(news.role, 0);
        }
    });
    handlers.hear<RoleArrived>([](const RoleArrived& news) {
        if (const int cart = news.role.state<EscortState>().cart; cart > 0) {
            showCart(news.role, cart);
        }
    });
    handlers.hear<RoleEntered>([](const RoleEntered& news) {
        Role& role = news.role;
        const int entry = ++role.state<EscortState>().entry;
        role.server.after(kPushDelayMs, [&role, entry] { tellOfTriplePeriods(role, entry, false); });
    });
});

} // namespace

bool isEscorting(Role& role) {
    return role.state<EscortState>().cart > 0;
}

} // namespace korivan::standin
