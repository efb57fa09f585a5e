// Marriage: a proposal by name and its answer, the day's banquet slots, the cards, the hall with its tables,
// gifts and eating, the ceremony once both are ready, the certificate with its fireworks, and divorce.
#include "standin/features/marriage.hpp"
#include "base/text.hpp"
#include "game/chat/ChatString.hpp"
#include "game/chat/records.hpp"
#include "game/marriage/records.hpp"
#include "game/role/PlayerBaseVo.hpp"
#include "standin/GameServer.hpp"
#include "standin/Handlers.hpp"
#include "standin/features/calendar.hpp"
#include "standin/features/friends.hpp"
#include "standin/features/inventory.hpp"
#include "standin/features/mail.hpp"
#include "standin/features/role.hpp"
#include "standin/features/scene.hpp"
#include "standin/features/teams.hpp"
#include "standin/features/transformation.hpp"

#include <algorithm>
#include <array>
#include <optional>
#include <set>

namespace korivan::standin {
namespace {

constexpr int kHall = kWeddingHall;
constexpr int kChamber = kBridalChamber;
constexpr int kCity = 300;
constexpr int kMale = 1;
constexpr int kFemale = 2;
constexpr int kProposalCost = 518720;
/// The answer to a refusal of a proposal, which has no words of its own.
constexpr int kRefusalTaken = 0;
constexpr int kDivorceCost = 100000;
/// What the proposal asks of two friends' intimacy, and what a divorce takes from it.
constexpr int kProposalIntimacy = 9000;
constexpr int kDivorceIntimacy = 2000;
constexpr int kCardPrice = 10;
constexpr int kFirstCards = 10;
/// A booked banquet opens this long after the booking, whatever its slot says, and lasts a slot. The hall
/// holds one banquet at a time, so one that falls due while another runs waits for that one's end.
constexpr int kOpensAfterMs = 10000;
constexpr int kBanquetSeconds = 15 * 60;
constexpr std::array<int, 4> kKindCost{0, 0, 1314, 3344};
constexpr int kSlots = 8;
constexpr int kEating = 28;
/// The matchmaker's and the couple's lines of one ceremony.
constexpr int kCeremonyLines = 13;
/// The ring that the booking window promises by mail once the wedding is over, by the banquet's kind.
constexpr std::array<int, 4> kRing{0, 10302, 10303, 10304};
constexpr std::array<std::string_view, 4> kRingName{"", "一级永恒之戒", "三级永恒之戒", "四级永恒之戒"};

struct Banquet {
    int groom = 0;
    int bride = 0;
    int kind = 0;
    int field = 0;
    /// Its hour has come; it opens as soon as the hall is free.
    bool isDue = false;
    bool isOn = false;
    bool isOver = false;
    bool ceremonyDone = false;
    /// The server's millisecond at which it opened.
    std::int64_t openedAt = 0;
    int linesSaid = 0;
    std::set<int> ready{};
    std::set<int> invited{};
    std::set<int> certified{};
    CalendarDay weddingDay{};
    int cards = kFirstCards;
};

/// The server's marriages: who proposed to whom, and the banquets of the day.
struct Weddings {
    /// By the proposed role, the proposer.
    std::map<int, int> proposals{};
    std::vector<Banquet> banquets{};
    int couples = 0;
    /// Roles that have logged in and are told of the running banquet once their first scene has loaded.
    std::set<int> toldLater{};

    Banquet* ofRole(int roleId) {
        const auto found = std::ranges::find_if(banquets, [roleId](const Banquet& banquet) {
            return !banquet.isOver && (banquet.groom == roleId || banquet.bride == roleId);
        });
        return found == banquets.end() ? nullptr : &*found;
    }
    Banquet* running() {
        const auto found =
            std::ranges::find_if(banquets, [](const Banquet& b) { return b.isOn && !b.isOver; });
        return found == banquets.end() ? nullptr : &*found;
    }
};

/// `role.state<Spouse>()`: the id of the role's spouse, 0 for none, and whether a banquet was held.
struct Spouse {
    int id = 0;
    bool heldBanquet = false;
    bool eating = false;
    /// The server's second of the role's last divorce, if any: for seven days it neither proposes nor is
    /// proposed to, as the matchmaker's question before the divorce says.
    std::optional<int> divorcedAt{};
};

constexpr int kSevenDays = 7 * 24 * 60 * 60;

bool divorcedLately(Role& role) {
    const std::optional<int>& divorced = role.state<Spouse>().divorcedAt;
    return divorced && role.server.seconds() - *divorced < kSevenDays;
}

Weddings& weddings(GameServer& server) {
    return server.state<Weddings>();
}

std::string slotTime(int field) {
    const int start = 18 * 60 + (field - 1) * 30;
    return fmt::format("{:02}:{:02}-{:02}:{:02}", start / 60, start % 60, (start + 30) / 60,
                       (start + 30) % 60);
}

/// Whether the two are friends at all, and then as close as a proposal asks.
bool areFriends(Role& one, Role& two) {
    const std::vector<int> friendIds = friendIdsOf(one);
    return std::ranges::find(friendIds, two.id()) != friendIds.end();
}

bool closeEnough(Role& one, Role& two) {
    return intimacyOf(one.server, one.id(), two.id()) >= kProposalIntimacy;
}

void marry(Role& husband, Role& wife) {
    husband.state<Spouse>() = {.id = wife.id()};
    wife.state<Spouse>() = {.id = husband.id()};
    husband.record.zd_peiou = wife.name();
    wife.record.zd_peiou = husband.name();
    sendRecord(husband);
    sendRecord(wife);
}

void propose(Request& request, const CCMD48000& proposal) {
    Role& role = request.role;
    const auto answer = [&request](int result) { request.reply(SCMD48000{.a_result = result}); };
    // Without a name, as the matchmaker asks, the proposal goes to the other member of a team of two.
    const std::vector<Role*> teammates = teammatesOf(role);
    if (proposal.a_name.empty() && (teammates.size() != 1 || teammates.front() == nullptr)) {
        answer(17);
        return;
    }
    Role* const partner =
        proposal.a_name.empty() ? teammates.front() : request.server.findRole(proposal.a_name);
    if (role.record.i_sex != kMale) {
        answer(2);
    } else if (!role.record.zd_peiou.empty()) {
        answer(16);
    } else if (divorcedLately(role)) {
        answer(6);
    } else if (std::int64_t{role.record.z3_tong} + role.record.z3a_lockCopper < kProposalCost) {
        answer(3);
    } else if (partner == nullptr) {
        answer(13);
    } else if (!partner->isOnline()) {
        answer(7);
    } else if (partner->record.i_sex == role.record.i_sex) {
        answer(8);
    } else if (!areFriends(role, *partner)) {
        answer(9);
    } else if (!closeEnough(role, *partner)) {
        answer(10);
    } else if (!partner->record.zd_peiou.empty()) {
        answer(11);
    } else if (divorcedLately(*partner)) {
        answer(14);
    } else if (weddings(request.server).proposals[partner->id()] == role.id()) {
        answer(5);
    } else {
        weddings(request.server).proposals[partner->id()] = role.id();
        answer(1);
        partner->push(48001, SCMD48001{.a_id = role.id(), .b_name = role.name()});
    }
}

void answerProposal(Request& request, const CCMD48002& answer) {
    Role& wife = request.role;
    Weddings& all = weddings(request.server);
    Role* const husband = request.server.findRole(answer.b_id);
    const auto found = all.proposals.find(wife.id());
    if (husband == nullptr || found == all.proposals.end() || found->second != husband->id()) {
        request.reply(SCMD48002{.a_result = 6});
        return;
    }
    all.proposals.erase(found);
    if (answer.a_type == CCMD48002::kRefuse) {
        // Her refusal is answered too, with a result that her client words as nothing, so that it does not
        // stand waiting for the server; he is told that he was refused.
        request.reply(SCMD48002{.a_result = kRefusalTaken});
        husband->push(48016, SCMD48016{.a_result = 9});
        return;
    }
    if (!husband->record.zd_peiou.empty() || !wife.record.zd_peiou.empty()) {
        request.reply(SCMD48002{.a_result = 10});
        husband->push(48016, SCMD48016{.a_result = 11});
        return;
    }
    // The two may have parted as friends, or grown less close, since he asked.
    if (!areFriends(wife, *husband)) {
        request.reply(SCMD48002{.a_result = 8});
        husband->push(48016, SCMD48016{.a_result = 7});
        return;
    }
    if (!closeEnough(wife, *husband)) {
        request.reply(SCMD48002{.a_result = 9});
        husband->push(48016, SCMD48016{.a_result = 8});
        return;
    }
    if (!spendCopper(*husband, kProposalCost)) {
        request.reply(SCMD48002{.a_result = 4});
        husband->push(48016, SCMD48016{.a_result = 4});
        return;
    }
    marry(*husband, wife);
    request.reply(SCMD48002{.a_result = 1});
    husband->push(48016, SCMD48016{.a_result = 1});
}

/// The second of the server's day (UTC+8) at which a slot ends.
int slotEnd(int field) {
    return (18 * 60 + field * 30) * 60;
}

std::vector<SCMD48003Node> slotsFor(GameServer& server, int roleId) {
    constexpr int kZoneSeconds = 8 * 3600;
    constexpr int kDaySeconds = 24 * 3600;
    const int second = (server.seconds() + kZoneSeconds) % kDaySeconds;
    std::vector<SCMD48003Node> slots;
    for (int field = 1; field <= kSlots; ++field) {
        // A slot whose half hour is over is past, as one whose banquet was held.
        int state = second >= slotEnd(field) ? 1 : field == kSlots ? 5 : 2;
        for (const Banquet& banquet : weddings(server).banquets) {
            if (banquet.field == field) {
                state = banquet.groom == roleId ? 4 : banquet.isOver ? 1 : 3;
            }
        }
        slots.push_back({.a_field = field, .b_state = state, .c_time = slotTime(field)});
    }
    return slots;
}

void listSlots(Request& request) {
    const Spouse& spouse = request.role.state<Spouse>();
    if (spouse.id == 0) {
        request.reply(SCMD48003{.a_result = 2});
    } else if (spouse.heldBanquet) {
        request.reply(SCMD48003{.a_result = 3});
    } else {
        request.reply(SCMD48003{.a_result = 1, .b_array = slotsFor(request.server, request.role.id())});
    }
}

/// The banquet's announcement as `reader` reads it: the guests are asked to bless the two, and the two
/// themselves to go and receive their guests.
std::string announcement(const Role& groom, const Role& bride, int reader) {
    const std::string couple =
        fmt::format("<font color='#FFFF00'>{}</font>与<font color='#FF80C0'>{}</font>的婚宴开始了，",
                    groom.name(), bride.name());
    if (reader == groom.id() || reader == bride.id()) {
        return couple + "快去喜宴大堂迎接宾客吧！";
    }
    return couple + "快去喜宴大堂祝福他们吧！";
}

/// The running banquet's announcement to `reader`, its countdown at the seconds that it still has.
SCMD48014 announcementOf(GameServer& server, const Banquet& banquet, int reader) {
    const Role* const groom = server.findRole(banquet.groom);
    const Role* const bride = server.findRole(banquet.bride);
    if (groom == nullptr || bride == nullptr) {
        return {};
    }
    const auto gone = static_cast<int>((server.now() - banquet.openedAt) / 1000);
    return {.a_state = SCMD48014::kOn,
            .b_time = std::max(kBanquetSeconds - gone, 0),
            .c_str = announcement(*groom, *bride, reader),
            .d_careerM = groom->record.m_career,
            .e_careerW = bride->record.m_career};
}

void openBanquet(GameServer& server, int groomId);

/// Calls the couple into their banquet with its notice in front of them, its button on the strip being easy
/// to miss among the others: a couple that had not seen it come there found the fifteen minutes over, and
/// their one banquet gone.
void callTheCoupleIn(GameServer& server, const Banquet& banquet, Role& spouse) {
    const Role* const groom = server.findRole(banquet.groom);
    const Role* const bride = server.findRole(banquet.bride);
    if (groom == nullptr || bride == nullptr || !spouse.isOnline() || spouse.sceneId() == kHall) {
        return;
    }
    spouse.push(48008, SCMD48008{.a_str = announcement(*groom, *bride, spouse.id()),
                                 .b_careerM = groom->record.m_career,
                                 .c_careerW = bride->record.m_career});
}

/// Ends the groom's banquet, then opens the first of those that fell due meanwhile.
void endBanquet(GameServer& server, int groomId) {
    Weddings& all = weddings(server);
    for (Banquet& banquet : all.banquets) {
        if (banquet.groom == groomId && banquet.isOn && !banquet.isOver) {
            banquet.isOver = true;
            server.broadcast(48014, SCMD48014{.a_state = SCMD48014::kOver});
            // The hall is its banquet's: those still in it at the end go back to the city, guests and couple
            // alike, as one who logs in there afterwards does, so that nobody of this banquet stands in the
            // next couple's, to which they were not asked.
            for (Role* const left : server.rolesIn(kHall)) {
                moveToScene(*left, kCity);
            }
        }
    }
    const auto next =
        std::ranges::find_if(all.banquets, [](const Banquet& b) { return b.isDue && !b.isOn && !b.isOver; });
    if (next != all.banquets.end()) {
        openBanquet(server, next->groom);
    }
}

/// Announces the groom's banquet to all, unless another couple's holds the hall: until that one ends, neither
/// this couple nor their guests could enter their own.
void openBanquet(GameServer& server, int groomId) {
    Banquet* const banquet = weddings(server).ofRole(groomId);
    Role* const groom = server.findRole(groomId);
    Role* const bride = banquet == nullptr ? nullptr : server.findRole(banquet->bride);
    if (groom == nullptr || bride == nullptr || banquet->isOn) {
        return;
    }
    banquet->isDue = true;
    if (weddings(server).running() != nullptr) {
        return;
    }
    banquet->isOn = true;
    banquet->openedAt = server.now();
    groom->state<Spouse>().heldBanquet = true;
    bride->state<Spouse>().heldBanquet = true;
    for (Role* const reader : server.onlineRoles()) {
        reader->push(48014, announcementOf(server, *banquet, reader->id()));
    }
    for (Role* const spouse : {groom, bride}) {
        callTheCoupleIn(server, *banquet, *spouse);
    }
    server.after(std::int64_t{kBanquetSeconds} * 1000, [&server, groomId] { endBanquet(server, groomId); });
}

void book(Request& request, const CCMD48004& booking) {
    Role& role = request.role;
    const Spouse& spouse = role.state<Spouse>();
    const auto answer = [&request](int result) { request.reply(SCMD48004{.a_result = result}); };
    const std::vector<SCMD48003Node> slots = slotsFor(request.server, role.id());
    const auto slot = std::ranges::find(slots, booking.b_field.value,
                                        [](const SCMD48003Node& n) { return n.a_field.value; });
    const int kind = booking.a_type;
    if (role.record.i_sex != kMale) {
        answer(8);
    } else if (spouse.id == 0) {
        answer(3);
    } else if (spouse.heldBanquet) {
        answer(4);
    } else if (weddings(request.server).ofRole(role.id()) != nullptr) {
        answer(7);
    } else if (slot == slots.end() || kind < 1 || kind > 3 || (slot->b_state == 5 && kind == 1)) {
        answer(2);
    } else if (slot->b_state != 2 && slot->b_state != 5) {
        answer(5);
    } else if (!spendGold(role, kKindCost.at(static_cast<std::size_t>(kind)))) {
        answer(6);
    } else {
        weddings(request.server)
            .banquets.push_back(
                {.groom = role.id(), .bride = spouse.id, .kind = kind, .field = booking.b_field});
        answer(1);
        const int groomId = role.id();
        GameServer& server = request.server;
        server.after(kOpensAfterMs, [&server, groomId] { openBanquet(server, groomId); });
    }
}

void cancel(Request& request) {
    Weddings& all = weddings(request.server);
    Banquet* const banquet = all.ofRole(request.role.id());
    if (banquet == nullptr) {
        request.reply(SCMD48020{.a_result = 2});
    } else if (banquet->groom != request.role.id()) {
        request.reply(SCMD48020{.a_result = 4});
    } else if (banquet->isOn || !spendGold(request.role, 100)) {
        request.reply(SCMD48020{.a_result = 3});
    } else {
        std::erase_if(all.banquets, [banquet](const Banquet& each) { return &each == banquet; });
        request.reply(SCMD48020{.a_result = 1});
    }
}

void schedule(Request& request) {
    const CalendarDay date = today(request.server);
    SCMD48021 day{
        .a_year = date.year, .b_months = static_cast<Int8>(date.month), .c_day = static_cast<Int8>(date.day)};
    for (const Banquet& banquet : weddings(request.server).banquets) {
        const Role* const groom = request.server.findRole(banquet.groom);
        const Role* const bride = request.server.findRole(banquet.bride);
        if (groom != nullptr && bride != nullptr) {
            day.d_array.push_back({.a_time = slotTime(banquet.field),
                                   .b_boyName = groom->name(),
                                   .c_girlName = bride->name(),
                                   .d_type = banquet.kind});
        }
    }
    request.reply(day);
}

void listCards(Request& request) {
    Banquet* const banquet = weddings(request.server).ofRole(request.role.id());
    if (request.role.state<Spouse>().id == 0) {
        request.reply(SCMD48005{.a_result = 5});
        return;
    }
    if (banquet == nullptr) {
        request.reply(SCMD48005{.a_result = 2});
        return;
    }
    SCMD48005 cards{
        .a_result = 1, .b_current = static_cast<int>(banquet->invited.size()), .c_max = banquet->cards};
    for (const Role* other : request.server.onlineRoles()) {
        if (other->id() != banquet->groom && other->id() != banquet->bride) {
            cards.d_array.push_back({.a_id = other->id(),
                                     .b_name = other->name(),
                                     .c_lev = other->level(),
                                     .d_state = banquet->invited.contains(other->id()) ? 1 : 0,
                                     .e_online = 1});
        }
    }
    request.reply(cards);
}

void sendCards(Request& request, const CCMD48006& cards) {
    Banquet* const banquet = weddings(request.server).ofRole(request.role.id());
    if (banquet == nullptr) {
        request.reply(SCMD48006{.a_result = request.role.state<Spouse>().id == 0 ? 4 : 3});
        return;
    }
    if (banquet->invited.size() + cards.a_array.size() > static_cast<std::size_t>(banquet->cards)) {
        request.reply(SCMD48006{.a_result = 5});
        return;
    }
    const Role* const groom = request.server.findRole(banquet->groom);
    const Role* const bride = request.server.findRole(banquet->bride);
    for (const CCMD48006Node& card : cards.a_array) {
        Role* const guest = request.server.findRole(card.a_id);
        if (guest != nullptr && groom != nullptr && bride != nullptr) {
            banquet->invited.insert(guest->id());
            guest->push(48008,
                        SCMD48008{.a_str = fmt::format("<font color='#FFFF00'>{}</font>与<font "
                                                       "color='#FF80C0'>{}</font>诚邀您参加他们的婚宴！",
                                                       groom->name(), bride->name()),
                                  .b_careerM = groom->record.m_career,
                                  .c_careerW = bride->record.m_career});
        }
    }
    request.reply(SCMD48006{.a_result = 1});
}

void buyCards(Request& request, const CCMD48007& purchase) {
    Banquet* const banquet = weddings(request.server).ofRole(request.role.id());
    const int count = std::clamp(purchase.a_num.value, 1, 100);
    if (banquet == nullptr) {
        request.reply(SCMD48007{.a_result = 3});
    } else if (!spendGold(request.role, kCardPrice * count)) {
        request.reply(SCMD48007{.a_result = 2});
    } else {
        banquet->cards += count;
        request.reply(SCMD48007{.a_result = 1, .b_num = banquet->cards});
    }
}

/// Beside where a room is entered, so that the couple do not stand on one tile: three tiles left, so that
/// their names, as long as a role's may be, stand apart over their heads at any screen size, and from the
/// groom's side the bride stands clear of the icons that a full strip puts over the top and the right. Level
/// with him in the hall and the chamber alike, where a row up the captions of the strip's second line dim her
/// name; the camera stands the two either side of the screen's middle, clear of the quest tracker.
std::optional<TilePoint> besideTheArrival(GameServer& server, int sceneId) {
    const ScenePlan* const plan = server.state<World>().plan.scene(sceneId);
    if (plan == nullptr) {
        return {};
    }
    return plan->arrival + TilePoint{-3, 0};
}

/// The bride comes in beside the groom.
std::optional<TilePoint> hallTileOf(const Role& role, const Banquet& banquet) {
    if (role.id() != banquet.bride) {
        return {};
    }
    return besideTheArrival(role.server, kHall);
}

bool mayEnter(const Banquet& banquet, int roleId) {
    return roleId == banquet.groom || roleId == banquet.bride || banquet.invited.contains(roleId);
}

void enterHall(Request& request) {
    Banquet* const banquet = weddings(request.server).running();
    const int id = request.role.id();
    if (banquet == nullptr) {
        request.reply(SCMD12072{.a_result = 3});
    } else if (!mayEnter(*banquet, id)) {
        request.reply(SCMD12072{.a_result = 4});
    } else {
        request.reply(SCMD12072{.a_result = 1});
        // As the question before the entry says, the hall takes a transformation away.
        endTransformation(request.role);
        moveToScene(request.role, kHall, hallTileOf(request.role, *banquet));
    }
}

SCMD12073 tables() {
    SCMD12073 hall;
    int id = 1;
    for (const int row : {10, 15, 20}) {
        for (const int column : {7, 16}) {
            hall.a_array.push_back({.a_id = id++, .b_x = column, .c_y = row});
        }
    }
    return hall;
}

void leaveHall(Request& request) {
    request.reply(SCMD12074{.a_result = 1});
    moveToScene(request.role, kCity);
}

/// A role that sits at a table sits as one who rests, so that its client's first step gets it up, as from
/// any seat; the table is left once it stands or walks.
bool isAtTable(Role& role) {
    return role.state<Spouse>().eating && role.record.zn1_state == PlayerBaseVo::kStateSitting;
}

/// A role that was at a table and has got up or walked off, or leaves the hall, is no longer eating, and
/// those in the scene see it stand; otherwise it would eat on where nobody sees it, and could not start the
/// ceremony.
void leaveTheTable(Role& role) {
    Spouse& own = role.state<Spouse>();
    if (own.eating) {
        own.eating = false;
        role.server.broadcastToScene(role.sceneId(), 48010, SCMD48010{.a_id = role.id(), .b_state = 0});
    }
}

void eat(Request& request) {
    Role& role = request.role;
    if (isAtTable(role)) {
        standUp(role);
        leaveTheTable(role);
        return;
    }
    role.state<Spouse>().eating = true;
    role.record.zn1_state = PlayerBaseVo::kStateSitting;
    request.server.broadcastToScene(role.sceneId(), 48010, SCMD48010{.a_id = role.id(), .b_state = kEating});
}

void giveGift(Request& request, const CCMD48009& gift) {
    Banquet* const banquet = weddings(request.server).running();
    Role& role = request.role;
    const auto answer = [&request](int result) { request.reply(SCMD48009{.a_result = result}); };
    if (banquet == nullptr) {
        answer(6);
    } else if (role.id() == banquet->groom || role.id() == banquet->bride) {
        answer(7);
    } else if (gift.a_copper <= 0 && gift.b_gold <= 0) {
        answer(4);
    } else if (gift.c_content.empty()) {
        answer(5);
    } else if (gift.a_copper < 0 || gift.b_gold < 0 || role.record.z3_tong < gift.a_copper) {
        answer(2);
    } else if (role.record.z1_jin < gift.b_gold) {
        answer(3);
    } else {
        role.record.z3_tong -= gift.a_copper;
        role.record.z1_jin -= gift.b_gold;
        sendHealthAndMoney(role);
        // The groom takes the gift's money, its yuanbao as its copper, as the hall's rules say.
        if (Role* const groom = request.server.findRole(banquet->groom)) {
            groom->record.z1_jin += gift.b_gold;
            giveCopper(*groom, gift.a_copper);
        }
        request.server.broadcastToScene(kHall, 48009,
                                        SCMD48009{.a_result = 1,
                                                  .b_id = role.id(),
                                                  .c_name = role.name(),
                                                  .d_copper = gift.a_copper,
                                                  .e_gold = gift.b_gold,
                                                  .f_content = gift.c_content});
    }
}

/// The couple's own, who are both in the hall; else the reason why not.
std::optional<int> ceremonyRefusal(GameServer& server, const Role& role, Banquet* banquet) {
    if (banquet == nullptr || (role.id() != banquet->groom && role.id() != banquet->bride)) {
        return 3;
    }
    if (banquet->ceremonyDone) {
        return 4;
    }
    const Role* const partner =
        server.findRole(role.id() == banquet->groom ? banquet->bride : banquet->groom);
    if (partner == nullptr || partner->sceneId() != kHall || role.sceneId() != kHall) {
        return 2;
    }
    return std::nullopt;
}

void askForCeremony(Request& request) {
    Banquet* const banquet = weddings(request.server).running();
    if (const std::optional<int> refusal = ceremonyRefusal(request.server, request.role, banquet)) {
        request.reply(SCMD48011{.a_result = *refusal});
        return;
    }
    banquet->ready.clear();
    for (const int id : {banquet->groom, banquet->bride}) {
        if (Role* const member = request.server.findRole(id)) {
            member->push(48011, SCMD48011{.a_result = 1});
        }
    }
}

void ready(Request& request) {
    Banquet* const banquet = weddings(request.server).running();
    if (banquet == nullptr || banquet->ceremonyDone) {
        request.reply(SCMD48013{.a_result = 2});
        return;
    }
    if (isAtTable(request.role)) {
        request.reply(SCMD48013{.a_result = 3});
        return;
    }
    banquet->ready.insert(request.role.id());
    if (banquet->ready.size() < 2) {
        // The first to be ready is told that the other has not answered yet.
        request.role.push(48012, SCMD48012{.a_result = 0});
        return;
    }
    const Role* const groom = request.server.findRole(banquet->groom);
    const Role* const bride = request.server.findRole(banquet->bride);
    if (groom == nullptr || bride == nullptr || bride->sceneId() != kHall || groom->sceneId() != kHall) {
        request.reply(SCMD48013{.a_result = 4});
        return;
    }
    banquet->ceremonyDone = true;
    banquet->weddingDay = today(request.server);
    request.server.broadcastToScene(kHall, 48013,
                                    SCMD48013{.a_result = 1,
                                              .b_boyId = groom->id(),
                                              .c_boyName = groom->name(),
                                              .d_girlId = bride->id(),
                                              .e_girlName = bride->name()});
}

/// The groom's client says the ceremony's lines; those in the hall read them as system lines. Nobody else's
/// client speaks for the ceremony, and the groom's no more than its lines.
void sayCeremonyLine(Request& request, const CCMD11080& line) {
    if (line.a_type != SystemLineKind::kWedding || request.role.sceneId() != kHall) {
        return;
    }
    Weddings& all = weddings(request.server);
    const auto wed = std::ranges::find_if(all.banquets, [&request](const Banquet& banquet) {
        return banquet.ceremonyDone && !banquet.isOver && banquet.groom == request.role.id();
    });
    if (wed == all.banquets.end() || wed->linesSaid >= kCeremonyLines) {
        return;
    }
    ++wed->linesSaid;
    request.server.broadcastToScene(
        kHall, 11080,
        SCMD11080{.a_type = SystemLineKind::kWedding, .b_content = text::escapeMarkup(line.b_content)});
}

void notReady(Request& request) {
    Banquet* const banquet = weddings(request.server).running();
    if (banquet == nullptr) {
        return;
    }
    const int partner = request.role.id() == banquet->groom ? banquet->bride : banquet->groom;
    if (Role* const other = request.server.findRole(partner)) {
        other->push(48012, SCMD48012{.a_result = 0});
    }
}

/// The couple's rings, which the booking window promises by mail once the wedding is over.
void mailTheRings(GameServer& server, const Banquet& banquet) {
    const auto kind = static_cast<std::size_t>(std::clamp(banquet.kind, 1, 3));
    for (const int id : {banquet.groom, banquet.bride}) {
        if (Role* const spouse = server.findRole(id)) {
            sendSystemMail(
                *spouse, "结婚戒指",
                fmt::format("恭喜二位喜结良缘！婚宴所赠的{}已随信附上，请查收。", kRingName.at(kind)),
                {.typeId = kRing.at(kind), .bind = BindState::kBound});
        }
    }
}

void certify(Request& request) {
    Weddings& all = weddings(request.server);
    // The ceremony just held: the asking one's own, or that of the banquet in whose hall a guest watched it.
    const int id = request.role.id();
    auto found = std::ranges::find_if(all.banquets, [id](const Banquet& b) {
        return b.ceremonyDone && !b.isOver && (b.groom == id || b.bride == id);
    });
    if (found == all.banquets.end()) {
        found = std::ranges::find_if(all.banquets,
                                     [](const Banquet& b) { return b.ceremonyDone && b.isOn && !b.isOver; });
    }
    if (found == all.banquets.end() || found->certified.contains(request.role.id())) {
        return;
    }
    Banquet& banquet = *found;
    if (banquet.certified.empty()) {
        ++all.couples;
        request.server.broadcastToScene(kHall, 48018, SCMD48018{.a_type = banquet.kind});
        request.server.broadcastToScene(kHall, 48017);
        mailTheRings(request.server, banquet);
    }
    banquet.certified.insert(request.role.id());
    const Role* const groom = request.server.findRole(banquet.groom);
    const Role* const bride = request.server.findRole(banquet.bride);
    if (groom != nullptr && bride != nullptr) {
        const CalendarDay& date = banquet.weddingDay;
        request.reply(SCMD48015{.a_boyName = groom->name(),
                                .b_girlName = bride->name(),
                                .c_time = fmt::format("{}年{}月{}日", date.year, date.month, date.day),
                                .d_num = all.couples});
    }
}

/// Once wed, the one who goes into the bridal chamber takes the other out of the hall along.
void followIntoTheChamber(Role& role) {
    const auto& banquets = weddings(role.server).banquets;
    const auto wed = std::ranges::find_if(banquets, [&role](const Banquet& banquet) {
        return banquet.ceremonyDone && (banquet.groom == role.id() || banquet.bride == role.id());
    });
    if (wed == banquets.end()) {
        return;
    }
    Role* const partner = role.server.findRole(wed->groom == role.id() ? wed->bride : wed->groom);
    if (partner != nullptr && partner->isOnline() && partner->sceneId() == kHall) {
        moveToScene(*partner, kChamber, besideTheArrival(role.server, kChamber));
    }
}

/// A couple that divorces holds no banquet: one still to come leaves the day's list, its price back to the
/// groom, and one that is on ends at once for all, its guests sent back to the city from a hall that has no
/// more wedding in it. One whose ceremony was held ends too but stays on the list. True when a banquet was
/// cancelled before its ceremony.
bool cancelTheBanquetOf(GameServer& server, int roleId) {
    Weddings& all = weddings(server);
    Banquet* const banquet = all.ofRole(roleId);
    if (banquet == nullptr) {
        return false;
    }
    const int groomId = banquet->groom;
    const bool held = banquet->ceremonyDone;
    if (banquet->isOn) {
        for (Role* const guest : server.rolesIn(kHall)) {
            moveToScene(*guest, kCity);
        }
        endBanquet(server, groomId);
    } else if (Role* const groom = server.findRole(groomId)) {
        groom->record.z1_jin += kKindCost.at(static_cast<std::size_t>(std::clamp(banquet->kind, 0, 3)));
        sendHealthAndMoney(*groom);
    }
    if (!held) {
        std::erase_if(all.banquets, [banquet](const Banquet& each) { return &each == banquet; });
    }
    return !held;
}

void divorce(Request& request) {
    Role& role = request.role;
    Role* const spouse = request.server.findRole(role.state<Spouse>().id);
    if (spouse == nullptr) {
        request.reply(SCMD48019{.a_result = 64});
    } else if (!spendCopper(role, kDivorceCost)) {
        request.reply(SCMD48019{.a_result = 2});
    } else {
        for (Role* member : {&role, spouse}) {
            member->state<Spouse>() = {.divorcedAt = request.server.seconds()};
            member->record.zd_peiou.clear();
            sendRecord(*member);
        }
        request.reply(SCMD48019{.a_result = 1});
        // As the question before it says, the two are less close by 2000 afterwards.
        setIntimacy(request.server, role.id(), spouse->id(),
                    intimacyOf(request.server, role.id(), spouse->id()) - kDivorceIntimacy);
        const bool cancelled = cancelTheBanquetOf(request.server, role.id());
        // Neither stays in the hall or the bridal chamber of a wedding that is no more.
        for (Role* member : {&role, spouse}) {
            if (member->isOnline() && (member->sceneId() == kHall || member->sceneId() == kChamber)) {
                moveToScene(*member, kCity);
            }
        }
        const std::string banquetWords = cancelled ? "你们预定的婚宴已随之取消。" : "";
        sendSystemMail(*spouse, "离婚通知",
                       fmt::format("{}已与您解除婚姻关系。{}", role.name(), banquetWords));
        if (cancelled) {
            sendSystemMail(role, "离婚通知",
                           fmt::format("您已与{}解除婚姻关系。{}", spouse->name(), banquetWords));
        }
    }
}

const Feature kMarriage("marriage", [](Handlers& handlers) {
    handlers.on<CCMD48000>(propose);
    handlers.on<CCMD48002>(answerProposal);
    handlers.on(48003, listSlots);
    handlers.on<CCMD48004>(book);
    handlers.on(48005, listCards);
    handlers.on<CCMD48006>(sendCards);
    handlers.on<CCMD48007>(buyCards);
    handlers.on<CCMD48009>(giveGift);
    handlers.on(48010, eat);
    handlers.on(48011, askForCeremony);
    handlers.on(48012, notReady);
    handlers.on(48013, ready);
    handlers.on(48015, certify);
    handlers.on<CCMD11080>(sayCeremonyLine);
    handlers.on(48019, divorce);
    handlers.on(48020, cancel);
    handlers.on(48021, schedule);
    handlers.on(12072, enterHall);
    handlers.on(12074, leaveHall);
    handlers.hear<RoleEntered>([](const RoleEntered& news) {
        Role& role = news.role;
        Weddings& all = weddings(role.server);
        // The hall is its banquet's: one who logs in there with no banquet of theirs running comes back in
        // the city.
        const Banquet* const banquet = all.running();
        if (role.sceneId() == kHall && (banquet == nullptr || !mayEnter(*banquet, role.id()))) {
            relocate(role, kCity, role.server.state<World>().plan.scenes.at(kCity).arrival);
        }
        // Those who were away when the banquet was announced, the couple among them, hear of it as they come
        // back, once they have a strip to put its button on.
        all.toldLater.insert(role.id());
    });
    handlers.hear<RoleStepped>([](const RoleStepped& news) { leaveTheTable(news.role); });
    handlers.hear<RoleLeaving>([](const RoleLeaving& news) { leaveTheTable(news.role); });
    handlers.hear<RoleLeft>([](const RoleLeft& news) { news.role.state<Spouse>().eating = false; });
    handlers.hear<RoleArrived>([](const RoleArrived& news) {
        Weddings& all = weddings(news.role.server);
        if (all.toldLater.erase(news.role.id()) != 0) {
            if (const Banquet* const banquet = all.running()) {
                news.role.push(48014, announcementOf(news.role.server, *banquet, news.role.id()));
                if (news.role.id() == banquet->groom || news.role.id() == banquet->bride) {
                    callTheCoupleIn(news.role.server, *banquet, news.role);
                }
            }
        }
        if (news.role.sceneId() == kHall) {
            news.role.push(12073, tables());
        } else if (news.role.sceneId() == kChamber) {
            followIntoTheChamber(news.role);
        }
    });
});

} // namespace

std::string chamberRefusal(Role& role, int sceneId) {
    if (sceneId != kBridalChamber) {
        return {};
    }
    const auto& banquets = weddings(role.server).banquets;
    const bool wed = std::ranges::any_of(banquets, [&role](const Banquet& banquet) {
        return banquet.ceremonyDone && (banquet.groom == role.id() || banquet.bride == role.id());
    });
    return wed ? std::string{} : std::string{"拜堂后才能进入洞房"};
}

} // namespace korivan::standin
