// The hot spring, trade runs and double cultivation.
#include "standin/features/leisure.hpp"
#include "game/actors/PoseState.hpp"
#include "game/leisure/records.hpp"
#include "game/quests/records.hpp"
#include "game/role/PlayerBaseVo.hpp"
#include "game/sync/records.hpp"
#include "standin/GameServer.hpp"
#include "standin/Handlers.hpp"
#include "standin/features/crossServer.hpp"
#include "standin/features/escort.hpp"
#include "standin/features/inventory.hpp"
#include "standin/features/quests.hpp"
#include "standin/features/role.hpp"
#include "standin/features/scene.hpp"
#include "standin/features/tradeRuns.hpp"
#include "standin/features/transformation.hpp"
#include "standin/world/World.hpp"

#include <algorithm>
#include <array>
#include <cstdlib>
#include <set>
#include <utility>
#include <vector>

namespace korivan::standin {
namespace {

// The hot spring.
constexpr int kSpring = kSpringScene;
constexpr int kCity = 300;
constexpr TilePoint kCityDoor{16, 37};
constexpr int kSpringLevel = 30;
/// The spring opens for half an hour at each of these hours of the game's clock (UTC+8), as its entry page
/// says.
constexpr std::array<int, 3> kSpringHours{13, 18, 23};
constexpr int kEventSeconds = 30 * 60;
constexpr int kZoneSeconds = 8 * 3600;
constexpr int kDaySeconds = 24 * 3600;
/// Every bather gains this often, by the own level: experience and spirit power.
constexpr int kBathPayMs = 10'000;
constexpr int kBathExperiencePerLevel = 5;
/// From level 41 on, of the level's experience: the half hour's pays come to three tenths of a level.
constexpr double kBathShare = 1.0 / 600;
constexpr int kBathSpiritPerLevel = 2;
/// A hug, a flying kiss or a peep pays both of the two, by each one's own level.
constexpr int kActionExperiencePerLevel = 50;
/// From level 41 on, of the level's experience.
constexpr double kActionShare = 1.0 / 60;
constexpr int kActionSpiritPerLevel = 25;
constexpr int kActionUses = 3;
constexpr int kCoolDownMs = 15'000;
constexpr int kGatherMs = 5'000;
constexpr int kRegrowMs = 30'000;
constexpr int kGatheringLotus = 19;
constexpr int kReach = 2;
constexpr int kLotusCopper = 500;
constexpr int kBank = 1;
constexpr int kVipWater = 3;
constexpr int kPublicWater = 4;
/// 马招弟 in the spring, and how far round the arrival point bathers are spread as they come in.
constexpr TilePoint kSpringKeeper{26, 32};
/// How many rows above her feet her name reaches.
constexpr int kKeeperNameRows = 5;
/// Where bathers are set down, in turn, from the arrival point: first in the two columns either side of it,
/// on its row, the one below and the one above, then wider and further up the bank.
constexpr std::array<TilePoint, 16> kArrivalSteps{{{-1, 0},
                                                   {1, 0},
                                                   {-1, 2},
                                                   {1, 2},
                                                   {-1, -2},
                                                   {1, -2},
                                                   {-3, 0},
                                                   {-3, 2},
                                                   {3, 2},
                                                   {-3, -2},
                                                   {3, -2},
                                                   {-1, -4},
                                                   {1, -4},
                                                   {-3, -4},
                                                   {-1, -6},
                                                   {1, -6}}};
constexpr std::array<TilePoint, 4> kLotusTiles{{{32, 12}, {35, 16}, {33, 22}, {36, 27}}};

// Spring results.
constexpr int kEntered = 1;
constexpr int kNotSpringTime = 2;
constexpr int kTooLow = 3;
constexpr int kLaunched = 1;
constexpr int kCooling = 2;
constexpr int kNoUsesLeft = 5;
constexpr int kOffline = 6;
constexpr int kNotInSameSpring = 7;
constexpr int kNotInWater = 8;
constexpr int kGathering = 1;
constexpr int kTooFar = 2;
constexpr int kNoLotus = 3;
constexpr int kAlreadyGathering = 5;

// Trade runs.
constexpr int kFirstTradeRun = 81000;
constexpr int kLastTradeRun = 81010;
constexpr int kRunsADay = 3;
constexpr int kAutomatic = 18;
constexpr int kWhite = kWhiteCaravan;
constexpr int kPurple = kPurpleCaravan;
constexpr int kWhiteToken = kWhiteTradeToken;
constexpr int kRunsFull = 206;
constexpr int kNoToken = 211;
constexpr int kDoubleRewardSeconds = 20 * 60;
/// The level bands of the reward table, by their lowest level.
constexpr int kLowestBand = 30;
constexpr int kBandAfterLast = 100;

// Double cultivation.
constexpr int kTakesAndAgrees = 1;
constexpr int kTakes = 2;
constexpr int kAgrees = 3;
constexpr int kInviteWalk = 1;
constexpr int kInviteSent = 2;
constexpr int kInviteRefused = 4;
constexpr int kInviteInSpring = 5;
constexpr int kInviterRides = 6;
constexpr int kPartnerOffline = 7;
constexpr int kPartnerCultivating = 8;
constexpr int kSelfCultivating = 9;
constexpr int kPartnerRides = 13;
constexpr int kAutoWait = 14;
constexpr int kAnswerWalk = 1;
constexpr int kAnswerRefused = 2;
constexpr int kAnswerOffline = 3;
constexpr int kAnswerInSpring = 14;
constexpr int kAnswerWait = 11;
constexpr int kStarted = 1;
constexpr int kMoved = 6;
constexpr int kStopped = 7;
constexpr int kSitsTogether = 10;
constexpr int kSitsAlone = 6;
/// Sitting together pays each of the two this often, by the own level: experience, spirit power, and a little
/// cultivation.
constexpr int kCultivationPayMs = 10'000;
constexpr int kExperiencePerLevel = 10;
/// From level 41 on, of the level's experience: an hour together comes to a fifth of a level.
constexpr double kSittingShare = 1.0 / 1800;
constexpr int kSpiritPerLevel = 5;
constexpr int kCultivationPerPay = 2;

struct Leisure {
    std::array<int, 3> uses{kActionUses, kActionUses, kActionUses};
    std::int64_t coolDownEnds = 0;
    std::optional<TilePoint> gathering;
    int tradeRuns = 0;
    int caravan = kAutomatic;
    int answerSetting = kTakesAndAgrees;
    int partner = 0;
    /// The sponsors whose invitations wait for an answer.
    std::set<int> invitedBy;
    /// The client has heard of the double rewards, and of the spring if it was open, since it logged in.
    bool isToldOfEvents = false;
    /// When the double rewards of trade runs that the role was told of end; 0 if it was told of none.
    std::int64_t doubleRewardsEnd = 0;
};

/// The double rewards of trade runs that the server announced last, by the period's number; -1 for none.
struct DoubleRewards {
    std::int64_t period = -1;
};

struct Spring {
    std::set<std::pair<int, int>> lotuses{};
    /// Whether the half hour was running at the last tick.
    bool isOpen = false;

    explicit Spring(GameServer& /*server*/) {
        for (const TilePoint tile : kLotusTiles) {
            lotuses.insert({tile.x, tile.y});
        }
    }
};

/// What is left of the spring's half hour at the server's clock, in seconds; 0 while it is closed.
int springSecondsLeft(const GameServer& server) {
    const int local = (server.seconds() + kZoneSeconds) % kDaySeconds;
    for (const int hour : kSpringHours) {
        const int opens = hour * 3600;
        if (local >= opens && local < opens + kEventSeconds) {
            return opens + kEventSeconds - local;
        }
    }
    return 0;
}

/// The double rewards of trade runs are the server's, on its clock, twenty minutes at a time: from each
/// hour's start and from its fortieth minute, so that the one follows the other across the hour, and none
/// from the twentieth minute to the fortieth. What is left of the one that runs, in seconds; 0 between them.
int doubleRewardsSecondsLeft(const GameServer& server) {
    constexpr int kHourSeconds = 3600;
    const int ofTheHour = (server.seconds() + kZoneSeconds) % kHourSeconds;
    if (ofTheHour >= kDoubleRewardSeconds && ofTheHour < 2 * kDoubleRewardSeconds) {
        return 0;
    }
    return kDoubleRewardSeconds - ofTheHour % kDoubleRewardSeconds;
}

/// The number of the period of double rewards that runs, -1 between them.
std::int64_t doubleRewardsPeriod(const GameServer& server) {
    return doubleRewardsSecondsLeft(server) > 0 ? (server.seconds() + kZoneSeconds) / kDoubleRewardSeconds
                                                : -1;
}

/// The spring is the home server's; the event server tells of it to nobody.
bool hearsOfTheSpring(Role& role) {
    return role.server.settings.leisure && siteOf(role) == Site::kHome;
}

bool isIn(TilePoint tile, int left, int top, int right, int bottom) {
    return tile.x >= left && tile.x <= right && tile.y >= top && tile.y <= bottom;
}

/// The stage that a tile of the spring gives.
int stageAt(const Role& role, TilePoint tile) {
    if (isIn(tile, 30, 6, 37, 30)) {
        return kPublicWater;
    }
    if (isIn(tile, 2, 5, 16, 28) && role.record.zp1_vipLevel > 0) {
        return kVipWater;
    }
    return kBank;
}

void setStage(Role& role, int stage) {
    if (role.record.zs_isInHotSpring == stage) {
        return;
    }
    role.record.zs_isInHotSpring = stage;
    tellThoseWhoSee(role, 12065, SCMD12065{.a_id = role.id(), .b_stat = stage});
}

SCMD12060 lotusesOf(GameServer& server) {
    SCMD12060 reply;
    for (const auto& [x, y] : server.state<Spring>().lotuses) {
        reply.a_reflashLotuse.push_back({.a_coordinateX = x, .b_coordinateY = y});
    }
    return reply;
}

SCMD12055 usesOf(Role& role) {
    const Leisure& mine = role.state<Leisure>();
    const auto left = std::max<std::int64_t>(0, mine.coolDownEnds - role.server.now());
    return {.a_cdCount = static_cast<int>(left / 1000),
            .b_actions = {{.a_ID = 1, .b_limitTimes = mine.uses[0]},
                          {.a_ID = 2, .b_limitTimes = mine.uses[1]},
                          {.a_ID = 3, .b_limitTimes = mine.uses[2]}}};
}

/// That trade runs pay double, to a role of level 30 or more, with what is left of the period.
void tellOfDoubleRewards(Role& role) {
    if (role.level() < kSpringLevel) {
        return;
    }
    Leisure& mine = role.state<Leisure>();
    if (const int left = doubleRewardsSecondsLeft(role.server); left > 0) {
        mine.doubleRewardsEnd = role.server.now() + left * 1000LL;
        role.push(30702, SCMD30702{.a_result = 1, .b_time = left});
    } else if (mine.doubleRewardsEnd != 0) {
        // The period that it was told of is over, as its countdown says: the caravans pay single again.
        mine.doubleRewardsEnd = 0;
        role.push(30702, SCMD30702{.a_result = 0, .b_time = 0});
    }
}

/// Once a login, when the client is in its first scene: the hot spring, while its half hour runs, and that
/// trade runs pay double.
void tellOfEvents(Role& role) {
    Leisure& mine = role.state<Leisure>();
    // The hot spring and the trade runs are the home server's; the event server tells of neither.
    if (mine.isToldOfEvents || !hearsOfTheSpring(role)) {
        return;
    }
    mine.isToldOfEvents = true;
    if (const int left = springSecondsLeft(role.server); left > 0) {
        role.push(12053, SCMD12053{.a_countDownStat = SCMD12053::kOpen, .b_springCountDownSec = left});
    }
    // Every role reads the same time left of the double rewards, whenever it came in; between two periods it
    // hears of none.
    tellOfDoubleRewards(role);
}

/// A period of double rewards begins or ends: everyone in the game who has heard of the events hears of it.
void beginOrEndTheDoubleRewards(GameServer& server) {
    DoubleRewards& rewards = server.state<DoubleRewards>();
    const std::int64_t period = doubleRewardsPeriod(server);
    if (period == rewards.period) {
        return;
    }
    rewards.period = period;
    for (Role* const role : server.onlineRoles()) {
        if (hearsOfTheSpring(*role) && role->state<Leisure>().isToldOfEvents) {
            tellOfDoubleRewards(*role);
        }
    }
}

/// Where a bather comes in: on the bank round the arrival point, on a tile that keeps two tiles from every
/// other role in the spring and from 马招弟, and out from under her name, so that the names over their heads
/// do not run into each other or across a figure.
TilePoint arrivalInTheSpring(GameServer& server, const Role& newcomer) {
    const Zone& spring = server.state<World>().zone(kSpring);
    const TilePoint arrival = spring.plan.arrival;
    std::vector<TilePoint> taken{kSpringKeeper};
    for (const Role* const bather : server.rolesIn(kSpring)) {
        if (bather != &newcomer) {
            taken.push_back({bather->record.b_x, bather->record.c_y});
        }
    }
    // Her name stands over her head, a few rows up: nobody is set down in her column under it.
    const auto underHerName = [](TilePoint tile) {
        const int above = kSpringKeeper.y - tile.y;
        return std::abs(tile.x - kSpringKeeper.x) <= 1 && above > 0 && above <= kKeeperNameRows;
    };
    const auto isFree = [&](TilePoint tile) {
        return spring.isOpen(tile) && stageAt(newcomer, tile) == kBank && !underHerName(tile) &&
               std::ranges::none_of(taken, [&](TilePoint other) { return tilesBetween(tile, other) < 2; });
    };
    // The arrival lies near the spring's foot, where the camera stops: the rows above it come up under the
    // strip's icons and 在线礼 at the top, and a bather more than two columns beside another stands, on the
    // other's small screen, under the panels at the left or the skill buttons at the right. Two tiles apart.
    for (const TilePoint step : kArrivalSteps) {
        if (const TilePoint tile = arrival + step; isFree(tile)) {
            return tile;
        }
    }
    return arrival;
}

void enterSpring(Request& request) {
    Role& role = request.role;
    if (springSecondsLeft(request.server) == 0) {
        request.reply(SCMD12054{.a_result = kNotSpringTime});
        return;
    }
    if (role.level() < kSpringLevel) {
        request.reply(SCMD12054{.a_result = kTooLow});
        return;
    }
    request.reply(SCMD12054{.a_result = kEntered});
    // As the question before the entry says, the spring takes a transformation away.
    endTransformation(role);
    role.record.zs_isInHotSpring = kBank;
    moveToScene(role, kSpring, arrivalInTheSpring(request.server, role));
}

void stopGathering(Role& role, bool interrupted) {
    Leisure& mine = role.state<Leisure>();
    if (!mine.gathering) {
        return;
    }
    mine.gathering.reset();
    tellThoseWhoSee(role, 12041, SCMD12041{.a_playerId = role.id(), .b_isDart = 0});
    if (interrupted) {
        role.push(12064);
    }
}

void leaveSpring(Request& request) {
    Role& role = request.role;
    // A role can stand in the spring without bathing, brought back by another road (as from the battlefield,
    // which returns a role to the scene it left): it still gets out, or it could never leave.
    if (role.record.zs_isInHotSpring == 0 && role.sceneId() != kSpring) {
        request.reply(SCMD12057{.a_result = 0});
        return;
    }
    stopGathering(role, false);
    setStage(role, 0);
    request.reply(SCMD12057{.a_result = SCMD12057::kLeft});
    moveToScene(role, kCity, kCityDoor);
}

/// At its hour the spring opens to everyone at home, and at the end of the half hour it closes: its icon
/// goes, and every bather is set down at the city's door as if by 马招弟.
void openOrCloseTheSpring(GameServer& server) {
    Spring& spring = server.state<Spring>();
    const int left = springSecondsLeft(server);
    if ((left > 0) == spring.isOpen) {
        return;
    }
    spring.isOpen = left > 0;
    for (Role* const role : server.onlineRoles()) {
        if (hearsOfTheSpring(*role)) {
            role->push(12053, SCMD12053{.a_countDownStat = spring.isOpen ? SCMD12053::kOpen : 0,
                                        .b_springCountDownSec = left});
        }
    }
    if (spring.isOpen) {
        return;
    }
    for (Role* const bather : server.rolesIn(kSpring)) {
        if (bather->record.zs_isInHotSpring != 0) {
            stopGathering(*bather, false);
            setStage(*bather, 0);
            bather->push(12057, SCMD12057{.a_result = SCMD12057::kLeft});
            moveToScene(*bather, kCity, kCityDoor);
        }
    }
}

/// Bathing pays its share to each bather, on the bank or in the water.
void payTheBathers(GameServer& server) {
    for (Role* const bather : server.rolesIn(kSpring)) {
        if (bather->record.zs_isInHotSpring != 0) {
            grantExperience(*bather, byLevelOrShare(bather->level(),
                                                    kBathExperiencePerLevel * bather->level(), kBathShare));
            addSpirit(*bather, kBathSpiritPerLevel * bather->level());
        }
    }
}

int launchResult(Request& request, const CCMD12052& launch) {
    Role& role = request.role;
    Role* const target = request.server.findRole(launch.a_receiverID);
    Leisure& mine = role.state<Leisure>();
    const int action = launch.b_action;
    if (action < 1 || action > 3) {
        return 0;
    }
    if (target == nullptr || !target->isOnline()) {
        return kOffline;
    }
    if (target->sceneId() != role.sceneId()) {
        return kNotInSameSpring;
    }
    if (role.record.zs_isInHotSpring < 2 || target->record.zs_isInHotSpring < 2) {
        return kNotInWater;
    }
    if (request.server.now() < mine.coolDownEnds) {
        return kCooling;
    }
    int& uses = mine.uses.at(static_cast<std::size_t>(action - 1));
    if (uses <= 0) {
        return kNoUsesLeft;
    }
    --uses;
    mine.coolDownEnds = request.server.now() + kCoolDownMs;
    return kLaunched;
}

void launch(Request& request, const CCMD12052& order) {
    const int result = launchResult(request, order);
    request.reply(SCMD12052{.a_result = result});
    if (result != kLaunched) {
        return;
    }
    Role* const target = request.server.findRole(order.a_receiverID);
    for (Role* const side : {&request.role, target}) {
        grantExperience(
            *side, byLevelOrShare(side->level(), kActionExperiencePerLevel * side->level(), kActionShare));
        addSpirit(*side, kActionSpiritPerLevel * side->level());
    }
    request.server.broadcastToScene(request.role.sceneId(), 12056,
                                    SCMD12056{.a_launcherID = request.role.id(),
                                              .b_launcherName = request.role.name(),
                                              .c_receiverID = target->id(),
                                              .d_receiverName = target->name(),
                                              .e_action = order.b_action});
}

void gather(Request& request, const CCMD12063& order) {
    Role& role = request.role;
    GameServer& server = request.server;
    Leisure& mine = role.state<Leisure>();
    const TilePoint tile{order.a_coordinateX, order.b_coordinateY};
    const TilePoint at = tileOf(role);
    if (role.sceneId() != kSpring || !server.state<Spring>().lotuses.contains({tile.x, tile.y})) {
        request.reply(SCMD12063{.a_result = kNoLotus});
    } else if (mine.gathering) {
        request.reply(SCMD12063{.a_result = kAlreadyGathering});
    } else if (std::abs(at.x - tile.x) > kReach || std::abs(at.y - tile.y) > kReach) {
        request.reply(SCMD12063{.a_result = kTooFar});
    } else {
        request.reply(SCMD12063{.a_result = kGathering});
        mine.gathering = tile;
        tellThoseWhoSee(role, 12041, SCMD12041{.a_playerId = role.id(), .b_isDart = kGatheringLotus});
        const int id = role.id();
        server.after(kGatherMs, [&server, id, tile] {
            Role* const gatherer = server.findRole(id);
            if (gatherer == nullptr || gatherer->state<Leisure>().gathering != tile) {
                return;
            }
            stopGathering(*gatherer, false);
            server.state<Spring>().lotuses.erase({tile.x, tile.y});
            server.broadcastToScene(kSpring, 12059,
                                    SCMD12059{.a_coordinateX = tile.x, .b_coordinateY = tile.y});
            giveCopper(*gatherer, kLotusCopper, true);
            server.after(kRegrowMs, [&server, tile] {
                server.state<Spring>().lotuses.insert({tile.x, tile.y});
                server.broadcastToScene(kSpring, 12058, SCMD12058{.a_lotusBroadcast = 1});
                server.broadcastToScene(kSpring, 12060, lotusesOf(server));
            });
        });
    }
}

// Trade runs.

int bestToken(Role& role) {
    for (int colour = kPurple; colour >= kWhite; --colour) {
        if (countItems(role, kWhiteToken + colour - kWhite) > 0) {
            return colour;
        }
    }
    return 0;
}

bool isTradeRun(int questId) {
    return questId >= kFirstTradeRun && questId <= kLastTradeRun;
}

void takeCaravan(const QuestAccepting& accepting) {
    const int quest = accepting.order.a_taskId;
    if (!isTradeRun(quest)) {
        return;
    }
    Role& role = accepting.role;
    if (isEscorting(role)) {
        constexpr int kEscorting = 207;
        accepting.isRefused = true;
        role.push(30003, SCMD30003{quest, kEscorting});
        return;
    }
    Leisure& mine = role.state<Leisure>();
    const int wanted = accepting.order.b_carColor;
    const int colour = wanted == kAutomatic ? bestToken(role) : wanted;
    const auto refuse = [&](int code) {
        accepting.isRefused = true;
        role.push(30701, SCMD30701{.a_result = code, .b_carColor = wanted});
    };
    if (mine.tradeRuns >= kRunsADay) {
        refuse(kRunsFull);
    } else if (colour < kWhite || colour > kPurple || !takeItems(role, kWhiteToken + colour - kWhite)) {
        refuse(kNoToken);
    } else {
        ++mine.tradeRuns;
        mine.caravan = colour;
        role.push(30701, SCMD30701{.a_result = SCMD30701::kTaken, .b_carColor = colour});
    }
}

/// What the role's run pays now: the caravan window's figures for its level band and the caravan's colour,
/// twice over while the double rewards last.
std::optional<TradeRunReward> tradeRunPay(Role& role) {
    const Leisure& mine = role.state<Leisure>();
    std::optional<TradeRunReward> reward = tradeRunReward(role.server, role.level(), mine.caravan);
    if (reward && role.server.now() < mine.doubleRewardsEnd) {
        reward->experience *= 2;
        reward->spirit *= 2;
    }
    return reward;
}

/// The run under way names its experience and spirit power beside its copper, as its hand-in pays them.
void nameTradeRunPay(const QuestListing& listing) {
    if (listing.isOffer || !isTradeRun(listing.quest.a_id)) {
        return;
    }
    if (const std::optional<TradeRunReward> reward = tradeRunPay(listing.role)) {
        listing.quest.g_experience = reward->experience;
        listing.quest.h_spiritual_power = reward->spirit;
    }
}

void payTradeRun(const QuestHandedIn& news) {
    if (!isTradeRun(news.plan.id())) {
        return;
    }
    if (const std::optional<TradeRunReward> reward = tradeRunPay(news.role)) {
        addSpirit(news.role, reward->spirit);
        grantExperience(news.role, reward->experience);
    }
}

// Double cultivation.

SCMD13040 partnersFor(Request& request, std::string_view name) {
    SCMD13040 reply;
    for (Role* const other : request.server.onlineRoles()) {
        if (other == &request.role || other->state<Leisure>().partner != 0) {
            continue;
        }
        if (name.empty() ? other->sceneId() == request.role.sceneId() : other->name() == name) {
            reply.a_list.push_back({.a_id = other->id(),
                                    .b_name = other->name(),
                                    .c_lv = other->level(),
                                    .d_profession = other->record.m_career});
        }
    }
    return reply;
}

/// Where the walker sits down: beside the waiting side in its row, on the side the walker comes from when
/// that tile is open, so that the two sit next to each other rather than one on top of the other.
TilePoint seatBeside(Role& walker, Role& waiter) {
    const TilePoint seat = tileOf(waiter);
    const int first = tileOf(walker).x < seat.x ? -1 : 1;
    const Zone& zone = zoneOf(waiter);
    for (const int side : {first, -first}) {
        if (const TilePoint beside{seat.x + side, seat.y}; zone.isOpen(beside)) {
            return beside;
        }
    }
    return seat;
}

/// Sends the walker to the tile beside the waiting side, and tells the waiting side whom it waits for there.
template <class Reply>
void pair(Role& walker, Role& waiter, int walkResult, int waitResult) {
    const TilePoint tile = seatBeside(walker, waiter);
    walker.push(Reply::kCommand, typename Reply::Record{.a1_result = walkResult,
                                                        .a2_inviterId = waiter.id(),
                                                        .b_sceneId = waiter.sceneId(),
                                                        .c_x = tile.x,
                                                        .d_y = tile.y});
    const TilePoint from = tileOf(walker);
    waiter.push(Reply::kCommand, typename Reply::Record{.a1_result = waitResult,
                                                        .e1_x = from.x,
                                                        .e2_y = from.y,
                                                        .f1_inviteeId = walker.id(),
                                                        .f2_inviteeSceneId = waiter.sceneId(),
                                                        .f3_inviteeX = tile.x,
                                                        .f4_inviteeY = tile.y});
}

struct InviteReply {
    static constexpr int kCommand = 13042;
    using Record = SCMD13042;
};
struct AnswerReply {
    static constexpr int kCommand = 13045;
    using Record = SCMD13045;
};

void invite(Request& request, const CCMD13042& order) {
    Role& role = request.role;
    Role* const partner = request.server.findRole(order.a_id);
    if (role.state<Leisure>().partner != 0) {
        request.reply(SCMD13042{.a1_result = kSelfCultivating});
    } else if (partner == nullptr || !partner->isOnline() || partner == &role) {
        request.reply(SCMD13042{.a1_result = kPartnerOffline});
    } else if (role.sceneId() == kSpring || partner->sceneId() == kSpring) {
        // Nobody sits down in the spring, as its rules say: the invitation is refused before anyone walks.
        request.reply(SCMD13042{.a1_result = kInviteInSpring});
    } else if (partner->state<Leisure>().partner != 0) {
        request.reply(SCMD13042{.a1_result = kPartnerCultivating});
    } else if (role.record.za1_horseId != 0) {
        // Nobody sits down together on a mount, the one who asks or the one who is asked.
        request.reply(SCMD13042{.a1_result = kInviterRides});
    } else if (partner->record.za1_horseId != 0) {
        request.reply(SCMD13042{.a1_result = kPartnerRides});
    } else if (const int setting = partner->state<Leisure>().answerSetting;
               setting == kTakesAndAgrees || setting == kAgrees) {
        pair<InviteReply>(role, *partner, kInviteWalk, kAutoWait);
    } else if (setting == kTakes) {
        partner->state<Leisure>().invitedBy.insert(role.id());
        partner->push(13044, SCMD13044{.a_sponsor_id = role.id(), .b_sponsor_name = role.name()});
        request.reply(SCMD13042{.a1_result = kInviteSent});
    } else {
        request.reply(SCMD13042{.a1_result = kInviteRefused});
    }
}

void answer(Request& request, const CCMD13045& order) {
    Role& role = request.role;
    Role* const sponsor = request.server.findRole(order.a_id);
    if (role.state<Leisure>().invitedBy.erase(order.a_id) == 0) {
        return;
    }
    if (sponsor == nullptr || !sponsor->isOnline()) {
        request.reply(SCMD13045{.a1_result = kAnswerOffline});
    } else if (order.b_type == CCMD13045::kAccept &&
               (role.sceneId() == kSpring || sponsor->sceneId() == kSpring)) {
        // Nor does one who accepts there: both of the two are told why nothing starts.
        request.reply(SCMD13045{.a1_result = kAnswerInSpring});
        sponsor->push(13045, SCMD13045{.a1_result = kAnswerInSpring});
    } else if (order.b_type == CCMD13045::kAccept) {
        role.state<Leisure>().invitedBy.clear();
        pair<AnswerReply>(*sponsor, role, kAnswerWalk, kAnswerWait);
    } else {
        sponsor->push(13045, SCMD13045{.a1_result = kAnswerRefused});
    }
}

/// Each sits where it stands: the waiting side on its own tile, the walker on the one beside it.
void sitTogether(Role& role, Role& partner) {
    role.state<Leisure>().partner = partner.id();
    partner.state<Leisure>().partner = role.id();
    // So that whoever sees them afterwards sees them sitting together.
    role.record.zn1_state = PoseState::DOUBLE_CULTIVATION;
    partner.record.zn1_state = PoseState::DOUBLE_CULTIVATION;
    for (const Role* const sitter : {&role, &partner}) {
        const TilePoint tile = tileOf(*sitter);
        tellThoseWhoSee(
            *sitter, 13047,
            SCMD13047{
                .a_id = sitter->id(), .b_reslut = kSitsTogether, .c1_playerX = tile.x, .c2_playerY = tile.y});
    }
}

/// Sitting together ends in sitting alone, from which the next toggle of the sitting pose stands up.
void sitAlone(Role& role) {
    role.record.zn1_state = PlayerBaseVo::kStateSitting;
    const TilePoint tile = tileOf(role);
    tellThoseWhoSee(
        role, 13047,
        SCMD13047{.a_id = role.id(), .b_reslut = kSitsAlone, .c1_playerX = tile.x, .c2_playerY = tile.y});
}

/// A role that sits together with a partner and walks off, or leaves the scene or the game, by any road,
/// ends it: the partner sits on alone, and the one who went stands.
void leaveThePartner(Role& role) {
    Leisure& mine = role.state<Leisure>();
    if (mine.partner == 0) {
        return;
    }
    Role* const partner = role.server.findRole(std::exchange(mine.partner, 0));
    if (partner != nullptr) {
        partner->state<Leisure>().partner = 0;
        sitAlone(*partner);
    }
    sitAlone(role);
    standUp(role);
}

/// Each role that sits together with its partner, both online in one scene, gains its share.
void payTheSitters(const Tick& tick) {
    if (!tick.isEvery(kCultivationPayMs)) {
        return;
    }
    for (Role* const role : tick.server.onlineRoles()) {
        const int partnerId = role->state<Leisure>().partner;
        const Role* const partner = partnerId == 0 ? nullptr : tick.server.findRole(partnerId);
        if (partner == nullptr || !partner->isOnline() || partner->sceneId() != role->sceneId()) {
            continue;
        }
        const int level = role->level();
        grantExperience(*role, byLevelOrShare(level, kExperiencePerLevel * level, kSittingShare));
        addSpirit(*role, kSpiritPerLevel * level);
        addCultivation(*role, kCultivationPerPay);
    }
}

void startOrStop(Request& request, const CCMD13046& order) {
    Role& role = request.role;
    Leisure& mine = role.state<Leisure>();
    if (order.b_type == CCMD13046::kStop) {
        Role* const partner = request.server.findRole(mine.partner);
        mine.partner = 0;
        std::vector<Role*> sitters{&role};
        if (partner != nullptr) {
            partner->state<Leisure>().partner = 0;
            sitters.push_back(partner);
        }
        for (Role* const sitter : sitters) {
            sitAlone(*sitter);
        }
        request.reply(SCMD13046{.a_result = kStopped});
        return;
    }
    Role* const partner = request.server.findRole(order.a_id);
    const TilePoint tile{order.c1_x, order.c2_y};
    if (partner == nullptr || !partner->isOnline()) {
        request.reply(SCMD13046{.a_result = kAnswerOffline});
    } else if (tileOf(*partner) != tile || partner->sceneId() != role.sceneId()) {
        request.reply(SCMD13046{.a_result = kMoved});
    } else {
        sitTogether(role, *partner);
        request.reply(SCMD13046{.a_result = kStarted});
    }
}

const Feature kLeisure("leisure", [](Handlers& handlers) {
    handlers.hear<Tick>(payTheSitters);
    handlers.hear<Tick>([](const Tick& tick) {
        openOrCloseTheSpring(tick.server);
        beginOrEndTheDoubleRewards(tick.server);
        if (tick.isEvery(kBathPayMs)) {
            payTheBathers(tick.server);
        }
    });
    handlers.hear<RoleEntered>([](const RoleEntered& news) {
        Leisure& mine = news.role.state<Leisure>();
        mine.isToldOfEvents = false;
        mine.doubleRewardsEnd = 0;
    });
    handlers.hear<RoleArrived>([](const RoleArrived& news) {
        Role& role = news.role;
        tellOfEvents(role);
        if (role.sceneId() == kSpring) {
            role.push(12055, usesOf(role));
            role.push(12060, lotusesOf(role.server));
        } else if (role.record.zs_isInHotSpring != 0) {
            role.record.zs_isInHotSpring = 0;
        }
    });
    // Whatever takes a bather away, a portal of another feature or a teleport, takes the bather out of the
    // spring first, as leaving by 马招弟 does, so that its client drops the spring's look and actions.
    handlers.hear<RoleLeaving>([](const RoleLeaving& news) {
        Role& role = news.role;
        leaveThePartner(role);
        if (role.sceneId() == kSpring && role.record.zs_isInHotSpring != 0) {
            stopGathering(role, false);
            setStage(role, 0);
            role.push(12057, SCMD12057{.a_result = SCMD12057::kLeft});
        }
    });
    // A bather who logs out comes back at the city's door, as a role that logs out in a dungeon comes back
    // outside it: the spring may be closed by then.
    handlers.hear<RoleLeft>([](const RoleLeft& news) {
        Role& role = news.role;
        leaveThePartner(role);
        if (role.sceneId() == kSpring && role.record.zs_isInHotSpring != 0) {
            stopGathering(role, false);
            setStage(role, 0);
            relocate(role, kCity, kCityDoor);
        }
    });
    handlers.hear<RoleStepped>([](const RoleStepped& news) {
        Role& role = news.role;
        leaveThePartner(role);
        stopGathering(role, true);
        if (role.sceneId() == kSpring && role.record.zs_isInHotSpring != 0) {
            setStage(role, stageAt(role, tileOf(role)));
        }
    });
    handlers.hear<QuestAccepting>(takeCaravan);
    handlers.hear<QuestListing>(nameTradeRunPay);
    handlers.hear<QuestHandedIn>(payTradeRun);
    handlers.on(12054, enterSpring);
    handlers.on(12057, leaveSpring);
    handlers.on<CCMD12052>(launch);
    handlers.on<CCMD12063>(gather);

    handlers.on(30700, [](Request& request) {
        const Leisure& mine = request.role.state<Leisure>();
        request.reply(SCMD30700{.a_runtradeTimes = mine.tradeRuns, .b_carColor = mine.caravan});
    });

    handlers.on(13040, [](Request& request) { request.reply(partnersFor(request, {})); });
    handlers.on<CCMD13041>([](Request& request, const CCMD13041& search) {
        request.reply(SCMD13041{partnersFor(request, search.playerName).a_list});
    });
    handlers.on<CCMD13042>(invite);
    handlers.on<CCMD13043>([](Request& request, const CCMD13043& setting) {
        request.role.state<Leisure>().answerSetting = setting.a_type;
        request.reply(SCMD13043{.a_result = 1});
    });
    handlers.on<CCMD13045>(answer);
    handlers.on<CCMD13046>(startOrStop);
    handlers.on<CCMD13053>([](Request& request, const CCMD13053& arrival) {
        if (Role* const partner = request.server.findRole(arrival.a_id); partner != nullptr) {
            partner->push(13053, SCMD13053{.a_result = SCMD13053::kArrived});
        }
    });
});

} // namespace

bool isCultivatingTogether(Role& role) {
    return role.state<Leisure>().partner != 0;
}

std::optional<TradeRunReward> tradeRunReward(GameServer& server, int level, int colour) {
    if (level < kLowestBand || level >= kBandAfterLast || colour < kWhite || colour > kPurple) {
        return std::nullopt;
    }
    const int band = level / 10 * 10;
    static constexpr std::array<const char*, 4> kColours{"white", "green", "blue", "purple"};
    const Xml table = server.files.xml("assets/config/business.xml");
    Xml reward;
    for (const Xml& entry : table.children("runTrade")) {
        // A later band of the same level replaces an earlier one, as the client reads the file.
        if (entry.attrInt("lev") == band) {
            reward = entry.child(kColours.at(static_cast<std::size_t>(colour - kWhite)));
        }
    }
    if (!reward) {
        return std::nullopt;
    }
    return TradeRunReward{.experience = reward.attrInt("exp"), .spirit = reward.attrInt("spt")};
}

} // namespace korivan::standin
