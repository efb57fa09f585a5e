// The festival games played between players and against the clock: the roll call and the number guessing.
#include "game/festivals/records.hpp"
#include "standin/GameServer.hpp"
#include "standin/Handlers.hpp"
#include "standin/Role.hpp"
#include "standin/features/inventory.hpp"
#include "standin/features/mail.hpp"
#include "standin/features/quests.hpp"

#include <string>
#include <utility>

#include <array>
#include <vector>

namespace korivan::standin {
namespace {

constexpr int kRollCallCard = 28055;
constexpr int kRollCallQuest = 80055;
constexpr int kRollCallLevel = 30;

// Codes of reply 30030.
constexpr int kAccepted = 1;
constexpr int kRejected = 2;
constexpr int kNoCard = 3;
constexpr int kNoSuchPlayer = 4;
constexpr int kOffline = 5;
constexpr int kAlreadyCalled = 6;
constexpr int kTooLow = 8;
constexpr int kBusy = 7;
constexpr int kSelf = 10;

/// How long a roll call waits for the called player's answer, during which no other call reaches it.
constexpr std::int64_t kQuestionWaitsMs = 60'000;

/// The friend whose roll call the role has answered, until its quest is handed in, and the one whose call it
/// has been asked and not yet answered.
struct RollCall {
    std::string caller{};
    std::string askedBy{};
    std::int64_t askedAt = 0;
};

bool isWaitingForAnAnswer(Role& role) {
    const RollCall& call = role.state<RollCall>();
    return !call.askedBy.empty() && role.server.now() - call.askedAt < kQuestionWaitsMs;
}

void callFriend(Request& request, const CCMD30029& call) {
    int result = 0;
    Role* target = request.server.findRole(call.a_playerName);
    if (countItems(request.role, kRollCallCard) == 0) {
        result = kNoCard;
    } else if (target == nullptr) {
        result = kNoSuchPlayer;
    } else if (target == &request.role) {
        result = kSelf;
    } else if (!target->isOnline()) {
        result = kOffline;
    } else if (target->level() < kRollCallLevel) {
        result = kTooLow;
    } else if (hasReceivedQuest(*target, kRollCallQuest) || isWaitingForAnAnswer(*target)) {
        // A second press before the answer, the caller's or another's, is told so rather than asked again.
        result = kAlreadyCalled;
    } else {
        RollCall& asked = target->state<RollCall>();
        asked.askedBy = request.role.name();
        asked.askedAt = request.server.now();
        target->push(30029, SCMD30029{.a_playerName = request.role.name()});
        return;
    }
    request.role.push(30030, SCMD30030{.a_result = result});
}

/// Accepting takes the caller's card and gives the called player the roll call's quest.
void answerCall(Request& request, const CCMD30030& answer) {
    request.role.state<RollCall>().askedBy.clear();
    Role* caller = request.server.findRole(answer.b_playerName);
    if (caller == nullptr || !caller->isOnline()) {
        return;
    }
    if (answer.a_choice != CCMD30030::kAccept) {
        caller->push(30030, SCMD30030{.a_result = kRejected});
        return;
    }
    if (hasReceivedQuest(request.role, kRollCallQuest)) {
        caller->push(30030, SCMD30030{.a_result = kAlreadyCalled});
        return;
    }
    if (!takeItems(*caller, kRollCallCard)) {
        caller->push(30030, SCMD30030{.a_result = kNoCard});
        return;
    }
    if (acceptQuest(request.role, kRollCallQuest) != kQuestSuccess) {
        giveItems(*caller, kRollCallCard);
        caller->push(30030, SCMD30030{.a_result = kBusy});
        return;
    }
    request.role.state<RollCall>().caller = caller->name();
    caller->push(30030, SCMD30030{.a_result = kAccepted});
}

/// Both sides of a roll call are rewarded by mail when the called player hands its quest in.
void rewardRollCall(const QuestHandedIn& handIn) {
    if (handIn.plan.id() != kRollCallQuest) {
        return;
    }
    const std::string callerName = std::exchange(handIn.role.state<RollCall>().caller, {});
    // The quest lists the reward that its talk shows; each side's mail brings it.
    const std::vector<Goods>& listed = handIn.plan.record.n_fixed_goods;
    const ItemStack reward = listed.empty()
                                 ? ItemStack{}
                                 : ItemStack{.typeId = listed.front().a_id, .count = listed.front().b_count};
    sendSystemMail(handIn.role, "点名奖励",
                   "您应答了【" + callerName + "】的点名，完成了点名任务。这是您的点名奖励。", reward);
    if (Role* caller = handIn.role.server.findRole(callerName)) {
        sendSystemMail(*caller, "点名奖励",
                       "您点名的好友【" + handIn.role.name() + "】完成了点名任务。这是您的点名奖励。",
                       reward);
    }
}

// The number guessing: players of level 30 guess between 18:00 and 19:00 (UTC+8), the lucky number is drawn
// at 19:01, and each matching digit pays bound copper.
constexpr int kLeastLevel = 30;
constexpr int kDay = 86'400;
constexpr int kZone = 8 * 3600;
constexpr int kOpens = 18 * 3600;
constexpr int kCloses = 19 * 3600;
constexpr int kDraws = 19 * 3600 + 60;
constexpr int kPoolGrowth = 500'000;
constexpr std::array<int, 4> kRewards{0, 5000, 50'000, 100'000};

struct GuessingDay {
    int day = -1;
    int luckyNumber = 0;
    int pool = kPoolGrowth;
    /// Who matched all three digits, today and the day before; the sample world's first day follows one
    /// where 剑无痕 did.
    std::vector<std::string> lucky;
    std::vector<std::string> lastLucky{"剑无痕"};
};

struct OwnGuess {
    int day = -1;
    int number = 0;
    /// 0 to 3 the digits matched, unclaimed; 4 to 6 claimed.
    int claimState = 0;
};

int dayOf(const GameServer& server) {
    return (server.seconds() + kZone) / kDay;
}

int secondOfDay(const GameServer& server) {
    return (server.seconds() + kZone) % kDay;
}

int randomNumber(GameServer& server) {
    return server.random(1, 9) * 100 + server.random(1, 9) * 10 + server.random(1, 9);
}

int matches(int mine, int lucky) {
    int count = 0;
    for (int place = 1; place <= 100; place *= 10) {
        count += mine / place % 10 == lucky / place % 10 ? 1 : 0;
    }
    return count;
}

OwnGuess& guessOf(Role& role) {
    OwnGuess& guess = role.state<OwnGuess>();
    if (guess.day != dayOf(role.server)) {
        guess = {.day = dayOf(role.server)};
    }
    return guess;
}

GuessingDay& today(GameServer& server) {
    GuessingDay& day = server.state<GuessingDay>();
    if (day.day != dayOf(server)) {
        day.pool = day.luckyNumber == 0 ? day.pool : day.pool + kPoolGrowth;
        if (day.day >= 0) {
            day.lastLucky = std::exchange(day.lucky, {});
        }
        day.day = dayOf(server);
        day.luckyNumber = 0;
    }
    return day;
}

SCMD30031 guessingState(Role& role) {
    const GuessingDay& day = today(role.server);
    const OwnGuess& guess = guessOf(role);
    const int matched = guess.claimState > 3 ? guess.claimState - 3 : guess.claimState;
    std::vector<SCMD30031Node> lastLucky;
    for (const std::string& name : day.lastLucky) {
        lastLucky.push_back({.a_name = name});
    }
    return {.a_result = 1,
            .b_totalMoney = day.pool,
            .c_theLuckyNum = day.luckyNumber,
            .d_myResultNumb = guess.number,
            .e_lingquState = guess.claimState,
            .f_rewardMoney = kRewards.at(static_cast<std::size_t>(matched)),
            .g_lastLuckyPlayerNames = std::move(lastLucky)};
}

void takePart(Request& request) {
    OwnGuess& guess = guessOf(request.role);
    const int second = secondOfDay(request.server);
    int result = 1;
    if (request.role.level() < kLeastLevel) {
        result = 3;
    } else if (second < kOpens || second >= kCloses) {
        result = 4;
    } else if (guess.number != 0) {
        result = 5;
    } else {
        guess.number = randomNumber(request.server);
    }
    request.reply(SCMD30032{.a_result = result, .b_myResultNumb = result == 1 ? guess.number : 0});
}

void claimReward(Request& request) {
    OwnGuess& guess = guessOf(request.role);
    if (guess.number == 0) {
        request.reply(SCMD30034{.a_result = 2});
        return;
    }
    if (guess.claimState < 1 || guess.claimState > 3) {
        request.reply(SCMD30034{.a_result = 4});
        return;
    }
    giveCopper(request.role, kRewards.at(static_cast<std::size_t>(guess.claimState)), true);
    guess.claimState += 3;
    request.reply(SCMD30034{.a_result = 1});
}

void drawWhenDue(const Tick& tick) {
    GameServer& server = tick.server;
    GuessingDay& day = today(server);
    if (day.luckyNumber != 0 || secondOfDay(server) < kDraws) {
        return;
    }
    day.luckyNumber = randomNumber(server);
    for (Role* role : server.onlineRoles()) {
        role->push(30033, SCMD30033{.a_systemResult = day.luckyNumber});
        OwnGuess& guess = guessOf(*role);
        if (guess.number != 0) {
            guess.claimState = matches(guess.number, day.luckyNumber);
            if (guess.claimState == 3) {
                day.lucky.push_back(role->name());
            }
            if (guess.claimState > 0) {
                role->push(30035);
            }
        }
    }
}

const Feature kFestivalCalls("festivalCalls", [](Handlers& handlers) {
    handlers.on<CCMD30029>(callFriend);
    handlers.on<CCMD30030>(answerCall);
    handlers.on(30031, [](Request& request) { request.reply(guessingState(request.role)); });
    handlers.on(30032, takePart);
    handlers.on(30034, claimReward);
    handlers.hear<Tick>(drawWhenDue);
    handlers.hear<QuestHandedIn>(rewardRollCall);
});

} // namespace
} // namespace korivan::standin
