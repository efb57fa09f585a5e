// The quests that are completed for a role: entrusted for ingots, or at once for dungeon tokens.

#include "game/quests/entrustRecords.hpp"
#include "standin/Handlers.hpp"
#include "standin/features/inventory.hpp"
#include "standin/features/quests.hpp"
#include "standin/features/role.hpp"

#include <map>

namespace korivan::standin {
namespace {

// Quests that a role may repeat are either entrusted, which charges gold and runs a clock, or
// completed on the spot for tokens. Both ways end in complete(). No timer runs here: an entrusted
// quest whose time is up is completed only when sendEntrustments next runs, on a request for the
// list or from finishNow. This number is both that request and the pushed answer.
constexpr int kList = 30002;
// Success in every reply here; the failure codes belong to each message, so 2 means something else
// in each.
constexpr int kDone = 1;
/// Each quest is completed once, on the same terms.
constexpr int kEntrustSeconds = 120;
constexpr int kEntrustGold = 2;
constexpr int kTokensPerQuest = 1;

/// When each running entrustment ends, in seconds, by its quest.
struct Entrustments {
    // An entry outlives its end until sendEntrustments removes it, and until then the quest counts
    // as running.
    std::map<int, int> endOf;
};

// Null for an unknown quest, one that is not repeatable, or one above the role's level; an equal
// level is enough.
const QuestPlan* repeatableQuest(Role& role, int questId) {
    const QuestPlan* quest = findQuest(role.server, questId);
    return quest != nullptr && quest->isRepeatable && quest->record.b_level <= role.level() ? quest : nullptr;
}

/// It ends as if the role had played it.
void complete(Role& role, int questId) {
    acceptQuest(role, questId);
    meetQuestTargets(role, questId);
    handInQuest(role, questId);
}

SCMD30002Node termsOf(const QuestPlan& quest) {
    return {.b_taskId = quest.id(),
            .c_taskName = quest.name(),
            .d_completeNum = 1,
            .e_exp = quest.record.g_experience,
            .h_time = kEntrustSeconds,
            .i_cost = kEntrustGold};
}

/// Completes those that are over, and sends the others.
void sendEntrustments(Role& role) {
    SCMD30002 list;
    std::map<int, int>& running = role.state<Entrustments>().endOf;
    // Walks a copy, because the loop erases from the running map.
    for (const auto& [questId, end] : std::map(running)) {
        if (const int left = end - role.server.seconds(); left > 0) {
            SCMD30002Node& entry =
                list.entrustTaskList.emplace_back(termsOf(*findQuest(role.server, questId)));
            // Replaces the full time with what is left: 30 seconds after entrusting, 90 of the
            // 120.
            entry.h_time = left;
            entry.j_isEntrusted = 1;
        } else {
            // Erased before completion, so the quest no longer counts as running while it is
            // played through.
            running.erase(questId);
            complete(role, questId);
        }
    }
    role.push(kList, list);
}

void quoteEntrustment(Request& request, const CCMD30013& order) {
    constexpr int kCannotEntrust = 2;
    const QuestPlan* quest = repeatableQuest(request.role, order.taskId);
    if (quest == nullptr || request.role.state<Entrustments>().endOf.contains(quest->id())) {
        request.reply(SCMD30013{{}, kCannotEntrust});
    } else {
        request.reply(SCMD30013{termsOf(*quest), kDone});
    }
}

int entrust(Role& role, const std::vector<EntrustTaskNode>& quests) {
    enum { kTooPoor = 4, kNoSuchQuest = 5, kAlreadyEntrusted = 6 };
    std::map<int, int>& running = role.state<Entrustments>().endOf;
    // Every quest is checked before gold is spent, so one bad id refuses the whole order and
    // changes nothing.
    for (const EntrustTaskNode& quest : quests) {
        if (repeatableQuest(role, quest.a_taskId) == nullptr) {
            return kNoSuchQuest;
        }
        if (running.contains(quest.a_taskId)) {
            return kAlreadyEntrusted;
        }
    }
    // Two quests cost 4.
    if (!spendGold(role, kEntrustGold * static_cast<int>(quests.size()))) {
        return kTooPoor;
    }
    for (const EntrustTaskNode& quest : quests) {
        running[quest.a_taskId] = role.server.seconds() + kEntrustSeconds;
    }
    return kDone;
}

int finishNow(Role& role) {
    enum { kNoneRunning = 2, kTooPoor = 3 };
    std::map<int, int>& running = role.state<Entrustments>().endOf;
    if (running.empty()) {
        return kNoneRunning;
    }
    // Half price for each running quest, however little time it has left: three cost 3. The
    // halving is an integer division, so an odd price would round down.
    if (!spendGold(role, kEntrustGold / 2 * static_cast<int>(running.size()))) {
        return kTooPoor;
    }
    for (auto& [questId, end] : running) {
        // An end of 0 leaves no time remaining, so the call below completes them all and pushes
        // the list before the reply goes out.
        end = 0;
    }
    sendEntrustments(role);
    return kDone;
}

void quoteTokens(Request& request, const CCMD30022& order) {
    constexpr int kNoSuchQuest = 2;
    if (const QuestPlan* quest = repeatableQuest(request.role, order.taskId)) {
        request.reply(SCMD30022{.a_result = kDone,
                                .b_taskId = quest->id(),
                                .c_taskName = quest->name(),
                                .d_completeNum = 1,
                                .e_exp = quest->record.g_experience,
                                .g_copper = quest->record.f2_copper,
                                .i_costFbLing = kTokensPerQuest});
    } else {
        request.reply(SCMD30022{kNoSuchQuest});
    }
}

void spendTokens(Request& request, const CCMD30023& order) {
    constexpr int kTooFewTokens = 2;
    std::vector<Int32> quests = order.a_taskIdArr;
    // Ids the role cannot repeat are dropped before the price is counted: three ids with one unfit
    // cost 2 tokens. An id listed twice is paid for twice.
    std::erase_if(quests, [&](int questId) { return repeatableQuest(request.role, questId) == nullptr; });
    if (!takeItems(request.role, kDungeonToken, kTokensPerQuest * static_cast<int>(quests.size()))) {
        request.reply(SCMD30023{kTooFewTokens});
        return;
    }
    for (const int questId : quests) {
        complete(request.role, questId);
    }
    request.reply(SCMD30023{kDone});
}

const Feature kEntrusting("entrusting", [](Handlers& handlers) {
    constexpr int kNoTradeRun = 2;
    handlers.on(kList, [](Request& request) { sendEntrustments(request.role); });
    handlers.on<CCMD30013>(quoteEntrustment);
    handlers.on<CCMD30012>([](Request& request, const CCMD30012& order) {
        request.reply(SCMD30012{entrust(request.role, order.b_taskArr)});
    });
    handlers.on(30014, [](Request& request) { request.reply(SCMD30014{finishNow(request.role)}); });
    // Answered with the same code whatever the role's state.
    handlers.on(30015, [](Request& request) { request.reply(SCMD30015{kNoTradeRun}); });
    handlers.on<CCMD30022>(quoteTokens);
    handlers.on<CCMD30023>(spendTokens);
});

} // namespace
} // namespace korivan::standin
